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

// Closes whatever modal windows are up, the innermost first.
inline void CierraModales() {
  for (int vez = 0; vez < 10; ++vez) {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else
      w->close();
  }
}

// Runs mira on the dialog, and closes it with a failure when mira leaves it
// open (a failed ASSERT returns early).
template <typename D, typename F>
void MiraYCierra(D* d, F&& mira) {
  QPointer<QWidget> visto(d);
  mira(d);
  if (visto && visto->isVisible() && QApplication::activeModalWidget() == visto) {
    ADD_FAILURE() << "the " << D::staticMetaObject.className() << " was left open";
    CierraModales();
  }
}

template <typename D>
class EsperaDialogo {
public:
  explicit EsperaDialogo(std::function<void(D*)> mira, int limiteMs = 10000)
      : FMira(std::move(mira)), FLimite(limiteMs) {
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
      MiraYCierra(d, FMira);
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
  std::function<void(D*)> FMira;
  int FLimite;
  QTimer FTimer;
  QElapsedTimer FReloj;
  bool FVisto = false;
};
