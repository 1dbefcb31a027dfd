// KESU started without a display: one clear line instead of the toolkit's
// abort.
#include <gtest/gtest.h>

#include "ProgramaPrueba.h"

TEST(SinPantalla, KesuLoDiceYTermina) {
  CarpetaPrueba c;
  const std::vector<std::string> entorno{"HOME=" + c.FRuta.string(), "KESU_CONFIG_DIR=" + c.FRuta.string(),
                                         "ASAN_OPTIONS=detect_leaks=0"};
  for (const std::vector<std::string>& argumentos : {std::vector<std::string>{}, {"prog.s"}}) {
    SalidaPrograma s = EjecutaPrograma(KESU_PROGRAMA, argumentos, entorno, c);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.error, "KESU necesita un entorno gráfico: no hay pantalla (DISPLAY).\n");
  }
  // Nothing was made before it ended.
  EXPECT_FALSE(c.Existe("KESU.ini"));
}
