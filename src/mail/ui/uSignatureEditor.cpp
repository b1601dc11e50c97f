/*
 * Builds a modal form for a signature's name and rich-text body and runs it for one caller. The
 * launcher creates the form, builds its controls, fills them and shows it. OK passes the checked
 * name and HTML back through Confirm, while Cancel only closes. What Execute returns is the
 * launcher's own flag, not the modal result. The form is destroyed as Execute returns, so the
 * result lives on in the launcher.
 */
#include "mail/ui/uSignatureEditor.h"

#include <exception>
#include <memory>

#include "editors/ui/uMsgEditorPanel.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMailUiLog.h"
#include "platform/vcl/Application.h"

namespace {

constexpr int kCaptionSlot = 1029;
constexpr int kNameSlot = 104;
// In the name label only from creation until FormShow puts kNameSlot there.
constexpr int kNameSlotBeforeShow = 110;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
// Sizes at 96 dots per inch.
constexpr int kWidth = 700;
constexpr int kHeight = 300;
constexpr int kNameRowHeight = 28;
constexpr int kButtonRowHeight = 37;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Scales to the screen's density and truncates to whole pixels: at 120 dots per inch a width of 75
// becomes 75 * 120 / 96 = 93. A density of zero or less leaves the value as it is.
int Scaled(int aValue) {
  const int Ppi = GetScreenPixelsPerInch();
  return Ppi > 0 ? aValue * Ppi / 96 : aValue;
}

}  // namespace

TSignatureEditor::TSignatureEditor(TComponent* AOwner) : TResourcelessChildFormEx(AOwner) {}

TSignatureEditor::~TSignatureEditor() = default;

void TSignatureEditor::AfterCreation() {
  TResourcelessChildFormEx::AfterCreation();
  FNamePnl = TComponent::CreateOwned<TPanel>(*this);
  FNamePnl->SetParent(this);
  FNamePnl->SetAlign(alTop);
  FNamePnl->SetHeight(Scaled(kNameRowHeight));
  FNamePnl->SetShowCaption(false);
  FNamePnl->SetParentColor(true);
  FNamePnl->SetDoubleBuffered(true);
  FNamePnl->SetTabOrder(0);
  FNameLbl = TComponent::CreateOwned<TLabel>(*this);
  FNameLbl->SetParent(FNamePnl);
  FNameLbl->SetBounds(Scaled(3), Scaled(6), Scaled(90), Scaled(16));
  FNameLbl->SetCaption(T(kNameSlotBeforeShow));
  FNameEdt = TComponent::CreateOwned<TEdit>(*this);
  FNameEdt->SetParent(FNamePnl);
  FNameEdt->SetTop(Scaled(3));
  FNameEdt->SetHeight(Scaled(22));
  FNameEdt->SetDoubleBuffered(true);

  FBottomButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FBottomButtonPnl->SetParent(this);
  FBottomButtonPnl->SetAlign(alBottom);
  FBottomButtonPnl->SetHeight(Scaled(kButtonRowHeight));
  FBottomButtonPnl->SetShowCaption(false);
  FBottomButtonPnl->SetParentColor(true);
  FBottomButtonPnl->SetDoubleBuffered(true);
  FBottomButtonPnl->SetTabOrder(2);
  FOkBtn = TComponent::CreateOwned<TButton>(*this);
  FOkBtn->SetParent(FBottomButtonPnl);
  FOkBtn->SetDefault(true);
  FOkBtn->SetCaption(T(kOkSlot));
  // Disabled until the name field's OnChange sees a name that is not blank; the body is checked
  // only on the click.
  FOkBtn->SetEnabled(false);
  FOkBtn->SetTabOrder(0);
  FCancelBtn = TComponent::CreateOwned<TButton>(*this);
  FCancelBtn->SetParent(FBottomButtonPnl);
  FCancelBtn->SetCancel(true);
  FCancelBtn->SetCaption(T(kCancelSlot));
  FCancelBtn->SetTabOrder(1);

  FSigEditorPnl = TComponent::CreateOwned<TMsgEditorPanel>(*this);
  FSigEditorPnl->SetParent(this);
  FSigEditorPnl->SetAlign(alClient);
  FSigEditorPnl->SetShowSigSelector(false);
  FSigEditorPnl->SetTabStop(true);
  FSigEditorPnl->SetTabOrder(1);
  FSigEditorPnl->AfterCreation();
  FSigEditorPnl->CreateLanguagesSubMenu();

  // At 96 dots per inch the bounds above end the label at 6 + 16 = 22 and the field at 3 + 22 =
  // 25, so the row becomes 25 + 3 = 28 high. Measuring the controls keeps both inside when one
  // takes another height.
  FNamePnl->SetHeight(std::max(FNameLbl->Top() + FNameLbl->Height(), FNameEdt->Top() + FNameEdt->Height()) + Scaled(3));
  PlaceNameEdit();
  PlaceButtons();
  FNamePnl->OnResize = [this](TObject*) { PlaceNameEdit(); };
  FBottomButtonPnl->OnResize = [this](TObject*) { PlaceButtons(); };
  FNameEdt->OnChange = [this](TObject*) { FOkBtn->SetEnabled(!FNameEdt->Text().trimmed().isEmpty()); };
  // Clears the character of Enter (13) and Escape (27), so that the field does not take either as
  // text.
  FNameEdt->OnKeyPress = [](TObject*, QChar& Key) {
    if (Key == QChar(13) || Key == QChar(27)) Key = QChar();
  };
  FOkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  FCancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  for (TWinControl* Control : std::initializer_list<TWinControl*>{FNamePnl, FBottomButtonPnl, FOkBtn, FCancelBtn,
                                                                   FSigEditorPnl})
    Control->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The field begins where the label ends, so it has to be placed again after the caption changes,
// as FormShow does. The width stops at 0 when the panel is narrower than the label.
void TSignatureEditor::PlaceNameEdit() {
  const int Left = FNameLbl->Left() + FNameLbl->Width() + Scaled(3);
  FNameEdt->SetLeft(Left);
  FNameEdt->SetWidth(std::max(0, FNamePnl->Width() - Left - Scaled(3)));
}

void TSignatureEditor::PlaceButtons() {
  const int Width = Scaled(kButtonWidth);
  const int Gap = Scaled(kButtonGap);
  // Counted from the right edge: in a panel 700 wide at 96 dots per inch, OK runs from 700 - 150 -
  // 12 = 538 to 613, and Cancel starts one gap later at 700 - 6 - 75 = 619.
  FOkBtn->SetBounds(FBottomButtonPnl->Width() - 2 * Width - 2 * Gap, Gap, Width, Scaled(kButtonHeight));
  FCancelBtn->SetBounds(FBottomButtonPnl->Width() - Gap - Width, Gap, Width, Scaled(kButtonHeight));
}

void TSignatureEditor::UpdateCursor() { SetScreenCursor(FStatus.load() == 2 ? crAppStart : crDefault); }

void TSignatureEditor::FormShow(TObject*) {
  SetCaption(T(kCaptionSlot));
  FNameLbl->SetCaption(T(kNameSlot));
  FOkBtn->SetCaption(T(kOkSlot));
  FCancelBtn->SetCaption(T(kCancelSlot));
  FSigEditorPnl->UpdateTranslation();
  PlaceNameEdit();
}

// Trimmed here, so the check in OkBtnClick and the name handed to the launcher are the same text.
QString TSignatureEditor::SigName() const { return FNameEdt != nullptr ? FNameEdt->Text().trimmed() : QString(); }

void TSignatureEditor::SetSigName(const QString& aValue) {
  if (FNameEdt != nullptr) FNameEdt->SetText(aValue);
}

QString TSignatureEditor::SigContents() const {
  return FSigEditorPnl != nullptr ? FSigEditorPnl->SaveToHTML(true) : QString();
}

void TSignatureEditor::SetSigContents(const QString& aValue) {
  if (FSigEditorPnl != nullptr) FSigEditorPnl->LoadFromHTML(aValue, true);
}

void TSignatureEditor::OkBtnClick(TObject*) {
  // A failed check returns with the form still open and nothing confirmed.
  const QString Name = SigName();
  // The headless HTML of an empty editor still holds its wrapping markup: what
  // the user wrote is the editor's text.
  if (Name.isEmpty() || FSigEditorPnl == nullptr || FSigEditorPnl->SaveToPlainText().trimmed().isEmpty()) return;
  const QString Contents = SigContents();
  if (Contents.isEmpty()) return;
  // Confirm comes before Close, so the launcher already holds the result when ShowModal returns.
  if (FViewer != nullptr) FViewer->Confirm(Name, Contents);
  SetModalResult(mrOk);
  Close();
}

// Confirm is not called here, so the launcher's flag and strings stay as they were.
void TSignatureEditor::CancelBtnClick(TObject*) {
  SetModalResult(mrCancel);
  Close();
}

TSignatureEditorViewer::~TSignatureEditorViewer() = default;

void TSignatureEditorViewer::Confirm(const QString& aName, const QString& aContents) {
  FSigName = aName;
  FSigContents = aContents;
  FOkBtnClicked = true;
}

// FOkBtnClicked is set by Confirm and not put back here, so another run needs a new launcher.
bool TSignatureEditorViewer::Execute(TCustomForm* aOwner, const QString& aSigName, const QString& aSigContents) {
  std::unique_ptr<TSignatureEditor> Editor;
  {
    // Without aOwner the application's main form owns the editor, or nothing does when there is no
    // application. The popup parent is still aOwner, null included.
    TComponent* Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                          : (Application() ? Application()->MainForm() : nullptr);
    Editor = std::make_unique<TSignatureEditor>(Owner);
    Editor->AfterConstruction();
    Editor->SetViewer(this);
    FSignatureEditor = Editor.get();
    Editor->SetBounds(0, 0, Scaled(kWidth), Scaled(kHeight));
    Editor->SetPosition(poScreenCenter);
    Editor->SetPopupParent(aOwner);
    // The controls exist only after this call; made earlier, the two setters below would do
    // nothing and the form would open empty.
    Editor->AfterCreation();
    Editor->SetSigName(aSigName);
    Editor->SetSigContents(aSigContents);
    Editor->ShowModal();
  }
  // Cleared while the form still exists, so SignatureEditor() does not keep a pointer to a
  // destroyed one.
  FSignatureEditor = nullptr;
  return FOkBtnClicked;
}
