#pragma once
#include "Avisos.h"

class QWidget;

// Message boxes as Qt dialogs, over the active window.
class AvisosQt : public IAvisos {
public:
  RespuestaAviso Caja(TipoAviso tipo, const std::string& texto, BotonesAviso botones,
                      const std::string& titulo) override;
  void Beep() override;
};

// Installs AvisosQt and the Qt event pump (call once a QApplication exists).
void InstalaPlataformaQt();

// Makes a failure in an event handler show its message in an error box, after
// which the window goes on (the helper programs' way).
void InstalaGuardiaConAvisos();
