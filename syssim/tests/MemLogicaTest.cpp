// The logical memory view: its map and its three memory elements, which see
// memory through the cache.
#include <gtest/gtest.h>

#include "ListaBreakPoint.h"
#include "ProgramaDLXint.h"
#include "VistaMapaMem.h"
#include "VistaMemoria.h"

using namespace dlx;

namespace {
class MemoriaLogica : public SistemaDLXint {
protected:
  // A store whose word stays in the cache, then a load whose block takes its place.
  TSimuDLXint& CargaEscritura() {
    return Carga({ADDI(1, 0, 0x55), SW(int32_t(Datos), 0, 1), LW(2, int32_t(Datos) + 0x200, 0), TRAP(0)},
                 std::vector<uint8_t>(0x240));
  }
  // The value text of the data element's first window at the address, as its window draws it.
  static std::string Valor(TEOMD& md, uint32_t a, std::string* marca = nullptr) {
    auto* w = dynamic_cast<TVentanaSinPantalla*>(md.Ventanas().GetVentana(0));
    EXPECT_NE(w, nullptr);
    if (!w) return "";
    TVistaMemoriaDatos v;
    v.FLee = w->FMD.Lee;
    v.FZona = w->FMD.Zona;
    v.FCache = w->FMD.Cache;
    v.FVistaLogica = w->FMD.VistaLogica;
    v.SetZona(w->FMD.Inicio, w->FMD.Fin);
    const int32_t f = v.FilaDe(a);
    if (marca) *marca = v.Celda(f, TVistaMemoriaDatos::ColCache);
    return v.Celda(f, TVistaMemoriaDatos::ColValor).substr(0, 10);
  }
};
}  // namespace

TEST_F(MemoriaLogica, TheMapIsOneWindowInTheLogicalViewBuiltAnewAfterItCloses) {
  CargaEscritura();
  TMemLogica& l = FSim->MemLogica();
  TEOMD& md = l.Memorias().MemDatos();
  EXPECT_EQ(md.FVistaLogica, 0);  // until the map is first shown
  EXPECT_EQ(md.FMemoria, &FSim->Memoria());
  FSim->ToggleMemoriaLogica();
  FSim->ToggleMemoriaLogica();
  ASSERT_EQ(FVentanasSistema->FMapasHechos, 1);
  TMapaSinPantalla* mapa = FVentanasSistema->UltimoMapa();
  ASSERT_NE(mapa, nullptr);
  EXPECT_EQ(mapa->FActivaciones, 2);
  EXPECT_EQ(mapa->FVista.FVistaLogica, 1);
  EXPECT_EQ(mapa->FVista.FNombreLargo, "Mapa de Memoria Principal   - Vista Lógica");
  EXPECT_EQ(mapa->FVista.FNombreCorto, "Mem.Lógica");
  EXPECT_EQ(mapa->FVista.FColores.FColorCodigo, ColoresVistaLogica.FColorCodigo);
  EXPECT_EQ(mapa->FVista.FMemDatos, &md);
  EXPECT_EQ(mapa->FVista.FMemInstrucciones, &l.Memorias().MemInstrucciones());
  EXPECT_EQ(mapa->FVista.FMemPila, &l.Memorias().MemPila());
  EXPECT_FALSE(mapa->FVista.FZonas.empty());
  for (TEOMemoria* e : {static_cast<TEOMemoria*>(&md), static_cast<TEOMemoria*>(&l.Memorias().MemInstrucciones()),
                        static_cast<TEOMemoria*>(&l.Memorias().MemPila())})
    EXPECT_EQ(e->FVistaLogica, 1);
  EXPECT_EQ(md.FAyuda, 182);  // ONLINE.HLP's logical map topic

  // The physical map is a window of its own.
  FSim->MP()->MuestraMapa();
  EXPECT_EQ(FVentanasSistema->FMapasHechos, 2);
  EXPECT_EQ(FVentanasSistema->UltimoMapa()->FVista.FVistaLogica, 0);
  EXPECT_EQ(l.Memorias().Mapa(), mapa);

  // Closed by the user: the next request builds it with the program loaded now.
  mapa->Cierra();
  EXPECT_EQ(l.Memorias().Mapa(), nullptr);
  Carga({TRAP(0)}, std::vector<uint8_t>(8), false);
  FSim->ToggleMemoriaLogica();
  EXPECT_EQ(FVentanasSistema->FMapasHechos, 3);
  ASSERT_NE(l.Memorias().Mapa(), nullptr);
  for (const TMapaMemElem& z : FVentanasSistema->UltimoMapa()->FVista.FZonas) EXPECT_NE(z.FTipo, tzmPila);
}

TEST_F(MemoriaLogica, ACachedStoreShowsInTheLogicalWindowUntilItIsCopiedBack) {
  CargaEscritura();
  FSim->ToggleMemoriaLogica();
  TEOMD& logica = FSim->MemLogica().Memorias().MemDatos();
  TEOMD& fisica = FSim->MP()->MemDatos();
  logica.AbreNuevaVentana();
  fisica.AbreNuevaVentana();
  auto* w = dynamic_cast<TVentanaSinPantalla*>(logica.Ventanas().GetVentana(0));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FMD.Titulo, "Memoria de Datos #1  - Vista Logica");
  EXPECT_EQ(w->FMD.ContextoAyuda, TemaAyuda::MemoriaDatosLogica);
  Instruccion();
  Instruccion();  // the store
  std::string marca;
  EXPECT_EQ(Valor(logica, Datos, &marca), "0x00000055");
  EXPECT_EQ(marca, "EN_CACHE");
  EXPECT_EQ(Valor(fisica, Datos, &marca), "0x00000000");
  EXPECT_EQ(marca, "");
  Ejecuta();  // the load replaces the dirty block
  EXPECT_EQ(Entorno.FBloquesCopiados, 1u);
  EXPECT_EQ(Valor(logica, Datos, &marca), "0x00000055");
  EXPECT_EQ(marca, "");
  EXPECT_EQ(Valor(fisica, Datos), "0x00000055");
}

TEST_F(MemoriaLogica, ABreakpointSetInTheLogicalViewStopsTheRun) {
  CargaEscritura();
  FSim->ToggleMemoriaLogica();
  TListaBreakPoint* lista = FSim->MemLogica().Memorias().MemInstrucciones().FBreakPoints;
  ASSERT_NE(lista, nullptr);
  lista->Anade(Codigo + 8, true, TBreakPoint::Instruccion, 1);
  Ejecuta();
  EXPECT_EQ(Entorno.FMotivoParada, TMotivoParada::PuntoParada);
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"BreakPoint en dirección 0x00000108"});
}
