/*
 * Builds the statistics report as a list of text lines. Cabecera decides whether there is anything
 * to report; then Cuenta sums the table's counters by kind, Recuento lists entries through two
 * different filters, and Medidas closes with the ratios. The totals come from the arguments and
 * the counts from the table, and nothing here compares the two.
 */
#include "InformeEstadisticas.h"

#include "Utilidades.h"

namespace {
// The codes the organisation level's kinds are counted by.
constexpr uint8_t kRegistroRegistro = 0;
// The load and store codes equal CodOpLW and CodOpSW of the control unit: 0x23 is 35 and 0x2B is
// 43.
constexpr uint8_t kBeqz = 4, kBnez = 5, kLw = 0x23, kSw = 0x2B;
// Function codes, which count only under opcode 0; kSlt and kSltu share one sum.
constexpr uint8_t kAdd = 0x20, kSub = 0x22, kSlt = 0x2A, kSltu = 0x12;

struct TCuentas {
  int32_t Lecturas = 0, Escrituras = 0, Saltos = 0, Sumas = 0, Restas = 0, Comparaciones = 0;
};

TCuentas Cuenta(std::span<const TInfoInstruccion> tabla) {
  TCuentas c;
  for (const auto& e : tabla) {
    // Entries outside the subset stay out of the sums; the used ones are listed under "Otras".
    if (e.SubDLX != 1) continue;
    const auto usos = static_cast<int32_t>(e.Contador);
    if (e.CodigoOp == kRegistroRegistro) {
      if (e.Funcion == kAdd) c.Sumas += usos;
      if (e.Funcion == kSub) c.Restas += usos;
      if (e.Funcion == kSlt || e.Funcion == kSltu) c.Comparaciones += usos;
    }
    if (e.CodigoOp == kLw) c.Lecturas += usos;
    if (e.CodigoOp == kSw) c.Escrituras += usos;
    if (e.CodigoOp == kBeqz || e.CodigoOp == kBnez) c.Saltos += usos;
  }
  return c;
}

std::string Entrada(const TInfoInstruccion& e) {
  // A short mnemonic is padded on the left to ten characters and a longer one is cut there, so the
  // columns line up while counts have at most five digits.
  return Formato("%10.10s   %5d", e.Mnemonico, static_cast<int32_t>(e.Contador));
}
}  // namespace

namespace PiezasInforme {
bool Cabecera(std::vector<std::string>& lineas, const std::string& programa, int32_t instrucciones) {
  lineas.push_back("Nombre de programa: " + programa);
  lineas.push_back("");
  // A negative count is treated like zero. The result must be obeyed, because Medidas divides by
  // this number.
  if (instrucciones > 0) return true;
  lineas.push_back("No se ha ejecutado ninguna instrucción.");
  return false;
}

void Recuento(std::vector<std::string>& lineas, std::span<const TInfoInstruccion> tabla,
              bool (*incluye)(const TInfoInstruccion&)) {
  std::string linea;
  // True while linea holds one entry not yet stored. Three entries give a line with two and, after
  // the loop, a line with the third; no entries give no line.
  bool pendiente = false;
  for (const auto& e : tabla) {
    if (!incluye(e)) continue;
    // Starting afresh here also discards the pair that was stored before.
    if (!pendiente) linea = "    ";
    linea += Entrada(e);
    if (pendiente) lineas.push_back(linea);
    pendiente = !pendiente;
  }
  if (pendiente) lineas.push_back(linea);
}

void Medidas(std::vector<std::string>& lineas, int32_t instrucciones, int32_t ciclos, int32_t milisegundos) {
  lineas.push_back(Formato("3) Medidas para %d ciclos", ciclos));
  lineas.push_back(Formato("   * Tiempo de programa       [T] : %d", milisegundos));
  lineas.push_back(Formato("   * Instrucciones ejecutadas [N] : %d", instrucciones));
  lineas.push_back("");
  // Converted before dividing, or the fraction would be lost: 7 cycles over 2 instructions give
  // 3.500, not 3.
  lineas.push_back(Formato("   * CPI (C/N)                    : %2.3f", double(ciclos) / double(instrucciones)));
  if (milisegundos > 0)
    lineas.push_back(Formato("   * Tiempo ciclo (C/T)           : %2.3f ms", double(ciclos) / double(milisegundos)));
  else
    lineas.push_back("   * Tiempo ciclo (C/T)           : - ms");
}
}  // namespace PiezasInforme

std::vector<std::string> InformeEstadisticas(const std::string& programa, int32_t instrucciones, int32_t ciclos,
                                             int32_t milisegundos, std::span<const TInfoInstruccion> tabla) {
  std::vector<std::string> l;
  // The report is then just the three lines Cabecera has added.
  if (!PiezasInforme::Cabecera(l, programa, instrucciones)) return l;
  const TCuentas c = Cuenta(tabla);
  l.push_back(Formato("1) Número de instrucciones ejecutadas : %d", instrucciones));
  l.push_back(Formato("    a)Accesos a memoria : %d", c.Lecturas + c.Escrituras));
  l.push_back(Formato("        * Lecturas      : %d", c.Lecturas));
  l.push_back(Formato("        * Escrituras    : %d", c.Escrituras));
  l.push_back("");
  l.push_back(Formato("    b) Aritméticas      : %d", c.Sumas + c.Restas + c.Comparaciones));
  l.push_back(Formato("        * Suma  (add)   : %d", c.Sumas));
  l.push_back(Formato("        * Resta (sub)   : %d", c.Restas));
  l.push_back(Formato("        * SLT           : %d", c.Comparaciones));
  l.push_back("");
  l.push_back(Formato("    c) Saltos           : %d", c.Saltos));
  l.push_back("");
  l.push_back("");
  l.push_back("2) Recuento de instrucciones individuales.");
  l.push_back("   *SUBDLX");
  // A subset instruction that was not used is still listed, with a count of 0; those of the Trap
  // format are left out.
  PiezasInforme::Recuento(
      l, tabla, [](const TInfoInstruccion& e) { return e.SubDLX == 1 && e.Formato != FormatoInstruccion::Trap; });
  l.push_back("");
  l.push_back("   *Otras");
  // Here unused entries are dropped, so the list shows just what ran outside the subset.
  PiezasInforme::Recuento(l, tabla, [](const TInfoInstruccion& e) { return e.SubDLX != 1 && e.Contador != 0; });
  l.push_back("");
  PiezasInforme::Medidas(l, instrucciones, ciclos, milisegundos);
  return l;
}
