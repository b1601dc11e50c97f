#pragma once
// An icon source that paints each icon in one colour made of its number, over
// nothing, and records what it was asked; in place of the program's icon library.
#include <utility>
#include <vector>

#include "resources/elements/uHTMLMessagePage.h"

class TIconSourceDouble final : public IMessagePageIconSource {
 public:
  TColor PanelBkgColor() override { return panelColor; }
  TColor ListBoxItemBkgColor() override { return listBoxColor; }
  bool LoadIcon(int aIconNumber, TColor aBkgColor, int aWidth, int aHeight, gfx::TImageData& aImage) override {
    asked.push_back({aIconNumber, aBkgColor});
    if (!loads) return false;
    return aImage.Resize(aWidth, aHeight, 0xFF000000u | static_cast<quint32>(aIconNumber));
  }
  TColor panelColor = 0x00C0D0E0;
  TColor listBoxColor = 0x00F0E0D0;
  bool loads = true;
  std::vector<std::pair<int, TColor>> asked;
};
