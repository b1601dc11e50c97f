// The pictures on the Chromium popup window's own buttons: the find bar and the
// developer-tools row, as the tab draws its own.
#include <utility>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "web/chromium/uCEFButtonGlyphs.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"
#include "web/common/uWebDialogLook.h"

void TPopUpBrowserCEFFrm::LoadImages() {
  TPopUpBrowserFrm::LoadImages();
  TDownloadManager* Manager = DownloadManager();
  // With their grey twin for the disabled state.
  const std::pair<TSpeedButton*, int> kGreyGlyphs[] = {
      {FLayoutBottomBtn, 137}, {FLayoutLeftBtn, 138},       {FLayoutRightBtn, 139},
      {FCloseBtn, 50},         {FFindNextBtn, 53},          {FFindPrevBtn, 72},
      {FSearchCloseBtn, 50},   {FSearchLayoutTopBtn, 140},  {FSearchLayoutBottomBtn, 137},
  };
  for (const auto& [Button, Icon] : kGreyGlyphs)
    if (Button != nullptr) LoadWebGlyph(*Button, Icon, Manager);
  if (FDevButtonPanel != nullptr) CEFLoadDevToolsRowGlyphs(*FDevButtonPanel, Manager);
}
