// Files of a cloud drive (OneDrive and its kind) that are kept online only: the folder lists them,
// but their bytes are not on this computer, and opening one, even to read its header, downloads
// the whole file. The listing's attributes tell them without opening them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/image_set_import.h"

namespace lumivane {

// The attributes by which the system marks such a file.
inline constexpr std::uint32_t kAttributeOffline = 0x1000;             // FILE_ATTRIBUTE_OFFLINE
inline constexpr std::uint32_t kAttributeRecallOnOpen = 0x40000;       // FILE_ATTRIBUTE_RECALL_ON_OPEN
inline constexpr std::uint32_t kAttributeRecallOnDataAccess = 0x400000;  // FILE_ATTRIBUTE_RECALL_ON_DATA_ACCESS

// Whether a file with these attributes has its bytes elsewhere, so that reading it downloads it.
bool IsOnlineOnly(std::uint32_t attributes);

// The pictures found by reading a folder again, with those of the set as it is whose photos were
// not read (kept online only; notRead holds the file parts they may have) taken over unchanged:
// a photo that was not read is not known to be gone.
std::vector<ImportedPicture> WithPicturesNotRead(std::vector<ImportedPicture> found,
                                                 const std::vector<ImportedPicture>& current,
                                                 const std::vector<std::string>& notRead);

}  // namespace lumivane
