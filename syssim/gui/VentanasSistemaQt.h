#pragma once
// The system level's device windows as Qt windows.
class QWidget;

// Installs them, owned by the main window; null puts back the headless ones.
void InstalaVentanasSistemaQt(QWidget* principal);
