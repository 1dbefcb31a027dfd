#include "VentanasSistemaQt.h"

#include <QDialog>
#include <QProgressBar>
#include <QVBoxLayout>

#include "BombaMensajes.h"
#include "EstadisticasSisDlg.h"
#include "VentanasSistema.h"

namespace {
// "Disco Duro": a tool window on top, without border icons, with one bar.
class TVerificaHDFrm : public IProgresoDisco {
public:
  explicit TVerificaHDFrm(QWidget* principal) : FVentana(principal) {
    FVentana.setObjectName("VerificaHDFrm");
    FVentana.setWindowTitle("Disco Duro");
    FVentana.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* capa = new QVBoxLayout(&FVentana);
    FBarra = new QProgressBar(&FVentana);
    FBarra->setObjectName("m_Progress");
    FBarra->setMinimumWidth(300);
    capa->addWidget(FBarra);
    FVentana.show();
  }
  void Inicia(int32_t minimo, int32_t maximo, const std::string& caption) override {
    FBarra->setRange(minimo, maximo);
    FBarra->setValue(minimo);
    FVentana.setWindowTitle(QString::fromStdString(caption));
    BombaMensajes::Procesa();
  }
  void Avanza() override {
    FBarra->setValue(FBarra->value() + 1);
    BombaMensajes::Procesa();
  }

private:
  QDialog FVentana;
  QProgressBar* FBarra;
};

class TVentanasSistemaQt : public IVentanasSistema {
public:
  TVentanasSistemaQt(QWidget* principal, QMdiArea* area) : FPrincipal(principal), FArea(area) {}
  std::unique_ptr<IProgresoDisco> ProgresoDisco(TSuperficie*) override {
    return std::make_unique<TVerificaHDFrm>(FPrincipal);
  }
  void Estadisticas(const std::vector<std::string>& lineas) override {
    TEstadisticasSisDlg d(FPrincipal);
    d.SetLineas(lineas);
    d.exec();
  }

private:
  QWidget* FPrincipal;
  QMdiArea* FArea;
};
}  // namespace

void InstalaVentanasSistemaQt(QWidget* principal, QMdiArea* area) {
  if (principal)
    InstalaVentanasSistema(std::make_unique<TVentanasSistemaQt>(principal, area));
  else
    InstalaVentanasSistema(nullptr);
}
