// A tab control (SysTabControl32): a row of tabs over a frame, raising OnChange when the user
// picks another tab. Either the controls laid on it are its children (their notifications reach
// their own objects through it, and Tab moves through them), or its pages are its siblings, laid
// over its frame (ControlsOnFrame false): then the tab strip itself takes the focus in the Tab
// order and its arrow keys pick the tabs. A form passes its keys to SwitchPageByKey for the
// keyboard's page keys: Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp
// to the previous one, round the ends.
#pragma once

#include <functional>
#include <string>

#include "ui/controls/control.h"

namespace lumivane {

class TTabControl : public Control {
 public:
  ~TTabControl() override;
  // Set before Create.
  bool ControlsOnFrame = true;
  void AddTab(const std::string& text);
  int TabIndex() const;
  void SetTabIndex(int index);
  int Count() const;
  // The frame's inner area, in the control's client pixels.
  RECT DisplayRect() const;
  std::function<void()> OnChange;
  // A key pressed in the tab control's form: true when it switched the page (and OnChange ran).
  bool SwitchPageByKey(WORD key);

 protected:
  void Prepare(CreateControlArgs& args) override;
  // The controls on the frame draw their background from the frame's own picture.
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  HBRUSH FrameBrush();
  HBRUSH frameBrush_ = nullptr;
};

}  // namespace lumivane
