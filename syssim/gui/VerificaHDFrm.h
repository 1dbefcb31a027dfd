#pragma once
// "Disco Duro": the progress of formatting the disk image, a tool window on
// top without border icons and without a way to cancel.
#include <QDialog>

#include "VentanasSistema.h"

class QProgressBar;

class TVerificaHDFrm : public QDialog, public IProgresoDisco {
  Q_OBJECT
public:
  explicit TVerificaHDFrm(QWidget* propietario);

  void Inicia(int32_t minimo, int32_t maximo, const std::string& caption) override;
  void Avanza() override;

  QProgressBar* m_Progress;

protected:
  // Formatting cannot be left half done.
  void reject() override {}

private:
  int FPaso = 1;
};
