#pragma once
// The inspection windows one element has opened. Windows can be freed behind
// the list's back (by their frame); the list holds guarded references and
// counts each window closed once, whether it was closed or freed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Base of the inspection windows of elements. The window system's windows
// derive from it and call Cerrada from their close handling.
class TVentanaElemento {
public:
  TVentanaElemento() : FGuarda(std::make_shared<TVentanaElemento*>(this)) {}
  virtual ~TVentanaElemento() { *FGuarda = nullptr; }
  TVentanaElemento(const TVentanaElemento&) = delete;
  TVentanaElemento& operator=(const TVentanaElemento&) = delete;

  // Brings the window to the front, restoring it when minimised.
  virtual void Activa() = 0;
  // Frees the window.
  virtual void Libera() = 0;
  // Runs the close hooks; the window's own close handling follows.
  void Cerrada() {
    auto hooks = FAlCerrar;
    for (auto& h : hooks)
      if (h) h(this);
  }

  int32_t FTag = 0;
  std::vector<std::function<void(TVentanaElemento*)>> FAlCerrar;
  // Null once the window is gone.
  std::shared_ptr<TVentanaElemento*> Guarda() const { return FGuarda; }

private:
  std::shared_ptr<TVentanaElemento*> FGuarda;
};

class TListaVentanas {
public:
  TListaVentanas() = default;
  ~TListaVentanas();
  TListaVentanas(const TListaVentanas&) = delete;
  TListaVentanas& operator=(const TListaVentanas&) = delete;

  // Appends an open entry; the window's tag becomes its 1-based position.
  // Returns the number of open windows.
  int32_t AnadeVentana(TVentanaElemento* ventana);
  // The close event: counts the tagged entry closed (once).
  void VentanaCerrada(TVentanaElemento* ventana);
  // Entries, open or closed.
  int32_t Count() const { return int32_t(FLista.size()); }
  int32_t Abiertas();
  // The k-th window still open, from 0, or null.
  TVentanaElemento* GetVentana(int32_t k);
  bool ActivaVentana(int32_t k);
  // Frees every open window and empties the list.
  void CierraVentanas();

private:
  struct TELemLista {
    std::shared_ptr<TVentanaElemento*> m_frm;
    uint8_t FAbierta = 1;
  };
  // Entries whose window is gone count as closed.
  void Purga();
  std::vector<TELemLista> FLista;
  int32_t FAbiertas = 0;
  std::shared_ptr<TListaVentanas*> FVida = std::make_shared<TListaVentanas*>(this);
};
