#pragma once
// The recent files at the end of a menu: a separator, then one item per file
// (caption: the full path), the newest last, at most a maximum.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "ContextosAyuda.h"

class QAction;
class QMenu;

class TListaMenuItems {
public:
  static constexpr int ContextoAyuda = TemaAyuda::ModificacionValores;

  TListaMenuItems(QMenu* padre, int maximo, std::function<void(QAction*)> alPulsar);
  ~TListaMenuItems();
  TListaMenuItems(const TListaMenuItems&) = delete;
  TListaMenuItems& operator=(const TListaMenuItems&) = delete;

  // A file already listed changes nothing; otherwise it goes last and the
  // oldest leaves when there are more than the maximum.
  void Anade(const std::string& fichero);
  void Quita(const std::string& fichero);
  // The files in order into lista; returns the items held, separator included.
  int GetFicheros(std::vector<std::string>& lista) const;
  void SetFicheros(const std::vector<std::string>& lista);
  void Habilita(bool activo);

  // The file an item stands for.
  static std::string Fichero(const QAction* item);
  // The separator, then the file items.
  const std::vector<QAction*>& Items() const { return FItems; }

private:
  void DesmarcaTodos();

  QPointer<QMenu> FPadre;
  int FMaximo;
  std::function<void(QAction*)> FAlPulsar;
  bool FSeparador = true;
  bool FHabilitado = true;
  std::vector<QAction*> FItems;
};
