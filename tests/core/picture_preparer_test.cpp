#include "saver/picture_preparer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "core/made_pictures.h"
#include "core/test_files.h"
#include "picture/area_scaler.h"
#include "picture/jpeg_decoder.h"

namespace lumivane {
namespace {

PictureRequest Request(const std::string& fixture, bool marked, bool stretch, int cw = 1024, int ch = 768,
                       double scale = 1) {
  return PictureRequest{0, Fixture(fixture), marked, stretch, cw, ch, scale, scale};
}

// The whole picture at the size it is drawn at, as one decode gives it.
DecodedImage Whole(const std::string& path, Size scaled) {
  DecodedImage whole;
  AreaScaler scaler(scaled.width, scaled.height, whole);
  EXPECT_EQ(DecodeJpegFile(path, scaler), JpegResult::Ok);
  return whole;
}

TEST(PreparedPicture, KeepsExactlyThePartTheWindowShows) {
  struct Case {
    const char* what;
    PictureRequest request;
    LayoutKind kind;
    Box part;
  } const cases[] = {
      {"3840 x 2160 at natural size", Request("photo_4k.jpg", false, false), LayoutKind::Draw,
       {1408, 696, 1024, 768}},
      {"fitted", Request("photo_dune.jpg", false, true), LayoutKind::Draw, {0, 0, 1024, 640}},
      {"in a preview", Request("photo_flower.jpg", false, false, 184, 170, 5.5), LayoutKind::Draw, {}},
      {"a pan at natural size", Request("pano_wide_.jpg", true, false), LayoutKind::PanHorizontal,
       {0, 0, 2048, 512}},
      {"a stretched pan", Request("pano_tall_.jpg", true, true), LayoutKind::PanVertical, {0, 0, 1024, 2048}},
      // 2048 x 512 as stored, tagged to be turned a quarter clockwise: a tall panorama.
      {"a pan stored on its side", Request("pano_turned_.jpg", true, false), LayoutKind::PanVertical,
       {0, 0, 512, 2048}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::atomic<bool> no{false};
    const PreparedPicture p = PreparePicture(c.request, no);
    ASSERT_TRUE(p.loaded);
    ASSERT_TRUE(p.decoded);
    EXPECT_EQ(p.layout.kind, c.kind);
    if (c.part.width > 0) {
      EXPECT_EQ(p.part, c.part);
    }
    EXPECT_EQ(p.image.Width(), p.part.width);
    EXPECT_EQ(p.image.Height(), p.part.height);
    // The same pixels as the whole picture decoded at that size.
    DecodedImage whole = Whole(c.request.path, p.scaled);
    ASSERT_EQ(whole.Components(), p.image.Components());
    const std::size_t c3 = static_cast<std::size_t>(whole.Components());
    for (int y = 0; y < p.part.height; ++y) {
      ASSERT_EQ(std::memcmp(p.image.Pixels() + p.image.Stride() * static_cast<std::size_t>(y),
                            whole.Row(p.part.top + y) + static_cast<std::size_t>(p.part.left) * c3,
                            static_cast<std::size_t>(p.part.width) * c3),
                0)
          << "row " << y;
    }
  }
}

// A picture far bigger than the screen, at its natural size: only the screen's part of it is kept
// (768 KB of grey), not the whole (100 MB).
TEST(PreparedPicture, AHugePictureAtNaturalSizeKeepsOnlyTheScreen) {
  ScratchFolder scratch;
  const std::string path = scratch.File("huge.jpg");
  WriteCheckerJpeg(path, 10000, 10000, 100);
  const std::atomic<bool> no{false};
  const PreparedPicture p = PreparePicture(PictureRequest{0, path, false, false, 1024, 768}, no);
  ASSERT_TRUE(p.decoded);
  EXPECT_EQ(p.layout.box, (Box{-4488, -4616, 10000, 10000}));
  EXPECT_EQ(p.part, (Box{4488, 4616, 1024, 768}));
  EXPECT_EQ(p.image.Components(), 1);
  EXPECT_EQ(p.image.Stride() * static_cast<std::size_t>(p.image.Height()), std::size_t{1024} * 768);
  // The squares of the picture's middle, each away from its edges, where JPEG keeps flat areas flat.
  for (int y = 10; y < 768; y += 50) {
    for (int x = 10; x < 1024; x += 50) {
      const int px = 4488 + x;
      const int py = 4616 + y;
      if (px % 100 < 8 || px % 100 > 92 || py % 100 < 8 || py % 100 > 92) continue;
      EXPECT_NEAR(p.image.Pixels()[p.image.Stride() * static_cast<std::size_t>(y) + static_cast<std::size_t>(x)],
                  CheckerValue(px, py, 100), 6)
          << x << ", " << y;
    }
  }
}

TEST(PreparedPicture, PicturesThatCannotBeShown) {
  struct Case {
    const char* what;
    const char* file;
    bool loaded;
    LayoutKind kind;
  } const cases[] = {
      {"missing", "no_such_picture.jpg", false, LayoutKind::Nothing},
      {"not a picture", "not_a_jpeg.jpg", false, LayoutKind::Nothing},
      {"empty file", "empty.jpg", false, LayoutKind::Nothing},
      {"too narrow to draw", "green_narrow.jpg", true, LayoutKind::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::atomic<bool> no{false};
    const PreparedPicture p = PreparePicture(Request(c.file, false, true), no);
    EXPECT_EQ(p.loaded, c.loaded);
    EXPECT_EQ(p.layout.kind, c.kind);
    EXPECT_FALSE(p.decoded);
    EXPECT_TRUE(p.image.Empty());
  }
  // The header reads, so the picture is laid out (here: to pan), but it cannot be decoded.
  ScratchFolder scratch;
  WriteUndecodableJpeg(scratch.File("broken_.jpg"), 2000, 500);
  const std::atomic<bool> no{false};
  const PreparedPicture broken = PreparePicture(PictureRequest{0, scratch.File("broken_.jpg"), true, true, 1024, 768}, no);
  EXPECT_TRUE(broken.loaded);
  EXPECT_EQ(broken.layout.kind, LayoutKind::PanHorizontal);
  EXPECT_FALSE(broken.decoded);
  EXPECT_FALSE(broken.cancelled);
  EXPECT_TRUE(broken.image.Empty());

  // Cancelled before it began: nothing decoded, nothing kept.
  const std::atomic<bool> yes{true};
  const PreparedPicture p = PreparePicture(Request("photo_dune.jpg", false, true), yes);
  EXPECT_TRUE(p.loaded);
  EXPECT_TRUE(p.cancelled);
  EXPECT_FALSE(p.decoded);
  EXPECT_TRUE(p.image.Empty());
}

// A stand-in for the decode that the test lets go step by step.
class FakeWork {
 public:
  PreparedPicture operator()(const PictureRequest& request, const std::atomic<bool>& cancelled) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++calls_;
    ++running_;
    maxRunning_ = std::max(maxRunning_, running_);
    changed_.notify_all();
    // Cancelling sets a flag and wakes nobody: look at it now and then, as a decode does at each row.
    while (!changed_.wait_for(lock, std::chrono::milliseconds(5), [&] { return released_ > 0 || cancelled; })) {
    }
    if (!cancelled) --released_;
    --running_;
    changed_.notify_all();
    PreparedPicture p;
    p.request = request;
    p.loaded = true;
    p.cancelled = cancelled;
    return p;
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++released_;
    changed_.notify_all();
  }
  void WaitUntilRunning() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return running_ > 0; });
  }
  void WaitUntilCalls(int calls) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return calls_ >= calls; });
  }
  void WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return running_ == 0; });
  }
  int Calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }
  int MaxRunning() {
    std::lock_guard<std::mutex> lock(mutex_);
    return maxRunning_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int calls_ = 0;
  int running_ = 0;
  int maxRunning_ = 0;
  int released_ = 0;
};

PictureRequest Numbered(int index) { return PictureRequest{index, "p" + std::to_string(index) + ".jpg"}; }

TEST(PicturePreparer, TakesWhatWasPreparedAndDecodesOnlyOnce) {
  auto fake = std::make_shared<FakeWork>();
  PicturePreparer preparer([fake](const PictureRequest& r, const std::atomic<bool>& c) { return (*fake)(r, c); });
  preparer.Prepare(Numbered(1));
  fake->WaitUntilRunning();
  EXPECT_TRUE(preparer.Holds(Numbered(1)));
  EXPECT_FALSE(preparer.Ready(Numbered(1)));
  preparer.Prepare(Numbered(1));  // the same request again changes nothing
  fake->Release();
  fake->WaitUntilIdle();
  while (!preparer.Ready(Numbered(1))) std::this_thread::yield();
  const auto p = preparer.Take(Numbered(1));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->request, Numbered(1));
  EXPECT_FALSE(p->cancelled);
  EXPECT_EQ(fake->Calls(), 1);
  EXPECT_FALSE(preparer.Holds(Numbered(1)));
}

TEST(PicturePreparer, AnotherRequestDropsThePreparedOneAndDecodesOneAtATime) {
  auto fake = std::make_shared<FakeWork>();
  PicturePreparer preparer([fake](const PictureRequest& r, const std::atomic<bool>& c) { return (*fake)(r, c); });
  preparer.Prepare(Numbered(1));
  fake->WaitUntilRunning();
  // The tick wants something else (the settings changed): the one in progress is cancelled, and the
  // new one starts only when the old one has stopped. The new one is released once it runs: a
  // release before the cancel would let the old one finish instead.
  std::thread releaser([fake] {
    fake->WaitUntilCalls(2);
    fake->Release();
  });
  const auto p = preparer.Take(Numbered(2));
  releaser.join();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->request, Numbered(2));
  EXPECT_EQ(fake->Calls(), 2);
  EXPECT_EQ(fake->MaxRunning(), 1);
  // Discarded: the next Take decodes again.
  preparer.Prepare(Numbered(3));
  fake->WaitUntilRunning();
  preparer.Discard();
  fake->WaitUntilIdle();
  EXPECT_FALSE(preparer.Holds(Numbered(3)));
  fake->Release();
  EXPECT_EQ(preparer.Take(Numbered(3))->request, Numbered(3));
  EXPECT_EQ(fake->Calls(), 4);
}

TEST(PicturePreparer, GoingAwayDoesNotWaitForTheWorker) {
  auto fake = std::make_shared<FakeWork>();
  auto work = [fake](const PictureRequest& r, const std::atomic<bool>& c) { return (*fake)(r, c); };
  {
    PicturePreparer preparer(work);
    preparer.Prepare(Numbered(1));
    fake->WaitUntilRunning();
  }  // returns with the work still running; it is cancelled and ends by itself
  fake->WaitUntilIdle();
  EXPECT_EQ(fake->Calls(), 1);
}

TEST(PicturePreparer, RealPicturesThroughTheWorker) {
  PicturePreparer preparer;
  const PictureRequest next = Request("photo_flower.jpg", false, true);
  preparer.Prepare(next);
  const auto p = preparer.Take(next);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->decoded);
  EXPECT_EQ(p->image.Width(), p->part.width);
  const auto missing = preparer.Take(Request("no_such_picture.jpg", false, true));
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->loaded);
}

}  // namespace
}  // namespace lumivane
