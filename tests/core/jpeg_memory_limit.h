// A limit on libjpeg's memory for the length of a test: its JPEGMEM environment variable, which
// each decoder reads when it is created. A decode whose whole-picture arrays (those of a
// progressive picture) go beyond it fails as one does when the memory cannot be had, where
// libjpeg has no backing store to turn to; a baseline picture needs no such arrays. So a small
// limit stands for a 32-bit program's address space that cannot give a big photo's arrays.
#pragma once

#include <cstdlib>
#include <string>

namespace lumivane {

class JpegMemoryLimit {
 public:
  explicit JpegMemoryLimit(const std::string& kilobytes) { Set(kilobytes); }
  ~JpegMemoryLimit() { Set(""); }
  JpegMemoryLimit(const JpegMemoryLimit&) = delete;
  JpegMemoryLimit& operator=(const JpegMemoryLimit&) = delete;

 private:
  static void Set(const std::string& kilobytes) {
#ifdef _WIN32
    // An empty value removes the variable.
    _putenv_s("JPEGMEM", kilobytes.c_str());
#else
    if (kilobytes.empty()) {
      unsetenv("JPEGMEM");
    } else {
      setenv("JPEGMEM", kilobytes.c_str(), 1);
    }
#endif
  }
};

}  // namespace lumivane
