// The worker's three jobs: a downloaded favicon decoded and stored for the
// bookmarks, a downloaded large icon decoded and stored for the speed dial, and a
// page's head read for its feeds and icons.
#include "html/document/uPageHeadReader.h"
#include "service/manager/uTabWorkerThreadCalls.h"
#include "web/common/uTabIconJob.h"
#include "web/webview2/uHTTPWV2PanelLinks.h"
#include "web/webview2/uHTTPWV2Thread.h"

THTTPWV2Thread::TPanelFacts THTTPWV2Thread::AskPanel() {
  TPanelFacts Facts;
  CallPanel([&](IHTTPWV2ThreadPanel& aPanel) {
    Facts.Calls = CreateTabWorkerThreadCalls(aPanel.ThreadServiceObject());
    Facts.Private = aPanel.ThreadPrivateMode();
  });
  return Facts;
}

std::unique_ptr<TImageResourceElement> THTTPWV2Thread::DecodeIcon(const TPendingWV2RscItem& aItem,
                                                                  const TPanelFacts& aPanel) {
  if (!aPanel.Calls) return nullptr;
  return aItem.DecodeImage(aPanel.Calls->UseGDIPlus());
}

void THTTPWV2Thread::ProcessIcon(TPendingWV2RscItem& aItem, TStoreIcon aStore) {
  std::unique_ptr<TImageResourceElement> Image;
  {
    const TDrawingLibraryJob Drawing;
    const TPanelFacts Panel = AskPanel();
    Image = DecodeIcon(aItem, Panel);
    // A private tab keeps its icons to itself: nothing is stored.
    if (Image && !Panel.Private && !Terminated()) aStore(*Panel.Calls, aItem, *Image);
  }
  ReplyIcon(aItem, std::move(Image));
}

void THTTPWV2Thread::StoreFavIcon(ITabWorkerThreadCalls& aCalls, const TPendingWV2RscItem& aItem,
                                  TImageResourceElement& aImage) {
  StoreTabFavIcon(aCalls, aItem.CurrentDocURI, aItem.InitialDocURI, aImage);
}

void THTTPWV2Thread::StoreBigFavIcon(ITabWorkerThreadCalls& aCalls, const TPendingWV2RscItem& aItem,
                                     TImageResourceElement& aImage) {
  StoreTabBigFavIcon(aCalls, aItem.CurrentDocURI, aItem.InitialDocURI, aImage);
}

void THTTPWV2Thread::ProcessPageHead(const TPendingWV2RscItem& aItem) {
  const TPageHead Head = ReadPageHead(aItem.HTML, aItem.CurrentDocURI);
  if (!Head.FeedURIs.isEmpty())
    CallPanel([&](IHTTPWV2ThreadPanel& aPanel) { (void)aPanel.SetFeedInfo(Head.FeedTitles, Head.FeedURIs, aItem.DocID); });
  // An empty address has the panel take the site's own favicon.
  CallPanel([&](IHTTPWV2ThreadPanel& aPanel) { (void)aPanel.SetFavIconInfo(Head.SmallIcon, aItem.DocID); });
  // The large icon serves only the speed-dial cells, which a private tab leaves alone.
  const TPanelFacts Panel = AskPanel();
  if (!Panel.Calls || Panel.Private) return;
  if (!Panel.Calls->SpeedDial_URIExists(aItem.CurrentDocURI) && !Panel.Calls->SpeedDial_URIExists(aItem.InitialDocURI))
    return;
  CallPanel([&](IHTTPWV2ThreadPanel& aPanel) { (void)aPanel.SetBigFavIconInfo(Head.LargeIcon, aItem.DocID); });
}
