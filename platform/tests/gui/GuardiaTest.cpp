/*
 * Checks that an exception thrown in guarded code goes to the installed handler instead of the
 * caller, and that work put off with AlTerminar waits until no guarded call is running. A
 * recording handler, in place for the length of each test, collects the messages in the order they
 * arrive.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Excepcion.h"
#include "Guardia.h"

namespace {

struct ManejadorPrueba {
  std::vector<std::string> FVistas;
  Guardia::Manejador FAnterior;
  ManejadorPrueba() {
    // The handler holds this object's address, so the object must stay where it is until the
    // destructor puts the previous handler back.
    FAnterior = Guardia::Instala([this](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& x) {
        FVistas.push_back(x.what());
      } catch (...) {
        FVistas.push_back("?");
      }
    });
  }
  ~ManejadorPrueba() { Guardia::Instala(FAnterior); }
};

TEST(Guardia, ExceptionsStopAtTheGuardAndLaterWorkWaitsForTheOutermostCall) {
  ManejadorPrueba m;
  std::vector<std::string> orden;
  // The inner exception ends only the inner call, so the outer one goes on to its last line. The
  // work queued at depth 2 then runs at depth 1, and its own exception reaches the handler second.
  Guardia::Ejecuta([&] {
    EXPECT_EQ(Guardia::Profundidad(), 1);
    Guardia::Ejecuta([&] {
      EXPECT_EQ(Guardia::Profundidad(), 2);
      Guardia::AlTerminar([&] {
        EXPECT_EQ(Guardia::Profundidad(), 1);  // run guarded, after the outermost call
        orden.push_back("pendiente");
        throw std::runtime_error("en lo pendiente");
      });
      throw EConvertError("interior");
    });
    orden.push_back("sigue el exterior");
  });
  EXPECT_EQ(orden, (std::vector<std::string>{"sigue el exterior", "pendiente"}));
  EXPECT_EQ(m.FVistas, (std::vector<std::string>{"interior", "en lo pendiente"}));
  EXPECT_EQ(Guardia::Profundidad(), 0);

  Guardia::Ejecuta([] { throw 7; });  // not even an exception class
  EXPECT_EQ(m.FVistas.back(), "?");
  bool ahora = false;
  Guardia::AlTerminar([&] { ahora = true; });  // no call running: at once
  EXPECT_TRUE(ahora);
}

TEST(Guardia, ProtectedCallablesTakeTheSignalArgumentsOrNone) {
  ManejadorPrueba m;
  int recibido = 0;
  // Called directly here, with the argument a signal would pass.
  auto conArgumento = Protegido([&](int v) { recibido = v; });
  auto sinArgumento = Protegido([&] { throw std::runtime_error("sin"); });
  conArgumento(5);
  sinArgumento(true);  // a signal's argument the callable does not want
  EXPECT_EQ(recibido, 5);
  EXPECT_EQ(m.FVistas, std::vector<std::string>{"sin"});
}

}  // namespace
