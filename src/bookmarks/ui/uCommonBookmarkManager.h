#pragma once
// The modal window in which a whole bookmark collection is edited at once: a tree
// of the collection where entries are renamed, deleted, reordered, added and moved
// by drag and drop, on a copy that OK hands over to be stored in one go, with XBEL
// import and export in its tools menu. This base carries the rules shared by every
// kind of bookmark; loading, the worker thread, the edit dialog of a bookmark,
// adding and saving belong to each kind's window.
//
// The tree is a view of the list: each edit changes the entries' parent ids and
// positions and the tree is built again from them through a parent -> children
// map, so a folder moved into a folder with a higher id keeps its entries.
// While a load, import, export or save runs (Status 2) the tree refuses edits and
// drops. StatusCS guards FStatus only.
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>
#include <memory>

#include "bookmarks/uBookmarkList.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uResourcelessChildForm.h"

class TButton;
class TImageList;
class TMenuItemEx;
class TPopupMenu;
class TSpeedButton;
class TTreeNode;
class TTreeViewEx;

// The window's status: waiting for its worker, idle, or a task under way.
constexpr int MANAGER_STATUS_IDLE = 0;
constexpr int MANAGER_STATUS_STARTING = 1;
constexpr int MANAGER_STATUS_BUSY = 2;

// The id of a collection that has not been loaded, and the highest id of an empty list.
constexpr int kNoBookmarkID = -2147483647 - 1;

class TCommonBookmarkManager : public TResourcelessChildFormEx {
 public:
  explicit TCommonBookmarkManager(TComponent* AOwner);
  ~TCommonBookmarkManager() override;
  void AfterCreation() override;

  int Status() const;
  void SetStatus(int aValue);
  bool ShowImportWarning() const { return FShowImportWarning; }
  void SetShowImportWarning(bool aValue) { FShowImportWarning = aValue; }
  bool Modified() const { return FModified; }
  bool Saving() const { return FSaving; }
  int RootBookmarkID() const { return FRootBookmarkID; }
  TBookmarkList& BookmarkList() { return FBookmarkList; }

  // Node tests.
  TCommonBookmark* BookmarkOf(const TTreeNode* aNode) const;
  bool IsBookmarkNode(const TTreeNode* aNode) const { return BookmarkOf(aNode) != nullptr; }
  bool IsRootNode(const TTreeNode* aNode) const;
  bool IsFolderNode(const TTreeNode* aNode) const;
  bool IsBookmarkItemNode(const TTreeNode* aNode) const;
  // The node showing that entry; nullptr when none does.
  // The highest id of the list; kNoBookmarkID for an empty one.
  int GetMaxBookmarkID() const;

  // The node operations; false and no change for a node they do not serve.
  virtual bool RenameItem(TTreeNode* aNode);
  virtual bool DeleteItem(TTreeNode* aNode);
  virtual bool MoveItemUp(TTreeNode* aNode);
  virtual bool MoveItemDown(TTreeNode* aNode);
  virtual bool MoveItemTo(TTreeNode* aSource, TTreeNode* aTarget);
  // The tree's drop: the selected node onto aTarget, refused onto itself, into its
  // own subtree and while busy.
  void DropNode(TTreeNode* aTarget);
  // The tree's Delete key.
  void TreeKeyUp(int aKey, TShiftState aShift);
  void TreeDblClick();

  void UpdateControls();
  void UpdateScreenCursor();
  void AddItemBtnClick();
  void RemoveBtnClick();
  void AddDirBtnClick();
  void EditBtnClick();
  void UpBtnClick();
  void DownBtnClick();
  void OkBtnClick();
  void CancelBtnClick();
  void ImportXBELClick();
  void ExportXBELClick();

  // The controls, as the window builds them.
  TPanel* FUpperButtonPnl = nullptr;
  TSpeedButton* FAddItemBtn = nullptr;
  TSpeedButton* FRemoveBtn = nullptr;
  TSpeedButton* FAddDirBtn = nullptr;
  TSpeedButton* FEditBtn = nullptr;
  TSpeedButton* FUpBtn = nullptr;
  TSpeedButton* FDownBtn = nullptr;
  TSpeedButton* FToolsBtn = nullptr;
  TPopupMenu* FPopupMenu = nullptr;
  TMenuItemEx* FImportXBELMI = nullptr;
  TMenuItemEx* FExportXBELMI = nullptr;
  TPanel* FLowerButtonPnl = nullptr;
  TButton* FOkBtn = nullptr;
  TButton* FCancelBtn = nullptr;
  TTreeViewEx* FBookmarksTv = nullptr;
  TImageList* FImageList = nullptr;

 protected:
  virtual void CreateControls();
  virtual void CreatePopupMenu();
  virtual void CreateThread() {}
  virtual void DestroyThread() {}
  virtual void DetachViewer() {}
  virtual bool LoadBookmarks() { return false; }
  virtual bool UpdateToolButtons();
  virtual void LoadButtonImages();
  virtual int NodeImage(const TCommonBookmark& aBookmark) const;
  virtual void EditBookmarkItem(TTreeNode* /*aNode*/, TCommonBookmark* /*aBookmark*/) {}
  virtual void ImportFromFile(const QString& /*aFileName*/) {}
  virtual void ExportToFile(const QString& /*aFileName*/) {}
  virtual void SaveBookmarks() {}
  virtual void ProcessSelectedItem() {}
  virtual void AddNewItem() {}
  // What the kind's window shows after the collection (the web window's speed dial).
  virtual void AddOtherNodes() {}
  // The kind's saved answer and its other messages.
  void WndProc(TMessage& aMessage) override;
  void BookmarksSaved(bool aSuccess);

  // Builds the tree again from the list, keeping what was expanded and selected.
  void RebuildTree();
  // A new node for the entry (or for any other data of the kind's window).
  TTreeNode* AddBookmarkNode(TTreeNode* aParent, TCommonBookmark* aBookmark);
  // The entries of one folder in tree order, bookmark nodes only.
  QVector<TCommonBookmark*> ChildEntries(const TTreeNode* aNode) const;
  // Sets positions 0, 1, 2, ... in the given order.
  static void RenumberEntries(const QVector<TCommonBookmark*>& aEntries);
  void RenumberChildPositions(const TTreeNode* aNode);
  // The entry's folder id as the tree shows it: the root's id for top-level entries.
  int FolderIDOf(const TTreeNode* aNode) const;
  // Files a new or moved entry in aFolderNode: at aIndex among its entries, or last.
  void PlaceEntry(TCommonBookmark* aEntry, TTreeNode* aFolderNode, int aIndex = -1);
  // Appends a new entry (the list owns it) with the next id.
  TCommonBookmark* AppendEntry(std::unique_ptr<TCommonBookmark> aEntry);
  // The target node of a new entry at aNode: the root, aNode's folder or aNode itself.
  TTreeNode* FolderNodeFor(TTreeNode* aNode) const;
  bool Busy() const { return Status() != MANAGER_STATUS_IDLE; }
  [[nodiscard]] bool SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void SetThreadID(win::DWORD aValue) { FThreadID = aValue; }
  void SetModified() { FModified = true; }
  void SetSaving(bool aValue) { FSaving = aValue; }
  void SetRootBookmarkID(int aValue);
  // The proposed name of an export: the text, " (", the date, ").", the extension.
  static QString ProposedExportName(const QString& aText, const QString& aExtension);
  // A save dialog over the window with aFilter, the proposed name and the overwrite
  // question; true with the chosen path.
  bool AskExportFile(const QString& aFilter, const QString& aExtension, const QString& aProposed, QString& aPath);
  bool AskImportFile(const QString& aFilter, const QString& aExtension, QString& aPath);

  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  int FStatus = MANAGER_STATUS_STARTING;  // under StatusCS
  TBookmarkList FBookmarkList;            // owns its entries
  // What the root node stands for; never an entry of the list.
  std::unique_ptr<TCommonBookmark> FRootBookmark;
  int FRootBookmarkID = kNoBookmarkID;
  int FFileItemIndex = 0;
  int FFolderItemIndex = 0;
  bool FClosing = false;
  bool FButtonClicked = false;
  QHash<std::intptr_t, TCommonBookmark*> FNodeBookmarks;  // the entries the tree shows

 private:
  void ResizeLowerStrip();
  void ResizeUpperStrip();
  void AddTreeNodes(TTreeNode* aRootNode);
  TTreeNode* NodeAt(int aY) const;

  win::DWORD FThreadID = 0;
  bool FModified = false;
  bool FSaving = false;
  bool FShowImportWarning = false;
};
