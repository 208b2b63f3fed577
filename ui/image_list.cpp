#include "ui/image_list.h"

#include "ui/resources.h"

namespace lumivane {

TImageList::~TImageList() {
  if (list_ != nullptr) ImageList_Destroy(list_);
}

bool TImageList::LoadFromResource(const char* name, int width) {
  HBITMAP strip = LoadBitmapResource(name);
  if (strip == nullptr) return false;
  BITMAP info{};
  GetObjectW(strip, sizeof info, &info);
  if (list_ != nullptr) ImageList_Destroy(list_);
  width_ = width;
  height_ = info.bmHeight;
  const int count = width > 0 ? info.bmWidth / width : 0;
  list_ = ImageList_Create(width_, height_, ILC_COLOR32, count, 0);
  if (list_ != nullptr) ImageList_Add(list_, strip, nullptr);
  DeleteObject(strip);
  return list_ != nullptr;
}

int TImageList::Count() const { return list_ != nullptr ? ImageList_GetImageCount(list_) : 0; }

}  // namespace lumivane
