// The cache contents window, the two controller dialogs and the memory map,
// as their logic sees them: the texts they show, and how they follow a run
// opened from the elements' menus.
#include <gtest/gtest.h>

#include "ListBloques.h"
#include "ProgramaDLXint.h"
#include "VistaCache.h"
#include "VistaMapaMem.h"

using namespace dlx;

namespace {
// The grid has one row per 32-bit word, so a block of 32 bytes gives 8 rows and one of 4 bytes
// gives 1. Before any blocks are set it has 32 rows.
TEST(VistaCache, ElArbolYLaRejillaSiguenLaGeometriaDeLosBloques) {
  struct Caso {
    int32_t tam, num, filas;
  } casos[] = {{32, 64, 8}, {4, 32, 1}, {128, 1024, 32}, {16, 256, 4}};
  for (const Caso& c : casos) {
    // Declared before the view because the view is handed its address; the list is thus destroyed
    // after the view.
    TListBloques bloques(c.tam, c.num);
    TVistaCache v;
    EXPECT_EQ(v.Filas(), 32) << "sin bloques";
    v.SetBloques(&bloques);
    EXPECT_EQ(v.TextoRaiz(), "Memoria Cache (" + std::to_string(c.num) + " bloques)");
    EXPECT_EQ(v.NumBloques(), c.num);
    EXPECT_EQ(v.TextoDatos(), "Datos (" + std::to_string(c.tam) + " bytes)");
    EXPECT_EQ(v.Filas(), c.filas);
  }
  EXPECT_EQ(TVistaCache::TextoBloque(63), "Bloque 63");
}

// The picture depends on the dirty and valid bits alone, while the directory line also prints the
// tag as eight hex digits. The four cases cover each combination of the two bits, including dirty
// but invalid.
TEST(VistaCache, ImagenYLineaDeDirectorioPorLosBitsDelBloque) {
  struct Caso {
    bool sucio, valido;
    uint32_t etiqueta;
    TImagenCache imagen;
    const char* linea;
  } casos[] = {
      {false, false, 0xFFFFFFFF, icLimpioInvalido, "Marca= 0xFFFFFFFF, cb=0, valid=0"},
      {false, true, 0x12, icLimpioValido, "Marca= 0x00000012, cb=0, valid=1"},
      {true, true, 0xABCDE, icSucioValido, "Marca= 0x000ABCDE, cb=1, valid=1"},
      {true, false, 0, icSucioInvalido, "Marca= 0x00000000, cb=1, valid=0"},
  };
  for (const Caso& c : casos) {
    TBloque b(16);
    b.FSucio = c.sucio;
    b.FValido = c.valido;
    b.FEtiqueta = c.etiqueta;
    EXPECT_EQ(ImagenBloque(b), c.imagen);
    // The picture's value is also its index in the table of names, so the enumeration and the
    // table must keep the same order.
    EXPECT_STREQ(NombresImagenesCache[ImagenBloque(b)], NombresImagenesCache[size_t(c.imagen)]);
    EXPECT_EQ(TextoDirectorio(b), c.linea);
  }
}

// Groups are taken from the most significant end: 0x41204243 in bytes reads 65, 32, 66, 67, and
// 0xFFFF0002 in signed halves reads -1, 2. In the ASCII format the hex bytes come first and then
// the characters, where 0x20, 0x2F and 0x80 show as a dot but 0x30 and 0x7F as themselves.
TEST(VistaCache, FormatoDeCadaFila) {
  struct Caso {
    TPresentacionDato p;
    uint8_t agrupa;
    uint32_t valor;
    const char* texto;
  } casos[] = {
      {tpdASCII, 32, 0x41204243, "41 20 42 43    A.BC"},
      {tpdASCII, 32, 0x307F802F, "30 7F 80 2F    0\x7F.."},
      {tpdNatural, 8, 0x41204243, "65  32  66  67"},
      {tpdEntero, 16, 0xFFFF0002, "-1  2    "},
  };
  TListBloques bloques(16, 32);
  for (const Caso& c : casos) {
    TVistaCache v;
    v.SetBloques(&bloques);
    // With false the format applies to the given row only, here row 1, so row 0 must still come
    // out in hexadecimal.
    v.FFormatos.Cambia(false, 1, c.p, c.agrupa);
    EXPECT_EQ(v.FormateaPalabra(1, c.valor), c.texto);
    EXPECT_EQ(v.FormateaPalabra(0, 0x41204243), "0x41204243      ") << "las demás filas, en hexadecimal";
  }
}

TEST(VistaCache, ElFormatoDeUnaFilaEsDeLaFilaSeaCualSeaElBloque) {
  TListBloques bloques(16, 32);
  // Byte offset 8 is the third word of the block, which is row 2 of the grid.
  bloques.EscribePalabra(3, 8, 0x41424344);
  bloques.SetDirBase(3, 0x130);
  bloques.EscribePalabra(5, 8, 0x31323334);
  bloques.SetDirBase(5, 0x150);
  TVistaCache v;
  v.SetBloques(&bloques);
  // The format is stored by row number and not by block: set once here, it applies to row 2 of
  // block 3 and then to row 2 of block 5.
  v.FFormatos.Cambia(false, 2, tpdASCII, 32);
  v.EligeBloque(3);
  EXPECT_EQ(v.FormateaPalabra(2, v.Palabra(2)), "41 42 43 44    ABCD");
  v.EligeBloque(5);
  EXPECT_EQ(v.FormateaPalabra(2, v.Palabra(2)), "31 32 33 34    1234");
  // Base 0x150 plus two words of four bytes.
  EXPECT_EQ(v.TextoDireccion(2), "  0x00000158");
  // Every row again: the row's own entry goes.
  v.FFormatos.Cambia(true, 0, tpdNatural, 8);
  // The format for every row replaces the ASCII entry of row 2, so 0x31323334 now reads as the
  // four numbers 49, 50, 51 and 52.
  EXPECT_EQ(v.FormateaPalabra(2, v.Palabra(2)), "49  50  51  52");
}

// A block counts as never filled until it is given a base address. The grid is then blank, yet
// printing still lists its words as zeros. The grid is also blank while no block is chosen.
TEST(VistaCache, UnBloqueNuncaFalladoDejaLaRejillaEnBlancoYSeImprimeACeros) {
  TListBloques bloques(16, 32);
  TVistaCache v;
  v.SetBloques(&bloques);
  EXPECT_TRUE(v.EnBlanco());
  v.EligeBloque(7);
  EXPECT_EQ(v.BloqueElegido(), 7);
  EXPECT_TRUE(v.EnBlanco());
  const std::vector<std::string> l = v.LineasImpresion();
  // Six heading lines, one line for each of the four words of a 16-byte block, and the closing
  // rule.
  ASSERT_EQ(l.size(), 6u + 4u + 1u);
  EXPECT_EQ(l[1], "                  BLOQUE  DE CACHE");
  EXPECT_EQ(l[4], "Direccion   Contenido");
  EXPECT_EQ(l[6], "0x00        0x00000000      ");
  EXPECT_EQ(l[9], "0x0C        0x00000000      ");
  EXPECT_EQ(l.back(), "=============================================================");
  // Giving the block a base address is enough to end the blank state; none of its words have been
  // written.
  bloques.SetDirBase(7, 0x70);
  EXPECT_FALSE(v.EnBlanco());
  // Setting the blocks drops the choice even when the list is the same one.
  v.SetBloques(&bloques);
  EXPECT_EQ(v.BloqueElegido(), -1) << "nuevos bloques, ninguno elegido";
}

// The control register is a signed byte. From 0x00 to 0x7F it prints with two digits, but with bit
// 7 set it is widened with its sign and prints with eight: 0x85 becomes 0xFFFFFF85.
TEST(VistaCache, TextosDelDialogoDelControlador) {
  EXPECT_EQ(TextoDireccionRegistro(0xFFFF8FA0), "(direc. 0xFFFF8FA0)");
  EXPECT_EQ(TextoRegistroCache(0x1000), "0x00001000");
  EXPECT_EQ(TextoRegistroCache(0xFFFFFFFF), "0xFFFFFFFF");
  struct Caso {
    uint8_t byte;
    const char* texto;
  } casos[] = {{0x03, "0x03"},       {0x00, "0x00"},       {0x7F, "0x7F"},
               {0x80, "0xFFFFFF80"}, {0x85, "0xFFFFFF85"}, {0xFF, "0xFFFFFFFF"}};
  for (const Caso& c : casos) EXPECT_EQ(TextoRegistroControl(int8_t(c.byte)), c.texto);
}

// Each zone gets at least one pixel, and the heights add up to one less than the column. When
// there are more zones than pixels the minimum wins: 2 small zones, the gap and 4 stack zones in a
// column of 2 pixels add up to 7.
TEST(VistaMapaMem, AlturasDeMuchasZonasPequenasAlrededorDeUnGranHueco) {
  const uint32_t tam = 1024 * 1024;
  struct Caso {
    int pequenas;
    int32_t alto;
  } casos[] = {{20, 400}, {300, 400}, {3, 400}, {2, 2}};
  for (const Caso& c : casos) {
    std::vector<TMapaMemElem> zonas;
    uint32_t a = 0;
    // Zones are 16 bytes each with inclusive ends, so the next one starts at a + 16 and the gap
    // begins where the last one stopped.
    for (int i = 0; i < c.pequenas; ++i, a += 16) zonas.push_back({a, a + 15, tzmDatos, 0});
    zonas.push_back({a, tam - 0x1000 - 1, tzmLibre, 0});
    // The top 0x1000 bytes are split into four stack zones of 0x400.
    for (uint32_t b = tam - 0x1000; b < tam; b += 0x400) zonas.push_back({b, b + 0x3FF, tzmPila, 0});
    CalculaAlturas(zonas, c.alto, tam);
    int32_t suma = 0;
    for (const TMapaMemElem& z : zonas) {
      EXPECT_GE(z.FAltura, 1);
      suma += z.FAltura;
    }
    const int32_t n = int32_t(zonas.size());
    // They fill the column, unless there are more rows than pixels.
    EXPECT_EQ(suma, std::max(c.alto - 1, n)) << c.pequenas;
    // The gap was added right after the small zones, so their count is its index.
    const TMapaMemElem& hueco = zonas[size_t(c.pequenas)];
    // Checked only where the zones are few for the height, as with 25 zones in 400 pixels. With
    // 305 zones the one-pixel minimum leaves the gap too little to be sure of half the column.
    if (n < c.alto / 2) {
      EXPECT_GT(hueco.FAltura, (c.alto - 1) / 2) << "el hueco grande, lo más alto";
    }
  }
}

TEST(VistaMapaMem, TextosYColoresDeCadaVista) {
  // The reserved and the data zone share the type tzmDatos and differ in their addresses; the text
  // and the colour must still tell them apart.
  const TMapaMemElem reservada{0, 0x5F, tzmDatos, 0}, datos{0x2000, 0x203F, tzmDatos, 0},
      codigo{0x100, 0x10F, tzmCodigo, 0}, pila{0x8000, 0x80FF, tzmPila, 0}, libre{0x60, 0xFF, tzmLibre, 0};
  struct Caso {
    const TMapaMemElem& z;
    const char* texto;
    TColor fisico, logico;
  } casos[] = {{reservada, "reservado", 0x00808000, 0x00B88C07},
               {datos, "data", 0x00008000, 0x00A7E49C},
               {codigo, "text", 0x00FFFF00, 0x00E9BC98},
               {pila, "stack", 0x0000FFFF, 0x008CE3E8},
               {libre, " ", 0x00808080, 0x00C7C6B8}};
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoZona(c.z), c.texto);
    EXPECT_EQ(ColorZona(c.z, ColoresVistaFisica), c.fisico) << c.texto;
    EXPECT_EQ(ColorZona(c.z, ColoresVistaLogica), c.logico) << c.texto;
  }
  // The names stay readable: white on the physical view's dark green and teal only.
  const TColor blanco = 0x00FFFFFF, negro = 0;
  for (const Caso& c : casos) {
    // The text colour is chosen from the background it is drawn on, so the two dark physical
    // colours are recognised by value.
    const bool oscuro = c.fisico == 0x00008000 || c.fisico == 0x00808000;
    EXPECT_EQ(ColorTextoZona(c.fisico), oscuro ? blanco : negro) << c.texto;
    EXPECT_EQ(ColorTextoZona(c.logico), negro) << c.texto;
  }
  EXPECT_EQ(TextoDireccionMapa(0x100), "0x00000100");
  TVistaMapaMem v;
  v.VistaFisica();
  // The spaces before the hyphen are part of the title: two in the physical view, three in the
  // logical one.
  EXPECT_EQ(v.FNombreLargo, "Mapa de Memoria Principal  - Vista Física");
  EXPECT_EQ(v.FNombreCorto, "Mem.Física");
  EXPECT_EQ(v.FContextoAyuda, 40);
  v.VistaLogica();
  EXPECT_EQ(v.FNombreLargo, "Mapa de Memoria Principal   - Vista Lógica");
  EXPECT_EQ(v.FContextoAyuda, 54);
}

// ---- On a loaded DLXint program ----

class VentanasMemoriaSistema : public SistemaDLXint {
protected:
  // Opens the element's menu and returns the one the recording window kept, which is only the
  // latest one shown. It uses EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  TMenu& MenuDe(TElemento& e) {
    e.ShowPopup(0, 10, 10);
    TMenu* m = FSim->Ventana().Superficie().FUltimoMenu;
    EXPECT_TRUE(m);
    return *m;
  }
  TCacheSinPantalla* AbreCache() {
    MenuDe(*FSim->MC()).Elige("&Contenido Memoria cache");
    return FVentanasSistema->UltimaCache();
  }
  TMapaSinPantalla* AbreMapa() {
    MenuDe(*FSim->MP()).Elige("Ver mapa de memoria");
    return FVentanasSistema->UltimoMapa();
  }
  // Works from the live block list, so the index follows the current geometry. With 32 blocks of
  // 16 bytes the cache spans 0x200 bytes: 0x2000 falls in block 0 and 0x100 in block 16.
  int32_t IndiceDe(uint32_t a) {
    uint32_t etiqueta;
    int32_t indice, desplazamiento;
    FSim->MC()->Bloques()->DescomponeDireccion(a, etiqueta, indice, desplazamiento);
    return indice;
  }
};

TEST_F(VentanasMemoriaSistema, LosMenusDeCacheYMemoriaAbrenSusVentanas) {
  Carga({NOP(), TRAP(0)});
  // Both elements are cast to their common base so that one list can hold them; their menus have
  // the same shape.
  for (TElemento* e : {static_cast<TElemento*>(FSim->MC()), static_cast<TElemento*>(FSim->MP())}) {
    TMenu& m = MenuDe(*e);
    ASSERT_EQ(m.Items.size(), 4u);
    EXPECT_TRUE(m.Items[0].Enabled);
    EXPECT_TRUE(m.Items[1].Enabled);
    EXPECT_EQ(m.Items[1].Caption, "&Información controlador");
  }
  TCacheSinPantalla* c = AbreCache();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->FActivaciones, 1);
  EXPECT_EQ(c->FVista.FMemoria, &FSim->Memoria());
  // Again: the same window, shown again.
  EXPECT_EQ(AbreCache(), c);
  EXPECT_EQ(c->FActivaciones, 2);
  EXPECT_EQ(FVentanasSistema->FCachesHechas, 1);

  // The registers are set directly, with a start beyond the end, and the dialog must show them as
  // they stand.
  FSim->MC()->FRegIni = 0x1000;
  FSim->MC()->FRegFin = 0x0FFF;
  FSim->MC()->FRegCtrl = int8_t(0x85);
  MenuDe(*FSim->MC()).Elige("&Información controlador");
  ASSERT_EQ(FVentanasSistema->FDialogosMC.size(), 1u);
  EXPECT_EQ(FVentanasSistema->FDialogosMC[0].RegIni, 0x1000u);
  EXPECT_EQ(FVentanasSistema->FDialogosMC[0].RegFin, 0x0FFFu);
  EXPECT_EQ(TextoRegistroControl(FVentanasSistema->FDialogosMC[0].RegCtrl), "0xFFFFFF85");
}

TEST_F(VentanasMemoriaSistema, TrasUnResetCadaBloqueEstaLimpioEInvalidoYUnaNuevaGeometriaRehaceElArbol) {
  Carga({NOP(), TRAP(0)});
  TCacheSinPantalla* c = AbreCache();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->FVista.NumBloques(), 32);
  // Refers to the list of the first geometry, so it is used only before the restart below, which
  // replaces that list.
  const TListBloques& b = *c->FVista.Bloques();
  for (int32_t i = 0; i < b.NumBloques(); ++i) {
    EXPECT_EQ(ImagenBloque(b.Bloque(i)), icLimpioInvalido);
    EXPECT_EQ(TextoDirectorio(b.Bloque(i)), "Marca= 0xFFFFFFFF, cb=0, valid=0");
  }
  Entorno.FNumBloques = 64;
  Entorno.FTamBloque = 32;
  // The new block count and size take effect here, not when Entorno is changed. The open window
  // must then rebuild its tree, the second construction after the one on opening.
  FSim->Reiniciar();
  EXPECT_EQ(c->FConstrucciones, 2);
  EXPECT_EQ(c->FVista.Bloques(), FSim->MC()->Bloques()) << "la lista viva, no la anterior";
  EXPECT_EQ(c->FVista.TextoRaiz(), "Memoria Cache (64 bloques)");
  EXPECT_EQ(c->FVista.Filas(), 8);
}

// Follows one block through its states: invalid, then valid for the code block after the first
// fetch, then dirty for the data block after the store. The store goes to R2 + 4 = 0x2004, which
// is row 1 of the block at 0x2000.
TEST_F(VentanasMemoriaSistema, LaVentanaSigueLaEjecucionUnBloquePasaAValidoYLuegoASucio) {
  // Code at 0x100; a store of R1 into the data block at 0x2000.
  Carga({LHI(2, 0), ORI(2, 2, Datos), ADDI(1, 0, 0x41), NOP(), NOP(), NOP(), NOP(), NOP(), SW(4, 2, 1), TRAP(0)});
  TCacheSinPantalla* c = AbreCache();
  ASSERT_TRUE(c);
  TVistaCache& v = c->FVista;
  const int32_t i = IndiceDe(Datos);
  // If both addresses shared a block, fetching code would fill the one the test expects to be
  // still invalid.
  ASSERT_NE(i, IndiceDe(Codigo)) << "el bloque de datos no es el del código";
  v.EligeBloque(i);
  EXPECT_TRUE(v.EnBlanco());
  const TBloque& b = v.Bloques()->Bloque(i);
  Instruccion();
  // The window is refreshed here, not by running the instruction, so each step of the run is
  // followed by this call before the view is checked.
  FSim->ActualizarVista();
  EXPECT_GE(c->FRefrescos, 1);
  EXPECT_EQ(ImagenBloque(v.Bloques()->Bloque(IndiceDe(Codigo))), icLimpioValido) << "la búsqueda llenó el bloque";
  EXPECT_EQ(ImagenBloque(b), icLimpioInvalido);
  Ejecuta();
  FSim->ActualizarVista();
  EXPECT_EQ(ImagenBloque(b), icSucioValido);
  // The tag is the address divided by the span of the cache: 0x2000 / 0x200 = 0x10.
  EXPECT_EQ(TextoDirectorio(b), "Marca= 0x00000010, cb=1, valid=1");
  EXPECT_FALSE(v.EnBlanco());
  EXPECT_EQ(v.TextoDireccion(1), "  0x00002004");
  EXPECT_EQ(v.FormateaPalabra(1, v.Palabra(1)), "0x00000041      ");
  EXPECT_EQ(v.DibujoFila(1), "BLK_DATOS");
  v.EligeBloque(IndiceDe(Codigo));
  EXPECT_EQ(v.DibujoFila(0), "BLK_CODIGO");
  v.EligeBloque(IndiceDe(0));
}

TEST_F(VentanasMemoriaSistema, DibujoDeFilaPorLaZonaDeLaDireccion) {
  Carga({NOP(), TRAP(0)});
  Calienta(0, 16);
  Calienta(Pila, 16);
  Calienta(0x4000, 16);
  TCacheSinPantalla* c = AbreCache();
  ASSERT_TRUE(c);
  TVistaCache& v = c->FVista;
  struct Caso {
    uint32_t a;
    const char* dibujo;
  } casos[] = {{0, "BLK_RESERVADO"}, {Pila, "BLK_PILA"}, {0x4000, "BLK_INDEFINIDO"}};
  for (const Caso& k : casos) {
    // The three addresses are multiples of 0x200 and so share block 0. The base address is
    // therefore set again for each case before its row is asked for.
    FSim->MC()->Bloques()->SetDirBase(IndiceDe(k.a), int32_t(k.a));
    v.EligeBloque(IndiceDe(k.a));
    EXPECT_EQ(v.DibujoFila(0), k.dibujo) << k.a;
  }
}

// A 16-byte block moves as 16 / 4 = 4 bursts. The first fetch causes a transfer that is over by
// the time the dialog opens, so none remain.
TEST_F(VentanasMemoriaSistema, ElDialogoDeMemoriaPrincipalMuestraLasRafagasDeLaUltimaTransferencia) {
  Carga({NOP(), TRAP(0)});
  Instruccion();
  MenuDe(*FSim->MP()).Elige("&Información controlador");
  ASSERT_EQ(FVentanasSistema->FDialogosMP.size(), 1u);
  const TDatosRegMP& d = FVentanasSistema->FDialogosMP[0];
  EXPECT_EQ(d.Rafagas, 4) << "bloques de 16 bytes, palabras de 32 bits";
  EXPECT_EQ(d.LatenciaRafaga, 1);
  EXPECT_EQ(d.RafagasRestantes, 0);
  EXPECT_EQ(d.Latencia, 2);
  // The remaining cycles are compared with the element's own fields, since the dialog must show
  // its live state.
  EXPECT_EQ(d.CiclosRestantes, FSim->MP()->FLatencia);
  EXPECT_EQ(d.CiclosRafaga, FSim->MP()->FLatenciaRafaga);
}

// The zones cover 0 to 0xFFFF in order and with inclusive ends, with each gap as a zone of its
// own. Four instructions of four bytes make the text zone 0x100 to 0x10F.
TEST_F(VentanasMemoriaSistema, ElMapaFisicoDeUnProgramaConCodigoEn0x100) {
  Carga({NOP(), NOP(), NOP(), TRAP(0)});
  TMapaSinPantalla* m = AbreMapa();
  ASSERT_TRUE(m);
  const TVistaMapaMem& v = m->FVista;
  EXPECT_EQ(v.FNombreLargo, "Mapa de Memoria Principal  - Vista Física");
  // The physical view holds no cache.
  EXPECT_EQ(v.FMC, nullptr);
  struct Zona {
    uint32_t inicio, fin;
    const char* texto;
  } esperadas[] = {{0, 0x5F, "reservado"},   {0x60, 0xFF, " "},     {0x100, 0x10F, "text"},    {0x110, 0x1FFF, " "},
                   {0x2000, 0x203F, "data"}, {0x2040, 0x7FFF, " "}, {0x8000, 0x80FF, "stack"}, {0x8100, 0xFFFF, " "}};
  ASSERT_EQ(v.FZonas.size(), std::size(esperadas));
  for (size_t i = 0; i < v.FZonas.size(); ++i) {
    EXPECT_EQ(v.FZonas[i].FInicio, esperadas[i].inicio) << i;
    EXPECT_EQ(v.FZonas[i].FFin, esperadas[i].fin) << i;
    EXPECT_EQ(TextoZona(v.FZonas[i]), esperadas[i].texto) << i;
  }
}

// A gap is drawn only if it is longer than 4 bytes. Blocks ending at 0xF and starting at 0x14
// leave 4 bytes, which appear in no zone; starting at 0x15 they leave 5, drawn as 0x10 to 0x14. An
// empty block does not split the gap around it, and blocks that reach the end leave no free zone
// after them.
TEST_F(VentanasMemoriaSistema, ZonasEnLosBordes) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int32_t, int32_t>> bloques;  // data blocks: start, bytes
    std::vector<std::pair<uint32_t, uint32_t>> zonas;
  } casos[] = {
      {"desde 0 hasta el final", {{0, 0x8000}, {0x8000, 0x8000}}, {{0, 0x7FFF}, {0x8000, 0xFFFF}}},
      {"4 bytes libres no se dibujan", {{0, 0x10}, {0x14, 0x10}}, {{0, 0xF}, {0x14, 0x23}, {0x24, 0xFFFF}}},
      {"5 sí", {{0, 0x10}, {0x15, 0x10}}, {{0, 0xF}, {0x10, 0x14}, {0x15, 0x24}, {0x25, 0xFFFF}}},
      {"un bloque vacío se omite", {{0x10, 0}, {0x20, 4}}, {{0, 0x1F}, {0x20, 0x23}, {0x24, 0xFFFF}}},
  };
  for (const Caso& c : casos) {
    ConstructorKES k;
    k.entrada = 0;
    // Sizes matter here and contents do not, so the blocks are filled with zeros.
    for (auto [a, n] : c.bloques) k.Datos(a, std::vector<uint8_t>(size_t(n)));
    TMemoria memoria;
    ASSERT_TRUE(memoria.CargaPrograma(k.Guarda(FDir + "/bordes.kes"))) << c.nombre;
    const auto zonas = ConstruyeZonas(memoria, 0x10000);
    ASSERT_EQ(zonas.size(), c.zonas.size()) << c.nombre;
    for (size_t i = 0; i < zonas.size(); ++i) {
      EXPECT_EQ(zonas[i].FInicio, c.zonas[i].first) << c.nombre << " " << i;
      EXPECT_EQ(zonas[i].FFin, c.zonas[i].second) << c.nombre << " " << i;
    }
  }
  // With no program loaded the whole memory is one free zone.
  TMemoria vacia;
  const auto zonas = ConstruyeZonas(vacia, 0x10000);
  ASSERT_EQ(zonas.size(), 1u);
  EXPECT_EQ(zonas[0].FTipo, tzmLibre);
}

TEST_F(VentanasMemoriaSistema, ClicDerechoEnUnaZonaAbreElMenuDeSuMemoriaYEnUnHuecoNada) {
  Carga({NOP(), TRAP(0)});
  TMapaSinPantalla* m = AbreMapa();
  ASSERT_TRUE(m);
  TVistaMapaMem& v = m->FVista;
  // ZonaEn finds a zone by adding up heights, so they must be computed before a pixel can be
  // looked up.
  CalculaAlturas(v.FZonas, 400, v.TamMemoria());
  // A reference to the pointer itself: it can be cleared here and then shows each menu opened
  // later.
  TMenu*& ultimo = FSim->Ventana().Superficie().FUltimoMenu;
  ultimo = nullptr;
  EXPECT_FALSE(v.MenuZona(1, 5, 5)) << "hueco";
  EXPECT_FALSE(v.MenuZona(99, 5, 5));
  EXPECT_EQ(ultimo, nullptr);
  EXPECT_EQ(v.ZonaEn(0), 0);
  // The first pixel past zone 0 already belongs to zone 1. The heights add up to 399, so pixel 400
  // is outside and gives -1.
  EXPECT_EQ(v.ZonaEn(v.FZonas[0].FAltura), 1);
  EXPECT_EQ(v.ZonaEn(-1), -1);
  EXPECT_EQ(v.ZonaEn(400), -1);

  ASSERT_EQ(TextoZona(v.FZonas[4]), "data");
  // Set beforehand so that the check below shows that opening the menu from the physical view
  // clears it.
  FSim->MP()->MemDatos().FCache = FSim->MC();
  EXPECT_TRUE(v.MenuZona(4, 5, 5));
  TEOMD& md = FSim->MP()->MemDatos();
  EXPECT_EQ(md.FInicio, int32_t(Datos));
  // The zone's end is inclusive and the element's is exclusive: 0x203F becomes 0x2040.
  EXPECT_EQ(md.FFin, int32_t(Datos + 64));
  EXPECT_EQ(md.FCache, nullptr) << "la vista física no da caché";
  ASSERT_TRUE(ultimo);
  ultimo->Elige("Abrir Nueva ventana Datos");
  auto* w = dynamic_cast<TVentanaSinPantalla*>(md.Ventanas().GetVentana(0));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->FMD.Inicio, int32_t(Datos));
  EXPECT_EQ(w->FMD.Fin, int32_t(Datos + 64));
  EXPECT_EQ(w->FMD.Titulo, "Memoria de Datos #1  - Vista Física");

  // The vector table opens the interrupts' data window.
  EXPECT_TRUE(v.MenuZona(0, 5, 5));
  ultimo->Elige("Abrir Nueva ventana Datos");
  auto* t = dynamic_cast<TVentanaSinPantalla*>(md.Ventanas().GetVentana(1));
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->FMD.Interrupciones);
  // Again an exclusive end: the reserved zone's last byte is 0x5F.
  EXPECT_EQ(t->FMD.Fin, 0x60);

  // Zones 2 and 6 are the text and stack zones of this program, and each must set the range of its
  // own memory element.
  EXPECT_TRUE(v.MenuZona(2, 5, 5));
  EXPECT_EQ(FSim->MP()->MemInstrucciones().FInicio, int32_t(Codigo));
  EXPECT_TRUE(v.MenuZona(6, 5, 5));
  EXPECT_EQ(FSim->MP()->MemPila().FInicio, int32_t(Pila));
}

TEST_F(VentanasMemoriaSistema, ElMapaCerradoSeHaceDeNuevo) {
  Carga({NOP(), TRAP(0)});
  TMapaSinPantalla* m = AbreMapa();
  ASSERT_TRUE(m);
  EXPECT_EQ(AbreMapa(), m);
  EXPECT_EQ(m->FActivaciones, 2);
  m->Cierra();
  // The main memory element forgets a closed map, so the next choice makes a second one rather
  // than activating the first.
  EXPECT_EQ(FSim->MP()->Mapa(), nullptr);
  ASSERT_TRUE(AbreMapa());
  EXPECT_EQ(FVentanasSistema->FMapasHechos, 2);
}
}  // namespace
