// What the runtime's UI thread reports about the page's display: find results,
// zoom, cursor, full screen, the copied image, the finished PDF print and the
// entries of the local history. Windows and the clipboard change on the main
// thread only.
#include <QLocale>
#include <climits>
#include <cstdint>

#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "i18n/uTranslations.h"
#include "ui/pages/uBrowserTabPage.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

constexpr int kSlotZoom = 1465;

}  // namespace

QString THTTPCEFPanel::ZoomStatusText(double aPercent) {
  return Tr(kSlotZoom) + QStringLiteral(" : ") + QLocale().toString(aPercent, 'g', QLocale::FloatingPointShortest) +
         QStringLiteral("%");
}

void THTTPCEFPanel::WebBrowserFindResult(int aIdentifier, int aCount, int aActiveMatchOrdinal, bool aFinalUpdate) {
  RaisePendingTask(PT_FIND_RESULT, [&] {
    FSearchRslt.identifier = aIdentifier;
    FSearchRslt.count = aCount;
    FSearchRslt.activeMatchOrdinal = aActiveMatchOrdinal;
    FSearchRslt.finalUpdate = aFinalUpdate;
  });
}

void THTTPCEFPanel::WebBrowserZoomPctAvailable(double aZoomPct) { PendingTaskStatusBar(ZoomStatusText(aZoomPct)); }

void THTTPCEFPanel::WebBrowserCursorChange(TCefCursorType aCursorType, bool& aResult) {
  CEFCursorChange(*this, aCursorType, aResult);
}

void THTTPCEFPanel::WebBrowserFullScreenModeChange(bool aFullscreen) {
  const TBrowserTabPage* Page = ParentBrowserPage();
  const bool WindowFullScreen = Page != nullptr && Page->IsFullScreen();
  if (aFullscreen && !WindowFullScreen)
    SendSwitchToFullScreen(kCEFFullScreenEnter);
  else if (!aFullscreen && WindowFullScreen)
    SendSwitchToFullScreen(kCEFFullScreenLeave);
}

void THTTPCEFPanel::WebBrowserDownloadImageFinished(int aHttpStatusCode, const TRefPtr<ICefImage>& aImage) {
  CEFCopyDownloadedImage(*this, aHttpStatusCode, aImage);
}

void THTTPCEFPanel::WebBrowserPdfPrintFinished(bool aSuccess) {
  (void)PostToSelf(CEF_PDF_PRINT_FINISHED, aSuccess ? 1 : 0);
}

void THTTPCEFPanel::WebBrowserNavigationVisitorResultAvailable(const TRefPtr<ICefNavigationEntry>& aEntry,
                                                               int aIndex, int aTotal, bool& aResult) {
  aResult = aIndex < aTotal - 1;
  QString URI, Title;
  double Completed = 0;
  const bool Valid = aEntry && aEntry->IsValid();
  if (Valid) {
    URI = aEntry->GetUrl();
    Title = aEntry->GetTitle();
    Completed = aEntry->GetCompletionTime();
  }
  const bool Last = !aResult;
  // The bar's list is the main thread's; it opens after the last entry.
  HandToMainThread([this, Valid, URI, Title, Completed, Last] {
    if (Valid) (void)AddLocalHistoryItem(URI, Title, Completed);
    if (Last) RequestShowLocalHistory();
  });
}
