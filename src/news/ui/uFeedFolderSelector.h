#pragma once
// The window in which a feed found on a web page is subscribed: the tree of feed
// folders kept in feeds.db, buttons that add and remove folders, the feed's name
// and address, and OK, which stores the subscription in the selected folder. The
// window never touches the database: its worker thread does every step and
// answers each command with one posted reply.
//
// Main thread, except the three copy operations, which the worker calls; they and
// every main-thread reader of the same fields hold InfoCS.
#include <QString>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFeedRecords.h"
#include "foundation/uMessageRecords.h"
#include "news/ui/uFeedFolderSelectorThread.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uResourcelessChildForm.h"

class TFeedFolderSelectorLauncher;
class TImageList;
class TTreeNode;
class TTreeViewEx;

class TFeedFolderSelectorForm final : public TResourcelessChildFormEx, public IFeedFolderSelectorDialog {
 public:
  explicit TFeedFolderSelectorForm(TComponent* AOwner);
  ~TFeedFolderSelectorForm() override;

  // The service object the worker uses; nullptr: no worker, nothing is posted.
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }
  void AfterCreation() override;
  void SetFeedSubscription(const TFeedSubscription& aValue);
  TFeedSubscription FeedSubscription();
  TFeedFolderSelectorLauncher* FrmLauncher() const { return FFrmLauncher; }
  void SetFrmLauncher(TFeedFolderSelectorLauncher* aValue) { FFrmLauncher = aValue; }
  int Status();
  bool Saving() const { return FSaving; }
  bool Updated() const { return FUpdated; }
  // An insert was answered with a failure.
  bool InsertFailed() const { return FInsertFailed; }

  // --- IFeedFolderSelectorDialog (the worker's calls)
  win::HWND Handle() override { return TWinControl::Handle(); }
  bool CopyFromFolder(const TFeedFolder& aRootFolder) override;
  bool CopyFolderInfo(QString& aFolderName, int& aFolderID) override;
  bool CopyFeedSubscription(TFeedSubscription& aSubscription) override;

  // --- The user's actions
  void FoldersTVClick();
  void AddFolderBtnClick();
  void RemoveFolderBtnClick();
  void FoldersTVEdited(TTreeNode* aNode, const QString& aText);
  void OkBtnClick();
  void CancelBtnClick();
  void UpdateButtons();

  TTreeViewEx* FoldersTV() const { return FFoldersTV; }
  TSpeedButton* AddFolderBtn() const { return FAddFolderBtn; }
  TSpeedButton* RemoveFolderBtn() const { return FRemoveFolderBtn; }
  TEdit* NameEdt() const { return FNameEdt; }
  TEdit* URIEdt() const { return FURIEdt; }
  TButton* OkBtn() const { return FOkBtn; }
  TButton* CancelBtn() const { return FCancelBtn; }

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void CreateControls();
  void CreateBottomButtonPanel();
  void CreateFoldersButtonPanel();
  void LoadImages();
  void BottomButtonPnlResize();
  void CreateThread();
  void DestroyThread();
  void SetStatus(int aValue);
  bool SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam = 0);
  void RequestFolders();
  void ShowFolders();
  void AddFolderNode(TTreeNode* aParent, const TFeedFolder& aFolder);
  void SetFolderInfo(const QString& aName, int aID);
  void SetSubscriptionFolderID(int aID);
  bool HasSubscriptionLink();
  int SelectedFolderID() const;
  void UpdateCursor();
  void HandleFoldersLoaded(bool aDone);
  void HandleFolderCommandReply(bool aDone, int aErrorSlot);
  void HandleSubscriptionSaved(bool aDone);

  // Guards FRootFolder, FFeedSubscription, FFolderID and FFolderName.
  TCriticalSectionWrapper InfoCS;
  // Guards FStatus.
  TCriticalSectionWrapper StatusCS;
  int FStatus = 0;
  std::unique_ptr<TFeedFolder> FRootFolder;
  TFeedSubscription FFeedSubscription;
  TFeedFolderSelectorLauncher* FFrmLauncher = nullptr;
  TDownloadManager* FDownloadManager = nullptr;
  std::unique_ptr<TFeedFolderSelectorThread> FThread;
  win::DWORD FThreadID = 0;
  int FFolderID = 0;
  QString FFolderName;
  bool FClosing = false;
  bool FButtonClicked = false;
  bool FSaving = false;
  bool FUpdated = false;
  bool FInsertFailed = false;

  TImageList* FImageList = nullptr;
  TTreeViewEx* FFoldersTV = nullptr;
  TPanel* FFoldersBtnPnl = nullptr;
  TSpeedButton* FAddFolderBtn = nullptr;
  TSpeedButton* FRemoveFolderBtn = nullptr;
  TPanel* FBottomButtonPnl = nullptr;
  TLabel* FNameLbl = nullptr;
  TLabel* FURILbl = nullptr;
  TEdit* FNameEdt = nullptr;
  TEdit* FURIEdt = nullptr;
  TButton* FOkBtn = nullptr;
  TButton* FCancelBtn = nullptr;
};

class TFeedFolderSelectorLauncher {
 public:
  TFeedFolderSelectorLauncher() = default;
  TFeedFolderSelectorLauncher(const TFeedFolderSelectorLauncher&) = delete;
  TFeedFolderSelectorLauncher& operator=(const TFeedFolderSelectorLauncher&) = delete;
  ~TFeedFolderSelectorLauncher();

  // Shows the selector modally over aParentForm for a copy of aSubscription
  // (never written). True once the dialog ended, whether it stored the feed or the
  // user cancelled; false when the dialog failed or the insert failed.
  bool Execute(TCustomForm* aParentForm, TDownloadManager* aManager, const TFeedSubscription& aSubscription);
  TFeedFolderSelectorForm* DialogFrm() const { return FDialogFrm; }
  void SetDialogFrm(TFeedFolderSelectorForm* aValue) { FDialogFrm = aValue; }

 private:
  TFeedFolderSelectorForm* FDialogFrm = nullptr;
};
