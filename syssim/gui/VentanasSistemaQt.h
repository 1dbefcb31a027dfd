#pragma once
// The system level's device windows as Qt windows.
class QMdiArea;
class QWidget;

// Installs them, owned by the main window, the element windows children of
// the MDI area (windows of their own without one); null puts back the
// headless ones.
void InstalaVentanasSistemaQt(QWidget* principal, QMdiArea* area = nullptr);
