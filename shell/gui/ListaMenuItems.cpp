/*
 * Keeps a list of file items at the end of a menu it does not own. FItems holds the separator at
 * index 0 and the files after it, which is why the loops over files start at 1 when FSeparador is
 * set. The separator comes with the first file and goes with the last, so FItems is either empty
 * or holds at least one file.
 */
#include "ListaMenuItems.h"

#include <QAction>
#include <QMenu>

#include "TeclaAyuda.h"

TListaMenuItems::TListaMenuItems(QMenu* padre, int maximo, std::function<void(QAction*)> alPulsar)
    : FPadre(padre), FMaximo(maximo), FAlPulsar(std::move(alPulsar)) {}

TListaMenuItems::~TListaMenuItems() {
  for (QAction* a : FItems) {
    if (FPadre) FPadre->removeAction(a);
    delete a;
  }
}

std::string TListaMenuItems::Fichero(const QAction* item) { return item->data().toString().toStdString(); }

void TListaMenuItems::DesmarcaTodos() {
  for (QAction* a : FItems) a->setChecked(false);
}

void TListaMenuItems::Anade(const std::string& fichero) {
  for (size_t i = FSeparador ? 1 : 0; i < FItems.size(); ++i)
    if (Fichero(FItems[i]) == fichero) return;
  if (FItems.empty() && FSeparador) {
    QAction* separador = new QAction(FPadre);
    separador->setSeparator(true);
    FItems.push_back(separador);
    if (FPadre) FPadre->addAction(separador);
  }
  DesmarcaTodos();
  // A "&" in a path is shown as it is, not as a mnemonic.
  QAction* item = new QAction(QString::fromStdString(fichero).replace("&", "&&"), FPadre);
  // The path itself travels in the item's data, because the caption has its "&" doubled.
  item->setObjectName("miNuevoFich");
  PonContextoAyuda(item, ContextoAyuda);
  item->setData(QString::fromStdString(fichero));
  item->setEnabled(FHabilitado);
  QObject::connect(item, &QAction::triggered, item, [this, item] {
    if (FAlPulsar) FAlPulsar(item);
  });
  FItems.push_back(item);
  if (FPadre) FPadre->addAction(item);
  const int archivos = static_cast<int>(FItems.size()) - (FSeparador ? 1 : 0);
  // With a maximum of 4, a fifth file makes six items, five of them files, so the one at index 1,
  // the oldest, is removed.
  if (archivos > FMaximo) Quita(Fichero(FItems[FSeparador ? 1 : 0]));
}

void TListaMenuItems::Quita(const std::string& fichero) {
  for (size_t i = FSeparador ? 1 : 0; i < FItems.size(); ++i) {
    if (Fichero(FItems[i]) != fichero) continue;
    QAction* a = FItems[i];
    FItems.erase(FItems.begin() + static_cast<long>(i));
    if (FPadre) FPadre->removeAction(a);
    a->deleteLater();  // it may be the item whose click is being handled
    break;
  }
  if (FSeparador && FItems.size() == 1) {
    QAction* s = FItems.front();
    FItems.clear();
    if (FPadre) FPadre->removeAction(s);
    delete s;
  }
}

int TListaMenuItems::GetFicheros(std::vector<std::string>& lista) const {
  lista.clear();
  for (size_t i = FSeparador ? 1 : 0; i < FItems.size(); ++i) lista.push_back(Fichero(FItems[i]));
  return static_cast<int>(FItems.size());
}

// Adds to what is already listed; with more files than the maximum the last ones of lista remain.
void TListaMenuItems::SetFicheros(const std::vector<std::string>& lista) {
  for (const auto& f : lista) Anade(f);
  DesmarcaTodos();
}

void TListaMenuItems::Habilita(bool activo) {
  // Remembered so that items added later start in the same state.
  FHabilitado = activo;
  for (QAction* a : FItems) a->setEnabled(activo);
}
