#include "scrpack/scr_command_line.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(ScrCommandLine, EveryRowOfTheTable) {
  using W = ScrWindowArg;
  struct Case {
    const char* arguments;
    TScrMode mode;
    W window;
    std::uint64_t handle;
  } const cases[] = {
      {"", smCRegular, W::None, 0},
      {"   ", smCRegular, W::None, 0},
      {"/s", smSFull, W::None, 0},
      {"/S", smSFull, W::None, 0},
      {"-s", smSFull, W::None, 0},
      {"-/s", smSFull, W::None, 0},
      {"s", smSFull, W::None, 0},
      {" /screensaver", smSFull, W::None, 0},
      {"/p 1234", smSPMain, W::Handle, 1234},
      {"/p:1234", smSPMain, W::Handle, 1234},
      {"/P :: 1234", smSPMain, W::Handle, 1234},
      {"-l 0x1a2B", smSPMain, W::Handle, 0x1A2B},
      {"/p 010", smSPMain, W::Handle, 8},  // "%i" reads a leading 0 as octal
      {"/p 0", smSPMain, W::Handle, 0},
      {"/p 65538 extra", smSPMain, W::Handle, 65538},
      {"/p scrprev", smSPMain, W::ScrPrev, 0},
      {"/p ScrPrev", smSPMain, W::ScrPrev, 0},
      {"/l:SCRPREV", smSPMain, W::ScrPrev, 0},
      {"/p", smNone, W::None, 0},
      {"/p window", smNone, W::None, 0},
      {"/c", smCRegular, W::Foreground, 0},
      {"/c:4321", smCRegular, W::HandleOrForeground, 4321},
      {"-c 0x20", smCRegular, W::HandleOrForeground, 32},
      {"-C", smCRegular, W::Foreground, 0},
      {"c", smCRegular, W::Foreground, 0},
      {"c 4321", smCRegular, W::HandleOrForeground, 4321},
      {"C:0x10", smCRegular, W::HandleOrForeground, 16},
      {"/a", smPasswordChange, W::Foreground, 0},
      {"/a 99", smPasswordChange, W::HandleOrForeground, 99},
      {"/x", smNone, W::None, 0},
      {"-", smNone, W::None, 0},
      {"/", smNone, W::None, 0},
      {"/1", smNone, W::None, 0},
      {"--s", smNone, W::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ScrCommand command = ParseScrCommandLine(c.arguments);
    EXPECT_EQ(command.mode, c.mode);
    EXPECT_EQ(command.window, c.window);
    EXPECT_EQ(command.handle, c.handle);
  }
}

TEST(ScrCommandLine, ArgumentsFollowTheProgramsName) {
  EXPECT_EQ(ArgumentsOf("\"C:\\Program Files\\Lumivane.scr\" /p 12"), " /p 12");
  EXPECT_EQ(ArgumentsOf("C:\\WINDOWS\\LUMIVA~1.SCR /s"), " /s");
  EXPECT_EQ(ArgumentsOf("Lumivane.scr"), "");
  EXPECT_EQ(ParseScrCommandLine(ArgumentsOf("\"C:\\a b\\Lumivane.scr\" /c:1")).mode, smCRegular);
}

}  // namespace
}  // namespace lumivane
