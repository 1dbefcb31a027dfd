#pragma once
// Looks at a modal dialog from inside its own event loop. A dialog that does
// not come up in time, or that the look leaves open (a failed ASSERT returns
// early), is a failure, and every modal window is closed: the test goes on
// instead of waiting for ctest's limit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>

template <typename D>
class EsperaDialogo {
public:
  explicit EsperaDialogo(std::function<void(D*)> mira, int limiteMs = 10000) : FMira(std::move(mira)), FLimite(limiteMs) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Comprueba(); });
    FReloj.start();
    FTimer.start(0);
  }
  ~EsperaDialogo() {
    if (!FVisto) ADD_FAILURE() << "no " << D::staticMetaObject.className() << " came up";
  }
  EsperaDialogo(const EsperaDialogo&) = delete;
  EsperaDialogo& operator=(const EsperaDialogo&) = delete;

private:
  void Comprueba() {
    if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
      FTimer.stop();  // the look may run an event loop of its own
      FVisto = true;
      QPointer<QWidget> visto(d);
      FMira(d);
      if (visto && visto->isVisible() && QApplication::activeModalWidget() == visto) {
        ADD_FAILURE() << "the " << D::staticMetaObject.className() << " was left open";
        CierraModales();
      }
      return;
    }
    if (FReloj.elapsed() < FLimite) return;
    FTimer.stop();
    FVisto = true;
    QWidget* otro = QApplication::activeModalWidget();
    ADD_FAILURE() << "no " << D::staticMetaObject.className() << " came up within " << FLimite << " ms"
                  << (otro ? ", but a " + std::string(otro->metaObject()->className()) + " did" : std::string());
    CierraModales();
  }
  static void CierraModales() {
    for (int vez = 0; vez < 10; ++vez) {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
      else
        w->close();
    }
  }

  std::function<void(D*)> FMira;
  int FLimite;
  QTimer FTimer;
  QElapsedTimer FReloj;
  bool FVisto = false;
};
