#pragma once
// "Banco de Registros": one row per register of a register bank, with
// editing (R0 is read only), per-row formats and printing.
#include "ContextosAyuda.h"
#include "VentanaHija.h"
#include "ControlGrafico.h"
#include "VistaBancoRegistros.h"

class QTableWidget;

class TfmrBancoRegistrosNuevo : public TVentanaHija {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::BancoRegistros;
  explicit TfmrBancoRegistrosNuevo(const TDatosVentanaBR& datos, QWidget* padre = nullptr);
  void Refresca() override;

  // Double click or Enter on the selected row.
  void EditaFila();
  // "Cambiar formato &Todos" (every row) or "Cambiar Formato &Elemento" (the selected row).
  void CambiaFormato(bool todos);
  // The popup menu of the grid, as a model menu.
  TMenu Menu();

  TVistaBancoRegistros FVista;
  QTableWidget* m_grMemoria;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;
};
