#pragma once
// The common base of the FTP tab's two panes: a row of speed buttons, a folder
// tree, a splitter and a file list, stacked top to bottom, over a tree of file
// information nodes (the model) with one node per root, drive, folder and file
// listed so far. The base owns what does not depend on where the files live: the
// controls, the model and its IDs, the mapping between the model and the two
// views, sorting, the menus, the name dialogs with their checks, the busy status
// and a request store from which a worker fetches the paths of a pending
// operation. Everything that touches a file system is a virtual operation of the
// subclasses; the base never performs one itself.
//
// Main thread, except the four Copy... methods, which workers call.
// RootNodeCS guards the model (FRootNode and below); the file list's painting
// takes it. RequestCS guards the request store. Lock order: RootNodeCS before the
// file list's sort-order lock; RequestCS is never taken while RootNodeCS is held.
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uTransferRecords.h"
#include "ftp/uFileInfoNode.h"
#include "ui/controls/uWinControlEx.h"

class TDownloadManager;
class TFileEnumerator;
class TGripSplitter;
class TImageList;
class TMenuItemEx;
class TPanel;
class TPopupMenuEx;
class TSpeedButton;
class TTreeNode;
class TTreeViewEx;

// Statuses of an explorer.
constexpr int EXPLORER_STATUS_IDLE = 0;
constexpr int EXPLORER_STATUS_NOT_READY = 1;
constexpr int EXPLORER_STATUS_BUSY = 2;

// "No node": IDs are unsigned 32-bit with all bits set as the sentinel.
constexpr quint32 NO_NODE_ID = 0xFFFFFFFF;

// The tree's images: folder, drive, root.
constexpr int TREE_IMAGE_FOLDER = 0;
constexpr int TREE_IMAGE_DRIVE = 1;
constexpr int TREE_IMAGE_ROOT = 2;

class TDirectoryExplorer : public TWinControlEx {
 public:
  explicit TDirectoryExplorer(TComponent* AOwner);
  ~TDirectoryExplorer() override;

  // The owner calls it once, after setting the parent.
  virtual void AfterCreation();
  virtual void EnableComponents();
  virtual void UpdateTranslation();

  // --- For the owner
  // Empties the request store and returns to idle.
  void ResetStatus();
  // Frees the model and empties both views.
  void Clear();
  // Replaces the model by a root and a chain of folders for aPath; the deepest
  // folder's ID, NO_NODE_ID when none was made (the model is kept for an empty path).
  quint32 AddPathInfoNode(const QString& aPath);
  // The tree made again from the whole model.
  void FillTreeWithFileInfo();
  // None of the three loads a folder.
  void SelectFolder(quint32 aID);
  void SelectRootNode();
  void SelectParentFolder();
  // The selected folder is requested again.
  void ClickFolders();
  // NO_NODE_ID: the selected folder.
  void RefreshChildren(quint32 aFolderID);
  // Reloads the folder that holds the node; nothing for the root.
  void RefreshSiblings(quint32 aID);
  // The selected files as transfer records, with SrcPath the folder's path
  // ending in the separator.
  bool GetSelectedFileInfoArray(TSelectedFileInfoArray& aArray);

  // --- For workers (any thread): the request's data, only for its ID.
  bool CopyRequestedFolderPath(quint32 aFolderID, QString& aRsltFolderPath);
  // Moves the paths of a pending delete into aPathSL (appended).
  bool CopyRequestedFilePath(quint32 aFileID, QStringList& aPathSL);
  bool CopyRequestedRenameFolderPath(quint32 aFolderID, QString& aOldPath, QString& aNewPath);
  bool CopyRequestedRenameFilePath(quint32 aFileID, QString& aOldPath, QString& aNewPath);

  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(TDownloadManager* aValue);

  int Status() const { return FStatus.load(); }
  void SetStatus(int aValue) { FStatus.store(aValue); }
  quint32 FolderID() const;
  void SetFolderID(quint32 aValue);
  quint32 FileID() const;
  void SetFileID(quint32 aValue);
  quint32 LastID() const;

  // --- The selection (NO_NODE_ID, -1 or empty when none)
  quint32 SelectedID() const;
  quint32 SelectedParentID() const;
  int SelectedLevel() const;
  int SelectedImgIdx() const;
  bool SelectedIsRoot() const { return SelectedID() == 0; }
  bool SelectedIsFolder() const { return SelectedImgIdx() == TREE_IMAGE_FOLDER; }
  bool SelectedIsDrive() const { return SelectedImgIdx() == TREE_IMAGE_DRIVE; }
  bool SelectedIsFile() const;
  QString SelectedFolderPath();
  QString SelectedFolderName();
  quint32 SelectedFileID();
  QString SelectedFilePath();
  QString SelectedFileName();
  quint32 SelectedFileSize();
  QChar Separator() const { return GetSeparator(); }
  QString RootInfoNodeName() const { return GetRootInfoNodeName(); }

  TTreeViewEx* FoldersTv() const { return FFoldersTv; }
  TFileEnumerator* FilesEn() const { return FFilesEn; }
  TPanel* ButtonPnl() const { return FButtonPnl; }
  TPopupMenuEx* FoldersMenu() const { return FFoldersMenu; }
  TPopupMenuEx* FilesMenu() const { return FFilesMenu; }

  TNotifyEvent OnNodeClicked, OnNodeDblClicked, OnListDblClicked, OnUpdated;

  // The buttons and menu items, in the order they are made.
  TSpeedButton *FRefreshBtn = nullptr, *FAddFolderBtn = nullptr, *FDeleteFolderBtn = nullptr,
               *FRenameFolderBtn = nullptr, *FDeleteFileBtn = nullptr, *FRenameFileBtn = nullptr;
  TMenuItemEx *FRefreshFolderMI = nullptr, *FAddFolderMI = nullptr, *FDeleteFolderMI = nullptr,
              *FRenameFolderMI = nullptr, *FDeleteFileMI = nullptr, *FRenameFileMI = nullptr;

 protected:
  // --- What the subclasses supply
  virtual void CreateControls();
  virtual void CreateButtons();
  // Frees the model and the request store, then begins the locks' tear-down.
  void DestroyObjects();
  // The node's full path; called with RootNodeCS held.
  virtual QString GetNodePath(const TFileInfoNode* /*aNode*/) { return QString(); }
  virtual QChar GetSeparator() const { return QLatin1Char('/'); }
  virtual QString GetRootInfoNodeName() const { return QString(); }
  virtual void ArrangeButtons() {}
  virtual void FillTree() {}
  virtual void InitializeRootNode() {}
  virtual void LoadImages();
  // True when a listing was started (its entries are shown when it ends); false
  // makes the base show the folder's entries from the model at once.
  virtual bool RequestFolderContents(quint32 /*aFolderID*/, const QString& /*aFolderPath*/, bool /*aUpdated*/) {
    return false;
  }
  virtual bool DeleteFiles(quint32 /*aFileID*/, const QStringList& /*aPaths*/) { return false; }
  virtual bool DeleteFolder(quint32 /*aFolderID*/, const QString& /*aPath*/) { return false; }
  virtual bool CreateFolder(quint32 /*aFolderID*/, const QString& /*aPath*/) { return false; }
  virtual bool RenameFolder(quint32 /*aFolderID*/, const QString& /*aOldPath*/, const QString& /*aNewPath*/) {
    return false;
  }
  virtual bool RenameFile(quint32 /*aFileID*/, const QString& /*aOldPath*/, const QString& /*aNewPath*/) {
    return false;
  }
  // Enables the folder menu's items for the selection; false: no menu.
  virtual bool UpdateFoldersMenu();

  // --- Helpers of the subclasses
  void PlaceButton(TSpeedButton* aButton, int& aLeft, int aTop);
  void UpdateCursor();
  // RootNodeCS held by the caller.
  bool CreateRootInfoNode(const QString& aName);
  quint32 AddPathNodes(TFileInfoNode* aParent, const QString& aPath);
  void AddChildTreeNodes(TTreeNode* aTreeNode, const TFileInfoNode* aNode);
  // Taking RootNodeCS themselves.
  TTreeNode* AddTreeNode(TTreeNode* aParentNode, const QString& aCaption, quint32 aID, int aImageIndex);
  void RebuildTree();
  // Deletes the tree node's children; a selection among them moves to it.
  void DeleteTreeChildren(TTreeNode* aTreeNode);
  void ClearFolder(quint32 aFolderID);
  // Replaces the folder's children by copies of the entries (the caller keeps them).
  bool AddFileInfoNodes(quint32 aFolderID, const TFastList<TFileInfoNode>& aList);
  void AddFolderTreeNodes(quint32 aFolderID);
  void ShowFolderFiles(quint32 aFolderID);
  // Depth-first below aNode (aNode itself not tested).
  static bool FindFolderNode(TFileInfoNode* aNode, quint32 aID, bool aIsFolder, TFileInfoNode*& aFound);
  static bool FindNode(TFileInfoNode* aNode, quint32 aID, TFileInfoNode*& aFound);
  // The root for 0, else the folder (or any node) of that ID; RootNodeCS held.
  TFileInfoNode* ModelFolder(quint32 aID);
  TFileInfoNode* ModelNode(quint32 aID);
  TTreeNode* FindTreeNode(quint32 aID) const;
  quint32 NextID() { return FDirIDGenerator++; }
  TFileInfoNode* RootNode() const { return FRootNode.get(); }
  TImageList* ImageList() const { return FImageList; }
  // The explorer's form, over which boxes and dialogs show; 0 without one.
  win::HWND ParentFormHandle() const;

  // --- Handlers
  void FoldersTvClick();
  void FoldersTvDblClick();
  void FoldersTvMouseUp(TMouseButton aButton, int X, int Y);
  void FoldersTvKeyUp(int aKey);
  void FilesEnListClick();
  void FilesEnListDblClick();
  void FilesEnListKeyUp(int aKey);
  void FilesEnListMouseUp(TMouseButton aButton, int X, int Y);
  void FilesEnHeaderClick();
  void FilesEnListDataGet(int aIndex, QString& aName, qint64& aSize, TDateTime& aDate);
  int FilesEnListDataFind(const QString& aFindString);
  void RefreshBtnClick() { RefreshChildren(NO_NODE_ID); }
  void AddFolderBtnClick();
  void DeleteFolderBtnClick();
  void RenameFolderBtnClick();
  void DeleteFileBtnClick();
  void RenameFileBtnClick();
  bool ChildNameExists(quint32 aFolderID, const QString& aName);

  std::unique_ptr<TCriticalSectionWrapper> RootNodeCS;
  std::unique_ptr<TCriticalSectionWrapper> RequestCS;
  // The request store, under RequestCS.
  QString FFolderPath;
  QString FOldFolderPath, FNewFolderPath;
  QStringList FFilePaths;
  QString FOldFilePath, FNewFilePath;
  quint32 FFolderID = NO_NODE_ID;
  quint32 FFileID = NO_NODE_ID;
  quint32 FLastID = NO_NODE_ID;

  TPanel* FButtonPnl = nullptr;
  TTreeViewEx* FFoldersTv = nullptr;
  TGripSplitter* FGripSplitter = nullptr;
  TFileEnumerator* FFilesEn = nullptr;
  TImageList* FImageList = nullptr;
  TPopupMenuEx* FFoldersMenu = nullptr;
  TPopupMenuEx* FFilesMenu = nullptr;

 private:
  struct TSelectedNodeInfo {
    quint32 ID = NO_NODE_ID;
    QString Path;
    bool Updated = false;
    bool Found = false;
  };
  TSelectedNodeInfo GetSelectedNodeInfo();
  // The file at list index aIndex of the folder (its aIndex-th non-folder child).
  TFileInfoNode* FileAt(TFileInfoNode* aFolder, int aIndex) const;
  void SortSelectedFolder();
  void ClearFileList();
  void ShowInformation(const QString& aTitle, const QString& aText);
  bool AskConfirmation(const QString& aTitle, const QString& aText);
  // The name dialog's text on OK; false on Cancel or without a form.
  bool AskName(int aCaptionSlot, int aLabelSlot, const QString& aText, QString& aName);
  void RequestSelected(const TSelectedNodeInfo& aInfo);

  std::atomic<int> FStatus{EXPLORER_STATUS_NOT_READY};
  quint32 FDirIDGenerator = 1;
  std::unique_ptr<TFileInfoNode> FRootNode;  // under RootNodeCS
  TDownloadManager* FDownloadManager = nullptr;
};
