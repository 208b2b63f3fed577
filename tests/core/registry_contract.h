// The settings store's contract, run against every registry backend: the in-memory one natively
// and under Wine, the Win32 one under Wine. A backend comes with the controls the tests need to
// set up stored values of any kind and to look at what was stored.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "store/registry_backend.h"

namespace lumivane {

class RegistryUnderTest {
 public:
  virtual ~RegistryUnderTest() = default;
  virtual RegistryBackend& Backend() = 0;
  virtual void SetRaw(const std::string& path, const std::string& name, const RegValue& value) = 0;
  virtual std::optional<RegValue> GetRaw(const std::string& path, const std::string& name) = 0;
  virtual bool KeyExists(const std::string& path) = 0;
  virtual void DeleteTree(const std::string& path) = 0;
};

struct RegistryMaker {
  std::string name;
  std::function<std::unique_ptr<RegistryUnderTest>()> make;
  friend void PrintTo(const RegistryMaker& m, std::ostream* os) { *os << m.name; }
};

class RegistryContract : public ::testing::TestWithParam<RegistryMaker> {
 protected:
  void SetUp() override { registry_ = GetParam().make(); }
  void TearDown() override { registry_.reset(); }
  RegistryUnderTest& R() { return *registry_; }

 private:
  std::unique_ptr<RegistryUnderTest> registry_;
};

std::string RegistryMakerName(const ::testing::TestParamInfo<RegistryMaker>& info);

// Raw values as the registry stores them.
RegValue SzValue(const std::string& text);
RegValue DWordValue(std::uint32_t number);

}  // namespace lumivane
