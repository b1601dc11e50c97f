/*
 * Builds a fixed modal window that shows one text in a memo, and the launcher that runs it.
 * Execute creates the form and stores the text and caption in it before ShowModal; FormShow then
 * copies both into the controls, so later changes to the stored strings do not reach the screen by
 * themselves. Form and launcher point at each other, and whichever goes first clears the other's
 * pointer.
 */
#include "app/uTextViewerFrm.h"

#include <exception>
#include <memory>

#include "app/uAppLog.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "ui/controls/uPanelEx.h"

namespace {

constexpr int kSlotOk = 187;
// At 96 dots per inch.
constexpr int kClientWidth = 750;
constexpr int kClientHeight = 500;
// Less the margin of 10 above and below, this leaves the OK button 25 high.
constexpr int kButtonPanelHeight = 45;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 145;

}  // namespace

TTextViewerFrm::TTextViewerFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("TextViewer"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetStayOnTop(true);
  SetColor(clBtnFace);
  SetBounds(0, 0, kClientWidth, kClientHeight);

  ButtonPnl = TComponent::CreateOwned<TPanelEx>(*this);
  ButtonPnl->SetParent(this);
  ButtonPnl->SetHeight(kButtonPanelHeight);
  ButtonPnl->SetAlign(alBottom);
  ButtonPnl->SetPadding(TPadding{kMargin, kMargin, kMargin, kMargin});
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(ButtonPnl);
  OkBtn->SetWidth(kButtonWidth);
  OkBtn->SetAlign(alRight);
  OkBtn->SetCaption(QStringLiteral("Ok"));
  OkBtn->SetDefault(true);
  OkBtn->SetModalResult(mrOk);
  TextPnl = TComponent::CreateOwned<TPanel>(*this);
  TextPnl->SetParent(this);
  TextPnl->SetShowCaption(false);
  TextPnl->SetParentColor(true);
  TextPnl->SetAlign(alClient);
  // There is no bottom padding: the button panel below brings its own margin of 10, and a second
  // one would double the gap.
  TextPnl->SetPadding(TPadding{kMargin, kMargin, kMargin, 0});
  TextMem = TComponent::CreateOwned<TMemo>(*this);
  TextMem->SetParent(TextPnl);
  TextMem->SetAlign(alClient);
  TextMem->SetScrollBars(ssBoth);
  // Long lines keep their length and are reached with the horizontal scroll bar.
  TextMem->SetWordWrap(false);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

void TTextViewerFrm::UpdateTranslation() {
  // The base class translates first, so the OK caption set here is the one that stays.
  TChildFormEx::UpdateTranslation();
  OkBtn->SetCaption(GlobalTranslations().GetItem(kSlotOk));
}

void TTextViewerFrm::FormShow(TObject*) {
  UpdateTranslation();
  // One memo line for each line of the text, whatever its line breaks.
  TextMem->SetText(FTextString);
  SetCaption(FFormCaption);
}

void TTextViewerFrm::OkBtnClick(TObject*) { Close(); }

void TTextViewerFrm::FormClose(TObject*, TCloseAction& aAction) {
  // After this the launcher's destructor finds no dialog and leaves the closed form alone.
  if (FLauncher != nullptr) FLauncher->SetDialog(nullptr);
  FLauncher = nullptr;
  aAction = caFree;
}

TTextViewerLauncher::~TTextViewerLauncher() {
  if (FDialog != nullptr) FDialog->SetLauncher(nullptr);
}

bool TTextViewerLauncher::Execute(const QString& aText, const QString& aCaption, TCustomForm* aParentForm) {
  std::unique_ptr<TTextViewerFrm> Form;
  Form = std::make_unique<TTextViewerFrm>(aParentForm);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetLauncher(this);
  // Must come before ShowModal, since FormShow reads the stored text and caption.
  Form->SetTextString(aText);
  Form->SetFormCaption(aCaption);
  Form->AfterCreation();
  Form->SetPopupParent(aParentForm);
  Form->ShowModal();
  FDialog = nullptr;
  return true;
}
