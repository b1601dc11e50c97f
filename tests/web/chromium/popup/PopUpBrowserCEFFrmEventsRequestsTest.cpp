// The Chromium popup window's request events as the runtime's IO thread fires
// them through the browser component: what loads, the main document's headers
// kept for the server information, and schemes never handed to the desktop by
// the runtime itself.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFResponse.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"

namespace {

using namespace Qt::StringLiterals;

class PopUpBrowserCEFFrmEventsRequests : public PopUpBrowserCEFFrmFixture {};

const QString kPage = u"https://popup.example.test/"_s;

}  // namespace

TEST_F(PopUpBrowserCEFFrmEventsRequests, ARequestLoadsOnlyWhenItIsKnownToPass) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  TChromium& B = *Popup.WebBrowser();
  const TRefPtr<ICefBrowser> Browser = B.Browser();
  struct TRow {
    const char* What;
    TRefPtr<ICefRequest> Request;
    TCefReturnValue Expected;
  };
  const TRow Rows[] = {
      {"a page's request", NavigationRequest(kPage + u"next"_s), RV_CONTINUE},
      {"a picture", NavigationRequest(kPage + u"a.png"_s, 0, 5), RV_CONTINUE},
      {"no request", nullptr, RV_CANCEL},
  };
  for (const TRow& Row : Rows) {
    TCefReturnValue Result = RV_CONTINUE_ASYNC;
    ASSERT_TRUE(RunOnRuntimeThread(
        [&] { B.OnBeforeResourceLoad(B, Browser, Browser->GetMainFrame(), Row.Request, nullptr, Result); }));
    EXPECT_EQ(Result, Row.Expected) << Row.What;
  }
}

TEST_F(PopUpBrowserCEFFrmEventsRequests, TheMainDocumentsHeadersAreKeptForTheServerInformation) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  TChromium& B = *Popup.WebBrowser();
  const TRefPtr<ICefBrowser> Browser = B.Browser();
  const TRefPtr<ICefResponse> Response = TCefResponseRef::New();
  ASSERT_TRUE(Response);
  Response->SetMimeType(u"text/html"_s);
  Response->SetHeaderByName(u"Server"_s, u"nginx"_s, true);
  Popup.ResetMainContentType();
  bool Result = true;
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    B.OnResourceResponse(B, Browser, Browser->GetMainFrame(), NavigationRequest(kPage), Response, Result);
  }));
  EXPECT_FALSE(Result);
  QStringList Names, Values;
  ASSERT_TRUE(Popup.CopyServerInfoHeaders(Names, Values));
  ASSERT_GE(Names.size(), 2);
  EXPECT_EQ(Names.first(), u"URL"_s);
  EXPECT_EQ(Values.first(), Popup.CurrentURI());
  EXPECT_TRUE(Names.contains(u"Server"_s, Qt::CaseInsensitive));
  EXPECT_TRUE(Values.contains(u"nginx"_s));
}

TEST_F(PopUpBrowserCEFFrmEventsRequests, TheRuntimeNeverHandsASchemeToTheDesktopItself) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  TChromium& B = *Popup.WebBrowser();
  const TRefPtr<ICefBrowser> Browser = B.Browser();
  for (const QString& URL : {u"mailto:ada@example.test"_s, u"unknown-scheme:thing"_s}) {
    bool Allow = true;
    ASSERT_TRUE(RunOnRuntimeThread(
        [&] { B.OnProtocolExecution(B, Browser, Browser->GetMainFrame(), NavigationRequest(URL), Allow); }));
    EXPECT_FALSE(Allow) << URL.toStdString();
  }
}
