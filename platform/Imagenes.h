#pragma once
// The picture library, loaded at run time from the program's folder: pictures
// as PNG bytes by name. The Qt side turns them into pixmaps (ImagenesQt.h).
#include <memory>
#include <string>

class Imagenes {
public:
  // File name of the library inside its folder.
  static constexpr const char* kFichero = "libkesudib.so";

  // Loads carpeta + "/libkesudib.so" (carpeta with or without the final "/");
  // nullptr when it is missing or is not our library.
  static std::unique_ptr<Imagenes> Carga(const std::string& carpeta);
  ~Imagenes();
  Imagenes(const Imagenes&) = delete;
  Imagenes& operator=(const Imagenes&) = delete;

  bool Tiene(const std::string& nombre) const;
  // The PNG bytes of the picture; empty when the library does not hold it.
  std::string Png(const std::string& nombre) const;

private:
  using Funcion = int (*)(const char*, const unsigned char**, unsigned*);
  Imagenes(void* modulo, Funcion funcion) : FModulo(modulo), FFuncion(funcion) {}
  bool Busca(const std::string& nombre, const unsigned char** datos, unsigned* tam) const;

  void* FModulo;
  Funcion FFuncion;
};
