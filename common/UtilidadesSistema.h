#pragma once
// Services that touch the system and that several windows share: working
// directories, child programs, printed listings and the main help file.
#include <functional>
#include <string>
#include <vector>

// Makes sure directorio exists. When it is missing the user is asked whether to
// create it with any missing parents (preguntar clear: created without asking);
// declining shows the directory-choice dialog, whose answer (ending in "/")
// replaces directorio.
// A directory that cannot be created, or a cancelled dialog, ends the program
// after its message. Returns true whenever the program goes on.
bool CompruebaDirectorio(std::string& directorio, bool preguntar);

// The directory-choice dialog CompruebaDirectorio shows: the chosen
// directory, or empty when cancelled. The default asks Selectores(); windows
// install their own dialog. Returns the previous one.
using EligeDirectorioFn = std::function<std::string(const std::string& inicial)>;
EligeDirectorioFn InstalaBuscaDirectorio(EligeDirectorioFn elige);

// Runs the program at ruta with the arguments and waits for it: its exit code
// as a signed 8-bit value, or -1 when it cannot be started or is killed.
int EjecutaYEspera(const std::string& programa, const std::vector<std::string>& argumentos);

// The banner printed above every listing, one text a line.
std::vector<std::string> CabeceraImpresion(const std::string& nombrePrograma, const std::string& fechaHora);
// The current date and time as the banner writes them ("dd/mm/aaaa hh:mm:ss").
std::string FechaHoraActual();
// Prints the banner (with Entorno's program name) and the lines, then says
// whether it was printed.
void ImprimeConCabecera(const std::vector<std::string>& lineas);

// The program's own help folder, help/ in its home folder: the help until the
// settings name a directory of their own.
std::string DirAyudaPropio(const std::string& carpetaCasa);

// Opens the main help file (ONLINE.HLP in the help directory) at contexto.
void AyudaEnLinea(int contexto);
// Opens fichero of the help directory at contexto.
void AyudaEnFichero(const std::string& fichero, int contexto);
