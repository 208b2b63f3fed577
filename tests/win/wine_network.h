// Network folders under Wine, for tests. A share: Wine maps \\<server>\<share> to the prefix's
// folder dosdevices\unc\<server>\<share>, so a folder made there is reached by its network path.
// A network drive: Wine's mount manager makes a free drive letter a network drive for a folder,
// as winecfg makes drives; Wine then tells no network path for it, as Windows tells none for a
// drive whose connection is gone.
#pragma once

#include <string>

namespace lumivane {

class Share {
 public:
  Share();   // \\lumivane-nas-<process>\photos
  ~Share();  // gone with everything in it
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;
  bool Ready() const;
  std::string Path() const { return "\\\\" + server_ + "\\photos"; }

 private:
  std::string server_;
  std::string devices_;
};

class NetworkDrive {
 public:
  explicit NetworkDrive(const std::string& folder);  // a free letter from Q: on, standing for folder
  ~NetworkDrive();
  NetworkDrive(const NetworkDrive&) = delete;
  NetworkDrive& operator=(const NetworkDrive&) = delete;
  bool Defined() const;
  std::string Root() const { return std::string(1, letter_) + ":\\"; }  // "Q:\"

 private:
  char letter_ = 0;
  bool defined_ = false;
};

}  // namespace lumivane
