#pragma once
// "Mosaico" and "Cascada" of the main window's working area. Minimised
// windows keep their row at the bottom, in sight: the open windows are laid
// out above it.
class QMdiArea;

// The open windows side by side, filling the area above the minimised ones.
void Mosaico(QMdiArea& area);
// The open windows one over another, each a title bar lower and to the right,
// the front one last; each as large as its contents ask, within the area.
void Cascada(QMdiArea& area);
