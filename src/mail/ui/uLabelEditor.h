#pragma once
// The label editor: one label rule (the field searched, the text, the label
// picture and its description) edited in a small dialog, opened by the option
// dialogs of the e-mail accounts, the news reader and the feed reader on the
// rule of their grid's selected row. The launcher copies the rule in and hands
// the four chosen values back only when the user confirmed; the caller writes
// them into its rule.
#include <QString>
#include <QStringList>

#include "foundation/uMessageRecords.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TLabelEditorViewer;

class TLabelEditorFrm : public TChildFormEx {
 public:
  explicit TLabelEditorFrm(TComponent* AOwner);

  // One item per label picture of the central service object, item i showing
  // picture i; runs before the dialog shows.
  void AfterCreation() override;

  TLabelEditorViewer* LabelEditorViewer() const { return FLabelEditorViewer; }
  void SetLabelEditorViewer(TLabelEditorViewer* aValue) { FLabelEditorViewer = aValue; }
  QStringList& FieldNames() { return FFieldNames; }
  const TArticlesFlagsCfg& FlagsCfg() const { return FFlagsCfg; }
  void SetFlagsCfg(const TArticlesFlagsCfg& aValue) { CopyArticlesFlagsCfg(aValue, FFlagsCfg); }

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

  // The form's controls, as its description names them.
  TLabel* FieldLbl = nullptr;
  TComboBox* FieldCb = nullptr;
  TLabel* TextLbl = nullptr;
  TEdit* TextEdt = nullptr;
  TLabel* ImageLbl = nullptr;
  TComboBox* ImageCb = nullptr;
  TImageList* ImageLst = nullptr;
  TLabel* DescriptionLbl = nullptr;
  TEdit* DescriptionEdt = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

 private:
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // Runs on every change of the four controls.
  void FieldCbChange(TObject* Sender);
  void TextEdtKeyPress(TObject* Sender, QChar& Key);
  void ImageCbDrawItem(int aIndex, const TRect& aRect, TOwnerDrawState aState);
  void UpdateOkButton();

  TLabelEditorViewer* FLabelEditorViewer = nullptr;
  QStringList FFieldNames;
  TArticlesFlagsCfg FFlagsCfg;
};

class TLabelEditorViewer {
 public:
  TLabelEditorViewer() = default;
  TLabelEditorViewer(const TLabelEditorViewer&) = delete;
  TLabelEditorViewer& operator=(const TLabelEditorViewer&) = delete;
  ~TLabelEditorViewer();

  // Shows the dialog modally on a copy of aArticlesFlagsCfg (never changed),
  // offering aFieldNames (index = field number); owned by aOwner, or the
  // application's main form without one. False at once for an empty list.
  [[nodiscard]] bool Execute(TComponent* aOwner, const TArticlesFlagsCfg& aArticlesFlagsCfg,
                             const QStringList& aFieldNames);

  TLabelEditorFrm* LabelEditorFrm() const { return FLabelEditorFrm; }
  void SetLabelEditorFrm(TLabelEditorFrm* aValue) { FLabelEditorFrm = aValue; }
  int SearchField() const { return FField; }
  void SetSearchField(int aValue) { FField = aValue; }
  const QString& SearchText() const { return FText; }
  void SetSearchText(const QString& aValue) { FText = aValue; }
  const QString& Description() const { return FDescription; }
  void SetDescription(const QString& aValue) { FDescription = aValue; }
  int ImageIdx() const { return FImageIdx; }
  void SetImageIdx(int aValue) { FImageIdx = aValue; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  TLabelEditorFrm* FLabelEditorFrm = nullptr;
  int FField = 0;
  QString FText;
  QString FDescription;
  int FImageIdx = -1;
  bool FResultOk = false;
};
