// The configuration program's arithmetic: the fitting rule of its views and where a dragged
// picture lands.
#include <gtest/gtest.h>

#include "cfg/drop_index.h"
#include "cfg/fitting.h"

namespace lumivane {
namespace {

TEST(FitPicture, ScalesByOrientationAloneAndCentres) {
  struct Case {
    int w, h, vw, vh;
    FittedRect want;
  };
  const Case cases[] = {
      {1024, 768, 400, 300, {0, 0, 400, 300}},     // the view's own shape: filled exactly
      {768, 1024, 400, 300, {87, 0, 225, 300}},    // portrait: to the height, bars at the sides
      {1000, 800, 400, 300, {0, -10, 400, 320}},   // taller than 4:3: the overflow is cut
      {640, 640, 400, 300, {0, -50, 400, 400}},    // square counts as landscape
      {5640, 3172, 400, 300, {0, 38, 400, 224}},   // a wide photograph: bands above and below
      {1, 1000, 400, 300, {200, 0, 0, 300}},       // too narrow for a pixel: nothing to draw
      {768, 1024, 1024, 768, {224, 0, 576, 768}},  // the full-screen viewer
      {512, 512, 1024, 768, {0, -128, 1024, 1024}},
      {0, 100, 400, 300, {}},                      // no picture
      {100, 100, 0, 0, {}},                        // no view
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPicture(c.w, c.h, c.vw, c.vh), c.want) << c.w << "x" << c.h << " in " << c.vw << "x" << c.vh;
  }
}

TEST(DropTarget, ThePictureEndsAboveTheOneItIsDroppedOn) {
  struct Case {
    int drag, drop;
    std::optional<int> want;
  };
  const Case cases[] = {
      {0, 3, 2},              // down: above the picture dropped on
      {4, 1, 1},              // up
      {2, 3, std::nullopt},   // onto the next picture: nothing moves
      {2, 2, std::nullopt},   // onto itself
      {1, 5, 4},              // below the last of five: it becomes the last
      {0, 1, std::nullopt},
      {3, 0, 0},              // onto the first
      {-1, 2, std::nullopt},  // the press was on the empty area
      {2, -1, std::nullopt},  // dropped outside the list
  };
  for (const Case& c : cases) EXPECT_EQ(DropTarget(c.drag, c.drop), c.want) << c.drag << " onto " << c.drop;
}

}  // namespace
}  // namespace lumivane
