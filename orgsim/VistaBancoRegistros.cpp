/*
 * Turns register values into text and typed text back into values, for the register-bank view and
 * for the other views that share these helpers. A row's text comes from reading the register
 * through FLee and looking up the format stored for that row. Edits go back through FEscribe, and
 * row 0 is refused both by the error text and by the write itself.
 */
#include "VistaBancoRegistros.h"

#include "Excepcion.h"
#include "Utilidades.h"
#include "Word.h"

// On failure valor keeps its old contents, since it is assigned only after a conversion succeeds.
bool ValorDeTexto(const std::string& texto, const std::string& anterior, uint32_t& valor) {
  std::string t = texto.empty() ? anterior : texto;
  try {
    if (t.size() >= 2 && t[0] == '0' && t[1] == 'x') {
      const std::string digitos = t.substr(2);
      // Checking each digit first keeps signs and blanks after "0x" from reaching StrToInt.
      for (char c : digitos)
        if (!EsDigitoHexa(c)) return false;
      valor = static_cast<uint32_t>(StrToInt("$" + digitos));
      return true;
    }
    if (t == "-2147483648") t = "$80000000";
    valor = static_cast<uint32_t>(StrToInt(t));
    return true;
  } catch (const Exception&) {
    return false;
  }
}

std::string TextoGrupos(uint32_t valor, uint8_t bits, uint8_t agrupaBits, TPresentacionDato presentacion,
                        const char* separador) {
  TWord w;
  w.FValor = valor;
  w.FNumBits = bits;
  w.FAgrupaBits = agrupaBits;
  w.FPresentacion = presentacion;
  const auto g = w.GetGrupos();
  return g[0] + separador + g[1] + separador + g[2] + separador + g[3];
}

std::string TextoASCII(uint32_t w) {
  const uint8_t b[4] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)};
  std::string t = Formato("%2.2X %2.2X %2.2X %2.2X    ", b[0], b[1], b[2], b[3]);
  // For 0x41422030 the result is "41 42 20 30    AB.0": the blank, 0x20, is below 0x30 and becomes
  // a dot.
  for (uint8_t c : b) t += (c >= 0x30 && c <= 0x7F) ? char(c) : '.';
  return t;
}

std::string TVistaBancoRegistros::TextoValor(int fila) const {
  if (!FLee) return "00000000";
  uint8_t bits, agrupa;
  TPresentacionDato p;
  FFormato.ObtenFormato(static_cast<uint32_t>(fila), 0, bits, agrupa, p);
  return TextoGrupos(FLee(fila), bits, agrupa, p, "    ");
}

void TVistaBancoRegistros::SeleccionaFila(int fila) {
  if (fila >= 0 && fila < NumFilas) FFilaSel = fila;
}

std::string TVistaBancoRegistros::ErrorEdicion(int fila) const {
  return fila == 0 ? "R0 es de sólo lectura y no puede ser editado" : std::string();
}

bool TVistaBancoRegistros::Escribe(int fila, uint32_t valor) {
  // Row 0 fails here as well, so a caller that skips ErrorEdicion still cannot change R0.
  if (!FLee || !FEscribe || fila <= 0 || fila >= NumFilas) return false;
  FEscribe(fila, valor);
  return true;
}

std::vector<std::string> TVistaBancoRegistros::LineasImpresion() const {
  std::vector<std::string> l = {"  ---------------",    "  BANCO REGISTROS",    "  ---------------", "",
                                "Registro   Contenido", "====================="};
  for (int i = 0; i < NumFilas; ++i) l.push_back(Formato("R%2.2d        %s", i, TextoValor(i).c_str()));
  l.push_back("=====================");
  return l;
}
