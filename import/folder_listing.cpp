/*
 * Recognises JPEG file names and puts a gathered listing into case-insensitive path order, keeping
 * each file's facts at the same index as its path.
 */
#include "import/folder_listing.h"

#include <algorithm>
#include <numeric>

#include "base/text_case.h"

namespace lumivane {

bool IsJpegName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  // A name whose only dot comes first, such as ".jpg", has nothing before the extension and is
  // refused.
  if (dot == std::string::npos || dot == 0) return false;
  const std::string extension = name.substr(dot);
  return SameTextIgnoringCase(extension, ".jpg") || SameTextIgnoringCase(extension, ".jpeg");
}

void SortListing(FolderListing& listing) {
  // Missing facts are filled with zeros, so that facts[i] below exists for every file.
  listing.facts.resize(listing.files.size());
  std::vector<std::size_t> order(listing.files.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return CompareTextIgnoringCase(listing.files[a], listing.files[b]) < 0;
  });
  std::vector<std::string> files;
  std::vector<ListedFileFacts> facts;
  files.reserve(order.size());
  facts.reserve(order.size());
  for (std::size_t i : order) {
    files.push_back(std::move(listing.files[i]));
    facts.push_back(listing.facts[i]);
  }
  listing.files = std::move(files);
  listing.facts = std::move(facts);
}

}  // namespace lumivane
