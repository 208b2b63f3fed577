// What every SystemSettings does alike, run against the fake natively and against the real
// system under Wine, so that the fake keeps doing what Windows does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "store/system_settings.h"

namespace lumivane {

class SystemSettingsUnderTest {
 public:
  // Restores what the tests changed.
  virtual ~SystemSettingsUnderTest() = default;
  virtual SystemSettings& Settings() = 0;
  // A file that exists, with a long name, and its short path as the system gives it.
  virtual std::string ExistingLongPath() = 0;
};

struct SystemSettingsMaker {
  std::string name;
  std::function<std::unique_ptr<SystemSettingsUnderTest>()> make;
  friend void PrintTo(const SystemSettingsMaker& m, std::ostream* os) { *os << m.name; }
};

class SystemSettingsContract : public ::testing::TestWithParam<SystemSettingsMaker> {
 protected:
  void SetUp() override { under_ = GetParam().make(); }
  void TearDown() override { under_.reset(); }
  SystemSettingsUnderTest& U() { return *under_; }
  SystemSettings& S() { return under_->Settings(); }

 private:
  std::unique_ptr<SystemSettingsUnderTest> under_;
};

std::string SystemSettingsMakerName(const ::testing::TestParamInfo<SystemSettingsMaker>& info);

}  // namespace lumivane
