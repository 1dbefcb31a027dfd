/*
 * Checks the table of display formats, the parsing of typed register values, and the texts that
 * the register bank and datapath register views give for their rows and printed listings. The bank
 * view reaches its registers only through the FLee and FEscribe routines installed by its user.
 * The datapath view reads the elements passed to SetElementos, so a value set on a register later
 * appears in its row.
 */
#include <gtest/gtest.h>

#include <array>

#include "VistaBancoRegistros.h"

TEST(FormatoElemento, EntriesOverrideTheDefaults) {
  TFormatoElemento f;
  uint8_t bits, agrupa;
  TPresentacionDato p;
  // A lookup that finds no entry returns false but still fills in the defaults, so the caller can
  // use the outputs either way.
  EXPECT_FALSE(f.ObtenFormato(3, 0, bits, agrupa, p));
  EXPECT_EQ(bits, 32);
  EXPECT_EQ(agrupa, 32);
  EXPECT_EQ(p, tpdHexa);
  f.AnadeFormato(3, 0, 16, 8, tpdEntero);
  f.AnadeFormato(3, 0, 8, 16, tpdNatural);
  ASSERT_TRUE(f.ObtenFormato(3, 0, bits, agrupa, p));  // the first entry of the keys
  EXPECT_EQ(bits, 16);
  EXPECT_EQ(p, tpdEntero);
  // The first match goes and the new entry lands behind the other: integer, natural becomes
  // natural, binary, so the lookup now finds natural. The second call removes that one too and
  // leaves binary twice.
  f.FijaFormato(3, 0, 5, 16, tpdBinario);  // replaces one entry, with the default width
  ASSERT_TRUE(f.ObtenFormato(3, 0, bits, agrupa, p));
  EXPECT_EQ(p, tpdNatural);
  EXPECT_EQ(f.Count(), 2);
  f.FijaFormato(3, 0, 5, 16, tpdBinario);
  ASSERT_TRUE(f.ObtenFormato(3, 0, bits, agrupa, p));
  EXPECT_EQ(p, tpdBinario);
  EXPECT_EQ(bits, 32);
  EXPECT_FALSE(f.ObtenFormato(3, 1, bits, agrupa, p));
}

TEST(VistaBancoRegistros, NewValueTexts) {
  // Decimal text is read as a signed 32-bit number, so 2147483648 is refused while -2147483648
  // gives 0x80000000. Hexadecimal text may use all 32 bits.
  struct {
    const char* texto;
    bool vale;
    uint32_t valor;
  } casos[] = {
      {"0x1F", true, 0x1F},
      {"0xFFFFFFFF", true, 0xFFFFFFFF},
      {"-2147483648", true, 0x80000000},
      {"2147483647", true, 0x7FFFFFFF},
      {"-1", true, 0xFFFFFFFF},
      {"", true, 77},  // empty: the old value again
      {"0x", false, 0},
      {"0xG1", false, 0},
      {"0x123456789", false, 0},
      {"2147483648", false, 0},
      {"12a", false, 0},
  };
  for (auto& c : casos) {
    uint32_t v = 0;
    EXPECT_EQ(ValorDeTexto(c.texto, "77", v), c.vale) << c.texto;
    if (c.vale) {
      EXPECT_EQ(v, c.valor) << c.texto;
    }
  }
}

TEST(VistaBancoRegistros, RowsFormatsEditingAndListing) {
  std::array<uint32_t, 32> r{};
  TVistaBancoRegistros v;
  EXPECT_EQ(v.TextoValor(5), "00000000");  // no read routine
  v.FLee = [&](int32_t n) { return r[size_t(n)]; };
  v.FEscribe = [&](int32_t n, uint32_t x) { r[size_t(n)] = x; };
  EXPECT_EQ(TVistaBancoRegistros::TextoRegistro(31), "  R31");
  EXPECT_EQ(v.TextoValor(0), v.TextoValor(1));  // a fresh bank shows the same text on every row

  EXPECT_EQ(v.ErrorEdicion(0), "R0 es de sólo lectura y no puede ser editado");
  EXPECT_FALSE(v.Escribe(0, 5));
  EXPECT_EQ(r[0], 0u);
  EXPECT_TRUE(v.Escribe(9, 0x01020304));
  EXPECT_EQ(r[9], 0x01020304u);

  v.SeleccionaFila(9);
  v.SeleccionaFila(32);  // outside the grid: stays on row 9
  EXPECT_EQ(v.FFilaSel, 9);
  // A format for one row, grouped by 8 bits: 0x01020304 is shown byte by byte from the most
  // significant one.
  v.FFormato.Cambia(false, uint32_t(v.FFilaSel), tpdEntero, 8);
  EXPECT_EQ(v.TextoValor(9), "1    2    3    4");
  v.FFormato.Cambia(true, 0, tpdEntero, 32);  // drops every per-row format
  EXPECT_EQ(v.FFormato.Count(), 0);
  EXPECT_EQ(v.TextoValor(9), "16909060            ");

  auto l = v.LineasImpresion();
  // Six heading lines, 32 registers and a closing rule, so register n is at index 6 + n.
  ASSERT_EQ(l.size(), 6u + 32 + 1);
  EXPECT_EQ(l[1], "  BANCO REGISTROS");
  EXPECT_EQ(l[6], "R00        0            ");
  EXPECT_EQ(l[15], "R09        16909060            ");
  EXPECT_EQ(l.back(), "=====================");
}

#include "EOReg.h"
#include "EORegIR.h"
#include "ElemOrg.h"
#include "MontajeElemento.h"
#include "VistaRegistrosRutaDatos.h"

TEST(VistaRegistrosRutaDatos, RowsAreTheRegistersInListOrder) {
  TSuperficie s;
  TEOReg a(&s, ConfPrueba(tteRegistro, 1, 1, 1, "A"));
  TEOSex sex(&s, ConfPrueba(tteMult4, 1, 1, 0, "SEX"));
  TEORegIR ir(&s, ConfPrueba(tteIR, 1, 7, 1, "IR"));
  TEOReg pc(&s, ConfPrueba(ttePC, 1, 1, 1, "PC"));
  TVistaRegistrosRutaDatos v;
  v.SetElementos({});
  EXPECT_EQ(v.Filas(), 0);
  EXPECT_EQ(v.Alto(), 0);
  // The sign extender is skipped and repeated registers count each time, so eight elements give
  // seven rows.
  v.SetElementos({&a, &sex, &ir, &pc, &a, &pc, &ir, &a});
  EXPECT_EQ(v.Filas(), 7);
  EXPECT_EQ(v.Alto(), 169);  // 7 x 24.2, truncated
  v.SetElementos({&a, &sex, &ir, &pc});
  ASSERT_EQ(v.Filas(), 3);
  EXPECT_EQ(v.TextoNombre(1), "   IR");
  pc.SetValor(0x100);
  v.FFormato.FPresentacion = tpdEntero;
  // Row 2 is the PC, fourth in the list, because skipped elements leave no gap.
  EXPECT_EQ(v.TextoValor(2), "256            ");
  auto l = v.LineasImpresion();
  ASSERT_EQ(l.size(), 7u + 3 + 1);
  EXPECT_EQ(l[1], "    REGSISTROS RUTA");
  EXPECT_EQ(l[9], "PC          256            ");
}
