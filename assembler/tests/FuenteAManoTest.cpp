#include <gtest/gtest.h>

#include "FuentesPrueba.h"

// One source through scanner, grammar and both passes; every word and byte
// below is worked out by hand, not taken from the assembler's tables.
TEST(FuenteAMano, WordsAndBytesOfAWholeSource) {
  CarpetaPrueba c;
  std::string fuente = c.Escribe("mano.s",
                                 "; prueba\n"
                                 "\t.data\n"
                                 "uno:\t.byte 300, -1\n"
                                 "\t.align 2\n"
                                 "dos:\t.half -1, 0x1234\n"
                                 "\t.word 0x01020304, memSize\n"
                                 "cad:\t.ascii \"a\\\"b\", \"c\"\n"
                                 "\t.asciiz \"xy\"\n"
                                 "\t.space 3\n"
                                 "\t.text\n"
                                 "_main:\tadd r1, r2, 5\n"
                                 "\taddi r1, r2, -1\n"
                                 "\tbeqz r1, atras\n"
                                 "atras:\tbnez r2, _main\n"
                                 "\tj fin\n"
                                 "\tlhi r4, 0xBEEF\n"
                                 "\tlw r3, dos(r0)\n"
                                 "\tsw -4(r5), r6\n"
                                 "fin:\ttrap 0\n");
  VisorPrueba visor;
  TParserDLX p(visor);
  p.FDirTemporal = c.Dir();
  ASSERT_TRUE(p.DosPasadas(65536, {fuente})) << testing::PrintToString(p.FMensajes);
  ASSERT_EQ(p.FImagen.FBloques.size(), 2u);

  const TMElem& codigo = *p.FImagen.FBloques[0];
  ASSERT_EQ(codigo.FTipo, TipoBloque::Codigo);
  EXPECT_EQ(codigo.FInicio, 0x60);
  const uint32_t palabras[] = {
      0x20410005,  // add r1, r2, 5 taken as addi
      0x2041FFFF,  // addi r1, r2, -1
      0x10200001,  // beqz r1 from 0x68 to 0x6C: one word
      0x1440FFFD,  // bnez r2 from 0x6C back to 0x60: -3 words
      0x08000004,  // j from 0x70 to 0x80
      0x3C04BEEF,  // lhi r4, 0xBEEF
      0x8C03008C,  // lw r3 from dos (0x8C)
      0xACA6FFFC,  // sw -4(r5), r6
      0x44000000,  // trap 0
  };
  ASSERT_EQ(codigo.FFin, 0x60 + 4 * static_cast<int32_t>(std::size(palabras)));
  for (size_t i = 0; i < std::size(palabras); ++i)
    EXPECT_EQ(codigo.Palabras()->LeePalabra(static_cast<int32_t>(0x60 + 4 * i)), palabras[i]) << i;

  // Data 4 bytes after the code; memory is big-endian.
  const TMElem& datos = *p.FImagen.FBloques[1];
  ASSERT_EQ(datos.FTipo, TipoBloque::Datos);
  EXPECT_EQ(datos.FInicio, 0x88);
  const std::vector<int> bytes = {
      0x2C, 0xFF,                   // .byte 300, -1: the low 8 bits
      0x00, 0x00,                   // .align 2 up to the next label
      0xFF, 0xFF, 0x12, 0x34,       // .half -1, 0x1234
      0x01, 0x02, 0x03, 0x04,       // .word 0x01020304
      0x00, 0x01, 0x00, 0x00,       // memSize = 65536
      'a',  '\\', '"',  'b',  'c',  // no escape is translated
      'x',  'y',  0x00,             // .asciiz
      0x00, 0x00, 0x00,             // .space 3
      0x00,                         // rounded up to a word
  };
  ASSERT_EQ(datos.FFin - datos.FInicio, static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i)
    EXPECT_EQ(datos.Bytes()->LeeByte(static_cast<int32_t>(0x88 + i)), bytes[i]) << i;

  auto valor = [&](const char* nombre) {
    TSimbolo* s = p.Busca(nombre);
    return s ? s->FValor : -1;
  };
  EXPECT_EQ(valor("dos"), 0x8C);
  EXPECT_EQ(valor("cad"), 0x98);
  EXPECT_EQ(valor("_edata"), 0xA4);
  EXPECT_EQ(valor("_etext"), 0x84);
}
