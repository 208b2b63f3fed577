#include "timer.h"

#include <gtest/gtest.h>

#include "message_wait.h"

namespace lumivane {
namespace {

// When the first tick comes, counted from the start, after something done at 200 ms.
DWORD FirstTickAfter(const std::function<void(TTimer&)>& at200ms) {
  TTimer timer;
  DWORD tick = 0;
  const DWORD start = GetTickCount();
  timer.OnTimer = [&] {
    if (tick == 0) tick = GetTickCount() - start;
  };
  timer.SetInterval(400);
  PumpFor(200);
  at200ms(timer);
  PumpUntil([&] { return tick != 0; }, 1500);
  return tick;
}

TEST(Timer, SameIntervalKeepsTheCountAndANewOneRestartsIt) {
  const DWORD kept = FirstTickAfter([](TTimer& t) { t.SetInterval(400); });
  const DWORD restarted = FirstTickAfter([](TTimer& t) { t.SetInterval(401); });
  EXPECT_GE(kept, 350u);
  EXPECT_LT(kept, 550u);
  EXPECT_GE(restarted, 560u);
  const DWORD stopped = FirstTickAfter([](TTimer& t) { t.SetInterval(0); });
  EXPECT_EQ(stopped, 0u);
  const DWORD disabled = FirstTickAfter([](TTimer& t) { t.SetEnabled(false); });
  EXPECT_EQ(disabled, 0u);
}

TEST(Timer, TicksAgainAndAgain) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetInterval(30);
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }, 2000));
  EXPECT_TRUE(timer.Running());
  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  EXPECT_TRUE(timer.Enabled());
}

}  // namespace
}  // namespace lumivane
