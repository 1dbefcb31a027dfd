/*
 * Tracks windows through shared guards that read null once a window is destroyed. A normal close
 * arrives through the hook and VentanaCerrada, and Purga catches a window freed without one before
 * a count or lookup.
 */
#include "ListaVentanas.h"

TListaVentanas::~TListaVentanas() {
  CierraVentanas();
  *FVida = nullptr;
}

int32_t TListaVentanas::AnadeVentana(TVentanaElemento* ventana) {
  FLista.push_back({ventana->Guarda(), 1});
  ventana->FTag = int32_t(FLista.size());
  // The hook may outlive the list (a window freed later): it checks the list is alive.
  std::weak_ptr<TListaVentanas*> vida = FVida;
  ventana->FAlCerrar.push_back([vida](TVentanaElemento* v) {
    if (auto l = vida.lock(); l && *l) (*l)->VentanaCerrada(v);
  });
  return ++FAbiertas;
}

void TListaVentanas::VentanaCerrada(TVentanaElemento* ventana) {
  const int32_t k = ventana->FTag;
  if (k < 1 || k > Count()) return;
  TELemLista& e = FLista[size_t(k - 1)];
  // The tag alone is not enough: after the list has been emptied, a new window can hold the same
  // one.
  if (!e.FAbierta || (*e.m_frm && *e.m_frm != ventana)) return;
  e.FAbierta = 0;
  --FAbiertas;
}

void TListaVentanas::Purga() {
  for (auto& e : FLista)
    if (e.FAbierta && !*e.m_frm) {
      e.FAbierta = 0;
      --FAbiertas;
    }
}

int32_t TListaVentanas::Abiertas() {
  Purga();
  return FAbiertas;
}

TVentanaElemento* TListaVentanas::GetVentana(int32_t k) {
  Purga();
  // Only open entries use up k: with open, closed, open, k = 1 gives the third.
  for (auto& e : FLista)
    if (e.FAbierta && k-- == 0) return *e.m_frm;
  return nullptr;
}

bool TListaVentanas::ActivaVentana(int32_t k) {
  TVentanaElemento* v = GetVentana(k);
  if (!v) return false;
  v->Activa();
  return true;
}

void TListaVentanas::CierraVentanas() {
  Purga();
  std::vector<TELemLista> lista;
  // Emptied first, so that close hooks run by Libera find no entry and cannot disturb the loop or
  // the counter.
  lista.swap(FLista);
  FAbiertas = 0;
  for (auto& e : lista)
    if (e.FAbierta && *e.m_frm) (*e.m_frm)->Libera();
}
