#include "FicheroMicrocodigo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <random>

#include "EODecodEval.h"
#include "EOMemMicro.h"
#include "EOUC.h"
#include "Excepciones.h"
#include "GeneraMicrocodigo.h"
#include "ProgramaSubDLX.h"
#include "Wire.h"

namespace {

uint32_t ADDI(uint32_t rd, uint32_t rs, int32_t inm) { return TipoI(8, rs, rd, inm); }

// The microprogrammed processors of either cycle, with microprogram files
// made from the written built-in one.
class Microfichero : public SimuladorMicroprogramado {
protected:
  // The written file's lines, without their line ends.
  std::vector<std::string> Escrito() const {
    const std::string f = FDir + "/escrito.mcd";
    Largo() ? GeneraMicrocodigoCicloLargo(f) : GeneraMicrocodigoCicloCorto(f);
    std::ifstream in(f, std::ios::binary);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(in, l);) lineas.push_back(l.substr(0, l.size() - 1));
    return lineas;
  }
  // Lines written with LF or CR LF ends, and named as the file in use.
  std::string Usa(const std::vector<std::string>& lineas, bool crlf = true, const std::string& nombre = "m.mcd") {
    const std::string f = FDir + "/" + nombre;
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    for (const auto& l : lineas) out << l << (crlf ? "\r\n" : "\n");
    Entorno.FUsaMicrocodigo = 1;
    Entorno.FFicheroMicrocodigo = f;
    return f;
  }
  // Where a decode line of ours goes: after the last built-in one, line 18.
  static constexpr size_t FinDecodificacion = 18;
  // ADDI rd := rs1 + immediate through the file: its decode line and micro lines.
  std::vector<std::string> ConADDI() const {
    auto l = Escrito();
    if (Largo()) {
      l.insert(l.begin() + FinDecodificacion, "001000 ; 000000 ; 001100 ; 001100;  Linea para ADDI (µInst = 12)");
      l.push_back("  000100010011 ; 0000 ; 01 ; 01;  Microinstruccion 12 (Ejecucion de ADDI)");
    } else {
      l.insert(l.begin() + FinDecodificacion, "001000 ; 000000 ; 010001 ; 010001;  Linea para ADDI (µInst = 17)");
      l.push_back("  0100000000000001 ; 0000 ; 01 ; 10;  Microinstruccion 17 (Q2 de ADDI)");
      l.push_back("  0000000100010010 ; 0000 ; 01 ; 01;  Microinstruccion 18 (Q3 de ADDI)");
    }
    return l;
  }
  TEOMemMicro& MM(TSimuSubDLX& s) const { return Inner<TEOMemMicro>(s); }
  TEODecodEval& DE(TSimuSubDLX& s) const { return Inner<TEODecodEval>(s); }
  template <class E>
  static E& Inner(TSimuSubDLX& s) {
    for (auto& e : s.UC()->Elementos())
      if (auto* p = dynamic_cast<E*>(e.get())) return *p;
    throw std::logic_error("sin elemento");
  }
  // What the user sees of each cycle: the micro-address, how the wires were
  // coloured and their colours, then the registers at the end.
  std::vector<int64_t> Traza(TSimuSubDLX& s, int limite) {
    std::vector<int64_t> t;
    for (int n = 0; n < limite && Entorno.FMotivoParada == TMotivoParada::Ninguno; ++n) {
      s.EjecutarCiclo();
      s.ColorearCables();
      t.push_back(Entorno.FMicroDireccion);
      t.push_back(Entorno.FInstruccionFichero);
      for (auto& w : s.Cables()) t.push_back(w->FColor);
      for (auto& w : s.UC()->Cables()) t.push_back(w->FColor);
    }
    for (int r = 0; r < 32; ++r) t.push_back(R(s, r));
    t.push_back(s.Ciclos());
    t.push_back(s.Instrucciones());
    t.push_back(int64_t(Entorno.FMotivoParada));
    return t;
  }
};

TEST_P(Microfichero, ElFicheroEscritoSeLeeComoLoIncorporado) {
  const std::string f = Usa(Escrito());
  // Its decode lines are the built-in entries again; its micro lines are all skipped.
  const auto d = LeeDecodificacion(f);
  ASSERT_EQ(d.size(), 8u);
  EXPECT_EQ(d[0].FFuncion, 0x20);
  EXPECT_EQ(d[4].FCodigo, 35);
  EXPECT_EQ(d[6].FDestino1, Largo() ? 11 : 16);
  EXPECT_TRUE(LeeMicroprograma(f, TEOMemMicro::BitsControl(Largo()), TEOMemMicro::NumFijas(Largo())).empty());
  // With the skipped lines read, they are the built-in micro-instructions.
  const auto m = LeeMicroprograma(f, TEOMemMicro::BitsControl(Largo()), 0);
  ASSERT_EQ(m.size(), size_t(TEOMemMicro::NumFijas(Largo())));
  EXPECT_EQ(m[0].FControles, Largo() ? "100010000000" : "0000100010000000");
  EXPECT_EQ(m[1].FMux, 0);
  EXPECT_EQ(m[3].FAlu, Largo() ? 1 : 0);
}

TEST_P(Microfichero, ElFicheroEscritoNoCambiaNadaEnLosEjemplos) {
  for (const char* ejemplo : {"suma.kes", "maximo.kes", "factorial.kes", "longitud.kes"}) {
    SCOPED_TRACE(ejemplo);
    std::vector<int64_t> trazas[2];
    for (Flag conFichero : {0, 1}) {
      Entorno.FUsaMicrocodigo = 0;
      if (conFichero) Usa(Escrito());
      auto& s = Simulador();
      s.CargarPrograma(std::string(KESU_TEST_DATA) + "/" + ejemplo);
      Entorno.FMotivoParada = TMotivoParada::Ninguno;
      EXPECT_EQ(MM(s).FNumMicro, TEOMemMicro::NumFijas(Largo()));
      trazas[conFichero] = Traza(s, 100000);
      EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    }
    EXPECT_GT(trazas[0].size(), 1000u);
    EXPECT_EQ(trazas[0], trazas[1]);
  }
  EXPECT_TRUE(FAvisos->FCajas.empty());
}

TEST_P(Microfichero, ADDIAnadidoEjecutaSusMicroinstrucciones) {
  for (bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    const std::string f = Usa(ConADDI(), crlf);
    auto& s = Carga({ADDI(1, 0, 5), TRAP()});
    EXPECT_EQ(MM(s).FNumMicro, Largo() ? 13 : 19);
    EXPECT_EQ(DE(s).Hint(), DE(s).Nombre() + "(" + f + ")");
    EXPECT_EQ(MM(s).Hint(), MM(s).Nombre() + "(" + f + ")");
    Ejecuta(s, 20);
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    EXPECT_EQ(R(s, 1), 5);
    EXPECT_EQ(s.Instrucciones(), 1);
    EXPECT_EQ(s.Ciclos(), Largo() ? 6 : 7);
    EXPECT_TRUE(FAvisos->FCajas.empty());
  }
}

TEST_P(Microfichero, ElPasoDeADDISeColoreaSinTablaDeAnimacion) {
  Usa(ConADDI());
  auto& s = Carga({ADDI(1, 0, 5), TRAP()});
  s.EjecutarCiclo();  // the fetch (the IR held 0: no built-in entry)
  s.EjecutarCiclo();  // the decode step: the file's entry
  EXPECT_EQ(Entorno.FMicroDireccion, 1);
  EXPECT_EQ(Entorno.FInstruccionFichero, 1);
  s.EjecutarCiclo();
  EXPECT_EQ(Entorno.FMicroDireccion, Largo() ? 12 : 17);
  // Coloured by the fixed rules: the ALU's operand from the extender is lit.
  s.ColorearCables();
  EXPECT_EQ(s.Cables()[0]->FColor, Entorno.FColorControlActivo);  // ALUMUX.sc
}

TEST_P(Microfichero, UnFicheroQueCambiaCuentaDesdeElSiguienteReinicio) {
  Usa(Escrito());
  auto& s = Carga({ADD(1, 0, 0), TRAP()});
  EXPECT_EQ(MM(s).FNumMicro, TEOMemMicro::NumFijas(Largo()));
  Usa(ConADDI());
  EXPECT_EQ(MM(s).FNumMicro, TEOMemMicro::NumFijas(Largo()));
  s.Reiniciar();
  EXPECT_EQ(MM(s).FNumMicro, TEOMemMicro::NumFijas(Largo()) + (Largo() ? 1 : 2));
  EXPECT_EQ(DE(s).FTablaCO[8].FFichero, 1);
  EXPECT_EQ(DE(s).FTablaCO[8].FDestino0, Largo() ? 12 : 17);
}

TEST_P(Microfichero, UnaLineaParaUnaInstruccionIncorporadaNoCambiaNada) {
  auto l = Escrito();
  l.insert(l.begin() + FinDecodificacion, "000000 ; 100000 ; 000111 ; 000111;  ADD a otra parte");
  l.insert(l.begin() + FinDecodificacion, "010001 ; 000000 ; 000001 ; 000001;  TRAP a otra parte");
  Usa(l);
  auto& s = Simulador();
  EXPECT_EQ(DE(s).FTablaFunc[0x20].FFichero, 0);
  EXPECT_EQ(DE(s).FTablaFunc[0x20].FDestino0, 2);
  EXPECT_EQ(DE(s).FTablaCO[17].FDestino0, -1);
}

// Each fault of a file: its message and line, with either line end, and
// nothing of the simulator reset.
struct TCasoFallo {
  const char* nombre;
  // Changes the written lines; returns the message after the file's name.
  std::string (*cambia)(std::vector<std::string>& l, bool largo);
};

std::string Binarios(size_t linea) { return " deben ser binarios (línea " + std::to_string(linea) + ")"; }
std::string Longitud(size_t linea) { return " no tienen la longitud adecuada (línea " + std::to_string(linea) + ")"; }
// A micro line after the built-in ones, at the end of the written file.
std::string Micro(bool largo, const char* r, const char* resto) {
  return std::string("  ") + (largo ? r + 4 : r) + resto;
}

const TCasoFallo CasosFallo[] = {
    {"CampoDecodNoBinario",
     [](auto& l, bool) {
       l[11 - 1] = "00000a ; 100000 ; 000010 ; 000010;";
       return Binarios(11);
     }},
    {"CampoDecodCorto",
     [](auto& l, bool) {
       l[12 - 1] = "000000 ; 10001 ; 000100 ; 000100;";
       return Longitud(12);
     }},
    {"LineaVaciaEnLaDecodificacion",
     [](auto& l, bool) {
       l.insert(l.begin() + 10, "");
       return Longitud(11);
     }},
    {"BlancosAntesDeAlmohadilla",
     [](auto& l, bool) {
       l.insert(l.begin() + 12, "  # comentario");
       return Binarios(13);
     }},
    {"RetornoDentroDeUnCampo",
     [](auto& l, bool) {
       l[14 - 1] = "000000 ; 0100\r10 ; 001000 ; 001000;";
       return Binarios(14);
     }},
    {"DecodSinCuartoCampo",
     [](auto& l, bool) {
       l[15 - 1] = "100011 ; 000000 ; 001010";
       return Longitud(15);
     }},
    {"MicroNoBinario",
     [](auto& l, bool largo) {
       l.push_back(Micro(largo, "0000000000000002", " ; 0000 ; 01 ; 01;"));
       return Binarios(l.size());
     }},
    {"MicroCampoALUCorto",
     [](auto& l, bool largo) {
       l.push_back(Micro(largo, "0000000000000000", " ; 000 ; 01 ; 01;"));
       return Longitud(l.size());
     }},
    {"MicroControlesDeMas",
     [](auto& l, bool largo) {
       l.push_back(Micro(largo, "0000000000000000", "0 ; 0000 ; 01 ; 01;"));
       return Longitud(l.size());
     }},
    {"MicroLineaVacia",
     [](auto& l, bool) {
       l.push_back("");
       return Longitud(l.size());
     }},
};

class FalloFichero : public Microfichero {};

TEST_P(FalloFichero, CadaFalloConSuMensajeYSuLinea) {
  for (const auto& c : CasosFallo) {
    for (bool crlf : {false, true}) {
      SCOPED_TRACE(std::string(c.nombre) + (crlf ? " CR LF" : " LF"));
      // A good file first, the program run: the simulator as the user left it.
      Usa(ConADDI());
      auto& s = Carga({ADDI(1, 0, 5), TRAP()});
      Ejecuta(s, 20);
      ASSERT_EQ(R(s, 1), 5);
      auto l = Escrito();
      const std::string esperado = c.cambia(l, Largo());
      const std::string f = Usa(l, crlf);
      try {
        s.Reiniciar();
        ADD_FAILURE();
      } catch (const EFalloUsuario& e) {
        EXPECT_EQ(e.Message(), "Los campos del fichero " + f + esperado);
      }
      // The reset did not start: the micro-instructions, the tables and the registers stay.
      EXPECT_EQ(MM(s).FNumMicro, TEOMemMicro::NumFijas(Largo()) + (Largo() ? 1 : 2));
      EXPECT_EQ(DE(s).FTablaCO[8].FFichero, 1);
      EXPECT_EQ(DE(s).FTablaCO[8].FDestino0, Largo() ? 12 : 17);
      EXPECT_EQ(R(s, 1), 5);
      // The element whose section is at fault says the same and keeps what it held.
      int fallos = 0;
      try {
        DE(s).Reset();
      } catch (const EFalloUsuario& e) {
        ++fallos;
        EXPECT_EQ(e.Message(), "Los campos del fichero " + f + esperado);
        EXPECT_EQ(DE(s).FTablaCO[8].FDestino0, Largo() ? 12 : 17);
      }
      try {
        MM(s).Reset();
      } catch (const EFalloUsuario& e) {
        ++fallos;
        EXPECT_EQ(e.Message(), "Los campos del fichero " + f + esperado);
        EXPECT_EQ(MM(s).FNumMicro, TEOMemMicro::NumFijas(Largo()) + (Largo() ? 1 : 2));
      }
      EXPECT_EQ(fallos, 1);
    }
  }
}

TEST_P(FalloFichero, LosOtrosFallosDelLector) {
  auto mensaje = [this](const std::vector<std::string>& l, bool crlf) {
    Usa(l, crlf);
    try {
      Simulador();
    } catch (const EFalloUsuario& e) {
      return e.Message();
    }
    return std::string("ninguno");
  };
  const std::string f = FDir + "/m.mcd";
  for (bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    // µMUX 11 would reach the multiplexer's missing fourth input.
    auto l = Escrito();
    l.push_back(Micro(Largo(), "0000000000000000", " ; 0000 ; 01 ; 11;  cuarta entrada"));
    EXPECT_EQ(mensaje(l, crlf),
              "El campo µMUX del fichero " + f + " no puede valer 11 (línea " + std::to_string(l.size()) + ")");
    // The 65th counted micro line, whatever it holds; comments do not count.
    l = Escrito();
    const size_t primera = Largo() ? 39 : 41;  // the first micro line
    while (l.size() < primera - 1 + 64) l.push_back(Micro(Largo(), "0000000000000000", " ; 0000 ; 01 ; 01;"));
    l.push_back("# no se cuenta");
    EXPECT_EQ(mensaje(l, crlf), "ninguno");
    l.push_back("basura");
    EXPECT_EQ(mensaje(l, crlf),
              "Se ha sobrepasado el limite de microinstrucciones (línea " + std::to_string(l.size()) + ")");
    // The built-in lines are skipped unchecked; a fourth field may end the line.
    l = Escrito();
    l[41 - 1] = "lo que sea";
    l.push_back(Micro(Largo(), "0000000000000000", " ; 0000 ; 01 ; 01"));
    EXPECT_EQ(mensaje(l, crlf), "ninguno");
    // What follows a third "%%" line, and precedes the first, is no one's.
    l = Escrito();
    l.push_back("%% FIN");
    l.push_back("basura");
    l.insert(l.begin(), "basura");
    EXPECT_EQ(mensaje(l, crlf), "ninguno");
  }
  // No file: its name, no line.
  Entorno.FFicheroMicrocodigo = FDir + "/no.mcd";
  EXPECT_THROW(
      {
        try {
          Simulador();
        } catch (const EFalloUsuario& e) {
          EXPECT_EQ(e.Message(), "No encuentro el fichero de microcodigo " + FDir + "/no.mcd");
          throw;
        }
      },
      EFalloUsuario);
  // A directory is no file either.
  Entorno.FFicheroMicrocodigo = FDir;
  EXPECT_THROW(Simulador(), EFalloUsuario);
}

TEST_P(FalloFichero, LosFallosDeEjecucionParanConMotivo3) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> decod, micro;
    std::string mensaje;
  };
  const std::string siguiente = std::to_string(TEOMemMicro::NumFijas(Largo()) + 1);
  const std::string propia = Largo() ? "001100" : "010001";
  const Caso casos[] = {
      {"DestinoSinMicroinstruccion", {"001000 ; 000000 ; 101000 ; 101000;"}, {}, "No existe la Microinstruccion (40)"},
      {"SiguienteSinMicroinstruccion",
       {"001000 ; 000000 ; " + propia + " ; " + propia + ";"},
       {Micro(Largo(), "0000000000000000", " ; 0000 ; 01 ; 10;")},
       "No existe la Microinstruccion (" + siguiente + ")"},
      {"FuncionDeALU",
       {"001000 ; 000000 ; " + propia + " ; " + propia + ";"},
       {Micro(Largo(), "0100000000000001", " ; 1110 ; 01 ; 01;")},
       "Funcion de ALU incorrecta (14)"},
      {"ModoDelExtensor",
       {"001000 ; 000000 ; " + propia + " ; " + propia + ";"},
       {Micro(Largo(), "0100000000000001", " ; 0000 ; 10 ; 01;")},
       "Control de Extensor incorrectto (2)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto l = Escrito();
    l.insert(l.begin() + FinDecodificacion, c.decod.begin(), c.decod.end());
    l.insert(l.end(), c.micro.begin(), c.micro.end());
    Usa(l);
    FAvisos->FCajas.clear();
    auto& s = Carga({ADDI(1, 0, 5), TRAP()});
    Ejecuta(s, 20);
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::Error);
    EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"NO SE PUEDE CONTINUAR LA EJECUCION : " + c.mensaje});
    EXPECT_EQ(s.Instrucciones(), 0);
    s.ActualizarVista();  // still there to inspect
  }
}

TEST_P(FalloFichero, FicherosMutadosCarganODanSuMensaje) {
  const auto base = ConADDI();
  std::string texto;
  for (const auto& l : base) texto += l + "\r\n";
  std::mt19937 azar(GetParam() ? 2202 : 1101);
  Usa(base);
  auto& s = Carga({ADDI(1, 0, 5), ADD(2, 1, 1), LW(3, 0x2000, 0), SW(0x2000, 0, 2), BEQZ(0, -4), TRAP()});
  int cargados = 0, rechazados = 0;
  for (int vez = 0; vez < 250; ++vez) {
    std::string t = texto;
    const int cambios = 1 + int(azar() % 4);
    for (int k = 0; k < cambios && !t.empty(); ++k) {
      const size_t p = azar() % t.size();
      switch (azar() % 5) {
        case 0: t[p] = char(azar()); break;
        case 1: t.erase(p, 1 + azar() % 8); break;
        case 2: t.insert(p, 1, "01;%#\r\n "[azar() % 8]); break;
        case 3: t.resize(p); break;
        default: t.insert(p, t.substr(azar() % t.size(), azar() % 200)); break;
      }
    }
    { std::ofstream(FDir + "/mutado.mcd", std::ios::binary | std::ios::trunc) << t; }
    Entorno.FUsaMicrocodigo = 1;
    Entorno.FFicheroMicrocodigo = FDir + "/mutado.mcd";
    Entorno.FMotivoParada = TMotivoParada::Ninguno;
    try {
      s.Reiniciar();
    } catch (const EFalloUsuario&) {
      ++rechazados;
      continue;
    }
    s.CargarPrograma(FDir + "/prog.kes");
    ++cargados;
    // Loaded: it runs, stopping or not, without any fault escaping a cycle.
    const int32_t n = MM(s).FNumMicro;
    EXPECT_GE(n, TEOMemMicro::NumFijas(Largo()));
    EXPECT_LE(n, 64);
    for (int c = 0; c < 12 && Entorno.FMotivoParada == TMotivoParada::Ninguno; ++c) ASSERT_NO_THROW(s.EjecutarCiclo());
  }
  // Both ways were taken.
  EXPECT_GT(cargados, 20);
  EXPECT_GT(rechazados, 20);
}

INSTANTIATE_TEST_SUITE_P(Ciclos, Microfichero, ::testing::Values(Flag{0}, Flag{1}),
                         [](const auto& info) { return info.param ? "Largo" : "Corto"; });
INSTANTIATE_TEST_SUITE_P(Ciclos, FalloFichero, ::testing::Values(Flag{0}, Flag{1}),
                         [](const auto& info) { return info.param ? "Largo" : "Corto"; });

}  // namespace
