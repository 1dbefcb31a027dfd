#pragma once
// The argument vector handed to the compiler library: "gcc", the sources in
// the order chosen, then the stack option. As many sources as chosen, each
// text whole.
#include <cstdint>
#include <string>
#include <vector>

struct LlamadaCompilador {
  // fuentes as the open dialog gave them (made absolute, so that a name that
  // begins with "-" is never taken for an option); tamPila in KB, as stored.
  LlamadaCompilador(const std::vector<std::string>& fuentes, int32_t tamPila);
  LlamadaCompilador(const LlamadaCompilador&) = delete;
  LlamadaCompilador& operator=(const LlamadaCompilador&) = delete;

  int32_t Argc() const { return static_cast<int32_t>(FTextos.size()); }
  // The addresses of the texts, valid while this object lives.
  const char* const* Argv() const { return FArgv.data(); }

  std::vector<std::string> FTextos;

private:
  std::vector<const char*> FArgv;
};
