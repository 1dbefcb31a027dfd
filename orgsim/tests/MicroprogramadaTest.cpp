#include <gtest/gtest.h>

#include <algorithm>

#include "EODecodEval.h"
#include "EOESMPR.h"
#include "EOMemMicro.h"
#include "EOUC.h"
#include "Excepciones.h"
#include "MontajeElemento.h"
#include "ProgramaSubDLX.h"
#include "ReglasFijas.h"
#include "Wire.h"

namespace {

// The two processors with a microprogrammed control unit and the built-in microprogram.
class Microprogramada : public SimuladorMicroprogramado {
protected:
  std::vector<int> Activos(TSimuSubDLX& s) const {
    std::vector<int> v;
    for (size_t i = 0; i < s.Cables().size(); ++i)
      if (s.Cables()[i]->FColor == Entorno.FColorControlActivo) v.push_back(int(i + 1));
    return v;
  }
};

TEST_P(Microprogramada, CiclosPorClaseDeInstruccion) {
  const int arit = Largo() ? 3 : 4, lw = Largo() ? 4 : 5;
  // The TRAP: fetch, decode to -1, and the end when the memory reads -1 in the third.
  CompruebaCiclosPorClase({{"ADD", ADD(1, 2, 3), arit},
                           {"SUB", SUB(1, 2, 3), arit},
                           {"SLT", SLT(1, 2, 3), arit},
                           {"SLTU", TipoR(0x12, 1, 2, 3), arit},
                           {"LW", LW(1, 0x2000, 0), lw},
                           {"SW", SW(0x2000, 0, 1), 4},
                           {"BEQZ tomado", BEQZ(0, 1), 3},
                           {"BNEZ no tomado", BNEZ(0, 1), 3}},
                          3);
}

TEST_P(Microprogramada, ElProgramaDeSumaLlegaAlMismoFinal) { CompruebaProgramaSuma(Largo() ? 95 : 117); }

TEST_P(Microprogramada, EjemplosEnsamblados) { CompruebaEjemplos(); }

TEST_P(Microprogramada, LasMicrodireccionesDeCadaInstruccion) {
  auto& s = Carga({ADD(1, 0, 0), LW(2, 0x2000, 0), BNEZ(0, 1), TRAP()}, Palabras({7}));
  std::vector<int32_t> pasos;
  while (Entorno.FMotivoParada == TMotivoParada::Ninguno && pasos.size() < 30) {
    s.EjecutarCiclo();
    if (Entorno.FMotivoParada == TMotivoParada::Ninguno) pasos.push_back(Entorno.FMicroDireccion);
  }
  const std::vector<int32_t> largo{0, 1, 2, 0, 1, 6, 7, 0, 1, 10, 0, 1};
  const std::vector<int32_t> corto{0, 1, 2, 3, 0, 1, 10, 11, 12, 0, 1, 15, 0, 1};
  EXPECT_EQ(pasos, Largo() ? largo : corto);
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_EQ(R(s, 2), 7);
  EXPECT_EQ(s.Instrucciones(), 3);
}

TEST_P(Microprogramada, UnCodigoSinEntradaVuelveABuscarseSinFin) {
  // ADDI is not decoded: micro-address 0 again, the PC does not move, nothing fails.
  auto& s = Carga({TipoI(8, 0, 1, 5), TRAP()});
  for (int ciclo = 0; ciclo < 8; ++ciclo) {
    s.EjecutarCiclo();
    s.ActualizarVista();  // an opcode of no class highlights by the fixed rules
    EXPECT_EQ(Entorno.FMicroDireccion, ciclo % 2) << ciclo;
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Ninguno);
  }
  EXPECT_EQ(s.PC()->GetValor(), 0u);
  EXPECT_EQ(s.Instrucciones(), 0);
  EXPECT_TRUE(FAvisos->FCajas.empty());
}

TEST_P(Microprogramada, ElPrimerCicloSeColoreaConLasReglasFijas) {
  // After a reset the IR holds 0, whose function field has no built-in entry.
  auto& s = Carga({ADD(1, 0, 0), TRAP()});
  s.EjecutarCiclo();
  EXPECT_EQ(Entorno.FInstruccionFichero, 1);
  s.ColorearCables();
  // The fetch step: MI.rd and IR.wr with their transfers, selector 2.
  EXPECT_EQ(Activos(s), Largo() ? (std::vector<int>{8, 12, 42, 43, 44}) : (std::vector<int>{8, 12, 50, 51, 52}));
  // The unit's own wires as in a step of the selector's value 2.
  const auto& uc = s.UC()->Cables();
  for (int n : {1, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(uc[size_t(n - 1)]->FColor, Entorno.FColorControlActivo) << n;
  // Then the decode step of the ADD, built in: the animation table.
  s.EjecutarCiclo();
  EXPECT_EQ(Entorno.FInstruccionFichero, 0);
}

TEST_P(Microprogramada, LaUnidadAbiertaYCerrada) {
  for (Flag abierta : {1, 0}) {
    Entorno.FUCAbierta = abierta;
    auto& s = Carga({TRAP()});
    s.MuestraUC();
    EXPECT_EQ(s.UC()->Visible(), abierta == 0);
    EXPECT_EQ(s.UC()->Elementos()[6]->Visible(), abierta == 1);  // the micro-code memory
    EXPECT_EQ(s.UC()->Elementos().size(), Largo() ? 23u : 27u);
  }
}

INSTANTIATE_TEST_SUITE_P(Ciclos, Microprogramada, ::testing::Values(Flag{0}, Flag{1}),
                         [](const auto& info) { return info.param ? "Largo" : "Corto"; });

// The fixed rules, on the wires of a built datapath with chosen values.
class ReglasFijas : public Microprogramada {
protected:
  std::vector<int> Aplica(std::initializer_list<std::pair<int, uint32_t>> valores, uint32_t selector) {
    auto& s = Simulador();
    for (auto& w : s.Cables()) w->FValor = 0;
    for (auto [n, v] : valores) s.Cables()[size_t(n - 1)]->FValor = v;
    s.UC()->Cables()[12]->FValor = selector;
    Entorno.FInstruccionFichero = 1;
    s.ColorearCables();
    auto a = Activos(s);
    std::sort(a.begin(), a.end());
    return a;
  }
};

TEST_P(ReglasFijas, CasosDeLaTabla) {
  if (Largo()) {
    EXPECT_EQ(Aplica({{8, 1}, {12, 1}}, 2), (std::vector<int>{8, 12, 42, 43, 44}));
    EXPECT_EQ(Aplica({}, 0), (std::vector<int>{19, 21, 31, 32, 38, 39}));
    // Write-back of the ALU through the register bank: the ALU group, operand from the extender.
    EXPECT_EQ(Aplica({{5, 1}, {1, 1}}, 1),
              (std::vector<int>{1, 2, 3, 5, 13, 14, 15, 16, 18, 19, 20, 25, 26, 28, 29, 32, 33, 34}));
    // The PC from the branch offset.
    EXPECT_EQ(Aplica({{9, 1}, {4, 1}}, 1), (std::vector<int>{4, 9, 13, 28, 30, 34, 43, 46, 48, 49}));
  } else {
    // No ALU group in the short cycle's write-back.
    EXPECT_EQ(Aplica({{5, 1}, {2, 1}}, 1), (std::vector<int>{2, 3, 5, 21, 32, 33, 42, 43}));
    EXPECT_EQ(Aplica({{15, 1}}, 1), (std::vector<int>{1, 15, 18, 19, 20, 23, 26, 30}));
    EXPECT_EQ(Aplica({{13, 1}, {14, 1}, {16, 1}}, 1), (std::vector<int>{13, 14, 16, 24, 25, 28, 29, 39, 42, 44, 47}));
  }
}

TEST_P(ReglasFijas, UnControlA2NoDisparaSuRegla) {
  EXPECT_EQ(Aplica({{8, 2}, {12, 3}, {10, 2}}, 1), (std::vector<int>{}));
  // A branch wire at 2 takes the other way.
  EXPECT_EQ(Aplica({{9, 1}, {4, 2}}, 1),
            Largo() ? (std::vector<int>{4, 9, 43, 45, 46, 49}) : (std::vector<int>{4, 9, 51, 53, 54, 57}));
}

TEST_P(ReglasFijas, LosCablesQueNoExistenSeSaltan) {
  auto& s = Simulador();
  for (auto& w : s.Cables()) w->FValor = 0;
  s.Cables()[4]->FValor = 1;  // BR.wr
  const std::span<const std::unique_ptr<TWire>> diez(s.Cables().data(), 10);
  AplicaReglasFijas(Largo(), 0, diez, Entorno.FColorControlActivo);
  // The decode rule names only wires above 10; of the write-back only its controls are left.
  EXPECT_EQ(Activos(s), Largo() ? (std::vector<int>{1, 2, 3, 5}) : (std::vector<int>{2, 3, 5}));
}

INSTANTIATE_TEST_SUITE_P(Ciclos, ReglasFijas, ::testing::Values(Flag{0}, Flag{1}),
                         [](const auto& info) { return info.param ? "Largo" : "Corto"; });

// The elements one by one.
class ElementosMicro : public DatosCicloLargo {};

TEST_F(ElementosMicro, ElDecodificadorDaLaMicrodireccion) {
  struct Caso {
    Flag largo;
    uint32_t codigo, funcion, cero;
    int32_t destino;
    Flag fichero;
  };
  const Caso casos[] = {
      {1, 0, 0x20, 0, 2, 0}, {0, 0, 0x20, 1, 2, 0},  {0, 0, 0x22, 0, 4, 0}, {1, 0, 0x12, 0, 5, 0},
      {0, 35, 0, 0, 10, 0},  {1, 43, 0x20, 0, 8, 0}, {0, 4, 0, 0, 15, 0},   {0, 4, 0, 1, 16, 0},
      {1, 5, 0, 0, 11, 0},   {1, 5, 0, 1, 10, 0},    {0, 17, 0, 0, -1, 0},  {1, 8, 0, 0, 0, 1},
      {0, 0, 0, 0, 0, 1},    {0, 63, 0x3F, 1, 0, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << int(c.largo) << " " << c.codigo << "/" << c.funcion);
    Entorno.FCicloLargo = c.largo;
    Entorno.FInstruccionFichero = 0;
    auto m = Montaje::De<TEODecodEval>(ConfPrueba(tteDecodEval, 3, 1, 0, "DE"));
    m.FElemento->Reset();
    Montaje::Pon(m.Entrada(1), c.codigo);
    Montaje::Pon(m.Entrada(2), c.funcion);
    Montaje::Pon(m.Entrada(3), c.cero);
    m.FElemento->Execute();
    EXPECT_TRUE(m.FElemento->FEjecutado);
    EXPECT_EQ(int32_t(m.Salida(1)->Consume()), c.destino);
    EXPECT_EQ(Entorno.FCodigoOperacion, int32_t(c.codigo));
    EXPECT_EQ(Entorno.FInstruccionFichero, c.fichero);
  }
  // Without its zero flag it waits.
  auto m = Montaje::De<TEODecodEval>(ConfPrueba(tteDecodEval, 3, 1, 0, "DE"));
  Montaje::Pon(m.Entrada(1), 0);
  Montaje::Pon(m.Entrada(2), 0x20);
  Entorno.FNoListo = 0;
  m.FElemento->Execute();
  EXPECT_FALSE(m.FElemento->FEjecutado);
  EXPECT_EQ(Entorno.FNoListo, 1);
}

TEST_F(ElementosMicro, LaMemoriaDeMicrocodigo) {
  for (Flag largo : {0, 1}) {
    SCOPED_TRACE(int(largo));
    Entorno.FCicloLargo = largo;
    const uint8_t salidas = largo ? 15 : 19;
    auto m = Montaje::De<TEOMemMicro>(ConfPrueba(tteMemMicro, 1, salidas, 0, "MM"));
    auto& mm = m.Como<TEOMemMicro>();
    mm.Reset();
    mm.Reset();  // rebuilt from scratch
    EXPECT_EQ(mm.FNumFijas, largo ? 12 : 17);
    EXPECT_EQ(mm.FNumMicro, mm.FNumFijas);
    EXPECT_EQ(mm.FMicroprograma.size(), size_t(mm.FNumFijas));
    EXPECT_EQ(mm.FPuertoMux, salidas);
    // The store word's second step: MD.wr and PC.wr, instruction done.
    Montaje::Pon(m.Entrada(1), largo ? 9 : 14);
    Entorno.FInstruccionCompletada = 0;
    mm.Execute();
    std::vector<uint32_t> valores;
    for (int k = 1; k <= salidas; ++k) valores.push_back(m.Salida(k)->Consume());
    std::vector<uint32_t> esperado(salidas, 0);
    esperado[8] = esperado[9] = 1;  // PC.wr, MD.wr
    esperado[salidas - 2u] = 1;     // extender mode 1
    esperado[salidas - 1u] = 1;     // next address 0
    EXPECT_EQ(valores, esperado);
    EXPECT_EQ(Entorno.FInstruccionCompletada, 1);
    EXPECT_EQ(Entorno.FMicroDireccion, largo ? 9 : 14);
    // The SUB's ALU field.
    m.VaciaTodo();
    Montaje::Pon(m.Entrada(1), largo ? 3 : 4);
    mm.Execute();
    EXPECT_EQ(m.Salida(salidas - 2)->Consume(), 1u);
  }
  auto m = Montaje::De<TEOMemMicro>(ConfPrueba(tteMemMicro, 1, 15, 0, "MM"));
  Entorno.FCicloLargo = 1;
  m.FElemento->Reset();
  // -1 ends the program and writes nothing.
  Montaje::Pon(m.Entrada(1), uint32_t(-1));
  m.FElemento->Execute();
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_FALSE(m.Salida(15)->TieneValor());
  Entorno.FMotivoParada = TMotivoParada::Ninguno;
  for (int32_t a : {12, 63, -2, int32_t(0x80000000)}) {
    m.VaciaTodo();
    Montaje::Pon(m.Entrada(1), uint32_t(a));
    try {
      m.FElemento->Execute();
      ADD_FAILURE() << a;
    } catch (const EFalloUsuario& e) {
      EXPECT_EQ(e.Message(), "No existe la Microinstruccion (" + std::to_string(a) + ")");
    }
  }
  // A micro-instruction short of outputs.
  auto& mm = m.Como<TEOMemMicro>();
  mm.FMicroprograma[0]->m_tSalidasArray.pop_back();
  m.VaciaTodo();
  Montaje::Pon(m.Entrada(1), 0);
  try {
    mm.Execute();
    ADD_FAILURE();
  } catch (const EFalloInterno& e) {
    EXPECT_EQ(e.Message(), "Error en la microinstruccion (14)");
  }
}

TEST_F(ElementosMicro, ElExtensorSegunElModo) {
  struct Caso {
    uint32_t modo, valor, salida;
  };
  const Caso casos[] = {
      {0, 0xFFFF8001, 0x00008001}, {1, 0xFFFF8001, 0xFFFF8001}, {3, 0x00001234, 0xFFFF1234}, {1, 5, 5}};
  for (const auto& c : casos) {
    auto m = Montaje::De<TEOESMPR>(ConfPrueba(tteExtensor, 1, 1, 1, "ES"));
    Montaje::Pon(m.Entrada(1), c.valor);
    Montaje::Pon(m.Control(1), c.modo);
    m.FElemento->Execute();
    EXPECT_EQ(m.Salida(1)->Consume(), c.salida) << c.modo;
  }
  for (uint32_t modo : {2u, 4u}) {
    auto m = Montaje::De<TEOESMPR>(ConfPrueba(tteExtensor, 1, 1, 1, "ES"));
    Montaje::Pon(m.Entrada(1), 7);
    Montaje::Pon(m.Control(1), modo);
    try {
      m.FElemento->Execute();
      ADD_FAILURE() << modo;
    } catch (const EFalloUsuario& e) {
      EXPECT_EQ(e.Message(), "Control de Extensor incorrectto (" + std::to_string(modo) + ")");
    }
  }
}

}  // namespace
