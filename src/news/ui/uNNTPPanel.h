#pragma once
// The contents of a news tab. It never touches the network or a database: every
// step is a command posted to its news thread, which hands bulk data over through
// the locked setters below (on its own thread) and answers each command with one
// reply posted to the tab's window. The data lives in the tab's data model; this
// class holds the controls and the thread and turns the user's clicks into
// commands and the thread's replies into lists, task bits, status and boxes.
//
// Destruction stops and joins the thread before anything else goes, so no
// hand-over can reach a half-destroyed tab.
//
// Locks: the model's locks, NewsGroupsCS for the server's group list,
// SignatureInfoArrayCS and ArtFlagsCS. Only the main thread nests them, and only
// the model's target lock inside NewsGroupsCS: nothing is ever taken inside the
// target lock, so no order can be reversed.
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uNewsgroupList.h"
#include "news/uNNTPPanelLink.h"
#include "news/ui/uFeedTabBodyLinks.h"
#include "news/ui/uNNTPPanelModel.h"

class TBrowserTabPage;
class TCategoryPanelGroupEx;
class TComboBox;
class TEdit;
class TGripSplitter;
class THeaderControlEx;
class TImageList;
class TLabel;
class TListBoxEx;
class TMenuItemEx;
class TMessageEnumerator;
class TMessageViewer;
class TNNTPCategoryPanel;
class TNNTPStatusBar;
class TNNTPThread;
class TPanel;
class TPanelEx;
class TPopupMenuEx;
class TSpeedButton;
class TTreeNode;
class TTreeView;
class TTreeViewEx;
class TURI;

// The tab's own messages: the steps of a pending news address.
constexpr win::UINT NNTP_OPEN_PENDING_URI_MSG = 0x83DF;
constexpr win::UINT NNTP_OPEN_PENDING_GROUP_MSG = 0x83E0;
constexpr win::UINT NNTP_SELECT_NEWSGROUP_MSG = 0x83E1;
constexpr win::UINT NNTP_OPEN_PENDING_ARTICLE_MSG = 0x83E2;
constexpr win::UINT NNTP_SELECT_ARTICLE_MSG = 0x83E3;

// Next step of a pending news address.
enum : int { NNTP_PENDING_NONE = 0, NNTP_PENDING_SERVER = 2, NNTP_PENDING_GROUP = 5, NNTP_PENDING_ARTICLE = 6 };

// Image indexes of the subscription tree.
enum : int {
  NNTP_IMAGE_NEWSGROUP = 0,
  NNTP_IMAGE_SERVER = 1,
  NNTP_IMAGE_USER_FOLDER = 2,
  NNTP_IMAGE_TRASH = 3,
  NNTP_IMAGE_INBOX = 4,
  NNTP_IMAGE_DRAFT = 5,
  NNTP_IMAGE_SENT = 6,
  NNTP_IMAGE_TEMPLATE = 7,
  NNTP_IMAGE_SUBSCRIPTIONS_ROOT = 8,
  NNTP_IMAGE_LOCAL_FOLDERS_ROOT = 9,
};

class TNNTPPanel final : public TTabContentsPanel,
                         public INNTPThreadPanel,
                         public IArtFlagsPanel,
                         public INNTPTabPanel,
                         public INewsReaderPanel,
                         private INNTPPanelViews {
 public:
  explicit TNNTPPanel(TComponent* AOwner);
  ~TNNTPPanel() override;

  // --- What the tab page calls
  void SetDownloadManager(TDownloadManager* aValue) override;
  QString GetErrorText(int aCode) override;
  QString GetErrorTitle(int aCode) override;
  bool IncWaitStatus() override;
  bool CloseQuery(bool aMustClose) override;
  bool DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) override;
  QString GetTabCaption(int aPageID) override;
  // Idle when no task is outstanding; otherwise busy when aKeepBusy, else unchanged.
  void ResetStatus(bool aKeepBusy);
  void ResetStatus() override { ResetStatus(false); }
  void UpdateTranslation() override;
  void UpdateCfg() override;
  void SetNextCompFocused() override;
  void UpdateSignatures() override;
  // Also how the other news and feed tabs of the window reach this one once
  // label rules were stored.
  void UpdateArtFlags() override;
  void RefreshNNTPServers() override;
  // The service object found aNewItems new articles in the newsgroup aJobID.
  void UpdatePanelNNTP(quint32 aJobID, quint32 aNewItems);
  void UpdateArticle(int aArticleID);
  bool ClosingTab() const;
  void SetClosingTab(bool aValue);

  TNNTPPanelModel& Model() { return FModel; }
  bool ThreadInitialized() const { return FThreadInitialized; }
  TNNTPThread* Thread() const { return FThread.get(); }
  bool ConfigChanged() const { return FModel.ConfigChanged(); }

  // --- Layout
  int PanelArrangement() const { return FModel.Layout().PanelArrangement; }
  void SetPanelArrangement(int aValue);
  void SetNewsgroupsWidth(int aValue) { (void)FModel.SetNewsgroupsWidth(aValue); }
  void SetEnumeratorWidth(int aValue) { (void)FModel.SetEnumeratorWidth(aValue); }
  void SetEnumeratorHeight(int aValue) { (void)FModel.SetEnumeratorHeight(aValue); }
  void SetEnumeratorDateWidth(int aValue) { (void)FModel.SetEnumeratorDateWidth(aValue); }
  void ArrangePanels(bool aForce);
  void SaveLayoutCfg();
  void LayoutBtnClick(TObject* Sender);
  void NewsgroupsPanelResize();
  void EnumeratorPanelResize();
  void EnumeratorDateResize();
  void AllNewsgroupsPanelExpand();
  void AllNewsgroupsPanelCollapse();
  void SubscriptionsPanelExpand();
  void SubscriptionsPanelCollapse();

  // --- Tree nodes and the selection
  static bool IsServerNode(const TTreeNode* aNode);
  static bool IsNewsgroupNode(const TTreeNode* aNode);
  static bool IsLocalFolderNode(const TTreeNode* aNode);
  static bool IsLocalFoldersRoot(const TTreeNode* aNode);
  static bool IsUserFolderNode(const TTreeNode* aNode);
  static bool IsTrashNode(const TTreeNode* aNode);
  static bool IsInTrash(const TTreeNode* aNode);
  static bool IsUnderLocalFolders(const TTreeNode* aNode);
  static bool HasAncestorID(const TTreeNode* aNode, std::intptr_t aID);
  bool GetSubscriptionsShown() const;
  int GetSelectedNodeID() const;
  bool GetServerSelected() const;
  bool GetNewsgroupSelected() const;
  bool GetLocalFolderSelected() const;
  bool GetUserFolderSelected() const;
  bool GetTrashSelected() const;
  bool GetLocalFoldersRootSelected() const;
  bool GetListedNewsgroupShown();
  void AddTreeRoots();
  void FreeNewsgroupList();

  // --- Servers
  // The host box offers the built-in public servers, in their fixed order.
  void LoadBuiltInServers();
  // Shows the tree menu's items for the selection; false when no menu opens.
  [[nodiscard]] bool PrepareSubscriptionsMenu();
  void SubscriptionsTVMouseDown(TMouseButton aButton);
  void Unsubscribe();
  // New headers of the selected subscribed newsgroup from its server.
  void RefreshNewsgroup();
  void ShowAllNewsgroupsMIClick();
  // The newsgroup editor for the newsgroup last opened from the tree.
  void EditNewsgroup();
  // The server editor for the selected server; a stored change makes every news
  // tab of the window reload its servers.
  void EditServer();
  // The server editor's OK: the thread takes the values with
  // CopyUpdateServerInfo and answers aHandle. A second call replaces the first.
  void UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                    const QString& aPassword, win::HWND aHandle);
  void RequestServersRefresh();

  // --- Configuration
  // The configuration menu; in read-only portable mode the options at once.
  void ConfigBtnClick();
  void AddSpellChkLangMIClick();
  void ShowConfigDialog();
  void LoadArtFlags();
  void SaveArtFlags();
  void LoadSignatures();
  void SaveSignatures();
  void ClearSignatures();

  // --- The subscription tree and local folders
  // False without a tree; otherwise hides it when asked and starts a batch.
  [[nodiscard]] bool BeginTreeUpdate(bool aHide);
  void EndTreeUpdate(bool aShow);
  void ClearSubscriptionNodes();
  void ClearLocalFolderNodes();
  void ExpandSubscriptionsNode();
  void ExpandLocalFoldersNode();
  // Rebuild all nodes under their root from the arrays the thread handed over.
  void FillSubscriptionsTree();
  void FillLocalFoldersTree();
  // The user folder (picture 2) with that ID, depth first.
  [[nodiscard]] bool FindFolderNode(int aFolderID, TTreeNode*& aNode) const;
  // After a failed rename the folder shows its old name again.
  void RestoreFolderName(int aFolderID);
  void LoadLocalFolders();
  void LoadSubscriptions();
  void AddFolder(const TTreeNode* aParentNode, const QString& aName);
  void RemoveSelectedFolder();
  void RemoveFolder(const TTreeNode* aNode);
  // Asks for a name and adds the folder under the selected local folder or root.
  void AskNewFolder();
  // What every news tab of the window does after a folder changed: the folders,
  // or only the shown folder's headers.
  void UpdateLocalFolders(bool aUpdateHeadersOnly) override;

  // --- Label rules: a rule is in use with a field and a search text.
  [[nodiscard]] QString GetArtFlagDescription(int aIndex);
  [[nodiscard]] bool GetArtFlagUsed(int aIndex);
  // The rule's flag picture, -1 when it is not in use.
  [[nodiscard]] int GetArtFlagImage(int aIndex);
  // Shows the label's item with its picture and name only while its rule is in
  // use and the picture exists.
  void UpdateArtFlagMenuItem(TMenuItemEx* aItem);
  // The label menu for the selected headers; false when it does not open.
  [[nodiscard]] bool PrepareLabelMenu();
  void EnumeratorListMouseUp(TMouseButton aButton);
  // A label (0 to 15) or the read mark (2147483647) on the selected headers.
  void FlagMIClick(int aTag);
  TPopupMenuEx* LabelMenu() const { return FPopupMenu; }
  TMenuItemEx* ReadMI() const { return FReadMI; }
  TMenuItemEx* CustomFlagMI(int aIndex) const { return aIndex >= 0 && aIndex < 16 ? FCustomFlagMI[aIndex] : nullptr; }

  // --- Tree events
  void SubscriptionsTVClick();
  void SubscriptionsTVKeyUp(int aKey);
  // A server, a root or nothing clicked: the tab shows nothing and its
  // downloads stop; its address stays.
  void ResetPanel();
  void EmptyTrashMIClick();
  // The view's delete: in the trash (or a folder inside it) for good, in any
  // other local folder into the trash; a newsgroup article stays.
  void MessageViewerDeleteClick();
  [[nodiscard]] bool CanDropOnNode(const TObject* aSource, const TTreeNode* aNode) const;
  bool SubscriptionsTVDragOver(const TObject* aSource, const TTreeNode* aNode);
  void SubscriptionsTVDragDrop(const TObject* aSource, const TTreeNode* aNode);
  // Only a user's folder, while it is the selected one, takes a new name.
  [[nodiscard]] bool SubscriptionsTVEditing(const TTreeNode* aNode) const;
  void SubscriptionsTVEdited(const TTreeNode* aNode, QString& aText);
  // Bold for the selected node under a custom visual style; false when the
  // font is left as it is.
  bool SubscriptionsTVCustomDrawItem(TTreeView& aTree, const TTreeNode* aNode);

  // --- Addresses
  // The address becomes pending; while the tab initialises it waits as
  // pending action 2, otherwise its walk starts at once.
  bool OpenURI(const QString& aURI, bool aLoadInitByUser) override;
  using TTabContentsPanel::OpenURI;
  // The last command-line parameter, once, as a pending address.
  void CheckParameters() override;

  // --- Writing: each opens a news composer tab through the window's tab body
  // A new article for the shown newsgroup.
  void NewArticle();
  // The shown local article, edited.
  void EditLocalArticle();
  // The view's reply asks it for its text; the text arriving opens the answer.
  void MessageViewerReplyClick();
  void MessageViewerTextAvailable();
  void MessageViewerComposeClick();
  void EnumeratorListDblClick();
  // The tab's address up to its newsgroup (empty without one): where an
  // article written from the tab is posted.
  [[nodiscard]] QString NewsgroupURI() const;
  // The address that came with the shown local article.
  [[nodiscard]] QString LocalArtURI() const;

  // --- Reading
  void ConnectToServer();
  void SelectNewsgroup(const QString& aNewsgroup, int aNewsgroupID, int aServerID, bool aRefresh);
  void LoadFolderHeaders(int aFolderID, bool aForce);
  void LoadStoredHeaders();
  void ReloadHeaders();
  void EnumeratorListClick();
  void ReloadLocalArticle();
  void ApplyNewsgroupFilter();
  void NewsGroupsLbClick();
  void NewsGroupsLbMouseDown(int X);
  bool RunPendingAction();
  bool OpenPendingServer(const QString& aURI);
  bool OpenPendingNewsgroup(const QString& aURI);
  bool OpenPendingArticle(const QString& aURI);
  void UpdateTabCaption();
  void UpdateControls();
  void ClearNewsgroupsList();
  void ClearMessageViewer();
  [[nodiscard]] bool GetServerInfo(int aServerID, int& aPort, QString& aHost, QString& aUsername,
                                   QString& aPassword) const;
  [[nodiscard]] bool GetNewsgroupItem(int aRow, QString& aName, bool& aAllowed, bool& aSubscribed, qint64& aHigh,
                                      qint64& aLow);
  [[nodiscard]] bool GetNewsgroupSubscribed(int aRow);
  void ToggleNewsgroupSubscribed(int aRow);
  int PendingAction() const { return FModel.PendingAction(); }
  QString TabURI() const;
  bool HasArticleContents() const;
  bool MessageViewerBusy() const;

  // --- The controls, for the tests that play the user
  TNNTPCategoryPanel* SubscriptionsPanel() const { return FSubscriptionsPanel; }
  TNNTPCategoryPanel* AllNewsgroupsPanel() const { return FAllNewsgroupsPanel; }
  TCategoryPanelGroupEx* NewsgroupsCPG() const { return FNewsgroupsCPG; }
  TPanelEx* NewsgroupsPanel() const { return FNewsgroupsPanel; }
  TPanelEx* EnumeratorPanel() const { return FEnumeratorPanel; }
  TGripSplitter* GripSplitter2() const { return FGripSplitter2; }
  TTreeViewEx* SubscriptionsTV() const { return FSubscriptionsTV; }
  // Empty trash, Unsubscribe, Show all newsgroups, Refresh newsgroup, Edit
  // newsgroup, Edit server.
  TMenuItemEx* SubscriptionsMenuItem(int aIndex) const;
  TTreeNode* SubscriptionsTN() const { return FSubscriptionsTN; }
  TTreeNode* LocalFoldersTN() const { return FLocalFoldersTN; }
  TListBoxEx* NewsGroupsLb() const { return FNewsGroupsLb; }
  TComboBox* HostCb() const { return FHostCb; }
  TEdit* PortEdt() const { return FPortEdt; }
  TEdit* UsernameEdt() const { return FUsernameEdt; }
  TEdit* PasswordEdt() const { return FPasswordEdt; }
  TEdit* SearchEdt() const { return FSearchEdt; }
  TSpeedButton* GoBtn() const { return FGoBtn; }
  TSpeedButton* LayoutLeftBtn() const { return FLayoutLeftBtn; }
  TSpeedButton* LayoutTopBtn() const { return FLayoutTopBtn; }
  TSpeedButton* ToolButton(int aIndex) const;
  TMessageEnumerator* MessageEnumerator() const { return FMessageEnumerator; }
  TMessageViewer* MessageViewer() const { return FMessageViewer; }
  TNNTPStatusBar* StatusBar() const { return FStatusBar; }
  QString StatusBarText() const;

  // --- INNTPThreadPanel (the thread's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  qint32 PageID() const override;
  win::DWORD WorkerThreadID() const override { return FThreadID; }
  void SetResponseText(const QString& aResponseText) override { TTabContentsPanel::SetResponseText(aResponseText); }
  bool SetNewsGroupList(const TNewsgroupList& aValue, const QString& aHost) override;
  qint32 HeaderOrder() override;
  bool SetHeaderArray(const QString& aHost, const QString& aNewsgroup, qint32 aFolderID,
                      const TNNTPHeaderInfoArray& aHeaders) override;
  bool SetArticle(const TArticle& aArticle, const QString& aMessageID) override;
  QString URI() override { return TabURI(); }
  void GetServerLogin(QString& aUsername, QString& aPassword) override;
  void GetSelectedArticles(TIntegerDynArray& aSelection) override;
  void SetSubscriptionArray(const TNNTPSubscriptionInfoArray& aValue) override { FModel.SetSubscriptionArray(aValue); }
  void SetLocalFoldersArray(const TNNTPLocalFolderInfoArray& aValue) override { FModel.SetLocalFoldersArray(aValue); }
  bool SetLocalArticle(const TArticle& aArticle, qint32 aArticleID, qint32 aSignatureID, qint32 aFlags,
                       const QString& aURI) override;
  bool CopyUpdateServerInfo(qint32 aServerID, TUpdateServerInfo& aInfo) override;
  bool GetAddFolderInfo(TAddFolderInfo& aInfo) override;
  bool GetRenameFolderInfo(qint32 aFolderID, TRenameFolderInfo& aInfo) override;
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aValue) override;
  bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aValue) override;
  bool CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aValue) override;
  bool CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aValue) override;

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

 private:
  // INNTPPanelViews
  void InitializeHeaderListIndexes() override;
  void SetHeaderListCount(int aCount) override;
  bool ArticleHasAttachments() override;

  // Building
  void CreateNewsgroupsPanel();
  void CreateSubscriptionsPanel();
  void CreateSubscriptionsButtons();
  void CreateAllNewsgroupsPanel();
  void CreateNewsgroupList();
  void CreateSubscriptionsMenu();
  void CreateConfigMenu();
  void CreateArticlesPanel();
  void CreateEnumeratorPanel();
  void CreateArticlesMenu();
  void StartNewsThread();
  void StopNewsThread();
  void ExpandOnly(TNNTPCategoryPanel* aOpen, TNNTPCategoryPanel* aClose);
  int MaxCategoryHeight() const;
  int Scaled(int aPixels) const;

  // Tasks and status
  // Sets the command's bit, makes the tab busy and posts it; a refused post
  // clears the bit again.
  void PostCommand(int aBit, win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0);
  void PostToSelf(win::UINT aMsg, win::LPARAM aLParam = 0);
  void ClearTask(int aBit);
  void RefreshSequence();
  void StatusBarDrawPanel(gfx::HDC aDC, const TRect& aRect);
  void DrawNewsgroupItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void EnumeratorListDataGet(int aIndex, QString& aSubject, QString& aFrom, QString& aTo, TDateTime& aDate,
                             int& aFlags);

  // Replies
  void HandleThreadReady();
  void HandleError(int aCode, int aLParam);
  void HandleListDone();
  void HandleHeadersAvailable(int aFolderID, win::LPARAM aProgress);
  void HandleArticleDone(int aArticleID);
  void HandleSubscriptionsLoaded(bool aOk, bool aAsked);
  void HandleLocalFoldersLoaded(bool aOk);
  void AddSubscriptionNodes(int aServerID, const QString& aHost, const QString& aNewsgroup, int aNewsgroupID);
  void AddFolderNodes(TTreeNode* aParentNode, int aParentID, const TNNTPLocalFolderInfoArray& aFolders,
                      int aDepthLeft);
  void HandleSelectNewsgroup(int aRow);
  void HandleSelectArticle(int aRow);
  void SetShownURI(const QString& aHost, int aPort, const QStringList& aSegments);
  // The caller holds NewsGroupsCS.
  void RebuildVisibleNewsgroups();
  // The list index of a row, -1 past the rows; the caller holds NewsGroupsCS.
  [[nodiscard]] int VisibleNewsgroupIndex(int aRow) const;

  TNNTPPanelModel FModel;
  std::unique_ptr<TNNTPThread> FThread;
  bool FThreadInitialized = false;
  bool FFirstSubsUpdate = true;
  // Kept by AddSubscriptionNodes while a fill runs: rows of one host that
  // follow each other share a server node.
  QString FLastHost;
  TTreeNode* FCurrentServerNode = nullptr;
  bool FSubsCheckClick = false;
  bool FArrangingPanels = false;
  bool FArrangingCategories = false;
  bool FDraggingFolders = false;
  int FNewsgroupID = -1;
  TSize FCheckBoxSize{0, 0};
  QString FTabCaption;
  // The header list's sort keys as the news thread reads them; the main thread
  // copies them here whenever the user sorts.
  std::atomic<qint32> FHeaderOrder{0};
  // The tab's news address: host, port, newsgroup and message-id; never a log-in.
  std::unique_ptr<TURI> FURI;
  // Guards FNewsGroupsList and FVisibleNewsgroups.
  std::unique_ptr<TCriticalSectionWrapper> NewsGroupsCS;
  std::unique_ptr<TNewsgroupList> FNewsGroupsList;
  // The list index of each row the filter lets through, rebuilt with the list
  // and with each filter: a row is found without walking the list, which
  // counts tens of thousands of groups on large servers.
  std::vector<int> FVisibleNewsgroups;
  // Guards FSignatureInfoArray.
  std::unique_ptr<TCriticalSectionWrapper> SignatureInfoArrayCS;
  TSignatureInfoArray FSignatureInfoArray;
  // Guards FArtFlags.
  std::unique_ptr<TCriticalSectionWrapper> ArtFlagsCS;
  TArticlesFlagsCfgArray FArtFlags{};
  // Guards FUpdateServerInfo: the server editor writes it, the thread reads it.
  std::unique_ptr<TCriticalSectionWrapper> ThreadInfoCS;
  TUpdateServerInfo FUpdateServerInfo;
  // Guards FLocalArtURI: the thread's hand-over writes it, the composer's
  // opening reads it.
  std::unique_ptr<TCriticalSectionWrapper> LocalArtURICS;
  QString FLocalArtURI;

  // The controls (owned by the panel through the component tree).
  TPanelEx* FNewsgroupsPanel = nullptr;
  TNNTPStatusBar* FStatusBar = nullptr;
  TCategoryPanelGroupEx* FNewsgroupsCPG = nullptr;
  TNNTPCategoryPanel* FSubscriptionsPanel = nullptr;
  TNNTPCategoryPanel* FAllNewsgroupsPanel = nullptr;
  TPanel* FButtonPanel = nullptr;
  TSpeedButton* FConfigBtn = nullptr;
  TSpeedButton* FAddFolderBtn = nullptr;
  TSpeedButton* FRemoveFolderBtn = nullptr;
  TSpeedButton* FRemoveNewsgroupBtn = nullptr;
  TSpeedButton* FRefreshNewsgroupBtn = nullptr;
  TSpeedButton* FEditNewsgroupBtn = nullptr;
  TTreeViewEx* FSubscriptionsTV = nullptr;
  TTreeNode* FSubscriptionsTN = nullptr;
  TTreeNode* FLocalFoldersTN = nullptr;
  TImageList* FSubsImageList = nullptr;
  TPanel* FAllNewsgroupsBtnPanel = nullptr;
  TLabel* FHostLbl = nullptr;
  TComboBox* FHostCb = nullptr;
  TLabel* FUsernameLbl = nullptr;
  TEdit* FUsernameEdt = nullptr;
  TLabel* FPasswordLbl = nullptr;
  TEdit* FPasswordEdt = nullptr;
  TLabel* FPortLbl = nullptr;
  TEdit* FPortEdt = nullptr;
  TLabel* FSearchLbl = nullptr;
  TEdit* FSearchEdt = nullptr;
  TSpeedButton* FGoBtn = nullptr;
  TSpeedButton* FSearchBtn = nullptr;
  TPanelEx* FNGListPnl = nullptr;
  THeaderControlEx* FNewsGroupsHC = nullptr;
  TListBoxEx* FNewsGroupsLb = nullptr;
  TGripSplitter* FGripSplitter1 = nullptr;
  TPanelEx* FArticlesPanel = nullptr;
  TPanelEx* FEnumeratorPanel = nullptr;
  TPanel* FEnumButtonPanel = nullptr;
  TSpeedButton* FLayoutLeftBtn = nullptr;
  TSpeedButton* FLayoutTopBtn = nullptr;
  TMessageEnumerator* FMessageEnumerator = nullptr;
  TGripSplitter* FGripSplitter2 = nullptr;
  TMessageViewer* FMessageViewer = nullptr;
  TPopupMenuEx* FSubscriptionsMenu = nullptr;
  TMenuItemEx* FEmptyTrashMI = nullptr;
  TMenuItemEx* FUnsubscribeMI = nullptr;
  TMenuItemEx* FShowAllNewsgroupsMI = nullptr;
  TMenuItemEx* FRefreshNewsgroupsMI = nullptr;
  TMenuItemEx* FEditNewsgroupsMI = nullptr;
  TMenuItemEx* FEditServerMI = nullptr;
  TPopupMenuEx* FConfigMenu = nullptr;
  TImageList* FConfigMenuImageList = nullptr;
  TMenuItemEx* FAddSpellChkLangMI = nullptr;
  TMenuItemEx* FSeparatorMI = nullptr;
  TMenuItemEx* FSettingsMI = nullptr;
  TPopupMenuEx* FPopupMenu = nullptr;
  TImageList* FPopupMenuImageList = nullptr;
  TMenuItemEx* FReadMI = nullptr;
  TMenuItemEx* FCustomFlagMI[16] = {};
};

// Makes the news tab's panel (page type 3) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateNNTPPanel(TBrowserTabPage& aPage);
