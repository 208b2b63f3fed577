#include "ui/canvas.h"

#include "base/wide_text_win32.h"

namespace lumivane {

// Applies the canvas's placement for one drawing operation.
class TCanvas::Scope {
 public:
  explicit Scope(const TCanvas& canvas) : dc_(canvas.dc_), saved_(SaveDC(dc_)) {
    if (canvas.placed_) {
      const RECT& p = canvas.placement_;
      IntersectClipRect(dc_, p.left, p.top, p.right, p.bottom);
      SetViewportOrgEx(dc_, p.left, p.top, nullptr);
    }
  }
  ~Scope() { RestoreDC(dc_, saved_); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  HDC dc_;
  int saved_;
};

TCanvas::~TCanvas() {
  if (font_ != nullptr) DeleteObject(font_);
}

void TCanvas::SetPlacement(int left, int top, int width, int height) {
  placed_ = true;
  placement_ = RECT{left, top, left + width, top + height};
}

void TCanvas::FillRect(const RECT& rect) {
  if (dc_ == nullptr) return;
  Scope scope(*this);
  HBRUSH brush = CreateSolidBrush(BrushColor);
  ::FillRect(dc_, &rect, brush);
  DeleteObject(brush);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (dc_ == nullptr || bitmap.Empty()) return;
  Scope scope(*this);
  BitBlt(dc_, x, y, bitmap.Width(), bitmap.Height(), bitmap.DC(), 0, 0, SRCCOPY);
}

HFONT TCanvas::SelectedFont() {
  const int ppi = GetDeviceCaps(dc_, LOGPIXELSY);
  if (font_ == nullptr || ppi != fontPpi_ || Font.Name != fontMade_.Name || Font.Size != fontMade_.Size ||
      Font.Bold != fontMade_.Bold || Font.Italic != fontMade_.Italic) {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = Font.CreateHandle(ppi);
    fontMade_ = Font;
    fontPpi_ = ppi;
  }
  return font_;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (dc_ == nullptr) return;
  Scope scope(*this);
  SelectObject(dc_, SelectedFont());
  SetTextColor(dc_, Font.Color);
  SetBkColor(dc_, BrushColor);
  SetBkMode(dc_, OPAQUE);
  SetTextAlign(dc_, TA_LEFT | TA_TOP);
  const std::wstring wide = WideFromUtf8(text);
  ::TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

int TCanvas::TextWidth(const std::string& text) {
  if (dc_ == nullptr) return 0;
  Scope scope(*this);
  SelectObject(dc_, SelectedFont());
  SIZE size{};
  const std::wstring wide = WideFromUtf8(text);
  GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

}  // namespace lumivane
