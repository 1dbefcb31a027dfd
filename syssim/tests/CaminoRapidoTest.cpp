// The fast paths of the system cycle held to its general paths: clearing
// only the wires changed since the last clear beside clearing all 37,
// resetting only the bus lines written since the last reset beside resetting
// them all, finding the runnable processes by their bits beside asking
// every record, serving a fetch in the cache's code block and an access in a
// remembered block beside checking them against the map, and the direct port
// operations beside Write and Read. The same program, run both ways, must
// leave every wire, bus line, element flag, register, process record and
// counter alike after every cycle.
#include "../../orgsim/tests/RecorridoCiclos.h"
#include "FuentesPrueba.h"
#include "ProgramaDLXint.h"

using namespace dlx;

namespace {

TEstado Estado(TSimuDLXint& s, bool conNombres) {
  TEstado e{conNombres, {}, {}};
  auto nombre = [](std::string n) { return [n] { return n; }; };
  e.Pon(uint32_t(Entorno.FMotivoParada), nombre("FMotivoParada"));
  e.Pon(Entorno.FInstruccionCompletada, nombre("FInstruccionCompletada"));
  e.Pon(Entorno.FFallosCache, nombre("FFallosCache"));
  e.Pon(Entorno.FAciertosCache, nombre("FAciertosCache"));
  e.Pon(Entorno.FTraficoBus, nombre("FTraficoBus"));
  e.Pon(Entorno.FBloquesCopiados, nombre("FBloquesCopiados"));
  e.Pon(uint32_t(s.Instrucciones()), nombre("instrucciones"));
  for (size_t i = 0; i < s.Cables().size(); ++i) {
    const TWire& w = *s.Cables()[i];
    const std::string n = "cable " + std::to_string(i + 1) + " " + w.FNombre;
    e.Pon(w.FValor, nombre(n + " valor"));
    e.Pon(w.FBitsDatos, nombre(n + " bits"));
    e.Pon(w.FActivo, nombre(n + " activo"));
    e.Pon(w.TieneValor(), nombre(n + " con valor"));
  }
  for (TBus* b : {s.BusDirecciones(), s.BusDatos(), s.BusControl()}) {
    e.Pon(b->FActivo, nombre(b->FNombre + " activo"));
    e.Pon(b->FColor, nombre(b->FNombre + " color"));
    for (const TLineaBus& l : b->FLineas) {
      e.Pon(l.FValor, nombre(b->FNombre + " " + l.FNombre + " valor"));
      e.Pon(l.FBitsDatos, nombre(b->FNombre + " " + l.FNombre + " bits"));
    }
  }
  for (const auto& el : s.Elementos()) {
    const auto& sis = static_cast<const TElemSis&>(*el);
    e.Pon(sis.Activo(), nombre(sis.Nombre() + " activo"));
  }
  const TESMC& mc = *s.MC();
  e.Pon(mc.FAcierto, nombre("MC acierto"));
  e.Pon(mc.FInterno, nombre("MC interno"));
  e.Pon(mc.FCopiaAtras, nombre("MC copia atras"));
  const TESUCP& u = *s.UCP();
  e.Pon(u.FInterrupcionHW, nombre("UCP interrupcion HW"));
  e.Pon(u.FCausa, nombre("UCP causa"));
  e.Pon(u.GetPC(), nombre("PC"));
  e.Pon(u.GetNPC(), nombre("nPC"));
  e.Pon(u.GetIR(), nombre("IR"));
  e.Pon(u.GetDMAR(), nombre("DMAR"));
  e.Pon(u.GetMDR(), nombre("MDR"));
  e.Pon(u.GetPSW(), nombre("PSW"));
  for (uint32_t r = 0; r < 32; ++r) e.Pon(u.R(r), nombre("R" + std::to_string(r)));
  for (int n = 1; n <= NumProcesos; ++n) {
    const TProceso& p = s.Procesos()[n];
    const std::string k = "proceso " + std::to_string(n);
    e.Pon(p.FEstado, nombre(k + " estado"));
    e.Pon(p.FPaso, nombre(k + " paso"));
    e.Pon(p.FLlamante, nombre(k + " llamante"));
    e.Pon(p.FPuedeEjecutar, nombre(k + " puede"));
  }
  return e;
}

// Every wire's hint, every bus's listing and every element's picture, once the program ended.
std::vector<std::string> Final(TSimuDLXint& s) {
  std::vector<std::string> f;
  for (const auto& w : s.Cables()) f.push_back(w->HintSegmento());
  for (TBus* b : {s.BusDirecciones(), s.BusDatos(), s.BusControl()}) f.push_back(b->Hint());
  for (const auto& el : s.Elementos()) f.push_back(el->NombreDibujo());
  return f;
}

class CaminoRapido : public SistemaDLXint {
protected:
  // The program on a fresh simulator, with the fast paths or without them;
  // pulsa, when given, may press keys after each cycle.
  TRecorrido Recorre(const std::string& programa, bool rapido, const std::function<void()>& pulsa) {
    FSim.reset();
    std::filesystem::remove(FDir + "/hd.dat");
    auto& s = Nuevo();
    if (!rapido) s.SinCaminoRapido();
    CargaFichero(programa);
    TRecorrido r;
    auto ciclo = [&] {
      s.EjecutarCiclo();
      if (pulsa) pulsa();
    };
    r.Recorre(
        ciclo, [&](bool conNombres) { return Estado(s, conNombres); }, 30000);
    r.final = Final(s);
    return r;
  }

  void Compara(const std::string& programa, const std::function<void()>& pulsa = {}) {
    SCOPED_TRACE(programa);
    const TRecorrido rapido = Recorre(programa, true, pulsa);
    const TRecorrido general = Recorre(programa, false, pulsa);
    ComparaRecorridos(rapido, general);
    EXPECT_TRUE(FAvisos->FCajas.empty()) << (FAvisos->FCajas.empty() ? "" : FAvisos->Textos().front());
  }

  std::string Programa(const std::string& nombre, std::vector<uint32_t> codigo,
                       std::vector<uint8_t> datos = std::vector<uint8_t>(0x800)) {
    ConstructorKES k;
    k.entrada = Codigo;
    k.Codigo(Codigo, std::move(codigo)).Datos(Datos, std::move(datos)).Datos(Pila, std::vector<uint8_t>(256), 2);
    return k.Guarda(FDir + "/" + nombre + ".kes");
  }
  std::string Ensambla(const std::string& fuente) {
    VisorPrueba visor;
    const std::string kes = FDir + "/" + fuente + ".kes";
    EXPECT_TRUE(EjecutaParser(visor, FDir + "/", {std::string(KESU_EJEMPLOS) + "/" + fuente}, kes, 65536, 32768));
    return kes;
  }
};

TEST_F(CaminoRapido, LoopsInAndOutOfTheCacheRangesAndTheKeyboardAsWithoutIt) {
  // Loads, stores and ALU work that stay in the cache.
  Compara(Programa("dentro", {LHI(1, 0), ORI(1, 1, 40), LW(4, int32_t(Datos), 0), ADD(2, 2, 4),
                              SW(int32_t(Datos + 4), 0, 2), ADDI(1, 1, -1), BNEZ(1, -4), NOP(), TRAP(0)}));
  // One block per access over twice the cache: misses and copy-backs.
  Compara(Programa("fuera", {ORI(1, 0, 80), LW(4, int32_t(Datos), 3), SW(int32_t(Datos), 3, 4), ADDI(3, 3, 16),
                             I(0x0C, 3, 3, 0x3FF), ADDI(1, 1, -1), BNEZ(1, -5), NOP(), TRAP(0)}));
  // Dirty blocks copied back and invalidated by a range command, then read again.
  Compara(Programa("rango", {LHI(1, 0xFFFF), ORI(1, 1, 0x8FA0), ADDI(2, 0, int32_t(Datos)), SW(0, 2, 2), SW(0x10, 2, 2),
                             SW(0x20, 2, 2), SW(0, 1, 2), ADDI(2, 2, 0x2F), SW(4, 1, 2), ADDI(3, 0, 2), SB(8, 1, 3),
                             LW(5, int32_t(Datos + 0x10), 0), TRAP(0)}));
  // The timer interrupting a loop that reads the keyboard's status.
  Entorno.FCiclosIrq = 1;
  TESKTeclado* teclado = nullptr;
  int ciclo = 0;
  const std::string programa =
      Programa("teclado", {ORI(14, 0, Pila + 0x100), STI(), ORI(1, 0, 60), LBU(2, int32_t(0xFF62) - 0x10000, 0),
                           ADD(3, 3, 2), ADDI(1, 1, -1), BNEZ(1, -3), NOP(), TRAP(0)});
  auto pulsa = [&] {
    if (FSim->Teclado() != teclado) {
      teclado = FSim->Teclado();
      ciclo = 0;
    }
    if (++ciclo % 150 == 0) teclado->PulsaTecla('k');
  };
  Compara(programa, pulsa);
}

TEST_F(CaminoRapido, ExamplesAsWithoutIt) {
  Entorno.FCiclosIrq = 1;
  for (const char* ejemplo : {"suma.s", "maximo.s", "factorial.s", "longitud.s", "hola.s", "servicio.s"})
    Compara(Ensambla(ejemplo));
}

}  // namespace
