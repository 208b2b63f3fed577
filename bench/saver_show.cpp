// One picture shown by the screen saver, without the window: the header read, the layout decided,
// the picture decoded at the size it is drawn at and averaged into an off-screen surface (for a
// pan, the part of the pan's bitmap that the window can show). The same code the saver runs, less the final copy to the screen.
//   saver_show PICTURE.jpg SCREEN_WIDTH SCREEN_HEIGHT stretch|natural [pan]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/memory_surface.h"
#include "picture/area_scaler.h"
#include "picture/jpeg_decoder.h"
#include "saver/picture_layout.h"

int main(int argc, char** argv) {
  using namespace lumivane;
  if (argc < 5) {
    std::fprintf(stderr, "usage: saver_show PICTURE.jpg SCREEN_WIDTH SCREEN_HEIGHT stretch|natural [pan]\n");
    return 2;
  }
  const int cw = std::atoi(argv[2]);
  const int ch = std::atoi(argv[3]);
  const bool stretch = std::strcmp(argv[4], "stretch") == 0;
  const bool panMarked = argc > 5 && std::strcmp(argv[5], "pan") == 0;
  const auto frame = ReadJpegFrame(argv[1]);
  if (!frame) return 1;
  const PictureLayout layout = LayoutPicture(frame->width, frame->height, cw, ch, 1, 1, panMarked, stretch);
  if (layout.kind == LayoutKind::Nothing) return 0;
  Size size{layout.box.width, layout.box.height};
  Box part{0, 0, size.width, size.height};
  if (layout.kind == LayoutKind::PanHorizontal || layout.kind == LayoutKind::PanVertical) {
    size = PanBitmapSize(layout.kind, layout.fit, frame->width, frame->height, cw, ch, 1, 1);
    part = PanVisiblePart(layout.kind, size, layout.box, cw, ch);
  }
  MemorySurface surface;
  CroppedImageTarget kept(part.left, part.top, part.width, part.height, surface);
  AreaScaler scaler(size.width, size.height, kept);
  return DecodeJpegFile(argv[1], scaler) == JpegResult::Ok ? 0 : 1;
}
