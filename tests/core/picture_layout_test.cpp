#include "saver/picture_layout.h"

#include <gtest/gtest.h>

#include "saver/caption_layout.h"

namespace lumivane {
namespace {

using K = LayoutKind;

TEST(PictureLayout, DecisionsAndBoxes) {
  struct Case {
    const char* what;
    int w, h, cw, ch;
    double sx, sy;
    bool marked, stretch;
    PictureLayout expected;
  } const cases[] = {
      // Stretch mode.
      {"fitted to the width", 1600, 1000, 1024, 768, 1, 1, false, true, {K::Draw, false, {0, 64, 1024, 640}, false}},
      {"fitted to the height", 600, 900, 1024, 768, 1, 1, false, true, {K::Draw, false, {256, 0, 512, 768}, false}},
      {"small picture enlarged", 320, 240, 1024, 768, 1, 1, false, true, {K::Draw, false, {0, 0, 1024, 768}, false}},
      {"square is landscape", 500, 500, 1024, 768, 1, 1, true, true, {K::Draw, false, {128, 0, 768, 768}, false}},
      {"wide marked pans", 3000, 1000, 1024, 768, 1, 1, true, true, {K::PanHorizontal, true, {0, 0, 1024, 768}, true}},
      {"exactly 1.35 does not pan", 1350, 1000, 1024, 768, 1, 1, true, true, {K::Draw, false, {0, 4, 1024, 759}, false}},
      {"portrait marked pans", 800, 900, 1024, 768, 1, 1, true, true, {K::PanVertical, true, {0, 0, 1024, 768}, true}},
      {"wide unmarked fits", 3000, 1000, 1024, 768, 1, 1, false, true, {K::Draw, false, {0, 213, 1024, 341}, false}},
      // An extreme shape is shown at natural size even in stretch mode.
      {"100 x 1000", 100, 1000, 1024, 768, 1, 1, false, true, {K::Draw, false, {462, -116, 100, 1000}, false}},
      // Natural size.
      {"natural", 800, 600, 1024, 768, 1, 1, false, false, {K::Draw, false, {112, 84, 800, 600}, false}},
      {"natural, bigger than the window", 2000, 1000, 1024, 768, 1, 1, false, false,
       {K::Draw, false, {-488, -116, 2000, 1000}, false}},
      {"marked but within 640 x 480", 640, 480, 1024, 768, 1, 1, true, false, {K::Draw, false, {192, 144, 640, 480}, false}},
      {"marked 600 x 500 pans in a 640 frame", 600, 500, 1024, 768, 1, 1, true, false,
       {K::PanHorizontal, false, {192, 134, 640, 500}, true}},
      {"marked portrait pans in a 480 frame", 400, 1200, 1024, 768, 1, 1, true, false,
       {K::PanVertical, false, {312, 144, 400, 480}, true}},
      {"natural in a preview", 800, 600, 256, 192, 4, 4, false, false, {K::Draw, false, {28, 21, 200, 150}, false}},
      // Too small.
      {"29 x 500", 29, 500, 1024, 768, 1, 1, false, true, {K::Nothing, false, {0, 0, 0, 0}, false}},
      {"500 x 29", 500, 29, 1024, 768, 1, 1, true, false, {K::Nothing, false, {0, 0, 0, 0}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureLayout got = LayoutPicture(c.w, c.h, c.cw, c.ch, c.sx, c.sy, c.marked, c.stretch);
    EXPECT_EQ(got.kind, c.expected.kind);
    EXPECT_EQ(got.fit, c.expected.fit);
    EXPECT_EQ(got.panMarked, c.expected.panMarked);
    EXPECT_EQ(got.box.left, c.expected.box.left);
    EXPECT_EQ(got.box.top, c.expected.box.top);
    EXPECT_EQ(got.box.width, c.expected.box.width);
    EXPECT_EQ(got.box.height, c.expected.box.height);
  }
}

TEST(PictureLayout, PanBitmapsAndSteps) {
  // Stretch mode on a 1024 x 768 screen: a 3000 x 1000 picture is scaled to the height.
  const Size wide = PanBitmapSize(K::PanHorizontal, true, 3000, 1000, 1024, 768, 1, 1);
  EXPECT_EQ(wide, (Size{2304, 768}));
  const Box screen{0, 0, 1024, 768};
  EXPECT_EQ(PanStepCount(K::PanHorizontal, wide, screen), 1280);
  EXPECT_EQ(PanOpening(K::PanHorizontal, wide, screen), (Offset{0, 0}));
  EXPECT_EQ(PanStep(K::PanHorizontal, wide, screen, 1), (Offset{-1, 0}));
  EXPECT_EQ(PanStep(K::PanHorizontal, wide, screen, 1280), (Offset{-1280, 0}));  // right edges meet

  // A bitmap 100 wider takes 100 steps; 100 taller takes 101, the first repeating the opening.
  const Box box{0, 0, 640, 480};
  EXPECT_EQ(PanStepCount(K::PanHorizontal, Size{740, 480}, box), 100);
  EXPECT_EQ(PanStepCount(K::PanVertical, Size{640, 580}, box), 101);
  EXPECT_EQ(PanOpening(K::PanVertical, Size{640, 580}, box), (Offset{0, -100}));
  EXPECT_EQ(PanStep(K::PanVertical, Size{640, 580}, box, 1), (Offset{0, -100}));
  EXPECT_EQ(PanStep(K::PanVertical, Size{640, 580}, box, 101), (Offset{0, 0}));
  // Narrower or lower than the box: no step.
  EXPECT_EQ(PanStepCount(K::PanHorizontal, Size{600, 500}, Box{0, 0, 640, 500}), 0);
  EXPECT_EQ(PanStepCount(K::PanVertical, Size{640, 470}, box), 0);
  EXPECT_EQ(PanStepCount(K::PanVertical, Size{640, 480}, box), 1);

  // Portrait in stretch mode: scaled to the width. Natural size: divided by the scale.
  EXPECT_EQ(PanBitmapSize(K::PanVertical, true, 800, 1600, 1024, 768, 1, 1), (Size{1024, 2048}));
  EXPECT_EQ(PanBitmapSize(K::PanHorizontal, false, 2000, 600, 256, 192, 4, 4), (Size{500, 150}));
}

TEST(PictureLayout, OnlyThePartOfAPanThatTheWindowShowsIsKept) {
  // A 12000 x 3000 panorama at natural size on 1024 x 768: box 640 x 3000 at top -1116.
  const PictureLayout wide = LayoutPicture(12000, 3000, 1024, 768, 1, 1, true, false);
  ASSERT_EQ(wide.box, (Box{192, -1116, 640, 3000}));
  EXPECT_EQ(PanVisiblePart(K::PanHorizontal, Size{12000, 3000}, wide.box, 1024, 768), (Box{0, 1116, 12000, 768}));
  // A tall one: box 3000 x 480 at left -988; only the window's columns are kept.
  const PictureLayout tall = LayoutPicture(3000, 12000, 1024, 768, 1, 1, true, false);
  ASSERT_EQ(tall.box, (Box{-988, 144, 3000, 480}));
  EXPECT_EQ(PanVisiblePart(K::PanVertical, Size{3000, 12000}, tall.box, 1024, 768), (Box{988, 0, 1024, 12000}));
  // In stretch mode the box is the window: everything is kept.
  EXPECT_EQ(PanVisiblePart(K::PanHorizontal, Size{3072, 768}, Box{0, 0, 1024, 768}, 1024, 768),
            (Box{0, 0, 3072, 768}));
}

TEST(PictureLayout, VisiblePartOfABox) {
  struct Case {
    const char* what;
    Box box;
    int cw, ch;
    Box part;
  } const cases[] = {
      {"inside the window", {112, 84, 800, 600}, 1024, 768, {0, 0, 800, 600}},
      {"10000 x 10000 at natural size", {-4488, -4616, 10000, 10000}, 1024, 768, {4488, 4616, 1024, 768}},
      {"taller than the window", {462, -116, 100, 1000}, 1024, 768, {0, 116, 100, 768}},
      {"reaching past the right and bottom", {900, 700, 300, 200}, 1024, 768, {0, 0, 124, 68}},
      {"wholly outside", {2000, 0, 50, 50}, 1024, 768, {0, 0, 0, 50}},
      {"empty box", {10, 10, 0, 0}, 1024, 768, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VisiblePart(c.box, c.cw, c.ch), c.part);
  }
}

TEST(PictureLayout, StepDelay) {
  struct Case {
    int speed;
    double scale;
    int delay;
  } const cases[] = {{1, 1, 99}, {50, 1, 50}, {100, 1, 0}, {0, 1, 100}, {150, 1, 0},
                     {-5, 1, 100}, {50, 4, 88}, {100, 4.5, 78}};
  for (const Case& c : cases) {
    EXPECT_EQ(PanStepDelay(c.speed, c.scale), c.delay) << c.speed << " / " << c.scale;
  }
}

TEST(CaptionLayout, RowsSizesAndCentring) {
  EXPECT_EQ(CaptionTitleTop(768), 721);
  EXPECT_EQ(CaptionCreditsTop(768, 1), 746);
  EXPECT_EQ(CaptionTitleTop(480), 451);
  EXPECT_EQ(CaptionCreditsTop(480, 1), 476);
  EXPECT_EQ(CaptionTitleTop(1080), 1015);
  for (int h = 1; h <= 4096; ++h) ASSERT_EQ(CaptionTitleTop(h), h * 94 / 100) << h;
  EXPECT_EQ(TitlePointSize(1), 16);
  EXPECT_EQ(CreditsPointSize(1), 8);
  EXPECT_EQ(TitlePointSize(3.2), 5);
  EXPECT_EQ(CaptionLeft(1024, 301), 512 - 150);
  EXPECT_EQ(CaptionLeft(1023, 300), 511 - 150);
  EXPECT_EQ(CaptionText("Dune"), " Dune ");
}

}  // namespace
}  // namespace lumivane
