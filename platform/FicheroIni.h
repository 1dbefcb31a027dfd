#pragma once
// Settings files of sections and "clave=valor" lines, read and written by us
// so that section names, key names and "\" stay exactly as they are. Lines we
// do not touch (unknown keys and sections, comments) survive a write.
#include <optional>
#include <string>
#include <vector>

class FicheroIni {
public:
  // Reads the file; a missing or unreadable file gives an empty one (false).
  bool Carga(const std::string& ruta);
  // The value of clave in seccion (names compared without regard to ASCII
  // case, first match wins), blanks around it removed; nullopt when absent.
  std::optional<std::string> Lee(const std::string& seccion, const std::string& clave) const;
  std::string LeeTexto(const std::string& seccion, const std::string& clave, const std::string& defecto) const;
  // Sets clave in seccion, in place when it exists, else after the section's
  // last key; a missing section is added at the end.
  void Escribe(const std::string& seccion, const std::string& clave, const std::string& valor);
  // The whole text as it would be written.
  std::string Texto() const;
  // Writes to a temporary file in the same directory and renames it over the
  // old one, creating the directory when missing. False when anything fails;
  // the old file is then left as it was.
  bool Guarda(const std::string& ruta) const;

private:
  std::vector<std::string> FLineas;
};

// The directory of the settings files, ending in "/": $KESU_CONFIG_DIR, else
// $XDG_CONFIG_HOME/kesu/, else ~/.config/kesu/.
std::string DirectorioConfiguracion();
