#pragma once
// The one application object of the GUI test program, shared by its test files.
#include <QApplication>

inline QApplication& Aplicacion() {
  static int argc = 1;
  static char nombre[] = "orgsim_gui_tests";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = QApplication::instance() ? static_cast<QApplication*>(QApplication::instance())
                                                      : new QApplication(argc, argv);
  return *app;
}
