// The WebView2 tab learns its page's favicon, speed-dial icon and feeds from the
// page's own HTML, read once per navigation through the DevTools protocol and
// handed to the worker thread; the icons it names are downloaded through the
// Chromium URL-request component and the tab's request queue, decoded by the
// worker, and the favicon is kept for the tab.
//
// The component's events come on the Chromium runtime's thread: they touch the
// queue (its own lock) and the worker (its own lock, queue lock first), and reach
// the main thread only through posted messages.
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <exception>

#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "foundation/uTextHelpers.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uSpeedDialPictures.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/tabs/uTabPage.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uHTTPWV2Thread.h"
#include "webview2/uWVBrowser.h"

namespace {

// The DevTools answer as a JSON object; empty for anything else.
QJsonObject AnswerObject(const QString& aJSON) {
  const QJsonDocument Document = QJsonDocument::fromJson(aJSON.toUtf8());
  return Document.isObject() ? Document.object() : QJsonObject();
}

// A whole number that JSON carries as a double.
bool IntegerOf(const QJsonValue& aValue, qint64& aNumber) {
  if (!aValue.isDouble()) return false;
  const double Number = aValue.toDouble();
  if (Number != static_cast<double>(static_cast<qint64>(Number))) return false;
  aNumber = static_cast<qint64>(Number);
  return true;
}

}  // namespace

// --- The page's HTML -----------------------------------------------------------------------------------

void THTTPWV2Panel::DOMContentLoaded() {
  if (Leaving() || !FWebBrowser) return;
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (!Lock || !FGetRootNodeID) return;
    FGetRootNodeID = false;
  }
  if (!FWebBrowser->CallDevToolsProtocolMethod(QStringLiteral("DOM.getDocument"), QStringLiteral("{}"),
                                               kWV2GetDocumentID))
    qCDebug(lcWebWebView2) << "the runtime did not take the document request";
}

void THTTPWV2Panel::DevToolsAnswered(webview2::HRESULT aResult, const QString& aJSON, std::int32_t aID) {
  if (Leaving() || aResult < 0) return;
  switch (aID) {
    case kWV2GetDocumentID: RequestRootNode(aJSON); break;
    case kWV2GetOuterHTMLID: HandleOuterHTML(aJSON); break;
    case kWV2NavigationHistoryID: NavigationHistoryReceived(aJSON); break;
    default: break;
  }
}

void THTTPWV2Panel::RequestRootNode(const QString& aJSON) {
  const QJsonValue Root = AnswerObject(aJSON).value(QLatin1String("root"));
  if (!Root.isObject()) return;
  qint64 NodeID = 0;
  if (!IntegerOf(Root.toObject().value(QLatin1String("nodeId")), NodeID) || !FWebBrowser) return;
  const QString Parameters =
      QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("nodeId"), NodeID}}).toJson(QJsonDocument::Compact));
  if (!FWebBrowser->CallDevToolsProtocolMethod(QStringLiteral("DOM.getOuterHTML"), Parameters, kWV2GetOuterHTMLID))
    qCDebug(lcWebWebView2) << "the runtime did not take the outer HTML request";
}

void THTTPWV2Panel::HandleOuterHTML(const QString& aJSON) {
  const QJsonValue HTML = AnswerObject(aJSON).value(QLatin1String("outerHTML"));
  if (!HTML.isString() || !FThread) return;
  QString Current;
  QString Initial;
  quint32 Doc = 0;
  quint64 Navigation = 0;
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (!Lock) return;
    Current = FCurrentURI;
    Doc = FDocID;
    Navigation = FNavigationID;
  }
  Initial = GetInitialURI();
  if (FThread->CopyFromString(HTML.toString(), Current, Initial, Doc, Navigation, WV2_RSC_PAGE_HTML))
    (void)win::PostThreadMessage(FThreadID, WV2_THREAD_PROCESS_ITEMS, 0, 0);
}

// --- The icon downloads --------------------------------------------------------------------------------

void THTTPWV2Panel::CreateURLRequestClient() {
  if (FURLReqClient) return;
  FURLRequestManager = std::make_unique<TPendingURLRequestManager>();
  FURLReqClient = std::make_unique<TCEFUrlRequestClientComponent>();
  FURLReqClient->SetThreadID(TID_UI);
  FURLReqClient->OnCreateURLRequest = [this](TCEFUrlRequestClientComponent& aSender) {
    if (FURLRequestManager && FBrowserMade.load())
      FURLRequestManager->CreateAllPendingRequests(aSender.Client(), nullptr);
  };
  FURLReqClient->OnDownloadData = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest,
                                         const void* aData, std::uint64_t aLength) {
    // Bytes of a request no longer queued (a cancelled one) are dropped.
    if (FURLRequestManager) (void)FURLRequestManager->AddData(aRequest, aData, aLength);
  };
  FURLReqClient->OnRequestComplete = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest) {
    if (!FURLRequestManager) return;
    const win::HWND Own = FOwnHandle.load();
    // The worker got the bytes: it decodes them. Otherwise the queue goes on with its next item.
    if (FThread && FURLRequestManager->RequestComplete(aRequest, FThread.get()))
      (void)win::PostThreadMessage(FThreadID, WV2_THREAD_PROCESS_ITEMS, 0, 0);
    else if (Own != 0)
      (void)win::PostMessage(Own, WV2_WEB_NEXT_URL_REQUEST, 0, 0);
  };
}

void THTTPWV2Panel::LoadFavIcon(const QString& aURI) {
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    FFavIcon.reset();
  }
  QueueFavIconRequest(aURI);
  RefreshTabs();
}

void THTTPWV2Panel::QueueFavIconRequest(const QString& aURI) { QueueURLRequest(aURI, WV2_RSC_FAVICON); }

void THTTPWV2Panel::QueueBigFavIconRequest(const QString& aURI) { QueueURLRequest(aURI, WV2_RSC_BIG_FAVICON); }

void THTTPWV2Panel::QueueURLRequest(const QString& aURI, qint32 aRequestType) {
  // The component has no private request context for this tab: a private tab
  // fetches nothing, so its icons never leave its own profile's cookies behind.
  if (!FURLRequestManager || !FURLReqClient || aURI.isEmpty() || PrivateMode()) return;
  const QString UserAgent = FWebBrowser ? FWebBrowser->UserAgent() : QString();
  if (FURLRequestManager->AddItem(aURI, CurrentURI(), GetInitialURI(), UserAgent, static_cast<qint32>(DocID()),
                                  aRequestType))
    FURLReqClient->AddURLRequest();
}

void THTTPWV2Panel::NextURLRequest() {
  if (FURLReqClient && FURLRequestManager && FURLRequestManager->HasPendingItems()) FURLReqClient->AddURLRequest();
}

void THTTPWV2Panel::ResourceAnswered(bool aCompleted, quint32 aDocID, qint32 aRequestID) {
  TPendingWV2RscItem Item;
  if (aCompleted && FThread && FThread->CopyToItem(aDocID, aRequestID, Item)) {
    if (Item.RequestType == WV2_RSC_FAVICON && aDocID == DocID()) {
      (void)SetFavIconImage(Item.Image());
      RefreshTabs();
    } else if (Item.RequestType == WV2_RSC_BIG_FAVICON && FCalls) {
      FCalls->RefreshSpeedDialInfo();
    }
  }
  // Whatever came of it, the worker and the queue drop the pair.
  (void)win::PostThreadMessage(FThreadID, WV2_THREAD_REMOVE_ITEM, static_cast<win::WPARAM>(aDocID),
                               static_cast<win::LPARAM>(static_cast<quint32>(aRequestID)));
  if (FURLRequestManager) FURLRequestManager->RemoveItem(static_cast<qint32>(aDocID), aRequestID);
}

// --- Favicon addresses ---------------------------------------------------------------------------------

QString THTTPWV2Panel::ResFavIconURI() {
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (Lock && FFavIcon && FFavIcon->BaseURI() != nullptr) return FFavIcon->BaseURIStr();
  }
  return DefaultFaviconURI();
}

quint64 THTTPWV2Panel::ResFavIconURIHash() { return HashString(ResFavIconURI()); }

// --- Feeds and the speed dial ----------------------------------------------------------------------------

int THTTPWV2Panel::FeedInfoLbxDataFind(const QString& aText) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (!Lock || !FFeedTitles) return -1;
  for (qsizetype I = FFeedTitles->size() - 1; I >= 0; --I)
    if (FFeedTitles->at(I) == aText) return static_cast<int>(I);
  return -1;
}

void THTTPWV2Panel::ButtonBarFeed(TObject*) {
  if (TButtonBar* Bar = ButtonBar()) Bar->ShowFeedPanel(FeedItemsCount());
}

bool THTTPWV2Panel::UpdateSpeedDialItem(int aPosition) {
  if (!FCalls) return false;
  QString URI;
  QString Title;
  std::unique_ptr<TImageResourceElement> Icon;
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (!Lock) return false;
    URI = FCurrentURI;
    Title = FCurrentTitle;
    if (FFavIcon) {
      Icon = std::make_unique<TImageResourceElement>(1u, false);
      if (!Icon->CopyResource(FFavIcon.get())) Icon.reset();
    }
  }
  std::unique_ptr<TSpeedDialElementPicture> Picture;
  if (Icon) Picture = std::make_unique<TSpeedDialElementPicture>(*Icon);
  if (!FCalls->UpdateSpeedDialInfo(aPosition, URI, Title, Picture.get())) return false;
  return win::PostMessage(Handle(), WEB_REFRESH_SPEED_DIALS, 0, 0);
}
