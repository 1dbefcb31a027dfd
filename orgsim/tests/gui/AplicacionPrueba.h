#pragma once
// The one application object of the GUI test program, shared by its test
// files, and the answer to the modal dialog a call is about to open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "AplicacionQt.h"
#include "EsperaDialogo.h"

// Runs accion on the modal dialog that the next call opens. When it does not
// open, or accion leaves it open, the test fails and goes on.
template <class Dialogo>
void AlAbrir(std::function<void(Dialogo&)> accion) {
  QTimer::singleShot(0, [accion] {
    auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "no " << Dialogo::staticMetaObject.className() << " came up";
      CierraModales();
      return;
    }
    MiraYCierra(d, [&](Dialogo* x) { accion(*x); });
  });
}
