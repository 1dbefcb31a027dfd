// The disk controller as a program on the whole computer drives it: a
// sector written through the data register and read back by polling the
// status, the image file holding it where the geometry places it.
#include <fstream>

#include "FuentesPrueba.h"
#include "ProgramaDLXint.h"

namespace {
// Writes 0x0000, 0x0001, ... 0x007F into sector 2 of cylinder 1, head 1;
// then reads the sector into "leidos". The read command comes right after
// the last data word, while the write transfer may still run.
const char* const kPrograma = R"(
        .data
disco:  .word   0xFFFF91F0
leidos: .space  256
        .text
_main:  lw      r1, disco
        addi    r2, r0, 1
        sb      4(r1), r2
        sb      6(r1), r2
        addi    r2, r0, 2
        sb      3(r1), r2
        addi    r2, r0, 0x30
        sb      7(r1), r2
pide:   lbu     r3, 7(r1)
        andi    r3, r3, 0x08
        beqz    r3, pide
        add     r0, r0, r0
        add     r4, r0, r0
        addi    r5, r0, 128
escribe: sh     0(r1), r4
        addi    r4, r4, 1
        sub     r7, r4, r5
        bnez    r7, escribe
        add     r0, r0, r0
        addi    r2, r0, 0x20
        sb      7(r1), r2
ocupado: lbu    r3, 7(r1)
        andi    r3, r3, 0x80
        bnez    r3, ocupado
        add     r0, r0, r0
        add     r4, r0, r0
        addi    r8, r0, leidos
lee:    lhu     r6, 0(r1)
        sh      0(r8), r6
        addi    r8, r8, 2
        addi    r4, r4, 1
        sub     r7, r4, r5
        bnez    r7, lee
        add     r0, r0, r0
        lbu     r9, 7(r1)
        trap    0
)";

struct Tiempos {
  int32_t acceso, posicionamiento, transferencia;
};

class DiscoEnElSistema : public SistemaDLXint, public ::testing::WithParamInterface<Tiempos> {};

TEST_P(DiscoEnElSistema, EscribeYLeeUnSectorPorSusRegistros) {
  Entorno.FLatenciaDisco = GetParam().acceso;
  Entorno.FPosicionamientoDisco = GetParam().posicionamiento;
  Entorno.FTransferenciaDisco = GetParam().transferencia;
  const std::string fuente = FDir + "/disco.s";
  std::ofstream(fuente) << kPrograma;
  VisorPrueba visor;
  ASSERT_TRUE(EjecutaParser(visor, FDir + "/", {fuente}, FDir + "/disco.kes", 65536, 32768));
  CargaFichero(FDir + "/disco.kes");
  Ejecuta();
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
  EXPECT_TRUE(FAvisos->FCajas.empty()) << (FAvisos->FCajas.empty() ? "" : FAvisos->Textos().front());
  std::string esperado;
  for (int k = 0; k < 128; ++k) esperado += std::string{'\0', char(k)};
  // The file: the record of cylinder 1, head 1, sector 2 at 10 + 272 * 13.
  std::ifstream f(FDir + "/hd.dat", std::ios::binary);
  std::string imagen((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_EQ(imagen.size(), 17418u);
  EXPECT_EQ(imagen.substr(3546 + 16, 256), esperado);
  EXPECT_EQ(imagen.substr(10 + 16, 256), std::string(256, '\0'));
  // What the program read back.
  uint32_t leidos = 0;
  for (const auto& e : FSim->Memoria().Etiquetas())
    if (e->FNombre == "leidos") leidos = e->FValor;
  ASSERT_NE(leidos, 0u);
  std::string leido;
  for (uint32_t a = leidos; a < leidos + 256; a += 4)
    for (int b = 3; b >= 0; --b) leido += char(Palabra(a) >> (8 * b));
  EXPECT_EQ(leido, esperado);
  EXPECT_EQ(R(9), 0u);  // idle once the sector was read out
  EXPECT_EQ(FSim->Disco()->FFase, TESKHD::Reposo);
}

INSTANTIATE_TEST_SUITE_P(DLXint, DiscoEnElSistema,
                         ::testing::Values(Tiempos{1, 2, 2}, Tiempos{10, 15, 50}, Tiempos{0, 0, 0}),
                         [](const auto& i) { return "Tiempos" + std::to_string(i.index); });
}  // namespace
