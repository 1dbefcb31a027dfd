#include <gtest/gtest.h>

#include "BombaMensajes.h"

// Events go through at most once per 10 ms of the clock, which is looked at
// only every 16th call.
TEST(BombaMensajes, ProcessesEventsAtMostEvery10Milliseconds) {
  int bombeos = 0;
  uint32_t ahora = 100;
  BombaMensajes::Instala([&] { ++bombeos; }, [&] { return ahora; });
  auto llama = [](int n) {
    for (int i = 0; i < n; ++i) BombaMensajes::Procesa();
  };
  llama(15);
  EXPECT_EQ(bombeos, 0);  // the clock is not read yet
  llama(1);
  EXPECT_EQ(bombeos, 1);
  ahora = 109;
  llama(16);
  EXPECT_EQ(bombeos, 1);  // 9 ms later
  ahora = 110;
  llama(16);
  EXPECT_EQ(bombeos, 2);
  llama(160);
  EXPECT_EQ(bombeos, 2);  // no time has passed
  BombaMensajes::Instala({});
  ahora = 500;
  llama(32);
  EXPECT_EQ(bombeos, 2);  // no pump installed: nothing runs
}
