#pragma once
// The controllers' dialogs are groups of read-only fields, each with its
// caption and, for a register, its address beside it.
#include <QString>
#include <initializer_list>

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

struct TFilaGrupo {
  const char* Caption;
  QLineEdit* Campo;
  QLabel* Nota = nullptr;
};

QGroupBox* GrupoDialogo(const char* titulo, std::initializer_list<TFilaGrupo> filas);
QLabel* NotaDialogo(const char* nombre);
// The dialog's frame: the caption, the parts from top to bottom, then
// "&Ayuda" (the help context) and "&Salir".
void MarcoDialogo(QDialog* d, const char* titulo, std::initializer_list<QWidget*> partes, int contexto);
