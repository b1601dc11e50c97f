#pragma once
// The two-field input dialog: one or two texts, each under a label, with
// optional length limits, an error text shown when a confirmed text is too
// short, and an optional live check of each field that enables OK. Opened
// through its launcher, which hands the texts back only when the user
// confirmed texts that pass; the window's close box always cancels.
#include <QString>
#include <climits>
#include <functional>

#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TDoubleInputBoxViewer;

// Sender is the form; aResult starts false and is set true for an acceptable
// text.
using TOnCheckValueEvent = std::function<void(TObject* Sender, const QString& aValue, bool& aResult)>;

class TDoubleInputBox : public TChildForm {
 public:
  explicit TDoubleInputBox(TComponent* AOwner);

  TDoubleInputBoxViewer* Viewer() const { return FViewer; }
  void SetViewer(TDoubleInputBoxViewer* aViewer) { FViewer = aViewer; }

  TOnCheckValueEvent OnCheckValue1, OnCheckValue2;

  // The form's controls, as its description names them.
  TPanel* Panel3 = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* Edit2 = nullptr;
  TPanel* Panel1 = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void EditChange(TEdit* aEdit);
  void EditKeyPress(QChar& Key);
  // True when the field's check is unassigned or accepts its text.
  bool FieldPasses(TEdit* aEdit) const;
  // Widens the form when the field starts less than the gap right of its label.
  void MakeRoomForLabel(TLabel* aLabel, TEdit* aEdit);

  TDoubleInputBoxViewer* FViewer = nullptr;
};

class TDoubleInputBoxViewer {
 public:
  TDoubleInputBoxViewer() = default;
  TDoubleInputBoxViewer(const TDoubleInputBoxViewer&) = delete;
  TDoubleInputBoxViewer& operator=(const TDoubleInputBoxViewer&) = delete;

  // Shows the dialog modally, owned by aOwner (the application's main form
  // when none) and in front of it; true when the user confirmed, with
  // ResultStr1 and ResultStr2 set. False, with the form freed, when anything
  // failed.
  bool Execute(TComponent* aOwner);

  TDoubleInputBox* DoubleInputBox() const { return FDoubleInputBox; }
  void SetDoubleInputBox(TDoubleInputBox* aValue) { FDoubleInputBox = aValue; }
  const QString& ResultStr1() const { return FResultStr1; }
  void SetResultStr1(const QString& aValue) { FResultStr1 = aValue; }
  const QString& ResultStr2() const { return FResultStr2; }
  void SetResultStr2(const QString& aValue) { FResultStr2 = aValue; }
  const QString& Label1() const { return FLabel1; }
  void SetLabel1(const QString& aValue) { FLabel1 = aValue; }
  const QString& Label2() const { return FLabel2; }
  void SetLabel2(const QString& aValue) { FLabel2 = aValue; }
  const QString& Text1() const { return FText1; }
  void SetText1(const QString& aValue) { FText1 = aValue; }
  const QString& Text2() const { return FText2; }
  void SetText2(const QString& aValue) { FText2 = aValue; }
  const QString& FormCaption() const { return FFormCaption; }
  void SetFormCaption(const QString& aValue) { FFormCaption = aValue; }
  const QString& ErrorMsg() const { return FErrorMsg; }
  void SetErrorMsg(const QString& aValue) { FErrorMsg = aValue; }
  // A field is long enough when its length is greater than its minimum.
  int MinLength1() const { return FMinLength1; }
  void SetMinLength1(int aValue) { FMinLength1 = aValue; }
  int MinLength2() const { return FMinLength2; }
  void SetMinLength2(int aValue) { FMinLength2 = aValue; }
  // The default leaves the field unlimited.
  int MaxLength1() const { return FMaxLength1; }
  void SetMaxLength1(int aValue) { FMaxLength1 = aValue; }
  int MaxLength2() const { return FMaxLength2; }
  void SetMaxLength2(int aValue) { FMaxLength2 = aValue; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }
  bool ShowSecondInput() const { return FShowSecondInput; }
  void SetShowSecondInput(bool aValue) { FShowSecondInput = aValue; }

  TOnCheckValueEvent OnCheckValue1, OnCheckValue2;

 private:
  TDoubleInputBox* FDoubleInputBox = nullptr;
  QString FResultStr1;
  QString FResultStr2;
  QString FLabel1;
  QString FLabel2;
  QString FText1;
  QString FText2;
  QString FFormCaption;
  QString FErrorMsg;
  int FMinLength1 = INT_MIN;
  int FMinLength2 = INT_MIN;
  int FMaxLength1 = INT_MAX;
  int FMaxLength2 = INT_MAX;
  bool FFormResult = false;
  bool FShowSecondInput = true;
};
