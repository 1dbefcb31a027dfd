#pragma once
// The help key: F1 in any window or dialog opens the main help file at the
// help context of the focused window. Windows and dialogs state their context
// with PonContextoAyuda; a widget without one takes its parent's. In an open
// menu, the highlighted item's context holds when it has one.
class QAction;
class QWidget;

// The property that holds a window's or a menu item's help context.
inline constexpr const char* kPropiedadContextoAyuda = "ayuda";

void PonContextoAyuda(QWidget* ventana, int contexto);
void PonContextoAyuda(QAction* item, int contexto);
// The context of the widget or of its nearest parent that has one; 0 (the
// index of the help file) when none has.
int ContextoAyudaDe(const QWidget* widget);
// Makes F1 open the help for the whole application (call once a QApplication exists).
void InstalaTeclaAyuda();
