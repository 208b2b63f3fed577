// The wallpaper conversion on its own, as the programs run it: a JPEG picture in, its bitmap out.
//   wallpaper_convert PICTURE.jpg BITMAP.bmp
#include <cstdio>

#include "picture/wallpaper_bitmap.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wallpaper_convert PICTURE.jpg BITMAP.bmp\n");
    return 2;
  }
  return lumivane::SaveJpegAsBitmap(argv[1], argv[2]) ? 0 : 1;
}
