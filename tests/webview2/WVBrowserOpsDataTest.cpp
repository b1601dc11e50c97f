// Cookies, browsing data, printing to PDF and the page's picture through the
// component, on the scripted runtime's cookie store, profile and page.
#include "webview2/WVBrowserFixture.h"

#include "platform/runtimes/com/uComStream.h"
#include "platform/win/Messages.h"
#include "webview2/uWVCoreWebView2Cookie.h"
#include "webview2/uWVCoreWebView2CookieList.h"

#include <QFile>
#include <QImage>

namespace webview2test {
namespace {

// A single bit of the kinds mask, 1 << 6 = 64. The plain clearing and the time-range clearing
// below both pass it alone.
constexpr TWVBrowsingDataKinds kCookieData = 1 << 6;
constexpr TWVCapturePreviewImageFormat kPng = 0;

// Limits the environment to versions up to aHighest. Call it before CreateBrowser, and undo it
// with resetVersions() before making an environment that needs the later versions.
void OfferEnvironmentVersions(int aHighest) {
  ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(webview2::TVersionedKind::Environment), aHighest, 0),
            com::S_OK);
}

class WVBrowserOpsData : public WVBrowserFixture {
 protected:
  // "name@domain/path" of each cookie GetCookies hands the owner for aURI.
  [[nodiscard]] QStringList Cookies(const QString& aURI) {
    TWVBrowser& browser = *fBrowser;
    QStringList cookies;
    bool heard = false;
    // The handler captures locals of this call by reference, so it may stay assigned only while
    // this call runs.
    browser.OnGetCookiesCompleted = [&](TWVBrowserBase& aSender, webview2::HRESULT aResult,
                                        webview2::ICoreWebView2CookieList* aList) {
      EXPECT_EQ(&aSender, &browser);
      EXPECT_EQ(aResult, com::S_OK);
      const TCoreWebView2CookieList list(aList);
      // One wrapper serves the whole list: it starts empty and SetBaseIntf points it at each
      // cookie in turn.
      TCoreWebView2Cookie cookie(nullptr);
      for (std::uint32_t index = 0; index < list.Count(); ++index) {
        cookie.SetBaseIntf(list.GetValueAtIndex(index).Get());
        cookies << cookie.Name() + u'@' + cookie.Domain() + cookie.Path();
      }
      // Set last, so that the wait below ends only when the whole list has been read.
      heard = true;
    };
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this method
    // must return one.
    EXPECT_TRUE(browser.GetCookies(aURI));
    EXPECT_TRUE(win::RunUntil([&] { return heard; }, kPumpMs));
    // Without this, a later answer would write into locals that no longer exist.
    browser.OnGetCookiesCompleted = nullptr;
    // Sorting frees the expected lists from the order in which the store hands out its cookies.
    cookies.sort();
    return cookies;
  }
};

TEST_F(WVBrowserOpsData, CookiesAreAddedReadAndDeletedInEachWay) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  AddCookie(QStringLiteral("id"), QStringLiteral("example.test"), QStringLiteral("/"));
  AddCookie(QStringLiteral("lang"), QStringLiteral("example.test"), QStringLiteral("/docs"));
  AddCookie(QStringLiteral("seen"), QStringLiteral("other.test"), QStringLiteral("/"));
  // The lang cookie needs a path under /docs and seen belongs to another domain, which leaves id
  // alone for this address.
  EXPECT_EQ(Cookies(QStringLiteral("https://example.test/")), QStringList{QStringLiteral("id@example.test/")});
  // An empty address selects no site, so the whole jar comes back.
  EXPECT_EQ(Cookies({}).size(), 3);

  // A copy names the same cookie.
  const auto made = browser.CreateCookie(QStringLiteral("tmp"), QStringLiteral("1"), QStringLiteral("other.test"),
                                         QStringLiteral("/"));
  // Neither the made cookie nor its copy is added to the jar, so tmp appears in none of the lists
  // read below.
  const auto copy = browser.CopyCookie(made.Get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(TCoreWebView2Cookie(copy.Get()).Name(), QStringLiteral("tmp"));

  ASSERT_TRUE(browser.DeleteCookies(QStringLiteral("id"), QStringLiteral("https://example.test/")));
  EXPECT_EQ(Cookies({}), (QStringList{QStringLiteral("lang@example.test/docs"), QStringLiteral("seen@other.test/")}));
  ASSERT_TRUE(
      browser.DeleteCookiesWithDomainAndPath(QStringLiteral("lang"), QStringLiteral("example.test"), QStringLiteral("/docs")));
  EXPECT_EQ(Cookies({}), QStringList{QStringLiteral("seen@other.test/")});
  // A second cookie beside seen, so that the next step has to remove more than one.
  AddCookie(QStringLiteral("more"), QStringLiteral("other.test"), QStringLiteral("/"));
  ASSERT_TRUE(browser.DeleteAllCookies());
  EXPECT_TRUE(Cookies({}).isEmpty());
  // Every cookie read the runtime answered let go of its delegate.
  EXPECT_EQ(browser.OutstandingCompletions().Outstanding(), 0);
}

TEST_F(WVBrowserOpsData, EachBrowsingDataClearingRaisesItsCompletion) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  int heard = 0;
  // The three ways of clearing share this event. The count tells them apart, as each step waits
  // for the next number before the following one starts.
  browser.OnClearBrowsingDataCompleted = [&](TWVBrowserBase&, webview2::HRESULT aResult) {
    EXPECT_EQ(aResult, com::S_OK);
    ++heard;
  };
  ASSERT_TRUE(browser.ClearBrowsingData(kCookieData));
  EXPECT_TRUE(win::RunUntil([&] { return heard == 1; }, kPumpMs));
  ASSERT_TRUE(browser.ClearBrowsingDataInTimeRange(kCookieData, 45000.0,
                                                   46000.0));
  EXPECT_TRUE(win::RunUntil([&] { return heard == 2; }, kPumpMs));
  ASSERT_TRUE(browser.ClearBrowsingDataAll());
  EXPECT_TRUE(win::RunUntil([&] { return heard == 3; }, kPumpMs));
}

TEST_F(WVBrowserOpsData, PrintToPdfNeedsPrintSettingsAndWritesTheFile) {
  const QString path = fData.filePath(QStringLiteral("page.pdf"));
  OfferEnvironmentVersions(5);
  CreateBrowser();
  ASSERT_EQ(fBrowser->CoreWebView2PrintSettings(), nullptr);
  // With environment versions ending at 5 there is no print settings object, so the component
  // refuses, and the empty call log shows that the runtime was not asked.
  EXPECT_FALSE(fBrowser->PrintToPdf(path));
  EXPECT_TRUE(ArgumentsOf(QStringLiteral("PrintToPdf")).isEmpty());

  // The order matters: the limited browser goes first, its creation events are dropped so that
  // they cannot pass for those of the second one, and a new loader then makes an environment with
  // the versions restored.
  fBrowser.reset();
  fHeard = {};
  Runtime().resetVersions();
  NewLoader();
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  bool printed = false;
  browser.OnPrintToPdfCompleted = [&](TWVBrowserBase&, webview2::HRESULT aResult, bool aSuccessful) {
    // Only a successful print ends the wait; a completion reporting failure leaves it to time out.
    EXPECT_EQ(aResult, com::S_OK);
    printed = aSuccessful;
  };
  ASSERT_TRUE(browser.Navigate(QStringLiteral("https://example.test/")));
  ASSERT_TRUE(browser.PrintToPdf(path));
  EXPECT_TRUE(win::RunUntil([&] { return printed; }, kPumpMs));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A PDF file begins with these five bytes, so this tells a real document from an empty or
  // unrelated file.
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

TEST_F(WVBrowserOpsData, CapturePreviewWritesAPictureIntoAFileStream) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  // The picture is as large as the browser's bounds, which is why the size checked at the end is
  // 320 by 240.
  browser.SetBounds(webview2::RECT{0, 0, 320, 240});
  const QString path = fData.filePath(QStringLiteral("preview.png"));
  auto file = std::make_unique<QFile>(path);
  ASSERT_TRUE(file->open(QIODevice::ReadWrite | QIODevice::Truncate));
  // Ownership of the open file passes to the stream, and file is null from here on.
  com::TComPtr<com::IStream> stream = com::CreateStreamOnDevice(std::move(file));
  ASSERT_TRUE(stream);
  bool captured = false;
  browser.OnCapturePreviewCompleted = [&](TWVBrowserBase&, webview2::HRESULT aResult) {
    EXPECT_EQ(aResult, com::S_OK);
    captured = true;
  };
  ASSERT_TRUE(browser.CapturePreview(kPng, stream.Get()));
  EXPECT_TRUE(win::RunUntil([&] { return captured; }, kPumpMs));
  (void)win::ProcessMessages();
  // The stream holds the open file. The loop runs once more and then this reference is given up
  // before the picture is read, so that bytes still buffered in the file can reach the disk.
  stream.Reset();
  const QImage picture(path, "PNG");
  EXPECT_EQ(picture.size(), QSize(320, 240));
}

}  // namespace
}  // namespace webview2test
