#pragma once
// Base of every exception of the suite: a UTF-8 message and the class name,
// so handlers can print "Clase.Mensaje" texts without name mangling.
#include <exception>
#include <string>

class Exception : public std::exception {
public:
  explicit Exception(std::string mensaje) : FMessage(std::move(mensaje)) {}
  const char* what() const noexcept override { return FMessage.c_str(); }
  const std::string& Message() const noexcept { return FMessage; }
  virtual const char* ClassName() const noexcept { return "Exception"; }

private:
  std::string FMessage;
};

// Declares an exception class Nombre derived from Base that adds no fields.
#define KESU_EXCEPCION(Nombre, Base)                                    \
  class Nombre : public Base {                                          \
  public:                                                               \
    using Base::Base;                                                   \
    const char* ClassName() const noexcept override { return #Nombre; } \
  }

// The class library's conversion error.
KESU_EXCEPCION(EConvertError, Exception);
// The class library's input/output error.
KESU_EXCEPCION(EInOutError, Exception);
