#pragma once
// Every picture the program asks of the picture library, with its size in
// pixels. The library is generated from this list, so a name added here is
// drawn (the generator refuses a name it cannot draw) and a name used in code
// can be checked against it at compile time with kesudib::Nombre("...").
//
// Conventions of the pictures:
// - Tool buttons (main window) and dialog buttons hold two square images side
//   by side: enabled on the left, disabled on the right.
// - Memory window cells have a silver background (0xC0C0C0) that the window
//   replaces by its grid colour; the "_SELECC"/"_SELECCIONADA" variants are
//   drawn on yellow, the colour of the selected row.
// - The ALU and the adders have an olive background (RGB 0x80, 0x80, 0x00)
//   that the element replaces by the window colour; other datapath pictures
//   are transparent outside their shape.
// - System elements are drawn idle under their short name and highlighted
//   under the "_ACTIVE" names that NombreElementoSistema, NombreCache and
//   NombreUCP compose.
#include <cstddef>
#include <string>
#include <string_view>

namespace kesudib {

struct EntradaImagen {
  const char* nombre;
  int ancho;
  int alto;
};

inline constexpr int kLadoBoton = 24;         // one state of a tool button
inline constexpr int kLadoBotonDialogo = 16;  // one state of a dialog button
inline constexpr int kLadoCelda = 16;         // grid cells and tree images

inline constexpr EntradaImagen kImagenes[] = {
    // Main window tool buttons.
    {"OPEN", 2 * kLadoBoton, kLadoBoton},
    {"OPEN_KESU", 2 * kLadoBoton, kLadoBoton},
    {"CICLO", 2 * kLadoBoton, kLadoBoton},
    {"INSTRUCCION", 2 * kLadoBoton, kLadoBoton},
    {"COMPLETA", 2 * kLadoBoton, kLadoBoton},
    {"RETARDADA", 2 * kLadoBoton, kLadoBoton},
    {"FIN_EJECUCION", 2 * kLadoBoton, kLadoBoton},
    {"ACTIVAR_UC", 2 * kLadoBoton, kLadoBoton},
    {"CASCADA", 2 * kLadoBoton, kLadoBoton},
    {"MOSAICO", 2 * kLadoBoton, kLadoBoton},
    {"VENTANA_EJECUCION", 2 * kLadoBoton, kLadoBoton},
    {"VENTANA_RETARDO", 2 * kLadoBoton, kLadoBoton},
    {"PARADA", 2 * kLadoBoton, kLadoBoton},
    {"REEJECUCION", 2 * kLadoBoton, kLadoBoton},
    // Dialog buttons: colours, go to address, breakpoint editing.
    {"BUSCAR_COLOR", 2 * kLadoBotonDialogo, kLadoBotonDialogo},
    {"BUSCAR", 2 * kLadoBotonDialogo, kLadoBotonDialogo},
    {"MAS", 2 * kLadoBotonDialogo, kLadoBotonDialogo},
    {"MENOS", 2 * kLadoBotonDialogo, kLadoBotonDialogo},
    {"DELETEALL", 2 * kLadoBotonDialogo, kLadoBotonDialogo},
    // Instruction and data memory window cells.
    {"FLECHA", kLadoCelda, kLadoCelda},
    {"FLECHA_SELECC", kLadoCelda, kLadoCelda},
    {"FLECHA_R14", kLadoCelda, kLadoCelda},
    {"FLECHA_R14_SELECCIONADA", kLadoCelda, kLadoCelda},
    {"STOP", kLadoCelda, kLadoCelda},
    {"STOP_SELECC", kLadoCelda, kLadoCelda},
    {"EN_CACHE", kLadoCelda, kLadoCelda},
    // Cache window: tree images, then row pictures.
    {"BC_LIMPIO_VALIDO", kLadoCelda, kLadoCelda},
    {"BC_LIMPIO_INVALIDO", kLadoCelda, kLadoCelda},
    {"BC_SUCIO_VALIDO", kLadoCelda, kLadoCelda},
    {"BC_SUCIO_INVALIDO", kLadoCelda, kLadoCelda},
    {"MC_TREE", kLadoCelda, kLadoCelda},
    {"MC_DIRECTORIO", kLadoCelda, kLadoCelda},
    {"MC_DATOS", kLadoCelda, kLadoCelda},
    {"MC_WORD", kLadoCelda, kLadoCelda},
    {"BLK_RESERVADO", kLadoCelda, kLadoCelda},
    {"BLK_PILA", kLadoCelda, kLadoCelda},
    {"BLK_DATOS", kLadoCelda, kLadoCelda},
    {"BLK_CODIGO", kLadoCelda, kLadoCelda},
    {"BLK_INDEFINIDO", kLadoCelda, kLadoCelda},
    // Disk map window tree images.
    {"HD_TREE", kLadoCelda, kLadoCelda},
    {"HD_CARA", kLadoCelda, kLadoCelda},
    {"HD_CILINDRO", kLadoCelda, kLadoCelda},
    {"HD_SECTOR", kLadoCelda, kLadoCelda},
    // Datapath and control-unit elements of the built-in configurations, at
    // the size of their boxes.
    {"IR", 25, 50},
    {"PC", 25, 50},
    {"MDR", 25, 50},
    {"DMAR", 25, 50},
    {"RA", 25, 50},
    {"RB", 25, 50},
    {"RT", 25, 50},
    {"RMD", 25, 50},
    {"RE", 25, 50},
    {"MPC", 25, 50},
    {"BR", 60, 60},
    {"EVAL", 25, 25},
    {"MI", 60, 60},
    {"MD", 60, 60},
    {"ADAPALU", 15, 15},
    {"ES", 15, 15},
    {"SEX", 25, 15},
    {"MUX", 25, 50},
    {"SUM", 40, 40},
    {"SUMUC", 20, 20},
    {"ALU", 75, 75},
    {"UCCAB", 175, 80},
    {"UCMPR", 200, 100},
    {"FT", 30, 50},
    {"FS", 40, 80},
    {"MM", 40, 100},
    {"DE", 30, 40},
    // System elements, idle and working.
    {"UCP", 80, 80},
    {"UCP_ACTIVE_HW", 80, 80},
    {"UCP_ACTIVE_PC", 80, 80},
    {"MC", 80, 80},
    {"MC_ACTIVE", 80, 80},
    {"MC_MISS_ACTIVE", 80, 80},
    {"MC_CB_ACTIVE", 80, 80},
    {"MC_ACTIVE_INTERNO", 80, 80},
    {"MC_MISS_ACTIVE_INTERNO", 80, 80},
    {"MC_CB_ACTIVE_INTERNO", 80, 80},
    {"MP", 80, 80},
    {"MP_ACTIVE", 80, 80},
    {"KHD", 80, 80},
    {"KHD_ACTIVE", 80, 80},
    {"KTEC", 80, 80},
    {"KTEC_ACTIVE", 80, 80},
    {"KPANT", 80, 80},
    {"KPANT_ACTIVE", 80, 80},
    {"TEMSIS", 40, 40},
    {"TEMSIS_ACTIVE", 40, 40},
};

inline constexpr std::size_t kNumImagenes = sizeof(kImagenes) / sizeof(kImagenes[0]);

// Position of a name in the catalogue, or -1.
constexpr int IndiceImagen(std::string_view nombre) {
  for (std::size_t i = 0; i < kNumImagenes; ++i)
    if (nombre == kImagenes[i].nombre) return static_cast<int>(i);
  return -1;
}

// The catalogue entry of a name, or nullptr.
inline const EntradaImagen* BuscaImagen(std::string_view nombre) {
  const int i = IndiceImagen(nombre);
  return i < 0 ? nullptr : &kImagenes[i];
}

// A picture name checked against the catalogue when the program is compiled:
// kesudib::Nombre("OPEN") compiles, a misspelt name does not.
consteval const char* Nombre(const char* nombre) {
  if (IndiceImagen(nombre) < 0) throw "picture name not in the catalogue";
  return nombre;
}

inline constexpr const char* kSufijoActivo = "_ACTIVE";

// Picture of a system element: its short name, + "_ACTIVE" while it works.
inline std::string NombreElementoSistema(const std::string& dibujo, bool activo) {
  return activo ? dibujo + kSufijoActivo : dibujo;
}

// Picture of the cache: while working, "_CB" during a copy-back, else "_MISS"
// after a miss, then "_ACTIVE", then "_INTERNO" during a range command.
inline std::string NombreCache(const std::string& dibujo, bool activo, bool copiaAtras, bool acierto, bool interno) {
  if (!activo) return dibujo;
  std::string n = dibujo;
  if (copiaAtras)
    n += "_CB";
  else if (!acierto)
    n += "_MISS";
  n += kSufijoActivo;
  if (interno) n += "_INTERNO";
  return n;
}

// Picture of the CPU: while working, "_ACTIVE" + "_HW" while a hardware
// interrupt is being taken (interrupts enabled), else "_PC".
inline std::string NombreUCP(const std::string& dibujo, bool activo, bool interrupcionHW) {
  if (!activo) return dibujo;
  return dibujo + kSufijoActivo + (interrupcionHW ? "_HW" : "_PC");
}

}  // namespace kesudib
