// The Chromium popup window's browser container on the main thread: a resize
// hides the saved-login list (it would float over the wrong place), and a touch
// gesture runs the action the settings give it.
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "platform/vcl/Gestures.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFGestureSettings.h"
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
  RunCEFGestureAction(*Settings, aGestureID,
                      {[this] { BrowserBack(); }, [this] { BrowserForward(); }, [this] { BrowserRefresh(false); },
                       [this] { BrowserStop(); }, [this] { BrowserHome(); }, [this] { BrowserRefresh(true); },
                       [this] { BrowserFavorites(); }, [this] { BrowserSearch(); },
                       [this] { SendOpenNewTab(DefaultWebBrowserPageType(), false); },
                       [this] { (void)PostToSelf(win::WM_CLOSE); }, [this] { ReopenClosedTab(); }});
}
