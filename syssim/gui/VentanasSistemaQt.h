#pragma once
// The system level's device windows in Qt; installed by the main window.
class QWidget;

void InstalaVentanasSistemaQt(QWidget* principal);
