/*
 * Holds the current printer, help viewer and dialogs, each in a Servicio slot of its own that
 * starts with the headless implementation. It also supplies the scripted dialogs for tests, which
 * note the call and take their answer through Siguiente.
 */
#include "Ayuda.h"
#include "Impresora.h"
#include "Selectores.h"

using ServicioImpresora = Servicio<IImpresora, ImpresoraAusente>;
using ServicioAyuda = Servicio<IAyuda, AyudaAusente>;
using ServicioSelectores = Servicio<ISelectores, SelectoresAusentes>;

IImpresora& Impresora() { return ServicioImpresora::Actual(); }
// The caller owns the returned implementation; dropping it destroys the object that earlier
// references from Impresora() point to.
std::unique_ptr<IImpresora> InstalaImpresora(std::unique_ptr<IImpresora> nueva) {
  return ServicioImpresora::Instala(std::move(nueva));
}

IAyuda& Ayuda() { return ServicioAyuda::Actual(); }
std::unique_ptr<IAyuda> InstalaAyuda(std::unique_ptr<IAyuda> nueva) { return ServicioAyuda::Instala(std::move(nueva)); }

ISelectores& Selectores() { return ServicioSelectores::Actual(); }
std::unique_ptr<ISelectores> InstalaSelectores(std::unique_ptr<ISelectores> nuevos) {
  return ServicioSelectores::Instala(std::move(nuevos));
}

namespace {
// Records the call even when the queue is empty. T{} is then the cancelled answer of each kind:
// empty text, empty list, no colour or false.
template <typename T>
T Siguiente(std::deque<T>& cola, std::vector<std::string>& llamadas, const std::string& titulo) {
  llamadas.push_back(titulo);
  if (cola.empty()) return T{};
  T r = std::move(cola.front());
  cola.pop_front();
  return r;
}
}  // namespace

std::string SelectoresGuion::AbreFichero(const std::string& titulo, const std::string& inicial, const std::string&,
                                         const std::string& extension) {
  // Both lists grow together, so the same index in each belongs to the same dialog.
  FExtensiones.push_back(extension);
  FIniciales.push_back(inicial);
  return Siguiente(FFicheros, FLlamadas, titulo);
}
std::vector<std::string> SelectoresGuion::AbreFicheros(const std::string& titulo, const std::string&,
                                                       const std::string&) {
  return Siguiente(FListas, FLlamadas, titulo);
}
std::string SelectoresGuion::GuardaFichero(const std::string& titulo, const std::string& inicial, const std::string&,
                                           const std::string& extension) {
  FExtensiones.push_back(extension);
  FIniciales.push_back(inicial);
  // Shares its queue with AbreFichero, so a test must queue the names in the order the dialogs
  // will open.
  return Siguiente(FFicheros, FLlamadas, titulo);
}
std::string SelectoresGuion::EligeDirectorio(const std::string& titulo, const std::string&) {
  return Siguiente(FDirectorios, FLlamadas, titulo);
}
// This dialog takes no title, so a fixed word stands for it in FLlamadas.
std::optional<int32_t> SelectoresGuion::EligeColor(int32_t) { return Siguiente(FColores, FLlamadas, "color"); }
bool SelectoresGuion::DialogoImprimir() { return Siguiente(FImpresora, FLlamadas, "imprimir"); }
bool SelectoresGuion::ConfiguraImpresora() { return Siguiente(FImpresora, FLlamadas, "impresora"); }
