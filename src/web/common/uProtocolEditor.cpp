/*
 * Builds the modal dialog that edits one protocol rule, and the launcher that runs it. The
 * launcher holds its own copy of the rule: a caller fills it, calls Execute, and copies the result
 * back after an OK. When shown, the form first fills its texts and scheme list, then loads the
 * rule through FViewer, and only OK writes values back. FUpdating is raised while code changes the
 * controls, so that their change handlers return early; the enabled states are then recomputed
 * from the controls.
 */
#include "web/common/uProtocolEditor.h"

#include "foundation/uDisplayMetrics.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uSchemeList.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/win/DialogService.h"
#include "ui/dialogs/uDialogControls.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kTitleSlot = 1981;
constexpr int kSchemeSlot = 1103;
constexpr int kApplicationSlot = 1104;
constexpr int kCustomSlot = 1046;
constexpr int kSysDefaultSlot = 1982;
constexpr int kSelectApplicationSlot = 1215;
constexpr int kApplicationFilesSlot = 1105;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kApplicationIcon = 111;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

QString GroupCaption(int aSlot) { return QLatin1Char(' ') + Slot(aSlot) + QLatin1Char(' '); }

// The form owns the button while aParent displays it, so the raw pointers the form keeps are never
// deleted by hand. MakeGroup works the same way.
TRadioButton* MakeRadio(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop) {
  auto* Radio = TComponent::CreateOwned<TRadioButton>(aForm);
  Radio->Font().Assign(DialogFont());
  Radio->SetParent(&aParent);
  Radio->SetBounds(aLeft, aTop, 180, 19);
  return Radio;
}

TGroupBox* MakeGroup(TCustomForm& aForm, TWinControl& aParent, int aTop, int aHeight) {
  auto* Group = TComponent::CreateOwned<TGroupBox>(aForm);
  Group->Font().Assign(DialogFont());
  Group->SetParent(&aParent);
  Group->SetParentColor(true);
  Group->SetBounds(8, aTop, 394, aHeight);
  return Group;
}

}  // namespace

TTProtocolEditorFrm::TTProtocolEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  // A placeholder: FormShow replaces it with the translated title through UpdateTranslation.
  SetCaption(QStringLiteral("TProtocolEditorFrm"));
  // The handlers decide when the form closes.
  const TOkCancelBar Bar = SetUpWebEditorForm(*this, 410, 230);
  OkBtn = Bar.OKBtn;
  CancelBtn = Bar.CancelBtn;
  auto* Body = MakeDialogPanel(*this, *this, alClient, 0, TPadding{0, 0, 0, 0});

  SchemeGrp = MakeGroup(*this, *Body, 6, 58);
  SchemeCb = MakeWebDropDownList(*this, *SchemeGrp, 12, 24, 160);
  SchemeCb->SetDropDownCount(16);
  SchemeEdt = MakeDialogEdit(*this, *SchemeGrp, 0);
  // An aligned control gets its place from its parent, so the alignment is removed before the
  // fixed bounds are set.
  SchemeEdt->SetAlign(alNone);
  SchemeEdt->SetBounds(182, 24, 200, 21);

  ApplicationGrp = MakeGroup(*this, *Body, 70, 114);
  SysDefaultRbt = MakeRadio(*this, *ApplicationGrp, 12, 22);
  QuillmereRbt = MakeRadio(*this, *ApplicationGrp, 12, 42);
  CustomRbt = MakeRadio(*this, *ApplicationGrp, 12, 62);
  ApplicationEdt = MakeDialogEdit(*this, *ApplicationGrp, 0);
  ApplicationEdt->SetAlign(alNone);
  ApplicationEdt->SetReadOnly(true);
  ApplicationEdt->SetBounds(12, 85, 340, 21);
  ApplicationBtn = MakeWebToolButton(*this, *ApplicationGrp, QString());
  ApplicationBtn->SetAlign(alNone);
  ApplicationBtn->SetBounds(358, 84, 23, 22);
  // The bounds above are for 96 pixels per inch, so this must come after the last control is
  // placed. At 144 the factor is 144/96, and a width of 200 becomes 300.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  SchemeCb->OnChange = [this](TObject* Sender) { SchemeCbChange(Sender); };
  SchemeEdt->OnChange = [this](TObject* Sender) { SchemeEdtChange(Sender); };
  SchemeEdt->OnExit = [this](TObject* Sender) { SchemeEdtExit(Sender); };
  // One handler serves all three buttons; it reads their checked states instead of the sender.
  for (TRadioButton* Radio : {SysDefaultRbt, QuillmereRbt, CustomRbt})
    Radio->OnClick = [this](TObject* Sender) { SysDefaultRbtClick(Sender); };
  ApplicationBtn->OnClick = [this](TObject* Sender) { ApplicationBtnClick(Sender); };
  // Enter and Escape belong to the buttons.
  ApplicationEdt->OnKeyPress = [](TObject*, QChar& Key) {
    if (Key == QChar(13) || Key == QChar(27)) Key = QChar(0);
  };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

bool TTProtocolEditorFrm::IsEditing() const { return FViewer != nullptr && FViewer->IsEditing; }

// The order matters: UpdateTranslation fills the scheme list, LoadRuleValues selects an entry in
// it, and UpdateAll then catches up on the handlers that FUpdating held back.
void TTProtocolEditorFrm::FormShow(TObject*) {
  LoadWebGlyph(*ApplicationBtn, kApplicationIcon, DownloadManager());
  UpdateTranslation();
  LoadRuleValues();
  UpdateAll();
}

void TTProtocolEditorFrm::UpdateTranslation() {
  // The earlier value is restored at the end instead of false, so a call made during another
  // update doesn't lift that update's guard.
  const bool WasUpdating = FUpdating;
  FUpdating = true;
  SetCaption(Slot(kTitleSlot));
  SchemeGrp->SetCaption(GroupCaption(kSchemeSlot));
  ApplicationGrp->SetCaption(GroupCaption(kApplicationSlot));
  SysDefaultRbt->SetCaption(Slot(kSysDefaultSlot));
  QuillmereRbt->SetCaption(QStringLiteral("Quillmere"));
  CustomRbt->SetCaption(Slot(kCustomSlot));
  ApplicationBtn->SetHint(Slot(kSelectApplicationSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  CancelBtn->SetCaption(Slot(kCancelSlot));
  // Clearing the list loses the selection. The index can be restored because the entries come back
  // in the same order.
  const int Selected = SchemeCb->ItemIndex();
  SchemeCb->BeginItemsUpdate();
  SchemeCb->ClearItems();
  // The list index doubles as the scheme number. Schemes below kProtocolSchemeCustom come first,
  // with an empty name if there is no scheme list, so the custom entry added next lands exactly at
  // kProtocolSchemeCustom, where IsCustomScheme expects it.
  for (qint32 Scheme = 0; Scheme < kProtocolSchemeCustom; ++Scheme)
    SchemeCb->AddItem(GlobalSchemeList != nullptr ? GlobalSchemeList->GetNameByScheme(Scheme) : QString());
  SchemeCb->AddItem(Slot(kCustomSlot));
  SchemeCb->EndItemsUpdate();
  SchemeCb->SetItemIndex(Selected);
  FUpdating = WasUpdating;
}

bool TTProtocolEditorFrm::IsCustomScheme() const { return SchemeCb->ItemIndex() == kProtocolSchemeCustom; }

void TTProtocolEditorFrm::LoadRuleValues() {
  if (FViewer == nullptr) return;
  FUpdating = true;
  const qint32 Scheme = FViewer->Scheme();
  // A number outside the known range selects the custom entry: -1, for example, gives
  // kProtocolSchemeCustom, and the text then comes from the rule's own scheme string.
  SchemeCb->SetItemIndex(Scheme >= 0 && Scheme < kProtocolSchemeCustom ? Scheme : kProtocolSchemeCustom);
  if (IsCustomScheme() || GlobalSchemeList == nullptr)
    SchemeEdt->SetText(FViewer->SchemeStr().toLower());
  else
    SchemeEdt->SetText(GlobalSchemeList->GetNameByScheme(SchemeCb->ItemIndex()));
  switch (FViewer->Action()) {
    case kProtocolActionProgram: QuillmereRbt->SetChecked(true); break;
    case kProtocolActionApplication: CustomRbt->SetChecked(true); break;
    // An unknown action is shown as the system default, and OK would save it as such.
    default: SysDefaultRbt->SetChecked(true); break;
  }
  // Reads the button just set above, so a path appears only for a rule that starts an application.
  ApplicationEdt->SetText(CustomRbt->Checked() ? FViewer->Path() : QString());
  FUpdating = false;
}

// Writes into the launcher's copy, not into the caller's rule.
void TTProtocolEditorFrm::SaveRuleValues() {
  if (FViewer == nullptr) return;
  FViewer->SetScheme(SchemeCb->ItemIndex());
  FViewer->SetPath(ApplicationEdt->Text());
  FViewer->SetSchemeStr(SchemeEdt->Text().trimmed().toLower());
  // With neither of the first two buttons checked, the action is taken to be the chosen
  // application.
  FViewer->SetAction(SysDefaultRbt->Checked()   ? kProtocolActionSystemDefault
                     : QuillmereRbt->Checked() ? kProtocolActionProgram
                                               : kProtocolActionApplication);
  // Execute returns this flag once the form has closed.
  FViewer->OkClicked = true;
}

void TTProtocolEditorFrm::UpdateOkButton() {
  // Only the custom entry needs typed text, and blanks don't count: "  " trims to nothing and
  // keeps OK disabled.
  const bool SchemeGiven = !IsCustomScheme() || !SchemeEdt->Text().trimmed().isEmpty();
  const bool HandlerGiven = SysDefaultRbt->Checked() || QuillmereRbt->Checked() || !ApplicationEdt->Text().isEmpty();
  OkBtn->SetEnabled(SchemeGiven && HandlerGiven);
}

void TTProtocolEditorFrm::UpdateControlStates() {
  // An existing rule keeps its scheme; only its handler can be changed.
  SchemeCb->SetEnabled(!IsEditing());
  SchemeEdt->SetEnabled(!IsEditing() && IsCustomScheme());
  ApplicationEdt->SetEnabled(CustomRbt->Checked());
  // Follows the edit field, so that field's state must be set first.
  ApplicationBtn->SetEnabled(ApplicationEdt->Enabled());
}

void TTProtocolEditorFrm::UpdateAll() {
  UpdateOkButton();
  UpdateControlStates();
}

void TTProtocolEditorFrm::SyncSchemeText() {
  // For the custom entry the text is left alone, so the user can start from the name shown last.
  if (IsCustomScheme() || GlobalSchemeList == nullptr) return;
  FUpdating = true;
  SchemeEdt->SetText(GlobalSchemeList->GetNameByScheme(SchemeCb->ItemIndex()));
  FUpdating = false;
}

void TTProtocolEditorFrm::ClearApplicationPath() {
  if (SysDefaultRbt->Checked() || QuillmereRbt->Checked()) ApplicationEdt->SetText(QString());
}

void TTProtocolEditorFrm::SchemeCbChange(TObject*) {
  if (FUpdating) return;
  SyncSchemeText();
  UpdateAll();
}

void TTProtocolEditorFrm::SchemeEdtChange(TObject*) {
  if (FUpdating) return;
  UpdateAll();
}

// Turns a typed name that the list knows into that entry. " HTTP " becomes "http"; if its number
// is below kProtocolSchemeCustom, the list selects it and UpdateAll disables the text field. Any
// other name stays custom.
void TTProtocolEditorFrm::SchemeEdtExit(TObject*) {
  if (FUpdating) return;
  FUpdating = true;
  const QString Text = SchemeEdt->Text().trimmed().toLower();
  SchemeEdt->SetText(Text);
  if (IsCustomScheme() && GlobalSchemeList != nullptr) {
    const qint32 Known = GlobalSchemeList->GetSchemeByName(Text);
    if (Known >= 0 && Known < kProtocolSchemeCustom) SchemeCb->SetItemIndex(Known);
  }
  FUpdating = false;
  UpdateAll();
}

// Choosing the custom button keeps the path. If the path is empty, OK stays disabled until a file
// is picked.
void TTProtocolEditorFrm::SysDefaultRbtClick(TObject*) {
  if (FUpdating) return;
  ClearApplicationPath();
  UpdateAll();
}

void TTProtocolEditorFrm::ApplicationBtnClick(TObject*) {
  const std::shared_ptr<IDialogService> Dialogs = DialogService();
  if (!Dialogs) return;
  TFileDialogOptions Options;
  // Programs here carry no extension of their own: every file is offered.
  Options.Filter = Slot(kApplicationFilesSlot) + QStringLiteral("|*");
  Options.FileName = ApplicationEdt->Text();
  QString FileName;
  // A cancelled dialog leaves the earlier path in place.
  if (!Dialogs->ExecuteFileDialog(Handle(), TFileDialogKind::Open, Options, FileName)) return;
  ApplicationEdt->SetText(FileName);
  // The path field has no change handler, so OK must be refreshed here. The other controls don't
  // depend on the path.
  UpdateOkButton();
}

void TTProtocolEditorFrm::OkBtnClick(TObject*) {
  // Protects against a call that doesn't come from a click: an incomplete rule is never saved.
  if (!OkBtn->Enabled()) return;
  SaveRuleValues();
  Close();
}

// Nothing is written, so the launcher's rule stays as loaded and OkClicked keeps the false that
// Execute gave it.
void TTProtocolEditorFrm::CancelBtnClick(TObject*) { Close(); }

TProtocolEditorFrmLauncher::TProtocolEditorFrmLauncher() : FItem(std::make_unique<TProtocolItem>()) {}

TProtocolEditorFrmLauncher::~TProtocolEditorFrmLauncher() = default;

bool TProtocolEditorFrmLauncher::CopyFromProtocol(const TProtocolItem* aSrcProtocol) {
  return FItem && FItem->CopyFromItem(aSrcProtocol);
}

// Doesn't look at OkClicked: after a cancel it copies the values as they were before the dialog,
// so callers should go by the result of Execute. A null target gives false.
bool TProtocolEditorFrmLauncher::CopyToProtocol(TProtocolItem* aDstProtocol) const {
  return aDstProtocol != nullptr && aDstProtocol->CopyFromItem(FItem.get());
}

void TProtocolEditorFrmLauncher::SetScheme(qint32 aValue) {
  if (FItem) FItem->Scheme = aValue;
}

void TProtocolEditorFrmLauncher::SetPath(const QString& aValue) {
  if (FItem) FItem->Path = aValue;
}

void TProtocolEditorFrmLauncher::SetSchemeStr(const QString& aValue) {
  if (FItem) FItem->SetSchemeStr(aValue);
}

void TProtocolEditorFrmLauncher::SetAction(int aValue) {
  if (FItem) FItem->Action = aValue;
}

bool TProtocolEditorFrmLauncher::Execute(TComponent* aOwner) {
  // Reset first, so a launcher used twice doesn't report the OK of its earlier run.
  OkClicked = false;
  // Without an owner the main form takes that role, and with no application object the owner is
  // null.
  TComponent* Owner = aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr);
  // The form is freed when this method returns, although it also has an owner.
  auto Form = std::make_unique<TTProtocolEditorFrm>(Owner);
  Form->AfterConstruction();
  FEditorFrm = Form.get();
  // Must come before ShowModal, because FormShow reads the rule through the viewer and
  // LoadRuleValues does nothing without one.
  Form->SetViewer(this);
  // The cast gives null when aOwner is null or not a form; the main form chosen above isn't used
  // here.
  Form->SetPopupParent(dynamic_cast<TCustomForm*>(aOwner));
  Form->AfterCreation();
  Form->ShowModal();
  // The form is about to be freed, so the pointer is valid only while the dialog runs.
  FEditorFrm = nullptr;
  return OkClicked;
}
