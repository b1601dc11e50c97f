#pragma once
// The address book window: the contact folders on the left, the contacts of
// the selected folder in the middle and the contact editor on the right. All
// edits, new and removed contacts and folders, renames and moves change the
// window's own copy of the tree; OK saves the whole copy in one go, Cancel
// drops it. A save that fails keeps the window open with its edits.
//
// Main thread only. ContactsCS (the base's) guards the tree; it is re-entrant,
// and the commands that rebuild the tree view while holding it rely on that.
#include <QString>
#include <memory>

#include "contacts/ui/uContactsForm.h"

class TBitmap;
class TCustomForm;
class TGripSplitter;
class TPanelEx;
class TVCard;
class TVCardEditor;
class TContactsManagerLauncher;

class TContactsManagerFrm : public TContactsForm {
 public:
  explicit TContactsManagerFrm(TComponent* AOwner);
  ~TContactsManagerFrm() override;

  void UpdateTranslation() override;

  TContactsManagerLauncher* FrmLauncher() const { return FFrmLauncher; }
  void SetFrmLauncher(TContactsManagerLauncher* aValue) { FFrmLauncher = aValue; }
  QString NewName() const { return FNewName; }
  void SetNewName(const QString& aValue) { FNewName = aValue; }
  QString NewEmail() const { return FNewEmail; }
  void SetNewEmail(const QString& aValue) { FNewEmail = aValue; }
  // Holds a copy marked new.
  void SetNewVCard(const TVCard* aVCard);

  // The commands.
  void AddContactBtnClick() { AddNewContact(QString(), QString()); }
  void RemoveContactBtnClick();
  void AddFolderBtnClick() override;
  void RemoveFolderBtnClick() override;
  void OkBtnClick() override;
  void AddNewContact(const QString& aFullName, const QString& aEmail);
  void AddContactFromVCard(const TVCard& aVCard);
  void DeleteSelectedContacts(int aFolderID);
  void MarkFolderDeleted(int aFolderID);
  void MoveSelectedContacts(int aFolderID);
  // False when nothing moved: a missing folder, the folder already there, or
  // a target inside the dragged folder itself.
  bool MoveFolder(int aTargetID, int aFolderID);

  // The folder tree's events. Source is the dragged control (the contact
  // list's list box or the tree) or a drag object of one.
  void FoldersTVMouseDown(int aX, int aY);
  bool FoldersTVDragOver(TObject* aSource, int aX, int aY);
  void FoldersTVDragDrop(TObject* aSource, int aX, int aY);
  // The editor's events.
  void VCardEditorModified();
  void VCardEditorUpdateEnumerator();

  void ContactListDataGet(int aIndex, QString& aName, QString& aAddress, std::unique_ptr<TBitmap>& aCustomBitmap,
                          bool& aHasCustomBitmap);

  TVCardEditor* VCardEditor() const { return FVCardEditor; }
  TSpeedButton* AddContactButton() const { return FAddContactBtn; }
  TSpeedButton* RemoveContactButton() const { return FRemoveContactBtn; }

 protected:
  void CreateObjects() override;
  void CreateFolderButtons(TWinControl* aParent) override;
  void DestroyObjects() override;
  int GetSelectedRow() override;
  void LoadImages() override;
  void UpdateButtons() override;
  void SaveContacts() override;
  void ContactsLoaded() override;
  void SelectedContactChanged() override;
  int GetFolderContactCount(int aFolderID) override;
  void WndProc(TMessage& aMessage) override;

 private:
  void CreateContents();
  void CreateFoldersPanel();
  void CreateContactsPanel();
  void SaveAllReply(bool aSaved);
  void SaveEditedContact();
  void ShowAddedContact();
  // The selected folder's contact of a list row; nullptr when none. Callers
  // hold ContactsCS.
  TVCard* RowContact(int aRow);
  // The control a drag source stands for.
  static TObject* DragSourceControl(TObject* aSource);
  // The folder ID of the node under the point; kNoContactID for none.
  int FolderIDAt(int aX, int aY) const;

  TContactsManagerLauncher* FFrmLauncher = nullptr;
  QString FNewName;
  QString FNewEmail;
  std::unique_ptr<TVCard> FVCard;
  TPanelEx* FContentsPnl = nullptr;
  TGripSplitter* FContentsGS = nullptr;
  TPanelEx* FFoldersPnl = nullptr;
  TSpeedButton* FAddContactBtn = nullptr;
  TSpeedButton* FRemoveContactBtn = nullptr;
  TPanelEx* FContactsPnl = nullptr;
  TGripSplitter* FContactGS = nullptr;
  TVCardEditor* FVCardEditor = nullptr;
};

// Opens the window modally: with a new contact made from a name and an
// address, or from a card.
class TContactsManagerLauncher {
 public:
  TContactsManagerLauncher() = default;
  ~TContactsManagerLauncher();
  TContactsManagerLauncher(const TContactsManagerLauncher&) = delete;
  TContactsManagerLauncher& operator=(const TContactsManagerLauncher&) = delete;

  // True when the window was left through OK with its save done.
  bool Execute(TCustomForm* aParentForm, const QString& aName, const QString& aEmail);
  bool Execute(TCustomForm* aParentForm, const TVCard& aVCard);
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  bool Run(TCustomForm* aParentForm, const QString& aName, const QString& aEmail, const TVCard* aVCard);

  std::unique_ptr<TContactsManagerFrm> FContactsManagerFrm;
  bool FResultOk = false;
};

// The launcher as the message viewer asks for it, through the viewer's
// interface (which the address book cannot include).
template <class TInterface>
class TContactsManagerLauncherAs final : public TInterface {
 public:
  bool Execute(TCustomForm* aParentForm, const QString& aName, const QString& aAddress) override {
    TContactsManagerLauncher Launcher;
    return Launcher.Execute(aParentForm, aName, aAddress);
  }
};
