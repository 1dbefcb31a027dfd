#pragma once
// The one QApplication of a GUI test program, created by the first test that needs it.
#include <QApplication>

inline QApplication& Aplicacion() {
  static int argc = 1;
  static char nombre[] = "kesu_gui_tests";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app =
      QApplication::instance() ? static_cast<QApplication*>(QApplication::instance()) : new QApplication(argc, argv);
  return *app;
}
