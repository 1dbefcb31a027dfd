#pragma once
// The pieces the dialogs of the organisation level are built from: read-only
// fields, value fields, buttons, the fixed frame with its button row, and the
// "&Ayuda" button with F1.
#include <QString>
#include <initializer_list>
#include <string>

class QDialog;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TFormatEdit;

namespace PiezasDialogo {
QString Q(const std::string& s);
QLineEdit* CampoLectura(const char* nombre);
QPlainTextEdit* Memo(const char* nombre);
TFormatEdit* CampoValor(const char* nombre);
QPushButton* Boton(const char* texto, const char* nombre);
// A fixed-border dialog with the given caption and a row of buttons at the bottom.
QVBoxLayout* Marco(QDialog* d, const char* titulo, QFormLayout* campos, std::initializer_list<QPushButton*> botones);
// The dialog's "&Ayuda" button and F1 open its help context.
void BotonAyuda(QDialog* d, QPushButton* b, int contexto);
}  // namespace PiezasDialogo
