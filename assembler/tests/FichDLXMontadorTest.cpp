/*
 * Checks the writer of the assembled program file against bytes worked out by hand, and against
 * the reader that loads the file back. The tests fill a symbol table and a memory image directly,
 * then pass them to Bytes, which returns the contents, or to Escribe, which puts them on disk.
 * Imagen supplies the same two blocks to the byte test and the round trip, so the addresses
 * expected in both depend on it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FichDLXMontador.h"
#include "MemBlock.h"
#include "TablaSimbolos.h"

using namespace FlagSimbolo;

namespace {

// "4B 45 .." to bytes; "*n" stands for n zero bytes.
std::vector<uint8_t> Hex(const std::string& texto) {
  // Tokens are split at white space, so "60 *3" becomes 60 00 00 00. The count after the star is
  // decimal, while plain tokens are hexadecimal.
  std::vector<uint8_t> r;
  std::istringstream in(texto);
  std::string t;
  while (in >> t) {
    if (t[0] == '*')
      r.insert(r.end(), std::stoul(t.substr(1)), 0);
    else
      r.push_back(static_cast<uint8_t>(std::stoul(t, nullptr, 16)));
  }
  return r;
}

// A code block [0x60, 0x68) with two words and a data block [0x68, 0x6A).
void Imagen(TMemBlock& m) {
  auto codigo = std::make_unique<TMElem>(TipoBloque::Codigo, 0x60, 0x68);
  codigo->CreaVector();
  codigo->Palabras()->EscribePalabra(0x60, 0x20010005);
  codigo->Palabras()->EscribePalabra(0x64, 0x44000000);
  auto datos = std::make_unique<TMElem>(TipoBloque::Datos, 0x68, 0x6A);
  datos->CreaVector();
  datos->Bytes()->EscribeByte(0x68, 'A');
  datos->Bytes()->EscribeByte(0x69, 'B');
  m.FBloques.push_back(std::move(codigo));
  m.FBloques.push_back(std::move(datos));
}

class Temporal {
public:
  // The process id keeps test programs running at the same time from sharing a file. Only the path
  // is built here.
  Temporal()
      : FRuta(std::filesystem::temp_directory_path() / ("kesu-escritor-" + std::to_string(::getpid()) + ".kes")) {}
  ~Temporal() { std::filesystem::remove(FRuta); }
  std::filesystem::path FRuta;
};

std::vector<uint8_t> Lee(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FichDLXMontador, EscribeCadaByteComoSeCalculaAMano) {
  TTablaSimbolos t;
  t.InsertaSimbolo("a", DEF | LABEL | TEXT, 0, "a", 0x64, 0, 0);
  TMemBlock m;
  Imagen(m);
  // Numbers are little-endian, so the word 0x20010005 appears as 05 00 01 20. Each name takes 31
  // bytes, a length and 30 characters; two names and two zero bytes put the value 0x64 at offset
  // 64 of the record. A block's element count is its size in addresses plus one: 9 for the 8 code
  // addresses, where each word appears four times before a zero word, and 3 for the two data
  // bytes.
  std::vector<uint8_t> esperado = Hex(
      // header: magic, version 1, entry 0x60, SubDLX 1 at byte 12, stack 0 at 13
      "4B 45 53 55 01 *3 60 00 00 00 01 00 *2 "
      // sources
      "01 00 00 00 03 00 00 00 70 2E 73 "
      // symbols: magic, count, one record with every unused byte 0
      "4B 45 53 55 01 00 00 00 "
      "01 61 *29 01 61 *29 *2 64 00 00 00 12 01 *2 *4 *4 *4 "
      // memory: magic, two blocks
      "4B 45 53 55 02 00 00 00 "
      "60 00 00 00 68 00 00 00 00 *3 "
      "4D 45 *2 60 00 00 00 68 00 00 00 09 00 00 00 "
      "05 00 01 20 05 00 01 20 05 00 01 20 05 00 01 20 "
      "00 00 00 44 00 00 00 44 00 00 00 44 00 00 00 44 *4 "
      "68 00 00 00 6A 00 00 00 01 *3 "
      "56 42 *2 68 00 00 00 6A 00 00 00 03 00 00 00 41 42 00 "
      // trailer
      "4B 45 53 55");
  EXPECT_EQ(TFichDLXMontador::Bytes(0x60, 1, 0, {"p.s"}, t, m), esperado);
}

TEST(FichDLXMontador, ElLectorRecuperaLoEscrito) {
  TTablaSimbolos t;
  // Longer than the 30 characters a name field holds, so both names must come back cut to 30.
  const std::string largo(40, 'x');
  t.InsertaSimbolo("bucle_000", DEF | LABEL | TEXT, 1, "bucle", 0x60, 0, 0);
  t.InsertaSimbolo("tabla", DEF | LABEL | DATA | GLOBAL, 0, "tabla", 0x68, 0, 0);
  t.InsertaSimbolo(largo, DEF | CONST, 0, largo, -7, 0, 0);
  TMemBlock m;
  Imagen(m);
  Temporal f;
  TFichDLXMontador::Escribe(f.FRuta.string(), 0x64, 0, 1, {"dir/uno.s", "dos.s"}, t, m);
  auto bytes = Lee(f.FRuta);
  EXPECT_EQ(bytes[12], 0);  // SubDLX
  EXPECT_EQ(bytes[13], 1);  // stack

  uint32_t entrada = 0;
  // 9 differs from both expected values, so a field the reader leaves untouched is noticed.
  uint8_t subdlx = 9, pila = 9;
  std::vector<std::string> fuentes;
  TTablaSimbolos leidos;
  TMemBlock imagen;
  TFichDLX().Lee(f.FRuta.string(), entrada, subdlx, pila, fuentes, leidos, imagen);
  EXPECT_EQ(entrada, 0x64u);
  EXPECT_EQ(subdlx, 0);
  EXPECT_EQ(pila, 1);
  EXPECT_EQ(fuentes, (std::vector<std::string>{"dir/uno.s", "dos.s"}));
  ASSERT_EQ(leidos.FNumElementos, 3);
  std::vector<std::tuple<std::string, std::string, int32_t, uint16_t, int32_t>> simbolos;
  for (const auto& s : leidos.FSimbolos)
    simbolos.emplace_back(s->FNombre, s->FNombreSalida, s->FValor, s->FFlags, s->FFichero);
  // Sorting by key makes the comparison independent of the order of FSimbolos.
  std::sort(simbolos.begin(), simbolos.end());
  const std::string cortado(30, 'x');
  EXPECT_EQ(simbolos, (decltype(simbolos){{"bucle_000", "bucle", 0x60, DEF | LABEL | TEXT, 1},
                                          {"tabla", "tabla", 0x68, DEF | LABEL | DATA | GLOBAL, 0},
                                          {cortado, cortado, -7, DEF | CONST, 0}}));
  ASSERT_EQ(imagen.GetNumBloques(), 2);
  const TMElem* c = imagen.GetBloque(0);
  EXPECT_EQ(std::make_tuple(c->FInicio, c->FFin, c->FTipo), std::make_tuple(0x60, 0x68, TipoBloque::Codigo));
  EXPECT_EQ(c->Palabras()->LeePalabra(0x64), 0x44000000u);
  const TMElem* d = imagen.GetBloque(1);
  EXPECT_EQ(std::make_tuple(d->FInicio, d->FFin, d->FTipo), std::make_tuple(0x68, 0x6A, TipoBloque::Datos));
  EXPECT_EQ(d->Bytes()->LeeByte(0x69), 'B');
}

TEST(FichDLXMontador, ProgramaVacioYSimbolosBorrados) {
  // A table whose counter disagrees with its buckets still writes a count
  // equal to the records that follow; an image with no blocks, count 0.
  TTablaSimbolos t;
  t.InsertaSimbolo("x", DEF, 0, "x", 1, 0, 0);
  t.FCubetas[t.Cubeta("x")].clear();
  TMemBlock m;
  // The result is 40 bytes: 16 of header, a zero source count, magic and zero count for symbols
  // and again for blocks, and the trailer.
  EXPECT_EQ(TFichDLXMontador::Bytes(0, 1, 0, {}, t, m),
            Hex("4B 45 53 55 01 *3 *4 01 00 *2 *4 4B 45 53 55 *4 4B 45 53 55 *4 4B 45 53 55"));
}

TEST(FichDLXMontador, FicheroQueNoSePuedeCrear) {
  TTablaSimbolos t;
  TMemBlock m;
  EXPECT_THROW(TFichDLXMontador::Escribe("/no/existe/p.kes", 0, 1, 0, {}, t, m), EInOutError);
  // /dev/full opens normally but refuses data, so this reaches a failed write rather than a failed
  // open. Systems without the device skip it.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_THROW(TFichDLXMontador::Escribe("/dev/full", 0, 1, 0, {}, t, m), EInOutError);
  }
}
