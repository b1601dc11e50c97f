// The pictures on the Chromium tab's own buttons: the developer tools' row and
// the find bar, drawn on the tool buttons' colour of the style in use.
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "web/chromium/uCEFButtonGlyphs.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uWebDialogLook.h"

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
  if (FDevButtonPanel != nullptr) CEFLoadDevToolsRowGlyphs(*FDevButtonPanel, Manager);
}
