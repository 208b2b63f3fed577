// The catalogue's entry texts: splitting set and picture entries, composing picture entries,
// the panoramic mark, picture paths and which entries each program takes.
//
// A set entry:     name[*second]=creditsPicture
// A picture entry: title[*credits]=filePart + flag ("1" or "0")
// Splitting counts the first "*" and the first "="; positions are 1-based and a field that starts
// beyond the end, or has no length, is empty.
#pragma once

#include <string>

namespace lumivane {

struct SetEntryFields {
  std::string name;
  std::string secondText;
  std::string creditsPicture;
};

struct PicEntryFields {
  std::string title;
  std::string credits;
  std::string filePart;
  std::string flag;  // the last character, or empty for an empty entry
};

SetEntryFields SplitSetEntry(const std::string& entry);
PicEntryFields SplitPicEntry(const std::string& entry);

// title, then "*" and the credits only when there are credits, then "=", the file part, the flag.
std::string ComposePicEntry(const std::string& title, const std::string& credits,
                            const std::string& filePart, bool enabled);

// A file part that ends in "_" marks a panoramic picture.
bool IsPanoramic(const std::string& filePart);

// Root, file part and ".jpg" joined with nothing in between.
std::string PicturePath(const std::string& root, const std::string& filePart);

// The screen saver shows an entry whose last character is "1".
bool SaverTakesEntry(const std::string& entry);
// The wallpaper changer uses an entry whose last character is "1" and whose character before it
// is not "_" (no panoramic pictures).
bool WallpaperTakesEntry(const std::string& entry);
// The configuration program ticks an entry whose flag, read as a decimal digit, is not zero.
// An empty entry, or a last character that is not a digit, raises EConvertError.
bool CfgEntryTicked(const std::string& entry);

}  // namespace lumivane
