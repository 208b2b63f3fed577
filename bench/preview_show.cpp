// One picture shown in the configuration program's preview, without the window: the header read,
// the picture fitted to the view, the part the view shows decoded at the size it is drawn at and
// averaged, then placed on a black view. The same steps the preview runs, less the copy to the screen.
//   preview_show PICTURE.jpg [VIEW_WIDTH VIEW_HEIGHT]     (default 400 x 300)
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/memory_surface.h"
#include "cfg/fitting.h"
#include "picture/area_scaler.h"
#include "picture/jpeg_decoder.h"

int main(int argc, char** argv) {
  using namespace lumivane;
  if (argc < 2) return 2;
  const int vw = argc > 3 ? std::atoi(argv[2]) : 400;
  const int vh = argc > 3 ? std::atoi(argv[3]) : 300;
  const auto frame = ReadJpegFrame(argv[1]);
  if (!frame) return 1;
  const FittedRect r = FitPicture(frame->width, frame->height, vw, vh);
  const int left = std::max(0, -r.left);
  const int top = std::max(0, -r.top);
  const int right = std::min(r.width, vw - r.left);
  const int bottom = std::min(r.height, vh - r.top);
  if (right <= left || bottom <= top) return 0;
  MemorySurface part;
  CroppedImageTarget kept(left, top, right - left, bottom - top, part);
  AreaScaler scaler(r.width, r.height, kept);
  if (DecodeJpegFile(argv[1], scaler) != JpegResult::Ok) return 1;
  std::vector<std::uint8_t> view(static_cast<std::size_t>(vw) * 3 * static_cast<std::size_t>(vh), 0);
  std::memcpy(view.data(), part.Pixels().data(), std::min(view.size(), part.Pixels().size()));
  return view[0] == 255 && view.back() == 255 ? 3 : 0;  // keeps the copy from being optimised away
}
