#pragma once
// The one-line question a page's script asks (a script prompt): a bold title, a
// subtitle, the question and an edit box with the default answer. Opened through
// its launcher, which hands the answer back only when the user confirmed it; an
// empty answer cannot be confirmed.
#include <QString>

#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TCustomInputQueryFrmViewer;

class TCustomInputQueryFrm : public TChildFormEx {
 public:
  explicit TCustomInputQueryFrm(TComponent* AOwner);

  TCustomInputQueryFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TCustomInputQueryFrmViewer* aViewer) { FViewer = aViewer; }
  bool Result() const { return FResult; }

  QString Title() const { return TitleLbl->Caption(); }
  void SetTitle(const QString& aValue) { TitleLbl->SetCaption(aValue); }
  QString SubTitle() const { return SubtitleLbl->Caption(); }
  void SetSubTitle(const QString& aValue) { SubtitleLbl->SetCaption(aValue); }
  QString Question() const { return QuestionLbl->Caption(); }
  void SetQuestion(const QString& aValue) { QuestionLbl->SetCaption(aValue); }
  QString Answer() const { return AnswerEdt->Text(); }
  void SetAnswer(const QString& aValue) { AnswerEdt->SetText(aValue); }

  TPanel* TitlePnl = nullptr;
  TLabel* TitleLbl = nullptr;
  TLabel* SubtitleLbl = nullptr;
  TPanel* QuestionPnl = nullptr;
  TLabel* QuestionLbl = nullptr;
  TEdit* AnswerEdt = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TPanel* CancelPnl = nullptr;
  TButton* CancelBtn = nullptr;

  void OKBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void AnswerEdtChange(TObject* Sender);
  void AnswerEdtKeyPress(TObject* Sender, QChar& Key);

  TCustomInputQueryFrmViewer* FViewer = nullptr;
  bool FResult = false;
};

class TCustomInputQueryFrmViewer {
 public:
  TCustomInputQueryFrmViewer() = default;
  TCustomInputQueryFrmViewer(const TCustomInputQueryFrmViewer&) = delete;
  TCustomInputQueryFrmViewer& operator=(const TCustomInputQueryFrmViewer&) = delete;

  // Shows the question modally in front of aParentForm; true when the user
  // confirmed, with Answer then the user's text. The form lives only while this
  // runs; false, with the form freed, when anything failed.
  bool Execute(TCustomForm* aParentForm);

  TCustomInputQueryFrm* Dialog() const { return FDialog; }
  void SetDialog(TCustomInputQueryFrm* aValue) { FDialog = aValue; }
  QString Caption, Title, SubTitle, Question;
  // The default answer on the way in, the user's on the way out.
  QString Answer;
  bool FormResult = false;

 private:
  TCustomInputQueryFrm* FDialog = nullptr;
};
