// The main window's set browser: the set box, the set's picture list and the preview of the set's
// credits or the selected picture.
#include "cfg/main_form.h"

#include "cfg/draw_fitted.h"

namespace lumivane {

namespace {

constexpr unsigned kPictureDelay = 4000;  // ms of a set's credits once a picture was shown
const char* const kAllImageSets = "All Image Sets";

}  // namespace

void TMain::FillSetBox() {
  for (int i = 0; i < static_cast<int>(FCatalogue->Sets.size()); ++i) ImageSetList.AddItem(FCatalogue->SetName(i));
}

void TMain::ImageSetListChange() {
  FSettings->Values.CurrentImageSet = ImageSetList.Item(ImageSetList.ItemIndex());
  ShowImageSet(ImageSetList.ItemIndex());
  SetModified(true);
}

void TMain::ShowImageSet(int setIndex) {
  SetImageSetCommands();
  // Thousands of photos appear at once, the window answering while the list takes the rest.
  std::vector<CheckListItem> items;
  const int count = FCatalogue->PictureCount(setIndex);
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    items.push_back({FCatalogue->PictureTitle(setIndex, i), FCatalogue->PictureEnabled(setIndex, i)});
  }
  ImageList.SetItems(std::move(items));
  // A set made from the user's photos has no credits picture, and the publisher's link has no
  // place over the user's own photos: its first picture comes at once, as for all sets.
  const bool imported = setIndex >= 0 && setIndex < static_cast<int>(FCatalogue->Sets.size()) &&
                        FCatalogue->ImportedRecord(setIndex) != nullptr;
  if (imported) WebLink.SetVisible(false);
  if (imported || ImageSetList.Item(ImageSetList.ItemIndex()) == kAllImageSets) {
    InfoBtn->SetEnabled(false);
    ImageList.SetItemIndex(0);
    ShowSelectedImage();
  } else {
    InfoBtn->SetEnabled(true);
    InfoBtnClick();
    Timer.SetEnabled(true);
  }
}

void TMain::SetPictureCommands(bool enabled) {
  ToolbarSetAsWp->SetEnabled(enabled);
  ImageSetaswallpaper->SetEnabled(enabled);
  PopupMenu.AutoPopup = enabled;
}

void TMain::InfoBtnClick() {
  const int s = ImageSetList.ItemIndex();
  if (s < 0) return;
  const std::string credits = FCatalogue->SetCreditsPicture(s);
  if (credits.empty()) return;
  WebLink.SetVisible(true);
  InfoBtn->SetEnabled(false);
  SetPictureCommands(false);
  FCurrentPic.clear();
  DrawStretched(Image, FSettings->Values.Root + credits + ".jpg");  // a failure keeps the view as it was
  Title.SetCaption("");
  Credits.SetCaption("");
}

void TMain::ShowNoPicture() {
  const int s = ImageSetList.ItemIndex();
  if (s >= 0 && !FCatalogue->SetCreditsPicture(s).empty()) {
    WebLink.SetVisible(false);
    InfoBtn->SetEnabled(true);
  }
  SetPictureCommands(false);
  FCurrentPic.clear();
  Image.SetPicture(nullptr);
  Title.SetCaption("");
  Credits.SetCaption("");
  Timer.SetInterval(kPictureDelay);
}

void TMain::ShowSelectedImage() {
  const int s = ImageSetList.ItemIndex();
  const int i = ImageList.ItemIndex();
  if (s < 0 || i < 0) {
    ShowNoPicture();  // an empty set has no picture to select
    return;
  }
  if (!FCatalogue->SetCreditsPicture(s).empty()) {
    WebLink.SetVisible(false);
    InfoBtn->SetEnabled(true);
  }
  SetPictureCommands(true);
  FCurrentPic = FCatalogue->PictureFile(s, i) + ".jpg";
  DrawFitted(Image, FSettings->Values.Root + FCurrentPic);  // a failure leaves the view black
  Title.SetCaption(FCatalogue->PictureTitle(s, i));
  Credits.SetCaption(FCatalogue->PictureCredits(s, i));
  Timer.SetInterval(kPictureDelay);
  ImageList.SetFocus();  // fails quietly while the window is not yet shown
}

void TMain::ImageListClick() {
  if (Timer.Enabled()) Timer.SetEnabled(false);
  ShowSelectedImage();
}

void TMain::TimerTimer() {
  ImageList.SetItemIndex(0);
  ShowSelectedImage();
  Timer.SetEnabled(false);
}

}  // namespace lumivane
