// A Windows folder that nobody may write into for the length of a test, as the Windows directory
// is for a program without elevation under User Account Control. Wine runs with full rights, so
// the folder is made immutable in the Linux file system below it (chattr +i, which root obeys
// too), by Linux's own chattr started from inside Wine. Where the file system or the rights do
// not allow that, the failure is injected instead: a folder named like the one file that the test
// is about ("Lumivane.bmp") stands in its place, so that the file cannot be written there.
// Either way the object gives the folder back when it goes, whatever the test's outcome.
#pragma once

#include <string>

namespace lumivane {

class UnwritableFolder {
 public:
  UnwritableFolder(const std::string& folder, const std::string& fileName);
  ~UnwritableFolder();
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  // Whether nothing can be made in the folder (immutable), or only the named file cannot
  // (injected); false when neither took.
  bool Immutable() const { return immutable_; }
  bool Held() const { return immutable_ || injected_; }

 private:
  std::string folder_;
  std::string unixFolder_;
  std::string stand_in_;
  bool immutable_ = false;
  bool injected_ = false;
};

// Whether a new file can be made in a folder.
bool CanMakeFileIn(const std::string& folder);

}  // namespace lumivane
