#pragma once
// The private folder of one translation: made fresh (mode 0700) under the
// temporary directory, current directory only while the compiler runs, so
// that its message file "dlxlst.out" is this run's alone.
#include <functional>
#include <string>

class TCarpetaLlamada {
public:
  // Makes the folder; Ruta() is empty when it could not be made.
  TCarpetaLlamada();
  // Removes the folder with everything in it.
  ~TCarpetaLlamada();
  TCarpetaLlamada(const TCarpetaLlamada&) = delete;
  TCarpetaLlamada& operator=(const TCarpetaLlamada&) = delete;

  // The folder's path, ending in "/".
  const std::string& Ruta() const { return FRuta; }
  std::string Mensajes() const { return FRuta + "dlxlst.out"; }
  // Runs llamada with the folder as the current directory and goes back to
  // the one before, also when llamada throws. False when either change fails
  // (llamada does not run when the first one fails).
  bool Ejecuta(const std::function<void()>& llamada) const;

private:
  std::string FRuta;
};
