// JPEG pictures straight through libjpeg. libjpeg reports a fatal error by calling
// back; the call-back leaves through longjmp, so nothing between the setjmp and
// libjpeg's own frames may own memory: the row buffer comes from libjpeg's pool.
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/gfx/ImageCodecInternal.h"

namespace gfx {

namespace {

// A progressive file of very many scans makes libjpeg work for a long time on a
// few bytes; real files have about ten.
constexpr int kMaxJPEGScans = 100;

struct TJPEGErrors {
  jpeg_error_mgr Manager;
  jmp_buf Jump;
};

[[noreturn]] void LeaveOnError(j_common_ptr aInfo) { std::longjmp(reinterpret_cast<TJPEGErrors*>(aInfo->err)->Jump, 1); }
void IgnoreMessage(j_common_ptr) {}
void IgnoreWarning(j_common_ptr, int) {}

void LimitScans(j_common_ptr aInfo) {
  const auto* Info = reinterpret_cast<j_decompress_ptr>(aInfo);
  if (aInfo->is_decompressor && Info->input_scan_number > kMaxJPEGScans) LeaveOnError(aInfo);
}

// Adobe's CMYK files store the inks inverted; either way the colour is ink
// taken away from white.
quint32 FromCMYK(const JSAMPLE* aInk) {
  const quint32 K = aInk[3];
  const auto Channel = [K](quint32 aValue) { return aValue * K / 255; };
  return 0xFF000000u | (Channel(aInk[0]) << 16) | (Channel(aInk[1]) << 8) | Channel(aInk[2]);
}

}  // namespace

bool DecodeJPEG(const QByteArray& aData, TImageData& aImage) {
  aImage = TImageData();
  const bool Done = DecodeJPEG(aData, [&aImage](int aWidth, int aHeight) -> quint32* {
    return aImage.Resize(aWidth, aHeight) ? reinterpret_cast<quint32*>(aImage.Pixels.data()) : nullptr;
  });
  if (!Done) aImage = TImageData();
  return Done;
}

bool DecodeJPEG(const QByteArray& aData, const std::function<quint32*(int, int)>& aTarget) {
  if (aData.size() < 4) return false;
  jpeg_decompress_struct Info;
  TJPEGErrors Errors;
  jpeg_progress_mgr Progress;
  Info.err = jpeg_std_error(&Errors.Manager);
  Errors.Manager.error_exit = LeaveOnError;
  Errors.Manager.output_message = IgnoreMessage;
  Errors.Manager.emit_message = IgnoreWarning;
  if (setjmp(Errors.Jump) != 0) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  jpeg_create_decompress(&Info);
  Progress.progress_monitor = LimitScans;
  Info.progress = &Progress;
  jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(aData.constData()),
               static_cast<unsigned long>(aData.size()));
  if (jpeg_read_header(&Info, TRUE) != JPEG_HEADER_OK ||
      !detail::WithinImageLimits(Info.image_width, Info.image_height)) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  const bool CMYK = Info.jpeg_color_space == JCS_CMYK || Info.jpeg_color_space == JCS_YCCK;
  Info.out_color_space = CMYK ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(&Info);
  const auto Width = static_cast<int>(Info.output_width);
  const auto Height = static_cast<int>(Info.output_height);
  quint32* const Pixels = detail::WithinImageLimits(Width, Height) ? aTarget(Width, Height) : nullptr;
  if (Pixels == nullptr) {
    jpeg_destroy_decompress(&Info);
    return false;
  }
  JSAMPARRAY Ink = CMYK ? (*Info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&Info), JPOOL_IMAGE,
                                                     Info.output_width * 4, 1)
                        : nullptr;
  while (Info.output_scanline < Info.output_height) {
    quint32* const Row = Pixels + qsizetype(Info.output_scanline) * Width;
    JSAMPROW Rows[1] = {CMYK ? Ink[0] : reinterpret_cast<JSAMPROW>(Row)};
    if (jpeg_read_scanlines(&Info, Rows, 1) != 1) break;
    if (CMYK)
      for (JDIMENSION X = 0; X < Info.output_width; ++X) Row[X] = FromCMYK(Ink[0] + X * 4);
  }
  std::fill(Pixels + qsizetype(Info.output_scanline) * Width, Pixels + qsizetype(Height) * Width, 0xFF000000u);
  jpeg_finish_decompress(&Info);
  jpeg_destroy_decompress(&Info);
  return true;
}

}  // namespace gfx
