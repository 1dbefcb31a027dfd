#pragma once
// What the memory windows of the logical view ask of a cache: whether it
// holds the word at an address, and its value there. The system level's
// cache implements it; the organisation level knows no more of it.
#include <cstdint>

class ICache {
public:
  // True and the cached word when the address's block is in the cache; false and 0 otherwise.
  virtual bool EstaEnCache(uint32_t direccion, uint32_t& palabra) const = 0;

protected:
  ~ICache() = default;
};
