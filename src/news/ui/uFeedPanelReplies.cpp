// The feed tab's side of the conversation with its coordinator thread: task bits,
// the commands that load data, the replies, and how their results become the
// folder tree with its unread counts, the item list and the item view.
#include <exception>

#include "ui/pages/uPageTabBody.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/feeds/uFeedMessages.h"
#include "news/feeds/uFeedThread.h"
#include "news/feeds/uFeedsLog.h"
#include "news/ui/uFeedItemView.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedPanelStatus.h"
#include "news/ui/uFeedSelectorTree.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"

namespace {

// An item counts as unread while this bit is clear: flags 0x21 mean read, 0x01 unread.
constexpr int kReadFlag = 0x20;
// Keeps the task word to bits 0 to 15 when a bit is cleared through a complement.
constexpr unsigned kTaskMask = 0xFFFF;

// Depth-first: the folder's own subscriptions, then each sub-folder in order.
TFeedSubscription* FindSubscription(TFeedFolder& aFolder, int aID) {
  // The result points into the folder's own storage, so a caller holds RootFolderCS for as long as
  // it uses it.
  for (TFeedSubscription& Subscription : aFolder.FSubscriptions)
    if (Subscription.id == aID) return &Subscription;
  for (int I = 0; I < aFolder.FSubFolders.Count(); ++I)
    if (TFeedFolder* Sub = aFolder.FSubFolders[I]; Sub != nullptr)
      if (TFeedSubscription* Found = FindSubscription(*Sub, aID)) return Found;
  // Reached for each branch without the ID; the caller's loop then goes on with the next
  // sub-folder.
  return nullptr;
}

// Opens the node itself and then, by recursion, the whole branch below it.
void ExpandAll(TTreeNode& aNode) {
  aNode.SetExpanded(true);
  for (int I = 0; I < aNode.Count(); ++I) ExpandAll(*aNode.Item(I));
}

}  // namespace

// --- Task bits ------------------------------------------------------------------------------

unsigned TFeedPanel::Tasks() {
  // Without the section the answer is 0, which reads the same as no task outstanding.
  const TCSGuard Guard(TasksCS.get());
  return Guard ? FTasks : 0;
}

// Marks a kind of work as running; bits outside 0 to 15 are ignored. Setting a bit twice leaves
// one bit, which is why PostCommand counts the item and page loads separately. The controls are
// not refreshed here; AddTask and PostCommand do that afterwards.
void TFeedPanel::SetTaskBit(int aBit) {
  if (aBit < 0 || aBit > 15) return;
  const TCSGuard Guard(TasksCS.get());
  if (!Guard) return;
  FTasks |= 1u << aBit;
  SetStatus(kPanelStatusBusy);
}

void TFeedPanel::AddTask(int aBit) {
  SetTaskBit(aBit);
  RefreshSequence();
}

// Ends a kind of work. A bit outside the range, such as the -1 of an unknown reply, changes no
// task but still refreshes the controls.
void TFeedPanel::RemoveTask(int aBit) {
  if (aBit >= 0 && aBit <= 15) {
    const TCSGuard Guard(TasksCS.get());
    if (Guard) {
      // For bit 5 the mask is 0xFFDF, so tasks 0x0021 become 0x0001 and the status stays busy; it
      // turns idle only when the last bit goes.
      FTasks &= ~(1u << aBit) & kTaskMask;
      if (FTasks == 0) SetStatus(kPanelStatusIdle);
    }
  }
  RefreshSequence();
}

// Brings the status back in line with the task bits. With tasks outstanding and aKeepBusy false,
// the present status is left as it stands.
void TFeedPanel::ResetStatus(bool aKeepBusy) {
  {
    const TCSGuard Guard(TasksCS.get());
    if (Guard) {
      if (FTasks == 0)
        SetStatus(kPanelStatusIdle);
      else if (aKeepBusy)
        SetStatus(kPanelStatusBusy);
    } else {
      // Without the section the bits cannot be read, and the status falls back to idle.
      SetStatus(kPanelStatusIdle);
    }
  }
  // The guard's block has ended, so the controls are refreshed with TasksCS released.
  RefreshSequence();
}

void TFeedPanel::RefreshSequence() {
  UpdateButtons();
  RefreshTabs();
  SetScreenCursor();
}

// Common way out for commands to the coordinator thread. The bit and the pending count are raised
// before the post, so the answer finds both in place; EndPendingLoad takes the count down again.
void TFeedPanel::PostCommand(int aBit, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  SetTaskBit(aBit);
  // Several loads of one kind can be under way at once under a single bit, as when the user moves
  // quickly from feed to feed.
  if (aBit == FEED_TASK_GET_ITEMS) ++FPendingItemLoads;
  if (aBit == FEED_TASK_GET_ITEM_CONTENT) ++FPendingContentLoads;
  // A refused post is not retried; its bit stays until an answer of its kind.
  if (!SendPanelThreadMessage(aMsg, aWParam, aLParam))
    qCWarning(lcFeeds).noquote() << QStringLiteral("feed command 0x%1 could not be posted").arg(aMsg, 4, 16);
  RefreshSequence();
}

// Ends one item or page load; any bit other than FEED_TASK_GET_ITEMS is taken as a page load, so
// pass only those two. With two loads pending, the first answer brings the count to 1 and keeps
// the bit, the second brings it to 0 and clears it.
void TFeedPanel::EndPendingLoad(int aBit) {
  int& Pending = aBit == FEED_TASK_GET_ITEMS ? FPendingItemLoads : FPendingContentLoads;
  // An answer beyond the count must not take it below zero, or the next load's bit would not be
  // cleared in step.
  if (Pending > 0) --Pending;
  if (Pending == 0)
    RemoveTask(aBit);
  else
    RefreshSequence();
}

QString TFeedPanel::GetErrorText(int aCode) { return FeedErrorText(aCode); }

QString TFeedPanel::GetErrorTitle(int aCode) { return FeedErrorTitle(aCode); }

// --- Loading --------------------------------------------------------------------------------

void TFeedPanel::ClearItemView() {
  if (FResultPanel == nullptr) return;
  FResultPanel->ClearItemView();
  FResultPanel->Control()->Invalidate();
}

void TFeedPanel::ClearShownItems() {
  {
    // The list is dropped under its section and the row count set after it. A row asked for in
    // between finds no list and comes out blank.
    const TCSGuard Guard(FeedItemListCS.get());
    if (Guard) FFeedItemList.reset();
  }
  if (FMessageEnumerator != nullptr) FMessageEnumerator->SetListCount(0);
}

// Starts the tree afresh. Clearing the selection first makes LoadItems do nothing and lets
// HandleItemsLoaded pass over an answer for the feed selected before.
void TFeedPanel::LoadFolders() {
  FSelectedFolderID = -1;
  FSelectedSubsID = -1;
  FSelectedItemID = -1;
  {
    const TCSGuard Guard(RootFolderCS.get());
    // With the folders gone, NodeUnread answers 0 for the nodes still on screen.
    if (Guard) FRootFolder.reset();
  }
  ClearShownItems();
  ClearItemView();
  // The tree keeps its old nodes until the answer.
  PostCommand(FEED_TASK_LOAD_FOLDERS, FEED_LOAD_FOLDERS_MSG);
}

void TFeedPanel::LoadArtFlags() { PostCommand(FEED_TASK_LOAD_ARTFLAGS, FEED_LOAD_ARTFLAGS_MSG); }

void TFeedPanel::SaveArtFlags() { PostCommand(FEED_TASK_SAVE_ARTFLAGS, FEED_SAVE_ARTFLAGS_MSG); }

// Asks for the items of the selected feed. The feed's ID goes along and is compared with the
// selection when the answer comes, since the user may have chosen another feed by then.
void TFeedPanel::LoadItems() {
  if (FSelectedSubsID < 0 || FMessageEnumerator == nullptr) return;
  ClearItemView();
  // feeds.db reads the list's own packing of the sort keys (title, description,
  // date), so the order goes as the list gives it.
  PostCommand(FEED_TASK_GET_ITEMS, FEED_GET_ITEMS_MSG, static_cast<win::WPARAM>(FSelectedSubsID.load()),
              static_cast<win::LPARAM>(FMessageEnumerator->HeaderOrderParam()));
}

// Takes in aCount new items for the subscription aJobID. The selected feed is loaded again, and
// that answer recounts its unread items; adding the count here as well would be redundant.
void TFeedPanel::UpdatePanelFeed(int aJobID, int aCount) {
  if (aCount <= 0) return;
  if (aJobID == FSelectedSubsID) {
    LoadItems();
    return;
  }
  // A feed that is not shown only has its count raised: 12 unread and 3 new give 15.
  AddSubscriptionUnread(aJobID, static_cast<quint32>(aCount));
  if (FFeedSelectorTV != nullptr) FFeedSelectorTV->Invalidate();
}

// --- The tree -------------------------------------------------------------------------------

void TFeedPanel::AddFolderNodes(const TFeedFolder& aFolder, TTreeNode* aParent) {
  // Sub-folders are added before the folder's own feeds, so they stand above them in the tree.
  // Each node carries its ID as data and its kind as image index; IsFolderNode and IsFeedNode rely
  // on that image, so changing it changes what the node is taken for.
  TTreeNode* Node = FFeedSelectorTV->Items().AddChild(aParent, aFolder.FName);
  Node->SetData(aFolder.FID);
  Node->SetImageIndex(kFeedFolderImage);
  for (int I = 0; I < aFolder.FSubFolders.Count(); ++I)
    if (const TFeedFolder* Sub = aFolder.FSubFolders[I]; Sub != nullptr) AddFolderNodes(*Sub, Node);
  for (const TFeedSubscription& Subscription : aFolder.FSubscriptions) {
    TTreeNode* Feed = FFeedSelectorTV->Items().AddChild(Node, Subscription.name);
    Feed->SetData(Subscription.id);
    Feed->SetImageIndex(kFeedImage);
  }
}

void TFeedPanel::FillSelectorTree() {
  if (FFeedSelectorTV != nullptr) {
    // Held while the nodes are built, because AddFolderNodes walks the folder objects themselves.
    const TCSGuard Guard(RootFolderCS.get());
    if (Guard) {
      // Hidden during the rebuild, so that no half-filled tree is shown.
      FFeedSelectorTV->SetVisible(false);
      FFeedSelectorTV->Items().Clear();
      if (FRootFolder) AddFolderNodes(*FRootFolder, nullptr);
      if (TTreeNode* Root = FFeedSelectorTV->Items().GetFirstNode()) ExpandAll(*Root);
      FFeedSelectorTV->SetVisible(true);
      // Selects the root folder; with no folders loaded there is no first node and nothing is
      // selected.
      FFeedSelectorTV->SetSelected(FFeedSelectorTV->Items().GetFirstNode());
    }
  }
  // Runs even if the tree was not rebuilt, so the selected IDs agree with the node that is
  // selected now.
  DeriveSelection();
  RefreshSequence();
}

// Turns the selected node into the IDs the commands use. At most one of folder and subscription is
// set, the other being -1; without a node all three are -1.
void TFeedPanel::DeriveSelection() {
  TTreeNode* Node = FFeedSelectorTV != nullptr ? FFeedSelectorTV->Selected() : nullptr;
  if (IsFolderNode(Node)) {
    FSelectedFolderID = static_cast<int>(Node->Data());
    FSelectedSubsID = -1;
    FSelectedItemID = -1;
  } else if (IsFeedNode(Node)) {
    FSelectedFolderID = -1;
    const int ID = static_cast<int>(Node->Data());
    // Deriving the same feed again keeps the selected item: feed 7 with item 40 stays so, while a
    // move to feed 8 resets the item to -1.
    if (ID != FSelectedSubsID) {
      FSelectedSubsID = ID;
      FSelectedItemID = -1;
    }
  } else {
    FSelectedFolderID = -1;
    FSelectedSubsID = -1;
    FSelectedItemID = -1;
  }
}

bool TFeedPanel::IsFolderNode(const TTreeNode* aNode) const {
  return aNode != nullptr && aNode->ImageIndex() == kFeedFolderImage;
}
bool TFeedPanel::IsFeedNode(const TTreeNode* aNode) const {
  return aNode != nullptr && aNode->ImageIndex() == kFeedImage;
}
bool TFeedPanel::IsFolderSelected() const {
  return FFeedSelectorTV != nullptr && IsFolderNode(FFeedSelectorTV->Selected());
}
bool TFeedPanel::IsFeedSelected() const {
  return FFeedSelectorTV != nullptr && IsFeedNode(FFeedSelectorTV->Selected());
}
bool TFeedPanel::IsRootFolderSelected() const {
  // IsFolderSelected comes first, as it also ensures that there is a tree and a selected node.
  return IsFolderSelected() && FFeedSelectorTV->Selected()->Level() == 0;
}
int TFeedPanel::GetSelectedNodeID() const {
  const TTreeNode* Node = FFeedSelectorTV != nullptr ? FFeedSelectorTV->Selected() : nullptr;
  // The ID may be a folder's or a feed's; the caller tells them apart with IsFolderSelected and
  // IsFeedSelected. 0 means no node, unlike the -1 of the selection fields.
  return Node != nullptr ? static_cast<int>(Node->Data()) : 0;
}
bool TFeedPanel::IsItemSelected() const {
  return FMessageEnumerator != nullptr && FMessageEnumerator->ListSelCount() > 0;
}

// --- Unread counts --------------------------------------------------------------------------

bool TFeedPanel::FindSubscriptionInfo(int aID, TFeedSubscription& aSubscription) {
  // Gives the caller initial values even when the answer is false.
  InitFeedSubscription(aSubscription);
  const TCSGuard Guard(RootFolderCS.get());
  if (!Guard || !FRootFolder) return false;
  const TFeedSubscription* Found = FindSubscription(*FRootFolder, aID);
  if (Found == nullptr) return false;
  // Handed out as a copy, so the caller can go on using it after the section is released.
  aSubscription = *Found;
  return true;
}

// Replaces the stored count after a full recount; AddSubscriptionUnread adds to it instead. An ID
// that is not in the folders changes nothing.
void TFeedPanel::SetSubscriptionUnread(int aID, quint32 aCount) {
  if (aID < 0) return;
  const TCSGuard Guard(RootFolderCS.get());
  if (!Guard || !FRootFolder) return;
  if (TFeedSubscription* Found = FindSubscription(*FRootFolder, aID)) Found->Unread = aCount;
}

void TFeedPanel::AddSubscriptionUnread(int aID, quint32 aCount) {
  if (aID < 0) return;
  const TCSGuard Guard(RootFolderCS.get());
  if (!Guard || !FRootFolder) return;
  if (TFeedSubscription* Found = FindSubscription(*FRootFolder, aID)) Found->Unread += aCount;
}

quint32 TFeedPanel::NodeUnread(TTreeNode* aNode) {
  TFeedSubscription Subscription;
  // Folder nodes stop at the first test, so their ID is never looked up as a subscription's.
  if (!IsFeedNode(aNode) || !FindSubscriptionInfo(static_cast<int>(aNode->Data()), Subscription)) return 0;
  return Subscription.Unread;
}

// --- The shown items ------------------------------------------------------------------------

int TFeedPanel::ShownItemCount() {
  const TCSGuard Guard(FeedItemListCS.get());
  return Guard && FFeedItemList ? FFeedItemList->Count() : 0;
}

// The item still belongs to the list, and the guard ends on return; the pointer holds only until
// the list is replaced or cleared.
const TFeedItem* TFeedPanel::ShownItem(int aIndex) {
  const TCSGuard Guard(FeedItemListCS.get());
  if (!Guard || !FFeedItemList || aIndex < 0 || aIndex >= FFeedItemList->Count()) return nullptr;
  return (*FFeedItemList)[aIndex];
}

int TFeedPanel::GetItemIDAt(int aIndex) {
  const TFeedItem* Item = ShownItem(aIndex);
  return Item != nullptr ? Item->id : 0;
}

// Marks the item in the loaded list and, in the same pass, counts those still unread. Nothing is
// posted to the thread here.
int TFeedPanel::MarkItemRead(int aItemID) {
  const TCSGuard Guard(FeedItemListCS.get());
  if (!Guard || !FFeedItemList) return 0;
  int Unread = 0;
  for (int I = 0; I < FFeedItemList->Count(); ++I) {
    TFeedItem* Item = (*FFeedItemList)[I];
    // Set before the test below, so the item just read is not counted: flags 0, 0x20 and 0 with
    // the first one marked leave 1 unread.
    if (Item->id == aItemID) Item->Flags |= kReadFlag;
    if ((Item->Flags & kReadFlag) == 0) ++Unread;
  }
  return Unread;
}

void TFeedPanel::EnumeratorListDataGet(int aIndex, QString& aSubject, QString& aFrom, TDateTime& aDate,
                                       int& aFlags) {
  // Cleared first, so a row that is no longer in the list shows blank instead of stale values.
  aSubject.clear();
  aFrom.clear();
  aDate = 0;
  aFlags = 0;
  const TCSGuard Guard(FeedItemListCS.get());
  if (!Guard || !FFeedItemList || aIndex < 0 || aIndex >= FFeedItemList->Count()) return;
  const TFeedItem* Item = (*FFeedItemList)[aIndex];
  aSubject = Item->Title;
  // The list's sender column carries the item's description.
  aFrom = Item->Description;
  aDate = Item->Date;
  aFlags = Item->Flags;
}

int TFeedPanel::EnumeratorListDataFind(const QString& aText) {
  const TCSGuard Guard(FeedItemListCS.get());
  if (!Guard || !FFeedItemList) return -1;
  // Searched from the end: with the same title in rows 2 and 5 the answer is 5. The whole title
  // must match, including case.
  for (int I = FFeedItemList->Count() - 1; I >= 0; --I)
    if ((*FFeedItemList)[I]->Title == aText) return I;
  return -1;
}

int TFeedPanel::GetLabelImageIndex(int aIndex) {
  if (aIndex < 0 || aIndex >= 16) return -1;
  const TCSGuard Guard(ArtFlagsCS.get());
  if (!Guard) return -1;
  const TArticlesFlagsCfg& Rule = FArtFlags[size_t(aIndex)];
  // A rule without a field or a search text is an empty slot and has no image.
  return Rule.Field != 0 && !Rule.SearchStr.isEmpty() ? Rule.ImageIdx : -1;
}

// --- Replies --------------------------------------------------------------------------------

bool TFeedPanel::GetItemContent(int aItemID, QString& aPage) {
  // A page that arrives after the user chose another item is refused, and aPage keeps its value.
  if (aItemID != FSelectedItemID) return false;
  const TCSGuard Guard(FeedItemContentCS.get());
  if (!Guard) return false;
  aPage = FFeedItemContent;
  return true;
}

// Shows the list the thread has delivered, if it belongs to the feed still selected, and sets that
// feed's unread count from it.
void TFeedPanel::HandleItemsLoaded(int aSubscriptionID) {
  {
    const TCSGuard Guard(FeedItemListCS.get());
    if (Guard && FMessageEnumerator != nullptr && FFeedSelectorTV != nullptr && aSubscriptionID == FSelectedSubsID) {
      FMessageEnumerator->BeginUpdate();
      const int Count = FFeedItemList ? FFeedItemList->Count() : 0;
      // Saved before the row count changes and restored against the new count, because the new
      // list may be shorter or longer.
      FMessageEnumerator->SaveItemListIndexes();
      FMessageEnumerator->SetListCount(Count);
      FMessageEnumerator->RestoreItemListIndexes(Count);
      quint32 Unread = 0;
      for (int I = 0; I < Count; ++I)
        if (((*FFeedItemList)[I]->Flags & kReadFlag) == 0) ++Unread;
      // Takes RootFolderCS while FeedItemListCS is held. Code that holds both must enter them in
      // this order, or two threads could wait for each other.
      SetSubscriptionUnread(FSelectedSubsID, Unread);
      FMessageEnumerator->EndUpdate();
      FMessageEnumerator->RefreshList();
      FFeedSelectorTV->Invalidate();
    }
  }
  // Also runs for an answer that was not shown, because PostCommand counted that load too.
  EndPendingLoad(FEED_TASK_GET_ITEMS);
}

void TFeedPanel::HandleItemContentLoaded(int aItemID) {
  QString Page;
  if (FResultPanel != nullptr && FMessageEnumerator != nullptr && FFeedSelectorTV != nullptr &&
      GetItemContent(aItemID, Page)) {
    FResultPanel->LoadFromHTMLString(Page);
    // MarkItemRead has released the list's section by the time the count is stored.
    SetSubscriptionUnread(FSelectedSubsID, static_cast<quint32>(MarkItemRead(aItemID)));
    FMessageEnumerator->InvalidateList();
    FFeedSelectorTV->Invalidate();
  }
  EndPendingLoad(FEED_TASK_GET_ITEM_CONTENT);
}

// Every folder change ends its task first and then has the open feed tabs update, this one
// included.
void TFeedPanel::FoldersChanged(int aBit) {
  RemoveTask(aBit);
  RequestUpdateFeedFolders(EnclosingBody(), *this);
}

void TFeedPanel::HandleError(int aCode, win::LPARAM aLParam) {
  const int Bit = FeedErrorTaskBit(aCode);
  // A page or list the tab no longer wanted is no failure: the user moved on.
  const bool Stale = (aCode == 6 || aCode == 7) && aLParam == FEED_ERROR_STALE;
  // These two are counted loads, so a failure ends one of them and leaves the bit to the others.
  if (Bit == FEED_TASK_GET_ITEMS || Bit == FEED_TASK_GET_ITEM_CONTENT)
    EndPendingLoad(Bit);
  else if (Bit >= 0)
    RemoveTask(Bit);
  else
    RefreshSequence();
  // A code outside the table ends no task but is still shown.
  if (!Stale) ShowTaskError(aCode);
}

void TFeedPanel::WndProc(TMessage& aMessage) {
  // IDs travel as message parameters and are ints here; the items answer has the feed's ID in
  // WParam, the page answer has the item's in LParam.
  const auto W = static_cast<int>(aMessage.WParam);
  const auto L = static_cast<int>(aMessage.LParam);
  // The window procedure is the boundary of every reply.
  try {
    switch (aMessage.Msg) {
      // The thread can take commands from here on, so the first loads start with this message.
      case FEED_READY_MSG:
        FThreadInitialized = true;
        LoadFolders();
        LoadArtFlags();
        return;
      case FEED_ERROR_MSG:
        HandleError(W, aMessage.LParam);
        return;
      case FEED_FOLDERS_LOADED_MSG:
        RemoveTask(FEED_TASK_LOAD_FOLDERS);
        FillSelectorTree();
        return;
      case FEED_SUBSCRIPTION_DELETED_MSG:
      case FEED_FOLDER_DELETED_MSG:
      case FEED_FOLDER_ADDED_MSG:
      case FEED_FOLDER_EDITED_MSG:
      case FEED_FOLDER_MOVED_MSG:
      case FEED_SUBSCRIPTION_MOVED_MSG:
      case FEED_OPML_IMPORTED_MSG:
        FoldersChanged(FeedReplyTaskBit(static_cast<win::UINT>(aMessage.Msg)));
        return;
      case FEED_ITEMS_LOADED_MSG:
        HandleItemsLoaded(W);
        return;
      case FEED_ITEM_CONTENT_LOADED_MSG:
        HandleItemContentLoaded(L);
        return;
      case FEED_FLAGS_TOGGLED_MSG:
        RemoveTask(FEED_TASK_TOGGLE_FLAGS);
        // The list is only loaded again while a feed is selected in the tree.
        if (IsFeedSelected()) LoadItems();
        return;
      case FEED_ARTFLAGS_SAVED_MSG:
        RemoveTask(FEED_TASK_SAVE_ARTFLAGS);
        RequestUpdatePanelArtFlags(EnclosingBody(), *this);
        return;
      case FEED_ARTFLAGS_LOADED_MSG:
        RemoveTask(FEED_TASK_LOAD_ARTFLAGS);
        return;
      case FEED_ITEMS_DELETED_MSG:
        RemoveTask(FEED_TASK_DELETE_ITEMS);
        // LoadItems itself does nothing when no feed is selected.
        LoadItems();
        return;
      case FEED_OPML_EXPORTED_MSG:
        RemoveTask(FEED_TASK_EXPORT_OPML);
        ShowInfoMsg(GlobalTranslations().GetItem(450), GlobalTranslations().GetItem(448));
        return;
      default:
        break;
    }
  } catch (const std::exception& E) {
    // A reply that fails part way is logged and goes no further, not even to the base class.
    qCWarning(lcFeeds).noquote() << QStringLiteral("feed reply 0x%1 failed:").arg(aMessage.Msg, 4, 16) << E.what();
    return;
  }
  // Only messages without a case above get here.
  TTabContentsPanel::WndProc(aMessage);
}
