#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "TemasAyuda.h"
#ifdef KESU_AYUDA_CONFIGURACIONES
#include "CreaFichCLCAB.h"
#include "CreaFichcccab.h"
#endif

namespace {

const char* const kFicheros[] = {"ONLINE.HLP", "EO.HLP", "ES.HLP", "DLX.HLP"};

// Every help context the program opens, by file. Add a row with each new
// "¿Qué es esto?", help button or element help byte.
const struct {
  const char* fichero;
  int contexto;
} kContextosPedidos[] = {
    // The Ayuda menu of the main window opens each file at its index.
    {"ONLINE.HLP", 0},
    {"EO.HLP", 0},
    {"ES.HLP", 0},
    {"DLX.HLP", 0},
    // Windows, dialogs and menu items of the simulator and of Montador.
    {"ONLINE.HLP", 2},
    {"ONLINE.HLP", 3},
    {"ONLINE.HLP", 4},
    {"ONLINE.HLP", 5},
    {"ONLINE.HLP", 6},
    {"ONLINE.HLP", 7},
    {"ONLINE.HLP", 8},
    {"ONLINE.HLP", 9},
    {"ONLINE.HLP", 10},
    {"ONLINE.HLP", 13},
    {"ONLINE.HLP", 14},
    {"ONLINE.HLP", 15},
    {"ONLINE.HLP", 16},
    {"ONLINE.HLP", 18},
    {"ONLINE.HLP", 19},
    {"ONLINE.HLP", 20},
    {"ONLINE.HLP", 21},
    {"ONLINE.HLP", 22},
    {"ONLINE.HLP", 23},
    {"ONLINE.HLP", 24},
    {"ONLINE.HLP", 26},
    {"ONLINE.HLP", 27},
    {"ONLINE.HLP", 28},
    {"ONLINE.HLP", 29},
    {"ONLINE.HLP", 30},
    {"ONLINE.HLP", 31},
    {"ONLINE.HLP", 32},
    {"ONLINE.HLP", 33},
    {"ONLINE.HLP", 34},
    {"ONLINE.HLP", 35},
    {"ONLINE.HLP", 36},
    {"ONLINE.HLP", 37},
    {"ONLINE.HLP", 38},
    {"ONLINE.HLP", 39},
    {"ONLINE.HLP", 40},
    {"ONLINE.HLP", 41},
    {"ONLINE.HLP", 42},
    {"ONLINE.HLP", 43},
    {"ONLINE.HLP", 44},
    {"ONLINE.HLP", 45},
    {"ONLINE.HLP", 46},
    {"ONLINE.HLP", 47},
    {"ONLINE.HLP", 48},
    {"ONLINE.HLP", 49},
    {"ONLINE.HLP", 50},
    {"ONLINE.HLP", 51},
    {"ONLINE.HLP", 52},
    {"ONLINE.HLP", 53},
    {"ONLINE.HLP", 54},
    {"ONLINE.HLP", 55},
    {"ONLINE.HLP", 56},
    {"ONLINE.HLP", 57},
    {"ONLINE.HLP", 58},
    // Help bytes of the system elements and buses of the DLXint diagram.
    {"ES.HLP", 2},
    {"ES.HLP", 3},
    {"ES.HLP", 4},
    {"ES.HLP", 5},
    {"ES.HLP", 6},
    {"ES.HLP", 7},
    {"ES.HLP", 8},
    {"ES.HLP", 9},
    {"ES.HLP", 10},
    {"ES.HLP", 11},
};

std::string LeeInstalado(const std::string& nombre) {
  std::ifstream f(std::string(KESU_HOME_DIR) + "/help/" + nombre, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool EsUtf8(const std::string& t) {
  for (size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    const size_t siguen = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
    if (siguen == 4 || i + siguen >= t.size() + (siguen == 0 ? 1 : 0)) return false;
    for (size_t k = 1; k <= siguen; ++k)
      if ((static_cast<unsigned char>(t[i + k]) >> 6) != 2) return false;
    i += siguen + 1;
  }
  return true;
}

// Empty text when every tag is closed in order and every "&" starts a known
// entity; else what is wrong.
std::string FaltaDeForma(const std::string& t) {
  static const std::regex entidad("^&(amp|lt|gt|quot|nbsp|#[0-9]+);");
  std::vector<std::string> abiertas;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '&') {
      if (!std::regex_search(t.substr(i, 12), entidad)) return "entidad en " + t.substr(i, 20);
    } else if (t[i] == '<') {
      const size_t fin = t.find('>', i);
      if (fin == std::string::npos) return "etiqueta sin cerrar en " + t.substr(i, 20);
      std::string etiqueta = t.substr(i + 1, fin - i - 1);
      i = fin;
      if (etiqueta.empty() || etiqueta[0] == '!') continue;  // doctype, comments
      const bool cierre = etiqueta[0] == '/';
      std::string nombre = etiqueta.substr(cierre, etiqueta.find_first_of(" /", cierre) - cierre);
      if (cierre) {
        if (abiertas.empty() || abiertas.back() != nombre) return "cierre de <" + nombre + "> sin abrir";
        abiertas.pop_back();
      } else if (nombre != "meta" && nombre != "br" && nombre != "hr" && etiqueta.back() != '/') {
        abiertas.push_back(nombre);
      }
    }
  }
  return abiertas.empty() ? "" : "<" + abiertas.back() + "> sin cerrar";
}

}  // namespace

TEST(Ayuda, EveryFileIsAWellFormedSetOfTopics) {
  std::map<std::string, std::map<int, TTemaAyuda>> temas;
  for (const char* nombre : kFicheros) {
    SCOPED_TRACE(nombre);
    const std::string doc = LeeInstalado(nombre);
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(doc.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_TRUE(EsUtf8(doc));
    EXPECT_EQ(FaltaDeForma(doc), "");
    ASSERT_NO_THROW(temas[nombre] = LeeTemasAyuda(doc));
  }
  // Links go to a topic of the same file ("#12") or of a file beside it ("EO.HLP#12").
  static const std::regex enlace("href=\"([A-Z]*\\.HLP)?#([0-9]+)\"");
  for (const char* nombre : kFicheros) {
    const std::string doc = LeeInstalado(nombre);
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), enlace); it != std::sregex_iterator(); ++it) {
      const std::string destino = (*it)[1].matched ? (*it)[1].str() : nombre;
      if (!temas.count(destino)) {
        ADD_FAILURE() << nombre << ": enlace a un fichero que no existe: " << (*it)[0];
        continue;
      }
      EXPECT_TRUE(temas[destino].count(std::stoi((*it)[2])))
          << nombre << ": enlace a un tema que no existe: " << (*it)[0];
    }
    EXPECT_EQ(doc.find("href=\"http"), std::string::npos) << nombre;
  }
}

TEST(Ayuda, EveryContextTheProgramOpensHasATopic) {
  std::map<std::string, std::map<int, TTemaAyuda>> temas;
  for (const char* nombre : kFicheros) temas[nombre] = LeeTemasAyuda(LeeInstalado(nombre));
  for (const auto& c : kContextosPedidos)
    EXPECT_TRUE(temas.at(c.fichero).count(c.contexto)) << c.fichero << " sin el tema " << c.contexto;
}

// A double click on an element or a wire does nothing: the element help and
// the drawings' topics say how windows open (the element's menu); the grids
// of the register and memory windows do take a double click.
TEST(Ayuda, NoTopicPromisesADoubleClickOnTheDrawing) {
  const struct {
    const char* fichero;
    std::vector<int> temas;  // empty: every topic
  } sinDobleClic[] = {{"EO.HLP", {}}, {"ES.HLP", {}}, {"ONLINE.HLP", {0, 2, 15, 21, 33, 40, 43}}};
  for (const auto& f : sinDobleClic) {
    for (const auto& [numero, tema] : LeeTemasAyuda(LeeInstalado(f.fichero))) {
      if (!f.temas.empty() && std::find(f.temas.begin(), f.temas.end(), numero) == f.temas.end()) continue;
      std::string texto = tema.FHtml;
      std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_EQ(texto.find("doble clic"), std::string::npos) << f.fichero << " tema " << numero;
    }
  }
  const std::string eo = LeeInstalado("EO.HLP");
  for (const char* item : {"Abrir Nueva ventana\"", "Abrir Nueva ventana Datos", "Cerrar todas\nlas ventanas"})
    EXPECT_NE(eo.find(item), std::string::npos) << item;
}

#ifdef KESU_AYUDA_CONFIGURACIONES
// The help byte of every element of the built-in configurations opens a topic:
// EO.HLP by the byte, or ONLINE.HLP by its low 7 bits when bit 7 is set.
TEST(Ayuda, EveryConfigurationElementHasATopic) {
  const std::map<int, TTemaAyuda> eo = LeeTemasAyuda(LeeInstalado("EO.HLP"));
  const std::map<int, TTemaAyuda> online = LeeTemasAyuda(LeeInstalado("ONLINE.HLP"));
  const TTablasConfiguracion* configuraciones[] = {&TablasCLCab(), &TablasCCCab()};
  for (const TTablasConfiguracion* t : configuraciones) {
    for (auto elementos : {t->ElementosRD, t->ElementosUC}) {
      for (const TDatosElemento& e : elementos) {
        const bool principal = e.Ayuda & 0x80;
        EXPECT_TRUE((principal ? online : eo).count(e.Ayuda & (principal ? 0x7F : 0xFF)))
            << e.Nombre << ": sin tema para la ayuda " << int(e.Ayuda);
      }
    }
  }
}
#endif

TEST(Ayuda, ReaderFindsTopicsAndTitles) {
  const auto temas = LeeTemasAyuda(
      "<body><div class=\"tema\" id=\"0\"><h1>Índice <b>general</b></h1><p>a</p></div>\n"
      "<div class=\"tema\" id=\"27\"><h1>Otro</h1></div></body>");
  ASSERT_EQ(temas.size(), 2u);
  EXPECT_EQ(temas.at(0).FTitulo, "Índice general");
  EXPECT_EQ(temas.at(27).FHtml, "<div class=\"tema\" id=\"27\"><h1>Otro</h1></div>");
}

TEST(Ayuda, ReaderRejectsMalformedDocuments) {
  const char* malos[] = {
      "",
      "<p>sin temas</p>",
      "<div class=\"tema\" id=\"x\"><h1>T</h1></div>",
      "<div class=\"tema\" id=\"\"><h1>T</h1></div>",
      "<div class=\"tema\" id=\"1\"><h1>T</h1>",
      "<div class=\"tema\" id=\"1\"><p>sin titulo</p></div>",
      "<div class=\"tema\" id=\"1\"><h1></h1></div>",
      "<div class=\"tema\" id=\"1\"><h1>T</h1><div>dentro</div></div>",
      "<div class=\"tema\" id=\"1\"><h1>T</h1></div><div class=\"tema\" id=\"1\"><h1>U</h1></div>",
      "<div class=\"tema\" id=\"1\"></div><h1>fuera</h1>",
  };
  for (const char* m : malos) EXPECT_THROW(LeeTemasAyuda(m), EFicheroAyuda) << m;
}
