#include "ui/bitmap.h"

#include <vector>

#include "ui/resources.h"

namespace lumivane {

TBitmap::~TBitmap() { Clear(); }

void TBitmap::Clear() {
  if (dc_ != nullptr) {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    dc_ = nullptr;
  }
  if (bitmap_ != nullptr) {
    DeleteObject(bitmap_);
    bitmap_ = nullptr;
  }
  bits_ptr_ = nullptr;
  width_ = height_ = 0;
  stride_ = 0;
}

bool TBitmap::SetSize(int width, int height, int bits) {
  Clear();
  if (width <= 0 || height <= 0) return false;
  std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* header = reinterpret_cast<BITMAPINFO*>(info.data());
  header->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  header->bmiHeader.biWidth = width;
  header->bmiHeader.biHeight = -height;  // top-down rows
  header->bmiHeader.biPlanes = 1;
  header->bmiHeader.biBitCount = static_cast<WORD>(bits == 8 ? 8 : 24);
  header->bmiHeader.biCompression = BI_RGB;
  if (bits == 8) {
    header->bmiHeader.biClrUsed = 256;
    for (int i = 0; i < 256; ++i) {
      header->bmiColors[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    }
  }
  void* pixels = nullptr;
  bitmap_ = CreateDIBSection(nullptr, header, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (bitmap_ == nullptr) return false;
  dc_ = CreateCompatibleDC(nullptr);
  previous_ = SelectObject(dc_, bitmap_);
  bits_ptr_ = static_cast<std::uint8_t*>(pixels);
  width_ = width;
  height_ = height;
  bits_ = bits == 8 ? 8 : 24;
  stride_ = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits_ / 8) + 3) & ~std::size_t{3};
  return true;
}

bool TBitmap::LoadFromResource(const char* name) {
  HBITMAP loaded = LoadBitmapResource(name);
  if (loaded == nullptr) return false;
  BITMAP info{};
  GetObjectW(loaded, sizeof info, &info);
  const bool made = SetSize(info.bmWidth, info.bmHeight);
  if (made) {
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(source, loaded);
    BitBlt(dc_, 0, 0, width_, height_, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
  }
  DeleteObject(loaded);
  return made;
}

std::uint8_t* TBitmap::ScanLine(int y) { return bits_ptr_ + stride_ * static_cast<std::size_t>(y); }

}  // namespace lumivane
