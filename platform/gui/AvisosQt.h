#pragma once
#include "Avisos.h"

class QWidget;

// Message boxes as Qt dialogs, over the active window. With encima they stay
// above every other window: a program waiting for this one, without
// repainting, would otherwise cover them with an image of them that no click
// reaches.
class AvisosQt : public IAvisos {
public:
  explicit AvisosQt(bool encima = false) : FEncima(encima) {}
  RespuestaAviso Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones,
                      const std::string& titulo) override;
  void Beep() override;

private:
  bool FEncima;
};

// Installs AvisosQt and the Qt event pump (call once a QApplication exists).
void InstalaPlataformaQt();

// Makes a failure in an event handler show its message in an error box, after
// which the window goes on (the helper programs' way).
void InstalaGuardiaConAvisos();
