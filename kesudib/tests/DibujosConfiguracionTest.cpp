/*
 * Walks the element tables of four built-in configurations and looks up each named picture in the
 * image catalogue, to compare its size with the element's Width and Height.
 */
#include <gtest/gtest.h>

#include <string>

#include "CreaFichCLCAB.h"
#include "CreaFichCLMPR.h"
#include "CreaFichccmpr.h"
#include "CreaFichcccab.h"
#include "NombresImagenes.h"

// Every picture a built-in configuration names is in the library at the size
// of the element's box, so that it fills the box.
TEST(DibujosConfiguracion, EveryElementPictureIsCataloguedAtTheSizeOfItsBox) {
  const struct {
    const char* nombre;
    const TTablasConfiguracion& tablas;
  } configuraciones[] = {{"FicCLCab", TablasCLCab()},
                         {"FicCCCab", TablasCCCab()},
                         {"FicCLMpr", TablasCLMpr()},
                         {"FicCCMpr", TablasCCMpr()}};
  for (const auto& c : configuraciones) {
    int vistos = 0;
    for (const auto& elementos : {c.tablas.ElementosRD, c.tablas.ElementosUC}) {
      for (const TDatosElemento& e : elementos) {
        const std::string dibujo = e.Dibujo == nullptr ? "" : e.Dibujo;
        if (dibujo.empty()) continue;
        SCOPED_TRACE(std::string(c.nombre) + " element " + std::to_string(e.Numero) + " " + dibujo);
        const kesudib::EntradaImagen* img = kesudib::BuscaImagen(dibujo);
        ++vistos;
        // A name without an entry ends the test here, since the next lines read through img.
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->ancho, e.Width);
        EXPECT_EQ(img->alto, e.Height);
      }
    }
    // Elements without a picture are skipped, so this minimum keeps tables that name few or no
    // pictures from passing unchecked.
    EXPECT_GE(vistos, 18) << c.nombre;
  }
}
