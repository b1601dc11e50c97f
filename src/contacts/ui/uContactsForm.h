#pragma once
// The base of the two contacts windows (the contacts manager and the
// select-contact dialog): the window's own copy of the contact folder tree,
// loaded from contacts.db through the service object, the folder tree view
// and the contact list of the selected folder, folder renames, and the check
// before a save that the stored tree did not change while the window was open.
// The derived window builds the tree view and the list; the base works with
// them through its fields.
//
// Main thread only; the database thread answers by posting to the window.
// ContactsCS guards FRootFolder and the whole tree under it; StatusCS guards
// FStatus. The copies to and from the database thread run while the window
// holds ContactsCS, and take the thread's lock inside: the window's first.
#include <QString>
#include <memory>

#include "contacts/uContactFolder.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "ui/dialogs/uResourcelessChildForm.h"

class TButton;
class TContactEnumerator;
class TImageList;
class TPanel;
class TSpeedButton;
class TTreeNode;
class TTreeViewEx;
class TWinControl;

constexpr int kNoContactID = static_cast<int>(0x80000000);

class TContactsForm : public TResourcelessChildFormEx {
 public:
  explicit TContactsForm(TComponent* AOwner);
  ~TContactsForm() override;

  // Builds the controls and sends the load request; the launcher calls it once
  // the size and position are set.
  void AfterCreation() override;
  void UpdateTranslation() override;

  int Status() const;
  void SetStatus(int aValue);
  double RootDate() const;
  int RootID() const;
  // The data of the selected tree node; -1 without a selection or a tree.
  int SelectedFolderID() const;
  // The selected node's level, the root's 0; -1 without a selection.
  int SelectedFolderLevel() const;
  int SelectedRow() { return GetSelectedRow(); }
  // Every read hands out a new temporary ID.
  int NextID() { return FNextID++; }
  int VCardID() const { return FVCardID; }
  int FolderID() const { return FFolderID; }
  bool Updated() const { return FUpdated; }
  bool Saving() const { return FSaving; }

  // Depth first from aFolder, deleted folders included. Callers hold ContactsCS.
  static bool SearchFolder(int aID, TContactFolder* aFolder, TContactFolder*& aResult);
  // A sub-folder of aParentID, other than aExceptID, named exactly aName
  // (deleted ones included); false when the parent is not found.
  bool FolderNameExists(int aParentID, int aExceptID, const QString& aName);
  void RenameFolder(int aID, const QString& aName);
  QString GetFolderName(int aID);
  void ShowFolders();
  void RefreshContactList();
  void UpdateListCount();
  void UpdateCursor();

  // Event handlers the derived windows attach to their controls.
  void FoldersTVClick() { RefreshContactList(); }
  void FoldersTVChange() { RefreshContactList(); }
  void FoldersTVCustomDrawItem(TTreeNode* aNode, bool aSelected);
  void ContactListClick() { SelectedContactChanged(); }
  int ContactListDataFind(const QString& aFindString);
  void ControlMouseMove() { UpdateCursor(); }
  // The end of an in-place edit of a folder name: aText comes back as the name
  // the folder keeps.
  void FoldersTVEdited(TTreeNode* aNode, QString& aText);
  void CancelBtnClick();
  virtual void OkBtnClick();
  virtual void AddFolderBtnClick() {}
  virtual void RemoveFolderBtnClick() {}

  TImageList* FImageList = nullptr;
  TTreeViewEx* FFoldersTV = nullptr;
  TContactEnumerator* FContactEnumerator = nullptr;
  TPanel* FFoldersBtnPnl = nullptr;
  TSpeedButton* FAddFolderBtn = nullptr;
  TSpeedButton* FRemoveFolderBtn = nullptr;
  TPanel* FBottomButtonPnl = nullptr;
  TButton* FOkBtn = nullptr;
  TButton* FCancelBtn = nullptr;

 protected:
  virtual void CreateObjects();
  virtual void CreateFolderButtons(TWinControl* aParent);
  virtual void DestroyObjects();
  virtual int GetSelectedRow() { return -1; }
  virtual void LoadImages();
  virtual void UpdateButtons();
  virtual void SaveContacts() {}
  virtual void ContactsLoaded() {}
  virtual void SelectedContactChanged() {}
  virtual int GetFolderContactCount(int /*aFolderID*/) { return 0; }

  void WndProc(TMessage& aMessage) override;
  // The active style's colour when a service object is there, its default
  // style is not chosen and styles are enabled (and the style has one);
  // aDefault otherwise.
  TColor StyledColor(TColor (*aStyled)(), TColor aDefault);

  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  std::unique_ptr<TCriticalSectionWrapper> ContactsCS;
  int FStatus = 0;                              // under StatusCS
  int FNextID = 0x3FFFFFFF;
  int FVCardID = kNoContactID;
  int FFolderID = kNoContactID;
  std::unique_ptr<TContactFolder> FRootFolder;  // under ContactsCS
  bool FClosing = false;
  bool FButtonClicked = false;
  bool FSaving = false;
  bool FUpdated = false;

 private:
  void ContactsSelected(bool aSuccess);
  void RootDateChecked(bool aSame);
  void AddFolderNodes(TTreeNode* aParentNode, const TContactFolder& aFolder);
};
