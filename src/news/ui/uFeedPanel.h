#pragma once
// The contents of a feed reader tab: the tree of feed folders and subscriptions
// with their unread counts under a tool bar, a splitter, and the item list of the
// chosen feed beside or above the item view (the panel arrangement). The panel
// never touches feeds.db: every step is a command posted to its coordinator
// thread, which hands data over through the locked setters of IFeedPanel (on its
// own thread) and answers each command with one reply posted to the panel.
//
// Main thread, except the IFeedPanel hand-overs. Each hand-over takes exactly one
// of the panel's locks, so the thread never holds two. On the main thread the
// items-loaded reply holds FeedItemListCS, then the status lock; LoadFolders holds
// the status lock while it takes RootFolderCS and FeedItemListCS.
#include <QString>
#include <functional>
#include <memory>

#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastList.h"
#include "foundation/uFeedRecords.h"
#include "foundation/uMessageRecords.h"
#include "news/feeds/uFeedPanelLink.h"
#include "news/ui/uFeedPanelLayout.h"
#include "news/ui/uFeedTabBodyLinks.h"

class IFeedCoordinatorStore;
class IFeedItemView;
class TBrowserTabPage;
class TDragObject;
class TFeedSelectorTree;
class TFeedThread;
class TGripSplitter;
class TImageList;
class TMenuItemEx;
class TMessageEnumerator;
class TPanel;
class TPanelEx;
class TPopupMenuEx;
class TSpeedButton;
class TTreeNode;

// Makes the database calls of a panel's thread; the program's default goes
// through the central service object.
using TFeedStoreFactory = std::function<std::unique_ptr<IFeedCoordinatorStore>(TDownloadManager* aManager)>;

class TFeedPanel final : public TTabContentsPanel,
                         public IFeedPanel,
                         public IFeedFoldersPanel,
                         public IArtFlagsPanel,
                         public INewItemsPanel {
 public:
  explicit TFeedPanel(TComponent* AOwner);
  ~TFeedPanel() override;

  // Set before AfterCreation.
  static void SetStoreFactory(TFeedStoreFactory aFactory);

  // --- What the tab page calls
  void SetDownloadManager(TDownloadManager* aValue) override;
  QString GetErrorText(int aCode) override;
  QString GetErrorTitle(int aCode) override;
  void ResetStatus() override { ResetStatus(false); }
  // Idle when no bit is set; otherwise busy when aKeepBusy, else unchanged.
  void ResetStatus(bool aKeepBusy);
  void UpdateTranslation() override;
  void UpdateCfg() override;
  void SetNextCompFocused() override;
  QString GetTabCaption(int aPageID) override;
  void UpdateFolders() override { LoadFolders(); }
  void UpdateArtFlags() override { LoadArtFlags(); }
  // A feed job stored aCount new items for subscription aJobID.
  void UpdatePanelFeed(int aJobID, int aCount);
  // The tab page passes the feed jobs' announcements on.
  void UpdateNewItems(int aJobID, int aCount) override { UpdatePanelFeed(aJobID, aCount); }
  void SaveArtFlags();

  // --- Layout
  int PanelArrangement() const { return FLayout.Values().PanelArrangement; }
  void SetPanelArrangement(int aValue);
  int FeedSelectorWidth() const { return FLayout.Values().FeedSelectorWidth; }
  int EnumeratorWidth() const { return FLayout.Values().EnumeratorWidth; }
  int EnumeratorHeight() const { return FLayout.Values().EnumeratorHeight; }
  int EnumeratorDateWidth() const { return FLayout.Values().EnumeratorDateWidth; }
  void SetFeedSelectorWidth(int aValue) { (void)FLayout.SetFeedSelectorWidth(aValue); }
  void SetEnumeratorWidth(int aValue) { (void)FLayout.SetEnumeratorWidth(aValue); }
  void SetEnumeratorHeight(int aValue) { (void)FLayout.SetEnumeratorHeight(aValue); }
  void SetEnumeratorDateWidth(int aValue) { (void)FLayout.SetEnumeratorDateWidth(aValue); }
  bool ConfigChanged() const { return FLayout.ConfigChanged(); }
  bool ArrangingPanels() const { return FArrangingPanels; }
  void SaveLayoutSettings();
  QString FileName();
  void SetFileName(const QString& aValue);

  // --- IFeedPanel (the coordinator thread's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  bool SetRootFolder(const TFeedFolder& aFolder) override;
  QString GetFileName() override { return FileName(); }
  bool GetFolderInfo(QString& aName, int& aFolderID) override;
  TFeedHandOver SetItemList(const TFastList<TFeedItem>& aItems, int aSubscriptionID) override;
  TFeedHandOver SetItemContent(const QString& aPage, int aItemID) override;
  TIntegerDynArray GetSelectedMsgIDs() override;
  void CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aRules) override;
  void CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aRules) override;

  // --- State the tests and the commands read
  unsigned Tasks();
  bool HasTask(int aBit) { return (Tasks() & (1u << aBit)) != 0; }
  bool ThreadInitialized() const { return FThreadInitialized; }
  int SelectedFolderID() const { return FSelectedFolderID; }
  int SelectedSubsID() const { return FSelectedSubsID; }
  int SelectedItemID() const { return FSelectedItemID; }
  int ShownItemCount();
  // The shown item at a list index; nullptr outside the list. Main thread.
  const TFeedItem* ShownItem(int aIndex);
  int GetItemIDAt(int aIndex);
  bool FindSubscriptionInfo(int aID, TFeedSubscription& aSubscription);
  const TArticlesFlagsCfg* LabelRule(int aIndex);

  // --- The controls
  TFeedSelectorTree* SelectorTree() const { return FFeedSelectorTV; }
  TMessageEnumerator* ItemList() const { return FMessageEnumerator; }
  IFeedItemView* ItemView() const { return FResultPanel; }
  TPanelEx* SelectorPanel() const { return FFeedSelectorPnl; }
  TPanelEx* EnumeratorPanel() const { return FEnumeratorPanel; }
  TGripSplitter* Splitter1() const { return FGripSplitter1; }
  TGripSplitter* Splitter2() const { return FGripSplitter2; }
  TSpeedButton* AddFeedBtn() const { return FAddFeedBtn; }
  TSpeedButton* RemoveFeedBtn() const { return FRemoveFeedBtn; }
  TSpeedButton* EditFeedBtn() const { return FEditFeedBtn; }
  TSpeedButton* ConfigBtn() const { return FConfigBtn; }
  TSpeedButton* AddFolderBtn() const { return FAddFolderBtn; }
  TSpeedButton* RemoveFolderBtn() const { return FRemoveFolderBtn; }
  TSpeedButton* EditFolderBtn() const { return FEditFolderBtn; }
  TSpeedButton* RemoveItemBtn() const { return FRemoveItemBtn; }
  TSpeedButton* LayoutLeftBtn() const { return FLayoutLeftBtn; }
  TSpeedButton* LayoutTopBtn() const { return FLayoutTopBtn; }
  TPopupMenuEx* SelectorPop() const { return FSelectorPop; }
  TPopupMenuEx* EnumPop() const { return FEnumPop; }
  TMenuItemEx* AddFolderMI() const { return FAddFolderMI; }
  TMenuItemEx* RemoveFolderMI() const { return FRemoveFolderMI; }
  TMenuItemEx* EditFolderMI() const { return FEditFolderMI; }
  TMenuItemEx* Separator2MI() const { return FSeparator2MI; }
  TMenuItemEx* AddFeedMI() const { return FAddFeedMI; }
  TMenuItemEx* RemoveFeedMI() const { return FRemoveFeedMI; }
  TMenuItemEx* EditFeedMI() const { return FEditFeedMI; }
  TMenuItemEx* CustomFlagMI(int aIndex) const;

  // --- User commands (uFeedPanelCommands.cpp)
  void UpdateButtons();
  void SelectorTVClick();
  void SelectorTVKeyUp(int aKey);
  void SelectorTVDblClick();
  // The tree menu's entries set for the selection; false when none is visible.
  bool PrepareSelectorMenu();
  void SelectItem();
  void EnumeratorHeaderClick();
  // The item menu's label entries set for the rules; false without a selected row.
  bool PrepareItemMenu();
  void FlagMIClick(int aTag);
  void RemoveItemClick();
  void AddFolderClick();
  void EditFolderClick();
  void RemoveFolderClick();
  void RemoveFeedClick();
  void AddFeedClick();
  void EditFeedClick();
  bool CanDropOn(TObject* aSource, TTreeNode* aTarget);
  void SelectorTVDragDrop(TObject* aSource, TTreeNode* aTarget);
  void ConfigBtnClick();
  void ExportMIClick();
  void ImportMIClick();
  void SetupMIClick();
  void LayoutBtnClick(TSpeedButton* aSender);

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

 private:
  // --- Building (uFeedPanel.cpp)
  void CreateFeedSelector();
  void CreateContentsArea();
  void ArrangePanels();
  void StartFeedThread();
  void StopFeedThread();
  void SetFolderInfo(const QString& aName, int aFolderID);

  // --- Exchanges with the thread (uFeedPanelReplies.cpp)
  void AddTask(int aBit);
  void RemoveTask(int aBit);
  void SetTaskBit(int aBit);
  // Sets the bit and the busy status and posts; a refused post leaves the bit.
  void PostCommand(int aBit, win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0);
  void RefreshSequence();
  void LoadFolders();
  void LoadArtFlags();
  void LoadItems();
  void ClearItemView();
  void ClearShownItems();
  void FillSelectorTree();
  void AddFolderNodes(const TFeedFolder& aFolder, TTreeNode* aParent);
  void DeriveSelection();
  void HandleError(int aCode, win::LPARAM aLParam);
  void HandleItemsLoaded(int aSubscriptionID);
  void HandleItemContentLoaded(int aItemID);
  void FoldersChanged(int aBit);
  // An answer to an item-list (bit 5) or page (bit 6) request came in.
  void EndPendingLoad(int aBit);
  bool GetItemContent(int aItemID, QString& aPage);
  int MarkItemRead(int aItemID);
  void SetSubscriptionUnread(int aID, quint32 aCount);
  void AddSubscriptionUnread(int aID, quint32 aCount);
  quint32 NodeUnread(TTreeNode* aNode);
  bool IsFolderNode(const TTreeNode* aNode) const;
  bool IsFeedNode(const TTreeNode* aNode) const;
  bool IsFolderSelected() const;
  bool IsFeedSelected() const;
  bool IsRootFolderSelected() const;
  int GetSelectedNodeID() const;
  bool IsItemSelected() const;
  bool HasAncestorID(TTreeNode* aNode, int aID) const;
  void EnumeratorListDataGet(int aIndex, QString& aSubject, QString& aFrom, TDateTime& aDate, int& aFlags);
  int EnumeratorListDataFind(const QString& aText);
  int GetLabelImageIndex(int aIndex);

  // Controls (owned by the panel as components).
  TPanelEx* FFeedSelectorPnl = nullptr;
  TFeedSelectorTree* FFeedSelectorTV = nullptr;
  TGripSplitter* FGripSplitter1 = nullptr;
  TGripSplitter* FGripSplitter2 = nullptr;
  TPanelEx* FFeedContentsPanel = nullptr;
  TPanelEx* FEnumeratorPanel = nullptr;
  TPanel* FEnumButtonPanel = nullptr;
  TSpeedButton* FLayoutTopBtn = nullptr;
  TSpeedButton* FLayoutLeftBtn = nullptr;
  TMessageEnumerator* FMessageEnumerator = nullptr;
  IFeedItemView* FResultPanel = nullptr;
  TImageList* FImageList = nullptr;
  TPanel* FButtonPanel = nullptr;
  TSpeedButton* FAddFolderBtn = nullptr;
  TSpeedButton* FRemoveFolderBtn = nullptr;
  TSpeedButton* FEditFolderBtn = nullptr;
  TSpeedButton* FAddFeedBtn = nullptr;
  TSpeedButton* FRemoveFeedBtn = nullptr;
  TSpeedButton* FEditFeedBtn = nullptr;
  TSpeedButton* FConfigBtn = nullptr;
  TSpeedButton* FRemoveItemBtn = nullptr;
  TPopupMenuEx* FSelectorPop = nullptr;
  TMenuItemEx* FAddFolderMI = nullptr;
  TMenuItemEx* FRemoveFolderMI = nullptr;
  TMenuItemEx* FEditFolderMI = nullptr;
  TMenuItemEx* FSeparator2MI = nullptr;
  TMenuItemEx* FAddFeedMI = nullptr;
  TMenuItemEx* FRemoveFeedMI = nullptr;
  TMenuItemEx* FEditFeedMI = nullptr;
  TPopupMenuEx* FEnumPop = nullptr;
  TImageList* FEnumPopImageList = nullptr;
  TMenuItemEx* FReadMI = nullptr;
  TMenuItemEx* FCustomFlagMI[16] = {};
  TPopupMenuEx* FConfigPop = nullptr;
  TImageList* FConfigPopImageList = nullptr;
  TMenuItemEx* FExportMI = nullptr;
  TMenuItemEx* FImportMI = nullptr;
  TMenuItemEx* FSeparatorMI = nullptr;
  TMenuItemEx* FSetupMI = nullptr;

  std::unique_ptr<IFeedCoordinatorStore> FStore;
  std::unique_ptr<TFeedThread> FThread;
  bool FThreadInitialized = false;

  // Guards FFileName.
  std::unique_ptr<TCriticalSectionWrapper> FileNameCS;
  QString FFileName;
  // Guards FFolderName and FFolderID.
  std::unique_ptr<TCriticalSectionWrapper> NewFolderInfoCS;
  QString FFolderName;
  int FFolderID = 0;
  // Guards FFeedItemList.
  std::unique_ptr<TCriticalSectionWrapper> FeedItemListCS;
  std::unique_ptr<TFastObjectList<TFeedItem>> FFeedItemList;
  // Guards FFeedItemContent.
  std::unique_ptr<TCriticalSectionWrapper> FeedItemContentCS;
  QString FFeedItemContent;
  // Guards FRootFolder.
  std::unique_ptr<TCriticalSectionWrapper> RootFolderCS;
  std::unique_ptr<TFeedFolder> FRootFolder;
  // Guards FArtFlags.
  std::unique_ptr<TCriticalSectionWrapper> ArtFlagsCS;
  TArticlesFlagsCfgArray FArtFlags{};
  // Guards FTasks (the status lock of the base is taken inside it, never around).
  std::unique_ptr<TCriticalSectionWrapper> TasksCS;
  unsigned FTasks = 0;

  TFeedPanelLayoutValues FLayout;
  // Written by the main thread; the thread's hand-overs compare against them.
  std::atomic<int> FSelectedFolderID{-1};
  std::atomic<int> FSelectedSubsID{-1};
  std::atomic<int> FSelectedItemID{-1};
  // Item-list and page requests still unanswered: their bit ends with the last
  // answer, also when an older one comes back for a selection left meanwhile.
  int FPendingItemLoads = 0;
  int FPendingContentLoads = 0;
  bool FArrangingPanels = true;
  bool FDraggingFolders = false;
};

// Makes the feed tab's panel (page type 4) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateFeedPanel(TBrowserTabPage& aPage);
