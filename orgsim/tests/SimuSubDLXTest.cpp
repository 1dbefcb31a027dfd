#include <gtest/gtest.h>

#include <filesystem>

#include "../../common/tests/ConstructorKES.h"
#include "Avisos.h"
#include "Configuraciones.h"
#include "DatosCicloLargo.h"
#include "Dobles.h"
#include "EOBR.h"
#include "EOMD.h"
#include "EOReg.h"
#include "EOUC.h"
#include "Excepciones.h"
#include "Fichero.h"
#include "Memoria.h"
#include "SimuSubDLX.h"
#include "VentanasSinPantalla.h"
#include "Wire.h"

namespace {

// Instruction words of the subset.
uint32_t TipoI(uint32_t op, uint32_t rs1, uint32_t rs2, int32_t inm) {
  return op << 26 | rs1 << 21 | rs2 << 16 | (uint32_t(inm) & 0xFFFFu);
}
uint32_t TipoR(uint32_t funcion, uint32_t rd, uint32_t rs1, uint32_t rs2) {
  return rs1 << 21 | rs2 << 16 | rd << 11 | funcion;
}
uint32_t LW(uint32_t rd, int32_t d, uint32_t rs) { return TipoI(35, rs, rd, d); }
uint32_t SW(int32_t d, uint32_t rs, uint32_t valor) { return TipoI(43, rs, valor, d); }
uint32_t ADD(uint32_t rd, uint32_t a, uint32_t b) { return TipoR(0x20, rd, a, b); }
uint32_t SUB(uint32_t rd, uint32_t a, uint32_t b) { return TipoR(0x22, rd, a, b); }
uint32_t SLT(uint32_t rd, uint32_t a, uint32_t b) { return TipoR(0x2A, rd, a, b); }
// A branch adds the immediate times 4 to its own address.
uint32_t BEQZ(uint32_t rs, int32_t saltos) { return TipoI(4, rs, 0, saltos); }
uint32_t BNEZ(uint32_t rs, int32_t saltos) { return TipoI(5, rs, 0, saltos); }
uint32_t TRAP() { return 17u << 26; }

std::vector<uint8_t> Palabras(std::initializer_list<int32_t> palabras) {
  std::vector<uint8_t> b;
  for (int32_t p : palabras)
    for (int k = 3; k >= 0; --k) b.push_back(uint8_t(uint32_t(p) >> (8 * k)));
  return b;
}

class SimuSubDLXTest : public DatosCicloLargo {
protected:
  void TearDown() override {
    FSim.reset();
    DatosCicloLargo::TearDown();
  }
  TSimuSubDLX& Simulador() {
    FSim = std::make_unique<TSimuSubDLX>(FPropietario, nullptr);
    FSim->Reiniciar();
    return *FSim;
  }
  // Loads code at 0 and data at 0x2000 into a fresh simulator.
  TSimuSubDLX& Carga(std::vector<uint32_t> codigo, std::vector<uint8_t> datos = Palabras({0})) {
    ConstructorKES k;
    k.subdlx = 1;
    k.Codigo(0, std::move(codigo)).Datos(0x2000, std::move(datos));
    auto& s = Simulador();
    s.CargarPrograma(k.Guarda(FDir + "/prog.kes"));
    return s;
  }
  // Runs until the program ends or stops; the number of cycles run.
  static int Ejecuta(TSimuSubDLX& s, int limite = 10000) {
    int n = 0;
    do {
      s.EjecutarCiclo();
      ++n;
    } while (Entorno.FMotivoParada == 0 && n < limite);
    return n;
  }
  static int32_t R(TSimuSubDLX& s, int n) { return int32_t(s.BR()->GetRegistro(n)); }
  static int32_t Dato(TSimuSubDLX& s, uint32_t a) { return int32_t(s.MD()->LeePalabra(a)); }
  TPropietarioSinPantalla FPropietario;
  GuionAvisos FAvisos;
  std::unique_ptr<TSimuSubDLX> FSim;
};

TEST_F(SimuSubDLXTest, ProgramaConBucleHastaElFinal) {
  // Sums a four-word array, stores the sum, compares and skips one instruction.
  auto& s = Carga(
      {
          LW(1, 0x2000, 0),   // 0: count
          LW(5, 0x2004, 0),   // 4: 1
          LW(6, 0x2008, 0),   // 8: 4
          ADD(2, 0, 0),       // 12: sum
          ADD(3, 0, 0),       // 16: offset
          LW(4, 0x200C, 3),   // 20: loop
          ADD(2, 2, 4),       // 24
          ADD(3, 3, 6),       // 28
          SUB(1, 1, 5),       // 32
          BNEZ(1, -4),        // 36: to 20
          SW(0x201C, 0, 2),   // 40
          SLT(7, 0, 2),       // 44
          BEQZ(0, 2),         // 48: to 56
          ADD(8, 6, 6),       // 52: skipped
          TRAP(),             // 56
      },
      Palabras({4, 1, 4, 10, 20, 30, -5, 0}));
  EXPECT_EQ(Ejecuta(s), 66);
  EXPECT_EQ(Entorno.FMotivoParada, 1);
  EXPECT_EQ(s.Ciclos(), 66);
  EXPECT_EQ(s.Instrucciones(), 28);
  const int32_t esperados[] = {0, 0, 55, 16, -5, 1, 4, 1, 0};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(R(s, r), esperados[r]) << "R" << r;
  EXPECT_EQ(Dato(s, 0x201C), 55);
  EXPECT_EQ(Dato(s, 0x200C), 10);
  EXPECT_EQ(s.PC()->GetValor(), 56u);
  EXPECT_TRUE(FAvisos->FCajas.empty());
  s.ActualizarEstado();
  EXPECT_EQ(FPropietario.FEstado->m_lbCiclo, "66");
  EXPECT_EQ(FPropietario.FEstado->m_lbInstruccion, "28");
  EXPECT_EQ(FPropietario.FEstado->m_lbPC, "0x00000038");
}

TEST_F(SimuSubDLXTest, CiclosPorClaseDeInstruccion) {
  struct Caso {
    const char* nombre;
    uint32_t palabra;
    int ciclos;
  };
  const Caso casos[] = {
      {"ADD", ADD(1, 2, 3), 2}, {"SUB", SUB(1, 2, 3), 2},     {"LW", LW(1, 0x2000, 0), 3},
      {"SW", SW(0x2000, 0, 1), 3}, {"BEQZ", BEQZ(0, 1), 2}, {"BNEZ", BNEZ(0, 1), 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto& s = Carga({c.palabra, TRAP()});
    int n = 0;
    do {
      s.EjecutarCiclo();
      ++n;
    } while (!Entorno.FInstruccionCompletada && Entorno.FMotivoParada == 0 && n < 10);
    EXPECT_EQ(n, c.ciclos);
    EXPECT_EQ(s.Instrucciones(), 1);
    // TRAP: a fetch, then the end in its second cycle, uncounted. The PC
    // takes the value of the last step at the next clock edge.
    EXPECT_EQ(Ejecuta(s), 2);
    EXPECT_EQ(Entorno.FMotivoParada, 1);
    EXPECT_EQ(s.Instrucciones(), 1);
    EXPECT_EQ(s.PC()->GetValor(), 4u);
  }
}

TEST_F(SimuSubDLXTest, SaltoTomadoYNoTomado) {
  auto& s = Carga({LW(1, 0x2000, 0), BEQZ(1, 2), BNEZ(1, 2), TRAP(), TRAP()}, Palabras({7}));
  Ejecuta(s, 3);
  Ejecuta(s, 2);  // BEQZ on 7: not taken, PC + 4
  EXPECT_EQ(Entorno.FSaltoTomado, 0);
  Ejecuta(s, 1);
  EXPECT_EQ(s.PC()->GetValor(), 8u);
  Ejecuta(s, 1);  // BNEZ on 7: taken, 8 + 2 x 4
  EXPECT_EQ(Entorno.FSaltoTomado, 1);
  Ejecuta(s, 1);
  EXPECT_EQ(s.PC()->GetValor(), 16u);
}

TEST_F(SimuSubDLXTest, ColoresDeCadaPasoYDelFinal) {
  auto& s = Carga({ADD(1, 0, 0), TRAP()});
  s.EjecutarCiclo();  // fetch: PC.out, PC.out -> MI.addr, MI.rd, MI.out -> IR.in, IR.wr
  s.ActualizarVista();
  std::vector<int> activos;
  for (size_t i = 0; i < s.Cables().size(); ++i)
    if (s.Cables()[i]->FColor == 0x0000FF) activos.push_back(int(i + 1));
  EXPECT_EQ(activos, (std::vector<int>{8, 12, 42, 43, 44}));
  // The control unit's own wires take the control colours.
  EXPECT_EQ(s.UC()->Cables()[0]->FColor, 0x00FF00);
  EXPECT_EQ(s.UC()->Cables()[1]->FColor, 0x808080);
  s.EjecutarCiclo();
  s.EjecutarCiclo();  // TRAP fetched
  s.ActualizarVista();
  std::vector<TColor> antes;
  for (auto& w : s.Cables()) antes.push_back(w->FColor);
  s.EjecutarCiclo();
  ASSERT_EQ(Entorno.FMotivoParada, 1);
  s.ColorearCables();
  for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(s.Cables()[i]->FColor, antes[i]) << i + 1;
}

TEST_F(SimuSubDLXTest, ElFinDelProgramaNoEvaluaLoQueSigueALaUC) {
  auto& s = Carga({TRAP()});
  Ejecuta(s);
  ASSERT_EQ(Entorno.FMotivoParada, 1);
  bool trasUC = false;
  for (auto& e : s.Elementos()) {
    auto* o = static_cast<TElemOrg*>(e.get());
    if (trasUC) EXPECT_FALSE(o->FEjecutado) << o->FNombre;
    trasUC |= o == s.UC();
  }
  EXPECT_EQ(s.Instrucciones(), 0);
}

TEST_F(SimuSubDLXTest, InstruccionFueraDelRepertorioParaElPrograma) {
  // ADDI r1, r0, 5 is not in the subset: the run stops, the session goes on.
  auto& s = Carga({TipoI(8, 0, 1, 5), TRAP()});
  s.EjecutarCiclo();
  s.EjecutarCiclo();
  EXPECT_EQ(Entorno.FMotivoParada, 3);
  EXPECT_EQ(FAvisos->Textos(),
            (std::vector<std::string>{"NO SE PUEDE CONTINUAR LA EJECUCION : Estado UC (1) con C.O. erroneo (8)"}));
  EXPECT_EQ(s.Instrucciones(), 0);
  EXPECT_EQ(s.Ciclos(), 2);
  s.ActualizarVista();  // still usable for inspection
  EXPECT_EQ(R(s, 1), 0);
}

TEST_F(SimuSubDLXTest, FalloDeMemoriaDelProgramaParaLaEjecucion) {
  auto& s = Carga({LW(1, 0x7000, 0), TRAP()});
  Ejecuta(s);
  EXPECT_EQ(Entorno.FMotivoParada, 3);
  ASSERT_EQ(FAvisos->FCajas.size(), 1u);
  EXPECT_EQ(FAvisos->FCajas[0].tipo, TipoAviso::Error);
  EXPECT_EQ(FAvisos->FCajas[0].texto.rfind("NO SE PUEDE CONTINUAR LA EJECUCION : ", 0), 0u);
}

TEST_F(SimuSubDLXTest, CreacionTituloYFicheros) {
  auto& s = Simulador();
  auto& v = static_cast<TOrganizacionSinPantalla&>(s.VentanaOrganizacion());
  EXPECT_EQ(v.FCaption, "Organizacion SUBDLX  --> U.C. Cableada con R.D. de ciclo largo");
  EXPECT_TRUE(v.FHabilitada);
  EXPECT_TRUE(v.FDelante);
  EXPECT_EQ(s.Elementos().size(), 24u);
  EXPECT_EQ(s.Cables().size(), 49u);
  EXPECT_EQ(s.Animacion().FCables, 49);
  EXPECT_NE(s.PC(), nullptr);
  EXPECT_NE(s.UC(), nullptr);
  for (const char* e : {".rd", ".uc", ".ani"}) EXPECT_TRUE(std::filesystem::exists(Ruta(e))) << e;
  // A missing file has all three written again.
  FSim.reset();
  std::filesystem::remove(Ruta(".ani"));
  std::ofstream(Ruta(".rd"), std::ios::trunc) << "";
  Simulador();
  EXPECT_TRUE(std::filesystem::exists(Ruta(".ani")));
  EXPECT_EQ(std::filesystem::file_size(Ruta(".rd")) % 408, 0u);
  EXPECT_GT(std::filesystem::file_size(Ruta(".rd")), 0u);
}

using TRegistros = std::vector<std::array<uint8_t, 408>>;
TRegistros LeeRegistros(const std::string& fichero) {
  TRegistros registros;
  TFOrg f(fichero, TFICHERO::Lectura);
  while (f.LeeRegistro()) registros.push_back(f.FRegistro);
  return registros;
}

// The built-in datapath file with one record changed.
void CambiaRegistro(const std::string& rd, uint8_t clase, uint8_t numero, size_t desplazamiento, uint8_t valor) {
  TRegistros registros = LeeRegistros(rd);
  TFOrg f(rd, TFICHERO::Escritura);
  for (auto& r : registros) {
    if (r[0] == clase && r[4] == numero) r[desplazamiento] = valor;
    f.FRegistro = r;
    f.EscribeRegistro();
  }
}

TEST_F(SimuSubDLXTest, FicherosDeOrganizacionErroneos) {
  CreaConfiguracionCLCab();
  auto crea = [&] { TSimuSubDLX s(FPropietario, nullptr); };
  CambiaRegistro(Ruta(".rd"), RegistroElemento, 20, 5, 8);  // the ALU as an input port
  EXPECT_EQ(TextoDeError<EFalloEO>(crea), "Tipo de Elemento No conocido");
  CambiaRegistro(Ruta(".rd"), RegistroElemento, 20, 5, tteRegistro);  // no ALU
  EXPECT_EQ(TextoDeError<EFalloEO>(crea), "Faltan Elementos en los ficheros de configuracion");
}

TEST_F(SimuSubDLXTest, OrganizacionQueNoSeEstabiliza) {
  // One more element, whose input nothing drives.
  CreaConfiguracionCLCab();
  {
    TRegistros registros = LeeRegistros(Ruta(".rd"));
    TFOrg f(Ruta(".rd"), TFICHERO::Escritura);
    for (auto& r : registros) {
      f.FRegistro = r;
      f.EscribeRegistro();
    }
    TConfEO e;
    e.Numero = 25;
    e.Tipo = tteMult4;
    e.Nombre = "Huerfano";
    e.Entradas = e.Salidas = 1;
    EscribeConf(f, e);
    TConfWire w;
    w.Tipo = 1;
    w.Bits = 32;
    w.Numero = 50;
    w.DestinoElem = 25;
    w.DestinoPuerto = 1;
    EscribeConf(f, w);
    w.Numero = 51;
    w.DestinoElem = 0;
    w.OrigenElem = 25;
    w.OrigenPuerto = 1;
    w.OrigenClase = 1;
    EscribeConf(f, w);
  }
  auto& s = Carga({ADD(1, 0, 0), TRAP()});
  EXPECT_EQ(TextoDeError<EFalloEO>([&] { s.EjecutarCiclo(); }),
            "La organizacion no se estabiliza: el elemento Huerfano no recibe todas sus entradas");
}

}  // namespace

namespace {

// The example programs (examples/*.s, assembled by montador into tests/data)
// leave what their comments say.
TEST_F(SimuSubDLXTest, EjemplosEnsamblados) {
  struct Caso {
    const char* fichero;
    const char* palabra;
    int registro;
    int32_t valor;
  };
  const Caso casos[] = {
      {"suma.kes", "suma", 3, 150},
      {"maximo.kes", "maximo", 3, 93},
      {"factorial.kes", "resultado", 2, 120},
      {"longitud.kes", "longitud", 3, 9},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    auto& s = Simulador();
    s.CargarPrograma(std::string(KESU_TEST_DATA) + "/" + c.fichero);
    Ejecuta(s, 100000);
    EXPECT_EQ(Entorno.FMotivoParada, 1);
    EXPECT_EQ(R(s, c.registro), c.valor);
    int64_t direccion = -1;
    for (const auto& e : s.Memoria().Etiquetas())
      if (e->FNombre == c.palabra) direccion = e->FValor;
    ASSERT_GE(direccion, 0);
    EXPECT_EQ(Dato(s, uint32_t(direccion)), c.valor);
    EXPECT_TRUE(FAvisos->FCajas.empty());
  }
}

}  // namespace
