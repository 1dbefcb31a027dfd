#pragma once
// The compiler library, opened from Pasrin's own folder only when a
// translation needs it, and closed again with this object.
#include <cstdint>
#include <string>

using FuncionGcc = int32_t (*)(const char* directorio, int32_t argc, const char* const* argv);

class TBibliotecaRanvotek {
public:
  // carpeta: the folder that holds the library, with or without a final "/".
  explicit TBibliotecaRanvotek(const std::string& carpeta);
  ~TBibliotecaRanvotek();
  TBibliotecaRanvotek(const TBibliotecaRanvotek&) = delete;
  TBibliotecaRanvotek& operator=(const TBibliotecaRanvotek&) = delete;

  // The entry gcc; null when the library is missing, cannot be loaded or has no gcc.
  FuncionGcc Gcc() const { return FGcc; }

  static constexpr const char* kNombre = "libranvotek.so";

private:
  void* FModulo = nullptr;
  FuncionGcc FGcc = nullptr;
};
