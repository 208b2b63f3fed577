#include "cfg/image_set_list.h"

#include "base/exceptions.h"
#include "store/entries.h"
#include "store/numbered_entries.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"

namespace lumivane {

namespace {

template <typename List>
auto& At(const List& list, long long index) {
  if (index < 0 || index >= static_cast<long long>(list.size())) throw EListError(index);
  return *list[static_cast<std::size_t>(index)];
}

}  // namespace

TImageSetList::TImageSetList(RegistryBackend& registry) : registry_(registry) { LoadSets(); }

void TImageSetList::LoadSets() {
  TScrRegistry catalogue(registry_, store::kImageSetsKey);
  const EntryBound bound = ReadEntryBound(catalogue);
  for (int n = 1; n <= bound.toRead; ++n) {
    auto set = std::make_unique<ImageSet>();
    SetEntryFields fields = SplitSetEntry(ReadEntry(catalogue, n, bound));
    set->Name = std::move(fields.name);
    set->Note = std::move(fields.secondText);
    set->CreditsPicture = std::move(fields.creditsPicture);
    set->Pics = LoadPictures(set->Name);
    Sets.push_back(std::move(set));
  }
}

PicList TImageSetList::LoadPictures(const std::string& setName) {
  PicList pics;
  // A set without a name has no key of its own: its key's path would be the catalogue's.
  if (setName.empty()) return pics;
  TScrRegistry key(registry_, store::ImageSetKey(setName));
  const EntryBound bound = ReadEntryBound(key);
  for (int n = 1; n <= bound.toRead; ++n) {
    auto pic = std::make_unique<Pic>();
    const std::string entry = ReadEntry(key, n, bound);
    PicEntryFields fields = SplitPicEntry(entry);
    pic->Title = std::move(fields.title);
    pic->Credits = std::move(fields.credits);
    pic->File = std::move(fields.filePart);
    pic->Enabled = CfgEntryTicked(entry);
    pics.push_back(std::move(pic));
  }
  return pics;
}

void TImageSetList::Save() {
  TScrRegistry catalogue(registry_, store::kImageSetsKey);
  const int count = ReadEntryBound(catalogue).toRead;
  for (int i = 0; i < count; ++i) SavePictures(At(Sets, i));
}

void TImageSetList::SavePictures(const ImageSet& set) {
  if (set.Name.empty()) return;  // no key of its own, nothing to write
  TScrRegistry key(registry_, store::ImageSetKey(set.Name));
  const int count = ReadEntryBound(key).toRead;
  for (int n = 1; n <= count; ++n) {
    const Pic& pic = At(set.Pics, n - 1);
    key.WriteString(store::EntryName(n), ComposePicEntry(pic.Title, pic.Credits, pic.File, pic.Enabled));
  }
}

ImageSet& TImageSetList::SetAt(int setIndex) const { return At(Sets, setIndex); }

Pic& TImageSetList::PicAt(int setIndex, int picIndex) const {
  return At(SetAt(setIndex).Pics, picIndex);
}

std::string TImageSetList::SetName(int setIndex) const {
  if (setIndex >= static_cast<int>(Sets.size())) return {};
  return SetAt(setIndex).Name;
}

std::string TImageSetList::SetCreditsPicture(int setIndex) const {
  if (setIndex >= static_cast<int>(Sets.size())) return {};
  return SetAt(setIndex).CreditsPicture;
}

int TImageSetList::PictureCount(int setIndex) const {
  return static_cast<int>(SetAt(setIndex).Pics.size());
}

std::string TImageSetList::PictureTitle(int setIndex, int picIndex) const {
  return PicAt(setIndex, picIndex).Title;
}

std::string TImageSetList::PictureCredits(int setIndex, int picIndex) const {
  return PicAt(setIndex, picIndex).Credits;
}

std::string TImageSetList::PictureFile(int setIndex, int picIndex) const {
  return PicAt(setIndex, picIndex).File;
}

bool TImageSetList::PictureEnabled(int setIndex, int picIndex) const {
  return PicAt(setIndex, picIndex).Enabled;
}

void TImageSetList::SetPictureEnabled(int setIndex, int picIndex, bool enabled) {
  PicAt(setIndex, picIndex).Enabled = enabled;
}

void TImageSetList::MovePicture(int setIndex, int from, int to) {
  PicList& pics = SetAt(setIndex).Pics;
  At(pics, from);
  At(pics, to);
  if (from == to) return;
  std::unique_ptr<Pic> pic = std::move(pics[static_cast<std::size_t>(from)]);
  pics.erase(pics.begin() + from);
  pics.insert(pics.begin() + to, std::move(pic));
}

}  // namespace lumivane
