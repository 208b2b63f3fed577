// An image list: pictures of one size cut from a bitmap strip of the program's resources
// (32 bits with alpha), for tool bars.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace lumivane {

class TImageList {
 public:
  TImageList() = default;
  ~TImageList();
  TImageList(const TImageList&) = delete;
  TImageList& operator=(const TImageList&) = delete;

  // The strip's pictures, each width pixels wide and as high as the strip. False when the
  // resource is missing.
  bool LoadFromResource(const char* name, int width);
  HIMAGELIST Handle() const { return list_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const;

 private:
  HIMAGELIST list_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace lumivane
