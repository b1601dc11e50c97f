// Saving the WebView2 tab's page: as HTML, MHTML or text through the browser's
// retrievals, whose answers are written to the chosen file as UTF-8, or as an
// Internet shortcut to the current address. The chosen name gets the kind's
// extension unless it has it already. Here too the browser's answers to the page
// commands are wired: the retrievals, the picture, the PDF and full screen.
#include <QFile>

#include "web/common/uPageFiles.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/uWVBrowser.h"

namespace {

// The bar's save filters.
enum TSaveFilter { kSaveHTML = 1, kSaveShortcut = 2, kSaveMHTML = 3, kSaveText = 4 };

}  // namespace

void THTTPWV2Panel::WireSavingEvents() {
  const auto Completed = [this](const char* aWhat) {
    return [this, aWhat](TWVBrowserBase&, bool aResult, const wvstring& aText) {
      try {
        if (aResult && !Leaving()) SaveTextToFile(FFileName, aText);
      } catch (const std::exception& E) {
        qCWarning(lcWebWebView2) << aWhat << "was not saved:" << E.what();
      }
    };
  };
  FWebBrowser->OnRetrieveHTMLCompleted = Completed("the page's HTML");
  FWebBrowser->OnRetrieveMHTMLCompleted = Completed("the page's snapshot");
  FWebBrowser->OnRetrieveTextCompleted = Completed("the page's text");
  FWebBrowser->OnContainsFullScreenElementChanged = [this](TWVBrowserBase&) {
    try {
      ContainsFullScreenElementChanged();
    } catch (const std::exception& E) {
      qCWarning(lcWebWebView2) << "the full-screen change was not followed:" << E.what();
    }
  };
  FWebBrowser->OnPrintToPdfCompleted = [this](TWVBrowserBase&, webview2::HRESULT, bool aSuccess) {
    try {
      PrintToPdfCompleted(aSuccess);
    } catch (const std::exception& E) {
      qCWarning(lcWebWebView2) << "the PDF's outcome was lost:" << E.what();
    }
  };
  FWebBrowser->OnCapturePreviewCompleted = [this](TWVBrowserBase&, webview2::HRESULT aResult) {
    try {
      CapturePreviewCompleted(aResult);
    } catch (const std::exception& E) {
      qCWarning(lcWebWebView2) << "the page's picture was not finished:" << E.what();
    }
  };
}

void THTTPWV2Panel::ButtonBarSaveFile(TObject*, const QString& aFileName, int aFilterIndex) {
  if (!FWebBrowser) return;
  bool Asked = true;
  switch (aFilterIndex) {
    case kSaveHTML:
      FFileName = WebPageFileName(aFileName);
      Asked = FWebBrowser->RetrieveHTML();
      break;
    case kSaveShortcut:
      Asked = SaveURLFile(ShortcutFileName(aFileName), CurrentURI());
      break;
    case kSaveMHTML:
      FFileName = WithFileExtension(aFileName, QStringLiteral("mht"));
      Asked = FWebBrowser->RetrieveMHTML();
      break;
    case kSaveText:
      FFileName = WithFileExtension(aFileName, QStringLiteral("txt"));
      Asked = FWebBrowser->RetrieveText();
      break;
    default: break;
  }
  if (!Asked) qCInfo(lcWebWebView2) << "the page was not saved as filter" << aFilterIndex;
}

void THTTPWV2Panel::SaveTextToFile(const QString& aFileName, const QString& aText) {
  if (aFileName.isEmpty()) return;
  QFile File(aFileName);
  const QByteArray Bytes = aText.toUtf8();
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Bytes) != Bytes.size())
    qCWarning(lcWebWebView2) << "the page could not be written to" << aFileName << File.errorString();
}
