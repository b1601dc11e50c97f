#pragma once
// The small modal window that files a new bookmark: the tree of every bookmark
// folder, the bookmark's name and address, buttons to create a folder under the
// selected one and to delete the selected one, OK and Cancel. OK inserts the
// bookmark into the selected folder. The database work runs on a worker of its own
// (uCommonBookmarkFolderSelectorThread); the window holds a request out at a time.
//
// InfoCS guards the folder list, the bookmark copy and the folder name and id,
// which the worker reads; StatusCS guards the status. Never held together.
#include <QString>
#include <memory>

#include "bookmarks/uBookmarkList.h"
#include "bookmarks/uCommonBookmarkFolderSelectorThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uResourcelessChildForm.h"

class TCommonBookmarkFolderSelectorLauncher;
class TImageList;
class TSpeedButton;
class TTreeNode;
class TTreeViewEx;

// An edit box of the window: it keeps Enter and Escape to itself and drops them,
// so neither reaches OK or Cancel from inside the box.
class TFolderSelectorEdit : public TEdit {
 public:
  using TEdit::TEdit;

 protected:
  void WndProc(TMessage& aMessage) override;
};

class TCommonBookmarkFolderSelectorForm : public TResourcelessChildFormEx, public IBookmarkFolderSelectorForm {
 public:
  explicit TCommonBookmarkFolderSelectorForm(TComponent* AOwner);
  ~TCommonBookmarkFolderSelectorForm() override;
  void AfterConstruction() override;
  void AfterCreation() override;

  int Status() const;
  TCommonBookmarkFolderSelectorLauncher* FrmLauncher() const { return FFrmLauncher; }
  void SetFrmLauncher(TCommonBookmarkFolderSelectorLauncher* aValue) { FFrmLauncher = aValue; }
  // Keeps a copy of aBookmark and shows its name and address.
  void SetBookmark(const TCommonBookmark& aBookmark);
  bool Updated() const { return FUpdated; }
  bool Saving() const { return FSaving; }

  bool CopyFromList(TBookmarkList& aList) override;
  bool CopyFolderInfo(QString& aName, unsigned& aID) override;

  void UpdateControls();
  void AddFolderBtnClick();
  void RemoveFolderBtnClick();
  void OKBtnClick();
  void CancelBtnClick();

  // The controls, as the window builds them.
  TImageList* FImageList = nullptr;
  TTreeViewEx* FFoldersTV = nullptr;
  TPanel* FFoldersBtnPnl = nullptr;
  TSpeedButton* FAddFolderBtn = nullptr;
  TSpeedButton* FRemoveFolderBtn = nullptr;
  TPanel* FBottomButtonPnl = nullptr;
  TLabel* FNameLbl = nullptr;
  TLabel* FURILbl = nullptr;
  TFolderSelectorEdit* FNameEdt = nullptr;
  TFolderSelectorEdit* FURIEdt = nullptr;
  TButton* FOkBtn = nullptr;
  TButton* FCancelBtn = nullptr;

 protected:
  virtual void CreateThread() {}
  virtual void CreateBookmark() {}
  virtual void ShowBookmarkInfo() {}
  virtual void AddFolderNodes(TTreeNode* /*aParentNode*/, int /*aParentID*/, int /*aFirstIndex*/) {}
  virtual bool GetFolderInfo() { return false; }
  virtual void SaveBookmarkInfo() {}

  void WndProc(TMessage& aMessage) override;
  void SetStatus(int aValue);
  // Posts a command to the worker; the first load waits for the worker's ready.
  [[nodiscard]] bool SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void LoadFolders();
  void UpdateCursor();
  void ResizeBottomStrip();
  void FillTree(int aRootID);
  void FolderReply(bool aSuccess, int aErrorSlot);

  std::unique_ptr<TCriticalSectionWrapper> InfoCS;
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  int FStatus = 0;                             // under StatusCS
  TBookmarkList FFolderList;                   // under InfoCS; owns its entries
  std::unique_ptr<TCommonBookmark> FBookmark;  // under InfoCS
  TCommonBookmarkFolderSelectorLauncher* FFrmLauncher = nullptr;
  std::unique_ptr<TCommonBookmarkFolderSelectorThread> FThread;
  win::DWORD FThreadID = 0;
  int FRootID = 0;
  unsigned FFolderID = 0;  // under InfoCS
  QString FFolderName;     // under InfoCS
  bool FClosing = false;
  bool FButtonClicked = false;
  bool FSaving = false;
  bool FUpdated = false;
  bool FThreadReady = false;
  bool FLoadPending = false;
};

class TCommonBookmarkFolderSelectorLauncher {
 public:
  virtual ~TCommonBookmarkFolderSelectorLauncher() = default;
  TCommonBookmarkFolderSelectorForm* DialogFrm() const { return FDialogFrm; }
  void SetDialogFrm(TCommonBookmarkFolderSelectorForm* aValue) { FDialogFrm = aValue; }

 protected:
  TCommonBookmarkFolderSelectorForm* FDialogFrm = nullptr;
};
