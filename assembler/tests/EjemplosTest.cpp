// The example programs assemble on the SubDLX subset without incidences and
// leave what their comments say, run here by a small reference interpreter
// of the subset (add, sub, slt, sltu, lw, sw, beqz, bnez, trap 0).
#include <gtest/gtest.h>

#include <map>

#include "FichDLX.h"
#include "FuentesPrueba.h"
#include "MemBlock.h"
#include "TablaSimbolos.h"

namespace {

// Loads an image into a word-addressed map and runs it. Lookups use at, so a fetch, load or store
// at an unaligned address or outside the image throws and does not silently create a word.
struct Maquina {
  std::map<uint32_t, uint32_t> memoria;  // word address -> word
  int32_t r[32] = {};

  explicit Maquina(const TMemBlock& imagen) {
    // A block holds either words or bytes. Bytes are joined high byte first, four at a time, so a
    // byte block must span whole words.
    for (const auto& b : imagen.FBloques)
      for (int32_t a = b->FInicio; a < b->FFin; a += 4) {
        uint32_t w = 0;
        if (b->Palabras())
          w = b->Palabras()->LeePalabra(a);
        else
          for (int k = 0; k < 4; ++k) w = (w << 8) | b->Bytes()->LeeByte(a + k);
        memoria[static_cast<uint32_t>(a)] = w;
      }
  }
  // Runs from the entry to trap 0; false on an instruction outside the subset.
  bool Ejecuta(uint32_t pc) {
    // The step limit turns an endless loop into a failed run.
    for (int pasos = 0; pasos < 100000; ++pasos) {
      uint32_t i = memoria.at(pc);
      // For 0x00430820 this gives op 0, rs1 2, rs2 3, rd 1 and f 32, an add into register 1.
      uint32_t op = i >> 26, rs1 = (i >> 21) & 31, rs2 = (i >> 16) & 31, rd = (i >> 11) & 31, f = i & 2047;
      // Sign-extends the 16-bit immediate: 0xFFFE becomes -2.
      int32_t inm = static_cast<int16_t>(i & 0xFFFF);
      uint32_t siguiente = pc + 4;
      switch (op) {
        case 0:
          if (f == 32)
            r[rd] = static_cast<int32_t>(static_cast<uint32_t>(r[rs1]) + static_cast<uint32_t>(r[rs2]));
          else if (f == 34)
            r[rd] = static_cast<int32_t>(static_cast<uint32_t>(r[rs1]) - static_cast<uint32_t>(r[rs2]));
          else if (f == 42)
            r[rd] = r[rs1] < r[rs2];
          else if (f == 18)
            r[rd] = static_cast<uint32_t>(r[rs1]) < static_cast<uint32_t>(r[rs2]);
          else
            return false;
          break;
        // Loads use the rs2 field as the destination; only register operations write rd.
        case 35: r[rs2] = static_cast<int32_t>(memoria.at(static_cast<uint32_t>(r[rs1] + inm))); break;
        case 43: memoria.at(static_cast<uint32_t>(r[rs1] + inm)) = static_cast<uint32_t>(r[rs2]); break;
        case 4:
          // The offset counts words from the branch itself: at 0x70, an immediate of -2 goes to
          // 0x68.
          if (r[rs1] == 0) siguiente = pc + static_cast<uint32_t>(inm * 4);
          break;
        case 5:
          if (r[rs1] != 0) siguiente = pc + static_cast<uint32_t>(inm * 4);
          break;
        // Only 0x44000000, trap 0, ends the run successfully.
        case 17: return (i & 0x3FFFFFF) == 0;
        default: return false;
      }
      // Register 0 must read as zero even after an instruction has written to it.
      r[0] = 0;
      pc = siguiente;
    }
    return false;
  }
};

}  // namespace

// Each program is assembled to a file and read back before it runs, so the file format is
// exercised too. The result has to be in the given register and also in memory under the given
// label.
TEST(Ejemplos, DejanLoQueDicenSusComentarios) {
  struct Caso {
    std::string fuente, palabra;
    int registro;
    int32_t valor;
  };
  const Caso casos[] = {
      {"suma.s", "suma", 3, 150},
      {"maximo.s", "maximo", 3, 93},
      {"factorial.s", "resultado", 2, 120},
      {"longitud.s", "longitud", 3, 9},
  };
  for (const auto& c : casos) {
    CarpetaPrueba carpeta;
    VisorPrueba visor;
    // KESU_TEST_DATA is assembler/tests/data of the source tree.
    std::string fuente =
        (std::filesystem::path(KESU_TEST_DATA).parent_path().parent_path().parent_path() / "examples" / c.fuente)
            .string();
    ASSERT_TRUE(EjecutaParser(visor, carpeta.Dir(), {fuente}, carpeta.Dir() + "p.kes", 65536, 32768)) << c.fuente;
    EXPECT_EQ(visor.FVeces, 0) << c.fuente;  // no warnings
    uint32_t entrada;
    uint8_t subdlx, pila;
    std::vector<std::string> fuentes;
    TTablaSimbolos simbolos;
    TMemBlock imagen;
    TFichDLX().Lee(carpeta.Dir() + "p.kes", entrada, subdlx, pila, fuentes, simbolos, imagen);
    EXPECT_EQ(subdlx, 1) << c.fuente;
    Maquina m(imagen);
    ASSERT_TRUE(m.Ejecuta(entrada)) << c.fuente;
    EXPECT_EQ(m.r[c.registro], c.valor) << c.fuente;
    // Stays -1 when no symbol has exactly that output name, which the assertion below reports
    // before memory is read.
    int32_t direccion = -1;
    for (const auto& s : simbolos.FSimbolos)
      if (s->FNombreSalida == c.palabra) direccion = s->FValor;
    ASSERT_GE(direccion, 0) << c.fuente;
    EXPECT_EQ(static_cast<int32_t>(m.memoria.at(static_cast<uint32_t>(direccion))), c.valor) << c.fuente;
  }
}
