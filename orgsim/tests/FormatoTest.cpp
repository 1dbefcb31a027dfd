/*
 * Checks the state behind a format dialog: TEstadoFormato takes option presses, trimming and
 * grouping changes, and derives the presentation, the group size and which controls are enabled.
 * The result of a press depends on the bit count and the trimming flag, so both are set first. The
 * last test covers the functions that give a value's text and a presentation's glyph name.
 */
#include <gtest/gtest.h>

#include "Formato.h"

TEST(Formato, DialogChoices) {
  using O = TEstadoFormato;
  struct Caso {
    const char* nombre;
    uint8_t bits;
    bool ajustar;
    std::vector<O::TOpcion> pulsa;
    TPresentacionDato presentacion;
    uint8_t agrupa;
    bool grupoHabilitado;
    bool ajustarHabilitado;
  };
  // Trimming is enabled just for binary and hexadecimal. ASCII moves the grouping from 32 to 8
  // bits; at 32 bits Natural brings 32 back, but at 5 bits grouping is disabled and the 8 remains
  // after Entero.
  const Caso casos[] = {
      {"initial", 32, true, {}, tpdEntero, 32, true, false},
      {"binary, trimmed", 32, true, {O::Binario}, tpdBinarioAjustado, 32, false, true},
      {"binary, full", 32, false, {O::Binario}, tpdBinario, 32, false, true},
      {"hexadecimal", 32, true, {O::Hexadecimal}, tpdHexaAjustado, 32, false, true},
      {"octal", 32, true, {O::Octal}, tpdOctal, 32, false, false},
      {"ASCII groups by bytes", 32, true, {O::ASCII}, tpdASCII, 8, false, false},
      {"natural gives the grouping back", 32, true, {O::ASCII, O::Natural}, tpdNatural, 32, true, false},
      {"5 bits: natural leaves grouping off", 5, true, {O::Natural}, tpdNatural, 32, false, false},
      {"5 bits: ASCII", 5, true, {O::ASCII, O::Entero}, tpdEntero, 8, false, false},
  };
  for (const Caso& c : casos) {
    TEstadoFormato e;
    e.SetBits(c.bits);
    // Has to precede the presses, because Pulsa picks the trimmed or the full form from it.
    e.FAjustar = c.ajustar;
    for (auto o : c.pulsa) e.Pulsa(o);
    EXPECT_EQ(e.FPresentacion, c.presentacion) << c.nombre;
    EXPECT_EQ(e.FAgrupaBits, c.agrupa) << c.nombre;
    EXPECT_EQ(e.FGrupoHabilitado, c.grupoHabilitado) << c.nombre;
    EXPECT_EQ(e.FAjustarHabilitado, c.ajustarHabilitado) << c.nombre;
  }
  TEstadoFormato cinco;
  cinco.SetBits(5);
  // The number is padded on the left to four characters.
  EXPECT_EQ(cinco.TextoBits(), "   5");
  EXPECT_FALSE(cinco.FGrupoHabilitado);
}

TEST(Formato, GroupingAndTrimming) {
  TEstadoFormato e;
  // Item 1 stands for 16 bits and item 0 for 8.
  e.EligeGrupo(1);
  EXPECT_EQ(e.FAgrupaBits, 16);
  e.SetAgrupaBits(8);
  EXPECT_EQ(e.FGrupo, 0);
  e.SetAgrupaBits(12);  // no item for it: the choice stays
  EXPECT_EQ(e.FGrupo, 0);
  e.PulsaAjustar(false);  // on "Entero": nothing
  EXPECT_EQ(e.FPresentacion, tpdEntero);
  e.Pulsa(TEstadoFormato::Hexadecimal);
  EXPECT_EQ(e.FPresentacion, tpdHexa);
  e.PulsaAjustar(true);
  EXPECT_EQ(e.FPresentacion, tpdHexaAjustado);
  e.Pulsa(TEstadoFormato::Binario);
  e.PulsaAjustar(false);
  EXPECT_EQ(e.FPresentacion, tpdBinario);
  e.SetPresenBinario(false);
  e.Pulsa(TEstadoFormato::Octal);
  e.Pulsa(TEstadoFormato::Binario);  // not offered
  EXPECT_EQ(e.FPresentacion, tpdOctal);
}

TEST(Formato, FieldTextAndGlyphs) {
  TWord w;
  w.FValor = 0x3C;
  w.FNumBits = 32;
  w.FPresentacion = tpdHexa;
  // A 32-bit value has eight hexadecimal digits. With groups of 8 bits the six above the low byte
  // appear as z, with 32 as zeros. In decimal the group leaves no mark: 0x3C is 60.
  EXPECT_EQ(TextoCampoValor(w, 8), "0xzzzzzz3C");
  EXPECT_EQ(TextoCampoValor(w, 32), "0x0000003C");
  w.FPresentacion = tpdNatural;
  EXPECT_EQ(TextoCampoValor(w, 8), "60");
  struct Caso {
    TPresentacionDato p;
    bool habilitado;
    const char* glifo;
  };
  // Trimmed and full forms share a glyph, a disabled one adds _DISABLED, and tpdSistema gives the
  // name passed as third argument.
  const Caso casos[] = {{tpdHexa, true, "FE_HEXADECIMAL"},
                        {tpdHexaAjustado, false, "FE_HEXADECIMAL_DISABLED"},
                        {tpdOctal, true, "FE_OCTAL"},
                        {tpdNatural, true, "FE_NATURAL"},
                        {tpdEntero, false, "FE_ENTERO_DISABLED"},
                        {tpdASCII, true, "FE_ASCII"},
                        {tpdBinario, true, "FE_BINARIO"},
                        {tpdBinarioAjustado, true, "FE_BINARIO"},
                        {tpdSistema, true, "FE_OCTAL"}};
  for (const Caso& c : casos) EXPECT_EQ(GlifoFormato(c.p, c.habilitado, "FE_OCTAL"), c.glifo) << int(c.p);
}
