#include "saver/picture_preparer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace lumivane {

namespace {
// One decode at a time in the process, whatever preparer asks for it (a saver on every monitor has
// one per monitor): a decode's working memory (a big progressive picture's coefficients among it)
// is far bigger than the picture it leaves, and the monitors' decodes take turns rather than add up.
std::mutex& DecodeTurn() {
  static std::mutex turn;
  return turn;
}
}  // namespace

// Shared by the preparer and its worker, which may outlive it.
struct PicturePreparer::State {
  struct Job {
    PictureRequest request;
    std::atomic<bool> cancelled{false};
    bool started = false;
    bool done = false;
    std::unique_ptr<PreparedPicture> result;
  };

  explicit State(Work w) : work(std::move(w)) {}

  Work work;
  std::mutex mutex;
  std::condition_variable changed;
  std::shared_ptr<Job> job;  // wanted, in progress or prepared
  bool stop = false;

  // Drops the job; the worker stops at its next row if it is running it. Under the lock.
  void Drop() {
    if (job) job->cancelled = true;
    job.reset();
  }
};

PicturePreparer::PicturePreparer(Work work) : state_(std::make_shared<State>(std::move(work))) {
  std::thread(&PicturePreparer::Run, state_).detach();
}

PicturePreparer::~PicturePreparer() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->Drop();
  state_->stop = true;
  state_->changed.notify_all();
}

void PicturePreparer::Run(std::shared_ptr<State> state) {
  std::unique_lock<std::mutex> lock(state->mutex);
  for (;;) {
    state->changed.wait(lock, [&] { return state->stop || (state->job && !state->job->started); });
    if (state->stop) return;
    std::shared_ptr<State::Job> job = state->job;
    job->started = true;
    lock.unlock();
    std::unique_ptr<PreparedPicture> result;
    try {
      const std::lock_guard<std::mutex> turn(DecodeTurn());
      result = std::make_unique<PreparedPicture>(state->work(job->request, job->cancelled));
    } catch (...) {
      // Out of memory on the way: the picture counts as one that cannot be shown.
      result = std::make_unique<PreparedPicture>();
      result->request = job->request;
    }
    lock.lock();
    job->result = std::move(result);
    job->done = true;
    if (job->cancelled) job->result.reset();  // nobody wants it: its memory goes now
    state->changed.notify_all();
  }
}

void PicturePreparer::Prepare(const PictureRequest& request) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  if (state_->job && state_->job->request == request) return;
  state_->Drop();
  state_->job = std::make_shared<State::Job>();
  state_->job->request = request;
  state_->changed.notify_all();
}

std::unique_ptr<PreparedPicture> PicturePreparer::Take(const PictureRequest& request) {
  std::unique_lock<std::mutex> lock(state_->mutex);
  if (!state_->job || state_->job->request != request) {
    state_->Drop();
    state_->job = std::make_shared<State::Job>();
    state_->job->request = request;
    state_->changed.notify_all();
  }
  std::shared_ptr<State::Job> job = state_->job;
  state_->changed.wait(lock, [&] { return job->done; });
  state_->job.reset();
  return std::move(job->result);
}

void PicturePreparer::Discard() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->Drop();
}

bool PicturePreparer::Holds(const PictureRequest& request) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->job && state_->job->request == request;
}

bool PicturePreparer::Ready(const PictureRequest& request) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->job && state_->job->request == request && state_->job->done;
}

}  // namespace lumivane
