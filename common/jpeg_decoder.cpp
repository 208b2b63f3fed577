/*
 * Decodes a JPEG from a file or from memory and hands it row by row, top to bottom, to a
 * JpegRowSink as grey or BGR bytes. Both entry points meet in DecodeFrom, which owns the libjpeg
 * objects and the buffers; RunProtected sets the landing place for errors and picks the source,
 * and Decode reads the header, consults the sink and runs the row loop. The sink is asked for a
 * scale first, then shown the frame through Begin, then given rows, and it can end the decode at
 * Begin or at a row.
 */
#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace lumivane {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the
// decode, which then ends with a clean failure. Warnings are counted and the decode goes on.
struct ErrorManager {
  // Has to stay the first member: ErrorExit gets libjpeg's pointer to it and casts that back to
  // the whole ErrorManager to reach the jump buffer.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void OutputMessage(j_common_ptr) {}

struct DecodeState {
  JpegRowSink* sink;
  std::uint64_t maxPixels;
  std::vector<std::uint8_t>* row;     // what libjpeg writes
  std::vector<std::uint8_t>* output;  // BGR rows converted from CMYK
  JpegResult result;
};

void CmykToBgr(const std::uint8_t* cmyk, std::uint8_t* bgr, JDIMENSION width) {
  // The conversion djpeg uses for its bitmaps (Adobe's inverted CMYK, as libjpeg delivers it).
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
    // In the inverted form 255 means no ink, so multiplying by k darkens: 255 with k 255 stays
    // 255, while 128 with k 128 gives 64.
    const double k = cmyk[3];
    bgr[2] = static_cast<std::uint8_t>(cmyk[0] * k / 255.0 + 0.5);
    bgr[1] = static_cast<std::uint8_t>(cmyk[1] * k / 255.0 + 0.5);
    bgr[0] = static_cast<std::uint8_t>(cmyk[2] * k / 255.0 + 0.5);
  }
}

// Everything between setjmp and a possible longjmp is plain data: no object with a destructor
// lives in these frames.
void Decode(jpeg_decompress_struct* cinfo, DecodeState* state) {
  jpeg_read_header(cinfo, TRUE);

  // Widened before multiplying so that the product cannot wrap. The limit is held against the
  // stored size, whatever scale the sink picks later.
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(cinfo->image_width) * cinfo->image_height;
  if (pixels == 0 || pixels > state->maxPixels) {
    state->result = JpegResult::TooLarge;
    return;
  }

  cinfo->dct_method = JDCT_ISLOW;
  cinfo->do_fancy_upsampling = TRUE;
  cinfo->do_block_smoothing = TRUE;
  bool cmyk = false;
  switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
      cinfo->out_color_space = JCS_GRAYSCALE;
      break;
    // libjpeg turns YCCK into CMYK but neither into RGB, so both come out with four components and
    // CmykToBgr does the rest.
    case JCS_CMYK:
    case JCS_YCCK:
      cinfo->out_color_space = JCS_CMYK;
      cmyk = true;
      break;
    default:
      cinfo->out_color_space = JCS_EXT_BGR;
      break;
  }

  const int denominator = state->sink->ScaleDenominator(static_cast<int>(cinfo->image_width),
                                                       static_cast<int>(cinfo->image_height));
  cinfo->scale_num = 1;
  cinfo->scale_denom = static_cast<unsigned>(denominator == 2 || denominator == 4 || denominator == 8 ? denominator : 1);
  jpeg_calc_output_dimensions(cinfo);
  JpegFrame frame;
  frame.width = static_cast<int>(cinfo->output_width);
  frame.height = static_cast<int>(cinfo->output_height);
  // CMYK counts as 3 here, because the sink sees the converted rows.
  frame.components = cinfo->out_color_space == JCS_GRAYSCALE ? 1 : 3;
  // Asked once the scaled size is known but before decompression starts, so a refusal costs little
  // more than reading the header.
  if (!state->sink->Begin(frame)) {
    state->result = JpegResult::Refused;
    return;
  }

  jpeg_start_decompress(cinfo);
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
    if (!state->sink->Row(y, pixels)) {
      state->result = JpegResult::Refused;
      return;
    }
  }
  jpeg_finish_decompress(cinfo);
  state->result = JpegResult::Ok;
}

// setjmp lives here, where nothing is changed between the jump's set-up and its landing.
JpegResult RunProtected(jpeg_decompress_struct* cinfo, ErrorManager* err, FILE* file,
                        const std::uint8_t* data, std::size_t size, DecodeState* state) {
  // A fatal error in the calls below lands here, even after rows have reached the sink, so a sink
  // may hold part of a picture when the result is NotDecodable.
  if (setjmp(err->jump) != 0) return JpegResult::NotDecodable;
  if (file != nullptr) {
    jpeg_stdio_src(cinfo, file);
  } else {
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  }
  Decode(cinfo, state);
  return state->result;
}

JpegResult DecodeFrom(FILE* file, const std::uint8_t* data, std::size_t size, JpegRowSink& sink,
                      std::uint64_t maxPixels) {
  // The buffers belong to this frame, which a jump does not skip, so their destructors run as
  // usual.
  std::vector<std::uint8_t> row;
  std::vector<std::uint8_t> output;
  DecodeState state{&sink, maxPixels, &row, &output, JpegResult::NotDecodable};

  jpeg_decompress_struct cinfo;
  ErrorManager err;
  // jpeg_std_error fills in every handler, so the two replacements have to come after it.
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = ErrorExit;
  err.pub.output_message = OutputMessage;
  jpeg_create_decompress(&cinfo);
  const JpegResult result = RunProtected(&cinfo, &err, file, data, size, &state);
  jpeg_destroy_decompress(&cinfo);
  return result;
}

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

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

// The decode's result is ignored because success also ends as Refused. The frame stays empty when
// the file cannot be opened, the header is unreadable or the picture exceeds maxPixels.
std::optional<JpegFrame> ReadJpegFrame(const std::string& path, std::uint64_t maxPixels) {
  FrameSink sink;
  DecodeJpegFile(path, sink, maxPixels);
  return sink.frame;
}

// Both sides must stay large enough. For 4000 by 3000 and a wanted 900 by 700, 8 gives 500 by 375,
// too small, and 4 gives 1000 by 750, so 4 is returned.
int LargestScaleDenominator(int width, int height, int wantedWidth, int wantedHeight) {
  for (int d : {8, 4, 2}) {
    // libjpeg rounds a scaled size up.
    if ((width + d - 1) / d >= wantedWidth && (height + d - 1) / d >= wantedHeight) return d;
  }
  return 1;
}

JpegResult DecodeJpegFile(const std::string& path, JpegRowSink& sink, std::uint64_t maxPixels) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return JpegResult::CannotOpen;
  return DecodeFrom(file.get(), nullptr, 0, sink, maxPixels);
}

JpegResult DecodeJpegMemory(const std::uint8_t* data, std::size_t size, JpegRowSink& sink,
                            std::uint64_t maxPixels) {
  if (size == 0) return JpegResult::NotDecodable;
  return DecodeFrom(nullptr, data, size, sink, maxPixels);
}

}  // namespace lumivane
