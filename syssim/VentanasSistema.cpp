#include "VentanasSistema.h"

namespace {
using Ventanas = Servicio<IVentanasSistema, TVentanasSistemaSinPantalla>;

// Writes each call into a record of the shared list, which stays readable after this object is
// gone. The list must outlive the object, because the destructor still writes to it.
class TProgresoSinPantalla : public IProgresoDisco {
public:
  TProgresoSinPantalla(std::vector<TVentanasSistemaSinPantalla::TProgreso>& lista, size_t i)
      : FLista(lista), FIndice(i) {}
  ~TProgresoSinPantalla() override { FLista[FIndice].Liberado = true; }
  // Starts the count at minimo, so a second call begins again on the same record.
  void Inicia(int32_t minimo, int32_t maximo, const std::string& caption) override {
    auto& p = FLista[FIndice];
    p.Minimo = minimo;
    p.Maximo = maximo;
    p.Posicion = minimo;
    p.Caption = caption;
  }
  // Not limited to Maximo: the record shows the steps actually made.
  void Avanza() override { ++FLista[FIndice].Posicion; }

private:
  // By index: the list may grow while this window lives.
  std::vector<TVentanasSistemaSinPantalla::TProgreso>& FLista;
  size_t FIndice;
};
}  // namespace

IVentanasSistema& VentanasSistema() { return Ventanas::Actual(); }

// The service takes over nuevo, and the caller owns the pointer that comes back; dropping it
// destroys that object.
std::unique_ptr<IVentanasSistema> InstalaVentanasSistema(std::unique_ptr<IVentanasSistema> nuevo) {
  return Ventanas::Instala(std::move(nuevo));
}

// The record is added first, so its index is the new size less one: the third window gets index 2.
// The surface is not used.
std::unique_ptr<IProgresoDisco> TVentanasSistemaSinPantalla::ProgresoDisco(TSuperficie*) {
  FProgresos.emplace_back();
  return std::make_unique<TProgresoSinPantalla>(FProgresos, FProgresos.size() - 1);
}

// FPantalla points to the latest window only; a further call replaces the pointer without
// releasing the earlier window.
TVentanaInspeccion* TVentanasSistemaSinPantalla::Pantalla(TLectorCelda lector) {
  FPantalla = new TVentanaSistemaSinPantalla;
  FPantalla->FLector = std::move(lector);
  ++FVentanasCreadas;
  return FPantalla;
}

TVentanaElemento* TVentanasSistemaSinPantalla::Teclado(std::function<void(uint8_t)> alPulsar) {
  FTeclado = new TVentanaSistemaSinPantalla;
  FTeclado->FAlPulsar = std::move(alPulsar);
  ++FVentanasCreadas;
  return FTeclado;
}

// Stores the disk pointer as given, without copying the disk.
TVentanaElemento* TVentanasSistemaSinPantalla::MapaDisco(TDiscoDuro* disco) {
  FMapa = new TVentanaSistemaSinPantalla;
  FMapa->FDisco = disco;
  ++FVentanasCreadas;
  return FMapa;
}

// The window is looked up through the guard, so the guard can be reset only afterwards. A null
// result means there is nothing to release, and the guard is dropped either way.
void LiberaVigilada(std::shared_ptr<TVentanaElemento*>& guarda) {
  if (TVentanaElemento* v = VentanaVigilada<TVentanaElemento>(guarda)) v->Libera();
  guarda.reset();
}

// Keeps the window's guard instead of its address, so that UltimaCache can look it up later.
IVentanaCache* TVentanasSistemaSinPantalla::VentanaCache() {
  auto* v = new TCacheSinPantalla;
  FGuardaCache = v->Guarda();
  ++FCachesHechas;
  return v;
}

IMapaMemoria* TVentanasSistemaSinPantalla::MapaMemoria(const TVistaMapaMem& vista) {
  auto* v = new TMapaSinPantalla(vista);
  FGuardaMapaMemoria = v->Guarda();
  ++FMapasHechos;
  return v;
}

TCacheSinPantalla* TVentanasSistemaSinPantalla::UltimaCache() const {
  return VentanaVigilada<TCacheSinPantalla>(FGuardaCache);
}

// As in LiberaVigilada, the result may be null and needs a check before use.
TMapaSinPantalla* TVentanasSistemaSinPantalla::UltimoMapa() const {
  return VentanaVigilada<TMapaSinPantalla>(FGuardaMapaMemoria);
}
