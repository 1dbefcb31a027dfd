#pragma once
// The settings of the system elements on seven tabs: each field is checked
// when it is left and again on OK, the read-outs follow the fields they are
// derived from. While a program is loaded only the timer can be changed.
#include <QDialog>
#include <map>

#include "ConfigSistema.h"
#include "ContextosAyuda.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TConfigSistemaDlg : public QDialog {
  Q_OBJECT
public:
  static constexpr int ContextoAyuda = TemaAyuda::ConfiguracionSistema;

  // editable: whether the system settings may be changed now.
  TConfigSistemaDlg(QWidget* propietario, bool editable);

  // The fields from Entorno; the values back into it after OK.
  void Rellena(const TEntorno& entorno);
  void Entrega(TEntorno& entorno) const { FLogica.Entrega(entorno); }

  // The widget that shows a field (a QLineEdit or an editable QComboBox).
  QWidget* Control(TCampoSistema campo) const { return FControles.at(campo); }
  QString Texto(TCampoSistema campo) const;

  void accept() override;
  // Closing, however it is done, checks no field any more.
  void done(int resultado) override;

  QTabWidget* m_pcPageControl;
  QWidget *m_tsMemoria, *m_tsPantalla, *m_tsCache, *m_tsTeclado, *m_tsTemporizador, *m_tsDiscoDuro, *m_tsBus;
  QLineEdit *m_efTamMem, *m_efTamPila, *m_efLatenciaMP, *m_efLatenciaPantalla, *m_efRetardoVideo;
  QComboBox *m_cbTamBloqueCache, *m_cbNumBloquesCache, *m_cbBytesPorSector;
  QLineEdit *m_efCapacidadCache, *m_efTCache, *m_efBCache, *m_efNCache, *m_efCapacidadNetaCache;
  QLineEdit *m_efLatenciaTE, *m_efCiclosTS;
  QLineEdit *m_efLatenciaKHD, *m_efPosicionamiento, *m_efTransferencia, *m_efCaras, *m_efPistas, *m_efSectores,
      *m_efFicheroHD, *m_efTamHD;
  QLineEdit* m_efLatenciaRAfaga;
  QPushButton *m_pbOK, *m_pbCancelar, *m_pbAyuda;

private:
  QWidget* Pagina(const char* nombre, const char* titulo, int contexto);
  QLineEdit* Campo(TCampoSistema campo, const char* nombre, int longitud);
  QLineEdit* Lectura(TCampoSistema campo, const char* nombre);
  QComboBox* Lista(TCampoSistema campo, const char* nombre, const int32_t* items, size_t n);
  // The field's check when it is left, then every text as the logic holds it.
  void Sale(TCampoSistema campo);
  // Every widget's text from the logic.
  void Muestra();
  void Lee();

  TConfigSistema FLogica;
  std::map<TCampoSistema, QWidget*> FControles;
  bool FComprobando = false;  // a check's message box takes the focus away
  bool FCerrado = false;      // the focused field loses its focus as the dialog goes
};
