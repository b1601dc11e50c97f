#pragma once
// The class library's image list: images of one size, kept with their alpha,
// that menus and tree views draw by index at a point.
#include <QImage>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Component.h"

class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* AOwner);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // A new size empties the list: its images were made for the old one.
  void SetSize(int aWidth, int aHeight);
  int Count() const { return static_cast<int>(FImages.size()); }

  // Appends an image, scaled to the list's size when it has another; the new
  // index, or -1 for a null image.
  int Add(const QImage& aImage);
  void Clear() { FImages.clear(); }
  // A null image for an index outside the list.
  QImage GetImage(int aIndex) const;

  // Draws image aIndex with its top-left corner at (aX, aY), blended over what
  // is there and limited to the context's clip region; a disabled image is
  // drawn grey and faint. False for an index outside the list.
  bool Draw(gfx::HDC aDC, int aX, int aY, int aIndex, bool aEnabled = true) const;

 private:
  int FWidth = 16;
  int FHeight = 16;
  std::vector<QImage> FImages;
};
