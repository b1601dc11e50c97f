// The DevTools methods the browser component sends, answered without a debugging
// port: the HTTP cache of the browser's profile cleared, the network taken offline
// (the request hook blocks every request while the flag holds), the user agent of the
// profile, the stores of an origin cleared (each the engine can clear; what it cannot
// is answered as an error), the page's picture and its MHTML snapshot, and the
// certificate chain of an https origin as the program's own connection receives it
// (the engine hands out none). Any other method answers the protocol's "not found" error.
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QWebEngineView>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/engine/uSiteStores.h"
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtPageCaptures.h"
#include "platform/runtimes/qtwebengine/uQtPeerCertificates.h"
#include "platform/runtimes/qtwebengine/uQtReady.h"
#include "platform/runtimes/qtwebengine/uQtRequestContext.h"
#include "platform/runtimes/qtwebengine/uQtSiteData.h"

namespace qtengine {
// Finds the browser first, since each method needs its request context or its window, then picks
// the work by the exact, case-sensitive method name. Short methods are answered here, while
// clearing an origin, capturing a page and asking for a certificate take over aDone and answer
// once their own work ends. Each answer is handed to OnUi instead of being called directly.
void TQtRequestContexts::CallDevToolsMethod(int aBrowser, const QString& aMethod, const QJsonObject& aParams,
                                            std::function<void(bool, const QJsonObject&)> aDone) {
  const auto browser = FBrowsers.Find(aBrowser);
  if (!browser) {
    OnUi([done = std::move(aDone)] { done(false, DevToolsError(-32000, QStringLiteral("No browser of that id"))); });
    return;
  }
  const int context = browser->RequestContext;
  // For methods with nothing to report: success with an empty object. It does not wait for the
  // profile's work or look at its result.
  const auto succeed = [this](std::function<void(bool, const QJsonObject&)> aThen) {
    OnUi([then = std::move(aThen)] { then(true, QJsonObject()); });
  };
  if (aMethod == QLatin1String("Network.clearBrowserCache")) {
    // The cache belongs to the profile, so the other browsers of the same context lose it too.
    WithProfile(context, [](QWebEngineProfile& aProfile) { aProfile.clearHttpCache(); });
    succeed(std::move(aDone));
  } else if (aMethod == QLatin1String("Network.emulateNetworkConditions")) {
    // The context's values are read, changed in one field and written back, so the others stay as
    // they were. A missing or non-boolean "offline" reads as false and puts the network back
    // online; the other conditions in aParams are not read.
    TRequestValues values = RequestValues(context);
    values.Offline = aParams.value(QLatin1String("offline")).toBool();
    SetRequestValues(context, values);
    succeed(std::move(aDone));
  } else if (aMethod == QLatin1String("Emulation.setUserAgentOverride")) {
    const QString agent = aParams.value(QLatin1String("userAgent")).toString();
    // A missing or non-string agent also reads as empty, so both are refused before the profile is
    // touched.
    if (agent.isEmpty()) {
      OnUi([done = std::move(aDone)] { done(false, DevToolsError(-32602, QStringLiteral("Invalid parameters"))); });
      return;
    }
    WithProfile(context, [agent](QWebEngineProfile& aProfile) { aProfile.setHttpUserAgent(agent); });
    succeed(std::move(aDone));
  } else if (aMethod == QLatin1String("Storage.clearDataForOrigin")) {
    ClearOrigin(aBrowser, context, aParams, std::move(aDone));
  } else if (aMethod == QLatin1String("Page.captureScreenshot") || aMethod == QLatin1String("Page.captureSnapshot")) {
    CapturePage(aBrowser, aMethod, aParams, std::move(aDone));
  } else if (aMethod == QLatin1String("Network.getCertificate")) {
    AskCertificate(aParams, std::move(aDone));
  } else {
    // The code -32601 is JSON-RPC's "method not found", as -32602 above is its "invalid params";
    // -32000 is used for failures of the work itself.
    OnUi([done = std::move(aDone), aMethod] {
      done(false, DevToolsError(-32601, QStringLiteral("'%1' wasn't found").arg(aMethod)));
    });
  }
}

// Checks the origin and the store list before anything is cleared, so a bad request changes
// nothing. The answer comes only when ClearSiteStores reports back, and one store left over makes
// the whole call an error although the others may be cleared.
void TQtRequestContexts::ClearOrigin(int aBrowser, int aContext, const QJsonObject& aParams,
                                     std::function<void(bool, const QJsonObject&)> aDone) {
  const QUrl origin(aParams.value(QLatin1String("origin")).toString(), QUrl::StrictMode);
  engine::TSiteStoresAsked asked;
  QString error;
  if (!origin.isValid() || origin.host().isEmpty())
    error = QStringLiteral("Invalid origin");
  else
    (void)engine::ReadSiteStores(aParams.value(QLatin1String("storageTypes")).toString(), asked, error);
  // The error text alone decides here, for a bad origin and for a store list that ReadSiteStores
  // refuses.
  if (!error.isEmpty()) {
    OnUi([done = std::move(aDone), error] { done(false, DevToolsError(-32602, error)); });
    return;
  }
  // The cookie mirror deletes at once; the other stores live in the site's documents.
  if (asked.Clear.contains(engine::TSiteStore::Cookies)) (void)DeleteCookies(aContext, origin, QString());
  // The work may run after the contexts are gone, so it holds them weakly; in that case it ends
  // without calling aDone.
  RunWhenLoopRuns([weak = weak_from_this(), aBrowser, origin, asked, done = std::move(aDone)] {
    const auto self = weak.lock();
    if (!self) return;
    TQtBrowserWindow* window = self->FWindowOf ? self->FWindowOf(aBrowser) : nullptr;
    // Without a window the page is null, and ClearSiteStores still gets the call, so the answer
    // takes the same path.
    ClearSiteStores(window != nullptr ? &window->Page() : nullptr, origin, asked.Clear,
                    [weak, origin, left = asked.Left, done](const QStringList& aFailures) {
                      // Stores that failed and stores that were asked for but cannot be cleared
                      // are joined into one list: no failures and one store left over still answer
                      // "Not cleared:" with that one.
                      const QStringList notCleared = aFailures + left;
                      if (!notCleared.isEmpty())
                        qCWarning(lcRuntimeEngine).noquote() << "site data of" << origin.toString()
                                                             << "not cleared:" << notCleared.join(QLatin1String("; "));
                      // Locked again because the clearing ends later than the call that began it.
                      // The warning above comes first and is logged even when nobody is left to
                      // answer.
                      const auto contexts = weak.lock();
                      if (!contexts) return;
                      contexts->OnUi([done, notCleared] {
                        if (notCleared.isEmpty())
                          done(true, QJsonObject());
                        else
                          done(false, DevToolsError(-32000, QStringLiteral("Not cleared: ") +
                                                                notCleared.join(QLatin1String("; "))));
                      });
                    });
  });
}

// Serves both capture methods, which differ only in the last choice: the screenshot is taken from
// the view, the snapshot from the page.
void TQtRequestContexts::CapturePage(int aBrowser, const QString& aMethod, const QJsonObject& aParams,
                                     std::function<void(bool, const QJsonObject&)> aDone) {
  RunWhenLoopRuns([weak = weak_from_this(), aBrowser, aMethod, aParams, done = std::move(aDone)] {
    const auto self = weak.lock();
    if (!self) return;
    // The capture may finish after this function has returned, so the answer keeps a weak
    // reference and not self, which would keep the contexts alive until then.
    const TCaptureDone answer = [weak, done](bool aSuccess, const QJsonObject& aResult) {
      if (const auto contexts = weak.lock()) contexts->OnUi([done, aSuccess, aResult] { done(aSuccess, aResult); });
    };
    // FWindowOf may be unset, and the browser may have lost its window since the call was made;
    // both end as "No page to capture".
    TQtBrowserWindow* window = self->FWindowOf ? self->FWindowOf(aBrowser) : nullptr;
    if (window == nullptr)
      answer(false, DevToolsError(-32000, QStringLiteral("No page to capture")));
    else if (aMethod == QLatin1String("Page.captureScreenshot"))
      CaptureScreenshot(window->View(), aParams, answer);
    else
      CaptureSnapshot(window->Page(), aParams, answer);
  });
}

void TQtRequestContexts::AskCertificate(const QJsonObject& aParams,
                                        std::function<void(bool, const QJsonObject&)> aDone) {
  const QUrl origin(aParams.value(QLatin1String("origin")).toString(), QUrl::StrictMode);
  // Only https has a peer certificate to show, so other schemes are refused before a connection is
  // opened.
  if (!origin.isValid() || origin.scheme() != QLatin1String("https") || origin.host().isEmpty()) {
    OnUi([done = std::move(aDone)] { done(false, DevToolsError(-32602, QStringLiteral("Invalid origin"))); });
    return;
  }
  RunWhenLoopRuns([weak = weak_from_this(), origin, done = std::move(aDone)] {
    FetchPeerCertificates(origin.host(), quint16(origin.port(443)), CPeerCertificateWaitMs,
                          [weak, done](const TPeerCertificates& aAnswer) {
                            const auto contexts = weak.lock();
                            if (!contexts) return;
                            QJsonArray names;
                            // Each certificate becomes Base64 text, as JSON carries no raw bytes,
                            // and the order of the chain is kept.
                            for (const QByteArray& der : aAnswer.Chain)
                              names.append(QString::fromLatin1(der.toBase64()));
                            // Copied because aAnswer is only a reference for this callback, while
                            // the lambda given to OnUi may run later. A non-empty error wins over
                            // any names collected.
                            const QString error = aAnswer.Error;
                            contexts->OnUi([done, names, error] {
                              if (error.isEmpty())
                                done(true, QJsonObject{{QStringLiteral("tableNames"), names}});
                              else
                                done(false, DevToolsError(-32000, error));
                            });
                          });
  });
}

}  // namespace qtengine
