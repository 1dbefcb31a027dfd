/*
 * Takes fixed-width fields off a list's text, advancing the position only after checking that the
 * whole field is there.
 */
#include "ListBuffer.h"

#include "Utilidades.h"

void TLectorBuffer::Exige(std::size_t n) const {
  // FPosicion never passes the size, so the subtraction cannot wrap, whereas adding a huge n to
  // the position could.
  if (FTexto.size() - FPosicion < n) throw EConvertError("Texto de lista incompleto");
}

uint32_t TLectorBuffer::Hexa(int digitos) {
  std::string campo = Texto(static_cast<std::size_t>(digitos));
  return HexaAEntero(campo);
}

std::string TLectorBuffer::Texto(std::size_t longitud) {
  Exige(longitud);
  std::string campo = FTexto.substr(FPosicion, longitud);
  FPosicion += longitud;
  return campo;
}

char TLectorBuffer::Caracter() {
  Exige(1);
  return FTexto[FPosicion++];
}

std::string CuentaBuffer(std::size_t cuenta) { return HexaDerecha(static_cast<uint32_t>(cuenta), 6); }
