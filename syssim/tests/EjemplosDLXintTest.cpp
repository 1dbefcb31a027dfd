// The example programs, assembled, run on DLXint to their end and leave what
// their comments say: the four of both models give the results SubDLX
// gives; those of the devices run with the timer interrupting, with the
// tests' short latencies and with the settings' defaults.
#include "CarpetaPrueba.h"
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

// Latencies and cache block of a run of the device examples.
struct Ajustes {
  int32_t memoria, rafaga, pantalla, teclado, bloque;
};

class EjemplosDispositivos : public EjemplosDLXint, public ::testing::WithParamInterface<Ajustes> {
protected:
  void SetUp() override {
    EjemplosDLXint::SetUp();
    const Ajustes& a = GetParam();
    Entorno.FLatenciaMemoria = a.memoria;
    Entorno.FLatenciaRafaga = a.rafaga;
    Entorno.FLatenciaPantalla = a.pantalla;
    Entorno.FLatenciaTeclado = a.teclado;
    Entorno.FTamBloque = a.bloque;
    Entorno.FCiclosIrq = 1;  // IRQ0 every 100 cycles, taken once a program runs sti
  }
  uint32_t Simbolo(const std::string& nombre) const {
    const int64_t a = Etiqueta(nombre);
    EXPECT_GE(a, 0) << nombre;
    return uint32_t(a);
  }
  // Characters, and attributes, of n cells of a screen row.
  std::string Texto(int fila, int columna, int n) const { return Celdas(fila, columna, n).first; }
  std::vector<int> Atributos(int fila, int columna, int n) const { return Celdas(fila, columna, n).second; }
  void TerminaBien(int ciclos) {
    EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::FinPrograma) << ciclos << " ciclos";
    EXPECT_TRUE(FAvisos->FCajas.empty()) << (FAvisos->FCajas.empty() ? "" : FAvisos->Textos().front());
  }

private:
  std::pair<std::string, std::vector<int>> Celdas(int fila, int columna, int n) const {
    std::pair<std::string, std::vector<int>> r;
    for (int c = columna; c < columna + n; ++c) {
      uint8_t a, ch;
      FSim->Pantalla()->LeeCelda(fila, c, a, ch);
      r.first += char(ch);
      r.second.push_back(a);
    }
    return r;
  }
};

TEST_P(EjemplosDispositivos, HolaEscribeUnaLineaEnVideoInverso) {
  CargaFichero(Ensambla("hola.s"));
  TerminaBien(Ejecuta());
  EXPECT_EQ(Texto(12, 34, 12), "Hola, DLXint");
  EXPECT_EQ(Atributos(12, 34, 12), std::vector<int>(12, 0x70));
  EXPECT_EQ(Texto(12, 33, 1) + Texto(12, 46, 1), "  ");
  EXPECT_EQ(Atributos(12, 33, 1), std::vector<int>{7});
}

TEST_P(EjemplosDispositivos, ServicioEscribeCadaCaracterConUnTrap5) {
  CargaFichero(Ensambla("servicio.s"));
  TerminaBien(Ejecuta());
  EXPECT_EQ(Palabra(0x14), Simbolo("manejador"));
  EXPECT_EQ(Texto(0, 0, 11), "Servicio 5 ");
  EXPECT_EQ(Atributos(0, 0, 10), std::vector<int>(10, 0x0F));
  EXPECT_EQ(Palabra(Simbolo("llamadas")), 10u);
  EXPECT_EQ(R(14), Simbolo("cima"));
}

TEST_P(EjemplosDispositivos, EcoEscribeLasTeclasHastaElPunto) {
  CargaFichero(Ensambla("eco.s"));
  const std::string teclas = "Hola DLX.";
  size_t siguiente = 0;
  int ciclos = 0, ultima = 0;
  TESKTeclado& t = *FSim->Teclado();
  // A key whenever the previous one was read, some cycles apart, once the
  // program has enabled IRQ1.
  while (Entorno.FMotivoParada == TMotivoParada::Ninguno && ciclos < 200000) {
    FSim->EjecutarCiclo();
    ++ciclos;
    if (siguiente < teclas.size() && (t.FRegControl & 1) && !(t.FRegEstado & 1) && ciclos - ultima > 300) {
      t.PulsaTecla(uint8_t(teclas[siguiente++]));
      ultima = ciclos;
    }
  }
  TerminaBien(ciclos);
  EXPECT_EQ(siguiente, teclas.size());
  EXPECT_EQ(Texto(0, 0, 10), "Hola DLX. ");
  EXPECT_EQ(Atributos(0, 0, 9), std::vector<int>(9, 7));
  EXPECT_EQ(Palabra(Simbolo("teclas")), 9u);
  EXPECT_EQ(Palabra(Simbolo("punto")), 1u);
  EXPECT_EQ(R(14), Simbolo("cima"));
}

TEST_P(EjemplosDispositivos, DiscoEscribeUnSectorLoLeeConIRQ5YLoMuestra) {
  const std::string texto = "Disco DLXint: sector 2, cara 1, cilindro 1";
  CargaFichero(Ensambla("disco.s"));
  TerminaBien(Ejecuta());
  EXPECT_EQ(Palabra(Simbolo("listo")), 1u);
  // The record of cylinder 1, head 1, sector 2 of the default geometry.
  const std::string imagen = LeeFichero(FDir + "/hd.dat");
  ASSERT_EQ(imagen.size(), 17418u);
  std::string sector = texto;
  sector.resize(256, '\0');
  EXPECT_EQ(imagen.substr(3546 + 16, 256), sector);
  EXPECT_EQ(Texto(5, 10, int(texto.size()) + 1), texto + " ");
  EXPECT_EQ(Atributos(5, 10, 2), (std::vector<int>{0x1E, 0x1E}));
  EXPECT_EQ(Palabra(Simbolo("leidos")), 0x44697363u);  // "Disc"
  EXPECT_EQ(R(14), Simbolo("cima"));
}

INSTANTIATE_TEST_SUITE_P(DLXint, EjemplosDispositivos,
                         ::testing::Values(Ajustes{2, 1, 1, 1, 16}, Ajustes{15, 10, 15, 10, 32}),
                         [](const auto& i) { return i.index == 0 ? std::string("Cortas") : std::string("Defecto"); });

}  // namespace
