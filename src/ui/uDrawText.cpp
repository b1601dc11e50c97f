#include "ui/uDrawText.h"

#include <limits>

#include "platform/gfx/Bitmap.h"

bool SelectFontIntoDC(gfx::HDC dc, TColor textColor, int charExtra, int fontHeight, const QString& faceName,
                      bool italic, bool bold) {
  if (dc == nullptr) return false;
  if (dc->SetTextColor(textColor) == gfx::CLR_INVALID) return false;
  if (static_cast<unsigned>(dc->SetTextCharacterExtra(charExtra)) == 0x80000000u) return false;
  gfx::LOGFONTW lf;
  lf.lfHeight = fontHeight == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -fontHeight;
  lf.lfWeight = bold ? gfx::FW_BOLD : gfx::FW_NORMAL;
  lf.lfItalic = italic ? 1 : 0;
  lf.lfCharSet = gfx::DEFAULT_CHARSET;
  gfx::SetFaceName(lf, faceName);
  const gfx::HFONT font = gfx::CreateFontIndirectW(lf);
  if (!font) return false;
  gfx::HFONT replaced = dc->SelectObject(font);
  return gfx::DeleteObject(replaced);
}

gfx::HFONT SelectFaceFont(const QString& faceName, gfx::HDC dc) {
  if (dc == nullptr) return nullptr;
  gfx::LOGFONTW lf;
  lf.lfHeight = -104;
  lf.lfWeight = gfx::FW_NORMAL;
  lf.lfCharSet = gfx::DEFAULT_CHARSET;
  gfx::SetFaceName(lf, faceName);
  const gfx::HFONT font = gfx::CreateFontIndirectW(lf);
  if (!font) return nullptr;
  return dc->SelectObject(font);
}

void DrawInvertedText(gfx::HDC dc, const TRect& rect, const TFont& font, const QString& text, gfx::UINT format) {
  if (dc == nullptr || text.isEmpty()) return;
  const int w = InclusiveRectWidth(rect);
  const int h = InclusiveRectHeight(rect);
  if (w <= 0 || h <= 0) return;
  TBitmap mask;
  mask.SetPixelFormat(pf1bit);
  mask.SetSize(w, h);
  if (mask.Empty()) return;
  TCanvas& canvas = mask.Canvas();
  canvas.Font().Assign(font);
  canvas.Brush().Color = clBlack;
  canvas.FillRect(TRect{0, 0, w, h});
  canvas.Font().SetColor(clWhite);
  TRect area{0, 0, w - 1, h - 1};
  canvas.Handle()->DrawTextW(text, area, format);
  dc->BitBlt(rect.Left, rect.Top, w, h, canvas.Handle(), 0, 0, gfx::SRCINVERT);
}

void DrawTextTransparent(gfx::HDC dc, const QString& text, const TRect& rect, gfx::UINT format) {
  if (dc == nullptr) return;
  dc->SetBkMode(gfx::TRANSPARENT);
  TRect area = rect;
  dc->DrawTextW(text, area, format);
}
