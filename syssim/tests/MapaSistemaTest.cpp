/*
 * Tests the rules for an access to the simulated address space. CompruebaAcceso throws a fault
 * whose message depends on the address, size, alignment, direction and stack use, while
 * ClasificaDireccion names the kind of place an address belongs to. Both depend on the blocks of
 * the loaded program, so the fixture writes a small program file and loads it first.
 * DecodificaTamano is tested alone, as it needs no memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../common/tests/ConstructorKES.h"
#include "Excepciones.h"
#include "MapaSistema.h"
#include "Memoria.h"

namespace {

// Code at 0x100, data at 0x2000, stack 0x8000..0x80FF.
class MapaSistemaTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the template must be a writable array and not
    // a string constant.
    char plantilla[] = "/tmp/kesu_mapaXXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    FDir = plantilla;
    ConstructorKES k;
    // The third argument 2 marks the block as stack: 0x80FF is classified as tcaPila, whereas the
    // block at 0x2000, without it, gives tcaDatos.
    k.Codigo(0x100, {0, 0, 0, 0}).Datos(0x2000, std::vector<uint8_t>(16)).Datos(0x8000, std::vector<uint8_t>(256), 2);
    ASSERT_TRUE(FMemoria.CargaPrograma(k.Guarda(FDir + "/p.kes")));
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  // Returns the fault's message, or an empty string when the access is accepted, so one table can
  // hold both outcomes.
  std::string Fallo(uint32_t a, bool escritura, uint32_t tamano) {
    try {
      CompruebaAcceso(a, escritura, tamano, FMemoria);
      return "";
    } catch (const EFalloUsuario& e) {
      return e.Message();
    }
  }

  std::string FDir;
  TMemoria FMemoria;
};

TEST_F(MapaSistemaTest, ChecksInOrder) {
  using namespace LineaTamano;
  struct Caso {
    uint32_t direccion;
    bool escritura;
    uint32_t tamano;
    const char* mensaje;
  };
  // Neighbouring rows differ in one condition. A word at 0xFFFF8000 is refused for its size, a
  // half word at 0xFFFF8001 for its alignment. At 0x7FFC, one word below the stack block, a push
  // fails but a plain store passes, and a push at 0x1000, far from the block, passes too.
  const Caso casos[] = {
      {0x000FFFFC, false, Palabra, ""},
      {0x00100000, false, Palabra, "Direccion 0x00100000 no válida"},
      {0xFFFF91F1, false, Byte, "Direccion 0xFFFF91F1 no válida"},
      {0xFFFF8F9F, true, Byte, ""},
      {0xFFFF8000, false, Palabra, "Tamaño de acceso invalido a zona de periferico."},
      {0xFFFF8001, false, MediaPalabra, "Direccion no alineada a frontera de media palabra."},
      {0xFFFF91F0, false, Byte, "Tamaño de acceso invalido a zona de periferico."},
      {0xFFFF91F0, true, MediaPalabra, ""},
      {0xFFFFFF60, true, Byte, "Escritura sobre direccion de solo lectura"},
      {0xFFFFFF60, false, Byte, ""},
      {0xFFFFFF62, true, Byte, "Escritura sobre direccion de solo lectura"},
      {0xFFFF8FA4, true, Palabra, ""},
      {0xFFFF8FA6, true, Palabra, "Direccion no alineada a frontera de palabra."},
      {0xFFFF8FA0, false, Byte, "Tamaño de acceso invalido a zona de periferico."},
      {0x00002001, false, Apilada, "Direccion no alineada a frontera de palabra."},
      // A push just below the stack block leaves it; one inside does not.
      {0x00007FFC, true, Apilada, "stack overflow!."},
      {0x00008000, true, Apilada, ""},
      {0x00007FFC, true, Palabra, ""},
      {0x00001000, true, Apilada, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.direccion);
    EXPECT_EQ(Fallo(c.direccion, c.escritura, c.tamano), c.mensaje);
  }
}

TEST_F(MapaSistemaTest, ClassifiesByRegionAndBlock) {
  // Below 0x00100000 the class comes from the program's blocks: 0x10C is the last of the four code
  // words, and 0x1000, between blocks, is tcaInvalida although CompruebaAcceso accepts an access
  // there.
  const std::pair<uint32_t, uint8_t> casos[] = {
      {0x100, tcaCodigo},
      {0x10C, tcaCodigo},
      {0x2000, tcaDatos},
      {0x80FF, tcaPila},
      {0x1000, tcaInvalida},
      {0x00100000, tcaInvalida},
      {0xFFFF8000, tcaPantalla},
      {0xFFFF91F7, tcaDisco},
      {0xFFFFFF61, tcaTeclado},
      {0xFFFF8FA4, tcaRegistrosRango},
      {0xFFFF8FA8, tcaRegistroControl},
      {0xFFFF91F5, tcaInvalida},
  };
  for (auto [a, clase] : casos) EXPECT_EQ(ClasificaDireccion(a, FMemoria), clase) << std::hex << a;
  int entrada = 0;
  EXPECT_TRUE(BuscaEnMapa(0xFFFF8FA8, entrada));
  // The index is the entry's position in the map, so adding an entry before it changes this
  // number.
  EXPECT_EQ(entrada, 12);
  EXPECT_FALSE(BuscaEnMapa(0xFFFF91F2, entrada));
}

TEST(TamanoAcceso, SizeLineGivesCodeAndPushFlag) {
  EXPECT_EQ(DecodificaTamano(0).Codigo, TamanoMapa::Byte);
  EXPECT_EQ(DecodificaTamano(1).Codigo, TamanoMapa::MediaPalabra);
  EXPECT_EQ(DecodificaTamano(2).Codigo, TamanoMapa::Palabra);
  EXPECT_FALSE(DecodificaTamano(2).Apilado);
  // Values 2 and 3 give the same word size; only the push flag tells them apart.
  EXPECT_EQ(DecodificaTamano(3).Codigo, TamanoMapa::Palabra);
  EXPECT_TRUE(DecodificaTamano(3).Apilado);
}

}  // namespace
