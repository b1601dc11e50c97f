// The Chromium popup window's browser container on the main thread: a resize
// hides the saved-login list (it would float over the wrong place), and a touch
// gesture runs the action the settings give it.
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "platform/vcl/Gestures.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"
#include "web/common/uKeyMouseGestureEngine.h"

void TPopUpBrowserCEFFrm::AssignContainerEvents() {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->OnResize = [this](TObject*) { HideAutoFill(true); };
  if (FGestureEngine)
    FGestureEngine->OnGesture = [this](TWinControl&, const TGestureEventInfo& aInfo) {
      WebBrowserContainerGesture(aInfo.GestureID);
    };
}

void TPopUpBrowserCEFFrm::WebBrowserContainerGesture(int aGestureID) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  switch (Settings->GetGestureActions(aGestureID)) {
    case 1: BrowserBack(); break;
    case 2: BrowserForward(); break;
    case 3: BrowserRefresh(false); break;
    case 4: BrowserStop(); break;
    case 5: BrowserHome(); break;
    case 6: BrowserRefresh(true); break;
    case 7: BrowserFavorites(); break;
    case 8: BrowserSearch(); break;
    case 9: SendOpenNewTab(DefaultWebBrowserPageType(), false); break;
    case 10: (void)PostToSelf(win::WM_CLOSE); break;
    case 11: ReopenClosedTab(); break;
    default: break;
  }
}
