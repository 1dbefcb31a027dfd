#pragma once
// Whether the program can show windows, asked before the toolkit starts: it
// ends the program inside itself when it finds no screen.
#include <string>

// A screen a person sees: DISPLAY or WAYLAND_DISPLAY set, and Qt not told
// to draw offscreen.
bool HayPantalla();
// Qt told to use a platform that needs no display (offscreen, minimal, vnc...).
bool PlataformaSinPantalla();
// Windows can be made, seen or not.
inline bool PuedeAbrirVentanas() { return HayPantalla() || PlataformaSinPantalla(); }
// The one line a program that needs windows prints when it cannot make them.
std::string MensajeSinPantalla(const std::string& programa);
