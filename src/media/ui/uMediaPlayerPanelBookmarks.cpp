// The media player's bookmarks: the explorer beside the player, which plays a
// chosen address and keeps the one playing.
#include <exception>

#include "bookmarks/ui/uTabBookmarkExplorer.h"
#include "i18n/uTranslations.h"
#include "media/ui/uMPBookmarkExplorer.h"
#include "media/ui/uMediaPlayerPanel.h"
#include "media/ui/uMediaUiLog.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

void TMediaPlayerPanel::ShowBookmarks() {
  if (FExplorer == nullptr) {
    FExplorer = TComponent::CreateOwned<TMPBookmarkExplorer>(*this);
    SetUpTabBookmarkExplorer(*FExplorer, *this, DownloadManager(),
                             {[this] {
                                TMPBookmark Entry;
                                if (!FExplorer->CopySelectedBookmark(&Entry) || Entry.URI().isEmpty()) return;
                                FExplorer->Hide(true);
                                static_cast<void>(LoadFromURI(Entry.URI()));
                              },
                              [this] {
                                TDownloadManager* Manager = DownloadManager();
                                TMPBookmark Entry;
                                Entry.SetName(GetTabCaption(0));
                                Entry.SetURI(FileName());
                                if (Manager == nullptr || Entry.URI().isEmpty()) return;
                                if (EditMediaBookmark(GetParentForm(this), Entry)) BookmarkDatabaseCalls(Manager)->MPBookmark_Insert(Entry);
                              },
                              // The media bookmarks have no manager window of their own.
                              {}});
  }
  FExplorer->SetCanAddItem(!FileName().isEmpty());
  const TPoint Corner =
      FBookmarksBtn != nullptr ? FBookmarksBtn->ClientToScreen(TPoint{0, 0}) : ClientToScreen(TPoint{0, 0});
  FExplorer->ShowPanel(Corner.X, Corner.Y);
}

void TMediaPlayerPanel::MPBookmarksExplorerRefresh() {
  if (FExplorer != nullptr) FExplorer->RefreshData();
}
