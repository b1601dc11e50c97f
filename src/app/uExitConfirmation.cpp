/*
 * Asks the user in a modal window whether to go on, and reports whether Yes was chosen. The viewer
 * creates the form, links the two by a pointer each way and runs it; the buttons write the answer
 * into the viewer, and the close handler stores the check box and undoes both links. Either side
 * clears the other's pointer when it goes first, so the handlers test theirs for null. The setting
 * behind the check box lives with the download manager and may be out of reach.
 */
#include "app/uExitConfirmation.h"

#include <exception>
#include <memory>

#include "app/uAppLog.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uPanelEx.h"

namespace {

// Item numbers in the translation table, read through Text below. The English captions given in
// the constructor stand until UpdateTranslation replaces them.
constexpr int kSlotCaption = 1492;
constexpr int kSlotMessage = 1493;
constexpr int kSlotAreYouSure = 1626;
constexpr int kSlotDontAskAgain = 1793;
constexpr int kSlotYes = 1794;
constexpr int kSlotNo = 1795;
constexpr int kWarningIcon = 32;
// At 96 dots per inch.
constexpr int kClientWidth = 469;
constexpr int kClientHeight = 147;
constexpr int kButtonPanelHeight = 35;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 25;
constexpr int kIconPanelWidth = 62;
constexpr int kIconSize = 32;
constexpr int kCheckHeight = 23;

QString Text(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

// Builds the controls in 96 dpi pixels, scales the whole once, and connects the handlers last. The
// button panel takes the bottom and Panel1 the rest, split into Panel2 for the icon on the left
// and Panel3 for the texts.
TExitConfirmationFrm::TExitConfirmationFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("Exit"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetBounds(0, 0, kClientWidth, kClientHeight);

  ButtonPnl = TComponent::CreateOwned<TPanelEx>(*this);
  ButtonPnl->SetParent(this);
  ButtonPnl->SetHeight(kButtonPanelHeight);
  ButtonPnl->SetAlign(alBottom);
  ButtonPnl->SetPadding(TPadding{40, 5, 40, 5});
  YesBtn = TComponent::CreateOwned<TButton>(*this);
  YesBtn->SetParent(ButtonPnl);
  YesBtn->SetBounds(0, 0, kButtonWidth, kButtonHeight);
  YesBtn->SetAlign(alLeft);
  YesBtn->SetCaption(QStringLiteral("Yes"));
  // The modal result only ends ShowModal; the answer itself travels through the click handler into
  // the viewer.
  YesBtn->SetModalResult(mrYes);
  NoBtn = TComponent::CreateOwned<TButton>(*this);
  NoBtn->SetParent(ButtonPnl);
  NoBtn->SetBounds(0, 0, kButtonWidth, kButtonHeight);
  NoBtn->SetAlign(alRight);
  NoBtn->SetCaption(QStringLiteral("No"));
  NoBtn->SetModalResult(mrNo);

  Panel1 = TComponent::CreateOwned<TPanel>(*this);
  Panel1->SetParent(this);
  Panel1->SetShowCaption(false);
  Panel1->SetParentColor(true);
  Panel1->SetAlign(alClient);
  Panel2 = TComponent::CreateOwned<TPanel>(*this);
  Panel2->SetParent(Panel1);
  Panel2->SetShowCaption(false);
  Panel2->SetParentColor(true);
  Panel2->SetWidth(kIconPanelWidth);
  Panel2->SetAlign(alLeft);
  // Padding of 15 on both sides leaves 62 - 30 = 32 pixels, exactly the icon's width, so these
  // numbers have to change together.
  Panel2->SetPadding(TPadding{15, 15, 15, 15});
  Image1 = TComponent::CreateOwned<TImage>(*this);
  Image1->SetParent(Panel2);
  Image1->SetBounds(0, 0, kIconSize, kIconSize);
  Image1->SetAlign(alTop);
  Panel3 = TComponent::CreateOwned<TPanel>(*this);
  Panel3->SetParent(Panel1);
  Panel3->SetShowCaption(false);
  Panel3->SetParentColor(true);
  Panel3->SetAlign(alClient);
  Panel3->SetPadding(TPadding{0, 15, 15, 5});
  DontAskAgainChk = TComponent::CreateOwned<TCheckBox>(*this);
  DontAskAgainChk->SetParent(Panel3);
  DontAskAgainChk->SetHeight(kCheckHeight);
  DontAskAgainChk->SetAlign(alBottom);
  DontAskAgainChk->SetCaption(QStringLiteral("Don't ask again"));
  MessageLbl = TComponent::CreateOwned<TLabel>(*this);
  MessageLbl->SetParent(Panel3);
  MessageLbl->SetAlign(alClient);
  MessageLbl->SetWordWrap(true);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  YesBtn->OnClick = [this](TObject* Sender) { YesBtnClick(Sender); };
  NoBtn->OnClick = [this](TObject* Sender) { NoBtnClick(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

// Needs the viewer set beforehand: without one the icon gets the plain button face as its
// background, even when a style is active. The texts are set before the image library is tested,
// so a missing library costs only the icon.
void TExitConfirmationFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  UpdateTranslation();
  if (GlobalImgLibrary == nullptr) return;
  TDownloadManager* Manager = DownloadManager();
  const TColor Background = FViewer != nullptr && Manager != nullptr && !ManagerSettings(Manager)->DefaultStyle() && AreStylesEnabled()
                                ? TCustomUxTheme::GetPanelBkgColor()
                                : clBtnFace;
  GlobalImgLibrary->LoadImage(kWarningIcon, Image1, Background, false, kIconSize, kIconSize);
}

void TExitConfirmationFrm::UpdateTranslation() {
  TChildFormEx::UpdateTranslation();
  SetCaption(Text(kSlotCaption));
  // The two texts share one label, with an empty line between them.
  MessageLbl->SetCaption(Text(kSlotMessage) + QStringLiteral("\r\n\r\n") + Text(kSlotAreYouSure));
  DontAskAgainChk->SetCaption(Text(kSlotDontAskAgain));
  YesBtn->SetCaption(Text(kSlotYes));
  NoBtn->SetCaption(Text(kSlotNo));
}

void TExitConfirmationFrm::YesBtnClick(TObject*) {
  if (FViewer != nullptr) FViewer->SetYesClicked(true);
}

void TExitConfirmationFrm::NoBtnClick(TObject*) {
  if (FViewer != nullptr) FViewer->SetYesClicked(false);
}

// Runs for any way of closing, so the check box is stored after No as well as after Yes. Once
// FViewer is null a second call stores nothing.
void TExitConfirmationFrm::FormClose(TObject*, TCloseAction& aAction) {
  aAction = caFree;
  if (FViewer == nullptr) return;
  // Clearing the viewer's pointer also tells Execute that the check box has been dealt with and
  // need not be stored again.
  FViewer->SetDialog(nullptr);
  // The box and the setting are opposites: a ticked box stores false, and the question is then no
  // longer wanted.
  SetAskCloseSeveralTabs(!DontAskAgainChk->Checked());
  FViewer = nullptr;
}

// A form that outlives its viewer must lose the pointer here, or its next click or close would
// write into a destroyed object.
TExitConfirmationViewer::~TExitConfirmationViewer() {
  if (FDialog != nullptr) FDialog->SetViewer(nullptr);
}

// Returns true only when the dialog ran and FYesClicked is set; an exception on the way is logged
// and counts as a No.
bool TExitConfirmationViewer::Execute(TCustomForm* aParentForm) {
  TApplication* App = Application();
  TCustomForm* MainForm = App != nullptr ? App->MainForm() : nullptr;
  // Declared outside the try block, so the form lives until the function returns, after FDialog
  // has been cleared on either path.
  std::unique_ptr<TExitConfirmationFrm> Form;
  try {
    Form = std::make_unique<TExitConfirmationFrm>(MainForm);
    Form->AfterConstruction();
    FDialog = Form.get();
    // Both links must be in place before AfterCreation, which reads the viewer, and before
    // ShowModal, whose handlers use it.
    Form->SetViewer(this);
    // Shows the stored setting inverted, matching the way it is written back: while the question
    // is wanted the box starts unticked.
    Form->DontAskAgainChk->SetChecked(!AskCloseSeveralTabs());
    Form->SetPopupParent(aParentForm != nullptr ? aParentForm : MainForm);
    Form->AfterCreation();
    Form->ShowModal();
    if (FDialog != nullptr) {
      // Closed without its own close handler running (a runner that only set
      // the result): the answer of the check box still counts.
      SetAskCloseSeveralTabs(!Form->DontAskAgainChk->Checked());
      // Cuts the link by hand because the close handler did not, so the form no longer reaches the
      // viewer while it is being destroyed.
      Form->SetViewer(nullptr);
    }
    FDialog = nullptr;
    // The result of ShowModal is not consulted; what counts is the value the click handlers left.
    return FYesClicked;
  } catch (const std::exception& E) {
    qCWarning(lcApp, "exit confirmation: it could not be shown: %s", E.what());
  }
  FDialog = nullptr;
  return false;
}

// Without a download manager there is no setting to read, and the answer is true, so the question
// is asked rather than skipped.
bool AskCloseSeveralTabs() {
  TDownloadManager* Manager = childform::DownloadManager();
  return Manager == nullptr || ManagerSettings(Manager)->AskCloseSeveralTabs();
}

// Without a download manager the value is dropped silently, and the next read again gives true for
// as long as there is none.
void SetAskCloseSeveralTabs(bool aValue) {
  if (TDownloadManager* Manager = childform::DownloadManager())
    ManagerSettings(Manager)->SetAskCloseSeveralTabs(aValue);
}
