/*
 * Turns a rectangle of a device context into a BMP file. The pixels are first copied into a 32-bit
 * bitmap of the same size, because its rows can be read directly. The two headers and the rows are
 * then joined in one byte array, which goes to the stream in a single write.
 */
#include "chromium/component/ui/uCEFChromiumBitmapStream.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/gfx/GdiObjects.h"
#include "platform/gfx/GdiTypes.h"

namespace {

constexpr std::uint32_t CFileHeaderSize = 14;
constexpr std::uint32_t CInfoHeaderSize = 40;

// The 14-byte file header: "BM", the file's size, two reserved zeros and where the
// pixels start (no colour table follows a 32-bit header).
QByteArray FileHeader(std::uint32_t aImageSize) {
  QByteArray header(static_cast<qsizetype>(CFileHeaderSize), '\0');
  char* data = header.data();
  data[0] = 'B';
  data[1] = 'M';
  const std::uint32_t offset = CFileHeaderSize + CInfoHeaderSize;
  // For an image of 2 by 3 pixels, aImageSize is 24: the file size is 54 + 24 = 78 and the pixels
  // start at 54.
  qToLittleEndian<std::uint32_t>(offset + aImageSize, data + 2);
  qToLittleEndian<std::uint32_t>(offset, data + 10);
  return header;
}

// Writes each field at its fixed offset in little-endian order, so neither the host's byte order
// nor the structure's layout matters. The fields end at byte 24; the remaining 16 bytes stay zero
// from the fill above them.
QByteArray InfoHeader(const gfx::BITMAPINFOHEADER& aInfo) {
  QByteArray header(static_cast<qsizetype>(CInfoHeaderSize), '\0');
  char* data = header.data();
  qToLittleEndian<std::uint32_t>(aInfo.biSize, data);
  qToLittleEndian<std::int32_t>(aInfo.biWidth, data + 4);
  qToLittleEndian<std::int32_t>(aInfo.biHeight, data + 8);
  qToLittleEndian<std::uint16_t>(aInfo.biPlanes, data + 12);
  qToLittleEndian<std::uint16_t>(aInfo.biBitCount, data + 14);
  qToLittleEndian<std::uint32_t>(aInfo.biCompression, data + 16);
  qToLittleEndian<std::uint32_t>(aInfo.biSizeImage, data + 20);
  return header;
}

}  // namespace

bool CopyDCToBitmapStream(gfx::HDC aSrcDC, const TRect& aRect, QIODevice* aStream) {
  if (aSrcDC == nullptr || aStream == nullptr) return false;
  const std::unique_ptr<gfx::TDeviceContext> memory = gfx::CreateCompatibleDC(aSrcDC);
  if (!memory) return false;
  const int width = aRect.Right - aRect.Left;
  const int height = aRect.Bottom - aRect.Top;
  if (width <= 0 || height <= 0) return false;
  gfx::BITMAPINFOHEADER info;
  info.biWidth = width;
  info.biHeight = height;  // positive: the rows bottom-up
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = gfx::BI_RGB;
  // Four bytes a pixel keep each row a multiple of 4, as BMP requires, so no padding is counted:
  // 800 by 600 gives 1,920,000 bytes.
  info.biSizeImage = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 4u;
  gfx::HBITMAP bitmap = gfx::CreateDIBSection(width, height);
  if (!bitmap) return false;
  // The memory context lets go of the bitmap when it goes, on every path.
  const gfx::HBITMAP previous = memory->SelectObject(bitmap);
  bool copied = memory->BitBlt(0, 0, width, height, aSrcDC, aRect.Left, aRect.Top, gfx::SRCCOPY);
  if (copied) {
    QByteArray file = FileHeader(info.biSizeImage) + InfoHeader(info);
    file.reserve(file.size() + static_cast<qsizetype>(info.biSizeImage));
    // The row order must match the positive biHeight; top-down rows would show the picture upside
    // down.
    for (int row = 0; row < height; ++row)
      file.append(reinterpret_cast<const char*>(bitmap->BottomUpRow(row)), qsizetype(width) * 4);
    // A failed seek skips the write, and a short write counts as a failure.
    copied = aStream->seek(0) && aStream->write(file) == file.size();
    (void)aStream->seek(0);
  }
  // The bitmap is taken out of the context before it is deleted, as GDI does not delete one that
  // is still selected.
  if (previous) (void)memory->SelectObject(previous);
  (void)gfx::DeleteObject(bitmap);
  return copied;
}
