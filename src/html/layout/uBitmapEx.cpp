/*
 * Owns an off-screen bitmap and the device context that draws into it. AfterConstruction makes
 * both, SetSize replaces them when they must grow, and the row accessors reach the pixels
 * directly. Pointers from those accessors do not survive a SetSize that answers true.
 */
#include "html/layout/uBitmapEx.h"

#include "platform/gfx/GdiObjects.h"

namespace {
// Growth beyond what was asked, so that small growth does not re-make the bitmap.
constexpr qint32 kGrowthMargin = 100;
// The default font's character height.
constexpr int kDefaultFontHeight = -104;
}  // namespace

// Only records the font and size; there is no bitmap or context until AfterConstruction runs.
TBitmapEx::TBitmapEx(const QString& aDefaultFont, qint32 aWidth, qint32 aHeight)
    : FDefaultFont(aDefaultFont), FDCWidth(aWidth), FDCHeight(aHeight) {}

TBitmapEx::~TBitmapEx() { ReleaseBitmap(); }

void TBitmapEx::AfterConstruction() { CreateBitmap(); }

gfx::LOGFONTW TBitmapEx::DefaultLogFont(const QString& aFaceName) {
  gfx::LOGFONTW logFont;
  logFont.lfHeight = kDefaultFontHeight;
  logFont.lfWeight = gfx::FW_NORMAL;
  logFont.lfCharSet = gfx::DEFAULT_CHARSET;
  gfx::SetFaceName(logFont, aFaceName);
  return logFont;
}

void TBitmapEx::CreateBitmap() {
  FBitMap = gfx::CreateDIBSection(FDCWidth, FDCHeight);
  // On failure the context stays null too, which is why FillWhite and the accessors test first.
  if (!FBitMap) return;
  FMemDC = std::make_unique<gfx::TDeviceContext>();
  FMemDC->SelectObject(FBitMap);
  if (const gfx::HFONT font = gfx::CreateFontIndirectW(DefaultLogFont(FDefaultFont))) FMemDC->SelectObject(font);
  // Four bytes per pixel: a width of 300 gives rows of 1200 bytes.
  FScanlineSize = FDCWidth * 4;
}

void TBitmapEx::ReleaseBitmap() {
  // The context lets go of its font and bitmap with it.
  FMemDC.reset();
  FBitMap.reset();
  FScanlineSize = 0;
}

void TBitmapEx::FillWhite() {
  if (FMemDC) (void)FMemDC->PatBlt(0, 0, FDCWidth, FDCHeight, gfx::WHITENESS);
}

void TBitmapEx::ClearBitmap() { FillWhite(); }

// Grows but never shrinks unless forced: at width 500, asking for 520 makes 620, while 450 changes
// nothing. Any change discards the old picture and leaves a white one.
bool TBitmapEx::SetSize(qint32 aNewWidth, qint32 aNewHeight, bool ForcedBitmapSizeChange) {
  bool changed = false;
  if (ForcedBitmapSizeChange || FDCWidth < aNewWidth) {
    FDCWidth = aNewWidth + kGrowthMargin;
    changed = true;
  }
  if (ForcedBitmapSizeChange || FDCHeight < aNewHeight) {
    FDCHeight = aNewHeight + kGrowthMargin;
    changed = true;
  }
  if (!changed) return false;
  ReleaseBitmap();
  CreateBitmap();
  ClearBitmap();
  return true;
}

std::uint32_t* TBitmapEx::BufferBits() const { return FBitMap ? FBitMap->Bits() : nullptr; }

std::uint32_t* TBitmapEx::BottomUpRow(qint32 aRow) const { return FBitMap ? FBitMap->BottomUpRow(aRow) : nullptr; }
