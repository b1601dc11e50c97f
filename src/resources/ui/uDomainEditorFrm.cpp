/*
 * Shows a modal editor for a list of domains and hands the edited list back only after OK. The
 * launcher fills the form, runs it and reads the result; the OK button reports to the launcher
 * before it closes the form. The tool buttons work directly on the list box through RunHandler,
 * which logs exceptions and then refreshes the buttons. Typed domains are normalised, checked and
 * put in at their sorted place, while an import merges a whole file and sorts once. The list must
 * stay sorted without regard to case, because InsertSorted finds its place by binary search.
 */
#include "resources/ui/uDomainEditorFrm.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <exception>

#include "foundation/uCodePages.h"
#include "foundation/uLocaleInfo.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StyleServices.h"
#include "platform/win/DialogService.h"
#include "resources/ui/uResourcesUiLog.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Translation slots.
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kDomainSlot = 89;
constexpr int kReplaceTitleSlot = 398;
constexpr int kFileExistsSlot = 399;
constexpr int kReplaceQuestionSlot = 400;
constexpr int kTextFileSlot = 1602;

// One row for each tool button. The rows are matched by index with the button arrays in the
// constructor, UpdateTranslation and LoadButtonImages, so all four must keep the same order and
// length. Each Left is 26 more than the last: a button 23 wide and a gap of 3.
struct TToolButtonSpec {
  int Left;
  int HintSlot;
  int Icon;
};
// Add, Remove, Edit, Import, Export, Clear.
constexpr TToolButtonSpec kToolButtons[] = {{3, 1185, 4},   {29, 1180, 178}, {55, 1639, 156},
                                            {81, 1214, 111}, {107, 1213, 190}, {133, 1387, 31}};

// The form's measures at 96 dots per inch.
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 380;
constexpr int kToolPanelHeight = 28;
constexpr int kButtonPanelHeight = 41;
constexpr int kUtf8CodePage = 65001;

// The code page text files are written in: the system's ANSI code page, UTF-8 on
// a system served through Unicode only.
int FileCodePage() {
  const int AnsiCodePage = GetDefaultAnsiCodePage();
  return AnsiCodePage == 0 || AnsiCodePage == 0xFFFF ? kUtf8CodePage : AnsiCodePage;
}

// A byte-order mark chooses UTF-8 or UTF-16; otherwise the ANSI code page.
QString DecodeTextFile(const QByteArray& aBytes) {
  // The mark is cut off before decoding, three bytes for UTF-8 and two for UTF-16, so that it does
  // not become part of the first line.
  if (aBytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(aBytes.mid(3));
  if (aBytes.startsWith("\xFF\xFE")) return QStringDecoder(QStringDecoder::Utf16LE)(aBytes.mid(2));
  if (aBytes.startsWith("\xFE\xFF")) return QStringDecoder(QStringDecoder::Utf16BE)(aBytes.mid(2));
  QString Text;
  // When the conversion fails the text is emptied, so an import then adds nothing instead of a
  // damaged part.
  if (!aBytes.isEmpty() && !MultiByteToWideAt(aBytes, 0, FileCodePage(), Text, 0)) Text.clear();
  return Text;
}

}  // namespace

TDomainEditorFrm::TDomainEditorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("Domain editor"));
  SetPosition(poOwnerFormCenter);
  SetBorderIcons(biSystemMenu);
  SetBounds(0, 0, kClientWidth, kClientHeight);

  ButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ButtonPnl->SetParent(this);
  ButtonPnl->SetShowCaption(false);
  ButtonPnl->SetParentColor(true);
  ButtonPnl->SetHeight(kButtonPanelHeight);
  ButtonPnl->SetAlign(alBottom);
  ButtonPnl->SetPadding(TPadding{8, 8, 8, 8});
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->SetParent(ButtonPnl);
  CancelBtn->SetWidth(90);
  CancelBtn->SetAlign(alRight);
  CancelBtn->SetCancel(true);
  CancelBtn->SetCaption(QStringLiteral("Cancel"));
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(ButtonPnl);
  OkBtn->SetWidth(90);
  OkBtn->SetAlign(alRight);
  OkBtn->SetDefault(true);
  OkBtn->SetCaption(QStringLiteral("OK"));

  ToolButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ToolButtonPnl->SetParent(this);
  ToolButtonPnl->SetShowCaption(false);
  ToolButtonPnl->SetParentColor(true);
  ToolButtonPnl->SetHeight(kToolPanelHeight);
  ToolButtonPnl->SetAlign(alTop);
  // Pointers to the members, so that the loop can store each new button in its field.
  TSpeedButton** Buttons[] = {&AddBtn, &RemoveBtn, &EditBtn, &ImportFileBtn, &ExportFileBtn, &ClearBtn};
  for (std::size_t I = 0; I < std::size(Buttons); ++I) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(ToolButtonPnl);
    Button->SetBounds(kToolButtons[I].Left, 3, 23, 22);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    *Buttons[I] = Button;
  }

  DomainPnl = TComponent::CreateOwned<TPanel>(*this);
  DomainPnl->SetParent(this);
  DomainPnl->SetShowCaption(false);
  DomainPnl->SetParentColor(true);
  DomainPnl->SetAlign(alClient);
  DomainPnl->SetPadding(TPadding{8, 0, 8, 0});
  DomainLb = TComponent::CreateOwned<TListBoxEx>(*this);
  DomainLb->SetParent(DomainPnl);
  DomainLb->SetAlign(alClient);
  DomainLb->SetMultiSelect(true);
  DomainLb->SetExtendedSelect(true);

  // The handlers are attached last, when every control they touch exists.
  OkBtn->OnClick = [this](TObject* S) { OkBtnClick(S); };
  CancelBtn->OnClick = [this](TObject* S) { CancelBtnClick(S); };
  AddBtn->OnClick = [this](TObject* S) { AddBtnClick(S); };
  RemoveBtn->OnClick = [this](TObject* S) { RemoveBtnClick(S); };
  EditBtn->OnClick = [this](TObject* S) { EditBtnClick(S); };
  ImportFileBtn->OnClick = [this](TObject* S) { ImportFileBtnClick(S); };
  ExportFileBtn->OnClick = [this](TObject* S) { ExportFileBtnClick(S); };
  ClearBtn->OnClick = [this](TObject* S) { ClearBtnClick(S); };
  // The selection can change by mouse or by keyboard, so both events refresh the Remove and Edit
  // buttons.
  DomainLb->OnClick = [this](TObject*) { UpdateToolButtons(); };
  DomainLb->OnKeyUp = [this](TObject*, int&, TShiftState) { UpdateToolButtons(); };
  DomainLb->OnDblClick = [this](TObject* S) { EditBtnClick(S); };
  OnShow = [this](TObject* S) { FormShow(S); };
}

// Replaces the constructor's English button captions with the translated ones at each showing; the
// form's caption is left as the launcher set it.
void TDomainEditorFrm::FormShow(TObject*) {
  UpdateTranslation();
  LoadButtonImages();
  UpdateToolButtons();
}

void TDomainEditorFrm::UpdateTranslation() {
  OkBtn->SetCaption(Tr(kOkSlot));
  CancelBtn->SetCaption(Tr(kCancelSlot));
  TSpeedButton* Buttons[] = {AddBtn, RemoveBtn, EditBtn, ImportFileBtn, ExportFileBtn, ClearBtn};
  for (std::size_t I = 0; I < std::size(Buttons); ++I) Buttons[I]->SetHint(Tr(kToolButtons[I].HintSlot));
}

void TDomainEditorFrm::LoadButtonImages() {
  TDownloadManager* DM = DownloadManager();
  // The theme's colour is used only when a manager exists, its style is not the default one and
  // styles are enabled. The null test must stay first, as the settings are read through DM.
  const TColor Background = DM != nullptr && !ManagerSettings(DM)->DefaultStyle() && AreStylesEnabled()
                                ? TCustomUxTheme::GetToolBtnBkgColor()
                                : clBtnFace;
  // Without the image library the buttons simply stay without pictures.
  if (GlobalImgLibrary == nullptr) return;
  TSpeedButton* Buttons[] = {AddBtn, RemoveBtn, EditBtn, ImportFileBtn, ExportFileBtn, ClearBtn};
  for (std::size_t I = 0; I < std::size(Buttons); ++I)
    GlobalImgLibrary->LoadImage(kToolButtons[I].Icon, Buttons[I], Background, true, 16, 16);
}

void TDomainEditorFrm::UpdateToolButtons() {
  // Remove and Edit need a selected row, and stay off while the whole tool panel is disabled.
  const bool Selection = ToolButtonPnl->Enabled() && DomainLb->SelCount() > 0;
  RemoveBtn->SetEnabled(Selection);
  EditBtn->SetEnabled(Selection);
}

// Sorts with the same case-insensitive order that InsertSorted searches by. The entries keep their
// letter case and are neither checked nor freed of repeats.
void TDomainEditorFrm::SetDomains(const QStringList& aDomains) {
  QStringList Sorted = aDomains;
  Sorted.sort(Qt::CaseInsensitive);
  DomainLb->SetItems(Sorted);
}

// Normalises aDomain in place, even when the answer is false: lower case, no blanks or dots at
// either end. "..Example.COM." becomes "example.com" and passes; "localhost" fails for want of a
// dot, and ".co." becomes "co" and fails too. The shortest that passes has three characters, such
// as "a.b".
bool TDomainEditorFrm::ValidateDomain(QString& aDomain) {
  QString Text = aDomain.toLower().trimmed();
  qsizetype First = 0;
  while (First < Text.size() && Text[First] == u'.') ++First;
  qsizetype Last = Text.size();
  while (Last > First && Text[Last - 1] == u'.') --Last;
  // Trimmed once more, as removing the dots can lay blanks bare: ". example.com" would otherwise
  // keep its leading blank.
  aDomain = Text.mid(First, Last - First).trimmed();
  return aDomain.size() >= 3 && aDomain.contains(u'.');
}

// Case is ignored because entries that came in through SetDomains may hold capitals, while typed
// ones are in lower case.
bool TDomainEditorFrm::Contains(const QString& aDomain) const {
  return DomainLb->Items().contains(aDomain, Qt::CaseInsensitive);
}

// Returns the new row's index, so that the caller can select it. With "a.com" and "c.com" listed,
// "b.com" goes to index 1. Callers check for repeats first; an equal entry would be put in before
// the existing one.
int TDomainEditorFrm::InsertSorted(const QString& aDomain) {
  QStringList Items = DomainLb->Items();
  const auto Place = std::lower_bound(Items.begin(), Items.end(), aDomain, [](const QString& aLeft, const QString& aRight) {
    return aLeft.compare(aRight, Qt::CaseInsensitive) < 0;
  });
  const int Index = static_cast<int>(Place - Items.begin());
  Items.insert(Index, aDomain);
  DomainLb->SetItems(Items);
  return Index;
}

// Every tool button's work runs in here. The refresh stands after the catch, so the buttons fit
// the list even when the handler failed halfway or returned early.
void TDomainEditorFrm::RunHandler(const char* aName, const std::function<void()>& aHandler) {
  try {
    aHandler();
  } catch (const std::exception& E) {
    qCWarning(lcResourcesUi) << "the domain editor's" << aName << "failed:" << E.what();
  }
  UpdateToolButtons();
}

// Gives back the raw text; the callers validate it. On cancel the answer is false and aResult is
// left alone.
bool TDomainEditorFrm::AskForDomain(const QString& aText, QString& aResult) {
  TDoubleInputBoxViewer Input;
  Input.SetFormCaption(Caption());
  Input.SetLabel1(Tr(kDomainSlot));
  Input.SetText1(aText);
  Input.SetShowSecondInput(false);
  if (!Input.Execute(this)) return false;
  aResult = Input.ResultStr1();
  return true;
}

void TDomainEditorFrm::OkBtnClick(TObject*) {
  // Must come before Close: once the modal loop ends, the launcher reads this flag. Any other way
  // of closing leaves it false.
  if (FLauncher != nullptr) FLauncher->SetResultOk(true);
  Close();
}

void TDomainEditorFrm::CancelBtnClick(TObject*) { Close(); }

void TDomainEditorFrm::AddBtnClick(TObject*) {
  RunHandler("add", [this] {
    QString Domain;
    // The order matters: ValidateDomain normalises the text that Contains then looks up. A
    // cancelled, invalid or already listed entry ends here without a message.
    if (!AskForDomain(QString(), Domain) || !ValidateDomain(Domain) || Contains(Domain)) return;
    DomainLb->SetItemIndex(InsertSorted(Domain));
  });
}

void TDomainEditorFrm::EditBtnClick(TObject*) {
  RunHandler("edit", [this] {
    // With several rows selected, only the one at ItemIndex is edited.
    const int Index = DomainLb->ItemIndex();
    if (Index < 0 || DomainLb->SelCount() <= 0) return;
    QString Domain;
    // The old entry is still listed during this check, so confirming it unchanged, or changed only
    // in case, leaves the list as it was.
    if (!AskForDomain(DomainLb->Items().at(Index), Domain) || !ValidateDomain(Domain) || Contains(Domain)) return;
    QStringList Items = DomainLb->Items();
    // The old entry is taken out and the list box updated before InsertSorted, which reads the
    // list box afresh; otherwise both names would remain. The new name may belong in a different
    // place.
    Items.removeAt(Index);
    DomainLb->SetItems(Items);
    DomainLb->SetItemIndex(InsertSorted(Domain));
  });
}

void TDomainEditorFrm::RemoveBtnClick(TObject*) {
  RunHandler("remove", [this] {
    QStringList Items = DomainLb->Items();
    // Goes from the end so that the indexes still to come match the list box, which keeps its rows
    // until SetItems. With rows 1 and 2 of four selected, removing 1 first would move row 2 down,
    // and removeAt(2) would then take row 3.
    for (int I = static_cast<int>(Items.size()) - 1; I >= 0; --I) {
      if (DomainLb->Selected(I)) Items.removeAt(I);
    }
    DomainLb->SetItems(Items);
  });
}

void TDomainEditorFrm::ClearBtnClick(TObject*) {
  RunHandler("clear", [this] { DomainLb->Clear(); });
}

// The text before the bar is what the dialog shows, the part after it the pattern.
QString TDomainEditorFrm::FileFilter() const { return Tr(kTextFileSlot) + QStringLiteral("|*.txt"); }

void TDomainEditorFrm::ImportFileBtnClick(TObject*) {
  RunHandler("import", [this] {
    const std::shared_ptr<IDialogService> Service = DialogService();
    if (!Service) return;
    TFileDialogOptions Options;
    Options.Filter = FileFilter();
    Options.DefaultExt = QStringLiteral("txt");
    QString FileName;
    if (Service->ExecuteFileDialog(Handle(), TFileDialogKind::Open, Options, FileName)) ImportFromFile(FileName);
  });
}

void TDomainEditorFrm::ImportFromFile(const QString& aFileName) {
  QFile File(aFileName);
  // An empty name, a folder or a file that cannot be opened leaves the list as it is.
  if (aFileName.isEmpty() || !QFileInfo(aFileName).isFile() || !File.open(QIODevice::ReadOnly)) return;
  const TCursor Saved = ScreenCursor();
  SetScreenCursor(crHourGlass);
  QStringList Merged = DomainLb->Items();
  // A block list runs to many thousand lines: the repeats are found by hashing.
  QSet<QString> Listed;
  // The set holds lower-case keys only for comparing; Merged keeps the existing entries as they
  // were written.
  for (const QString& Domain : Merged) Listed.insert(Domain.toLower());
  const QString Text = DecodeTextFile(File.readAll());
  // "\r\n" stands first in the pattern so that a Windows line end counts as one break, not two.
  for (QString Line : Text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    // Lines are taken as they are but for case, blanks and leading dots: no length
    // or dot check here.
    Line = Line.toLower().trimmed();
    // Only leading dots go here: ".Ads.Example.com." becomes "ads.example.com.", with its last dot
    // kept.
    qsizetype First = 0;
    while (First < Line.size() && Line[First] == u'.') ++First;
    Line = Line.mid(First);
    // The set also grows with each accepted line, so repeats within the file are dropped as well
    // as those already listed.
    if (Line.isEmpty() || Listed.contains(Line)) continue;
    Listed.insert(Line);
    Merged.append(Line);
  }
  // Hidden while it is refilled, so that a long list is not redrawn on the way. One sort of the
  // merged list takes the place of an InsertSorted call for each line.
  DomainLb->SetVisible(false);
  SetDomains(Merged);
  DomainLb->SetVisible(true);
  SetScreenCursor(Saved);
}

void TDomainEditorFrm::ExportFileBtnClick(TObject*) {
  RunHandler("export", [this] {
    TDownloadManager* DM = DownloadManager();
    const std::shared_ptr<IDialogService> Service = DialogService();
    // The manager is needed too, since its downloads folder is where the dialog opens.
    if (DM == nullptr || !Service) return;
    TFileDialogOptions Options;
    Options.Filter = FileFilter();
    Options.DefaultExt = QStringLiteral("txt");
    Options.InitialDir = ManagerSettings(DM)->DownloadsDir();
    QString FileName;
    if (!Service->ExecuteFileDialog(Handle(), TFileDialogKind::Save, Options, FileName) || FileName.isEmpty())
      return;
    // Asked before writing, because ExportToFile empties an existing file as it opens it.
    if (QFileInfo::exists(FileName) &&
        !ShowQuestionMsg(Tr(kReplaceTitleSlot),
                         Tr(kFileExistsSlot) + QStringLiteral("\r\n\r\n") + Tr(kReplaceQuestionSlot)))
      return;
    if (!ExportToFile(FileName)) qCWarning(lcResourcesUi).noquote() << "the domains could not be written to" << FileName;
  });
}

bool TDomainEditorFrm::ExportToFile(const QString& aFileName) const {
  QString Text;
  // Each domain ends with a line break, the last one too; an empty list gives an empty file.
  for (const QString& Domain : DomainLb->Items()) Text += Domain + QStringLiteral("\r\n");
  QByteArray Bytes;
  if (!Text.isEmpty() && !WideToBytes(Text, FileCodePage(), Bytes, 0)) return false;
  // A domain the code page cannot hold would come back as question marks: such a
  // list is written as UTF-8 with its mark, which the import reads back whole.
  QString Back;
  // The bytes are decoded again and compared with the text. On a Western European code page
  // "müller.de" comes back unchanged and stays in that code page, while a Cyrillic name does not
  // and turns the whole file to UTF-8.
  if (!Text.isEmpty() && (!MultiByteToWideAt(Bytes, 0, FileCodePage(), Back, 0) || Back != Text))
    Bytes = QByteArray("\xEF\xBB\xBF") + Text.toUtf8();
  QFile File(aFileName);
  // True only when every byte was accepted; a failed write gives -1, which never equals the size.
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(Bytes) == Bytes.size();
}

// --- The launcher -----------------------------------------------------------------------

TDomainEditorLauncher::~TDomainEditorLauncher() = default;

bool TDomainEditorLauncher::Execute(TCustomForm* aParentForm, const QString& aCaption, QStringList* aDomains) {
  if (aDomains == nullptr) return false;
  // Cleared at each run, so an earlier OK cannot count for this one.
  FResultOk = false;
  TComponent* Owner = Application() ? Application()->MainForm() : nullptr;
  FDialog = std::make_unique<TDomainEditorFrm>(Owner);
  FDialog->AfterConstruction();
  // The launcher and the domains must be set before ShowModal, which returns only after the form
  // has closed. The form stays alive after that, so its list can still be read below.
  FDialog->SetLauncher(this);
  FDialog->SetCaption(aCaption);
  FDialog->SetPopupParent(aParentForm);
  FDialog->SetDomains(*aDomains);
  FDialog->AfterCreation();
  FDialog->ShowModal();
  // Without OK the caller's list is not touched.
  if (!FResultOk) return false;
  *aDomains = FDialog->Domains();
  return true;
}

bool TDomainEditorLink::Execute(win::HWND aParentForm, const QString& aCaption, QStringList& aDomains) {
  TDomainEditorLauncher Launcher;
  // A handle that belongs to no form of this program gives a null parent. The launcher is a local
  // object, so the dialog it holds goes when this call returns.
  return Launcher.Execute(dynamic_cast<TCustomForm*>(TWinControl::FindControl(aParentForm)), aCaption, &aDomains);
}
