#include "web/common/uCustomInputQueryFrm.h"

#include <exception>
#include <memory>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

// Translation slots of the buttons.
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
// The title lines are a pixel taller than the dialog's own font.
constexpr int kTitleFontHeight = -12;
constexpr int kMargin = 15;

TFont TitleFont(bool aBold) {
  TFont Font = DialogFont();
  Font.SetHeight(kTitleFontHeight);
  if (aBold) Font.SetStyle(fsBold);
  return Font;
}

}  // namespace

TCustomInputQueryFrm::TCustomInputQueryFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("CustomInputQueryFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetStayOnTop(true);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 598, 202);
  SetClientWidth(598);
  SetClientHeight(202);
  const TPadding Margins{kMargin, kMargin, kMargin, kMargin};

  TitlePnl = MakeDialogPanel(*this, *this, alTop, 69, Margins);
  TitleLbl = MakeDialogLabel(*this, *TitlePnl, 0, 0);
  TitleLbl->Font().Assign(TitleFont(true));
  TitleLbl->SetAlign(alTop);
  SubtitleLbl = MakeDialogLabel(*this, *TitlePnl, 0, 0);
  SubtitleLbl->Font().Assign(TitleFont(false));
  SubtitleLbl->SetAutoSize(false);
  SubtitleLbl->SetHeight(14);
  SubtitleLbl->SetAlign(alBottom);

  ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 54, Margins);
  // Cancel first: the right-aligned controls line up from the right edge.
  CancelPnl = MakeDialogPanel(*this, *ButtonPnl, alRight, 0, TPadding{kMargin, 0, 0, 0});
  CancelPnl->SetWidth(105);
  CancelBtn = MakeDialogButton(*this, *CancelPnl, alClient, 90, 24);
  CancelBtn->SetCaption(QStringLiteral("Cancel"));
  CancelBtn->SetCancel(true);
  CancelBtn->SetModalResult(mrCancel);
  OKBtn = MakeDialogButton(*this, *ButtonPnl, alRight, 90, 24);
  OKBtn->SetCaption(QStringLiteral("Ok"));
  OKBtn->SetDefault(true);
  OKBtn->SetModalResult(mrOk);
  OKBtn->SetEnabled(false);

  QuestionPnl = MakeDialogPanel(*this, *this, alClient, 79, Margins);
  QuestionPnl->SetParentColor(false);
  QuestionPnl->SetColor(clWhite);
  QuestionLbl = MakeDialogLabel(*this, *QuestionPnl, 0, 0);
  QuestionLbl->SetAutoSize(false);
  QuestionLbl->SetHeight(13);
  QuestionLbl->SetAlign(alTop);
  AnswerEdt = MakeDialogEdit(*this, *QuestionPnl, 0);
  AnswerEdt->SetHeight(21);
  AnswerEdt->SetAlign(alBottom);
  AnswerEdt->SetTabOrder(0);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  AnswerEdt->OnChange = [this](TObject* Sender) { AnswerEdtChange(Sender); };
  AnswerEdt->OnKeyPress = [this](TObject* Sender, QChar& Key) { AnswerEdtKeyPress(Sender, Key); };
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

void TCustomInputQueryFrm::FormShow(TObject*) {
  OKBtn->SetCaption(GlobalTranslations().GetItem(kOkSlot));
  CancelBtn->SetCaption(GlobalTranslations().GetItem(kCancelSlot));
  AnswerEdt->SetFocus();
}

void TCustomInputQueryFrm::AnswerEdtChange(TObject*) { OKBtn->SetEnabled(!AnswerEdt->Text().isEmpty()); }

void TCustomInputQueryFrm::AnswerEdtKeyPress(TObject*, QChar& Key) {
  // The edit box keeps neither key; they still press the default and cancel buttons.
  HandleEnterEscape(Key, [this] { OKBtnClick(OKBtn); }, [this] { CancelBtnClick(CancelBtn); });
}

void TCustomInputQueryFrm::OKBtnClick(TObject*) {
  // Enter reaches here with an empty answer too: it confirms nothing then.
  if (!OKBtn->Enabled() || AnswerEdt->Text().isEmpty()) return;
  if (FViewer) {
    FViewer->FormResult = true;
    FViewer->Answer = AnswerEdt->Text();
  }
  Close();
}

void TCustomInputQueryFrm::CancelBtnClick(TObject*) {
  if (FViewer) FViewer->FormResult = false;
  Close();
}

void TCustomInputQueryFrm::FormClose(TObject*, TCloseAction& Action) {
  if (FViewer) FViewer->SetDialog(nullptr);
  Action = caFree;
}

bool TCustomInputQueryFrmViewer::Execute(TCustomForm* aParentForm) {
  std::unique_ptr<TCustomInputQueryFrm> Form;
  FormResult = false;
  Form = std::make_unique<TCustomInputQueryFrm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  Form->SetCaption(Caption);
  Form->SetTitle(Title);
  Form->SetSubTitle(SubTitle);
  Form->SetQuestion(Question);
  Form->SetAnswer(Answer);
  Form->SetPopupParent(aParentForm);
  Form->AfterCreation();
  Form->ShowModal();
  FDialog = nullptr;
  return FormResult;
}
