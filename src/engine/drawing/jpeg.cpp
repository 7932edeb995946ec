#include "engine/drawing/jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// It needs FILE and size_t to be declared before it.
#include <jpeglib.h>

namespace tessaly::engine {
namespace {

[[noreturn]] void GiveUp(j_common_ptr decoder) {
  std::longjmp(*static_cast<std::jmp_buf*>(decoder->client_data), 1);
}

/// After a warning the library would go on and make up the pixels that it lacks.
void GiveUpOnWarning(j_common_ptr decoder, int level) {
  if (level < 0) GiveUp(decoder);
}

/// The library reports failure by jumping out, so whatever needs cleaning up belongs to the caller.
bool TryDecode(jpeg_decompress_struct& decoder, base::ByteView file, Picture& picture) {
  std::jmp_buf onFailure;
  decoder.client_data = &onFailure;
  if (setjmp(onFailure) != 0) return false;

  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, file.data(), file.size());
  jpeg_read_header(&decoder, TRUE);
  if (std::max(decoder.image_width, decoder.image_height) > kMaxPictureSide) return false;
  decoder.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);

  picture.width = static_cast<int>(decoder.output_width);
  picture.height = static_cast<int>(decoder.output_height);
  const std::size_t rowSize = std::size_t{decoder.output_width} * decoder.output_components;
  picture.rgba.resize(rowSize * decoder.output_height);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = &picture.rgba[decoder.output_scanline * rowSize];
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  return true;
}

}  // namespace

std::optional<Picture> DecodeJpeg(base::ByteView file) {
  jpeg_error_mgr errors;
  jpeg_decompress_struct decoder{.err = jpeg_std_error(&errors)};
  errors.error_exit = GiveUp;
  errors.emit_message = GiveUpOnWarning;

  Picture picture;
  const bool isDecoded = TryDecode(decoder, file, picture);
  jpeg_destroy_decompress(&decoder);
  return isDecoded ? std::optional(std::move(picture)) : std::nullopt;
}

}  // namespace tessaly::engine
