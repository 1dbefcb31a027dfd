// The example programs, assembled, run on DLXint to their end and leave what
// their comments say, the same results SubDLX gives.
#include "FuentesPrueba.h"
#include "ProgramaDLXint.h"

namespace {

class EjemplosDLXint : public SistemaDLXint {
protected:
  // Assembled as KESU has it done: 64 KB of memory, 32 KB of stack.
  std::string Ensambla(const std::string& fuente) {
    VisorPrueba visor;
    const std::string kes = FDir + "/" + fuente + ".kes";
    EXPECT_TRUE(EjecutaParser(visor, FDir + "/", {std::string(KESU_EJEMPLOS) + "/" + fuente}, kes, 65536, 32768));
    EXPECT_EQ(visor.FVeces, 0) << "no incidences";
    return kes;
  }
  int64_t Etiqueta(const std::string& nombre) const {
    for (const auto& e : FSim->Memoria().Etiquetas())
      if (e->FNombre == nombre) return e->FValor;
    return -1;
  }
};

TEST_F(EjemplosDLXint, LeaveWhatTheirCommentsSay) {
  struct Caso {
    const char* fuente;
    const char* palabra;
    int registro;
    uint32_t valor;
  };
  const Caso casos[] = {
      {"suma.s", "suma", 3, 150},
      {"maximo.s", "maximo", 3, 93},
      {"factorial.s", "resultado", 2, 120},
      {"longitud.s", "longitud", 3, 9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fuente);
    CargaFichero(Ensambla(c.fuente));
    Ejecuta();
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma);
    EXPECT_TRUE(FAvisos->FCajas.empty()) << (FAvisos->FCajas.empty() ? "" : FAvisos->Textos().front());
    EXPECT_EQ(R(c.registro), c.valor);
    const int64_t a = Etiqueta(c.palabra);
    ASSERT_GE(a, 0);
    EXPECT_EQ(Palabra(uint32_t(a)), c.valor);
    // A re-run from the reset gives the same.
    const int32_t ciclos = FSim->Ciclos();
    FSim->Reiniciar();
    FSim->CargarPrograma(FSim->Fichero());
    FSim->EscribeTablaVectores();
    EXPECT_EQ(R(c.registro), 0u);
    Ejecuta();
    EXPECT_EQ(R(c.registro), c.valor);
    EXPECT_EQ(FSim->Ciclos(), ciclos);
  }
}

}  // namespace
