/*
 * Connects an explorer to its tab: the parent and handlers are set first, then creation is
 * finished, the speeds applied and the explorer hidden. The tab's actions are copied into the
 * handlers, so the caller's struct need not outlive the call.
 */
#include "bookmarks/ui/uTabBookmarkExplorer.h"

#include "bookmarks/ui/uCommonBookmarkExplorer.h"
#include "service/manager/uManagerSettings.h"

void SetUpTabBookmarkExplorer(TCommonBookmarkExplorer& aExplorer, TWinControl& aPanel, TDownloadManager* aManager,
                              const TTabExplorerActions& aActions) {
  TCommonBookmarkExplorer* const Explorer = &aExplorer;
  Explorer->SetParent(&aPanel);
  Explorer->CalculateConstraints();
  const auto Open = [OpenSelected = aActions.OpenSelected](TObject*) { OpenSelected(); };
  Explorer->OnItemClick = [Open](TObject* aSender, TShiftState) { Open(aSender); };
  Explorer->OnOpenBookmark = Open;
  Explorer->OnAddItem = [Explorer, AddCurrent = aActions.AddCurrent](TObject*) {
    // Add and Manage hide the explorer before they act; edit and delete leave it as it is.
    Explorer->Hide(true);
    AddCurrent();
  };
  Explorer->OnEditBookmark = [Explorer](TObject*) { Explorer->EditSelectedBookmark(); };
  Explorer->OnDeleteBookmark = [Explorer](TObject*) { Explorer->DeleteSelectedBookmark(); };
  Explorer->OnManageBookmarks = [Explorer, Manage = aActions.Manage](TObject*) {
    Explorer->Hide(true);
    Manage();
  };
  Explorer->AfterCreation();
  ApplyExplorerSpeeds(aExplorer, aManager);
  Explorer->HideImmediately();
}

// Can be called again when the settings change. A null manager leaves the explorer's present
// speeds untouched.
void ApplyExplorerSpeeds(TCommonBookmarkExplorer& aExplorer, TDownloadManager* aManager) {
  if (aManager == nullptr) return;
  aExplorer.SetAnimationSpeed(ManagerSettings(aManager)->BookmarkAnimSpeed());
  aExplorer.SetAutoNavSpeed(ManagerSettings(aManager)->BookmarkAutoNavSpeed());
}
