// Find on a page with its count of matches, the page written as PDF, and its DevTools:
// the engine answers on the main thread, the owner hears on the runtime's UI thread.
#include <QPageLayout>
#include <QPageSize>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtPdf.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

namespace qtengine {

bool TQtWebEngineBackend::Find(int aBrowser, const engine::TFindRequest& aRequest,
                               std::function<void(int, int)> aResult) {
  OnMain([aBrowser, aRequest, result = std::move(aResult)](TQtWebEngineBackend& aSelf) {
    TSignalRelay& relay = aSelf.FRelay;
    const auto hand = [&relay, result](int aCount, int aActive) {
      (void)relay.Run(engine::TStepThread::UI, [result, aCount, aActive] { result(aCount, aActive); });
    };
    TQtBrowserWindow* window = aSelf.Window(aBrowser);
    if (window == nullptr || aRequest.Text.isEmpty()) {
      hand(0, 0);
      return;
    }
    // The engine goes on with a text it found before whatever the case asked: a new
    // find starts afresh.
    if (!aRequest.FindNext) window->Page().findText(QString());
    QWebEnginePage::FindFlags flags;
    if (!aRequest.Forward) flags |= QWebEnginePage::FindBackward;
    if (aRequest.MatchCase) flags |= QWebEnginePage::FindCaseSensitively;
    window->Page().findText(aRequest.Text, flags, [hand](const QWebEngineFindTextResult& aFound) {
      hand(aFound.numberOfMatches(), aFound.activeMatch());
    });
  });
  return true;
}

bool TQtWebEngineBackend::StopFinding(int aBrowser) {
  OnMain([aBrowser](TQtWebEngineBackend& aSelf) {
    // An empty text ends the find and clears its marks.
    if (TQtBrowserWindow* window = aSelf.Window(aBrowser)) window->Page().findText(QString());
  });
  return true;
}

bool TQtWebEngineBackend::AttachDevTools(int aDevTools, int aInspected) {
  OnMain([aDevTools, aInspected](TQtWebEngineBackend& aSelf) {
    // The DevTools browser's page is often made after this call: the pair waits for
    // both windows, else the tools would stay an empty page.
    aSelf.FDevToolsPairs.insert(aDevTools, aInspected);
    aSelf.AttachWaitingDevTools();
  });
  return true;
}

void TQtWebEngineBackend::AttachWaitingDevTools() {
  for (auto pair = FDevToolsPairs.begin(); pair != FDevToolsPairs.end();) {
    TQtBrowserWindow* devTools = Window(pair.key());
    TQtBrowserWindow* inspected = Window(pair.value());
    if (devTools != nullptr && inspected != nullptr) {
      inspected->Page().setDevToolsPage(&devTools->Page());
      pair = FDevToolsPairs.erase(pair);
    } else if (!FBrowsers.Find(pair.key()) || !FBrowsers.Find(pair.value())) {
      pair = FDevToolsPairs.erase(pair);  // one of them closed first
    } else {
      ++pair;
    }
  }
}

bool TQtWebEngineBackend::PrintToPdf(int aBrowser, const QString& aPath, const engine::TPdfPaper& aPaper,
                                     std::function<void(bool)> aDone) {
  OnMain([aBrowser, aPath, aPaper, done = std::move(aDone)](TQtWebEngineBackend& aSelf) {
    TSignalRelay& relay = aSelf.FRelay;
    const auto hand = [&relay, done](bool aWritten) {
      (void)relay.Run(engine::TStepThread::UI, [done, aWritten] { done(aWritten); });
    };
    TQtBrowserWindow* window = aSelf.Window(aBrowser);
    if (window == nullptr || aPath.isEmpty()) {
      hand(false);
      return;
    }
    const QPageSize size = aPaper.WidthMm > 0 && aPaper.HeightMm > 0
                               ? QPageSize(QSizeF(aPaper.WidthMm, aPaper.HeightMm), QPageSize::Millimeter)
                               : QPageSize(QPageSize::A4);
    const QPageLayout layout(size, aPaper.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    WritePagePdf(window->Page(), aPath, layout, hand);
  });
  return true;
}

}  // namespace qtengine
