/*
 * Passes a request from one tab to the panels of a tab body that can carry it out. Each function
 * names an interface or panel class and a call, and ForEachPanel finds the matching panels and
 * answers how many were told.
 */
#include "news/ui/uFeedTabBodyLinks.h"

#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uTabContentsPanel.h"
#include "mail/ui/uEmailPanel.h"
#include "ui/tabs/uTabBody.h"

namespace {

template <typename TLink, typename F>
int ForEachPanel(TTabBody* aBody, TTabContentsPanel& aAsking, F aCall) {
  // Without a body only the asking panel is tried, so it still gets its own update.
  if (aBody == nullptr) {
    auto* Link = dynamic_cast<TLink*>(&aAsking);
    if (Link == nullptr) return 0;
    aCall(*Link);
    return 1;
  }
  int Told = 0;
  for (int I = 0; I < aBody->PageListCount(); ++I) {
    auto* Page = dynamic_cast<TBrowserTabPage*>(aBody->Pages(I));
    // A page of another kind, or one without a matching panel, gives nullptr and is passed over.
    auto* Link = Page != nullptr ? dynamic_cast<TLink*>(Page->Panel()) : nullptr;
    if (Link == nullptr) continue;
    // The asking panel gets no special treatment here: it is told if it sits on one of the pages.
    aCall(*Link);
    ++Told;
  }
  return Told;
}

}  // namespace

int RequestUpdateFeedFolders(TTabBody* aBody, TTabContentsPanel& aAsking) {
  return ForEachPanel<IFeedFoldersPanel>(aBody, aAsking, [](IFeedFoldersPanel& aPanel) { aPanel.UpdateFolders(); });
}

int RequestUpdatePanelArtFlags(TTabBody* aBody, TTabContentsPanel& aAsking) {
  return ForEachPanel<IArtFlagsPanel>(aBody, aAsking, [](IArtFlagsPanel& aPanel) { aPanel.UpdateArtFlags(); });
}

int RequestRefreshNNTPServers(TTabBody* aBody, TTabContentsPanel& aAsking) {
  return ForEachPanel<INNTPTabPanel>(aBody, aAsking, [](INNTPTabPanel& aPanel) { aPanel.RefreshNNTPServers(); });
}

int RequestUpdateNNTPPanel(TTabBody* aBody, TTabContentsPanel& aAsking, bool aUpdateHeadersOnly) {
  return ForEachPanel<INNTPTabPanel>(
      aBody, aAsking, [aUpdateHeadersOnly](INNTPTabPanel& aPanel) { aPanel.UpdateLocalFolders(aUpdateHeadersOnly); });
}

int RequestUpdateNNTPSignatures(TTabBody* aBody, TTabContentsPanel& aAsking) {
  // signatures.db is shared: the e-mail tabs offer the same signatures.
  const int Mail = ForEachPanel<TEmailPanel>(aBody, aAsking, [](TEmailPanel& aPanel) { aPanel.UpdateSignatures(); });
  // The two counts are added: three e-mail tabs and two news tabs give 5.
  return Mail + ForEachPanel<INNTPTabPanel>(aBody, aAsking, [](INNTPTabPanel& aPanel) { aPanel.UpdateSignatures(); });
}
