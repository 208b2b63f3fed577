#include "saver/prepared_picture.h"

#include "picture/jpeg_decoder.h"

namespace lumivane {

bool DecodedImage::Begin(int width, int height, int components) {
  Clear();
  if (width <= 0 || height <= 0 || (components != 1 && components != 3)) return false;
  width_ = width;
  height_ = height;
  components_ = components;
  stride_ = (static_cast<std::size_t>(width) * static_cast<std::size_t>(components) + 3) & ~std::size_t{3};
  pixels_.assign(stride_ * static_cast<std::size_t>(height), 0);
  return true;
}

std::uint8_t* DecodedImage::Row(int y) { return pixels_.data() + stride_ * static_cast<std::size_t>(y); }

void DecodedImage::Clear() {
  pixels_.clear();
  pixels_.shrink_to_fit();
  width_ = height_ = components_ = 0;
  stride_ = 0;
}

namespace {

// Passes the decode on to the scaler, and stops it at the next row once cancelled.
class CancellableSink : public JpegRowSink {
 public:
  CancellableSink(JpegRowSink& inner, const std::atomic<bool>& cancelled) : inner_(inner), cancelled_(cancelled) {}
  int ScaleDenominator(int width, int height) override { return inner_.ScaleDenominator(width, height); }
  bool Begin(const JpegFrame& frame) override { return !cancelled_ && inner_.Begin(frame); }
  bool Row(int y, const std::uint8_t* pixels) override { return !cancelled_ && inner_.Row(y, pixels); }

 private:
  JpegRowSink& inner_;
  const std::atomic<bool>& cancelled_;
};

}  // namespace

PreparedPicture PreparePicture(const PictureRequest& request, const std::atomic<bool>& cancelled) {
  PreparedPicture prepared;
  prepared.request = request;
  const auto frame = ReadJpegFrame(request.path);
  if (!frame) return prepared;
  prepared.loaded = true;
  prepared.width = frame->width;
  prepared.height = frame->height;
  const int cw = request.clientWidth;
  const int ch = request.clientHeight;
  prepared.layout = LayoutPicture(frame->width, frame->height, cw, ch, request.scaleX, request.scaleY,
                                  request.panMarked, request.stretch);
  const PictureLayout& layout = prepared.layout;
  switch (layout.kind) {
    case LayoutKind::Nothing:
      return prepared;
    case LayoutKind::Draw:
      prepared.scaled = Size{layout.box.width, layout.box.height};
      prepared.part = VisiblePart(layout.box, cw, ch);
      break;
    case LayoutKind::PanHorizontal:
    case LayoutKind::PanVertical:
      prepared.scaled = PanBitmapSize(layout.kind, layout.fit, frame->width, frame->height, cw, ch, request.scaleX,
                                      request.scaleY);
      prepared.part = PanVisiblePart(layout.kind, prepared.scaled, layout.box, cw, ch);
      break;
  }
  if (prepared.scaled.width <= 0 || prepared.scaled.height <= 0) return prepared;
  const Box& part = prepared.part;
  const bool whole = part == Box{0, 0, prepared.scaled.width, prepared.scaled.height};
  CroppedImageTarget cropped(part.left, part.top, part.width, part.height, prepared.image);
  AreaScaler scaler(prepared.scaled.width, prepared.scaled.height,
                    whole ? static_cast<ScaledImageTarget&>(prepared.image) : cropped);
  CancellableSink sink(scaler, cancelled);
  const JpegResult result = DecodeJpegFile(request.path, sink);
  prepared.cancelled = cancelled;
  prepared.decoded = result == JpegResult::Ok && !prepared.cancelled;
  if (!prepared.decoded) prepared.image.Clear();
  return prepared;
}

}  // namespace lumivane
