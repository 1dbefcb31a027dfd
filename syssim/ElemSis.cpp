/*
 * Maps a system element's configuration onto the general element's, and supplies its default popup
 * menu, its help and a picture name that follows FActivo.
 */
#include "ElemSis.h"

#include "ContextosAyuda.h"
#include "NombresImagenes.h"
#include "UtilidadesSistema.h"

namespace {
TConfElemento ConfElemento(const TConfES& c) {
  TConfElemento e;
  e.Propietario = c.Propietario;
  e.Nombre = c.Nombre;
  e.Dibujo = c.Dibujo;
  e.Descripcion = c.Descripcion;
  e.Left = c.Left;
  e.Top = c.Top;
  e.Height = c.Height;
  e.Width = c.Width;
  e.Ayuda = c.Ayuda;
  // TConfES carries no visibility, so each system element is built visible.
  e.Visible = true;
  e.NumEntradas = c.NumEntradas;
  e.NumSalidas = c.NumSalidas;
  e.NumControles = c.NumControles;
  return e;
}
}  // namespace

TElemSis::TElemSis(const TConfES& conf) : TElemento(ConfElemento(conf)), FNumeroElemento(conf.Numero) {}

bool TElemSis::ShowPopup(uint32_t, int32_t x, int32_t y) {
  auto m = std::make_unique<TMenu>();
  m->Name = "MiElemPopUp";
  m->Items.push_back(ItemAyuda("Información", "miNotif"));
  // Ownership of the menu is given up here, so m must not be used afterwards.
  MuestraPopup(std::move(m), x, y);
  return true;
}

TItemMenu TElemSis::ItemAyuda(const std::string& caption, const std::string& nombre) {
  // The action holds a bare pointer to this element, so it may run only while the element exists.
  return {caption, nombre, false, true, TemaAyuda::MenusContextuales, [this] { MuestraAyuda(); }};
}

void TElemSis::MuestraAyuda() { AyudaEnFichero("ES.HLP", FAyuda); }

std::string TElemSis::NombreDibujo() const { return kesudib::NombreElementoSistema(FDibujo, FActivo != 0); }
