#pragma once
// What a page of the source window shows for one source file.
#include <string>
#include <vector>

struct TPaginaFuente {
  std::string Titulo;               // the file name without its directory
  std::vector<std::string> Lineas;  // UTF-8, without line ends
  bool Leido = false;
};

// Reads the file as bytes, dropping a CR before each line end; bytes that are
// not UTF-8 are taken as Latin-1. A file that cannot be read gives the single
// line "No se puede leer el fichero " + name, so that the program still runs.
TPaginaFuente LeePaginaFuente(const std::string& fichero);
