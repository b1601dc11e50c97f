#pragma once
// The program's icon library as the source of the icons on message pages. Creating
// the program-wide icon library registers it; destroying it takes it away.
#include "resources/elements/uHTMLMessagePage.h"

class TImgLibrary;

class TImgLibraryMessageIcons final : public IMessagePageIconSource {
 public:
  // The library outlives the source (the global library unregisters it first).
  explicit TImgLibraryMessageIcons(TImgLibrary& aLibrary) : FLibrary(aLibrary) {}

  TColor PanelBkgColor() override;
  TColor ListBoxItemBkgColor() override;
  // The icon stretched over aWidth by aHeight and blended over the background, so
  // the picture is opaque; worker threads build pages, so no screen is asked.
  bool LoadIcon(int aIconNumber, TColor aBkgColor, int aWidth, int aHeight, gfx::TImageData& aImage) override;

 private:
  TImgLibrary& FLibrary;
};
