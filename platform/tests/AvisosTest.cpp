/*
 * Checks that scripted boxes take answers from a queue and are recorded in order, and that an
 * exception caught as its base type keeps its text and class name.
 */
#include <gtest/gtest.h>

#include "Avisos.h"
#include "Excepcion.h"

TEST(Avisos, GuionRecordsBoxesAndAnswersFromQueue) {
  GuionAvisos guion;
  guion->FRespuestas.push_back(RespuestaAviso::No);
  EXPECT_FALSE(Avisos().PreguntaSiNo("¿Seguro?"));
  EXPECT_TRUE(Avisos().PreguntaSiNo("¿Otra vez?"));  // queue empty: default Yes
  Avisos().Error("mal");
  // The question answered by default is recorded as well.
  ASSERT_EQ(guion->FCajas.size(), 3u);
  EXPECT_EQ(guion->FCajas[2].tipo, TipoAviso::Error);
  EXPECT_EQ(guion->Textos()[0], "¿Seguro?");
}

TEST(Excepcion, CarriesMessageAndClassName) {
  try {
    throw EConvertError("12a");
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "12a");
    EXPECT_STREQ(e.ClassName(), "EConvertError");
  }
}
