/*
 * Connects the chat tab's dialog hooks to the saved-server windows. InstallChatBookmarkDialogs
 * hands SetChatDialogs a set of functions that get the tab as a plain control and cast it back to
 * TChatPanel where they need it. The explorer is looked up among the tab's components each time
 * and made on the first show, so hiding and updating do nothing before that. Its callbacks lead
 * back to the tab, to connect with a chosen server or to save the current one.
 */
#include "irc/ui/uChatBookmarkDialogs.h"

#include "bookmarks/uIRCBookmark.h"
#include "bookmarks/ui/uIRCBookmarkExplorer.h"
#include "bookmarks/ui/uIRCBookmarkManager.h"
#include "bookmarks/ui/uIRCConnectFrm.h"
#include "bookmarks/ui/uTabBookmarkExplorer.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uDownloadManager.h"

namespace {

// The dialog edits its own copy, which is copied back only after Execute succeeds, so a cancelled
// dialog leaves aProfile as it was.
bool EditProfile(TWinControl* aOwner, TIRCBookmark& aProfile, bool aShowName) {
  TIRCConnectFrmViewer Viewer;
  Viewer.ConnectionInfo().CopyBookmark(&aProfile);
  if (!Viewer.Execute(GetParentForm(aOwner), true, aShowName)) return false;
  aProfile.CopyBookmark(&Viewer.ConnectionInfo());
  return true;
}

// A server row was chosen: the tab connects with it; a folder only opens.
void OpenSelected(TChatPanel& aPanel, TIRCBookmarkExplorer& aExplorer) {
  TIRCBookmark Profile;
  if (!aExplorer.CopySelectedBookmark(&Profile)) return;
  aExplorer.Hide(true);
  aPanel.SetConnectionInfo(Profile);
  aPanel.RequestConnect();
}

// A new saved server from what the tab is connected with.
void AddCurrentServer(TChatPanel& aPanel) {
  TDownloadManager* Manager = aPanel.DownloadManager();
  TIRCBookmark Profile;
  // Without a manager there is nowhere to save, so the dialog is not opened at all.
  if (Manager == nullptr || !aPanel.CopyToBookmark(Profile)) return;
  if (!EditProfile(&aPanel, Profile, true)) return;
  Manager->IRCBookmark_Insert(Profile);
}

// The panel owns the explorer; the raw pointer and the panel reference captured by the callbacks
// rest on that ownership.
TIRCBookmarkExplorer& MakeExplorer(TChatPanel& aPanel) {
  auto* Explorer = TComponent::CreateOwned<TIRCBookmarkExplorer>(aPanel);
  SetUpTabBookmarkExplorer(*Explorer, aPanel, aPanel.DownloadManager(),
                           {[&aPanel, Explorer] { OpenSelected(aPanel, *Explorer); },
                            [&aPanel] { AddCurrentServer(aPanel); },
                            [&aPanel] {
                              TIRCBookmarkManagerViewer Viewer;
                              static_cast<void>(Viewer.Execute(GetParentForm(&aPanel)));
                            }});
  return *Explorer;
}

}  // namespace

TIRCBookmarkExplorer* ChatBookmarkExplorer(const TChatPanel& aPanel) {
  for (int I = 0; I < aPanel.ComponentCount(); ++I)
    if (auto* Explorer = dynamic_cast<TIRCBookmarkExplorer*>(aPanel.Components(I))) return Explorer;
  return nullptr;
}

TChatDialogs ChatBookmarkDialogs() {
  TChatDialogs Result;
  Result.Connect = [](TWinControl* aOwner, TIRCBookmark& aProfile) { return EditProfile(aOwner, aProfile, false); };
  Result.ShowBookmarks = [](TWinControl* aOwner, int aX, int aY) {
    auto* Panel = dynamic_cast<TChatPanel*>(aOwner);
    if (Panel == nullptr) return;
    TIRCBookmarkExplorer* Explorer = ChatBookmarkExplorer(*Panel);
    if (Explorer == nullptr) Explorer = &MakeExplorer(*Panel);
    // A server can be saved once the tab is connected to one.
    Explorer->SetCanAddItem(Panel->Connected());
    Explorer->ShowPanel(aX, aY);
  };
  Result.HideBookmarks = [](TWinControl* aOwner, bool aImmediately) {
    const auto* Panel = dynamic_cast<const TChatPanel*>(aOwner);
    // Null both for an owner that is no chat tab and before the explorer's first show; hiding must
    // not create one.
    if (TIRCBookmarkExplorer* Explorer = Panel != nullptr ? ChatBookmarkExplorer(*Panel) : nullptr)
      Explorer->Hide(aImmediately);
  };
  Result.UpdateBookmarks = [](TWinControl* aOwner) {
    auto* Panel = dynamic_cast<TChatPanel*>(aOwner);
    if (TIRCBookmarkExplorer* Explorer = Panel != nullptr ? ChatBookmarkExplorer(*Panel) : nullptr)
      ApplyExplorerSpeeds(*Explorer, Panel->DownloadManager());
  };
  return Result;
}

void InstallChatBookmarkDialogs() { SetChatDialogs(ChatBookmarkDialogs()); }
