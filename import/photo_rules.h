// How a photo becomes a picture entry of an imported set: its title and credits in texts that the
// catalogue's entry syntax can hold, whether it is a panorama, the order of the set, the set's
// name, and what a refresh keeps.
#pragma once

#include <string>
#include <vector>

#include "import/photo_metadata.h"

namespace lumivane {

// A text that a catalogue entry can hold: "*" and "=" replaced, control characters made spaces,
// cut (on a UTF-8 character boundary) to maxBytes.
std::string CatalogueText(const std::string& text, std::size_t maxBytes);

// Whether an EXIF ImageDescription is what a camera writes into every photo rather than a person's
// title: empty, a known filler ("OLYMPUS DIGITAL CAMERA", "SONY DSC"), or words of the camera's
// own Make and Model with no more than the words cameras add ("DIGITAL", "CAMERA", "DSC", ...).
// Compared without regard to case or runs of blanks.
bool IsCameraFiller(const std::string& description, const std::string& make, const std::string& model);

// The photo's own title, else its file name without the extension and with "_" and "-" turned
// into spaces. Ready for the entry: through CatalogueText at 255 bytes, without blanks at either
// end (a title of blanks alone counts as none).
std::string PhotoTitle(const PhotoMetadata& meta, const std::string& fileName);
// The photographer and the copyright ("Artist, Copyright" or either alone; the copyright alone
// when it already names the artist, as "(c) 2024 Ann Berg" by "Ann Berg" does, compared without
// regard to ASCII case), else setCredits. Ready for the entry as the title is.
std::string PhotoCredits(const PhotoMetadata& meta, const std::string& setCredits);
// Width at least twice the height, as shown (after the orientation).
bool IsPanoramaPhoto(const PhotoMetadata& meta);

// One photo found in the folder: its path below the folder ("\"-separated, with its extension)
// and its metadata.
struct FoundPhoto {
  std::string relativePath;
  PhotoMetadata meta;
};
// By the date taken, photos without one after those with one, then by relative path
// (case-insensitively): the order of the imported set.
void SortPhotos(std::vector<FoundPhoto>& photos);

// wanted (or "Photos" when it has nothing left), made a valid set name (no "\", "*" or "=":
// "\" and "=" become "-", "*" becomes "+", control characters spaces; no blanks at either end;
// at most 100 bytes, since the name is also its registry key's) and unique among existing
// (case-insensitively in every script, as the registry's key names are) by " (2)", " (3)", ...
std::string UniqueSetName(const std::string& wanted, const std::vector<std::string>& existing);

}  // namespace lumivane
