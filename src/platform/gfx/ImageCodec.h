#pragma once
// Pictures decoded into the block of 32-bit pixels of platform/win/ImageData.h
// (which also writes them as the BMP files the program stores) and scaled there.
// Decoding reads every format the drawing layer knows (PNG, BMP, JPEG, GIF, ICO, ...).
//
// The second half is the picture decoder the image elements were designed around
// (the Windows one): a picture of one or more frames, each handed out in the
// picture's own pixel format, with its palette and the frames' delays. GIF goes
// through a decoder of our own, which gives each frame with its place on the
// screen, so that the elements composite animations themselves; PNG, BMP, ICO and JPEG through Qt's
// readers; JPEG also straight through libjpeg.
#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "platform/win/ImageData.h"
#include "platform/win/Types.h"

namespace gfx {

// The width and height an encoded picture declares, without decoding its pixels.
[[nodiscard]] bool ReadImageSize(const QByteArray& aData, int& aWidth, int& aHeight);
// False, with aImage empty, for bytes that are no picture or one beyond the limits.
// The fourth byte of a 32-bit BMP is its alpha, unless it is 0 in every pixel
// (writers that keep no alpha leave it so): then the picture is opaque.
[[nodiscard]] bool DecodeImage(const QByteArray& aData, TImageData& aImage);
// The same pixels into words the caller holds, asked for as DecodeJPEG's below are;
// an opaque picture that Qt's reader reads is written there without a copy between.
[[nodiscard]] bool DecodeImage(const QByteArray& aData, const std::function<quint32*(int, int)>& aTarget);
// Smooth scaling to aWidth by aHeight (aspect not kept); false for an empty source
// or a target beyond the limits.
bool ScaleImage(const TImageData& aSource, int aWidth, int aHeight, TImageData& aResult);
// The JPEG decoder of the class library, straight over libjpeg with its default
// settings (so that it decodes exactly as libjpeg's own djpeg does): opaque pixels.
// False, with aImage empty, for bytes that are no JPEG or one beyond the limits.
[[nodiscard]] bool DecodeJPEG(const QByteArray& aData, TImageData& aImage);
// The same into pixels the caller holds, so that they need not be copied again:
// once the size is known, aTarget is asked for Width * Height words (rows top to
// bottom, laid out as TImageData's) and may give nullptr to refuse the picture.
// The words are all written, the rows a broken file leaves out opaque black.
[[nodiscard]] bool DecodeJPEG(const QByteArray& aData, const std::function<quint32*(int, int)>& aTarget);

// --- The picture decoder -----------------------------------------------------

// Pixel formats of locked pixel data, numbered as the Windows decoder numbers them.
constexpr quint32 PixelFormat1bppIndexed = 0x00030101;
constexpr quint32 PixelFormat4bppIndexed = 0x00030402;
constexpr quint32 PixelFormat8bppIndexed = 0x00030803;
constexpr quint32 PixelFormat16bppGrayScale = 0x00101004;
constexpr quint32 PixelFormat16bppRGB555 = 0x00021005;
constexpr quint32 PixelFormat16bppRGB565 = 0x00021006;
constexpr quint32 PixelFormat16bppARGB1555 = 0x00061007;
constexpr quint32 PixelFormat24bppRGB = 0x00021808;
constexpr quint32 PixelFormat32bppRGB = 0x00022009;
constexpr quint32 PixelFormat32bppARGB = 0x0026200A;
constexpr quint32 PixelFormat32bppPARGB = 0x000E200B;
// The entries' top bytes are their alpha.
constexpr quint32 PaletteFlagsHasAlpha = 0x1;

// The colours of an indexed frame, each 0xAARRGGBB.
struct TCodecPalette {
  quint32 Flags = 0;
  std::vector<quint32> Entries;
};

// A frame's pixels: row y, counted from the top, starts at Scan0 + y * Stride
// (a negative stride keeps the rows bottom-up in memory). Bytes within a row as
// the Windows formats lay them out: B, G, R (, A) for the colour formats,
// little-endian words for the 16-bit ones, the leftmost pixel in the high bits of
// a byte for the indexed ones.
struct TCodecBitmapData {
  int Width = 0;
  int Height = 0;
  qsizetype Stride = 0;
  quint32 PixelFormat = 0;
  const uchar* Scan0 = nullptr;
};

// One decoded picture. Every frame has the picture's size and pixel format; a
// frame of an animated GIF holds its own pixels where it draws and transparent
// ones around them. Not shared between threads.
class TCodecImage {
 public:
  struct TFrame {
    QByteArray Pixels;
    // What Pixels' bytes lie in when they are the decoded picture's own rather
    // than a copy (Pixels then only views them).
    std::shared_ptr<const void> PixelOwner;
    qsizetype Stride = 0;
    TCodecPalette Palette;
    TRect Area;           // where the frame draws (Windows rectangle)
    bool Broken = false;  // its data could not be read
  };

  TCodecImage(int aWidth, int aHeight, quint32 aPixelFormat, std::vector<TFrame> aFrames, QByteArray aDelays);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  quint32 PixelFormat() const { return FPixelFormat; }
  int FrameCount() const { return static_cast<int>(FFrames.size()); }
  // The frame-delay property: one little-endian 32-bit count of hundredths of a
  // second per frame, as the file gives them; empty when the file gives none.
  const QByteArray& FrameDelays() const { return FDelays; }
  // Where frame aIndex draws; an empty rectangle for an index outside the picture.
  TRect FrameArea(int aIndex) const;
  // False for an index outside the picture.
  [[nodiscard]] bool SelectActiveFrame(int aIndex);
  int ActiveFrame() const { return FActive; }
  // The active frame's palette; false for a picture that is not indexed.
  [[nodiscard]] bool GetPalette(TCodecPalette& aPalette) const;
  // The same without a copy, valid while the picture lives; nullptr for a picture
  // that is not indexed.
  const TCodecPalette* ActivePalette() const;
  // The active frame's pixels, valid while the picture lives; false for a frame
  // whose data could not be read.
  [[nodiscard]] bool LockBits(TCodecBitmapData& aData) const;

 private:
  int FWidth;
  int FHeight;
  quint32 FPixelFormat;
  std::vector<TFrame> FFrames;
  QByteArray FDelays;
  int FActive = 0;
};

// The picture in aData when it is a GIF, PNG, JPEG, BMP or ICO file (recognised by
// its content, as the Windows decoder does) within the limits; nullptr otherwise.
// Of an icon file, the largest picture is decoded.
std::unique_ptr<TCodecImage> DecodeCodecImage(const QByteArray& aData);
// The number of bytes a frame of this size and format holds (rows padded to
// whole bytes); -1 for an unknown format or a size beyond the limits.
qint64 CodecFrameBytes(int aWidth, int aHeight, quint32 aPixelFormat, qsizetype* aStride = nullptr);

}  // namespace gfx
