#pragma once
// Helpers of the drawing tests: the GUI application that fonts need, surfaces of
// one colour, and pixel maps that make small expected pictures readable.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/gfx/DeviceContext.h"

// One per test program, made on first use and kept to the end.
inline void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "quill-tests";
  static char* argv[] = {name, nullptr};
  static const auto app = std::make_unique<QGuiApplication>(argc, argv);
}

inline QImage MakeSurface(int width, int height, gfx::COLORREF fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(gfx::PixelOf(fill));
  return image;
}

inline gfx::COLORREF PixelAt(const QImage& image, int x, int y) {
  return gfx::ColorOfPixel(image.pixel(x, y));
}

// Rows of the image joined by '|': '#' where a pixel has the ink colour, '.'
// where it does not.
inline std::string InkMap(const QImage& image, gfx::COLORREF ink) {
  std::string map;
  for (int y = 0; y < image.height(); ++y) {
    if (y > 0) map += '|';
    for (int x = 0; x < image.width(); ++x) map += PixelAt(image, x, y) == (ink & 0xFFFFFF) ? '#' : '.';
  }
  return map;
}

// '#' where a pixel differs from the background colour.
inline std::string ChangeMap(const QImage& image, gfx::COLORREF background) {
  std::string map;
  for (int y = 0; y < image.height(); ++y) {
    if (y > 0) map += '|';
    for (int x = 0; x < image.width(); ++x) map += PixelAt(image, x, y) != (background & 0xFFFFFF) ? '#' : '.';
  }
  return map;
}

// The smallest rectangle (Windows style) holding every pixel that differs from
// the background; empty when none does.
inline TRect ChangedBounds(const QImage& image, gfx::COLORREF background) {
  TRect r{image.width(), image.height(), 0, 0};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (PixelAt(image, x, y) != (background & 0xFFFFFF)) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  if (r.Right <= r.Left) return TRect{0, 0, 0, 0};
  return r;
}
