/*
 * Keeps a settings file as a list of raw lines and finds sections and keys by scanning them at
 * each call, so there is no parsed copy to keep in step. Lee and Escribe both search through Rango
 * and NombreClave, which makes a write land on the line a read would return. Carga replaces the
 * list, Escribe changes it in memory only, and Guarda puts Texto() on disk.
 */
#include "FicheroIni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string Recorta(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

bool IgualesSinCaso(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only A to Z is folded, so the bytes of accented UTF-8 letters must match exactly and the
    // locale plays no part.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The section name of a "[name]" line, nullopt for any other line.
std::optional<std::string> NombreSeccion(const std::string& linea) {
  std::string t = Recorta(linea);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  size_t fin = t.find(']');
  if (fin == std::string::npos) return std::nullopt;
  // Text after the first "]" is ignored: "[ Red ] x" names the section "Red".
  return Recorta(t.substr(1, fin - 1));
}

bool EsComentario(const std::string& t) { return t.empty() || t[0] == ';' || t[0] == '#'; }

// The key of a "clave=valor" line, nullopt for any other line.
std::optional<std::string> NombreClave(const std::string& linea) {
  std::string t = Recorta(linea);
  if (EsComentario(t) || t[0] == '[') return std::nullopt;
  // The first "=" ends the key, so a value may hold more of them: "a=b=c" is key "a" with value
  // "b=c".
  size_t igual = t.find('=');
  if (igual == std::string::npos) return std::nullopt;
  return Recorta(t.substr(0, igual));
}

// [inicio, fin) of the lines after the header of seccion; inicio is npos when absent.
std::pair<size_t, size_t> Rango(const std::vector<std::string>& lineas, const std::string& seccion) {
  size_t i = 0;
  for (; i < lineas.size(); ++i) {
    auto n = NombreSeccion(lineas[i]);
    if (n && IgualesSinCaso(*n, seccion)) break;
  }
  if (i == lineas.size()) return {std::string::npos, std::string::npos};
  size_t fin = i + 1;
  while (fin < lineas.size() && !NombreSeccion(lineas[fin])) ++fin;
  return {i + 1, fin};
}
}  // namespace

bool FicheroIni::Carga(const std::string& ruta) {
  FLineas.clear();
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  std::string linea;
  while (std::getline(f, linea)) {
    // Every CR before the line end goes: one left in a value would grow a line
    // end of its own at the next write.
    while (!linea.empty() && linea.back() == '\r') linea.pop_back();
    FLineas.push_back(linea);
  }
  return true;
}

std::optional<std::string> FicheroIni::Lee(const std::string& seccion, const std::string& clave) const {
  auto [inicio, fin] = Rango(FLineas, seccion);
  if (inicio == std::string::npos) return std::nullopt;
  for (size_t i = inicio; i < fin; ++i) {
    auto c = NombreClave(FLineas[i]);
    // The find cannot fail: NombreClave returns a key only for a line that has "=".
    if (c && IgualesSinCaso(*c, clave)) return Recorta(FLineas[i].substr(FLineas[i].find('=') + 1));
  }
  return std::nullopt;
}

std::string FicheroIni::LeeTexto(const std::string& seccion, const std::string& clave,
                                 const std::string& defecto) const {
  return Lee(seccion, clave).value_or(defecto);
}

void FicheroIni::Escribe(const std::string& seccion, const std::string& clave, const std::string& valor) {
  auto [inicio, fin] = Rango(FLineas, seccion);
  if (inicio == std::string::npos) {
    // A blank line sets the new section apart, unless the file is empty or already ends in one.
    if (!FLineas.empty() && !Recorta(FLineas.back()).empty()) FLineas.emplace_back();
    FLineas.push_back("[" + seccion + "]");
    FLineas.push_back(clave + "=" + valor);
    return;
  }
  size_t ultima = inicio;  // insertion point: after the section's last non-blank line
  for (size_t i = inicio; i < fin; ++i) {
    auto c = NombreClave(FLineas[i]);
    if (c && IgualesSinCaso(*c, clave)) {
      // The key keeps the spelling it has in the file, but blanks around it go: writing 2 to
      // "color" turns " Color = 1" into "Color=2".
      FLineas[i] = *c + "=" + valor;
      return;
    }
    // Comments count as non-blank, so a new key goes below them but above the blank lines that
    // separate the next section.
    if (!Recorta(FLineas[i]).empty()) ultima = i + 1;
  }
  FLineas.insert(FLineas.begin() + static_cast<long>(ultima), clave + "=" + valor);
}

std::string FicheroIni::Texto() const {
  std::string t;
  for (const auto& l : FLineas) t += l + "\n";
  return t;
}

bool FicheroIni::Guarda(const std::string& ruta) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path destino(ruta);
  fs::path dir = destino.parent_path();
  // The error is not looked at here: if the directory is still missing, mkstemp fails and Guarda
  // returns false.
  if (!dir.empty()) fs::create_directories(dir, ec);

  // Being in the same directory keeps both names on one file system, which rename needs to replace
  // the old file in one step.
  std::string plantilla = ruta + ".XXXXXX";
  int fd = mkstemp(plantilla.data());
  if (fd < 0) return false;
  // Keep the old file's permissions; a new file gets the usual ones.
  struct stat st;
  mode_t modo;
  if (stat(ruta.c_str(), &st) == 0) {
    modo = st.st_mode & 07777;
  } else {
    // umask can only be read by setting it, so it is set to 0 and put straight back. A mask of 022
    // gives mode 0644; without the fchmod below the file would keep the owner-only mode of
    // mkstemp.
    mode_t mascara = umask(0);
    umask(mascara);
    modo = 0666 & ~mascara;
  }
  std::string texto = Texto();
  bool bien = fchmod(fd, modo) == 0;
  size_t hecho = 0;
  while (bien && hecho < texto.size()) {
    // write may take only part of the text; hecho marks where the next round goes on.
    ssize_t n = write(fd, texto.data() + hecho, texto.size() - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      bien = false;
    else
      hecho += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (bien && fsync(fd) != 0) bien = false;
  if (close(fd) != 0) bien = false;
  if (bien && rename(plantilla.c_str(), ruta.c_str()) != 0) bien = false;
  if (!bien) unlink(plantilla.c_str());
  return bien;
}

std::string DirectorioConfiguracion() {
  auto variable = [](const char* nombre) -> std::string {
    const char* v = std::getenv(nombre);
    return v ? v : "";
  };
  auto conBarra = [](std::string d) {
    if (d.empty() || d.back() != '/') d += '/';
    return d;
  };
  // A variable set to an empty text counts as unset. This one names the directory itself, while
  // the other two get a subdirectory added.
  std::string d = variable("KESU_CONFIG_DIR");
  if (!d.empty()) return conBarra(d);
  d = variable("XDG_CONFIG_HOME");
  if (!d.empty()) return conBarra(d) + "kesu/";
  return conBarra(variable("HOME")) + ".config/kesu/";
}
