// The screen saver's pictures on one, two or three monitors at once, without the windows: each
// monitor (1024 x 768 primary, 768 x 1024 portrait, 1024 x 768) has its own preparer, as its
// window has, and holds the picture on show and the next one prepared, both decoded for its own
// size. Its peak memory is what the prepared pictures of every monitor take together.
//   saver_monitors_show PICTURE.jpg MONITORS
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "saver/picture_preparer.h"

int main(int argc, char** argv) {
  using namespace lumivane;
  if (argc != 3) {
    std::fprintf(stderr, "usage: saver_monitors_show PICTURE.jpg MONITORS\n");
    return 2;
  }
  const std::string picture = argv[1];
  const int count = std::atoi(argv[2]);
  const Size sizes[] = {{1024, 768}, {768, 1024}, {1024, 768}};
  if (count < 1 || count > 3) return 2;
  std::vector<std::unique_ptr<PicturePreparer>> preparers;
  std::vector<std::unique_ptr<PreparedPicture>> shown;
  for (int m = 0; m < count; ++m) {
    const Size size = sizes[m];
    preparers.push_back(std::make_unique<PicturePreparer>());
    // The picture on show, then the next one prepared during its interval (all monitors at once).
    shown.push_back(preparers.back()->Take(PictureRequest{0, picture, false, true, size.width, size.height, 1, 1}));
    if (!shown.back() || !shown.back()->decoded) return 1;
  }
  for (int m = 0; m < count; ++m) {
    preparers[static_cast<std::size_t>(m)]->Prepare(
        PictureRequest{1, picture, false, true, sizes[m].width, sizes[m].height, 1, 1});
  }
  for (int m = 0; m < count; ++m) {
    const auto next = preparers[static_cast<std::size_t>(m)]->Take(
        PictureRequest{1, picture, false, true, sizes[m].width, sizes[m].height, 1, 1});
    if (!next || !next->decoded) return 1;
  }
  return 0;
}
