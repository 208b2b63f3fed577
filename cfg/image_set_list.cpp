#include "cfg/image_set_list.h"

#include <algorithm>

#include "base/exceptions.h"
#include "base/text_case.h"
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

// name[*note]=creditsPicture
std::string ComposeSetEntry(const ImageSet& set) {
  return set.Name + (set.Note.empty() ? "" : "*" + set.Note) + "=" + set.CreditsPicture;
}

// A set whose key can be written or deleted by its name: a name with a backslash would reach
// another key, an empty one the catalogue's own.
bool HasKeyOfItsOwn(const std::string& name) { return !name.empty() && name.find('\\') == std::string::npos; }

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
    if (HasKeyOfItsOwn(set->Name)) set->Imported = ReadImportedSet(registry_, set->Name);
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
  if (shapeChanged_) {
    // The sets' keys first, the catalogue that names them then: a failure on the way leaves a
    // catalogue whose sets are whole.
    for (const auto& set : Sets) {
      if (Rewritten(*set)) {
        SaveWholeSet(*set);
      } else {
        SavePictures(*set);
      }
    }
    SaveShape();
  } else {
    TScrRegistry catalogue(registry_, store::kImageSetsKey);
    const int count = ReadEntryBound(catalogue).toRead;
    for (int i = 0; i < count; ++i) {
      const ImageSet& set = At(Sets, i);
      if (Rewritten(set)) {
        SaveWholeSet(set);
      } else {
        SavePictures(set);
      }
    }
  }
  shapeChanged_ = false;
  rewritten_.clear();
  deleted_.clear();
  added_.clear();
}

void TImageSetList::SaveWholeSet(const ImageSet& set) {
  if (!HasKeyOfItsOwn(set.Name)) return;
  TScrRegistry key(registry_, store::ImageSetKey(set.Name));
  const int count = static_cast<int>(set.Pics.size());
  for (int n = 1; n <= count; ++n) {
    const Pic& pic = *set.Pics[static_cast<std::size_t>(n - 1)];
    key.WriteString(store::EntryName(n), ComposePicEntry(pic.Title, pic.Credits, pic.File, pic.Enabled));
  }
  key.WriteInteger(store::kCount, count);
  if (set.Imported && !WriteImportedSet(registry_, set.Name, *set.Imported)) {
    throw ERegistryException::SetDataFailed(set.Name);
  }
}

void TImageSetList::SaveShape() {
  TScrRegistry catalogue(registry_, store::kImageSetsKey);
  const int count = static_cast<int>(Sets.size());
  for (int n = 1; n <= count; ++n) catalogue.WriteString(store::EntryName(n), ComposeSetEntry(*Sets[n - 1]));
  catalogue.WriteInteger(store::kCount, count);
  for (const auto& gone : deleted_) {
    // A set of the same name made since has taken the key over.
    const bool reused = std::any_of(Sets.begin(), Sets.end(),
                                    [&](const auto& set) { return SameTextIgnoringCase(set->Name, gone->Name); });
    if (reused || !HasKeyOfItsOwn(gone->Name)) continue;
    registry_.DeleteKey(store::ImageSetKey(gone->Name));
    if (gone->Imported) DeleteImportedSet(registry_, gone->Name);
  }
}

bool TImageSetList::Rewritten(const ImageSet& set) const {
  return std::find(rewritten_.begin(), rewritten_.end(), &set) != rewritten_.end();
}

int TImageSetList::AddSet(std::unique_ptr<ImageSet> set) {
  if (set->Imported) added_.push_back(*set->Imported);
  rewritten_.push_back(set.get());
  Sets.push_back(std::move(set));
  shapeChanged_ = true;
  return static_cast<int>(Sets.size()) - 1;
}

void TImageSetList::DeleteSet(int setIndex) {
  const ImageSet& set = SetAt(setIndex);
  rewritten_.erase(std::remove(rewritten_.begin(), rewritten_.end(), &set), rewritten_.end());
  deleted_.push_back(std::move(Sets[static_cast<std::size_t>(setIndex)]));
  Sets.erase(Sets.begin() + setIndex);
  shapeChanged_ = true;
}

void TImageSetList::ReplacePictures(int setIndex, PicList pics) {
  ImageSet& set = SetAt(setIndex);
  set.Pics = std::move(pics);
  if (!Rewritten(set)) rewritten_.push_back(&set);
}

const ImportedSetRecord* TImageSetList::ImportedRecord(int setIndex) const {
  const ImageSet& set = SetAt(setIndex);
  return set.Imported ? &*set.Imported : nullptr;
}

std::vector<ImportedSetRecord> TImageSetList::DeletedRecords() const {
  std::vector<ImportedSetRecord> records;
  for (const auto& set : deleted_) {
    if (set->Imported) records.push_back(*set->Imported);
  }
  return records;
}

std::vector<ImportedSetRecord> TImageSetList::AddedRecords() const { return added_; }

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
