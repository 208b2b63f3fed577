#include "saver/picture_shape.h"

#include "picture/jpeg_decoder.h"

namespace lumivane {

Shape PictureShape(const std::string& path) {
  const auto frame = ReadJpegFrame(path);
  return frame ? ShapeOf(frame->width, frame->height) : Shape::Landscape;
}

}  // namespace lumivane
