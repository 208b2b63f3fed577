#include "ui/timer.h"

#include <gtest/gtest.h>

#include "win/message_wait.h"
#include "win/thread_timer.h"

namespace lumivane {
namespace {

// When the first tick of a timer of 1000 ms comes, when something is done to the timer at 500 ms:
// told by markers, not by the clock, so that a slow machine gives the same answer.
enum class FirstTick {
  BeforeItsInterval,  // sooner than its first count could have run out
  AtTheFirstCount,    // when the count begun at the start runs out (1000 ms)
  AtARestartedCount,  // when a count begun at 500 ms runs out (1500 ms)
  Never,
};

FirstTick FirstTickAfter(const std::function<void(TTimer&)>& at500ms) {
  int ticks = 0;
  TTimer timer;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetInterval(1000);
  const TimeMarker firstCountNotOver(750, ticks);
  PumpFor(500);
  at500ms(timer);
  // Armed at 500 ms: the first count is over (1250 ms), a restarted one is not over yet; then
  // a restarted count is over too (1750 ms).
  const TimeMarker onlyFirstCountOver(750, ticks);
  const TimeMarker restartedCountOver(1250, ticks);
  PumpUntil([&] { return restartedCountOver.Came(); }, 60000);
  if (firstCountNotOver.EventsBefore() != 0) return FirstTick::BeforeItsInterval;
  if (onlyFirstCountOver.EventsBefore() != 0) return FirstTick::AtTheFirstCount;
  if (restartedCountOver.EventsBefore() != 0) return FirstTick::AtARestartedCount;
  return FirstTick::Never;
}

TEST(Timer, SameIntervalKeepsTheCountAndANewOneRestartsIt) {
  EXPECT_EQ(FirstTickAfter([](TTimer& t) { t.SetInterval(1000); }), FirstTick::AtTheFirstCount);
  EXPECT_EQ(FirstTickAfter([](TTimer& t) { t.SetInterval(1001); }), FirstTick::AtARestartedCount);
  EXPECT_EQ(FirstTickAfter([](TTimer& t) { t.SetInterval(0); }), FirstTick::Never);
  EXPECT_EQ(FirstTickAfter([](TTimer& t) { t.SetEnabled(false); }), FirstTick::Never);
}

TEST(Timer, TicksAgainAndAgain) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetInterval(30);
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }, 30000));
  EXPECT_TRUE(timer.Running());
  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  EXPECT_TRUE(timer.Enabled());
}

}  // namespace
}  // namespace lumivane
