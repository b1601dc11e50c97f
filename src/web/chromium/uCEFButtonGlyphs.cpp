// The pictures on the buttons of a Chromium tab's or popup's developer-tools row
// and find bar, drawn on the tool buttons' colour of the style in use.
#include <utility>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "web/chromium/uCEFDevToolsPanel.h"
#include "web/chromium/uCEFFindBar.h"
#include "web/common/uWebDialogLook.h"

namespace {

// The developer tools' tool buttons by their tag: protocol information, Whois, DNS, ping.
struct TToolGlyph {
  int Tag;
  int Icon;
};
constexpr TToolGlyph kToolGlyphs[] = {{3, 198}, {4, 27}, {5, 51}, {6, 158}};

// A picture without its grey twin.
void LoadPlainGlyph(TSpeedButton& aButton, int aIcon, TDownloadManager* aManager) {
  if (GlobalImgLibrary == nullptr) return;
  TBitmap Glyph;
  if (GlobalImgLibrary->LoadImage(aIcon, &Glyph,
                                  WebDialogStyled(aManager) ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace, false,
                                  16, 16)) {
    aButton.SetGlyph(Glyph);
    aButton.SetNumGlyphs(1);
  }
}

}  // namespace

void TCEFDevToolsPanel::LoadImages(TDownloadManager* aManager) const {
  // With their grey twin for the disabled state: bottom, left, right, close.
  const std::pair<TSpeedButton*, int> kGreyGlyphs[] = {
      {LayoutButton(2), 137}, {LayoutButton(0), 138}, {LayoutButton(1), 139}, {FCloseButton, 50}};
  for (const auto& [Button, Icon] : kGreyGlyphs)
    if (Button != nullptr) LoadWebGlyph(*Button, Icon, aManager);
  if (FButtonPanel == nullptr) return;
  for (int I = 0; I < FButtonPanel->ControlCount(); ++I) {
    auto* Button = dynamic_cast<TSpeedButton*>(FButtonPanel->Controls(I));
    if (Button == nullptr) continue;
    for (const TToolGlyph& Row : kToolGlyphs)
      if (Button->Tag() == Row.Tag) LoadPlainGlyph(*Button, Row.Icon, aManager);
  }
}

void TCEFFindBar::LoadImages(TDownloadManager* aManager) const {
  // All with their grey twin.
  constexpr std::pair<TButton, int> kGlyphs[] = {
      {Next, 53}, {Previous, 72}, {Close, 50}, {LayoutTop, 140}, {LayoutBottom, 137}};
  for (const auto& [Which, Icon] : kGlyphs)
    if (TSpeedButton* Button = FButtons[Which]) LoadWebGlyph(*Button, Icon, aManager);
}
