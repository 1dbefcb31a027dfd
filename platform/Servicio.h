#pragma once
// The installable services of the platform layer share one shape: a current
// implementation that is never null, an Instala that swaps it, and for tests
// an object that installs a double for its lifetime.
#include <memory>
#include <utility>

template <typename I, typename PorDefecto>
class Servicio {
public:
  static I& Actual() { return *Ranura(); }
  static std::unique_ptr<I> Instala(std::unique_ptr<I> nuevo) {
    if (!nuevo) nuevo = std::make_unique<PorDefecto>();
    Ranura().swap(nuevo);
    return nuevo;
  }

private:
  static std::unique_ptr<I>& Ranura() {
    static std::unique_ptr<I> actual = std::make_unique<PorDefecto>();
    return actual;
  }
};

// Installs a Doble for the lifetime of the object and gives access to it.
template <typename I, typename Doble, std::unique_ptr<I> (*Instala)(std::unique_ptr<I>)>
class Guion {
public:
  Guion() {
    auto doble = std::make_unique<Doble>();
    FDoble = doble.get();
    FAnterior = Instala(std::move(doble));
  }
  ~Guion() { Instala(std::move(FAnterior)); }
  Guion(const Guion&) = delete;
  Guion& operator=(const Guion&) = delete;
  Doble& operator*() { return *FDoble; }
  Doble* operator->() { return FDoble; }

private:
  Doble* FDoble;
  std::unique_ptr<I> FAnterior;
};
