// The worker's two jobs: a finished page's head read for its feeds and icons, and
// the emptying of the control's URL cache and history.
#include <QScopeGuard>

#include "html/document/uPageHeadReader.h"
#include "web/trident/uHTTPIEThread.h"
#include "web/trident/uUrlCacheClearing.h"

void THTTPIEThread::ParseDocumentHead(quint32 aDocID) {
  QString CurrentURI;
  QString InitialURI;
  QString HTML;
  if (!CopyTaskInfo(aDocID, CurrentURI, InitialURI, HTML)) return;
  SetPriority(win::TThreadPriority::tpLower);
  const auto Restore = qScopeGuard([this] { SetPriority(win::TThreadPriority::tpNormal); });
  // A page that cannot be parsed has nothing in its head: the favicon calls below
  // still go, with no address.
  const TPageHead Info = ReadPageHead(HTML, CurrentURI);
  if (!Info.FeedURIs.isEmpty()) SendFeedInfo(Info.FeedTitles, Info.FeedURIs, aDocID);
  // An empty address has the panel try the site's own favicon.
  SendFavIconInfo(Info.SmallIcon, aDocID);
  if (SpeedDialURIExists(CurrentURI) || SpeedDialURIExists(InitialURI)) SendBigFavIconInfo(Info.LargeIcon, aDocID);
}

void THTTPIEThread::ClearCache(win::HWND aReplyWindow) {
  // An empty cache is as clear as can be; the history goes whatever the cache did.
  const bool Cleared =
      trident::DeleteUrlCacheEntries([this] { return Terminated(); }) != trident::TUrlCacheWalk::Failed;
  (void)trident::ClearUrlHistory();
  (void)PostGuarded(aReplyWindow, IETHREAD_CACHE_CLEARED_MSG, Cleared ? 1 : 0, 0);
}
