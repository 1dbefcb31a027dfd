/*
 * Checks two pure text decisions of the start-up code with tables of cases: what kind of file a
 * command line argument is, and which message an exception turns into.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Arranque.h"
#include "Excepciones.h"

namespace {

TEST(Arranque, TheArgumentIsKnownByItsExactExtension) {
  struct {
    const char* argumento;
    TTipoArgumento tipo;
  } casos[] = {
      {"prog.s", TTipoArgumento::Fuente},
      {"/home/ana/prog.kes", TTipoArgumento::Ejecutable},
      {"prog.S", TTipoArgumento::Desconocido},  // compared case-sensitively
      {"prog.KES", TTipoArgumento::Desconocido},
      {"prog.s.txt", TTipoArgumento::Desconocido},
      {"/home/v1.s/prog", TTipoArgumento::Desconocido},  // a dot in a directory is no extension
      {"prog", TTipoArgumento::Desconocido},
      {".s", TTipoArgumento::Fuente},
  };
  for (auto& c : casos) EXPECT_EQ(TipoArgumento(c.argumento), c.tipo) << c.argumento;
  EXPECT_EQ(TextoNoReconocido("prog.S"), "El fichero prog.S no es reconocido por el simulador");
}

// Four classes have a prefix of their own; other standard exceptions show class name and text. The
// thrown 42 has neither, so only "Exception." remains. The null pointer gives the same text, and
// needs its own test because std::rethrow_exception must not receive one.
TEST(Arranque, TheHandlerTextFollowsTheExceptionClass) {
  struct {
    std::exception_ptr e;
    const char* texto;
  } casos[] = {
      {std::make_exception_ptr(EFalloUsuario("div")), "Error en programa de usuario : div"},
      {std::make_exception_ptr(EFalloInterno("Elemento.ReadInput")), "Error Fatal : Elemento.ReadInput"},
      {std::make_exception_ptr(EFalloEO("falta")), "Error en ficheros de configuracion : falta"},
      {std::make_exception_ptr(EInOutError("disco")), "Error general de Entrada/Salida : disco"},
      {std::make_exception_ptr(EConvertError("'x' no es un entero")),
       "Error inesperado en instrucción DLX : EConvertError.'x' no es un entero"},
      {std::make_exception_ptr(std::out_of_range("fuera")),
       "Error inesperado en instrucción DLX : std::out_of_range.fuera"},
      {std::make_exception_ptr(42), "Error inesperado en instrucción DLX : Exception."},
      {nullptr, "Error inesperado en instrucción DLX : Exception."},
  };
  for (auto& c : casos) EXPECT_EQ(TextoExcepcion(c.e), c.texto);
}

}  // namespace
