// An off-screen bitmap: a device-independent section of 24-bit colour, or 8-bit grey with a grey
// palette, with a memory device context to draw with.
#pragma once

#include <windows.h>

#include <cstdint>

namespace lumivane {

class TBitmap {
 public:
  TBitmap() = default;
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  // A new picture of the size, black; bits 24 or 8 (grey). False when it cannot be had.
  bool SetSize(int width, int height, int bits = 24);
  void Clear();
  // The bitmap resource of the program with that name, in 24-bit colour. False when it is missing.
  bool LoadFromResource(const char* name);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Bits() const { return bits_; }
  bool Empty() const { return bitmap_ == nullptr; }
  // Row y counted from the top.
  std::uint8_t* ScanLine(int y);
  std::size_t Stride() const { return stride_; }
  // A device context with the bitmap selected, for drawing from it or into it.
  HDC DC() const { return dc_; }

 private:
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  HDC dc_ = nullptr;
  std::uint8_t* bits_ptr_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int bits_ = 24;
  std::size_t stride_ = 0;
};

}  // namespace lumivane
