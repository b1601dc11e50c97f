#pragma once
// The modal dialog in which the user picks one contact of the address book:
// the folder tree on the left, the contacts of the selected folder on the
// right. It only reads: no folder or contact buttons, no renames, no save.
// The launcher shows it and carries the chosen contact's ID.
//
// Main thread only.
#include <QSize>
#include <memory>

#include "contacts/ui/uContactsForm.h"
#include "platform/gfx/Bitmap.h"

class TCustomForm;
class TGripSplitter;
class TSelectContactLauncher;

class TSelectContactDlg : public TContactsForm {
 public:
  explicit TSelectContactDlg(TComponent* AOwner);
  ~TSelectContactDlg() override;

  void SetFrmLauncher(TSelectContactLauncher* aValue) { FFrmLauncher = aValue; }
  void UpdateTranslation() override;
  void OkBtnClick() override;
  void ContactListDataGet(int aIndex, QString& aName, QString& aAddress, std::unique_ptr<TBitmap>& aCustomBitmap,
                          bool& aHasCustomBitmap);

 protected:
  void CreateObjects() override;
  void LoadImages() override;
  int GetSelectedRow() override;
  void SelectedContactChanged() override;
  int GetFolderContactCount(int aFolderID) override;

 private:
  TSelectContactLauncher* FFrmLauncher = nullptr;
  TGripSplitter* FGripSplitterGS = nullptr;
};

class TSelectContactLauncher {
 public:
  TSelectContactLauncher() = default;
  ~TSelectContactLauncher();
  TSelectContactLauncher(const TSelectContactLauncher&) = delete;
  TSelectContactLauncher& operator=(const TSelectContactLauncher&) = delete;

  // Shows the dialog modally over aParentForm; true once it was shown and
  // closed. VCardID is then 0 after Cancel, the chosen contact's ID after OK,
  // or 0x80000000 after OK without a contact.
  bool Execute(TCustomForm* aParentForm);
  int VCardID() const { return FVCardID; }
  void SetVCardID(int aValue) { FVCardID = aValue; }
  TSelectContactDlg* DialogFrm() const { return FDialogFrm.get(); }

  // At least 800 by 400 pixels at 96 dpi, otherwise 30 % of the screen's width
  // and 60 % of its height.
  static QSize DialogSize(const QSize& aScreen);

 private:
  int FVCardID = 0;
  std::unique_ptr<TSelectContactDlg> FDialogFrm;
};
