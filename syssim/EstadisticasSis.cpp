/*
 * Sums the instruction table's counters into statistics classes and lays them out as a text
 * report. The constructor takes the class sums once, while Informe goes back to the table for the
 * individual counts and to Entorno for the cache and bus figures. The parts therefore agree only
 * if no counter changes between the two. FCiclos and FMilisegundos stay 0 unless they are set from
 * outside before the report is asked for.
 */
#include "EstadisticasSis.h"

#include "Entorno.h"
#include "InformeEstadisticas.h"
#include "TablaInstrucciones.h"
#include "Utilidades.h"

TEstadisticasSis::TEstadisticasSis() {
  // An entry whose class is NumClasesEstadistica or above is left out of the classes, and so out
  // of the total; the test also keeps the array index in range.
  for (const TInfoInstruccion& e : TablaInstrucciones)
    if (e.ClaseEstadistica < NumClasesEstadistica) FClases[e.ClaseEstadistica] += int32_t(e.Contador);
  for (int32_t c : FClases) FInstrucciones += c;
}

std::vector<std::string> TEstadisticasSis::Informe() const {
  std::vector<std::string> l;
  // A false result ends the report with only what Cabecera has put in l.
  if (!PiezasInforme::Cabecera(l, Entorno.FNombrePrograma, FInstrucciones)) return l;
  const auto& c = FClases;
  auto linea = [&l](const char* formato, int64_t v) { l.push_back(Formato(formato, int32_t(v))); };
  linea("1) Número de instrucciones ejecutadas : %d", FInstrucciones);
  linea("    a)Accesos a memoria : %d", c[ceLecturas] + c[ceEscrituras]);
  linea("        * Lecturas      : %d", c[ceLecturas]);
  linea("        * Escrituras    : %d", c[ceEscrituras]);
  l.insert(l.end(), {"", ""});
  int32_t aritmeticas = 0;
  // Relies on the enum's order: ceSuma to ceCargaLhi are contiguous, so a class inserted between
  // them would count as arithmetic.
  for (int k = ceSuma; k <= ceCargaLhi; ++k) aritmeticas += c[size_t(k)];
  linea("    b) Aritméticas      : %d", aritmeticas);
  linea("        * Suma          : %d", c[ceSuma]);
  linea("        * Resta         : %d", c[ceResta]);
  linea("        * Logicas       : %d", c[ceLogicas]);
  linea("        * Despl. Bits   : %d", c[ceDesplazamiento]);
  linea("        * Condicion     : %d", c[ceCondicion]);
  linea("        * Carga (lhi)   : %d", c[ceCargaLhi]);
  l.push_back("");
  linea("    c) Saltos           : %d", c[ceCondicionales] + c[ceIncondicionales]);
  linea("        * Condicionales : %d", c[ceCondicionales]);
  linea("        * Incondicinales: %d", c[ceIncondicionales]);
  l.push_back("");
  linea("    d) Interrupciones   : %d", c[ceInterrupciones]);
  l.push_back("");
  l.push_back("2) Recuento de instrucciones individuales.");
  // The predicate accepts each table entry, including those the class sums leave out.
  PiezasInforme::Recuento(l, TablaInstrucciones, [](const TInfoInstruccion&) { return true; });
  l.push_back("");
  PiezasInforme::Medidas(l, FInstrucciones, FCiclos, FMilisegundos);
  l.push_back("");
  l.push_back("4) Otros datos");
  l.push_back("   * Memoria Cache.");
  linea("          - Aciertos          [h] : %d", Entorno.FAciertosCache);
  linea("          - Fallos            [m] : %d", Entorno.FFallosCache);
  l.push_back("   * Bus");
  linea("          - Trafico bytes         : %d", Entorno.FTraficoBus);
  linea("          - Copied-Back           : %d", Entorno.FBloquesCopiados);
  l.push_back("");
  return l;
}
