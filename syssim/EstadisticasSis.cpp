#include "EstadisticasSis.h"

#include "Entorno.h"
#include "TablaInstrucciones.h"
#include "Utilidades.h"

TEstadisticasSis::TEstadisticasSis() {
  for (const TInfoInstruccion& e : TablaInstrucciones)
    if (e.ClaseEstadistica < NumClasesEstadistica) FClases[e.ClaseEstadistica] += int32_t(e.Contador);
  for (int32_t c : FClases) FInstrucciones += c;
}

std::vector<std::string> TEstadisticasSis::Informe() const {
  std::vector<std::string> l = {"Nombre de programa: " + Entorno.FNombrePrograma, ""};
  if (FInstrucciones <= 0) {
    l.push_back("No se ha ejecutado ninguna instrucción.");
    return l;
  }
  const auto& c = FClases;
  auto linea = [&l](const char* formato, int64_t v) { l.push_back(Formato(formato, int32_t(v))); };
  linea("1) Número de instrucciones ejecutadas : %d", FInstrucciones);
  linea("    a)Accesos a memoria : %d", c[ceLecturas] + c[ceEscrituras]);
  linea("        * Lecturas      : %d", c[ceLecturas]);
  linea("        * Escrituras    : %d", c[ceEscrituras]);
  l.insert(l.end(), {"", ""});
  int32_t aritmeticas = 0;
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
  // Two entries a line in table order; an odd last entry has its own line.
  std::string par;
  for (size_t i = 0; i < TablaInstrucciones.size(); ++i) {
    const TInfoInstruccion& e = TablaInstrucciones[i];
    if (i % 2 == 0) par = "    ";
    par += Formato("%10.10s   %5d", e.Mnemonico, int32_t(e.Contador));
    if (i % 2 == 1 || i + 1 == TablaInstrucciones.size()) l.push_back(par);
  }
  l.push_back("");
  linea("3) Medidas para %d ciclos", FCiclos);
  linea("   * Tiempo de programa       [T] : %d", FMilisegundos);
  linea("   * Instrucciones ejecutadas [N] : %d", FInstrucciones);
  l.push_back("");
  l.push_back(Formato("   * CPI (C/N)                    : %2.3f", double(FCiclos) / double(FInstrucciones)));
  // A run shorter than the clock's millisecond has no cycle time to show.
  l.push_back(FMilisegundos == 0 ? std::string("   * Tiempo ciclo (C/T)           : - ms")
                                 : Formato("   * Tiempo ciclo (C/T)           : %2.3f ms",
                                           double(FCiclos) / double(FMilisegundos)));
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
