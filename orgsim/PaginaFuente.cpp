/*
 * Turns the bytes of a source file into the title and lines of a page. The whole content is read
 * first and converted only when it fails the UTF-8 check, and the cut at line feeds comes last, so
 * every stored line is in one encoding.
 */
#include "PaginaFuente.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FlujoBinario.h"

namespace {

bool EsUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t siguen = c < 0x80                ? 0
                    : c >= 0xC2 && c < 0xE0 ? 1
                    : c >= 0xE0 && c < 0xF0 ? 2
                    : c >= 0xF0 && c < 0xF5 ? 3
                                            : 9;
    // The lead byte and its siguen followers must all fit: 0xC3 as the last byte leaves 1 <= 1 and
    // is refused, which also keeps s[i + k] in range.
    if (siguen == 9 || s.size() - i <= siguen) return false;
    for (size_t k = 1; k <= siguen; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += siguen + 1;
  }
  return true;
}

}  // namespace

TPaginaFuente LeePaginaFuente(const std::string& fichero) {
  TPaginaFuente p;
  size_t barra = fichero.find_last_of('/');
  p.Titulo = barra == std::string::npos ? fichero : fichero.substr(barra + 1);
  // Only a regular file: a pipe or a device would wait for a writer that never comes.
  std::error_code error;
  std::ifstream f;
  if (std::filesystem::is_regular_file(fichero, error)) f.open(fichero, std::ios::binary);
  std::string bytes;
  if (f.is_open()) bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  if (!f.is_open() || f.bad()) {
    p.Lineas = {"No se puede leer el fichero " + fichero};
    return p;
  }
  if (!EsUtf8(bytes)) bytes = Latin1AUtf8(bytes);
  size_t inicio = 0;
  // A closing line feed opens no further line: "a\nb\n" gives two lines, and an empty file none.
  while (inicio < bytes.size()) {
    size_t fin = bytes.find('\n', inicio);
    if (fin == std::string::npos) fin = bytes.size();
    std::string linea = bytes.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    p.Lineas.push_back(std::move(linea));
    inicio = fin + 1;
  }
  p.Leido = true;
  return p;
}
