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
#include "ProgramaSubDLX.h"
#include "SimuSubDLX.h"
#include "VentanasSinPantalla.h"
#include "Wire.h"

namespace {

class SimuSubDLXTest : public SimuladorSubDLX {};

TEST_F(SimuSubDLXTest, ProgramaConBucleHastaElFinal) { CompruebaProgramaSuma(66); }

// The statistics dialog gets N, C and T as given; the name is Entorno's.
TEST_F(SimuSubDLXTest, LasEstadisticasPasanNCYTAlDialogo) {
  GuionDialogos dialogos;
  Simulador().MostrarEstadisticas("otro.s", 43, 215, 2);
  ASSERT_EQ(dialogos->FEstadisticas.size(), 1u);
  EXPECT_EQ(dialogos->FEstadisticas[0].Instrucciones, 43);
  EXPECT_EQ(dialogos->FEstadisticas[0].Ciclos, 215);
  EXPECT_EQ(dialogos->FEstadisticas[0].Milisegundos, 2);
}

TEST_F(SimuSubDLXTest, CiclosPorClaseDeInstruccion) {
  CompruebaCiclosPorClase({
      {"ADD", ADD(1, 2, 3), 2},
      {"SUB", SUB(1, 2, 3), 2},
      {"LW", LW(1, 0x2000, 0), 3},
      {"SW", SW(0x2000, 0, 1), 3},
      {"BEQZ", BEQZ(0, 1), 2},
      {"BNEZ", BNEZ(0, 1), 2},
  });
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
  ASSERT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  s.ColorearCables();
  for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(s.Cables()[i]->FColor, antes[i]) << i + 1;
}

TEST_F(SimuSubDLXTest, ElFinDelProgramaNoEvaluaLoQueSigueALaUC) {
  auto& s = Carga({TRAP()});
  Ejecuta(s);
  ASSERT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  bool trasUC = false;
  for (auto& e : s.Elementos()) {
    auto* o = static_cast<TElemOrg*>(e.get());
    if (trasUC) {
      EXPECT_FALSE(o->FEjecutado) << o->FNombre;
    }
    trasUC |= o == s.UC();
  }
  EXPECT_EQ(s.Instrucciones(), 0);
}

TEST_F(SimuSubDLXTest, InstruccionFueraDelRepertorioParaElPrograma) { CompruebaFueraDelRepertorio(); }

TEST_F(SimuSubDLXTest, FalloDeMemoriaDelProgramaParaLaEjecucion) {
  auto& s = Carga({LW(1, 0x7000, 0), TRAP()});
  Ejecuta(s);
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Error);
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

TEST_F(SimuSubDLXTest, LosFicherosSeEscribenPorLoQueSeLeDaSoloSiFaltaUno) {
  int llamadas = 0;
  auto crea = [&] {
    ++llamadas;
    CreaFicherosConfiguracion();
  };
  { TSimuSubDLX s(FPropietario, nullptr, crea); }
  EXPECT_EQ(llamadas, 1);
  { TSimuSubDLX s(FPropietario, nullptr, crea); }
  EXPECT_EQ(llamadas, 1);
  std::filesystem::remove(Ruta(".uc"));
  { TSimuSubDLX s(FPropietario, nullptr, crea); }
  EXPECT_EQ(llamadas, 2);
}

using TRegistros = std::vector<std::array<uint8_t, 408>>;
TRegistros LeeRegistros(const std::string& fichero) {
  TRegistros registros;
  TFOrg f(fichero, TFICHERO::Lectura);
  while (f.LeeRegistro()) registros.push_back(f.FRegistro);
  return registros;
}

void EscribeRegistros(const std::string& fichero, const TRegistros& registros) {
  TFOrg f(fichero, TFICHERO::Escritura);
  for (const auto& r : registros) {
    f.FRegistro = r;
    f.EscribeRegistro();
  }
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
  auto crea = [&] { TSimuSubDLX s(FPropietario, nullptr, CreaFicherosConfiguracion); };
  CambiaRegistro(Ruta(".rd"), RegistroElemento, 20, 5, 8);  // the ALU as an input port
  EXPECT_EQ(TextoDeError<EFalloEO>(crea), "Tipo de Elemento No conocido");
  CambiaRegistro(Ruta(".rd"), RegistroElemento, 20, 5, tteRegistro);  // no ALU
  EXPECT_EQ(TextoDeError<EFalloEO>(crea), "Faltan Elementos en los ficheros de configuracion");
}

// Damaged organisation files, as a changed byte or a lost or doubled wire
// record leaves them, are refused when the simulator is built: a program then
// never meets an internal fault, which would end the session, in a cycle.
TEST_F(SimuSubDLXTest, FicherosDanadosSeRechazanAlConstruir) {
  struct TDano {
    const char* nombre;
    void (*aplica)(TRegistros&, size_t);
  };
  const TDano danos[] = {
      {"origen en una entrada", [](TRegistros& r, size_t i) { r[i][300] = 0; }},
      {"origen de clase 31", [](TRegistros& r, size_t i) { r[i][300] = 31; }},
      {"destino en una salida", [](TRegistros& r, size_t i) { r[i][303] = 1; }},
      {"destino de clase 31", [](TRegistros& r, size_t i) { r[i][303] = 31; }},
      {"destino entrada y control cambiados", [](TRegistros& r, size_t i) { r[i][303] ^= 2; }},
      {"constante", [](TRegistros& r, size_t i) { r[i][304] = 0; }},
      {"leido como segmento", [](TRegistros& r, size_t i) { r[i][0] = RegistroSegmento; }},
      {"borrado", [](TRegistros& r, size_t i) { r.erase(r.begin() + std::ptrdiff_t(i)); }},
      {"doble", [](TRegistros& r, size_t i) { r.insert(r.begin() + std::ptrdiff_t(i), r[i]); }},
  };
  const TProgramaSuma p;
  ConstructorKES k;
  k.subdlx = 1;
  k.Codigo(0, p.codigo).Datos(0x2000, p.datos);
  const std::string kes = k.Guarda(FDir + "/prog.kes");
  Entorno.FFicCCCab = "FicCCCab";
  Entorno.FFicCCMpr = "FicCCMpr";
  Entorno.FFicCLMpr = "FicCLMpr";
  int rechazos = 0, casos = 0;
  for (auto [largo, cableada] : {std::pair<Flag, Flag>{0, 1}, {1, 1}, {0, 0}, {1, 0}}) {
    Entorno.FCicloLargo = largo;
    Entorno.FCableada = cableada;
    CreaFicherosConfiguracion();
    const std::string base = RutaConfiguracion();
    // The microprogrammed datapaths are drawn as the hardwired ones: their units only.
    for (const char* extension : {".uc", ".rd"}) {
      if (!cableada && extension == std::string(".rd")) continue;
      const TRegistros originales = LeeRegistros(base + extension);
      for (size_t i = 0; i < originales.size(); ++i) {
        if (originales[i][0] != RegistroCable) continue;
        // Each wire takes every third damage, each damage every third wire.
        for (size_t j = i % 3; j < std::size(danos); j += 3) {
          const TDano& d = danos[j];
          TRegistros registros = originales;
          d.aplica(registros, i);
          EscribeRegistros(base + extension, registros);
          const std::string caso = base + extension + ", cable " + std::to_string(originales[i][4]) + " " + d.nombre;
          ++casos;
          std::unique_ptr<TSimuSubDLX> s;
          try {
            s = std::make_unique<TSimuSubDLX>(FPropietario, nullptr, CreaFicherosConfiguracion);
          } catch (const EFalloEO&) {
            ++rechazos;
            continue;
          } catch (const EFalloInterno&) {
            // A port bound twice or outside the element's count: also refused as it is built.
            ++rechazos;
            continue;
          }
          s->Reiniciar();
          s->CargarPrograma(kes);
          try {
            for (int n = 0; n < 100 && Entorno.FMotivoParada == TMotivoParada::Ninguno; ++n) s->EjecutarCiclo();
          } catch (const EFalloEO&) {
            // Stops the run with its message; the session goes on.
          } catch (const Exception& e) {
            ADD_FAILURE() << caso << ": " << e.ClassName() << " " << e.Message();
          }
          s.reset();
          Entorno.FMotivoParada = TMotivoParada::Ninguno;
        }
      }
      EscribeRegistros(base + extension, originales);
    }
  }
  EXPECT_GT(rechazos, casos / 2);
}

// The default datapath with shifters appended after its 24 elements and
// 49 wires; each wire from an element's output to an element's input (0 for
// none), driven or a constant of the value given.
struct TCableExtra {
  uint8_t origen, destino;
  bool constante = false;
  int32_t valor = 0;
};
void AnadeDesplazadores(const std::string& ruta, const std::vector<const char*>& nombres,
                        const std::vector<TCableExtra>& cables) {
  CreaConfiguracionCLCab();
  TRegistros registros = LeeRegistros(ruta);
  TFOrg f(ruta, TFICHERO::Escritura);
  for (auto& r : registros) {
    f.FRegistro = r;
    f.EscribeRegistro();
  }
  uint8_t numero = 25;
  for (const char* nombre : nombres) {
    TConfEO e;
    e.Numero = numero++;
    e.Tipo = tteMult4;
    e.Nombre = nombre;
    e.Entradas = e.Salidas = 1;
    EscribeConf(f, e);
  }
  int32_t cable = 50;
  for (const TCableExtra& c : cables) {
    TConfWire w;
    w.Tipo = c.constante ? 0 : 1;
    w.Inicial = c.valor;
    w.Bits = 32;
    w.Numero = cable++;
    w.OrigenElem = c.origen;
    w.OrigenPuerto = c.origen ? 1 : 0;
    w.OrigenClase = 1;
    w.DestinoElem = c.destino;
    w.DestinoPuerto = c.destino ? 1 : 0;
    EscribeConf(f, w);
  }
}

TEST_F(SimuSubDLXTest, OrganizacionQueNoSeEstabiliza) {
  // One more element, whose input nothing drives.
  AnadeDesplazadores(Ruta(".rd"), {"Huerfano"}, {{0, 25}, {25, 0}});
  auto& s = Carga({ADD(1, 0, 0), TRAP()});
  EXPECT_EQ(TextoDeError<EFalloEO>([&] { s.EjecutarCiclo(); }),
            "La organizacion no se estabiliza: el elemento Huerfano no recibe todas sus entradas");
}

TEST_F(SimuSubDLXTest, OrganizacionQueSeEstabilizaEnVariasPasadas) {
  // Each shifter is fed by the next one in the list, the last by a constant:
  // the third runs in the first pass, the second in the second, the first in
  // the third.
  AnadeDesplazadores(Ruta(".rd"), {"Primero", "Segundo", "Tercero"}, {{26, 25}, {27, 26}, {0, 27, true, 1}, {25, 0}});
  auto& s = Carga({ADD(1, 0, 0), TRAP()});
  s.EjecutarCiclo();
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Ninguno);
  for (size_t i = 24; i < 27; ++i) EXPECT_TRUE(static_cast<TElemOrg*>(s.Elementos()[i].get())->FEjecutado) << i;
  EXPECT_EQ(s.Cables()[52]->FValor, 64u);  // 1 shifted three times
  Ejecuta(s);
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_EQ(s.Instrucciones(), 1);
}

// A registers window that reads its registers once more as it is freed.
class RegistrosQueLeenAlLiberarse : public TRegistrosSinPantalla {
public:
  explicit RegistrosQueLeenAlLiberarse(std::vector<std::string>& leidos) : FLeidos(leidos) {}
  ~RegistrosQueLeenAlLiberarse() override {
    for (int f = 0; f < FVista->Filas(); ++f) FLeidos.push_back(FVista->TextoNombre(f) + FVista->TextoValor(f));
  }
  std::vector<std::string>& FLeidos;
};

class VentanasQueLeenAlLiberarse : public TVentanasSinPantalla {
public:
  std::unique_ptr<IVentanaRegistrosRutaDatos> RegistrosRutaDatos() override {
    return std::make_unique<RegistrosQueLeenAlLiberarse>(FLeidos);
  }
  std::vector<std::string> FLeidos;
};

TEST_F(SimuSubDLXTest, VentanaDeRegistrosDeLaRutaDeDatos) {
  Guion<IVentanasRutaDatos, VentanasQueLeenAlLiberarse, &InstalaVentanasRutaDatos> ventanas;
  const TProgramaSuma p;
  auto& s = Carga(p.codigo, p.datos);
  auto& v = dynamic_cast<TRegistrosSinPantalla&>(s.VentanaRegistros());
  EXPECT_TRUE(v.FMinimizada);
  EXPECT_TRUE(v.FHabilitada);
  const auto valores = [&] {
    std::vector<std::string> n;
    for (int f = 0; f < v.FVista->Filas(); ++f) n.push_back(v.FVista->TextoNombre(f) + v.FVista->TextoValor(f));
    return n;
  };
  // Loading refreshes it; cycles do not, the view does.
  EXPECT_EQ(v.FRefrescos, 1);
  for (int i = 0; i < 12; ++i) s.EjecutarCiclo();
  EXPECT_EQ(v.FRefrescos, 1);
  s.ActualizarVista();
  EXPECT_EQ(v.FRefrescos, 2);
  // The plain registers, the IR and the PC, in list order: ADD R2 fetched, the last LW's address.
  EXPECT_EQ(valores(), (std::vector<std::string>{"   IR0x00001020            ", "   PC0x00000010            ",
                                                 "   MDRin0x00000000            ", "   DMAR0x00002008            "}));
  Ejecuta(s);
  const std::vector<std::string> final{"   IR0x44000000            ", "   PC0x00000038            ",
                                       "   MDRin0x00000037            ", "   DMAR0x0000201C            "};
  EXPECT_EQ(valores(), final);
  // Freed before the elements it reads.
  FSim.reset();
  EXPECT_EQ(ventanas->FLeidos, final);
}

TEST_F(SimuSubDLXTest, EjemplosEnsamblados) { CompruebaEjemplos(); }

}  // namespace
