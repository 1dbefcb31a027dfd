#include <QApplication>
#include <QMainWindow>

#include "AvisosQt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstalaPlataformaQt();
  QMainWindow ventana;
  ventana.setWindowTitle("KESU (Kesudora)");
  ventana.resize(1024, 700);
  ventana.show();
  return app.exec();
}
