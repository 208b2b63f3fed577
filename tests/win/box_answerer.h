// Answers the next message box that this process shows, from a thread of its own, and keeps its
// caption and text: for tests whose code under test shows a modal box on the test's thread.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace lumivane {

class BoxAnswerer {
 public:
  BoxAnswerer();
  ~BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;

  // After the box was answered (or the answerer gave up when it went): its caption and text as
  // the box shows them (UTF-16), and in UTF-8.
  bool Answered() const { return answered_; }
  const std::wstring& WideTitle() const { return title_; }
  const std::wstring& WideText() const { return text_; }
  std::string Title() const;
  std::string Text() const;

 private:
  void Watch();
  std::atomic<bool> stop_{false};
  std::atomic<bool> answered_{false};
  std::wstring title_;
  std::wstring text_;
  std::thread thread_;
};

}  // namespace lumivane
