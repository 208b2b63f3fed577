// TImageSetList: the configuration program's image catalogue, every set with all its pictures in
// stored order. Picture order and enabled flags change; sets made from a folder are added,
// deleted, and have their pictures replaced when the folder is read again. Save rewrites every
// set's picture entries; once sets were added or deleted it also writes the catalogue's own count
// and entries, the new sets' keys and records, and deletes the removed sets' keys and records.
// The catalogue owns its sets and their pictures.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/imported_sets.h"
#include "store/registry_backend.h"

namespace lumivane {

struct Pic {
  std::string Title;
  std::string Credits;
  std::string File;  // relative to the image root, without ".jpg"; a final "_" marks a panorama
  bool Enabled = false;
};

using PicList = std::vector<std::unique_ptr<Pic>>;

struct ImageSet {
  std::string Name;
  std::string Note;
  std::string CreditsPicture;
  PicList Pics;
  // The record of a set made from a folder; nothing for an installed set.
  std::optional<ImportedSetRecord> Imported;
};

class TImageSetList {
 public:
  // Loads the whole catalogue. A picture entry that is empty or whose last character is not a
  // decimal digit raises EConvertError.
  explicit TImageSetList(RegistryBackend& registry);

  void LoadSets();
  PicList LoadPictures(const std::string& setName);
  // Writes the picture entries of the sets 0 to the stored catalogue count - 1, each up to its
  // stored count. A failed write raises ERegistryException and the later sets are not written.
  void Save();
  void SavePictures(const ImageSet& set);

  // Empty texts for an index at or beyond the number of sets.
  std::string SetName(int setIndex) const;
  std::string SetCreditsPicture(int setIndex) const;
  int PictureCount(int setIndex) const;
  std::string PictureTitle(int setIndex, int picIndex) const;
  std::string PictureCredits(int setIndex, int picIndex) const;
  std::string PictureFile(int setIndex, int picIndex) const;
  bool PictureEnabled(int setIndex, int picIndex) const;
  void SetPictureEnabled(int setIndex, int picIndex, bool enabled);
  // Takes the picture out at from and puts it back in at to.
  void MovePicture(int setIndex, int from, int to);

  // Appends a set and returns its index.
  int AddSet(std::unique_ptr<ImageSet> set);
  // Takes the set out of the catalogue; Save deletes its key and its record.
  void DeleteSet(int setIndex);
  // The set's pictures become these.
  void ReplacePictures(int setIndex, PicList pics);
  // The set's record when it was made from a folder, else nullptr.
  const ImportedSetRecord* ImportedRecord(int setIndex) const;
  // The records of the sets deleted since the last Save: their links go once Save has run.
  std::vector<ImportedSetRecord> DeletedRecords() const;
  // The records of the sets added since the last Save (deleted again or not): their links go when
  // the changes are dropped.
  std::vector<ImportedSetRecord> AddedRecords() const;

  // Every other index outside its list raises EListError.
  std::vector<std::unique_ptr<ImageSet>> Sets;

 private:
  ImageSet& SetAt(int setIndex) const;
  Pic& PicAt(int setIndex, int picIndex) const;
  bool Rewritten(const ImageSet& set) const;
  // The set's count, every entry and its record, whatever the store held before.
  void SaveWholeSet(const ImageSet& set);
  // The catalogue's entries and count, then the removed sets' keys and records.
  void SaveShape();

  RegistryBackend& registry_;
  bool shapeChanged_ = false;
  std::vector<const ImageSet*> rewritten_;             // added, or their pictures replaced
  std::vector<std::unique_ptr<ImageSet>> deleted_;     // since the last Save
  std::vector<ImportedSetRecord> added_;               // since the last Save
};

}  // namespace lumivane
