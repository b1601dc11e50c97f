// The Chromium popup window's requests as the runtime's IO thread reports them:
// the ad-block verdict and the per-domain user agent before each loads, the
// main document's content type and headers when it answers, the schemes the
// runtime would hand to another program, and the downloads the page starts.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFDownloadItem.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

void TPopUpBrowserCEFFrm::WebBrowserBeforeResourceLoad(const TRefPtr<ICefBrowser>& aBrowser,
                                                       const TRefPtr<ICefFrame>& aFrame,
                                                       const TRefPtr<ICefRequest>& aRequest,
                                                       const TRefPtr<ICefCallback>& aCallback,
                                                       TCefReturnValue& aResult) {
  aResult = CEFBeforeResourceLoad(*this, FWebBrowser != nullptr, FCalls.get(), aBrowser, aFrame, aRequest, aCallback);
}

void TPopUpBrowserCEFFrm::WebBrowserResourceResponse(const TRefPtr<ICefBrowser>& aBrowser,
                                                     const TRefPtr<ICefFrame>& aFrame,
                                                     const TRefPtr<ICefResponse>& aResponse) {
  if (FStopping || ClosingBrowser() || !aResponse || !CEFIsMainFrame(aFrame) ||
      !IsOwnBrowser(aBrowser))
    return;
  // Only the first answer after a navigation sets the type.
  if (!SetMainContentType(aResponse->GetMimeType()) || !MainContentTypeHTML()) return;
  QStringList Names, Values;
  CEFResponseHeaderLists(*aResponse, CurrentURI(), Names, Values);
  (void)StoreServerInfoHeaders(Names, Values);
}

void TPopUpBrowserCEFFrm::WebBrowserProtocolExecution(const TRefPtr<ICefBrowser>& aBrowser,
                                                      const TRefPtr<ICefRequest>& aRequest,
                                                      bool& aAllowOsExecution) {
  // The runtime never hands a scheme to the desktop by itself: a scheme another
  // program owns goes out only through the navigation decision (a user's
  // gesture and a question); one nobody owns opens in a tab of this program.
  aAllowOsExecution = false;
  if ((aBrowser && FWebBrowser != nullptr && !IsOwnBrowser(aBrowser)) || FBlockUnknownProtocols || !aRequest)
    return;
  if (HandleExternalProtocolURI(aRequest->GetUrl())) StopNavigation();
}

void TPopUpBrowserCEFFrm::WebBrowserBeforeDownload(const TRefPtr<ICefDownloadItem>& aItem,
                                                   const QString& aSuggestedName,
                                                   const TRefPtr<ICefBeforeDownloadCallback>& aCallback) {
  CEFBeforeDownload(*this, aItem, aSuggestedName, aCallback);
}
