#pragma once
// The one QApplication of the GUI test program, created by the first test that needs it.
#include <QApplication>

inline QApplication& Aplicacion() {
  static int argc = 1;
  static char nombre[] = "kesu_gui_tests";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
