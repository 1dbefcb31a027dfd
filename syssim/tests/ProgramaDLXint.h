/*
 * Takes a test from instruction words to results. The dlx functions encode the words, Carga writes
 * them to a program file and loads it, Ejecuta or Instruccion advance the simulator, and R and
 * Palabra read the outcome. Settings and the reason for a stop travel through the global Entorno,
 * so SetUp resets and fills it before a simulator is built. Nuevo or one of the load methods must
 * run before a member that uses FSim.
 */
#pragma once
// A DLXint computer for tests: Entorno with short latencies and a data
// directory of its own, the program built from instruction words (code at
// 0x100, data at 0x2000, stack 0x8000..0x80FF), and runs by cycles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../common/tests/ConstructorKES.h"
#include "Avisos.h"
#include "Memoria.h"
#include "SimuDLXint.h"
#include "VentanasRutaDatos.h"
#include "VentanasSinPantalla.h"
#include "VentanasSistema.h"

namespace dlx {
// The mask keeps a negative immediate from overwriting the register and opcode fields: ADDI(1, 1,
// -1) gives 0x2021FFFF. Register numbers are not masked and must be 0 to 31.
inline uint32_t I(uint32_t op, uint32_t rs1, uint32_t rd, int32_t inm) {
  return op << 26 | rs1 << 21 | rd << 16 | (uint32_t(inm) & 0xFFFFu);
}
// The opcode field stays 0 and the low bits select the operation: ADD(2, 2, 1) gives 0x00411020.
inline uint32_t R(uint32_t funcion, uint32_t rd, uint32_t rs1, uint32_t rs2) {
  return rs1 << 21 | rs2 << 16 | rd << 11 | funcion;
}
inline uint32_t J(uint32_t op, int32_t desplazamiento) { return op << 26 | (uint32_t(desplazamiento) & 0x3FFFFFFu); }
inline uint32_t ADD(uint32_t rd, uint32_t a, uint32_t b) { return R(0x20, rd, a, b); }
inline uint32_t ADDI(uint32_t rd, uint32_t a, int32_t k) { return I(0x08, a, rd, k); }
inline uint32_t LHI(uint32_t rd, uint32_t k) { return I(0x0F, 0, rd, int32_t(k)); }
inline uint32_t ORI(uint32_t rd, uint32_t a, uint32_t k) { return I(0x0D, a, rd, int32_t(k)); }
inline uint32_t LW(uint32_t rd, int32_t d, uint32_t rs) { return I(0x23, rs, rd, d); }
inline uint32_t LB(uint32_t rd, int32_t d, uint32_t rs) { return I(0x20, rs, rd, d); }
inline uint32_t LBU(uint32_t rd, int32_t d, uint32_t rs) { return I(0x24, rs, rd, d); }
// Stores carry the register to be saved in the field where loads have their destination, so SW(d,
// 0, 1) writes r1 to address d.
inline uint32_t SW(int32_t d, uint32_t rs, uint32_t v) { return I(0x2B, rs, v, d); }
inline uint32_t SB(int32_t d, uint32_t rs, uint32_t v) { return I(0x28, rs, v, d); }
// k counts words from the branch's own address, not bytes: a branch at 0x110 with k = -2 goes to
// 0x108.
inline uint32_t BEQZ(uint32_t rs, int32_t k) { return I(0x04, rs, 0, k); }
inline uint32_t BNEZ(uint32_t rs, int32_t k) { return I(0x05, rs, 0, k); }
inline uint32_t TRAP(int32_t n) { return J(0x11, n); }
inline uint32_t STI() { return 0x17u << 26; }
inline uint32_t CLI() { return 0x16u << 26; }
inline uint32_t IRET() { return 0x1Eu << 26; }
inline uint32_t NOP() { return ADD(0, 0, 0); }
}  // namespace dlx

// The disk, cache and latencies of the tests: short latencies and a small
// cache, so that fills and copy-backs come soon.
inline void AjustesPruebaDLXint() {
  Entorno.FFicheroDisco = "hd.dat";
  Entorno.FCaras = 2;
  Entorno.FCilindros = 8;
  Entorno.FSectores = 4;
  Entorno.FBytesPorSector = 256;
  // With 32 blocks the cache holds 512 bytes, so Datos and Datos + 0x200 compete for the same
  // place and a second access can force a copy-back.
  Entorno.FTamBloque = 16;
  Entorno.FNumBloques = 32;
  Entorno.FLatenciaMemoria = 2;
  Entorno.FLatenciaRafaga = 1;
  Entorno.FLatenciaPantalla = 1;
  Entorno.FLatenciaTeclado = 1;
  Entorno.FLatenciaDisco = 1;
  Entorno.FPosicionamientoDisco = 2;
  Entorno.FTransferenciaDisco = 2;
  Entorno.FCiclosIrq = 0;
  Entorno.FTamMemoria = 64;
}

// A word as the processor sees it: from the cache when its block is there.
inline uint32_t PalabraVista(TSimuDLXint& s, uint32_t a) {
  uint32_t w;
  // The cache must be asked first, because a stored word may not have been copied back to memory
  // yet.
  if (s.MC()->EstaEnCache(a, w)) return w;
  TVectorBytes bytes(0, 3);
  s.Memoria().LeeBloque(int32_t(a), 4, bytes);
  // The byte at the lowest address is the most significant: 01 02 03 04 gives 0x01020304.
  return uint32_t(bytes.LeeByte(0)) << 24 | uint32_t(bytes.LeeByte(1)) << 16 | uint32_t(bytes.LeeByte(2)) << 8 |
         bytes.LeeByte(3);
}

class SistemaDLXint : public ::testing::Test {
protected:
  static constexpr uint32_t Codigo = 0x100;
  static constexpr uint32_t Datos = 0x2000;
  static constexpr uint32_t Pila = 0x8000;

  void SetUp() override {
    ReiniciaEntorno();
    char plantilla[] = "/tmp/kesu_dlxintXXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    FDir = plantilla;
    Entorno.FDirDatos = FDir + "/";
    Entorno.FDirAyuda = FDir + "/";
    AjustesPruebaDLXint();
    Entorno.FColorDatosActivo = 0x0000FF;
    Entorno.FColorDatosInactivo = 0x000000;
    Entorno.FColorBusActivo = 0x00FF00;
    Entorno.FColorBusInactivo = 0x808080;
    Entorno.FColorCortocircuito = 0x123456;
  }
  void TearDown() override {
    // The simulator goes first, while its directory and its settings in Entorno still exist.
    FSim.reset();
    std::filesystem::remove_all(FDir);
    ReiniciaEntorno();
  }

  TSimuDLXint& Nuevo() {
    // Replaces an earlier simulator, so references obtained from that one are no longer valid.
    FSim = std::make_unique<TSimuDLXint>(FPropietario, nullptr);
    return *FSim;
  }
  // Loads as the main window does: reset, load, vector table.
  TSimuDLXint& CargaFichero(const std::string& fichero) {
    if (!FSim) Nuevo();
    FSim->Reiniciar();
    FSim->CargarPrograma(fichero);
    FSim->EscribeTablaVectores();
    return *FSim;
  }
  TSimuDLXint& Carga(std::vector<uint32_t> codigo, std::vector<uint8_t> datos = std::vector<uint8_t>(64),
                     bool conPila = true) {
    ConstructorKES k;
    k.entrada = Codigo;
    k.Codigo(Codigo, std::move(codigo)).Datos(Datos, std::move(datos));
    // Without this block the program has no stack zone in the memory map.
    if (conPila) k.Datos(Pila, std::vector<uint8_t>(256), 2);
    return CargaFichero(k.Guarda(FDir + "/prog.kes"));
  }
  // Runs to a stop; the cycles it took.
  int Ejecuta(int limite = 100000) {
    // At least one cycle runs. A program that does not stop ends at limite with FMotivoParada
    // still Ninguno, so the reason has to be checked along with the count.
    int n = 0;
    do {
      FSim->EjecutarCiclo();
      ++n;
    } while (Entorno.FMotivoParada == TMotivoParada::Ninguno && n < limite);
    return n;
  }
  // Cycles until an instruction completes (or the run stops).
  int Instruccion(int limite = 1000) {
    int n = 0;
    do {
      FSim->EjecutarCiclo();
      ++n;
    } while (!Entorno.FInstruccionCompletada && Entorno.FMotivoParada == TMotivoParada::Ninguno && n < limite);
    return n;
  }
  // Puts the memory blocks holding a .. a + n - 1 in the cache, clean.
  void Calienta(uint32_t a, uint32_t n) {
    TListBloques& b = *FSim->MC()->Bloques();
    const uint32_t t = uint32_t(b.TamBloque());
    // Rounds a down to a block start, which needs a block size that is a power of two. With
    // 16-byte blocks, a = 0x2008 and n = 16 load the blocks at 0x2000 and 0x2010.
    for (uint32_t base = a & ~(t - 1); base < a + n; base += t) {
      uint32_t etiqueta;
      int32_t indice, desplazamiento;
      b.DescomponeDireccion(base, etiqueta, indice, desplazamiento);
      TVectorBytes bytes(0, int32_t(t) - 1);
      FSim->Memoria().LeeBloque(int32_t(base), int32_t(t), bytes);
      // What the cache held at this index is overwritten without being copied back, so a pending
      // store there would be lost.
      for (uint32_t k = 0; k < t; ++k) b.EscribeByte(indice, int32_t(k), bytes.LeeByte(int32_t(k)));
      b.SetValido(indice, true);
      b.SetEtiqueta(indice, etiqueta);
      b.SetSucio(indice, false);
    }
  }
  uint32_t R(int n) const { return FSim->UCP()->R(uint32_t(n)); }
  uint32_t Palabra(uint32_t a) const { return PalabraVista(*FSim, a); }

  std::string FDir;
  TPropietarioSinPantalla FPropietario;
  GuionAvisos FAvisos;
  GuionVentanasRutaDatos FVentanas;
  GuionVentanasSistema FVentanasSistema;
  // Declared last and therefore destroyed first, before the owner it was built with.
  std::unique_ptr<TSimuDLXint> FSim;
};
