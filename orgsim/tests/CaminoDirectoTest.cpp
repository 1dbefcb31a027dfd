// The fast paths held to their general paths: a wire's port write and read
// (Escribe, Consume beside Write + MarcaValor, Read + Vacia) and the control
// unit's direct hand-over of its outputs. The same program on the same
// organisation, run with them and without, must leave every wire, run mark,
// register and run flag alike after every cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EOUC.h"
#include "ProgramaSubDLX.h"
#include "RecorridoCiclos.h"
#include "Wire.h"

namespace {

void PonCables(TEstado& e, const std::vector<std::unique_ptr<TWire>>& cables, const std::string& donde) {
  for (size_t i = 0; i < cables.size(); ++i) {
    const TWire& w = *cables[i];
    auto n = [&](const char* que) { return donde + " cable " + std::to_string(i + 1) + " " + w.FNombre + que; };
    e.Pon(w.FValor, [&] { return n(" valor"); });
    e.Pon(w.TieneValor(), [&] { return n(" con valor"); });
    e.Pon(w.FBitsDatos, [&] { return n(" bits"); });
  }
}

template <class Elemento>
void PonElementos(TEstado& e, const std::vector<std::unique_ptr<Elemento>>& elementos, const std::string& donde) {
  for (const auto& el : elementos) {
    const auto& o = static_cast<const TElemOrg&>(*el);
    e.Pon(o.FEjecutado, [&] { return donde + " " + o.FNombre + " ejecutado"; });
    if (const auto* r = dynamic_cast<const TEOReg*>(&o))
      e.Pon(r->GetValor(), [&] { return donde + " " + o.FNombre + " valor"; });
  }
}

TEstado Estado(TSimuSubDLX& s, bool conNombres) {
  TEstado e{conNombres, {}, {}};
  auto nombre = [](const char* n) { return [n] { return std::string(n); }; };
  e.Pon(uint32_t(Entorno.FMotivoParada), nombre("FMotivoParada"));
  e.Pon(Entorno.FInstruccionCompletada, nombre("FInstruccionCompletada"));
  e.Pon(uint32_t(Entorno.FMicroDireccion), nombre("FMicroDireccion"));
  e.Pon(uint32_t(Entorno.FCodigoOperacion), nombre("FCodigoOperacion"));
  e.Pon(Entorno.FSaltoTomado, nombre("FSaltoTomado"));
  e.Pon(Entorno.FNoListo, nombre("FNoListo"));
  PonCables(e, s.Cables(), "RD");
  PonCables(e, s.UC()->Cables(), "UC");
  PonElementos(e, s.Elementos(), "RD");
  PonElementos(e, s.UC()->Elementos(), "UC");
  for (int r = 0; r < 32; ++r) e.Pon(s.BR()->GetRegistro(r), [r] { return "R" + std::to_string(r); });
  return e;
}

// Every wire's hint and the data zone's words, once the program ended.
std::vector<std::string> Final(TSimuSubDLX& s) {
  std::vector<std::string> f;
  for (const auto& w : s.Cables()) f.push_back(w->HintSegmento());
  for (const auto& w : s.UC()->Cables()) f.push_back(w->HintSegmento());
  for (int32_t a = Entorno.FInicioDatos; a + 3 <= Entorno.FFinDatos; a += 4)
    f.push_back(std::to_string(a) + ": " + std::to_string(s.MD()->LeePalabra(uint32_t(a))));
  return f;
}

// The four processors: long or short cycle, hardwired or microprogrammed unit.
struct TProcesador {
  Flag cicloLargo, cableada;
};

class CaminoDirecto : public SimuladorSubDLX, public ::testing::WithParamInterface<TProcesador> {
protected:
  void SetUp() override {
    SimuladorSubDLX::SetUp();
    Entorno.FFicCCCab = "FicCCCab";
    Entorno.FFicCCMpr = "FicCCMpr";
    Entorno.FFicCLMpr = "FicCLMpr";
    Entorno.FCicloLargo = GetParam().cicloLargo;
    Entorno.FCableada = GetParam().cableada;
  }

  // The program on a fresh simulator, with the fast paths or without them.
  TRecorrido Recorre(const std::string& programa, bool directo) {
    auto& s = Simulador();
    s.CargarPrograma(programa);
    if (directo) {
      // Every processor takes the fast paths wherever it may.
      EXPECT_TRUE(s.UC()->CaminoDirecto());
      for (const auto& w : s.Cables())
        if (w->FTipo == TTipoWire::Conducido) {
          EXPECT_TRUE(w->CaminoDirecto()) << w->FNombre;
        }
    } else {
      for (const auto& w : s.Cables()) w->SinCaminoDirecto();
      s.UC()->SinCaminoDirecto();
    }
    TRecorrido r;
    r.Recorre([&] { s.EjecutarCiclo(); }, [&](bool conNombres) { return Estado(s, conNombres); }, 100000);
    r.final = Final(s);
    return r;
  }

  void Compara(const std::string& programa) {
    SCOPED_TRACE(programa);
    const TRecorrido rapido = Recorre(programa, true);
    const TRecorrido general = Recorre(programa, false);
    ComparaRecorridos(rapido, general);
  }

  // The hand-built program of every instruction class and the examples.
  void ComparaProgramas() {
    const TProgramaSuma p;
    ConstructorKES k;
    k.subdlx = 1;
    k.Codigo(0, p.codigo).Datos(0x2000, p.datos);
    Compara(k.Guarda(FDir + "/suma.kes"));
    for (const char* ejemplo : {"suma.kes", "maximo.kes", "factorial.kes", "longitud.kes"})
      Compara(std::string(KESU_TEST_DATA) + "/" + ejemplo);
    EXPECT_TRUE(FAvisos->FCajas.empty());
  }
};

TEST_P(CaminoDirecto, SinCaminosDirectosTodoIgualCicloACiclo) { ComparaProgramas(); }

INSTANTIATE_TEST_SUITE_P(Procesadores, CaminoDirecto,
                         ::testing::Values(TProcesador{1, 1}, TProcesador{0, 1}, TProcesador{1, 0}, TProcesador{0, 0}),
                         [](const auto& i) {
                           return std::string(i.param.cicloLargo ? "Largo" : "Corto") +
                                  (i.param.cableada ? "Cableada" : "Microprogramada");
                         });

}  // namespace
