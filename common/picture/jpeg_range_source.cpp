#include "picture/jpeg_range_source.h"

#include <cstddef>
#include <utility>

#include <jerror.h>

namespace lumivane {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

}  // namespace

JpegRangeSource::JpegRangeSource(JpegBytes& bytes, std::vector<JpegByteRange> ranges)
    : manager_{{}, this}, bytes_(bytes), ranges_(std::move(ranges)), buffer_(kBufferSize) {
  jpeg_source_mgr& pub = manager_.pub;
  pub.init_source = InitSource;
  pub.fill_input_buffer = FillInputBuffer;
  pub.skip_input_data = SkipInputData;
  pub.resync_to_restart = jpeg_resync_to_restart;
  pub.term_source = TermSource;
}

JpegRangeSource& JpegRangeSource::Of(j_decompress_ptr cinfo) {
  return *reinterpret_cast<Manager*>(cinfo->src)->self;
}

void JpegRangeSource::Attach(j_decompress_ptr cinfo) {
  cinfo->src = &manager_.pub;
  manager_.pub.next_input_byte = nullptr;
  manager_.pub.bytes_in_buffer = 0;
}

void JpegRangeSource::InitSource(j_decompress_ptr cinfo) {
  JpegRangeSource* self = &Of(cinfo);
  self->range_ = 0;
  self->readInRange_ = 0;
  self->started_ = false;
}

boolean JpegRangeSource::FillInputBuffer(j_decompress_ptr cinfo) {
  JpegRangeSource* self = &Of(cinfo);
  while (self->range_ < self->ranges_.size()) {
    const JpegByteRange& range = self->ranges_[self->range_];
    if (self->readInRange_ < range.size) {
      const std::uint64_t left = range.size - self->readInRange_;
      const std::size_t wanted = left < self->buffer_.size() ? static_cast<std::size_t>(left) : self->buffer_.size();
      const std::size_t n = self->bytes_.ReadAt(range.offset + self->readInRange_, self->buffer_.data(), wanted);
      if (n == 0) break;  // the file ended early: as at the end of the data
      self->readInRange_ += n;
      self->started_ = true;
      self->manager_.pub.next_input_byte = self->buffer_.data();
      self->manager_.pub.bytes_in_buffer = n;
      return TRUE;
    }
    ++self->range_;
    self->readInRange_ = 0;
  }
  // At the end of the data, as libjpeg's own sources do: an empty file is an error, otherwise a
  // warning and an end marker, so that what was read is kept.
  if (!self->started_) ERREXIT(cinfo, JERR_INPUT_EMPTY);
  WARNMS(cinfo, JWRN_JPEG_EOF);
  self->manager_.pub.next_input_byte = kEndOfImage;
  self->manager_.pub.bytes_in_buffer = 2;
  self->range_ = self->ranges_.size();
  return TRUE;
}

void JpegRangeSource::SkipInputData(j_decompress_ptr cinfo, long count) {
  if (count <= 0) return;
  jpeg_source_mgr* src = cinfo->src;
  while (count > static_cast<long>(src->bytes_in_buffer)) {
    count -= static_cast<long>(src->bytes_in_buffer);
    src->fill_input_buffer(cinfo);
  }
  src->next_input_byte += count;
  src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void JpegRangeSource::TermSource(j_decompress_ptr) {}

}  // namespace lumivane
