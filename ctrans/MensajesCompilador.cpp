/*
 * Splits a message file into lines and sorts a line by the marker it holds, matching case exactly.
 */
#include "MensajesCompilador.h"

#include <filesystem>
#include <fstream>

TClaseMensaje ClasificaMensaje(const std::string& linea) {
  if (linea.find("Warning:") != std::string::npos) return TClaseMensaje::Aviso;
  if (linea.find("Error:") != std::string::npos) return TClaseMensaje::Error;
  return TClaseMensaje::Normal;
}

bool LeeMensajes(const std::string& fichero, std::vector<std::string>& lineas) {
  lineas.clear();
  std::error_code e;
  // Opening a directory as a stream can succeed, so it is refused beforehand.
  if (std::filesystem::is_directory(fichero, e)) return false;
  std::ifstream f(fichero, std::ios::binary);
  if (!f) return false;
  std::string linea;
  while (std::getline(f, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    lineas.push_back(linea);
  }
  // Reaching the end sets eof and fail, not bad.
  return !f.bad();
}
