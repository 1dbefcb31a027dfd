#include "VentanasSistemaQt.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>

#include "VentanasSistema.h"

namespace {

// "Disco Duro": a tool window on top with the formatting's progress.
class TVerificaHDFrm : public IProgresoDisco {
public:
  explicit TVerificaHDFrm(QWidget* principal) : FDialogo(new QProgressDialog(principal)) {
    FDialogo->setWindowTitle("Disco Duro");
    FDialogo->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FDialogo->setCancelButton(nullptr);
    FDialogo->setMinimumDuration(0);
    FDialogo->setAutoClose(false);
    FDialogo->setAutoReset(false);
    FDialogo->show();
  }
  ~TVerificaHDFrm() override { delete FDialogo.data(); }
  void Inicia(int32_t minimo, int32_t maximo, const std::string& caption) override {
    if (!FDialogo) return;
    FDialogo->setLabelText(QString::fromStdString(caption));
    FDialogo->setRange(minimo, maximo);
    FDialogo->setValue(minimo);
    QApplication::processEvents();
  }
  void Avanza() override {
    if (FDialogo) FDialogo->setValue(FDialogo->value() + 1);
  }

private:
  QPointer<QProgressDialog> FDialogo;
};

class TVentanasSistemaQt : public IVentanasSistema {
public:
  explicit TVentanasSistemaQt(QWidget* principal) : FPrincipal(principal) {}
  std::unique_ptr<IProgresoDisco> ProgresoDisco(TSuperficie*) override {
    return std::make_unique<TVerificaHDFrm>(FPrincipal);
  }

private:
  QPointer<QWidget> FPrincipal;
};

}  // namespace

void InstalaVentanasSistemaQt(QWidget* principal) {
  InstalaVentanasSistema(std::make_unique<TVentanasSistemaQt>(principal));
}
