// The main window's editing of the picture list: ticks, and moves by the arrows or by dragging.
#include "cfg/main_form.h"

#include <optional>

#include "cfg/drop_index.h"

namespace lumivane {

void TMain::StoreChecks() {
  const int s = ImageSetList.ItemIndex();
  for (int i = 0; i < FCatalogue->PictureCount(s); ++i) FCatalogue->SetPictureEnabled(s, i, ImageList.Checked(i));
}

void TMain::ImageListClickCheck() {
  SetModified(true);
  StoreChecks();
}

void TMain::MoveImage(int from, int to) {
  const bool checked = ImageList.Checked(from);
  ImageList.MoveItem(from, to);
  ImageList.SetChecked(to, checked);
  ImageList.SetItemIndex(to);
  FCatalogue->MovePicture(ImageSetList.ItemIndex(), from, to);
  SetModified(true);
}

void TMain::UpClick() {
  const int i = ImageList.ItemIndex();
  if (i > 0) MoveImage(i, i - 1);
}

void TMain::DownClick() {
  const int i = ImageList.ItemIndex();
  const int n = ImageList.Count();
  if (i < n - 1 && i > -1) MoveImage(i, i + 1);
}

void TMain::ImageListMouseDown(int x, int y) { FDragIndex = ImageList.ItemAtPos(x, y, true); }

// Only a drag that started in the picture list itself drops here.
bool TMain::ImageListDragOver(Window* source) { return source == &ImageList; }

void TMain::ImageListDragDrop(Window* source, int x, int y) {
  if (!ImageListDragOver(source)) return;
  const std::optional<int> to = DropTarget(FDragIndex, ImageList.ItemAtPos(x, y, false));
  if (to) MoveImage(FDragIndex, *to);
}

void TMain::ImageListMouseMove(int x, int y) {
  const int t = ImageList.ItemAtPos(x, y, true);
  StatusBar.SetPanelText(1, t >= 0 ? ImageList.Item(t) : "");
}

void TMain::ImageListMouseLeave() { StatusBar.SetPanelText(1, ""); }

}  // namespace lumivane
