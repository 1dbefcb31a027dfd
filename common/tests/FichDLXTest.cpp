/*
 * Checks TFichDLX from both sides of the .kes layout. For reading, a file is written to a
 * temporary folder, either as literal bytes or by ConstructorKES, then read into a Leido and
 * compared, or damaged at a known offset to see which exception comes out. For writing, the record
 * helpers fill a TEscritorBinario whose bytes are compared with the builder's. The builder shares
 * no code with the reader, so a layout mistake would have to be made twice to go unnoticed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "ConstructorKES.h"
#include "FichDLX.h"
#include "MemBlock.h"
#include "TablaSimbolos.h"

using namespace FlagSimbolo;

namespace {
struct Leido {
  uint32_t entrada = 0;
  // Starts at 9, a value the tests do not expect, so a field the reader leaves untouched shows up
  // as a failure.
  uint8_t subdlx = 9, pila = 9;
  std::vector<std::string> fuentes;
  TTablaSimbolos simbolos;
  TMemBlock imagen;
};

void Lee(const std::string& ruta, Leido& r) {
  TFichDLX().Lee(ruta, r.entrada, r.subdlx, r.pila, r.fuentes, r.simbolos, r.imagen);
}

// Class and message of what reading the file raises.
std::string Fallo(const std::string& ruta) {
  // A fresh target for each file; "leido" as the result means that no Exception was raised.
  Leido r;
  try {
    Lee(ruta, r);
  } catch (const Exception& e) {
    return std::string(e.ClassName()) + ": " + e.Message();
  }
  return "leido";
}
}  // namespace

// A program with no symbols and one code block of 8 bytes at 0, byte by byte.
TEST(FichDLX, ReadsTheSmallestProgramByteByByte) {
  // 0xAA marks padding: the comparison at the end skips it. The block runs from 0 to 8 but its
  // vector states 9 positions, since the count is fin - inicio + 1 and includes address 8.
  std::vector<uint8_t> b = {
      'K', 'E', 'S', 'U', 1,    0xAA, 0xAA, 0xAA, 0x04, 0,    0,    0,   1,   0,   0xAA, 0xAA, 1, 0, 0, 0, 3, 0, 0, 0,
      'a', '.', 's', 'K', 'E',  'S',  'U',  0,    0,    0,    0,    'K', 'E', 'S', 'U',  1,    0, 0, 0, 0, 0, 0, 0, 8,
      0,   0,   0,   0,   0xAA, 0xAA, 0xAA, 'M',  'E',  0xAA, 0xAA, 0,   0,   0,   0,    8,    0, 0, 0, 9, 0, 0, 0};
  // A code vector stores a whole little-endian word for each address, so 0x11223344 appears four
  // times, for addresses 0 to 3, and the next word for 4 to 7; the zero word after them is address
  // 8.
  for (int k = 0; k < 4; ++k) b.insert(b.end(), {0x44, 0x33, 0x22, 0x11});
  for (int k = 0; k < 4; ++k) b.insert(b.end(), {0x88, 0x77, 0x66, 0x55});
  b.insert(b.end(), {0, 0, 0, 0, 'K', 'E', 'S', 'U'});
  FicheroTemporal f;
  ConstructorKES::Escribe(f.ruta, b);
  Leido r;
  r.fuentes.push_back("previa");
  Lee(f.ruta, r);
  EXPECT_EQ(r.entrada, 4u);
  EXPECT_EQ(r.subdlx, 1);
  EXPECT_EQ(r.pila, 0);
  EXPECT_EQ(r.fuentes, (std::vector<std::string>{"previa", "a.s"}));  // appended
  EXPECT_EQ(r.simbolos.FNumElementos, 0);
  ASSERT_EQ(r.imagen.GetNumBloques(), 1);
  TMElem* c = r.imagen.GetBloque(0);
  EXPECT_EQ(c->FInicio, 0);
  EXPECT_EQ(c->FFin, 8);
  EXPECT_EQ(c->Palabras()->LeePalabra(0), 0x11223344u);
  EXPECT_EQ(c->Palabras()->LeePalabra(4), 0x55667788u);
  EXPECT_EQ(c->Palabras()->LeePalabra(8), 0u);

  // The builder writes the same bytes (apart from the bytes no reader looks at).
  ConstructorKES k;
  k.entrada = 4;
  k.subdlx = 1;
  k.fuentes = {"a.s"};
  k.Codigo(0, {0x11223344, 0x55667788});
  auto hechos = k.Bytes();
  ASSERT_EQ(hechos.size(), b.size());
  for (size_t i = 0; i < b.size(); ++i)
    if (b[i] != 0xAA) {
      EXPECT_EQ(hechos[i], b[i]) << i;
    }
}

TEST(FichDLX, ReadsAWholeProgram) {
  ConstructorKES k;
  k.entrada = 0x60;
  k.pila = 1;
  k.fuentes = {"principal.s",
               "m\xF3"
               "dulo.s"};  // Latin-1 in the file
  k.Sim("_main", 0x60, TEXT | GLOBAL | DEF).Sim("tabla", 0x100, DATA | DEF);
  k.simbolos[1].fichero = 1;
  k.Codigo(0x60, {0xDEADBEEF, 0x01234567}).Datos(0x100, {1, 2, 3}).Datos(0x8000, {7}, 2);
  FicheroTemporal f;
  k.Guarda(f.ruta);
  Leido r;
  Lee(f.ruta, r);
  EXPECT_EQ(r.entrada, 0x60u);
  EXPECT_EQ(r.subdlx, 0);
  EXPECT_EQ(r.pila, 1);
  EXPECT_EQ(r.fuentes, (std::vector<std::string>{"principal.s", "módulo.s"}));
  EXPECT_EQ(r.simbolos.FNumElementos, 2);
  ASSERT_EQ(r.imagen.GetNumBloques(), 3);
  // 0x64 is the second word of the block that starts at 0x60.
  EXPECT_EQ(r.imagen.BuscaBloque(0x64)->Palabras()->LeePalabra(0x64), 0x01234567u);
  EXPECT_EQ(r.imagen.BuscaBloque(0x8000)->FTipo, TipoBloque::Pila);

  uint8_t version = 0, subdlx = 9, pila = 9;
  uint32_t entrada = 0;
  std::vector<std::string> fuentes;
  TFichDLX().LeeCabecera(f.ruta, version, entrada, subdlx, pila, fuentes);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(entrada, 0x60u);
  EXPECT_EQ(pila, 1);
  EXPECT_EQ(fuentes.size(), 2u);
}

TEST(FichDLX, RefusedFilesGiveTheReadersOwnError) {
  FicheroTemporal f;
  const std::string& n = f.ruta;
  // Each case returns the bytes to write, made from a builder that the loop has filled. The
  // section offsets are set by Bytes(), so a case calls it before it uses one of them to choose a
  // byte.
  struct Caso {
    const char* nombre;
    std::function<std::vector<uint8_t>(ConstructorKES&)> fichero;
    std::string fallo;
  } casos[] = {
      {"empty file", [](ConstructorKES&) { return std::vector<uint8_t>{}; },
       "EDLXNotValid: El fichero " + n + " no es de DLX"},
      {"shorter than a header",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         // The header takes 16 bytes: 4 + 1 + 3 + 4 + 1 + 1 + 2.
         b.resize(15);
         return b;
       },
       "EDLXNotValid: El fichero " + n + " no es de DLX"},
      {"bad magic",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         b[3] = 'O';
         return b;
       },
       "EDLXNotValid: El fichero " + n + " no es de DLX"},
      {"version 2",
       [](ConstructorKES& k) {
         k.version = 2;
         return k.Bytes();
       },
       "EDLXNotCompatible: El fichero DLX " + n + " no es compatible con esta aplicacion"},
      {"bad symbol magic",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         b[k.inicioSimbolos] = 'X';
         return b;
       },
       "EDLXNotValid: El fichero " + n + " no es de DLX"},
      {"bad memory magic",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         b[k.inicioMemoria + 1] = 'X';
         return b;
       },
       "EDLXNotValid: El fichero " + n + " no es de DLX"},
      {"wrong trailer",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         b.back() = 'X';
         return b;
       },
       "EDLXCorrupt: El fichero " + n + " corrupto"},
      {"no trailer",
       [](ConstructorKES& k) {
         k.conCola = false;
         return k.Bytes();
       },
       "EDLXCorrupt: El fichero " + n + " corrupto"},
      {"source count past the file",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         // Top byte of the little-endian count: 1 source becomes 0x40000001.
         b[k.inicioFuentes + 3] = 0x40;
         return b;
       },
       "EDLXCorrupt: El fichero " + n + " corrupto"},
      {"source name past the file",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         // The first name's length follows the 4-byte count, so this is its top byte: 6 becomes
         // 0x7F000006.
         b[k.inicioFuentes + 7] = 0x7F;
         return b;
       },
       "EDLXCorrupt: El fichero " + n + " corrupto"},
      {"symbol count past the file",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         // Third byte of the count, which follows the 4-byte magic: 1 symbol becomes 0x10001.
         b[k.inicioSimbolos + 6] = 1;
         return b;
       },
       "EDLXNotValid: El fichero " + n + " no es de DLX"},
      {"block past the file",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         // The descriptor takes 12 bytes and the vector's count sits 12 bytes into its own header,
         // at 24 to 27. Byte 26 turns 9 positions into 0x10009.
         b[k.bloquesEn[0] + 26] = 1;
         return b;
       },
       "EDLXNotValid: El fichero " + n + " no es de DLX"},
      {"ends inside the memory section",
       [](ConstructorKES& k) {
         auto b = k.Bytes();
         // Cuts the last word of the block's vector in half; the trailer goes with it.
         b.resize(k.inicioCola - 2);
         return b;
       },
       "EDLXNotValid: El fichero " + n + " no es de DLX"},
  };
  for (const auto& c : casos) {
    ConstructorKES k;
    k.Sim("x", 1, DATA).Codigo(0x60, {1, 2});
    ConstructorKES::Escribe(n, c.fichero(k));
    EXPECT_EQ(Fallo(n), c.fallo) << c.nombre;
  }
  EXPECT_EQ(Fallo(n + ".no"), "EDLXNotFound: No puedo abrir " + n + ".no");
  EXPECT_EQ(Fallo(f.carpeta.string()), "EDLXNotFound: No puedo abrir " + f.carpeta.string());
  const std::string tuberia = (f.carpeta / "tuberia.kes").string();
  // Opening a FIFO for reading normally blocks until a writer comes, so a reader that simply
  // opened it would hang this test.
  ASSERT_EQ(mkfifo(tuberia.c_str(), 0600), 0);
  EXPECT_EQ(Fallo(tuberia), "EDLXNotFound: No puedo abrir " + tuberia);  // at once, not waiting for a writer

  // The header reader sees only the header and the source list.
  ConstructorKES k;
  auto b = k.Bytes();
  // Ends exactly after the source list, which is enough for LeeCabecera; one byte less cuts the
  // last name and is corrupt.
  b.resize(k.inicioSimbolos);
  ConstructorKES::Escribe(n, b);
  uint8_t version, subdlx, pila;
  uint32_t entrada;
  std::vector<std::string> fuentes;
  EXPECT_NO_THROW(TFichDLX().LeeCabecera(n, version, entrada, subdlx, pila, fuentes));
  b.resize(k.inicioSimbolos - 1);
  ConstructorKES::Escribe(n, b);
  EXPECT_THROW(TFichDLX().LeeCabecera(n, version, entrada, subdlx, pila, fuentes), EDLXCorrupt);
  k.version = 0;
  k.Guarda(n);
  EXPECT_THROW(TFichDLX().LeeCabecera(n, version, entrada, subdlx, pila, fuentes), EDLXNotCompatible);
}

// The record helpers the writer uses produce the layout the reader expects.
TEST(FichDLX, WriterHelpersMatchTheLayout) {
  ConstructorKES k;
  k.entrada = 0x60;
  k.subdlx = 1;
  k.fuentes = {"uno.s", "d\xF3s.s"};
  k.Sim("_main", 0x60, TEXT | DEF).Sim("v", 0x80, DATA);
  k.Codigo(0x60, {0xAABBCCDD, 0x11223344}).Datos(0x80, {1, 2, 3}).Datos(0x9000, {4}, 2);
  auto esperado = k.Bytes();

  TEscritorBinario e;
  TCabeceraDLX c;
  c.FEntrada = 0x60;
  c.FSubDLX = 1;
  c.Escribe(e);
  e.EscribeU32(2);
  e.EscribeCadenaLarga("uno.s");
  // UTF-8 in memory, one Latin-1 byte F3 in the file, which is what the builder was given.
  e.EscribeCadenaLarga("dós.s");
  e.EscribeBytes(MagiaKES, 4);
  e.EscribeU32(2);
  for (const auto& s : k.simbolos) {
    TSimbolo simbolo(s.nombre, s.flags, s.fichero);
    simbolo.FValor = s.valor;
    uint8_t registro[TRegistroSimbolo::kTamano] = {};
    TRegistroSimbolo::Escribe(simbolo, registro);
    e.EscribeBytes(registro, sizeof registro);
  }
  e.EscribeBytes(MagiaKES, 4);
  e.EscribeU32(3);
  for (const auto& b : k.bloques) {
    // fin is one past the last byte given, as in the builder: 0x60 plus two words gives 0x68.
    TMElem bloque(b.tipo, b.inicio, b.fin);
    bloque.CreaVector();
    // One call per word, at 0x60 and 0x64; the file compared below has each word four times, so
    // the vector does the repeating.
    for (size_t i = 0; i < b.palabras.size(); ++i)
      bloque.Palabras()->EscribePalabra(b.inicio + 4 * static_cast<int32_t>(i), b.palabras[i]);
    for (size_t i = 0; i < b.bytes.size(); ++i)
      bloque.Bytes()->EscribeByte(b.inicio + static_cast<int32_t>(i), b.bytes[i]);
    TDescriptorBloque{bloque.FInicio, bloque.FFin, bloque.FTipo}.Escribe(e);
    ASSERT_TRUE(bloque.FVector->EscribeEnFichero(e));
  }
  e.EscribeBytes(MagiaKES, 4);

  const auto& hechos = e.Bytes();
  ASSERT_EQ(hechos.size(), esperado.size());
  // The structural bytes are compared whatever their value, as the loop below skips 0xEE.
  for (size_t o : k.Estructura()) EXPECT_EQ(hechos[o], esperado[o]) << o;
  for (size_t i = 0; i < esperado.size(); ++i)
    if (esperado[i] != 0xEE) {
      EXPECT_EQ(hechos[i], esperado[i]) << i;
    }  // 0xEE: after a short string
}
