/*
 * Builds the argument vector in two passes, owned texts first and then pointers into them: two
 * sources give an Argc of 4 and five pointers.
 */
#include "LlamadaCompilador.h"

#include <filesystem>

LlamadaCompilador::LlamadaCompilador(const std::vector<std::string>& fuentes, int32_t tamPila) {
  FTextos.reserve(fuentes.size() + 2);
  FTextos.push_back("gcc");
  for (const auto& f : fuentes) {
    std::error_code e;
    std::filesystem::path absoluta = std::filesystem::absolute(f, e);
    FTextos.push_back(e ? f : absoluta.lexically_normal().string());
  }
  FTextos.push_back("-Ystacksize-" + std::to_string(tamPila));
  // FTextos must be complete by now, as growing it could move the texts.
  FArgv.reserve(FTextos.size() + 1);
  for (const auto& t : FTextos) FArgv.push_back(t.c_str());
  // A null after the last, as a C argument vector has.
  FArgv.push_back(nullptr);
}
