#include "store/fake_system_settings.h"

#include <gtest/gtest.h>

#include "core/system_settings_contract.h"
#include "store/wallpaper_shown.h"

namespace lumivane {
namespace {

class FakeUnderTest : public SystemSettingsUnderTest {
 public:
  SystemSettings& Settings() override { return fake_; }
  std::string ExistingLongPath() override {
    const std::string path = fake_.windowsDirectory + "\\Lumivane Screen Saver.scr";
    fake_.shortPaths[path] = fake_.windowsDirectory + "\\LUMIVA~1.SCR";
    return path;
  }

 private:
  FakeSystemSettings fake_;
};

INSTANTIATE_TEST_SUITE_P(
    Settings, SystemSettingsContract,
    ::testing::Values(SystemSettingsMaker{"Fake", [] { return std::make_unique<FakeUnderTest>(); }}),
    SystemSettingsMakerName);

TEST(WallpaperShown, UnlessTheValueStartsWithAParenthesis) {
  const struct {
    const char* value;
    bool shown;
  } cases[] = {{"(None)", false}, {"(", false}, {"C:\\Windows\\Lumivane Wallpaper.bmp", true}, {"", true}, {"a(b)", true}};
  for (const auto& c : cases) {
    FakeSystemSettings fake;
    fake.SetProfile("win.ini", "Desktop", "Wallpaper", c.value);
    EXPECT_EQ(WallpaperShown(fake), c.shown) << c.value;
  }
  FakeSystemSettings unset;
  EXPECT_FALSE(WallpaperShown(unset));
}

}  // namespace
}  // namespace lumivane
