#pragma once
// Instruction words of the SubDLX subset, a fixture that loads code and data
// into a fresh simulator of the selected processor and runs it, and the
// looping program that every hardwired processor must run to the same end.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../../common/tests/ConstructorKES.h"
#include "Avisos.h"
#include "Configuraciones.h"
#include "DatosCicloLargo.h"
#include "EOBR.h"
#include "EOMD.h"
#include "EOReg.h"
#include "Memoria.h"
#include "SimuSubDLX.h"
#include "VentanasSinPantalla.h"

inline uint32_t TipoI(uint32_t op, uint32_t rs1, uint32_t rs2, int32_t inm) {
  return op << 26 | rs1 << 21 | rs2 << 16 | (uint32_t(inm) & 0xFFFFu);
}
inline uint32_t TipoR(uint32_t funcion, uint32_t rd, uint32_t rs1, uint32_t rs2) {
  return rs1 << 21 | rs2 << 16 | rd << 11 | funcion;
}
inline uint32_t LW(uint32_t rd, int32_t d, uint32_t rs) { return TipoI(35, rs, rd, d); }
inline uint32_t SW(int32_t d, uint32_t rs, uint32_t valor) { return TipoI(43, rs, valor, d); }
inline uint32_t ADD(uint32_t rd, uint32_t a, uint32_t b) { return TipoR(0x20, rd, a, b); }
inline uint32_t SUB(uint32_t rd, uint32_t a, uint32_t b) { return TipoR(0x22, rd, a, b); }
inline uint32_t SLT(uint32_t rd, uint32_t a, uint32_t b) { return TipoR(0x2A, rd, a, b); }
// A branch adds the immediate times 4 to its own address.
inline uint32_t BEQZ(uint32_t rs, int32_t saltos) { return TipoI(4, rs, 0, saltos); }
inline uint32_t BNEZ(uint32_t rs, int32_t saltos) { return TipoI(5, rs, 0, saltos); }
inline uint32_t TRAP() { return 17u << 26; }

inline std::vector<uint8_t> Palabras(std::initializer_list<int32_t> palabras) {
  std::vector<uint8_t> b;
  for (int32_t p : palabras)
    for (int k = 3; k >= 0; --k) b.push_back(uint8_t(uint32_t(p) >> (8 * k)));
  return b;
}

// Sums a four-word array, stores the sum, compares and skips one instruction:
// 28 instructions, every class of the subset, ending at the TRAP at 56.
struct TProgramaSuma {
  std::vector<uint32_t> codigo{
      LW(1, 0x2000, 0),  // 0: count
      LW(5, 0x2004, 0),  // 4: 1
      LW(6, 0x2008, 0),  // 8: 4
      ADD(2, 0, 0),      // 12: sum
      ADD(3, 0, 0),      // 16: offset
      LW(4, 0x200C, 3),  // 20: loop
      ADD(2, 2, 4),      // 24
      ADD(3, 3, 6),      // 28
      SUB(1, 1, 5),      // 32
      BNEZ(1, -4),       // 36: to 20
      SW(0x201C, 0, 2),  // 40
      SLT(7, 0, 2),      // 44
      BEQZ(0, 2),        // 48: to 56
      ADD(8, 6, 6),      // 52: skipped
      TRAP(),            // 56
  };
  std::vector<uint8_t> datos = Palabras({4, 1, 4, 10, 20, 30, -5, 0});
  static constexpr int32_t Instrucciones = 28;
  static constexpr int32_t Registros[9] = {0, 0, 55, 16, -5, 1, 4, 1, 0};  // R0..R8 at the end
};

class SimuladorSubDLX : public DatosCicloLargo {
protected:
  void TearDown() override {
    FSim.reset();
    DatosCicloLargo::TearDown();
  }
  TSimuSubDLX& Simulador() {
    FSim = std::make_unique<TSimuSubDLX>(FPropietario, nullptr, CreaFicherosConfiguracion);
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
    } while (Entorno.FMotivoParada == TMotivoParada::Ninguno && n < limite);
    return n;
  }
  static int32_t R(TSimuSubDLX& s, int n) { return int32_t(s.BR()->GetRegistro(n)); }
  static int32_t Dato(TSimuSubDLX& s, uint32_t a) { return int32_t(s.MD()->LeePalabra(a)); }

  // Runs TProgramaSuma to its end: the results are those of every processor,
  // the cycle count the processor's own.
  void CompruebaProgramaSuma(int ciclos) {
    const TProgramaSuma p;
    auto& s = Carga(p.codigo, p.datos);
    EXPECT_EQ(Ejecuta(s), ciclos);
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    EXPECT_EQ(s.Ciclos(), ciclos);
    EXPECT_EQ(s.Instrucciones(), p.Instrucciones);
    for (int r = 0; r < 9; ++r) EXPECT_EQ(R(s, r), p.Registros[r]) << "R" << r;
    EXPECT_EQ(Dato(s, 0x201C), 55);
    EXPECT_EQ(Dato(s, 0x200C), 10);
    EXPECT_EQ(s.PC()->GetValor(), 56u);
    EXPECT_TRUE(FAvisos->FCajas.empty());
    s.ActualizarEstado();
    EXPECT_EQ(FPropietario.FEstado->m_lbCiclo, std::to_string(ciclos));
    EXPECT_EQ(FPropietario.FEstado->m_lbInstruccion, "28");
    EXPECT_EQ(FPropietario.FEstado->m_lbPC, "0x00000038");
  }

  struct TCasoCiclos {
    const char* nombre;
    uint32_t palabra;
    int ciclos;
  };
  // Each instruction alone before a TRAP: its cycles, then the TRAP's (with a
  // hardwired unit a fetch, then the end in its second cycle, uncounted).
  void CompruebaCiclosPorClase(std::initializer_list<TCasoCiclos> casos, int ciclosTrap = 2) {
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nombre);
      auto& s = Carga({c.palabra, TRAP()});
      int n = 0;
      do {
        s.EjecutarCiclo();
        ++n;
      } while (!Entorno.FInstruccionCompletada && Entorno.FMotivoParada == TMotivoParada::Ninguno && n < 10);
      EXPECT_EQ(n, c.ciclos);
      EXPECT_EQ(s.Instrucciones(), 1);
      // The PC takes the value of the last step at the next clock edge.
      EXPECT_EQ(Ejecuta(s), ciclosTrap);
      EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
      EXPECT_EQ(s.Instrucciones(), 1);
      EXPECT_EQ(s.PC()->GetValor(), 4u);
    }
  }

  // ADDI r1, r0, 5 is not in the subset: refused in the decode state, the
  // run stops with stop reason 3 and the session goes on.
  void CompruebaFueraDelRepertorio() {
    auto& s = Carga({TipoI(8, 0, 1, 5), TRAP()});
    s.EjecutarCiclo();
    s.EjecutarCiclo();
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Error);
    EXPECT_EQ(FAvisos->Textos(),
              (std::vector<std::string>{"NO SE PUEDE CONTINUAR LA EJECUCION : Estado UC (1) con C.O. erroneo (8)"}));
    EXPECT_EQ(s.Instrucciones(), 0);
    EXPECT_EQ(s.Ciclos(), 2);
    s.ActualizarVista();  // still usable for inspection
    EXPECT_EQ(R(s, 1), 0);
  }

  // The example programs (examples/*.s, assembled by montador into tests/data)
  // leave what their comments say.
  void CompruebaEjemplos() {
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
      EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
      EXPECT_EQ(R(s, c.registro), c.valor);
      int64_t direccion = -1;
      for (const auto& e : s.Memoria().Etiquetas())
        if (e->FNombre == c.palabra) direccion = e->FValor;
      ASSERT_GE(direccion, 0);
      EXPECT_EQ(Dato(s, uint32_t(direccion)), c.valor);
      EXPECT_TRUE(FAvisos->FCajas.empty());
    }
  }

  TPropietarioSinPantalla FPropietario;
  GuionAvisos FAvisos;
  std::unique_ptr<TSimuSubDLX> FSim;
};

// The two processors with a microprogrammed control unit, by the cycle.
class SimuladorMicroprogramado : public SimuladorSubDLX, public ::testing::WithParamInterface<Flag> {
protected:
  void SetUp() override {
    SimuladorSubDLX::SetUp();
    Entorno.FFicCCMpr = "FicCCMpr";
    Entorno.FFicCLMpr = "FicCLMpr";
    Entorno.FCableada = 0;
    Entorno.FCicloLargo = GetParam();
  }
  bool Largo() const { return GetParam() == 1; }
};
