#include "picture/jpeg_decoder.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "picture/exif_orientation.h"
#include "picture/file_access.h"
#include "picture/jpeg_bytes.h"
#include "picture/jpeg_range_source.h"
#include "picture/jpeg_scan_split.h"
#include "picture/orientation.h"
#include "picture/upright_sink.h"

// The public part of libjpeg's coefficient controller, which holds the whole picture's
// coefficients while a progressive picture is read. libjpeg-turbo 2.x lays it out like this
// (3.0 adds entries before the arrays).
#if !defined(LIBJPEG_TURBO_VERSION_NUMBER) || LIBJPEG_TURBO_VERSION_NUMBER < 2000000 || \
    LIBJPEG_TURBO_VERSION_NUMBER >= 3000000
#error "the split decode reads libjpeg-turbo 2.x's coefficient arrays"
#endif
struct jpeg_d_coef_controller {
  void (*start_input_pass)(j_decompress_ptr cinfo);
  int (*consume_data)(j_decompress_ptr cinfo);
  void (*start_output_pass)(j_decompress_ptr cinfo);
  int (*decompress_data)(j_decompress_ptr cinfo, JSAMPIMAGE output_buf);
  jvirt_barray_ptr* coef_arrays;
};

namespace lumivane {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the
// decode, which then ends with a clean failure. Warnings are counted and the decode goes on.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void OutputMessage(j_common_ptr) {}

// Whether libjpeg gave up for want of memory: an allocation that failed, or whole-picture arrays
// beyond its memory limit, which it would have put in a backing store (there is none here).
bool RanOutOfMemory(const ErrorManager& err) {
  return err.pub.msg_code == JERR_OUT_OF_MEMORY || err.pub.msg_code == JERR_NO_BACKING_STORE;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Gives the decode up once it has reached more scans than allowed. libjpeg calls it while it
// reads a multi-scan picture's scans, once per row of blocks.
struct ScanLimit {
  jpeg_progress_mgr pub;
  int maxScans;
};

void CheckScans(j_common_ptr cinfo) {
  const auto* limit = reinterpret_cast<const ScanLimit*>(cinfo->progress);
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > limit->maxScans) {
    (*cinfo->err->error_exit)(cinfo);
  }
}

void InitScanLimit(jpeg_decompress_struct* cinfo, ScanLimit* limit, int maxScans) {
  limit->pub = {};
  limit->pub.progress_monitor = CheckScans;
  limit->maxScans = maxScans;
  cinfo->progress = &limit->pub;
}

void InitErrors(jpeg_decompress_struct* cinfo, ErrorManager* err) {
  cinfo->err = jpeg_std_error(&err->pub);
  err->pub.error_exit = ErrorExit;
  err->pub.output_message = OutputMessage;
}

// A big progressive picture spends nearly all of its decoding time reading its scans into
// coefficients, one scan after another. Split by component (see jpeg_scan_split.h), a second
// decoder reads the other components' AC scans on a thread of its own, straight into the first
// decoder's coefficient arrays for those components, while the first decoder reads the first
// component's AC scans into its own array. The first decoder touches the other components'
// arrays only in the DC scans, which its stream holds last and which it starts once the second
// decoder is done; then it turns the coefficients into pixels exactly as a single decoder
// would. The second decoder's own arrays are reserved but never touched. When a picture is
// split is the options' choice (JpegSplit).

class SplitDecode {
 public:
  // From a file (path and the decoder's open file) or from memory.
  SplitDecode(const std::string* path, std::FILE* file, const std::uint8_t* data, std::size_t size,
              const JpegDecodeOptions& options)
      : path_(path), file_(file), data_(data), size_(size), options_(options) {}
  SplitDecode(const SplitDecode&) = delete;
  SplitDecode& operator=(const SplitDecode&) = delete;

  ~SplitDecode() {
    if (thread_.joinable()) thread_.join();
    if (othersCreated_) jpeg_destroy_decompress(&others_);
  }

  // Whether the picture is worth splitting and splits cleanly; then the first half's source and
  // the other half's decoder are ready. Calls no libjpeg function that can fail.
  bool Prepare(const jpeg_decompress_struct& cinfo) {
    const bool automatic = options_.split == JpegSplit::Auto;
    if (options_.split == JpegSplit::Forbid || !cinfo.progressive_mode || cinfo.num_components < 2 ||
        (automatic && std::thread::hardware_concurrency() < options_.minHardwareThreads) ||
        static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height > options_.maxSplitPixels) {
      return false;
    }
    if (!OpenBytes()) return false;
    if (automatic && othersBytes_->Size() < options_.minOtherScanBytes) return false;
    std::optional<JpegScanSplit> split = SplitScansByComponent(*othersBytes_);
    // Too many scans: the one-stream decode gives the picture up.
    if (!split || split->scans > options_.maxScans) return false;
    std::uint64_t otherBytes = 0;
    for (const JpegByteRange& range : split->others) otherBytes += range.size;
    if (automatic && otherBytes < options_.minOtherScanBytes) return false;
    first_ = std::make_unique<JpegRangeSource>(*firstBytes_, std::move(split->first));
    othersSource_ = std::make_unique<JpegRangeSource>(*othersBytes_, std::move(split->others));
    return true;
  }

  // Whether the picture's DC scans can be read alone; then the first decoder's source for them is
  // ready. Calls no libjpeg function that can fail.
  bool PrepareDcOnly(const jpeg_decompress_struct& cinfo) {
    if (!cinfo.progressive_mode || cinfo.num_components < 2 || !OpenBytes()) return false;
    std::optional<JpegScanSplit> split = SplitScansByComponent(*othersBytes_);
    if (!split || split->scans > options_.maxScans) return false;
    first_ = std::make_unique<JpegRangeSource>(*firstBytes_, std::move(split->dcOnly));
    return true;
  }

  void AttachFirst(j_decompress_ptr cinfo) { first_->Attach(cinfo); }

  // Starts reading the other components' scans into the first decoder's arrays; on this thread
  // if no other can be had.
  void StartOthers(jvirt_barray_ptr* firstArrays) {
    firstArrays_ = firstArrays;
    try {
      thread_ = std::thread(ReadOthers, this);
    } catch (const std::system_error&) {
      ReadOthers(this);
    }
  }

  // Waits for the other components' coefficients; false if they could not all be read.
  bool FinishOthers() {
    if (thread_.joinable()) thread_.join();
    return othersRead_;
  }
  // After FinishOthers: whether the other decoder ran out of memory.
  bool OthersOutOfMemory() const { return othersOutOfMemory_; }

 private:
  // The split reads the file through a second handle of its own, which the other decoder then
  // reads: the first decoder's file stays where it is, in case the picture is not split.
  bool OpenBytes() {
    if (file_ != nullptr) {
      othersFile_.reset(OpenFileAt(*path_, "rb"));
      if (!othersFile_) return false;
      othersBytes_ = std::make_unique<FileJpegBytes>(othersFile_.get());
      firstBytes_ = std::make_unique<FileJpegBytes>(file_);
    } else {
      othersBytes_ = std::make_unique<MemoryJpegBytes>(data_, size_);
      firstBytes_ = std::make_unique<MemoryJpegBytes>(data_, size_);
    }
    return true;
  }

  static void ReadOthers(SplitDecode* self) { ReadOthersProtected(&self->others_, &self->othersErrors_, self); }

  // setjmp lives here, as in the first decoder's RunProtected.
  static void ReadOthersProtected(jpeg_decompress_struct* cinfo, ErrorManager* err, SplitDecode* self) {
    InitErrors(cinfo, err);
    if (setjmp(err->jump) != 0) {
      self->othersRead_ = false;
      self->othersOutOfMemory_ = RanOutOfMemory(*err);
      return;
    }
    // A decoder whose creation failed part way is still safe to destroy: it starts zeroed.
    self->othersCreated_ = true;
    jpeg_create_decompress(cinfo);
    self->othersSource_->Attach(cinfo);
    jpeg_read_header(cinfo, TRUE);
    cinfo->buffered_image = TRUE;
    jpeg_start_decompress(cinfo);
    // Its scans go to the first decoder's arrays for the other components.
    for (int ci = 1; ci < cinfo->num_components; ++ci) cinfo->coef->coef_arrays[ci] = self->firstArrays_[ci];
    int status;
    do {
      status = jpeg_consume_input(cinfo);
      if (cinfo->input_scan_number > self->options_.maxScans) return;
    } while (status != JPEG_REACHED_EOI && status != JPEG_SUSPENDED);
    self->othersRead_ = status == JPEG_REACHED_EOI;
  }

  const std::string* path_;
  std::FILE* file_;
  const std::uint8_t* data_;
  std::size_t size_;
  const JpegDecodeOptions& options_;
  std::unique_ptr<JpegBytes> firstBytes_;
  std::unique_ptr<JpegRangeSource> first_;
  std::unique_ptr<std::FILE, FileCloser> othersFile_;
  std::unique_ptr<JpegBytes> othersBytes_;
  std::unique_ptr<JpegRangeSource> othersSource_;
  jpeg_decompress_struct others_{};
  ErrorManager othersErrors_{};
  bool othersCreated_ = false;
  jvirt_barray_ptr* firstArrays_ = nullptr;
  bool othersRead_ = false;
  bool othersOutOfMemory_ = false;
  std::thread thread_;
};

struct DecodeState {
  JpegRowSink* sink;
  const JpegDecodeOptions* options;
  std::vector<std::uint8_t>* row;     // what libjpeg writes
  std::vector<std::uint8_t>* output;  // BGR rows converted from CMYK
  SplitDecode* split;
  JpegResult result;
};

void CmykToBgr(const std::uint8_t* cmyk, std::uint8_t* bgr, JDIMENSION width) {
  // The conversion djpeg uses for its bitmaps (Adobe's inverted CMYK, as libjpeg delivers it).
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
    const double k = cmyk[3];
    bgr[2] = static_cast<std::uint8_t>(cmyk[0] * k / 255.0 + 0.5);
    bgr[1] = static_cast<std::uint8_t>(cmyk[1] * k / 255.0 + 0.5);
    bgr[0] = static_cast<std::uint8_t>(cmyk[2] * k / 255.0 + 0.5);
  }
}

// The output the decoder is asked for, after each reading of the header; true for CMYK output.
bool SetOutput(jpeg_decompress_struct* cinfo, int denominator) {
  cinfo->dct_method = JDCT_ISLOW;
  cinfo->do_fancy_upsampling = TRUE;
  cinfo->do_block_smoothing = TRUE;
  bool cmyk = false;
  switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
      cinfo->out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      cinfo->out_color_space = JCS_CMYK;
      cmyk = true;
      break;
    default:
      cinfo->out_color_space = JCS_EXT_BGR;
      break;
  }
  cinfo->scale_num = 1;
  cinfo->scale_denom = static_cast<unsigned>(denominator == 2 || denominator == 4 || denominator == 8 ? denominator : 1);
  jpeg_calc_output_dimensions(cinfo);
  return cmyk;
}

// Hands the output rows to the sink; false when it stops the decode.
bool ReadRows(jpeg_decompress_struct* cinfo, DecodeState* state, bool cmyk) {
  const std::size_t rowBytes =
      static_cast<std::size_t>(cinfo->output_width) * static_cast<std::size_t>(cinfo->output_components);
  state->row->resize(rowBytes);
  if (cmyk) state->output->resize(static_cast<std::size_t>(cinfo->output_width) * 3);

  while (cinfo->output_scanline < cinfo->output_height) {
    const int y = static_cast<int>(cinfo->output_scanline);
    JSAMPROW rows[1] = {state->row->data()};
    if (jpeg_read_scanlines(cinfo, rows, 1) != 1) continue;
    const std::uint8_t* pixels = state->row->data();
    if (cmyk) {
      CmykToBgr(pixels, state->output->data(), cinfo->output_width);
      pixels = state->output->data();
    }
    if (!state->sink->Row(y, pixels)) return false;
  }
  return true;
}

// At an eighth of the size, a component scaled by eight goes through libjpeg's 1 x 1 inverse DCT,
// which reads its block's DC coefficient and nothing else (a component that is subsampled is
// scaled less, and reads AC coefficients too). When every component is scaled by eight, a
// progressive picture's AC scans change no pixel: its DC scans alone give the very same picture,
// and they are a small part of its bytes.
bool EveryComponentScaledByEight(const jpeg_decompress_struct& cinfo) {
  for (int ci = 0; ci < cinfo.num_components; ++ci) {
    if (cinfo.comp_info[ci].DCT_scaled_size != 1) return false;
  }
  return cinfo.num_components > 0;
}

// Everything between setjmp and a possible longjmp is plain data: no object with a destructor
// lives in these frames.
void Decode(jpeg_decompress_struct* cinfo, DecodeState* state) {
  jpeg_read_header(cinfo, TRUE);

  const std::uint64_t pixels =
      static_cast<std::uint64_t>(cinfo->image_width) * cinfo->image_height;
  if (pixels == 0 || pixels > state->options->maxPixels) {
    state->result = JpegResult::TooLarge;
    return;
  }

  const int denominator = state->sink->ScaleDenominator(static_cast<int>(cinfo->image_width),
                                                       static_cast<int>(cinfo->image_height));
  bool cmyk = SetOutput(cinfo, denominator);
  JpegFrame frame;
  frame.width = static_cast<int>(cinfo->output_width);
  frame.height = static_cast<int>(cinfo->output_height);
  frame.components = cinfo->out_color_space == JCS_GRAYSCALE ? 1 : 3;
  if (!state->sink->Begin(frame)) {
    state->result = JpegResult::Refused;
    return;
  }

  SplitDecode* split = state->split;
  if (denominator == 8 && state->options->split != JpegSplit::Forbid && EveryComponentScaledByEight(*cinfo) &&
      split != nullptr && split->PrepareDcOnly(*cinfo)) {
    if (state->options->wasDcOnly != nullptr) *state->options->wasDcOnly = true;
    // The same picture again, through its DC scans alone.
    jpeg_abort_decompress(cinfo);
    split->AttachFirst(cinfo);
    jpeg_read_header(cinfo, TRUE);
    cmyk = SetOutput(cinfo, denominator);
    // With no AC coefficients at all, libjpeg would smooth the DC values themselves, as for a
    // picture of which only the first scan has arrived; here they are final.
    cinfo->do_block_smoothing = FALSE;
    jpeg_start_decompress(cinfo);
    if (!ReadRows(cinfo, state, cmyk)) {
      state->result = JpegResult::Refused;
      return;
    }
  } else if (split != nullptr && split->Prepare(*cinfo)) {
    if (state->options->wasSplit != nullptr) *state->options->wasSplit = true;
    // The same picture again, through the first half of its scans.
    jpeg_abort_decompress(cinfo);
    split->AttachFirst(cinfo);
    jpeg_read_header(cinfo, TRUE);
    cmyk = SetOutput(cinfo, denominator);
    // Every coefficient arrives, so there is nothing to smooth over; this decoder alone would
    // take the other components' scans, which it never sees, for coefficients yet to come.
    cinfo->do_block_smoothing = FALSE;
    cinfo->buffered_image = TRUE;
    jpeg_start_decompress(cinfo);
    split->StartOthers(cinfo->coef->coef_arrays);
    bool othersDone = false;
    int status;
    do {
      status = jpeg_consume_input(cinfo);
      if (cinfo->input_scan_number > state->options->maxScans) {
        state->result = JpegResult::NotDecodable;
        return;
      }
      // The DC scans touch every component: the other decoder must be done with them first.
      if (!othersDone && (status == JPEG_REACHED_EOI || (status == JPEG_REACHED_SOS && cinfo->Ss == 0))) {
        if (!split->FinishOthers()) {
          state->result = split->OthersOutOfMemory() ? JpegResult::OutOfMemory : JpegResult::NotDecodable;
          return;
        }
        othersDone = true;
      }
    } while (status != JPEG_REACHED_EOI && status != JPEG_SUSPENDED);
    jpeg_start_output(cinfo, cinfo->input_scan_number);
    if (!ReadRows(cinfo, state, cmyk)) {
      state->result = JpegResult::Refused;
      return;
    }
    jpeg_finish_output(cinfo);
  } else {
    jpeg_start_decompress(cinfo);
    if (!ReadRows(cinfo, state, cmyk)) {
      state->result = JpegResult::Refused;
      return;
    }
  }
  jpeg_finish_decompress(cinfo);
  state->result = JpegResult::Ok;
}

// setjmp lives here, where nothing is changed between the jump's set-up and its landing.
// The decoder is created here too, since its creation can fail for want of memory; one whose
// creation failed part way is still safe to destroy: it starts zeroed.
JpegResult RunProtected(jpeg_decompress_struct* cinfo, ErrorManager* err, ScanLimit* scanLimit,
                        JpegRangeSource* wholeFile, const std::uint8_t* data, std::size_t size,
                        DecodeState* state) {
  if (setjmp(err->jump) != 0) return RanOutOfMemory(*err) ? JpegResult::OutOfMemory : JpegResult::NotDecodable;
  jpeg_create_decompress(cinfo);
  InitScanLimit(cinfo, scanLimit, state->options->maxScans);
  if (wholeFile != nullptr) {
    wholeFile->Attach(cinfo);
  } else {
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  }
  Decode(cinfo, state);
  return state->result;
}

JpegResult DecodeFrom(const std::string* path, FILE* file, const std::uint8_t* data, std::size_t size,
                      JpegRowSink& sink, const JpegDecodeOptions& options) {
  if (options.wasSplit != nullptr) *options.wasSplit = false;
  if (options.wasDcOnly != nullptr) *options.wasDcOnly = false;
  // The sink gets the picture as it is meant to be seen.
  int orientation = kUpright;
  if (file != nullptr) {
    FileJpegBytes bytes(file);
    orientation = ReadExifOrientation(bytes);
    if (std::fseek(file, 0, SEEK_SET) != 0) return JpegResult::CannotOpen;
  } else {
    MemoryJpegBytes bytes(data, size);
    orientation = ReadExifOrientation(bytes);
  }
  // A file is read whole through a buffer of 64 KB, not the 4 KB of libjpeg's own file source:
  // libjpeg decodes a block on its fast path only while its buffer holds a few kilobytes more,
  // which with 4 KB it seldom does (a baseline picture's entropy decoding, most of its time,
  // takes a tenth longer so). At the end of the file it ends as libjpeg's own source does.
  std::optional<FileJpegBytes> fileBytes;
  std::optional<JpegRangeSource> wholeFile;
  if (file != nullptr) {
    fileBytes.emplace(file);
    wholeFile.emplace(*fileBytes, std::vector<JpegByteRange>{{0, UINT64_MAX}});
  }
  UprightSink upright(sink, orientation);
  std::vector<std::uint8_t> row;
  std::vector<std::uint8_t> output;
  SplitDecode split(path, file, data, size, options);
  const bool stored = orientation == kUpright || sink.TurnsItself(orientation);
  DecodeState state{stored ? &sink : &upright, &options, &row, &output, &split,
                    JpegResult::NotDecodable};

  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  InitErrors(&cinfo, &err);
  ScanLimit scanLimit;
  JpegResult result = JpegResult::NotDecodable;
  // The sink's allocations (and the rows' here) throw where libjpeg would longjmp: between
  // libjpeg's calls, never through them, so the decoder is whole to destroy.
  try {
    result = RunProtected(&cinfo, &err, &scanLimit, wholeFile ? &*wholeFile : nullptr, data, size, &state);
  } catch (const std::bad_alloc&) {
    result = JpegResult::OutOfMemory;
  }
  // The other decoder writes into this decoder's arrays until it ends.
  split.FinishOthers();
  jpeg_destroy_decompress(&cinfo);
  return result;
}

// Takes the frame from the header and refuses the pixels.
class FrameSink : public JpegRowSink {
 public:
  bool Begin(const JpegFrame& f) override {
    frame = f;
    return false;
  }
  bool Row(int, const std::uint8_t*) override { return false; }
  std::optional<JpegFrame> frame;
};

}  // namespace

std::optional<JpegFrame> ReadJpegFrame(const std::string& path, std::uint64_t maxPixels) {
  FrameSink sink;
  DecodeJpegFile(path, sink, maxPixels);
  return sink.frame;
}

int LargestScaleDenominator(int width, int height, int wantedWidth, int wantedHeight) {
  for (int d : {8, 4, 2}) {
    // libjpeg rounds a scaled size up.
    if ((width + d - 1) / d >= wantedWidth && (height + d - 1) / d >= wantedHeight) return d;
  }
  return 1;
}

JpegResult DecodeJpegFile(const std::string& path, JpegRowSink& sink, std::uint64_t maxPixels) {
  JpegDecodeOptions options;
  options.maxPixels = maxPixels;
  return DecodeJpegFile(path, sink, options);
}

JpegResult DecodeJpegMemory(const std::uint8_t* data, std::size_t size, JpegRowSink& sink,
                            std::uint64_t maxPixels) {
  JpegDecodeOptions options;
  options.maxPixels = maxPixels;
  return DecodeJpegMemory(data, size, sink, options);
}

JpegResult DecodeJpegFile(const std::string& path, JpegRowSink& sink, const JpegDecodeOptions& options) {
  std::unique_ptr<FILE, FileCloser> file(OpenFileAt(path, "rb"));
  if (!file) return JpegResult::CannotOpen;
  return DecodeFrom(&path, file.get(), nullptr, 0, sink, options);
}

JpegResult DecodeJpegMemory(const std::uint8_t* data, std::size_t size, JpegRowSink& sink,
                            const JpegDecodeOptions& options) {
  if (size == 0) return JpegResult::NotDecodable;
  return DecodeFrom(nullptr, nullptr, data, size, sink, options);
}

}  // namespace lumivane
