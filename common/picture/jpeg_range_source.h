// A libjpeg data source that reads chosen byte ranges of a picture one after another, as if
// they were one file: how each half of a split picture reaches its decoder.
#pragma once

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "picture/jpeg_bytes.h"
#include "picture/jpeg_scan_split.h"

namespace lumivane {

class JpegRangeSource {
 public:
  JpegRangeSource(JpegBytes& bytes, std::vector<JpegByteRange> ranges);
  JpegRangeSource(const JpegRangeSource&) = delete;
  JpegRangeSource& operator=(const JpegRangeSource&) = delete;

  // Makes this the decoder's source, read from the start of the first range.
  void Attach(j_decompress_ptr cinfo);

 private:
  static void InitSource(j_decompress_ptr cinfo);
  static boolean FillInputBuffer(j_decompress_ptr cinfo);
  static void SkipInputData(j_decompress_ptr cinfo, long count);
  static void TermSource(j_decompress_ptr cinfo);

  // What libjpeg holds: its source fields, then the way back to this object.
  struct Manager {
    jpeg_source_mgr pub;
    JpegRangeSource* self;
  };
  static JpegRangeSource& Of(j_decompress_ptr cinfo);

  Manager manager_;
  JpegBytes& bytes_;
  std::vector<JpegByteRange> ranges_;
  std::size_t range_ = 0;          // the range being read
  std::uint64_t readInRange_ = 0;  // bytes of it already in the buffer
  bool started_ = false;           // any bytes read since the start
  std::vector<JOCTET> buffer_;
};

}  // namespace lumivane
