/*
 * Checks the loaded program as a whole: loading a file, checked reads and writes by kind of zone,
 * zone limits, bulk copies, and the refusal of damaged files. Each test builds a program, saves it
 * to the fixture's temporary file and loads it from there, so the path must be rewritten before a
 * changed program can be loaded. Accesses to a wrong zone end in a user error whose exact text is
 * compared, while a failed load is reported by a false result.
 */
#include <gtest/gtest.h>

#include <random>

#include "ConstructorKES.h"
#include "Memoria.h"
#include "TablaSimbolos.h"

using namespace FlagSimbolo;

namespace {
// Returns the text of the user error that f raises. Without an error it returns a text no case
// expects, so an access wrongly accepted shows up as a mismatch; other exception types pass
// through and fail the test.
std::string Mensaje(const std::function<void()>& f) {
  try {
    f();
  } catch (const EFalloUsuario& e) {
    return e.Message();
  }
  return "sin excepcion";
}

class Memoria : public ::testing::Test {
protected:
  void SetUp() override { ReiniciaEntorno(); }
  void TearDown() override { ReiniciaEntorno(); }
  // Guarda writes the file and its result is the path to load. The file stays on disk, so a test
  // can load f.ruta again by itself.
  bool Carga(ConstructorKES& k) { return m.CargaPrograma(k.Guarda(f.ruta)); }
  FicheroTemporal f;
  TMemoria m;
};

// Code [0x60, 0x70), data [0x70, 0x80) right after it, stack [0x8000, 0x8004).
ConstructorKES Programa() {
  ConstructorKES k;
  k.entrada = 0x60;
  k.subdlx = 1;
  k.fuentes = {"prog.s", "lib.s"};
  k.Sim("_main", 0x60, TEXT | GLOBAL | DEF).Sim("datos", 0x70, DATA | DEF).Sim("cima", 0x8000, STACK);
  // Four words from 0x60 end at 0x70, the first data address, so the shared limit is part of every
  // test that uses this program.
  k.Codigo(0x60, {0x20010005, 0x20020007, 0x00221820, 0x44000000});
  k.Datos(0x70, {0xA0, 0xA1, 0xA2, 0xA3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xAF});
  k.Datos(0x8000, {1, 2, 3, 4}, 2);
  return k;
}
}  // namespace

TEST_F(Memoria, LoadsTheProgram) {
  auto k = Programa();
  ASSERT_TRUE(Carga(k));
  EXPECT_EQ(m.DireccionInicio(), 0x60u);
  EXPECT_EQ(m.SubDLX(), 1);
  EXPECT_EQ(m.Pila(), 0);
  EXPECT_EQ(m.Fuentes(), (std::vector<std::string>{"prog.s", "lib.s"}));
  ASSERT_EQ(m.Etiquetas().Count(), 3);
  EXPECT_EQ(m.Etiquetas().Items(0)->FNombre, "_main");
  // Label kinds are numbered unlike block kinds: a code label is 2 and a stack label 0, whereas a
  // code block is 0 and a stack block 2.
  EXPECT_EQ(m.Etiquetas().Items(0)->FTipo, 2);
  EXPECT_EQ(m.Etiquetas().Items(2)->FTipo, 0);
  EXPECT_EQ(m.Imagen().GetNumBloques(), 3);
  // A second load starts the labels afresh.
  TMemoria otra;
  ASSERT_TRUE(otra.CargaPrograma(f.ruta));
  ASSERT_TRUE(otra.CargaPrograma(f.ruta));
  EXPECT_EQ(otra.Etiquetas().Count(), 3);
}

TEST_F(Memoria, CheckedReads) {
  auto k = Programa();
  ASSERT_TRUE(Carga(k));
  EXPECT_EQ(m.LeeInstruccion(0x6C), 0x44000000u);
  EXPECT_EQ(m.LeeInstruccion(0x65), 0x20020007u);  // unaligned: the word that holds it
  // The second argument is the kind of zone; kind 0 reads a whole word, as LeeInstruccion does.
  EXPECT_EQ(m.Lee(0x60, 0), 0x20010005u);
  // The data starts where the code ends: its first byte is readable.
  EXPECT_EQ(m.LeeDato(0x70), 0xA0u);
  EXPECT_EQ(m.LeeDato(0x7F), 0xAFu);
  EXPECT_EQ(m.LeeDato(0x80), 0u);  // the data block's extra position
  EXPECT_EQ(m.LeePila(0x8003), 4u);
  // Each accessor accepts only blocks of its own kind: 0x64 exists but is code, so LeeDato refuses
  // it. The address is printed as 8 upper-case hex digits, and 0xFFFFFFF0 must print unsigned.
  struct Caso {
    std::function<void()> acceso;
    const char* mensaje;
  } casos[] = {
      {[&] { m.LeeInstruccion(0x70); }, " Direccion de instrucción 0x00000070, no valida"},
      {[&] { m.LeeInstruccion(0x5C); }, " Direccion de instrucción 0x0000005C, no valida"},
      {[&] { m.LeeDato(0x64); }, " Error de lectura. Direccion 0x00000064 no valida"},
      {[&] { m.LeeDato(0x8000); }, " Error de lectura. Direccion 0x00008000 no valida"},
      {[&] { m.LeePila(0x70); }, " Error de lectura. Direccion 0x00000070 no valida"},
      {[&] { m.LeeDato(0xFFFFFFF0); }, " Error de lectura. Direccion 0xFFFFFFF0 no valida"},
      {[&] { m.EscribeDato(0x60, 1); }, " Direccion de dato 0x00000060, no valida"},
      {[&] { m.EscribePila(0x90, 1); }, " Direccion de dato 0x00000090, no valida"},
      {[&] { m.Escribe(0x70, 0, 1); }, " Direccion de dato 0x00000070, no valida"},
  };
  for (const auto& c : casos) EXPECT_EQ(Mensaje(c.acceso), c.mensaje);
}

TEST_F(Memoria, LoneCodeBlockAnswersItsExtraPosition) {
  ConstructorKES k;
  k.Codigo(0, {1, 2, 3, 4});
  ASSERT_TRUE(Carga(k));
  EXPECT_EQ(m.LeeInstruccion(12), 4u);
  // Nothing follows the code, so 16 is answered by the block's extra position and reads 0. In the
  // program above, the same spot belongs to the data block and is refused as an instruction.
  EXPECT_EQ(m.LeeInstruccion(16), 0u);
  EXPECT_EQ(Mensaje([&] { m.LeeInstruccion(20); }), " Direccion de instrucción 0x00000014, no valida");
  // -1 means there is no block of that kind. It cannot be mistaken for a start of 0, which is what
  // the code has here.
  EXPECT_EQ(m.InicioPila(), -1);
  EXPECT_EQ(m.FinPila(), -1);
  EXPECT_EQ(m.InicioDatos(), -1);
  EXPECT_EQ(m.InicioCodigo(), 0);
  EXPECT_EQ(m.FinCodigo(), 16);
}

TEST_F(Memoria, WritesAndZones) {
  auto k = Programa();
  // A second data block, far from the first, makes the limits of the data differ from those of a
  // single block.
  k.Datos(0x200, {5, 6});
  ASSERT_TRUE(Carga(k));
  m.EscribeDato(0x71, 0xFF);
  EXPECT_EQ(m.LeeDato(0x71), 0xFFu);
  m.Escribe(0x72, 1, 0x1FF);  // the low 8 bits
  EXPECT_EQ(m.LeeDato(0x72), 0xFFu);
  m.EscribePila(0x8001, 0x80);
  EXPECT_EQ(m.LeePila(0x8001), 0x80u);
  m.Escribe(0x66, 0, 0xCAFEF00D);  // a whole word, at the word that holds the address
  EXPECT_EQ(m.LeeInstruccion(0x64), 0xCAFEF00Du);

  // Kind 3 means no block holds the address. The cases use 0x81 and not 0x80, since 0x80 is the
  // data block's extra position.
  struct Zona {
    uint32_t a;
    uint8_t tipo;
  } zonas[] = {{0x5F, 3}, {0x60, 0}, {0x6F, 0}, {0x70, 1}, {0x81, 3}, {0x150, 3}, {0x201, 1}, {0x8002, 2}};
  for (const auto& z : zonas) {
    EXPECT_EQ(m.TipoZona(z.a), z.tipo) << z.a;
    EXPECT_EQ(m.EsCodigo(z.a), z.tipo == 0);
    EXPECT_EQ(m.EsDato(z.a), z.tipo == 1);
    EXPECT_EQ(m.EsPila(z.a), z.tipo == 2);
  }
  EXPECT_EQ(m.InicioCodigo(), 0x60);
  EXPECT_EQ(m.FinCodigo(), 0x70);
  EXPECT_EQ(m.InicioDatos(), 0x70);
  // The limits run from the lowest start to the highest end of a kind, so they may enclose gaps:
  // 0x150 lies between them and is still not data.
  EXPECT_EQ(m.FinDatos(), 0x202);
  EXPECT_EQ(m.InicioPila(), 0x8000);
  EXPECT_EQ(m.FinPila(), 0x8004);
}

TEST_F(Memoria, BulkCopiesAndAddedDataBlock) {
  auto k = Programa();
  ASSERT_TRUE(Carga(k));
  TVectorBytes tabla(0, 0x5F);
  for (int a = 0; a < 0x60; ++a) tabla.EscribeByte(a, static_cast<uint8_t>(a + 1));
  // The new block covers 0 to 0x5F and stops just before the code at 0x60. Each byte holds its
  // address plus 1, so 0x5F reads 0x60.
  m.CreaBloqueDatos(0, 0x60, tabla);
  EXPECT_EQ(m.TipoZona(0x5F), 1);
  EXPECT_EQ(m.LeeDato(0x5F), 0x60u);
  EXPECT_EQ(m.LeeInstruccion(0x60), 0x20010005u);  // the code keeps its first address
  m.CreaBloqueDatos(0, 0x10, tabla);               // already held: nothing added
  EXPECT_EQ(m.Imagen().GetNumBloques(), 4);

  TVectorBytes v(0, 7);
  // Four bytes come from the added data block and four from the first instruction, 0x20010005,
  // high byte first.
  m.LeeBloque(0x5C, 8, v);
  uint8_t esperado[] = {0x5D, 0x5E, 0x5F, 0x60, 0x20, 0x01, 0x00, 0x05};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v.LeeByte(i), esperado[i]) << i;
  for (int i = 0; i < 8; ++i) v.EscribeByte(i, static_cast<uint8_t>(0xB0 + i));
  // Addresses 0x6C to 0x6F are the last code word and take 0xB0 to 0xB3; 0x70 to 0x73 are data and
  // take 0xB4 to 0xB7.
  m.EscribeBloque(0x6C, 8, v);
  EXPECT_EQ(m.LeeInstruccion(0x6C), 0xB0B1B2B3u);
  EXPECT_EQ(m.LeeDato(0x73), 0xB7u);
}

TEST_F(Memoria, FailedLoadsReturnFalse) {
  EXPECT_FALSE(m.CargaPrograma(f.ruta + ".no"));
  auto k = Programa();
  k.Bytes();
  auto b = k.Bytes();
  // Only the last byte changes and the length stays right, so the content alone must cause the
  // refusal.
  b.back() = '!';
  EXPECT_FALSE(m.CargaPrograma(ConstructorKES::Escribe(f.ruta, b)));
  k.version = 3;
  EXPECT_FALSE(Carga(k));
  TListaEtiquetas e;
  TMemBlock imagen;
  uint32_t entrada;
  std::vector<std::string> fuentes;
  Flag subdlx, pila;
  // The file on disk is still the version 3 one saved just above, so this reading must fail as
  // well.
  EXPECT_FALSE(m.LeeFichero(f.ruta, e, imagen, entrada, fuentes, subdlx, pila));
  k.version = 1;
  k.Guarda(f.ruta);
  EXPECT_TRUE(m.LeeFichero(f.ruta, e, imagen, entrada, fuentes, subdlx, pila));
  // The refused call used the same list, yet only the program's three labels are in it.
  EXPECT_EQ(e.Count(), 3);
}

// Damaged copies of a valid program: every truncation and every single-bit
// flip of a byte that holds structure must be refused; random damage anywhere
// must never crash, hang or allocate wildly.
TEST_F(Memoria, DamagedFilesAreRefused) {
  auto k = Programa();
  k.simbolos[0].nombre = std::string(30, 'L');
  const auto valido = k.Bytes();
  const auto estructura = k.Estructura();
  // The undamaged bytes must load, or the refusals below would prove nothing about the damage. The
  // offsets in estructura point into these same bytes.
  ASSERT_TRUE(m.CargaPrograma(ConstructorKES::Escribe(f.ruta, valido)));

  for (size_t largo = 0; largo < valido.size(); ++largo) {
    std::vector<uint8_t> b(valido.begin(), valido.begin() + static_cast<long>(largo));
    // A new object for each attempt keeps one load from affecting the next.
    TMemoria t;
    EXPECT_FALSE(t.CargaPrograma(ConstructorKES::Escribe(f.ruta, b))) << "truncated to " << largo;
  }
  for (size_t o : estructura) {
    for (int bit = 0; bit < 8; ++bit) {
      auto b = valido;
      b[o] ^= static_cast<uint8_t>(1 << bit);
      TMemoria t;
      EXPECT_FALSE(t.CargaPrograma(ConstructorKES::Escribe(f.ruta, b))) << "byte " << o << " bit " << bit;
    }
  }
  // Extreme values in every 4-byte structural field.
  for (size_t o : k.Campos()) {
    // As signed numbers these are -1, the largest, the smallest, and 2^30, whose product with 4
    // wraps to 0 in 32 bits.
    for (uint32_t v : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x40000000u}) {
      auto b = valido;
      for (int j = 0; j < 4; ++j) b[o + j] = static_cast<uint8_t>(v >> (8 * j));
      TMemoria t;
      EXPECT_FALSE(t.CargaPrograma(ConstructorKES::Escribe(f.ruta, b))) << "field at " << o << " = " << v;
    }
  }
  // The seed is fixed, so a failure can be repeated with the same damage.
  std::mt19937 azar(12345);
  for (int n = 0; n < 400; ++n) {
    auto b = valido;
    int cambios = 1 + static_cast<int>(azar() % 8);
    // The mask is 1 to 255 and never 0, so each step really alters the byte it picks.
    for (int c = 0; c < cambios; ++c) b[azar() % b.size()] ^= static_cast<uint8_t>(1 + azar() % 255);
    TMemoria t;
    t.CargaPrograma(ConstructorKES::Escribe(f.ruta, b));  // either result; no crash
  }
}
