#include "GeneraMicrocodigo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Excepcion.h"
#include "FicherosPrueba.h"

namespace {

std::string Bytes(const std::string& fichero) {
  std::ifstream f(fichero, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

uint64_t Fnv1a(const std::string& s) {
  uint64_t h = 0xcbf29ce484222325u;
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3u;
  return h;
}

struct TTexto {
  const char* nombre;
  void (*genera)(const std::string&);
  size_t lineas, bytes;
  uint64_t huella;  // of the whole text as it must be
  const char* tercera;
  const char* ultima;
};

const TTexto Corto{"corto",
                   GeneraMicrocodigoCicloCorto,
                   57,
                   2797,
                   0xcb66f5b32430cb78u,
                   "******* Microprograma para SUBDLX ciclo corto ****************",
                   "  0000000100001000 ; 0000 ; 01 ; 01;  Microinstruccion 16 (salto cumplido)"};
const TTexto Largo{"largo",
                   GeneraMicrocodigoCicloLargo,
                   50,
                   2320,
                   0xb114816786e1fee9u,
                   "******* Microprograma para SUBDLX ciclo largo ****************",
                   "  000100001000 ; 0000 ; 01 ; 01;  Microinstruccion 11 (Salto cumplido)"};

class GeneraMicrocodigo : public DirectorioDatos, public ::testing::WithParamInterface<const TTexto*> {};

TEST_P(GeneraMicrocodigo, ElTextoByteAByte) {
  const TTexto& t = *GetParam();
  const std::string fichero = FDir + "/m.mcd";
  // A longer file of the same name is replaced by exactly the new text.
  std::ofstream(fichero, std::ios::binary) << std::string(5000, 'x');
  t.genera(fichero);
  const std::string b = Bytes(fichero);
  EXPECT_EQ(b.size(), t.bytes);
  EXPECT_EQ(Fnv1a(b), t.huella);
  // Every line ends in CR LF, and nothing else holds a CR or a LF.
  EXPECT_EQ(size_t(std::count(b.begin(), b.end(), '\n')), t.lineas);
  EXPECT_EQ(size_t(std::count(b.begin(), b.end(), '\r')), t.lineas);
  for (size_t i = b.find('\n'); i != std::string::npos; i = b.find('\n', i + 1)) ASSERT_EQ(b[i - 1], '\r') << i;
  // "µ" as one Latin-1 byte: eight decode comments and the µMUX heading.
  EXPECT_EQ(std::count(b.begin(), b.end(), '\xB5'), 9);
  EXPECT_EQ(b.find("\xC2"), std::string::npos);
  EXPECT_NE(b.find("ALU   SEX  \xB5MUX\r\n#  "), std::string::npos);
  EXPECT_EQ(b.substr(2 * 64, 64), std::string(t.tercera) + "\r\n");
  const std::string ultima = std::string(t.ultima) + "\r\n";
  EXPECT_EQ(b.substr(b.size() - ultima.size()), ultima);
  EXPECT_EQ(b.substr(b.size() - ultima.size() - 2, 2), "\r\n");
}

TEST_P(GeneraMicrocodigo, UnFicheroQueNoSePuedeEscribir) {
  const TTexto& t = *GetParam();
  // A missing directory and a directory cannot be created as files.
  for (const std::string& nombre : {FDir + "/no/existe.mcd", FDir}) {
    try {
      t.genera(nombre);
      ADD_FAILURE() << nombre;
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.Message()).rfind("No se puede crear el fichero " + nombre + ": ", 0), 0u) << e.Message();
    }
  }
  // A device that takes no byte fails at the first line.
  if (std::filesystem::exists("/dev/full")) {
    try {
      t.genera("/dev/full");
      ADD_FAILURE();
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.Message()).rfind("Error de escritura en /dev/full: ", 0), 0u) << e.Message();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ciclos, GeneraMicrocodigo, ::testing::Values(&Corto, &Largo),
                         [](const auto& info) { return std::string(info.param->nombre); });

}  // namespace
