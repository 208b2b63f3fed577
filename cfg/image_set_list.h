// TImageSetList: the configuration program's image catalogue, every set with all its pictures in
// stored order. Only picture order and enabled flags change; Save rewrites every set's picture
// entries. The catalogue owns its sets and their pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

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

  // Every other index outside its list raises EListError.
  std::vector<std::unique_ptr<ImageSet>> Sets;

 private:
  ImageSet& SetAt(int setIndex) const;
  Pic& PicAt(int setIndex, int picIndex) const;

  RegistryBackend& registry_;
};

}  // namespace lumivane
