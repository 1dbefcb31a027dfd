/*
 * Checks the helpers that deal with the user and the machine: making sure a directory exists,
 * printing lines under a banner, and opening help files. Each test prepares the Guion objects with
 * the answers the helper will get, calls it, and then reads back the boxes, dialogs, documents or
 * help files they recorded. An ending of the program shows up as an EProgramaTerminado exception,
 * so a test can go on after it. Tests that set the global Entorno reset it before and after,
 * because its values would otherwise reach other tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Avisos.h"
#include "Ayuda.h"
#include "CarpetaPrueba.h"
#include "Entorno.h"
#include "Impresora.h"
#include "Selectores.h"
#include "Terminacion.h"
#include "UtilidadesSistema.h"

namespace fs = std::filesystem;

// Members are built in declaration order, so FCarpeta has to stay above FBase, which is read from
// it. GoogleTest builds a new fixture for each test, so queued answers and recorded boxes start
// afresh.
class CompruebaDirectorioTest : public ::testing::Test {
protected:
  CarpetaPrueba FCarpeta{"kesu_dir"};
  const std::string FBase = FCarpeta.Dir();
  GuionAvisos FAvisos;
  GuionSelectores FSelectores;
  GuionTerminacion FFin;
};

TEST_F(CompruebaDirectorioTest, ExistingOrCreated) {
  // A modifiable copy, because the call may replace the path with another one, as the dialog test
  // below shows.
  std::string d = FBase;
  EXPECT_TRUE(CompruebaDirectorio(d, true));
  EXPECT_EQ(d, FBase);
  EXPECT_TRUE(FAvisos->FCajas.empty());

  d = FBase + "tmp/";
  EXPECT_TRUE(CompruebaDirectorio(d, false));  // created without asking
  EXPECT_TRUE(fs::is_directory(d));
  EXPECT_TRUE(FAvisos->FCajas.empty());

  d = FBase + "datos/";
  // The answer has to be queued before the call, since the box is answered while the call runs.
  FAvisos->FRespuestas.push_back(RespuestaAviso::Si);
  EXPECT_TRUE(CompruebaDirectorio(d, true));
  EXPECT_TRUE(fs::is_directory(d));
  ASSERT_EQ(FAvisos->FCajas.size(), 1u);
  EXPECT_EQ(FAvisos->FCajas[0].texto, "El directorio " + d + " no existe. ¿Desea crearlo?");
  EXPECT_EQ(FAvisos->FCajas[0].tipo, TipoAviso::Informacion);
  EXPECT_EQ(FAvisos->FCajas[0].botones, BotonesAviso::SiNo);
  EXPECT_TRUE(FSelectores->FLlamadas.empty());
}

TEST_F(CompruebaDirectorioTest, MissingParentsAreCreatedToo) {
  for (bool preguntar : {true, false}) {
    // The two passes use separate trees, so the second cannot find parents made by the first. The
    // second path also lacks the final slash.
    std::string d = FBase + (preguntar ? "a/b/c/" : "x/y/z");
    if (preguntar) FAvisos->FRespuestas.push_back(RespuestaAviso::Si);
    EXPECT_TRUE(CompruebaDirectorio(d, preguntar)) << d;
    EXPECT_TRUE(fs::is_directory(d)) << d;
  }
  EXPECT_EQ(FAvisos->Textos(),
            std::vector<std::string>{"El directorio " + FBase + "a/b/c/ no existe. ¿Desea crearlo?"});
}

TEST_F(CompruebaDirectorioTest, DeclinedDirectoryIsChosenInTheDialog) {
  // A chosen directory without a final slash gains one; one that already has it is left alone.
  struct {
    std::string elegido, esperado;
  } casos[] = {{"/work", "/work/"}, {"/srv/kesu/", "/srv/kesu/"}};
  for (auto& c : casos) {
    std::string d = FBase + "falta/";
    FAvisos->FRespuestas.push_back(RespuestaAviso::No);
    FSelectores->FDirectorios.push_back(c.elegido);
    EXPECT_TRUE(CompruebaDirectorio(d, true));
    EXPECT_EQ(d, c.esperado);  // neither tested nor created
    // The declined directory stays missing, so the second case is asked about the same path again.
    EXPECT_FALSE(fs::exists(FBase + "falta"));
  }
  EXPECT_EQ(FSelectores->FLlamadas, (std::vector<std::string>{"Seleccionar Directorio", "Seleccionar Directorio"}));
}

TEST_F(CompruebaDirectorioTest, CancelOrBadNameEndsTheProgram) {
  std::string d = FBase + "falta/";
  // Only the No is queued. With nothing in FDirectorios the dialog counts as cancelled.
  FAvisos->FRespuestas.push_back(RespuestaAviso::No);
  EXPECT_THROW(CompruebaDirectorio(d, true), EProgramaTerminado);  // dialog cancelled
  EXPECT_EQ(FAvisos->Textos().back(), "El simulador no puede continuar su ejecución.");
  EXPECT_EQ(FAvisos->FCajas.back().tipo, TipoAviso::Informacion);

  std::FILE* f = std::fopen((FBase + "fichero").c_str(), "w");  // a file where the directory should be
  std::fclose(f);
  // One path is the file itself, the other lies beneath it, where no directory can be made.
  std::vector<std::string> malos{FBase + "fichero", FBase + "fichero/debajo/"};
  if (geteuid() != 0) {  // root writes anywhere
    fs::create_directory(FBase + "cerrado");
    // Without write permission the directory can be entered but "nuevo" cannot be created in it.
    fs::permissions(FBase + "cerrado", fs::perms::owner_read | fs::perms::owner_exec);
    malos.push_back(FBase + "cerrado/nuevo/");
  }
  for (std::string malo : malos) {
    EXPECT_THROW(CompruebaDirectorio(malo, false), EProgramaTerminado);
    EXPECT_EQ(FAvisos->Textos().back(), "El directorio " + malo + " no es un nombre de directorio válido.");
    EXPECT_EQ(FAvisos->FCajas.back().tipo, TipoAviso::Error);
  }
}

TEST(ImprimeConCabecera, BannerLines) {
  auto c = CabeceraImpresion("prog.kes", "18/12/2026 23:05:09");
  ASSERT_EQ(c.size(), 11u);
  const std::string estrellas(44, '*');
  EXPECT_EQ(c[0], estrellas);
  EXPECT_EQ(c[1], "*        KESU                (Kesudora)    *");
  EXPECT_EQ(c[2], estrellas);
  for (int i = 3; i < 7; ++i) {
    EXPECT_EQ(c[i].front(), '*') << i;
    EXPECT_EQ(c[i].back(), '*') << i;
    EXPECT_NE(c[i].find_first_not_of("* "), std::string::npos) << i;  // says something
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c[i].size(), 44u) << i;
  EXPECT_EQ(c[7], estrellas);
  EXPECT_EQ(c[8], "");
  EXPECT_EQ(c[9], "prog.kes               18/12/2026 23:05:09");
  EXPECT_EQ(c[10], "");
  std::string fh = FechaHoraActual();
  // Ten characters of date, a blank and eight of time make 19. The clock varies, so only
  // separators are checked.
  ASSERT_EQ(fh.size(), 19u);
  EXPECT_EQ(fh[2], '/');
  EXPECT_EQ(fh[13], ':');
}

TEST(ImprimeConCabecera, PrintsBannerAndLinesOrSaysThereIsNoPrinter) {
  ReiniciaEntorno();
  Entorno.FNombrePrograma = "suma.kes";
  GuionAvisos avisos;
  GuionImpresora impresora;
  ImprimeConCabecera({"R1 = 0x00000001", "R2 = 0x00000002"});
  ASSERT_EQ(impresora->FDocumentos.size(), 1u);
  const auto& l = impresora->FDocumentos[0].lineas;
  ASSERT_EQ(l.size(), 13u);
  // rfind with position 0 matches a prefix only, which leaves out the changing date.
  EXPECT_EQ(l[9].rfind("suma.kes" + std::string(15, ' '), 0), 0u);
  EXPECT_EQ(l[11], "R1 = 0x00000001");
  EXPECT_EQ(l[12], "R2 = 0x00000002");
  EXPECT_EQ(avisos->Textos(), std::vector<std::string>{"Impresion finalizada"});

  impresora->FHayImpresora = false;
  ImprimeConCabecera({"x"});
  EXPECT_EQ(impresora->FDocumentos.size(), 1u);
  EXPECT_EQ(avisos->Textos().back(), "No hay ninguna impresora disponible: no se ha impreso nada.");
  ReiniciaEntorno();
}

TEST(AyudaEnLinea, OpensTheHelpDirectorysFiles) {
  ReiniciaEntorno();
  Entorno.FDirAyuda = "/kesu/help/";
  GuionAyuda ayuda;
  AyudaEnLinea(26);
  AyudaEnFichero("DLX.HLP", 0);
  EXPECT_EQ(ayuda->FAbiertas,
            (std::vector<std::pair<std::string, int>>{{"/kesu/help/ONLINE.HLP", 26}, {"/kesu/help/DLX.HLP", 0}}));
  ReiniciaEntorno();
}
