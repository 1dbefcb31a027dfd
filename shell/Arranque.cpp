/*
 * Sorts the command-line argument by its extension and turns a caught exception into the text
 * shown to the user. The exception is thrown again inside TextoExcepcion so that its class picks
 * the prefix; classes without a prefix of their own get the unexpected-error text with their class
 * name.
 */
#include "Arranque.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Excepciones.h"
#include "Utilidades.h"

TTipoArgumento TipoArgumento(const std::string& argumento) {
  // The folder part goes first, so a dot in it is not taken for an extension: "/a.s/prog" is
  // Desconocido.
  const size_t barra = argumento.find_last_of('/');
  const std::string nombre = barra == std::string::npos ? argumento : argumento.substr(barra + 1);
  const size_t punto = nombre.find_last_of('.');
  const std::string extension = punto == std::string::npos ? "" : nombre.substr(punto);
  if (extension == ".s") return TTipoArgumento::Fuente;
  if (extension == ".kes") return TTipoArgumento::Ejecutable;
  return TTipoArgumento::Desconocido;
}

std::string TextoNoReconocido(const std::string& argumento) {
  return "El fichero " + argumento + " no es reconocido por el simulador";
}

namespace {
std::string Inesperado(const std::string& clase, const std::string& mensaje) {
  return Formato("Error inesperado en instrucción DLX : %s.%s", clase.c_str(), mensaje.c_str());
}

std::string NombreClase(const std::type_info& tipo) {
  int estado = 0;
  // The demangled name is allocated with malloc, so free must release it; on failure the raw type
  // name is used.
  std::unique_ptr<char, void (*)(void*)> nombre(abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado), std::free);
  return estado == 0 && nombre ? nombre.get() : tipo.name();
}
}  // namespace

std::string TextoExcepcion(std::exception_ptr excepcion) {
  // Rethrowing a null exception_ptr is undefined, so it is answered here.
  if (!excepcion) return Inesperado("Exception", "");
  try {
    // The first handler that matches wins, so the general classes must stay last.
    std::rethrow_exception(excepcion);
  } catch (const EFalloUsuario& e) {
    return "Error en programa de usuario : " + e.Message();
  } catch (const EFalloInterno& e) {
    return "Error Fatal : " + e.Message();
  } catch (const EFalloEO& e) {
    return "Error en ficheros de configuracion : " + e.Message();
  } catch (const EInOutError& e) {
    return "Error general de Entrada/Salida : " + e.Message();
  } catch (const Exception& e) {
    return Inesperado(e.ClassName(), e.Message());
  } catch (const std::exception& e) {
    return Inesperado(NombreClase(typeid(e)), e.what());
  } catch (...) {
    return Inesperado("Exception", "");
  }
}
