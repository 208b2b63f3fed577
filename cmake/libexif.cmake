# libexif, the one lookup for every folder that reads EXIF blocks: the imported target
# Lumivane::exif. Natively Debian's libexif (pkg-config); for the Windows targets the static build
# that scripts/setup makes in .cache/deps/<target> (include/libexif, lib/libexif.a), which the
# toolchain files put on the find path.
include_guard(GLOBAL)

if(WIN32)
  find_path(LUMIVANE_EXIF_INCLUDE_DIR libexif/exif-data.h REQUIRED)
  find_library(LUMIVANE_EXIF_LIBRARY NAMES libexif.a exif REQUIRED)
  add_library(Lumivane::exif STATIC IMPORTED GLOBAL)
  set_target_properties(Lumivane::exif PROPERTIES
    IMPORTED_LOCATION "${LUMIVANE_EXIF_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${LUMIVANE_EXIF_INCLUDE_DIR}")
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LUMIVANE_EXIF REQUIRED IMPORTED_TARGET GLOBAL libexif)
  add_library(Lumivane::exif ALIAS PkgConfig::LUMIVANE_EXIF)
endif()
