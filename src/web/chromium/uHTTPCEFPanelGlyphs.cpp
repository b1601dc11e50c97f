// The pictures on the Chromium tab's own buttons: the developer tools' row and
// the find bar, drawn on the tool buttons' colour of the style in use.
#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "web/chromium/uHTTPCEFPanel.h"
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
  if (GlobalImgLibrary->LoadImage(aIcon, &Glyph, WebDialogStyled(aManager) ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace, false, 16, 16)) {
    aButton.SetGlyph(Glyph);
    aButton.SetNumGlyphs(1);
  }
}

}  // namespace

void THTTPCEFPanel::LoadStatusImages() {
  TWebPanel::LoadStatusImages();
  TDownloadManager* Manager = DownloadManager();
  // With their grey twin for the disabled state.
  const std::pair<TSpeedButton*, int> kGreyGlyphs[] = {
      {FLayoutBottomBtn, 137}, {FLayoutLeftBtn, 138},       {FLayoutRightBtn, 139},
      {FDevCloseBtn, 50},      {SearchButton(3), 53},       {SearchButton(4), 72},
      {SearchButton(0), 50},   {SearchButton(1), 140},      {SearchButton(2), 137},
  };
  for (const auto& [Button, Icon] : kGreyGlyphs)
    if (Button != nullptr) LoadWebGlyph(*Button, Icon, Manager);
  if (FDevButtonPanel == nullptr) return;
  for (int I = 0; I < FDevButtonPanel->ControlCount(); ++I) {
    auto* Button = dynamic_cast<TSpeedButton*>(FDevButtonPanel->Controls(I));
    if (Button == nullptr) continue;
    for (const TToolGlyph& Row : kToolGlyphs)
      if (Button->Tag() == Row.Tag) LoadPlainGlyph(*Button, Row.Icon, Manager);
  }
}
