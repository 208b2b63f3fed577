#include "core/registry_contract.h"

#include "base/exceptions.h"
#include "store/scr_registry.h"

namespace lumivane {

std::string RegistryMakerName(const ::testing::TestParamInfo<RegistryMaker>& info) {
  return info.param.name;
}

RegValue SzValue(const std::string& text) { return {RegKind::Sz, text + std::string(1, '\0')}; }

RegValue DWordValue(std::uint32_t number) {
  std::string data(4, '\0');
  for (int i = 0; i < 4; ++i) data[static_cast<std::size_t>(i)] = static_cast<char>(number >> (8 * i));
  return {RegKind::DWord, data};
}

namespace {

const char* const kKey = "Software\\LumivaneContract\\General";

// The test's REG_SZ expectations are made on the text before the first zero: that is what
// an ANSI reader of a registry string sees.
std::string TextOf(const RegValue& v) { return v.data.substr(0, v.data.find('\0')); }

TEST_P(RegistryContract, OpensNothingUntilFirstUseThenCreatesKeyAndParents) {
  const std::string path = "Software\\LumivaneContract\\A\\B\\C";
  TScrRegistry reg(R().Backend(), path);
  EXPECT_FALSE(R().KeyExists("Software\\LumivaneContract\\A"));
  EXPECT_EQ(reg.ScrReadInteger("count", 0), 0);
  EXPECT_TRUE(R().KeyExists("Software\\LumivaneContract\\A"));
  EXPECT_TRUE(R().KeyExists("Software\\LumivaneContract\\A\\B"));
  ASSERT_TRUE(R().KeyExists(path));
  // The read stored its default: a set key read for the first time holds "count" 0.
  const auto count = R().GetRaw(path, "count");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->kind, RegKind::DWord);
  EXPECT_EQ(count->data, DWordValue(0).data);
}

struct StringCase {
  const char* what;
  std::optional<RegValue> stored;
  std::string expected;
  bool defaultStored;
};

TEST_P(RegistryContract, ReadStringTakesTextOfEitherStringKindElseStoresDefault) {
  const StringCase cases[] = {
      {"missing", std::nullopt, "dflt", true},
      {"text", SzValue("C:\\Pics\\"), "C:\\Pics\\", false},
      {"empty text", SzValue(""), "", false},
      {"expandable text", RegValue{RegKind::ExpandSz, std::string("%WINDIR%\\x") + '\0'}, "%WINDIR%\\x",
       false},
      {"text stored without its zero", RegValue{RegKind::Sz, "abc"}, "abc", false},
      {"number", DWordValue(5), "dflt", true},
      {"binary", RegValue{RegKind::Binary, std::string("\x01\x02\x00", 3)}, "dflt", true},
      {"multi text", RegValue{RegKind::MultiSz, std::string("a\0b\0\0", 5)}, "dflt", true},
      {"long text", SzValue(std::string(5000, 'x')), std::string(5000, 'x'), false},
  };
  int n = 0;
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "v" + std::to_string(++n);
    if (c.stored) R().SetRaw(kKey, name, *c.stored);
    TScrRegistry reg(R().Backend(), kKey);
    EXPECT_EQ(reg.ScrReadString(name, "dflt"), c.expected);
    const auto after = R().GetRaw(kKey, name);
    ASSERT_TRUE(after);
    if (c.defaultStored) {
      EXPECT_EQ(after->kind, RegKind::Sz);
      EXPECT_EQ(TextOf(*after), "dflt");
    } else {
      // Left as it was (the registry may add the terminating zero on the way out).
      EXPECT_EQ(after->kind, c.stored->kind);
      EXPECT_EQ(TextOf(*after), TextOf(*c.stored));
    }
  }
}

struct IntegerCase {
  const char* what;
  std::optional<RegValue> stored;
  std::int32_t expected;
  bool defaultStored;
};

TEST_P(RegistryContract, ReadIntegerTakesOnlyDWordElseStoresDefault) {
  const IntegerCase cases[] = {
      {"missing", std::nullopt, -7, true},
      {"number", DWordValue(61), 61, false},
      {"negative number", DWordValue(0xFFFFFFFFu), -1, false},
      {"largest", DWordValue(0x7FFFFFFFu), 2147483647, false},
      {"text of a number", SzValue("5"), -7, true},
      {"binary of four bytes", RegValue{RegKind::Binary, DWordValue(3).data}, -7, true},
      {"quad word", RegValue{RegKind::QWord, std::string(8, '\0')}, -7, true},
  };
  int n = 0;
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "n" + std::to_string(++n);
    if (c.stored) R().SetRaw(kKey, name, *c.stored);
    TScrRegistry reg(R().Backend(), kKey);
    EXPECT_EQ(reg.ScrReadInteger(name, -7), c.expected);
    const auto after = R().GetRaw(kKey, name);
    ASSERT_TRUE(after);
    if (c.defaultStored) {
      EXPECT_EQ(after->kind, RegKind::DWord);
      EXPECT_EQ(after->data, DWordValue(static_cast<std::uint32_t>(-7)).data);
    } else {
      EXPECT_EQ(after->data, c.stored->data);
    }
  }
}

TEST_P(RegistryContract, WritesStoreTextAndNumbersWithTheirKinds) {
  R().SetRaw(kKey, "Root", DWordValue(9));  // a write replaces a value of another kind
  {
    TScrRegistry reg(R().Backend(), kKey);
    reg.ScrWriteString("Root", "D:\\Sets\\");
    reg.ScrWriteInteger("ImageSpeed", 61);
    reg.WriteString("1", "Dunes*A. Berg=d\\dunes1");
    reg.WriteInteger("Virgin", 0);
    reg.ScrWriteInteger("PanSpeed", -1);
  }
  const auto root = R().GetRaw(kKey, "Root");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->kind, RegKind::Sz);
  EXPECT_EQ(TextOf(*root), "D:\\Sets\\");
  EXPECT_EQ(R().GetRaw(kKey, "1")->kind, RegKind::Sz);
  EXPECT_EQ(R().GetRaw(kKey, "ImageSpeed")->data, DWordValue(61).data);
  EXPECT_EQ(R().GetRaw(kKey, "Virgin")->kind, RegKind::DWord);

  // What was written reads back, and value names do not depend on case.
  TScrRegistry reg(R().Backend(), kKey);
  EXPECT_EQ(reg.ScrReadString("ROOT", ""), "D:\\Sets\\");
  EXPECT_EQ(reg.ScrReadInteger("panspeed", 0), -1);
}

TEST_P(RegistryContract, FailedWritesAreSilentForScrWritesAndRaisedOtherwise) {
  TScrRegistry reg(R().Backend(), kKey);
  reg.ScrWriteInteger("count", 2);
  // The key goes away under the open object, so every later write fails.
  R().DeleteTree("Software\\LumivaneContract");
  EXPECT_NO_THROW(reg.ScrWriteString("Root", "x"));
  EXPECT_NO_THROW(reg.ScrWriteInteger("PanSpeed", 3));
  try {
    reg.WriteString("3", "T=a1");
    FAIL() << "no error raised";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Failed to set data for '3'");
  }
  EXPECT_THROW(reg.WriteInteger("count", 1), ERegistryException);
  // Reading still never fails.
  EXPECT_EQ(reg.ScrReadString("Root", "d"), "d");
  EXPECT_EQ(reg.ScrReadInteger("count", 4), 4);
  EXPECT_FALSE(R().KeyExists(kKey));
}

TEST_P(RegistryContract, DeleteKeyRemovesTheKeyWithEverythingBelowItAndNothingElse) {
  const std::string set = "Software\\LumivaneContract\\ImportedSets\\Фото 1";
  R().SetRaw(set, "Folder", SzValue("C:\\Photos"));
  R().SetRaw(set + "\\Deeper\\Still", "x", DWordValue(1));
  R().SetRaw("Software\\LumivaneContract\\ImportedSets\\Other", "Folder", SzValue("D:\\"));
  R().SetRaw("Software\\LumivaneContract\\ImportedSets", "count", DWordValue(2));

  EXPECT_TRUE(R().Backend().DeleteKey(set));
  EXPECT_FALSE(R().KeyExists(set));
  EXPECT_FALSE(R().KeyExists(set + "\\Deeper"));
  EXPECT_TRUE(R().KeyExists("Software\\LumivaneContract\\ImportedSets\\Other"));
  EXPECT_TRUE(R().GetRaw("Software\\LumivaneContract\\ImportedSets", "count"));
  // A key that is not there is deleted already; an empty path names no key and deletes nothing.
  EXPECT_TRUE(R().Backend().DeleteKey(set));
  EXPECT_FALSE(R().Backend().DeleteKey(""));
  EXPECT_FALSE(R().Backend().DeleteKey("\\"));
  EXPECT_TRUE(R().KeyExists("Software\\LumivaneContract\\ImportedSets\\Other"));
  R().DeleteTree("Software\\LumivaneContract");
}

// Photos carry titles and credits in every script; set names follow them.
const char* const kTextsInEveryScript[] = {"Tea čaj", "Žabka", "© 2023 Anna Nováková", "Ακρόπολη",
                                           "Красная площадь", "长城", "Sunset 🌅"};

TEST_P(RegistryContract, TextsAndKeyNamesInEveryScriptReadBackAsWritten) {
  for (const std::string text : kTextsInEveryScript) {
    SCOPED_TRACE(text);
    const std::string set = "Software\\LumivaneContract\\Image Sets\\" + text;
    const std::string entry = text + "*" + text + "=" + text + "\\1";
    {
      TScrRegistry reg(R().Backend(), set);
      reg.WriteString("1", entry);
      reg.ScrWriteString(text, text);  // as a value's name too
    }
    EXPECT_TRUE(R().KeyExists(set));
    const auto raw = R().GetRaw(set, "1");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->kind, RegKind::Sz);
    EXPECT_EQ(TextOf(*raw), entry);
    TScrRegistry reg(R().Backend(), set);
    EXPECT_EQ(reg.ScrReadString("1", ""), entry);
    EXPECT_EQ(reg.ScrReadString(text, ""), text);
    EXPECT_EQ(reg.ValueCount(), 2u);
  }
  R().DeleteTree("Software\\LumivaneContract");
}

// Key names ignore case in every script, letter by letter: "ß" has no capital of its own.
TEST_P(RegistryContract, KeyNamesThatDifferInCaseInAnyScriptNameOneKey) {
  const struct {
    const char* made;
    const char* asked;
    bool same;
  } cases[] = {
      {"Trip", "TRIP", true},     {"Über", "über", true},        {"Фото", "фОТО", true},
      {"Ωmega", "ωMEGA", true},   {"Čas", "čAS", true},          {"Straße", "STRASSE", false},
      {"写真", "写真", true},      {"Über", "Uber", false},       {"𐐀", "𐐨", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.made) + " / " + c.asked);
    const std::string base = "Software\\LumivaneContract\\Keys\\";
    { TScrRegistry(R().Backend(), base + c.made).WriteInteger("n", 1); }
    EXPECT_EQ(R().KeyExists(base + c.asked), c.same);
    EXPECT_TRUE(R().Backend().DeleteKey(base + c.asked));
    EXPECT_EQ(R().KeyExists(base + c.made), !c.same);
    R().DeleteTree("Software\\LumivaneContract");
  }
}

TEST_P(RegistryContract, ReadValueReadsWithoutCreatingOrStoringAnything) {
  const std::string policy = "Software\\LumivaneContract\\Policies\\Desktop";
  EXPECT_FALSE(R().Backend().ReadValue(policy, "SCRNSAVE.EXE"));
  EXPECT_FALSE(R().KeyExists("Software\\LumivaneContract\\Policies"));

  R().SetRaw(policy, "SCRNSAVE.EXE", SzValue("C:\\Фото\\长城.scr"));
  R().SetRaw(policy, "Timeout", DWordValue(60));
  const auto text = R().Backend().ReadValue(policy, "scrnsave.exe");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->kind, RegKind::Sz);
  EXPECT_EQ(TextOf(*text), "C:\\Фото\\长城.scr");
  const auto number = R().Backend().ReadValue(policy, "Timeout");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->kind, RegKind::DWord);
  EXPECT_EQ(number->data, DWordValue(60).data);
  // A missing value stays missing: nothing is stored in its place.
  EXPECT_FALSE(R().Backend().ReadValue(policy, "ScreenSaveActive"));
  EXPECT_FALSE(R().GetRaw(policy, "ScreenSaveActive"));
  R().DeleteTree("Software\\LumivaneContract");
}

}  // namespace
}  // namespace lumivane
