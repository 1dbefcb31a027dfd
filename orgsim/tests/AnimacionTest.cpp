/*
 * Checks how animation records become a table and when a wire is animated. Tabla writes the
 * records to a temporary file and loads them; Anima then sets the current step and opcode in the
 * global Entorno and asks about one wire. Record fields are, in order, the organisation selector,
 * step, opcode, wire and mode. Because Entorno is shared, it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Animacion.h"
#include "Entorno.h"
#include "Excepciones.h"
#include "Fichero.h"

namespace {

class AnimacionTest : public ::testing::Test {
protected:
  void SetUp() override {
    ReiniciaEntorno();
    // mkdtemp writes the final name over the X's, so this must be a modifiable array and not a
    // pointer to a literal.
    char plantilla[] = "/tmp/kesu_animacionXXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    FDir = plantilla;
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    ReiniciaEntorno();
  }
  // A table of 17 steps and 5 wires over a file with these records.
  TAnimacion Tabla(const std::vector<TConfAni>& registros,
                   TOrganizacionAni organizacion = TOrganizacionAni::RutaDatos) {
    std::string fichero = FDir + "/prueba.ani";
    {
      // The inner block closes the file before Carga opens it for reading.
      TFAni f(fichero, TFICHERO::Escritura);
      for (const auto& r : registros) EXPECT_TRUE(EscribeConf(f, r));
    }
    TAnimacion a;
    a.FFichero = fichero;
    a.FOrganizacion = organizacion;
    a.FPasos = 17;
    a.FCables = 5;
    a.Carga();
    return a;
  }
  static int Llenas(const TAnimacion& a) {
    int n = 0;
    for (const auto& c : a.FTabla) n += c.has_value();
    return n;
  }
  static bool Anima(const TAnimacion& a, int32_t paso, int32_t codop, int32_t cable) {
    Entorno.FMicroDireccion = paso;
    Entorno.FCodigoOperacion = codop;
    return a.DeboAnimar(cable);
  }
  std::string FDir;
};

TEST_F(AnimacionTest, RegistroParaTodosLosPasosYCodigos) {
  auto a = Tabla({{0, -1, -1, 3, 0}});
  // The table has one cell per step, opcode and wire: 17 * 6 * 5 = 510. With -1 as both step and
  // opcode, the record fills wire 3 in all 17 * 6 = 102 combinations.
  EXPECT_EQ(a.FTamano, 17 * 6 * 5);
  EXPECT_EQ(Llenas(a), 17 * 6);
  for (int32_t codop : {0, 35, 43, 4, 5, 17}) {
    EXPECT_TRUE(Anima(a, 0, codop, 3));
    EXPECT_TRUE(Anima(a, 16, codop, 3));
    EXPECT_FALSE(Anima(a, 16, codop, 2));
  }
}

TEST_F(AnimacionTest, RegistroDeUnPasoYUnCodigo) {
  auto a = Tabla({{0, 4, 35, 2, 0}});
  EXPECT_EQ(Llenas(a), 1);
  EXPECT_TRUE(Anima(a, 4, 35, 2));
  EXPECT_FALSE(Anima(a, 3, 35, 2));
  EXPECT_FALSE(Anima(a, 4, 43, 2));
}

TEST_F(AnimacionTest, ElUltimoRegistroGanaYOtroSelectorNoCuenta) {
  // The first two records share a cell, and the second, with mode 1, replaces the first and stops
  // the animation. The third has selector 1, which does not count for RutaDatos, so one cell is
  // filled. With UnidadControl the roles are reversed.
  auto a = Tabla({{0, 1, 0, 1, 0}, {0, 1, 0, 1, 1}, {1, 1, 0, 2, 0}});
  EXPECT_FALSE(Anima(a, 1, 0, 1));
  EXPECT_FALSE(Anima(a, 1, 0, 2));
  EXPECT_EQ(Llenas(a), 1);
  auto uc = Tabla({{0, 1, 0, 1, 0}, {1, 1, 0, 2, 0}}, TOrganizacionAni::UnidadControl);
  EXPECT_TRUE(Anima(uc, 1, 0, 2));
  EXPECT_FALSE(Anima(uc, 1, 0, 1));
}

TEST_F(AnimacionTest, ModosDeSalto) {
  // Mode 2 animates when the jump is taken and mode 3 when it is not. Mode 7 fills a cell but does
  // not animate with the jump taken.
  auto a = Tabla({{0, 1, 4, 1, 2}, {0, 1, 4, 2, 3}, {0, 1, 4, 3, 7}});
  Entorno.FSaltoTomado = 1;
  EXPECT_TRUE(Anima(a, 1, 4, 1));
  EXPECT_FALSE(Anima(a, 1, 4, 2));
  EXPECT_FALSE(Anima(a, 1, 4, 3));
  Entorno.FSaltoTomado = 0;
  EXPECT_FALSE(Anima(a, 1, 4, 1));
  EXPECT_TRUE(Anima(a, 1, 4, 2));
}

TEST_F(AnimacionTest, ConsultasFueraDeLaTablaNoAniman) {
  auto a = Tabla({{0, -1, -1, 5, 0}});
  EXPECT_TRUE(Anima(a, 16, 17, 5));  // the last row of the table
  // Steps run from 0 to 16 and wires from 1 to 5, so the queries below fall just outside the
  // table. They answer false instead of reading another cell.
  EXPECT_FALSE(Anima(a, 17, 17, 5));
  EXPECT_FALSE(Anima(a, -1, 0, 5));
  EXPECT_FALSE(Anima(a, 0, 8, 5));  // an opcode outside the subset
  EXPECT_FALSE(Anima(a, 0, 0, 6));
  EXPECT_FALSE(Anima(a, 0, 0, 0));
}

TEST_F(AnimacionTest, RegistrosErroneosSeRechazanAlCargar) {
  // Loading is stricter than querying: a bad field throws. Only -1 works as a wildcard, so step -2
  // fails, and wires have no wildcard at all.
  EXPECT_THROW(Tabla({{0, 0, 8, 1, 0}}), EFalloInterno);
  EXPECT_THROW(Tabla({{0, 17, 0, 1, 0}}), EFalloInterno);
  EXPECT_THROW(Tabla({{0, -2, 0, 1, 0}}), EFalloInterno);
  EXPECT_THROW(Tabla({{0, 0, 0, 6, 0}}), EFalloInterno);
  EXPECT_THROW(Tabla({{0, -1, -1, 0, 0}}), EFalloInterno);
  EXPECT_THROW(Tabla({{0, INT32_MAX, 0, 1, 0}}), EFalloInterno);  // the step after it does not exist
  EXPECT_THROW(Tabla({{0, INT32_MIN, 0, 1, 0}}), EFalloInterno);
  try {
    TAnimacion::TransCO(8);
    // Reached only if TransCO accepts the opcode, which must fail the test.
    FAIL();
  } catch (const EFalloInterno& e) {
    EXPECT_EQ(e.Message(), "Animacion.TransCO");
  }
}

TEST_F(AnimacionTest, SinFicheroNadaSeAnima) {
  TAnimacion a;
  a.FFichero = FDir + "/no_existe.ani";
  a.FPasos = 17;
  a.FCables = 4;
  a.Carga();
  // A missing file is no error: the table still gets its full size, 17 * 6 * 4 = 408 cells, all
  // empty.
  EXPECT_EQ(a.FTamano, 17 * 6 * 4);
  EXPECT_EQ(Llenas(a), 0);
  EXPECT_FALSE(Anima(a, 0, 0, 1));
}

}  // namespace
