#pragma once
// "R.R.D.": the datapath's registers by name and value; every row can be edited.
#include <QWidget>

#include "ContextosAyuda.h"
#include "ControlGrafico.h"
#include "VistaRegistrosRutaDatos.h"

class QTableWidget;

class TfrmRegRutaDatos : public QWidget {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::RegistrosRutaDatos;
  explicit TfrmRegRutaDatos(QWidget* padre = nullptr);

  void SetElementos(const std::vector<TElemento*>& elementos);
  void Refresca();
  // Double click or Enter: a new value for the selected register.
  void EditaFila();
  TMenu Menu();

  TVistaRegistrosRutaDatos FVista;
  QTableWidget* m_grRegistros;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  // Closing only minimises it: it lives as long as the simulator.
  void closeEvent(QCloseEvent* e) override;

private:
  void CambiaFormato(bool todos);
};
