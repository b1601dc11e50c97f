#pragma once
// The one table that translates between the seven HTML font sizes, CSS pixel heights,
// screen pixel heights and point sizes. Every user builds its own instance; the rows
// are set once, from the screen resolution of that moment, and only read afterwards,
// from any thread.
#include <QtGlobal>
#include <array>

struct TFontDimItem {
  qint32 HTMLHeight = 0;    // CSS pixels
  float CustomHeight = 0;   // HTMLHeight at the screen's resolution, in screen pixels
  float Size = 0;           // points
};

using TFonDimArray = std::array<TFontDimItem, 8>;

class TFontDim {
 public:
  // Rows for the screen's current resolution.
  TFontDim();
  // Rows for the given resolution; 0 leaves every row zero, as a screen that cannot
  // be asked does.
  explicit TFontDim(int aScreenDPI);

  // Row i (0 to 7; row n is the HTML size n, row 0 one step below size 1); a row of
  // zeros for any other index.
  TFontDimItem GetFontItem(int i) const;
  TFontDimItem items(int i) const { return GetFontItem(i); }

  // The row whose CustomHeight is nearest to the height in screen pixels; a height
  // halfway between two rows takes the lower row.
  int GetFontHeightIndex(int aHeight) const;
  // The row whose Size is nearest to the point size, ties to the lower row.
  int GetFontSizeIndex(float aSize) const;
  // HTMLHeight of the row GetFontSizeIndex gives.
  int GetFontHeight(float aSize) const;
  // Size of the row whose HTMLHeight is exactly aHeight (searched from row 7 down);
  // the size of the default row 3 when none matches.
  float GetFontSize(int aHeight) const;

 private:
  void AfterConstruction(int aScreenDPI);

  TFonDimArray FArray{};
};
