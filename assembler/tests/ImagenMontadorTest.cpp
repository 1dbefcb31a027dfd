/*
 * Checks where the image builder puts code, data and stack blocks, how symbol values follow them,
 * and how collisions and lack of memory are reported. Monta runs each source function in both
 * passes, so the same calls first size the blocks and then fill them at their final addresses.
 * Some checks drive TImagenMontador directly instead, to set up block ranges or calls without a
 * source.
 */
#include <gtest/gtest.h>

#include "Excepciones.h"
#include "Montador.h"

using V = std::vector<std::string>;

namespace {

void Instrucciones(TParser& p, int n) {
  for (int i = 0; i < n; ++i) p.InstruccionR(I("add"), 1, 2, 3);
}

// In the expected lists tipo is 0 for code, 1 for data and 2 for stack; fin is exclusive.
struct Rango {
  uint8_t tipo;
  int32_t inicio, fin;
  bool operator==(const Rango&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Rango& r) {
  return o << int(r.tipo) << "[" << std::hex << r.inicio << "," << r.fin << ")";
}

std::vector<Rango> Bloques(const Montador& m) {
  std::vector<Rango> r;
  for (const auto& b : m.FImagen.FBloques) r.push_back({b->FTipo, b->FInicio, b->FFin});
  return r;
}

}  // namespace

TEST(Imagen, RelocatableZonesFollowEachOther) {
  Montador m({[](TParser& p) {
    p.SeccionTexto(0, false);
    ConEtiqueta(p, "_main", [&] { Instrucciones(p, 2); });
    p.InstruccionTrap(I("trap"), 0);
    p.SeccionDatos(0, false);
    ConEtiqueta(p, "d", [&] { Datos(p, &TParser::DirectivaByte, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); });
    p.SeccionPila(0, false);
    ConEtiqueta(p, "s", [&] { p.DirectivaSpace(8); });
  }});
  ASSERT_TRUE(m.Monta()) << testing::PrintToString(m.FMensajes);
  // Three instructions end at 0x6C. Each later zone starts at the first word boundary past the
  // previous end, so data begins at 0x70; its 10 bytes are rounded up to 12, ending at 0x7C, and
  // the stack begins at 0x80.
  EXPECT_EQ(Bloques(m), (std::vector<Rango>{{0, 0x60, 0x6C}, {1, 0x70, 0x7C}, {2, 0x80, 0x88}}));
  EXPECT_EQ(m.Valor("_main"), 0x60);
  EXPECT_EQ(m.Valor("d"), 0x70);
  EXPECT_EQ(m.Valor("s"), 0x80);
  EXPECT_EQ(m.Valor("_etext"), 0x6C);
  EXPECT_EQ(m.Valor("_edata"), 0x7C);
  EXPECT_EQ(m.Valor("memSize"), 65536);
  EXPECT_EQ(m.FDireccionEntrada, 0x60);
  EXPECT_EQ(m.Byte(0x79), 10);
}

TEST(Imagen, RelocatableDataAfterAFixedCodeBlock) {
  Montador m({[](TParser& p) {
    p.SeccionTexto(0x60, true);
    Instrucciones(p, 7);
    p.InstruccionTrap(I("trap"), 0);
    p.SeccionDatos(0, false);
    Datos(p, &TParser::DirectivaByte, {1, 2, 3, 4});
    ConEtiqueta(p, "d", [&] { Datos(p, &TParser::DirectivaByte, {1, 2, 3, 4, 5, 6}); });
  }});
  ASSERT_TRUE(m.Monta());
  // The last gap starts one past the fixed block's end: 0x81, rounded up to 0x84.
  EXPECT_EQ(Bloques(m), (std::vector<Rango>{{0, 0x60, 0x80}, {1, 0x84, 0x90}}));
  // The four unlabelled bytes fill 0x84 to 0x88, and the ten bytes in all are rounded up to 12,
  // which gives the end 0x90.
  EXPECT_EQ(m.Valor("d"), 0x88);
  EXPECT_EQ(m.FDireccionEntrada, 0x60);  // no _main: the start of the code zone
  EXPECT_EQ(m.Diagnosticos(), V{"Aviso: No se ha definido el inicio de programa (_main)."});
}

TEST(Imagen, PlacedBlocksNeverRunIntoAFixedBlock) {
  // The gap between the fixed stack [0x60, 0x61) and the fixed code at 0x68
  // has 7 free bytes, but from the word boundary 0x64 only 4: the 5 data bytes
  // (8 once rounded) go after the code.
  Montador m({[](TParser& p) {
    p.SeccionPila(0x60, true);
    Datos(p, &TParser::DirectivaByte, {1});
    p.SeccionTexto(0x68, true);
    p.InstruccionTrap(I("trap"), 0);
    p.SeccionDatos(0, false);
    Datos(p, &TParser::DirectivaByte, {1, 2, 3, 4, 5});
  }});
  ASSERT_TRUE(m.Monta());
  // The fixed one-byte stack keeps its exact end 0x61, while the relocatable data is rounded to 8
  // bytes and starts at the word boundary after 0x6C.
  EXPECT_EQ(Bloques(m), (std::vector<Rango>{{2, 0x60, 0x61}, {0, 0x68, 0x6C}, {1, 0x70, 0x78}}));
  EXPECT_EQ(m.FDireccionDada[TipoBloque::Pila], 1);
}

TEST(Imagen, NotEnoughMemory) {
  Montador m({[](TParser& p) {
    p.SeccionDatos(0, false);
    // Relocatable blocks start at 96 (0x60), so this asks for one byte more than the memory has
    // left.
    p.DirectivaSpace(65536 - 96 + 1);
  }});
  try {
    m.Monta();
    ADD_FAILURE();
  } catch (const EFalloInterno& e) {
    EXPECT_STREQ(e.what(), "No hay memoria suficiente.");
  }
}

TEST(Imagen, FixedBlocksAreCheckedAfterPassOne) {
  // Past the memory size.
  Montador fuera({[](TParser& p) {
    // Two words from 0xFFFC end at 0x10004, four bytes past a memory of 0x10000.
    p.SeccionDatos(0xFFFC, true);
    Datos(p, &TParser::DirectivaWord, {1, 2});
  }});
  EXPECT_FALSE(fuera.Monta());
  // Monta returns at once when a source fails in pass 1, without the final warnings. Their
  // presence shows that the error came from the steps between the passes.
  EXPECT_EQ(fuera.Diagnosticos(), (V{"Error: Lectura/Escritura sobre direccion no valida.",
                                     "Aviso: No se ha definido el inicio de programa (_main).",
                                     "Aviso: No se ha definido el fin de programa (trap 0)."}));

  // Whole ranges, whatever the zones.
  TImagenMontador img;
  img.FTamMemoria = 0x1000;
  img.NuevoBloque(TipoBloque::Codigo, 0x100);
  img.Reserva(TipoBloque::Codigo, 0x20);
  img.SetReubicable(TipoBloque::Codigo, false);
  img.NuevoBloque(TipoBloque::Datos, 0x100);  // same start: the point check lets it through
  img.SetReubicable(TipoBloque::Datos, false);
  // Moving the end directly gives data [0x100, 0x108) inside code [0x100, 0x120) without a growth
  // call that could raise the collision earlier. The stack at 0x200 touches neither, so one
  // message is expected.
  img.FBloqueActual[TipoBloque::Datos]->FFin = 0x108;
  img.NuevoBloque(TipoBloque::Pila, 0x200);
  img.SetReubicable(TipoBloque::Pila, false);
  img.FBloqueActual[TipoBloque::Pila]->FFin = 0x204;
  for (uint8_t k = 0; k < 3; ++k) img.CierraBloque(k);
  EXPECT_EQ(img.CompruebaBloquesFijos(), V{"Se ha producido un solapamiento de memoria"});
}

TEST(Imagen, RunningIntoAFixedBlockWhileParsing) {
  struct Caso {
    const char* texto;
    Fuente fuente;
  } casos[] = {
      {"data grows into the fixed code",
       [](TParser& p) {
         // The code takes [0x108, 0x10C); the third data word would start at 0x108.
         p.SeccionTexto(0x108, true);
         p.InstruccionTrap(I("trap"), 0);
         p.SeccionDatos(0x100, true);
         Datos(p, &TParser::DirectivaWord, {1, 2, 3});
       }},
      {"a fixed block opened inside another",
       [](TParser& p) {
         p.SeccionTexto(0x100, true);
         Instrucciones(p, 4);
         p.SeccionDatos(0x104, true);
       }},
  };
  for (auto& c : casos) {
    Montador m({c.fuente});
    m.FijaTamMemoria(65536);
    m.IniciaPasada(1);
    EXPECT_THROW(m.yyparse(), EMBSobreescritura) << c.texto;
  }
  // Relocatable blocks have no address yet: they never collide in pass 1.
  Montador m({[](TParser& p) {
    p.SeccionDatos(0, false);
    Datos(p, &TParser::DirectivaWord, {1, 2, 3});
    p.SeccionDatos(0x1000, true);
    Datos(p, &TParser::DirectivaWord, {4});
    p.SeccionTexto(0, false);
    Instrucciones(p, 4);
  }});
  EXPECT_TRUE(m.Monta());
}

TEST(Imagen, ZoneWithARelocatableAndAFixedBlock) {
  Montador m({[](TParser& p) {
    p.SeccionDatos(0, false);
    ConEtiqueta(p, "a", [&] { Datos(p, &TParser::DirectivaWord, {0x11}); });
    p.SeccionDatos(0x1000, true);
    ConEtiqueta(p, "b", [&] { Datos(p, &TParser::DirectivaWord, {0x22}); });
    p.SeccionTexto(0, false);
    ConEtiqueta(p, "_main", [&] { p.InstruccionCarga(I("lw"), 1, 0, p.ValorIdentificador("a")); });
    p.InstruccionCarga(I("lw"), 2, 0, p.ValorIdentificador("b"));
    p.InstruccionTrap(I("trap"), 0);
  }});
  ASSERT_TRUE(m.Monta()) << testing::PrintToString(m.FMensajes);
  // Only the relocatable block and its own labels move.
  EXPECT_EQ(Bloques(m), (std::vector<Rango>{{0, 0x60, 0x6C}, {1, 0x70, 0x74}, {1, 0x1000, 0x1004}}));
  EXPECT_EQ(m.Valor("a"), 0x70);
  EXPECT_EQ(m.Valor("b"), 0x1000);
  EXPECT_EQ(m.Palabra(0x60), 0x8C010070u);
  EXPECT_EQ(m.Palabra(0x64), 0x8C021000u);
  // Words are stored high byte first, so the 0x11 of the word at 0x70 is its last byte, at 0x73.
  EXPECT_EQ(m.Byte(0x73), 0x11);
  EXPECT_EQ(m.Byte(0x1003), 0x22);
  EXPECT_EQ(m.Valor("_edata"), 0x1004);
}

TEST(Imagen, CodeKindTakesNoBytes) {
  TImagenMontador img;
  // The unary plus turns each lambda into a plain function pointer; without it the two closures
  // have different types and the list has no common element type.
  for (auto operacion : {+[](TImagenMontador& i) { i.PonByte(TipoBloque::Codigo, 1); },
                         +[](TImagenMontador& i) { i.Avanza(TipoBloque::Codigo, 1); }}) {
    try {
      operacion(img);
      ADD_FAILURE();
    } catch (const EFalloInterno& e) {
      EXPECT_STREQ(e.what(), "No puedo meter un byte en la memoria de codigo");
    }
  }
}
