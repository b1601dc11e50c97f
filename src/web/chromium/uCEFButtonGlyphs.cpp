#include "web/chromium/uCEFButtonGlyphs.h"

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "web/common/uWebDialogLook.h"

namespace {

// The tool buttons by their tag: protocol information, Whois, DNS, ping.
struct TToolGlyph {
  int Tag;
  int Icon;
};
constexpr TToolGlyph kToolGlyphs[] = {{3, 198}, {4, 27}, {5, 51}, {6, 158}};

// A picture without its grey twin.
void LoadPlainGlyph(TSpeedButton& aButton, int aIcon, TDownloadManager* aManager) {
  if (GlobalImgLibrary == nullptr) return;
  TBitmap Glyph;
  if (GlobalImgLibrary->LoadImage(aIcon, &Glyph, WebDialogStyled(aManager) ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace, false, 16, 16)) {
    aButton.SetGlyph(Glyph);
    aButton.SetNumGlyphs(1);
  }
}

}  // namespace

void CEFLoadDevToolsRowGlyphs(TPanel& aRow, TDownloadManager* aManager) {
  for (int I = 0; I < aRow.ControlCount(); ++I) {
    auto* Button = dynamic_cast<TSpeedButton*>(aRow.Controls(I));
    if (Button == nullptr) continue;
    for (const TToolGlyph& Row : kToolGlyphs)
      if (Button->Tag() == Row.Tag) LoadPlainGlyph(*Button, Row.Icon, aManager);
  }
}
