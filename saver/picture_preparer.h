// Prepares the next picture of the slideshow on a worker thread while the current one is on show,
// so that a tick only lays out and draws. One picture is prepared at a time, and at most one is
// held beside the one on show; every decode of the saver, ahead or at a tick, runs on the worker,
// and the workers of all preparers (one per monitor) decode in turn, so no two decodes ever share
// the memory of the process.
//   Prepare   starts on a request; whatever was prepared or in progress for another goes.
//   Take      the picture for a request: the prepared one, the one in progress (waited for), or
//             else decoded now on the worker and waited for.
//   Discard   drops what is prepared or in progress.
// Going away cancels the worker and returns at once; the worker ends by itself at its next row.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "saver/prepared_picture.h"

namespace lumivane {

class PicturePreparer {
 public:
  using Work = std::function<PreparedPicture(const PictureRequest&, const std::atomic<bool>& cancelled)>;

  explicit PicturePreparer(Work work = PreparePicture);
  ~PicturePreparer();
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;

  void Prepare(const PictureRequest& request);
  std::unique_ptr<PreparedPicture> Take(const PictureRequest& request);
  void Discard();
  // Whether a picture for the request is prepared or in progress.
  bool Holds(const PictureRequest& request) const;
  // Whether the picture for the request is prepared: Take would not wait.
  bool Ready(const PictureRequest& request) const;

 private:
  struct State;
  static void Run(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

}  // namespace lumivane
