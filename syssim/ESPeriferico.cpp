/*
 * Supplies the steps common to the bus devices: latching an access, returning the data read,
 * driving a request line and building context menus. IniciaAcceso keeps the request in fields, so
 * the device can perform it after the latency has run out, whatever the wires carry by then.
 */
#include "ESPeriferico.h"

#include "ContextosAyuda.h"

void TESPeriferico::IniciaAcceso() {
  FLatencia = LatenciaAcceso();
  FWr = ReadInputTam(2);
  FRd = ReadInputTam(1);
  FDireccion = ReadInputTam(3);
  FTamano = ReadInputTam(5);
  FDato = ReadInputTam(4);
  FBitsDato = GetInputWire(4)->FBitsDatos;
  GetInputWire(5)->SetActivo(true);
  GetInputWire(3)->SetActivo(true);
  // Anything but a read line of 1 is taken as a write, without looking at FWr.
  if (FRd == 1) {
    GetInputWire(1)->SetActivo(true);
    FEscritura = 0;
  } else {
    GetInputWire(2)->SetActivo(true);
    GetInputWire(4)->SetActivo(true);
    FEscritura = 1;
  }
}

void TESPeriferico::EntregaDato(uint32_t valor, uint8_t bits) {
  // Flipping the sign bit and subtracting it extends the sign: 0x80 in 8 bits becomes 0xFFFFFF80,
  // while 0x7F stays. bits must be 1 to 32.
  const uint32_t signo = 1u << (bits - 1);
  // 32 bits is a separate case because shifting a 32-bit value by 32 is undefined.
  const uint32_t mascara = bits >= 32 ? ~0u : (1u << bits) - 1;
  valor &= mascara;
  WriteOutputTam(1, (valor ^ signo) - signo, bits);
  GetOutputWire(1)->SetActivo(true);
}

void PonLineaIRQ(TElemento& e, uint8_t salida, bool nivel) {
  e.WriteOutput(salida, nivel ? 1 : 0);
  e.GetOutputWire(salida)->SetActivo(nivel);
}

std::unique_ptr<TMenu> MenuVentanas(const char* nombre, std::initializer_list<TItemVentana> ventanas) {
  auto m = std::make_unique<TMenu>();
  m->Name = nombre;
  for (const TItemVentana& v : ventanas)
    m->Items.push_back({v.Caption, v.Name, false, bool(v.Abre), TemaAyuda::MenusContextuales, v.Abre});
  m->Items.push_back({"-", "", false, true, 0, {}});
  return m;
}

bool TESPeriferico::MuestraMenuDispositivo(const char* nombre, std::initializer_list<TItemVentana> ventanas,
                                           const char* ayuda, int32_t x, int32_t y) {
  auto m = MenuVentanas(nombre, ventanas);
  m->Items.push_back(ItemAyuda("¿Qué es esto?", ayuda));
  MuestraPopup(std::move(m), x, y);
  return true;
}
