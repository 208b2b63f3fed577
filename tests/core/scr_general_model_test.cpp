// The pack's general options: what is read and written, in which order; the general-options
// panel's rules and its changes; the monitors a full-screen saver covers.
#include "scrpack/scr_general_model.h"

#include <gtest/gtest.h>

#include "saver/f_extras.h"
#include "scrpack/scr_allowed.h"
#include "scrpack/scr_monitors.h"
#include "scrpack/scr_settings.h"
#include "store/memory_registry.h"
#include "store/store_layout.h"

namespace lumivane {
namespace {

const std::string kSavers = TScrGeneralOptions::kKey;

// Keeps the order in which values are written, key by key.
class RecordingRegistry : public RegistryBackend {
 public:
  std::unique_ptr<RegistryKey> CreateKey(const std::string& path) override {
    auto inner = store.CreateKey(path);
    if (!inner) return nullptr;
    return std::make_unique<Key>(path, std::move(inner), writes);
  }
  std::optional<RegValue> ReadValue(const std::string& path, const std::string& name) override {
    return store.ReadValue(path, name);
  }
  MemoryRegistry store;
  std::vector<std::string> writes;  // "key|name"

 private:
  class Key : public RegistryKey {
   public:
    Key(std::string path, std::unique_ptr<RegistryKey> inner, std::vector<std::string>& writes)
        : path_(std::move(path)), inner_(std::move(inner)), writes_(writes) {}
    std::optional<RegValue> Read(const std::string& name) override { return inner_->Read(name); }
    bool WriteSz(const std::string& name, const std::string& text) override {
      writes_.push_back(path_ + "|" + name);
      return inner_->WriteSz(name, text);
    }
    bool WriteDWord(const std::string& name, std::uint32_t number) override {
      writes_.push_back(path_ + "|" + name);
      return inner_->WriteDWord(name, number);
    }

   private:
    std::string path_;
    std::unique_ptr<RegistryKey> inner_;
    std::vector<std::string>& writes_;
  };
};

std::unique_ptr<TScrExtraSettings> NoExtras() { return nullptr; }

TEST(ScrGeneralOptions, WrittenInOrderWithoutMuteAndActiveConfig) {
  SetScrAllowed({});  // as the saver's control component has it
  RecordingRegistry registry;
  TScrSettings settings(registry, [&] { return std::make_unique<TExtras>(registry); });
  registry.writes.clear();  // what reading stored
  settings.WriteRegistry();  // nothing changed: everything is written all the same
  const std::string g = store::kGeneralKey;
  const std::vector<std::string> expected = {
      kSavers + "|Password Delay", kSavers + "|Mouse Threshold", kSavers + "|Mouse Corners",
      g + "|Root",  g + "|CurrentImageSet", g + "|PanSpeed", g + "|ImageSpeed", g + "|StretchScr",
      g + "|AllMonitors", g + "|ShowCaptions"};
  EXPECT_EQ(registry.writes, expected);
  EXPECT_FALSE(registry.store.Get(kSavers, "Mute Sound"));
  EXPECT_FALSE(registry.store.Get(kSavers, "Active Config"));
}

TEST(ScrGeneralOptions, MuteAndActiveConfigOnlyWhereAllowed) {
  struct Case {
    TScrAllowed allowed;
    bool muteStored, activeStored;
    bool mute, active;
  } const cases[] = {
      {{false, false}, false, false, true, false},  // counts as muted, never active; not even read
      {{true, false}, true, false, false, false},
      {{false, true}, false, true, true, true},
      {{true, true}, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.allowed.Mute << c.allowed.ActiveConfig);
    SetScrAllowed(c.allowed);
    MemoryRegistry registry;
    registry.Set(kSavers, "Mute Sound", {RegKind::DWord, std::string("\0\0\0\0", 4)});
    registry.Set(kSavers, "Active Config", {RegKind::DWord, std::string("\1\0\0\0", 4)});
    MemoryRegistry fresh;
    TScrGeneralOptions options;
    options.Read(registry);
    EXPECT_EQ(options.MuteSound, c.mute);
    EXPECT_EQ(options.ActiveConfig, c.active);
    options.Write(fresh);
    EXPECT_EQ(fresh.Get(kSavers, "Mute Sound").has_value(), c.muteStored);
    EXPECT_EQ(fresh.Get(kSavers, "Active Config").has_value(), c.activeStored);
    TScrGeneralOptions none;
    MemoryRegistry empty;
    none.Read(empty);  // reading stores the defaults of what it reads, and only of that
    EXPECT_EQ(empty.Get(kSavers, "Mute Sound").has_value(), c.muteStored);
    EXPECT_EQ(empty.Get(kSavers, "Active Config").has_value(), c.activeStored);
    EXPECT_TRUE(empty.Get(kSavers, "Mouse Corners").has_value());
  }
  SetScrAllowed({});
}

TEST(ScrGeneralOptions, ValuesOutOfRangeReadAsTheirDefaults) {
  MemoryRegistry registry;
  registry.Set(kSavers, "Mouse Threshold", {RegKind::DWord, std::string("\xff\xff\xff\xff", 4)});
  registry.Set(kSavers, "Password Delay", {RegKind::DWord, std::string("\xfe\xff\xff\xff", 4)});
  TScrGeneralOptions options;
  options.Read(registry);
  EXPECT_EQ(options.MouseThreshold, TScrGeneralOptions{}.MouseThreshold);
  EXPECT_EQ(options.PasswordDelay, TScrGeneralOptions{}.PasswordDelay);
}

TEST(ScrGeneral, MouseSensitivity) {
  struct Case {
    int pixels;
    TMouseThreshold choice;
  } const cases[] = {{0, mtHigh}, {4, mtHigh}, {6, mtHigh}, {7, mtNormal}, {10, mtNormal}, {30, mtNormal},
                     {31, mtLow}, {50, mtLow}, {200, mtLow}, {999998, mtLow}, {999999, mtIgnore}};
  for (const Case& c : cases) EXPECT_EQ(MouseThresholdOf(c.pixels), c.choice) << c.pixels;
  for (TMouseThreshold t : {mtHigh, mtNormal, mtLow, mtIgnore}) {
    EXPECT_EQ(MouseThresholdOf(MouseThresholdPixels(t)), t);
  }
  EXPECT_STREQ(kMouseThresholdNames[mtIgnore], "Ignore mouse movement");
}

TEST(ScrGeneral, PasswordDelayInSecondsOrMinutes) {
  struct Case {
    int seconds;
    PasswordDelayShown shown;
  } const cases[] = {{0, {0, false}},   {30, {30, false}},  {59, {59, false}},   {60, {1, true}},
                     {90, {90, false}}, {100, {100, false}}, {600, {10, true}}, {-5, {0, false}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShowPasswordDelay(c.seconds), c.shown) << c.seconds;
    if (c.seconds >= 0) {
      EXPECT_EQ(PasswordDelaySeconds(c.shown.number, c.shown.minutes), c.seconds);
    }
  }
  EXPECT_EQ(PasswordDelaySeconds(5000, false), kMaxPasswordDelayNumber);
  EXPECT_EQ(PasswordDelaySeconds(-1, true), 0);
}

TEST(ScrGeneral, CornersGoThroughTheirStates) {
  TScrGeneralModel panel;
  TScrGeneralOptions options;
  options.MouseCorners = "-YN";  // a stored text of the wrong length
  panel.Load(options);
  EXPECT_EQ(panel.MouseCorners(), "-YN");  // kept as it is until a corner is clicked
  EXPECT_EQ(panel.Corner(3), '-');
  panel.ClickCorner(0);
  EXPECT_EQ(panel.MouseCorners(), "YYN-");
  panel.ClickCorner(0);
  panel.ClickCorner(1);
  panel.ClickCorner(2);
  EXPECT_EQ(panel.MouseCorners(), "NN--");
  panel.ClickCorner(4);  // no such corner
  EXPECT_EQ(panel.MouseCorners(), "NN--");
  options.MouseCorners = "xY?N";
  panel.Load(options);
  panel.ClickCorner(3);
  EXPECT_EQ(panel.MouseCorners(), "-Y--");
}

TEST(ScrGeneral, TextsAndHiddenOptions) {
  EXPECT_EQ(CornerTextFor(true), kCornersText);
  EXPECT_EQ(CornerTextFor(false), kNoAgentText);
  TScrGeneralModel panel;  // as the saver's dialog has it: neither muting nor active configuration
  EXPECT_FALSE(panel.MuteVisible());
  EXPECT_FALSE(panel.ActiveConfigVisible());
  int changes = 0;
  panel.OnChange = [&](TScrGeneralModel*) { ++changes; };
  panel.SetMuteSound(false);  // not allowed: nothing changes
  EXPECT_TRUE(panel.MuteSound());
  EXPECT_EQ(changes, 0);
}

TEST(ScrGeneral, ChangesReachTheSettingsComponentBeforeTheForm) {
  MemoryRegistry registry;
  TScrSettings settings(registry, NoExtras);
  settings.Options.MouseThreshold = 200;
  settings.Options.PasswordDelay = 100;
  TScrGeneralModel panel;
  std::vector<std::string> seen;
  settings.OnChange = [&](TScrSettings*, int code, void*) { seen.push_back("settings " + std::to_string(code)); };
  panel.OnChange = [&](TScrGeneralModel* sender) {
    EXPECT_EQ(sender, &panel);
    // The settings component already holds the panel's values.
    seen.push_back("form " + std::to_string(settings.Options.MouseThreshold) + " " +
                   std::to_string(settings.Options.PasswordDelay) + " " + settings.Options.MouseCorners);
  };
  ConnectScrGeneral(panel, settings);
  EXPECT_EQ(panel.MouseThreshold, mtLow);  // 200 pixels shows as Low, and stays 200 until changed
  EXPECT_EQ(panel.PasswordDelayText(), (PasswordDelayShown{100, false}));
  panel.SetPasswordDelay(2, true);
  panel.SetMouseThreshold(mtHigh);
  panel.SetMouseThreshold(mtHigh);  // no change, no notice
  panel.ClickCorner(1);
  const std::vector<std::string> expected = {"settings 1", "form 200 120 ----", "settings 1", "form 4 120 ----",
                                             "settings 1", "form 4 120 -Y--"};
  EXPECT_EQ(seen, expected);
  // A saver window's settings component that gets the change copies the options.
  TScrSettings saver(registry, NoExtras);
  saver.NotifyChange(&settings, sccGeneralOptions, nullptr);
  EXPECT_EQ(saver.Options, settings.Options);
  // Nothing reached the registry.
  TScrGeneralOptions stored;
  stored.Read(registry);
  EXPECT_EQ(stored.PasswordDelay, TScrGeneralOptions{}.PasswordDelay);
}

TEST(ScrMonitors, EveryOtherMonitorIsCovered) {
  const ScrRect primary{0, 0, 1024, 768};
  const std::vector<ScrRect> monitors = {
      {0, 0, 1024, 768},       // the primary screen: the saver's own window
      {1024, 0, 1824, 600},    // right of it
      {-1280, -200, 0, 824},   // left of it, higher up
      {0, 0, 1024, 768},       // a copy of the primary screen
      {512, 0, 1536, 768},     // overlapping it
      {2000, 0, 2000, 600},    // empty
  };
  const std::vector<ScrRect> expected = {{1024, 0, 1824, 600}, {-1280, -200, 0, 824}};
  EXPECT_EQ(ScrCoverAreas(monitors, primary), expected);
  EXPECT_TRUE(ScrCoverAreas({primary}, primary).empty());
}

}  // namespace
}  // namespace lumivane
