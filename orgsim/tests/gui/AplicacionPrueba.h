#pragma once
// The one application object of the GUI test program, shared by its test
// files, and the answer to the modal dialog a call is about to open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "AplicacionQt.h"

// Runs accion on the modal dialog that the next call opens.
template <class Dialogo>
void AlAbrir(std::function<void(Dialogo&)> accion) {
  QTimer::singleShot(0, [accion] {
    auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    accion(*d);
  });
}
