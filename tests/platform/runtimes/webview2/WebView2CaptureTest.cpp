/*
 * Checks what a view gives out, as a PDF or a picture, and the state its controller keeps. Print
 * and Capture start the asynchronous call, make sure nothing happens inside it, pump the loop
 * until the handler has run once and return the outcome. The tests then read the PDF's bytes or
 * decode the picture and compare its size with the bounds set on the controller. Arguments the
 * view refuses are passed to it directly, because both helpers expect the call itself to be
 * accepted.
 */
#include "platform/runtimes/webview2/WebView2Answers.h"

#include "platform/runtimes/com/uComStream.h"

#include <QFile>
#include <QImage>

namespace webview2test {
namespace {

using TPrintCompleted = TTestHandler<ICoreWebView2PrintToPdfCompletedHandler, HRESULT, BOOL>;
using TCaptureCompleted = TTestHandler<ICoreWebView2CapturePreviewCompletedHandler, HRESULT>;

// These types take plain numbers, which is also what lets a test below pass 7 as a format.
constexpr COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT kPng = 0;
constexpr COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT kJpeg = 1;
constexpr COREWEBVIEW2_PRINT_ORIENTATION kLandscape = 1;

class WebView2Capture : public WebView2Answers {
 protected:
  // Prints to aPath and waits: whether the handler heard of success.
  bool Print(ICoreWebView2& aView, const QString& aPath, ICoreWebView2PrintSettings* aSettings) {
    // PrintToPdf belongs to a later version of the view's interface, so the view is asked for that
    // one first.
    auto view7 = com::TComPtr<ICoreWebView2>::Retain(&aView).As<ICoreWebView2_7>();
    EXPECT_TRUE(view7);
    if (!view7) return false;
    BOOL success = 0;
    auto done = com::MakeComObject<TPrintCompleted>([&](HRESULT aResult, BOOL aSuccess) {
      EXPECT_EQ(aResult, com::S_OK);
      // A print that fails is reported here alone: aResult is expected to be S_OK even then.
      success = aSuccess;
      return com::S_OK;
    });
    EXPECT_EQ(view7->PrintToPdf(Wide(aPath), aSettings, done.Get()), com::S_OK);
    EXPECT_EQ(done->Calls(), 0) << "printed inside the call";
    // This holds only if aPath did not exist before, so each print in a test needs a file name of
    // its own.
    EXPECT_FALSE(QFile::exists(aPath)) << "written inside the call";
    EXPECT_TRUE(win::RunUntil([&] { return done->Calls() == 1; }, kPumpMs));
    return success != 0;
  }

  // Captures the view and waits: the code the handler got, and the stream's bytes.
  std::pair<HRESULT, QByteArray> Capture(ICoreWebView2& aView, COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aFormat) {
    auto stream = com::CreateStreamOnBytes({});
    // Starts as a code the tests do not expect, so a handler that never ran cannot pass for S_OK.
    HRESULT result = com::S_FALSE;
    auto done = com::MakeComObject<TCaptureCompleted>([&](HRESULT aResult) {
      result = aResult;
      return com::S_OK;
    });
    EXPECT_EQ(aView.CapturePreview(aFormat, stream.Get(), done.Get()), com::S_OK);
    EXPECT_EQ(done->Calls(), 0) << "captured inside the call";
    EXPECT_TRUE(win::RunUntil([&] { return done->Calls() == 1; }, kPumpMs));
    QByteArray bytes;
    // Writing leaves the stream's position behind the picture, so it is set back to the start
    // before reading.
    EXPECT_EQ(stream->Seek(0, 0, nullptr), com::S_OK);
    EXPECT_TRUE(com::ReadAllFromStream(*stream, bytes));
    return {result, bytes};
  }
};

TEST_F(WebView2Capture, PrintToPdfWritesAPdfOfTheSetPageLaterAndTellsItsHandler) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  Load(*browser.webView, [&] {
    return browser.webView->NavigateToString(Wide(QStringLiteral("<title>Printed page</title>")));
  });
  const QString portrait = fFolder.filePath(QStringLiteral("portrait.pdf"));
  ASSERT_TRUE(Print(*browser.webView, portrait, nullptr));
  QFile file(portrait);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(16).toStdString();
  // Without settings the page is US Letter, upright: 8.5 by 11 inches at 72 points an inch is 612
  // by 792.
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 612.00 792.00]"));
  // The bytes are searched as they are, so the title has to stand in the PDF uncompressed.
  EXPECT_TRUE(pdf.contains("Printed page"));

  // The environment's print settings choose the page.
  com::TComPtr<ICoreWebView2PrintSettings> settings;
  ASSERT_EQ(As<ICoreWebView2Environment6>(Environment())->CreatePrintSettings(settings.Put()), com::S_OK);
  ASSERT_EQ(settings->put_Orientation(kLandscape), com::S_OK);
  const QString landscape = fFolder.filePath(QStringLiteral("landscape.pdf"));
  ASSERT_TRUE(Print(*browser.webView, landscape, settings.Get()));
  QFile wide(landscape);
  ASSERT_TRUE(wide.open(QIODevice::ReadOnly));
  // Landscape swaps the two sides of the same page.
  EXPECT_TRUE(wide.readAll().contains("/MediaBox [0 0 792.00 612.00]"));

  // A folder that does not exist fails in the handler and leaves nothing; a relative or no path is refused.
  const QString nowhere = fFolder.filePath(QStringLiteral("missing/page.pdf"));
  EXPECT_FALSE(Print(*browser.webView, nowhere, nullptr));
  EXPECT_FALSE(QFile::exists(nowhere));
  auto view7 = As<ICoreWebView2_7>(browser.webView);
  // Here the refusal is the call's own return value, unlike the missing folder, which is accepted
  // and fails later.
  EXPECT_EQ(view7->PrintToPdf(Wide(QStringLiteral("page.pdf")), nullptr, nullptr), com::E_INVALIDARG);
  EXPECT_EQ(view7->PrintToPdf(nullptr, nullptr, nullptr), com::E_INVALIDARG);
}

TEST_F(WebView2Capture, CapturePreviewWritesAPictureOfTheViewAtItsBoundsSize) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.controller && browser.webView);
  // The corner is off the origin on purpose of the check below: 330 - 10 gives 320 and 220 - 20
  // gives 200, so a picture sized by right and bottom would fail.
  ASSERT_EQ(browser.controller->put_Bounds(RECT{10, 20, 330, 220}), com::S_OK);
  for (const auto& [format, name] : {std::pair{kPng, "PNG"}, std::pair{kJpeg, "JPEG"}}) {
    SCOPED_TRACE(name);
    const auto [result, bytes] = Capture(*browser.webView, format);
    EXPECT_EQ(result, com::S_OK);
    const QImage picture = QImage::fromData(bytes, name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(320, 200));
  }
  // The size follows the bounds however they are set.
  auto controller = browser.controller;
  // A zoom of 1.5 must not scale the picture: it stays 64 by 48 and does not become 96 by 72.
  ASSERT_EQ(controller->SetBoundsAndZoomFactor(RECT{0, 0, 64, 48}, 1.5), com::S_OK);
  EXPECT_EQ(QImage::fromData(Capture(*browser.webView, kPng).second, "PNG").size(), QSize(64, 48));
  // A view without area has no picture to give.
  ASSERT_EQ(controller->put_Bounds(RECT{5, 5, 5, 40}), com::S_OK);
  // The width is 5 - 5 = 0. The call is still accepted; the error comes through the handler and
  // the stream stays empty.
  const auto [empty, nothing] = Capture(*browser.webView, kPng);
  EXPECT_EQ(empty, com::E_FAIL);
  EXPECT_TRUE(nothing.isEmpty());

  auto stream = com::CreateStreamOnBytes({});
  auto done = com::MakeComObject<TCaptureCompleted>();
  EXPECT_EQ(browser.webView->CapturePreview(7, stream.Get(), done.Get()), com::E_INVALIDARG);
  EXPECT_EQ(browser.webView->CapturePreview(kPng, nullptr, done.Get()), com::E_POINTER);
  EXPECT_EQ(browser.webView->CapturePreview(kPng, stream.Get(), nullptr), com::E_POINTER);
  (void)win::ProcessMessages();
  // A refused call must not reach its handler later either, so the queue is pumped before
  // counting.
  EXPECT_EQ(done->Calls(), 0);
}

TEST_F(WebView2Capture, TheViewKeepsItsBoundsVisibilityParentAndZoom) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.controller);
  auto& controller = *browser.controller;
  ASSERT_EQ(controller.put_Bounds(RECT{1, 2, 303, 404}), com::S_OK);
  ASSERT_EQ(controller.put_IsVisible(0), com::S_OK);
  ASSERT_EQ(controller.put_ZoomFactor(1.25), com::S_OK);
  TPanel other(nullptr);
  ASSERT_EQ(controller.put_ParentWindow(other.Handle()), com::S_OK);
  RECT bounds;
  // The variables start with values other than those set above, so a getter that writes nothing is
  // noticed.
  BOOL visible = 1;
  double zoom = 0;
  HWND parent = 0;
  EXPECT_EQ(controller.get_Bounds(&bounds), com::S_OK);
  EXPECT_EQ(std::tuple(bounds.left, bounds.top, bounds.right, bounds.bottom), std::tuple(1, 2, 303, 404));
  EXPECT_EQ(controller.get_IsVisible(&visible), com::S_OK);
  EXPECT_FALSE(visible);
  EXPECT_EQ(controller.get_ZoomFactor(&zoom), com::S_OK);
  // 1.25 is exact in binary, so plain equality is enough.
  EXPECT_EQ(zoom, 1.25);
  EXPECT_EQ(controller.get_ParentWindow(&parent), com::S_OK);
  EXPECT_EQ(parent, other.Handle());
  // A hidden view still pictures itself at its size.
  EXPECT_EQ(QImage::fromData(Capture(*browser.webView, kPng).second, "PNG").size(), QSize(302, 402));
  // The other panel is destroyed when the test ends, so the view goes back to the fixture's parent
  // first.
  ASSERT_EQ(controller.put_ParentWindow(Parent()), com::S_OK);
}

}  // namespace
}  // namespace webview2test
