#pragma once
// The contents of an e-mail tab: the accounts and their folders as a tree, the
// message list of the selected folder and the message viewer. It never touches
// the network or a database: every step is a command posted to its coordinator
// thread, which hands data over through the state's locked setters (on its own
// thread) and answers each command with a reply posted to the tab's window.
//
// Destruction stores the layout, stops a running export or import, then stops
// and joins the coordinator before anything else goes, so no hand-over can reach
// a half-destroyed tab. The state's lock order holds here too; no lock is held
// while a command waits for the coordinator.
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "mail/uEmailPanelLink.h"
#include "mail/ui/uEmailPanelState.h"
#include "mail/ui/uEmailPanelStatus.h"

class TBrowserTabPage;
class IEmailConfigDlgTab;
class TEmailPanelConfigDlgTab;
class TDateTimePicker;
class TEdit;
class TBitmap;
class TEmailAccountsTree;
class TEmailStatusBar;
class TEmailThread;
class TGripSplitter;
class TLabel;
class TImageList;
class TMenuItemEx;
class TMessageEnumerator;
class TMessageViewer;
class TPanel;
class TPanelEx;
class TPopupMenuEx;
class TProgressPanel;
class TSpeedButton;
class TTreeNode;
class TTreeView;
class TTreeViewEx;

// Image indexes of the account tree, which are also its node kinds.
enum : int {
  EMAIL_IMAGE_FOLDER = 0,
  EMAIL_IMAGE_TRASH = 1,
  EMAIL_IMAGE_INBOX = 2,
  EMAIL_IMAGE_DRAFT = 3,
  EMAIL_IMAGE_SENT = 4,
  EMAIL_IMAGE_ACCOUNT = 5,
  EMAIL_IMAGE_REMOTE = 6,
  EMAIL_IMAGE_TEMPLATE = 7,
  EMAIL_IMAGE_ARCHIVE = 8,
};

// The items of the tree's menu, in their order.
enum : int {
  EMAIL_MENU_EMPTY_TRASH, EMAIL_MENU_CHECK_ACCOUNT, EMAIL_MENU_CUSTOM_DOWNLOAD, EMAIL_MENU_ADD_FOLDER,
  EMAIL_MENU_DELETE_FOLDER, EMAIL_MENU_SEPARATOR1, EMAIL_MENU_CONNECTION, EMAIL_MENU_SEPARATOR2, EMAIL_MENU_EXPORT,
  EMAIL_MENU_IMPORT, EMAIL_MENU_SEPARATOR6, EMAIL_MENU_SHOW_FROM, EMAIL_MENU_SHOW_TO, EMAIL_MENU_COUNT
};
// The items of the configuration menu, in their order; the spell checker's two
// are missing in portable mode on a folder that cannot be written.
enum : int {
  EMAIL_CONFIG_IMPORT_MESSAGES, EMAIL_CONFIG_EXPORT_MESSAGES, EMAIL_CONFIG_SEPARATOR3, EMAIL_CONFIG_IMPORT_CONTACTS,
  EMAIL_CONFIG_EXPORT_CONTACTS_ANSI, EMAIL_CONFIG_EXPORT_CONTACTS_UTF8, EMAIL_CONFIG_SEPARATOR4,
  EMAIL_CONFIG_ADD_SPELL_LANGUAGE, EMAIL_CONFIG_SEPARATOR5, EMAIL_CONFIG_SETTINGS, EMAIL_CONFIG_COUNT
};

// The tab's layout values, screen pixels.
struct TEmailPanelLayout {
  int PanelArrangement = 0;
  int AccountsWidth = 300;
  int EnumeratorWidth = 300;
  int EnumeratorHeight = 200;
  int EnumeratorDateWidth = 75;
};

class TEmailPanel final : public TTabContentsPanel,
                          public IEmailPanel,
                          public IMessageClientPanel,
                          public IEmailReaderPanel,
                          public INewItemsPanel {
 public:
  explicit TEmailPanel(TComponent* AOwner);
  ~TEmailPanel() override;

  // --- What the tab page calls
  void SetDownloadManager(TDownloadManager* aValue) override;
  QString GetErrorText(int aCode) override;
  QString GetErrorTitle(int aCode) override;
  bool IncWaitStatus() override;
  bool CloseQuery(bool aMustClose) override;
  void UpdateCfg() override;
  void SetNextCompFocused() override;
  QString GetTabCaption(int aPageID) override;
  // Idle when nothing runs and the viewer is idle; otherwise busy when aKeepBusy.
  void ResetStatus(bool aKeepBusy);
  void ResetStatus() override { ResetStatus(false); }
  void UpdateTranslation() override;

  // --- Pushes of the window (every e-mail tab of it)
  void UpdatePanelEmail(int aJobID, int aNewItems);
  void UpdateNewItems(int aJobID, int aCount) override { UpdatePanelEmail(aJobID, aCount); }
  void UpdateHeaders(bool aUpdateFolders) override;
  void UpdateSignatures();
  void UpdateAccounts();
  void UpdateMessage(int aMessageID) override;
  void SetClosingTab() override;

  TEmailPanelState& State() { return FState; }
  TEmailThread* Thread() const { return FThread.get(); }
  bool ThreadInitialized() const { return FThreadInitialized; }
  QString StatusText() const;
  bool MessageViewerBusy() const;
  bool ConfigChanged() const { return FConfigChanged; }

  // --- Layout
  const TEmailPanelLayout& Layout() const { return FLayout; }
  void SetPanelArrangement(int aValue);
  void SetAccountsWidth(int aValue);
  void SetEnumeratorWidth(int aValue);
  void SetEnumeratorHeight(int aValue);
  void SetEnumeratorDateWidth(int aValue);
  void ArrangePanels();
  void SaveLayoutSettings();
  void LayoutBtnClick(int aTag);

  // --- Tab tasks
  void LoadSignatures();
  void LoadAccounts();
  void LoadFolders();
  void SaveAccounts();
  void SaveSignatures();
  void EndPanelTask(int aBit);
  // Ends the account's task; when it ran, the status is reset (busy kept).
  bool EndAccountTask(int aAccountID, TEmailCfgTasks aTask);
  // The other tabs of the window, and this one, re-read what changed.
  void RequestUpdatePanelHeaders(bool aUpdateFolders);
  void RequestUpdatePanelSignatures();
  void RequestUpdatePanelAccounts();
  void RequestUnreadCounts(int aFolderID);

  // --- The tree
  bool RebuildAccountTree();
  static bool IsAccountNode(const TTreeNode* aNode);
  static bool IsFolderNode(const TTreeNode* aNode);
  static bool IsPlainFolder(const TTreeNode* aNode);
  // A node below the remote-folders, trash or archive node of its account.
  static bool IsInside(const TTreeNode* aNode, int aImage);
  static TTreeNode* GetAccountNode(TTreeNode* aNode);
  TTreeNode* SelectedNode() const;
  int SelectedAccountID() const;
  int GetNodeFolderID(const TTreeNode* aNode) const;
  TTreeNode* FindAccountOrFolderNode(int aFolderID, int aAccountID) const;
  TTreeNode* FindPlainFolderNode(int aFolderID) const;
  bool CanAddSubfolder(const TTreeNode* aNode) const;
  void RestoreFolderName(int aFolderID);
  // A left press and release on the tree (the connect button or a folder).
  void AccountsTVMouseDown(TTreeNode* aNode, bool aConnectButton);
  void HandleTreeClick(TTreeNode* aNode, bool aConnectButton);
  void SelectTreeNode(TTreeNode* aNode);
  [[nodiscard]] bool CanDropOn(bool aFromList, const TTreeNode* aNode) const;
  void AccountsTVDragDrop(bool aFromList, TTreeNode* aNode);
  // Under a visual style of the user's the selection shows in bold as well.
  void AccountsTVCustomDrawItem(TTreeView& aTree, const TTreeNode* aNode) const;
  // A remote folder is renamed only while its account is connected.
  [[nodiscard]] bool CanRenameFolder(TTreeNode* aNode) const;
  // Asked before the in-place editor opens.
  void AccountsTVEditing(TTreeNode* aNode, bool& aAllowEdit) const;
  // The user typed a new name over the folder's caption.
  void AccountsTVEdited(TTreeNode* aNode, QString& aText);
  void ToggleConnection(int aAccountID);
  // The point (tree pixels) lies on the connect button of an IMAP account's
  // remote-folders node; aAccountID is that account.
  [[nodiscard]] bool HitConnectButton(int X, int Y, int& aAccountID) const;
  // The connect button of the node (remote-folders nodes only), tree pixels.
  [[nodiscard]] bool ConnectButtonRect(TTreeNode* aNode, TRect& aRect) const;

  // --- Folder commands
  void CheckAccounts(int aAccountID);
  void FlagMenuItemClick(int aLabel);
  void AddFolder(TTreeNode* aNode, const QString& aName);
  void DeleteFolder(TTreeNode* aNode);
  void EmptyFolder(TTreeNode* aNode);
  [[nodiscard]] bool ExportMessages(const QString& aPath, int aFolderID);
  [[nodiscard]] bool ImportMessages(const QString& aPath, int aFolderID);
  [[nodiscard]] bool ExportContacts(const QString& aPath, bool aUTF8);
  [[nodiscard]] bool ImportContacts(const QString& aPath);

  // --- The message list
  [[nodiscard]] bool LoadHeaders(int aFolderID, bool aForce);
  void ReloadHeaders(int aFolderID);
  void ShowFilterPanel();
  void HideFilterPanel(bool aReload);
  void ApplyFilter(const TFilterParameters& aParameters);
  void ClearFilter();
  // The filter panel's values.
  TFilterParameters FilterControls() const;
  void ChooseListColumn(const TTreeNode* aNode);
  // The folder's extra flags gain or lose aBits; stored by the coordinator.
  bool IncludeFolderExtraFlags(int aFolderID, int aBits);
  bool ExcludeFolderExtraFlags(int aFolderID, int aBits);
  void ShowRecipientsColumn(bool aRecipients);

  // --- The message
  void LoadMessage(bool aReload);
  void ListKeyUp(int aKey);
  void DeleteMessages();
  void ArchiveMessages();
  void UpdateButtons();
  // 3 reply, 4 forward: the viewer is asked for the message text first.
  void MessageViewerReplyClick(int aEditorAction);
  void MessageViewerTextAvailable();
  // A new message, or the shown draft for editing (a double click edits only).
  void MessageViewerComposeClick(bool aDoubleClick);

  // --- Menus
  // The tree's menu made ready for the selected node; false when it would
  // offer none of its commands.
  [[nodiscard]] bool PrepareAccountsMenu();
  void ShowAccountsMenu(const TPoint& aScreenPoint);
  void PrepareConfigMenu();
  void ConfigBtnClick();
  // The label items made ready for the selected account; false when the menu
  // is not offered (no row or no account selected).
  [[nodiscard]] bool PrepareMessageMenu();
  void ShowMessageMenu(const TPoint& aScreenPoint);
  // nullptr for an index out of range or an item that is not made.
  TMenuItemEx* AccountsMenuItem(int aIndex) const;
  TMenuItemEx* ConfigMenuItem(int aIndex) const;
  // 0 the read mark, 1 to 16 the labels.
  TMenuItemEx* MessageMenuItem(int aIndex) const;
  void ExportMessagesClick();
  void ImportMessagesClick();
  void ImportContactsClick();
  void ExportContactsClick(bool aUTF8);
  void AddSpellChkLangClick();

  // --- The controls, for the tests that play the user
  TTreeViewEx* AccountsTV() const;
  TMessageEnumerator* MessageEnumerator() const { return FMessageEnumerator; }
  TMessageViewer* MessageViewer() const { return FMessageViewer; }
  TPanelEx* EnumeratorPanel() const { return FEnumeratorPanel; }
  TPanel* FilterPanel() const { return FFilterPanel; }
  // 0 the "from" date, 1 the "to" date.
  TDateTimePicker* FilterDate(int aIndex) const { return FFilterDates[aIndex]; }
  // Check, contacts, configuration, add folder, remove folder, custom download.
  TSpeedButton* ToolButton(int aIndex) const;
  TSpeedButton* FilterBtn() const { return FFilterBtn; }
  int MinFilterPnlHeight() const;

  // --- IEmailPanel (the coordinator's and the IMAP threads' calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  qint32 PageID() const override;
  win::DWORD WorkerThreadID() const override { return FThreadID; }
  void SetResponseText(const QString& aResponseText) override { TTabContentsPanel::SetResponseText(aResponseText); }
  TDownloadManager* DownloadManager() override { return TTabContentsPanel::DownloadManager(); }
  void SetEmailConfigList(const TFastList<TEmailConfig>& aConfigList) override;
  void CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aConfigList) override;
  void SetEmailFolderArray(const TEmailFolderArray& aFolders) override;
  void SetHeaderArray(qint32 aFolderID, const TEmailHeaderInfoArray& aHeaders) override;
  bool SetMessage(std::unique_ptr<TArticle>& aMessage, qint32 aMessageID, qint32 aSignatureID,
                  qint32 aFlags) override;
  void CopyToFilterParameters(TFilterParameters& aFilter) override;
  bool GetRenameFolderInfo(qint32 aFolderID, QString& aOldName, QString& aNewName) override;
  bool GetAddFolderInfo(qint32 aParentFolderID, qint32 aAccountID, QString& aName) override;
  bool CopyToSearchParameters(TIMAPSearchParameters& aParameters) override;
  bool HasPendingSearchParameters() override;
  void ClearSearchParameters() override;
  void CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) override;
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) override;
  bool GetSelectedMsgIDs(TIntegerDynArray& aIDs) override;
  bool GetSelectedMsgUIDs(QStringList& aUIDs, qint32& aFolderID) override;
  void ShowProgressPnl() override;
  void HideProgressPnl() override;

  // The options dialog's view of the tab (its copies return whether the lock
  // was taken, where the coordinator's do not).
  IEmailConfigDlgTab& ConfigDlgTab();

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

 private:
  // Building
  void CreateAccountsPanel();
  void CreateButtonPanel();
  void CreateMessagesPanel();
  void CreateEnumeratorPanel();
  void CreateFilterPanel();
  void FilterPanelResize();
  void PlaceFilterPanel();
  void StatusBarDrawPanel(gfx::HDC aDC, const TRect& aRect);
  void AccountsTVAfterPaintItem(gfx::HDC aDC, TTreeNode* aNode, const TRect& aTextRect, const TRect& aRowRect);
  void DrawTreeCountText(gfx::HDC aDC, const QString& aText, const TRect& aTextRect, const TRect& aRowRect);
  void CreateProgressPanel();
  void EnableControls(bool aEnable);
  void ProgressPanelCancelClick();
  void SetProgressPosition(int aPosition);
  void SetProgressMax(int aMax);
  void MessageEnumeratorListDataGet(int aIndex, QString& aSubject, QString& aFrom, QString& aTo, TDateTime& aDate,
                                    int& aFlags);
  void CreateAccountsMenu();
  void CreateConfigMenu();
  void CreateFlagMenu();
  void UpdateMenuTranslation();
  void LoadMenuImages(int aSize);
  // The folder the user picks in the downloads folder; empty when cancelled.
  QString PickDirectory(int aCaptionSlot) const;
  // The button bar's dialogs.
  void AddressBookBtnClick();
  void SettingsClick();
  void AskNewFolderName();
  void DeleteSelectedFolder();
  // The custom download dialog for the selected folder; true when it was
  // confirmed and the download asked for.
  bool CustomMsgDownload();
  void CreateEmailThread();
  void DestroyEmailThread();
  // A running export or import writes to this tab's window: stopped before the
  // coordinator goes.
  void StopProcessing();
  int Scaled(int aPixels) const;
  // A drag that started in the message list (else in the tree).
  bool FromMessageList(const TObject* aSource) const;

  // Commands: under the state's StatusCS the task begins and, only then, the
  // tab turns busy and the command is posted.
  bool PostCommand(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  bool PostAccountCommand(int aAccountID, TEmailCfgTasks aTask, win::UINT aMsg, win::WPARAM aWParam,
                          win::LPARAM aLParam);
  void PostPanelCommand(int aBit, win::UINT aMsg);
  void Refresh();
  void AfterAccountTaskEnded(int aAccountID, TEmailCfgTasks aTask);
  int HeaderLParam(int aAccountID) const;
  template <class F>
  void ForEachEmailTab(F aCall);

  // Replies
  void HandleThreadReady();
  void HandleFoldersLoaded();
  void HandleHeaders(int aFolderID, int aAccountID, TEmailCfgTasks aTask);
  void HandleMessageLoaded(int aAccountID, int aMessageID);
  void HandleFailure(int aCode, int aAccountID);
  void HandleAccountsSaved(bool aOk);
  void HandleNewMessages(quint32 aPacked, int aCount);
  void HandleDatabaseJobDone(win::UINT aMsg, bool aOk, int aFolderID);
  // The list shows the rows the thread handed over, keeping the selection and
  // the top row by message id.
  void ShowHeaderRows(bool aRepaint);
  void AddFolderNodes(TTreeNode* aParentNode, int aParentFolderID, bool aIMAP, const TEmailFolderArray& aFolders,
                      int aDepthLeft);
  void RunAccountWizard();

  TEmailPanelState FState;
  std::unique_ptr<TEmailPanelConfigDlgTab> FConfigDlgTab;
  std::unique_ptr<TEmailThread> FThread;
  TEmailPanelLayout FLayout;
  bool FThreadInitialized = false;
  bool FShowAccWizard = true;
  bool FMustRefreshTab = false;
  bool FConfigChanged = false;
  bool FArrangingPanels = false;
  bool FResetingFilter = false;
  bool FClickingFolders = false;
  bool FAccConnectBtnClick = false;
  bool FDraggingFolders = false;
  int FClickedFolderID = 0;
  int FEditorAction = 0;
  // The list's sort keys as the header commands pack them; the main thread
  // copies them here whenever the user sorts.
  std::atomic<qint32> FHeaderOrder{0};
  // Messages the viewer refused because the user had moved on; their failure
  // reports show no box.
  std::atomic<int> FStaleMessageRefusals{0};

  // The controls (owned by the panel through the component tree).
  TPanelEx* FAccountsPanel = nullptr;
  TPanel* FButtonPanel = nullptr;
  TSpeedButton* FToolButtons[6] = {};
  TEmailStatusBar* FStatusBar = nullptr;
  TEmailAccountsTree* FAccountsTV = nullptr;
  std::unique_ptr<TBitmap> FConnectBitmap;  // the 13 x 13 connect glyph
  TImageList* FAccsImageList = nullptr;
  TGripSplitter* FGripSplitter1 = nullptr;
  TPanelEx* FMessagesPanel = nullptr;
  TPanelEx* FEnumeratorPanel = nullptr;
  TPanel* FEnumButtonPanel = nullptr;
  TSpeedButton* FLayoutLeftBtn = nullptr;
  TSpeedButton* FLayoutTopBtn = nullptr;
  TSpeedButton* FFilterBtn = nullptr;
  TPanel* FFilterPanel = nullptr;
  TLabel* FFilterLabels[6] = {};
  TEdit* FFilterEdits[4] = {};  // from, to, subject, text
  TDateTimePicker* FFilterDates[2] = {};
  TSpeedButton* FFilterApplyBtn = nullptr;
  TSpeedButton* FFilterClearBtn = nullptr;
  TMessageEnumerator* FMessageEnumerator = nullptr;
  TGripSplitter* FGripSplitter2 = nullptr;
  TMessageViewer* FMessageViewer = nullptr;
  TProgressPanel* FProgressPanel = nullptr;
  TPopupMenuEx* FAccountsMenu = nullptr;
  TMenuItemEx* FAccountsMenuItems[EMAIL_MENU_COUNT] = {};
  TPopupMenuEx* FConfigMenu = nullptr;
  TImageList* FConfigMenuImageList = nullptr;
  TMenuItemEx* FConfigMenuItems[EMAIL_CONFIG_COUNT] = {};
  TPopupMenuEx* FEnumMenu = nullptr;
  TImageList* FEnumMenuImageList = nullptr;
  TMenuItemEx* FEnumMenuItems[17] = {};
};

// Makes the e-mail tab's panel (page type 2) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateEmailPanel(TBrowserTabPage& aPage);
