// A tool bar (ToolbarWindow32): flat buttons showing pictures of an image list, each with a
// tooltip and a click handler, and separators.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/control.h"
#include "ui/image_list.h"

namespace lumivane {

class TToolBar;

class TToolButton {
 public:
  TToolButton(TToolBar& bar, int command, std::string hint, std::function<void()> onClick)
      : OnClick(std::move(onClick)), bar_(bar), command_(command), hint_(std::move(hint)) {}
  int Command() const { return command_; }
  const std::string& Hint() const { return hint_; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Runs OnClick as a click does, when the button is enabled.
  void Click();
  std::function<void()> OnClick;

 private:
  TToolBar& bar_;
  int command_;
  std::string hint_;
};

class TToolBar : public Control {
 public:
  // The pictures of the buttons; the list stays the caller's.
  void SetImages(const TImageList& images);
  // Button size as designed at 96 dpi.
  void SetButtonSize(int width, int height);
  TToolButton& AddButton(int image, const std::string& hint, std::function<void()> onClick);
  void AddSeparator();
  int ButtonCount() const;
  // The button's rectangle in the bar's client pixels, by position (separators count).
  RECT ItemRect(int index) const;

 protected:
  void Prepare(CreateControlArgs& args) override;
  void Created() override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  TToolButton* Find(int command) const;
  std::vector<std::unique_ptr<TToolButton>> buttons_;
};

}  // namespace lumivane
