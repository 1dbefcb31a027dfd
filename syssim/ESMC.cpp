/*
 * Answers the processor's memory accesses from the cache blocks and provides the single steps with
 * which its caller completes the rest. AccesoBus checks and classifies an access, and
 * AccesoMemoria decides between hit and miss; AciertoBusqueda and AccesoRecordado are shorter ways
 * for addresses whose class is remembered. After a miss, the copy-back and block-read steps work
 * on the block left in FIndice, one word per call, with FPosBloque as their shared position.
 * Device accesses are passed on to the bus instead, and the range steps invalidate blocks one at a
 * time.
 */
#include "ESMC.h"

#include "ESPeriferico.h"
#include "Excepciones.h"
#include "MapaSistema.h"
#include "Memoria.h"
#include "NombresImagenes.h"

// No blocks are made here: Reset creates them and must run before the first access.
TESMC::TESMC(const TConfES& conf) : TElemSis(conf) {}

TESMC::~TESMC() {
  // The window lets go of the blocks before they go.
  if (IVentanaCache* v = Ventana()) v->SetBloques(nullptr);
  FBloques.reset();
  LiberaVigilada(FVentana);
}

void TESMC::Reset() {
  FRegIni = FRegFin = 0;
  FRegCtrl = 0;
  SetCopiaAtras(false);
  SetAcierto(false);
  SetActivo(false);
  auto bloques = std::make_unique<TListBloques>(Entorno.FTamBloque, Entorno.FNumBloques);
  // The window takes the new blocks before the old ones are freed.
  if (IVentanaCache* v = Ventana()) v->SetBloques(bloques.get());
  FBloques = std::move(bloques);
  FIndice = 0;
  FUltimoRango = -1;
  OlvidaClases();
  Actualiza();
}

uint8_t TESMC::Clase(uint32_t direccion, uint8_t claseMapa) {
  if (claseMapa != tcaMemoria) return claseMapa;
  for (const TClaseRecordada& r : FClases)
    if (direccion - r.Inicio < r.Fin - r.Inicio) return r.Clase;
  const TMElem* b = FMemoria ? FMemoria->BuscaBloque(int32_t(direccion)) : nullptr;
  if (!b) return tcaInvalida;
  uint8_t clase = tcaInvalida;
  switch (b->FTipo) {
    case TipoZonaMemoria::Codigo: clase = tcaCodigo; break;
    case TipoZonaMemoria::Datos: clase = tcaDatos; break;
    case TipoZonaMemoria::Pila: clase = tcaPila; break;
    // A block of another type stays tcaInvalida and is remembered as such, which is why
    // AccesoRecordado tests for that class.
    default: break;
  }
  // Only the block's own bytes are remembered: its extra end position may
  // belong to the block that follows.
  if (int64_t(direccion) < b->FinBytes()) {
    // The older of the two goes: a loop fetches from one block and reaches
    // its data in another.
    FClases[1] = FClases[0];
    FClases[0] = {uint32_t(b->FInicio), uint32_t(b->FinBytes()), clase};
  }
  return clase;
}

TResultadoAcceso TESMC::AccesoBus(const TClasesAdmitidas& admitidas) {
  GetOutputWire(sAcierto)->SetActivo(false);
  const uint32_t direccion = GetInputWire(eDireccion)->FValor;
  const bool escritura = GetInputWire(eWr)->FValor == 1;
  const uint32_t tamano = GetInputWire(eTamano)->FValor;
  const TEntradaMapa& entrada = CompruebaAcceso(direccion, escritura, tamano, *FMemoria);
  TResultadoAcceso r;
  FDireccion = direccion;
  r.Lectura = GetInputWire(eRd)->FValor == 1;
  r.Clase = Clase(direccion, entrada.Clase);
  if (r.Clase == tcaInvalida) DireccionNoValida(direccion);
  // Clases has one bit per class number, so class 3 is allowed by bit value 8.
  if (!(admitidas.Clases & (1u << r.Clase))) throw EFalloUsuario(admitidas.Mensaje);
  switch (r.Clase) {
    case tcaRegistrosRango: {
      uint32_t& registro = direccion == RegistroCache::Inicio ? FRegIni : FRegFin;
      if (r.Lectura)
        EscribeSalidaTam(sDatos, registro, 32);
      else
        registro = GetInputWire(eDatos)->FValor;
      r.Acierto = true;
      EscribeSalida(sAcierto, 1);
      break;
    }
    case tcaRegistroControl:
      if (r.Lectura) {
        EscribeSalidaTam(sDatos, uint32_t(int32_t(FRegCtrl)), 8);
        EscribeSalida(sAcierto, 1);
      } else {
        FRegCtrl = int8_t(GetInputWire(eDatos)->FValor & 0xFF);
        // The result counts as a hit but the wire stays at 0; SenalaFin is the step that raises
        // it.
        WriteOutput(sAcierto, 0);
      }
      r.Acierto = true;
      break;
    case tcaDisco:
    case tcaPantalla:
    case tcaTeclado:
      // Device accesses are never looked up in the blocks and are counted as misses.
      r.Acierto = false;
      WriteOutput(sAcierto, 0);
      break;
    default: r.Acierto = AccesoMemoria(direccion, r.Lectura); break;
  }
  Cuenta(r.Acierto);
  return r;
}

// Tries to serve an instruction fetch without the full check. False leaves the state and the
// outputs as they were, so the ordinary access can follow.
bool TESMC::AciertoBusqueda(uint32_t pc) {
  // A word fetch in main memory passes every check of the map but alignment.
  if ((pc & 3) != 0 || pc > MapaSistema[0].Ultima) return false;
  const TClaseRecordada* r = Recordada(pc);
  if (!r || r->Clase != tcaCodigo) return false;
  TListBloques& b = *FBloques;
  uint32_t etiqueta;
  int32_t indice, desplazamiento;
  b.DescomponeDireccion(pc, etiqueta, indice, desplazamiento);
  const TBloque& bloque = b.Bloque(indice);
  if (!bloque.FValido || bloque.FEtiqueta != etiqueta) return false;
  // The block is selected only now that the hit is certain.
  b.SeleccionaBloque(indice);
  FDireccion = pc;
  FEtiqueta = etiqueta;
  FIndice = indice;
  FDesplazamiento = desplazamiento;
  EscribeSalida(sAcierto, 1);
  EscribeSalidaTam(sDatos, b.LeePalabra(indice, desplazamiento), 32);
  Cuenta(true);
  return true;
}

// The data counterpart of AciertoBusqueda. False means that nothing has been changed and AccesoBus
// must decide; true covers hits and misses alike, and r.Acierto tells which.
bool TESMC::AccesoRecordado(const TClasesAdmitidas& admitidas, TResultadoAcceso& r) {
  const uint32_t direccion = GetInputWire(eDireccion)->FValor;
  const uint32_t tamano = GetInputWire(eTamano)->FValor & 3;
  // Main memory allows every size and every write; a push may leave the stack.
  if (tamano == LineaTamano::Apilada || direccion > MapaSistema[0].Ultima) return false;
  if ((tamano == LineaTamano::Palabra && (direccion & 3) != 0) ||
      (tamano == LineaTamano::MediaPalabra && (direccion & 1) != 0))
    return false;
  const TClaseRecordada* c = Recordada(direccion);
  if (!c || c->Clase == tcaInvalida || !(admitidas.Clases & (1u << c->Clase))) return false;
  FDireccion = direccion;
  r.Lectura = GetInputWire(eRd)->FValor == 1;
  r.Clase = c->Clase;
  r.Acierto = AccesoMemoria(direccion, r.Lectura);
  Cuenta(r.Acierto);
  return true;
}

bool TESMC::AccesoMemoria(uint32_t direccion, bool lectura) {
  TListBloques& b = *FBloques;
  b.DescomponeDireccion(direccion, FEtiqueta, FIndice, FDesplazamiento);
  const TBloque& bloque = *b.SeleccionaBloque(FIndice);
  if (!bloque.FValido || bloque.FEtiqueta != FEtiqueta) {
    // The base is the address less its offset: 0x1234 with offset 4 gives 0x1230. The tag and
    // valid bit are left alone, because a copy back still needs the old tag.
    b.SetDirBase(FIndice, int32_t(direccion) - FDesplazamiento);
    EscribeSalida(sAcierto, 0);
    return false;
  }
  EscribeSalida(sAcierto, 1);
  const TTamanoAcceso t = DecodificaTamano(GetInputWire(eTamano)->FValor);
  if (lectura) {
    switch (t.Codigo) {
      case TamanoMapa::Byte: EscribeSalidaTam(sDatos, b.LeeByte(FIndice, FDesplazamiento), 8); break;
      case TamanoMapa::MediaPalabra: EscribeSalidaTam(sDatos, b.LeeMediaPalabra(FIndice, FDesplazamiento), 16); break;
      default: EscribeSalidaTam(sDatos, b.LeePalabra(FIndice, FDesplazamiento), 32); break;
    }
  } else {
    const uint32_t v = GetInputWire(eDatos)->FValor;
    switch (t.Codigo) {
      case TamanoMapa::Byte: b.EscribeByte(FIndice, FDesplazamiento, uint8_t(v)); break;
      case TamanoMapa::MediaPalabra: b.EscribeMediaPalabra(FIndice, FDesplazamiento, uint16_t(v)); break;
      default: b.EscribePalabra(FIndice, FDesplazamiento, v); break;
    }
    // The write reaches only the cache; the dirty bit records that memory is now behind.
    b.SetSucio(FIndice, true);
  }
  return true;
}

void TESMC::IniciaCopiaAtras() {
  FPosBloque = 0;
  // The address is rebuilt from the tag stored in the block, since after a miss FEtiqueta already
  // belongs to the new address.
  EscribeSalida(sBusDirecciones, FBloques->ComponeDireccion(FBloques->GetEtiqueta(FIndice), FIndice));
  EscribeSalida(sWr, 1);
  WriteOutput(sRd, 0);
  EscribeSalida(sTamano, LineaTamano::Bloque);
  FBloques->SetSucio(FIndice, false);
}

void TESMC::EnviaPalabraBloque() {
  EscribeSalidaTam(sBusDatos, FBloques->LeePalabra(FIndice, FPosBloque), 32);
  // A block of 16 bytes takes four calls, at offsets 0, 4, 8 and 12.
  FPosBloque += 4;
}

void TESMC::IniciaLecturaBloque() {
  FPosBloque = 0;
  EscribeSalida(sBusDirecciones, FDireccion);
  WriteOutputTam(sBusDatos, 0, 32);
  EscribeSalida(sRd, 1);
  WriteOutput(sWr, 0);
  EscribeSalida(sTamano, LineaTamano::Bloque);
}

void TESMC::RecibePalabraBloque() {
  // The word waits in FPalabraBloque until GuardaPalabraBloque stores it, so this step must come
  // first for each word.
  FPalabraBloque = ReadInputTam(eBusDatos);
  GetInputWire(eBusDatos)->SetActivo(true);
}

void TESMC::GuardaPalabraBloque() {
  FBloques->EscribePalabra(FIndice, FPosBloque, FPalabraBloque);
  FPosBloque += 4;
  // Valid bit and tag are set with every word, so the block counts as held from the first one; the
  // remaining words must be stored before it is looked up again.
  FBloques->SetValido(FIndice, true);
  FBloques->SetEtiqueta(FIndice, FEtiqueta);
}

void TESMC::PasaAccesoPeriferico() {
  EscribeSalida(sBusDirecciones, FDireccion);
  TWire* datos = GetInputWire(eDatos);
  WriteOutputTam(sBusDatos, datos->FValor, datos->FBitsDatos);
  const uint32_t rd = GetInputWire(eRd)->FValor, wr = GetInputWire(eWr)->FValor;
  WriteOutput(sRd, rd);
  if (rd == 1) GetOutputWire(sRd)->SetActivo(true);
  WriteOutput(sWr, wr);
  if (wr == 1) {
    GetOutputWire(sWr)->SetActivo(true);
    GetOutputWire(sBusDatos)->SetActivo(true);
  }
  const uint32_t tamano = GetInputWire(eTamano)->FValor;
  // A push goes out on the bus as a plain word.
  EscribeSalida(sTamano, tamano == LineaTamano::Apilada ? LineaTamano::Palabra : tamano);
}

void TESMC::RecibeDatoPeriferico() {
  FDatoPeriferico = ReadInputTam(eBusDatos);
  TWire* w = GetInputWire(eBusDatos);
  // The width is kept with the value so that EntregaDatoPeriferico hands it on unchanged.
  FBitsPeriferico = w->FBitsDatos;
  w->SetActivo(true);
}

void TESMC::EntregaDatoPeriferico() { EscribeSalidaTam(sDatos, FDatoPeriferico, FBitsPeriferico); }

void TESMC::LiberaBus() {
  GetInputWire(eBusDatos)->SetActivo(false);
  for (uint8_t n : {sRd, sWr, sTamano, sBusDirecciones, sBusDatos}) GetOutputWire(n)->SetActivo(false);
}

void TESMC::SenalaFin() { EscribeSalida(sAcierto, 1); }

uint8_t TESMC::ComandoControl() const {
  switch (FRegCtrl) {
    case 3: return ccInvalida;
    case 2: return ccCopiaInvalida;
    // Any other value, including the 0 left by Reset, is an erroneous command.
    default: return ccErroneo;
  }
}

void TESMC::IniciaRango() {
  if (int32_t(FRegIni) > int32_t(FRegFin)) {
    // An empty range starts with its last treated index equal to its end index, the mark of a
    // finished range.
    FIndiceRango = FFinRango = FUltimoRango = 0;
    return;
  }
  uint32_t etiqueta;
  int32_t desplazamiento;
  FBloques->DescomponeDireccion(FRegIni, etiqueta, FIndiceRango, desplazamiento);
  // A range of as many memory blocks as the cache holds, or more, treats every
  // index once instead of stopping where the end's index first comes round.
  const int64_t bloques = (int64_t(int32_t(FRegFin)) - int32_t(FRegIni) + desplazamiento) / FBloques->TamBloque() + 1;
  const int32_t n = FBloques->NumBloques();
  if (bloques >= n)
    FFinRango = (FIndiceRango + n - 1) % n;
  else
    FBloques->DescomponeDireccion(FRegFin, etiqueta, FFinRango, desplazamiento);
  // No index is -1, so even a range of one block starts out unfinished.
  FUltimoRango = -1;
}

void TESMC::InvalidaSiguiente(bool limpia) {
  FBloques->SetValido(FIndiceRango, false);
  if (limpia) FBloques->SetSucio(FIndiceRango, false);
  // FIndice follows the range so that the copy-back steps work on this block. Without limpia its
  // dirty bit survives, and the tag is untouched either way.
  FIndice = FUltimoRango = FIndiceRango;
  FIndiceRango = (FIndiceRango + 1) % FBloques->NumBloques();
}

bool TESMC::EstaEnCache(uint32_t direccion, uint32_t& palabra) const {
  // A lookup for observers: it selects no block and counts no access, and palabra is 0 whenever
  // the answer is false.
  palabra = 0;
  if (!FBloques) return false;
  uint32_t etiqueta;
  int32_t indice, desplazamiento;
  FBloques->DescomponeDireccion(direccion, etiqueta, indice, desplazamiento);
  const TBloque& b = FBloques->Bloque(indice);
  if (!b.FValido || b.FEtiqueta != etiqueta) return false;
  // The offset is rounded down to its word, 7 to 4, and the bytes are joined with the highest
  // first.
  const uint8_t* d = &b.FDatos[size_t(desplazamiento & ~3)];
  palabra = uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3];
  return true;
}

void TESMC::Actualiza() {
  if (IVentanaCache* v = Ventana()) v->Refresca();
}

void TESMC::MuestraContenido() {
  if (!Ventana()) {
    IVentanaCache* v = VentanasSistema().VentanaCache();
    FVentana = v->Guarda();
    // A new window needs the current blocks at once; later Reset calls hand it their replacements.
    v->SetBloques(FBloques.get());
    v->SetMemoria(FMemoria);
  }
  Ventana()->Activa();
}

void TESMC::MuestraControlador() { VentanasSistema().ControladorCache({FRegIni, FRegFin, FRegCtrl}); }

bool TESMC::ShowPopup(uint32_t, int32_t x, int32_t y) {
  auto m =
      MenuVentanas("MiElemPopUp", {{"&Contenido Memoria cache", "miNotif_MC_1", [this] { MuestraContenido(); }},
                                   {"&Información controlador", "miNotif_KMC_2", [this] { MuestraControlador(); }}});
  m->Items.push_back(ItemAyuda("¿Qué es esto?", "miNotif"));
  MuestraPopup(std::move(m), x, y);
  return true;
}

std::string TESMC::NombreDibujo() const {
  return kesudib::NombreCache(FDibujo, FActivo != 0, FCopiaAtras != 0, FAcierto != 0, FInterno != 0);
}
