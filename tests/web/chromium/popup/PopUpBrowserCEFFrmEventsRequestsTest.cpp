// The Chromium popup window's request events as the runtime's threads fire them
// through the browser component: what loads, the main document's headers kept
// for the server information, schemes the runtime never hands to the desktop,
// downloads, deleted cookies and logins the program leaves to the runtime.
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

// Each row fires the event on a runtime thread for the browser's main frame. A missing request is
// cancelled, not let through by default.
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
    // Starts at a value that no row expects, so an event that leaves Result alone fails every row.
    TCefReturnValue Result = RV_CONTINUE_ASYNC;
    ASSERT_TRUE(RunOnRuntimeThread(
        [&] { B.OnBeforeResourceLoad(B, Browser, Browser->GetMainFrame(), Row.Request, nullptr, Result); }));
    EXPECT_EQ(Result, Row.Expected) << Row.What;
  }
}

// PopupAt has already loaded the page once. The response is then fired by hand for the same
// address, with a header whose value the test knows.
TEST_F(PopUpBrowserCEFFrmEventsRequests, TheMainDocumentsHeadersAreKeptForTheServerInformation) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  TChromium& B = *Popup.WebBrowser();
  const TRefPtr<ICefBrowser> Browser = B.Browser();
  const TRefPtr<ICefResponse> Response = TCefResponseRef::New();
  ASSERT_TRUE(Response);
  Response->SetMimeType(u"text/html"_s);
  Response->SetHeaderByName(u"Server"_s, u"nginx"_s, true);
  Popup.ResetMainContentType();
  // Starts true, so the later check for false shows that the event wrote it.
  bool Result = true;
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    B.OnResourceResponse(B, Browser, Browser->GetMainFrame(), NavigationRequest(kPage), Response, Result);
  }));
  EXPECT_FALSE(Result);
  QStringList Names, Values;
  ASSERT_TRUE(Popup.CopyServerInfoHeaders(Names, Values));
  // Fatal, because first() on an empty list is invalid. Two entries are the least to expect: the
  // address, stored under the name URL, and the Server header set above.
  ASSERT_GE(Names.size(), 2);
  EXPECT_EQ(Names.first(), u"URL"_s);
  EXPECT_EQ(Values.first(), Popup.CurrentURI());
  // The name is matched without regard to case, while the value must come back exactly as it was
  // set.
  EXPECT_TRUE(Names.contains(u"Server"_s, Qt::CaseInsensitive));
  EXPECT_TRUE(Values.contains(u"nginx"_s));
}

TEST_F(PopUpBrowserCEFFrmEventsRequests, TheRuntimeNeverHandsASchemeToTheDesktopItself) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  TChromium& B = *Popup.WebBrowser();
  const TRefPtr<ICefBrowser> Browser = B.Browser();
  // One familiar scheme and one made-up one: both must be refused, so the answer does not depend
  // on whether the scheme is known. Allow starts true to show that the event cleared it.
  for (const QString& URL : {u"mailto:ada@example.test"_s, u"unknown-scheme:thing"_s}) {
    bool Allow = true;
    ASSERT_TRUE(RunOnRuntimeThread(
        [&] { B.OnProtocolExecution(B, Browser, Browser->GetMainFrame(), NavigationRequest(URL), Allow); }));
    EXPECT_FALSE(Allow) << URL.toStdString();
  }
}

TEST_F(PopUpBrowserCEFFrmEventsRequests, OnlyAPageOnlyAddressIsDownloadedByTheRuntime) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  TChromium& B = *Popup.WebBrowser();
  const TRefPtr<ICefBrowser> Browser = B.Browser();
  // Held in a local so that the runtime's callback outlives the event and the window's stored
  // request can be read while it is still unanswered.
  const auto Runtime = MakeCounted<TRecordingDownloadCallback>();
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    B.OnBeforeDownload(B, Browser, MakeCounted<TFakeDownloadItem>(u"blob:https://popup.example.test/1"_s, 9),
                       u"made.txt"_s, Runtime);
  }));
  QString URL, Name;
  quint32 ID = 0;
  // Read without pumping first. Serving the stored request would ask for a target and then clear
  // it, and this call would return false.
  ASSERT_TRUE(Popup.GetBlobDownloadInfo(URL, Name, ID));
  EXPECT_EQ(URL, u"blob:https://popup.example.test/1"_s);
  EXPECT_EQ(ID, 9u);
  // The list is compared with its earlier length, so entries that are already there do not matter.
  // The plain address points at the local machine, which keeps the test off any outside host.
  const int Before = Service->DownloaderList_Count();
  ASSERT_TRUE(RunOnRuntimeThread([&] {
    B.OnBeforeDownload(B, Browser, MakeCounted<TFakeDownloadItem>(u"http://127.0.0.1:9/file.bin"_s, 7),
                       u"file.bin"_s, MakeCounted<TRecordingDownloadCallback>());
  }));
  EXPECT_TRUE(PumpUntil([&] { return Service->DownloaderList_Count() == Before + 1; }))
      << "a plain address goes to the download list";
  // Counted over both downloads: the plain address accounts for the single message, so the blob
  // address raised none.
  EXPECT_EQ(Popup.Served(CEF_DOWNLOAD_URL), 1);
}

TEST_F(PopUpBrowserCEFFrmEventsRequests, DeletedCookiesAreReportedWithTheirCount) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  TChromium& B = *Popup.WebBrowser();
  // The event returns before its message is served, so the count is reached by pumping and not
  // read straight away.
  B.OnCookiesDeleted(B, 4);
  EXPECT_TRUE(PumpUntil([&] { return Popup.Served(TTestCEFPopup::CEF_COOKIES_DELETED) == 1; }));
}

TEST_F(PopUpBrowserCEFFrmEventsRequests, ALoginWithoutAHostOrProxyCredentialsIsLeftToTheRuntime) {
  TTestCEFPopup& Popup = PopupAt(kPage);
  TChromium& B = *Popup.WebBrowser();
  const TRefPtr<ICefBrowser> Browser = B.Browser();
  struct TRow {
    bool Proxy;
    QString Host;
    quint32 Status;  // the status task a server's request raises
  };
  for (const TRow& Row : {TRow{false, QString(), PENDINGTASK_STATUS}, TRow{true, u"proxy.example.test"_s, 0}}) {
    SCOPED_TRACE(Row.Proxy);
    // Serves the status task left by the row before. Without it the first row's PENDINGTASK_STATUS
    // bit could still be set when the proxy row expects 0.
    Pump();
    bool Handled = true;
    ASSERT_TRUE(RunOnRuntimeThread([&] {
      B.OnGetAuthCredentials(B, Browser, kPage, Row.Proxy, Row.Host, 80, u"realm"_s, u"basic"_s, nullptr, Handled);
    }));
    EXPECT_FALSE(Handled);
    // Read before any pumping, while the task is still pending. The mask leaves other pending bits
    // out of the comparison.
    EXPECT_EQ(Popup.PendingTask() & PENDINGTASK_STATUS, Row.Status);
  }
}
