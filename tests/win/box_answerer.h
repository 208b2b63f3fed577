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

  // After the box was answered (or the answerer gave up when it went).
  bool Answered() const { return answered_; }
  const std::string& Title() const { return title_; }
  const std::string& Text() const { return text_; }

 private:
  void Watch();
  std::atomic<bool> stop_{false};
  std::atomic<bool> answered_{false};
  std::string title_;
  std::string text_;
  std::thread thread_;
};

}  // namespace lumivane
