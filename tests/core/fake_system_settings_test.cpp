#include "fake_system_settings.h"

#include "system_settings_contract.h"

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

}  // namespace
}  // namespace lumivane
