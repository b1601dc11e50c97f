#pragma once
// The editor of one row of the central object's content-type actions: a media
// type ("type/subtype") and what the browser does with it. The launcher writes
// a confirmed row straight into the central object's list; whoever saves that
// list stores it later.
#include <QString>

#include "foundation/uContentType.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TContentTypeEditorFormLauncher;

// At least one character on each side of the first "/".
bool IsValidContentTypeName(const QString& aName);

class TContentTypeEditorForm : public TChildFormEx {
 public:
  explicit TContentTypeEditorForm(TComponent* AOwner);

  TContentTypeEditorFormLauncher* FormLauncher() const { return FFormLauncher; }
  void SetFormLauncher(TContentTypeEditorFormLauncher* aValue) { FFormLauncher = aValue; }
  // True only after an OK that stored the row.
  bool SaveChanges() const { return FSaveChanges; }
  // The name differs, exactly, from the one the dialog started with.
  bool NameChanged() const;

  void SetInfo(const QString& aName, int aAction);
  void UpdateTranslation() override;

  TLabel* NameLbl = nullptr;
  TEdit* NameEdt = nullptr;
  TLabel* ActionLbl = nullptr;
  TComboBox* ActionCb = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void NameEdtKeyPress(TObject* Sender, QChar& Key);

 private:
  TContentTypeEditorFormLauncher* FFormLauncher = nullptr;
  QString FOldName;
  bool FSaveChanges = false;
};

class TContentTypeEditorFormLauncher {
 public:
  TContentTypeEditorFormLauncher() = default;
  TContentTypeEditorFormLauncher(const TContentTypeEditorFormLauncher&) = delete;
  TContentTypeEditorFormLauncher& operator=(const TContentTypeEditorFormLauncher&) = delete;

  // Edits row idx of the list in front of aParentForm; true when OK stored it.
  // False at once, showing nothing, for a row outside the list.
  bool EditContentType(int idx, TCustomForm* aParentForm);
  // Adds a row, starting empty with the action "Default"; true when OK stored it.
  bool CreateContentType(TCustomForm* aParentForm);
  // Creates or edits the row in the central object's list; false when the name
  // is taken by another row (or there is no central object).
  [[nodiscard]] bool SaveContentType(const QString& aName, int aAction);

  bool NameChanged() const { return FNameChanged; }
  // The central object, through the main data module's form; null without it.
  TDownloadManager* DownloadManager() const;
  TContentTypeEditorForm* Form() const { return FForm; }

 private:
  bool Run(const QString& aName, int aAction, TCustomForm* aParentForm);

  int Fidx = -1;
  bool FIsEditting = false;
  bool FNameChanged = false;
  TContentTypeEditorForm* FForm = nullptr;
};
