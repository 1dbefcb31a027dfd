#pragma once
// "Banco de Registros": one row per register of a register bank, with
// editing (R0 is read only), per-row formats and printing.
#include <QWidget>

#include "VentanasRutaDatos.h"
#include "ControlGrafico.h"
#include "VistaBancoRegistros.h"

class QMdiSubWindow;
class QTableWidget;

class TfmrBancoRegistrosNuevo : public QWidget, public TVentanaInspeccion {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = 16;
  explicit TfmrBancoRegistrosNuevo(const TDatosVentanaBR& datos, QWidget* padre = nullptr);
  ~TfmrBancoRegistrosNuevo() override;

  void Activa() override;
  void Libera() override;
  void Minimiza() override;
  void Refresca() override;

  // Double click or Enter on the selected row.
  void EditaFila();
  // "Cambiar formato &Todos" (every row) or "Cambiar Formato &Elemento" (the selected row).
  void CambiaFormato(bool todos);
  // The popup menu of the grid, as a model menu.
  TMenu Menu();
  // The caption the window shows in its state: short while minimised.
  void ActualizaTitulo();

  TVistaBancoRegistros FVista;
  std::string FTituloCorto;
  std::string FTitulo;
  QTableWidget* m_grMemoria;

protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  QWidget* Marco();
  bool FCerrada = false;
};
