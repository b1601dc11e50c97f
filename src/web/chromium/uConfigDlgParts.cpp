/*
 * Builds the controls of settings pages on a fixed grid, fills them with translated text, and runs
 * the choosers, list editors and margin conversions behind them. The form owns the controls made
 * here, while the lists, edits and change flags worked on stay with the caller. A list edit runs
 * from the input box through normalising and a duplicate check to a sorted copy, which replaces
 * the rows and raises the caller's flag. Margins depend on order: loading records the points and
 * displayed texts that storing later compares against.
 */
#include "web/chromium/uConfigDlgParts.h"

#include <QFileInfo>
#include <QSaveFile>
#include <iterator>

#include "foundation/uDownloadManagers.h"
#include "foundation/uFileNames.h"
#include "foundation/uLocaleFormats.h"
#include "foundation/uLocaleInfo.h"
#include "foundation/uURIChecks.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uDirectorySelector.h"
#include "ui/dialogs/uChildForm.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "web/chromium/uCEFConfigControls.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFConfigValues.h"
#include "web/chromium/uHostsFileImport.h"
#include "web/common/uWebDialogLook.h"

namespace configdlg {

namespace {

// Slots in the translation table that T reads; a changed number shows a different text.
constexpr int kSlotProgramsFilter = 1755;
constexpr int kSlotHostsFile = 1601, kSlotPlainServersFile = 1602;
constexpr int kSlotFileExistsTitle = 398, kSlotFileExists = 399, kSlotReplaceFile = 400;
constexpr int kSlotMillimeters = 1033, kSlotInches = 1034, kSlotMargins = 932;
constexpr int kSlotAdBlocker = 1597, kSlotHost = 1582;
constexpr int kSlotOnStartup = 1636, kSlotAddress = 388;

// The user-agent kinds of the items of the user-agent combo; -1 for "Custom".
constexpr int kUserAgentKinds[] = {0, -1, 2, 3, 5, 4, 1};

// Host names are one word in any letter case; an address's path is not.
bool HoldsEntry(const QStringList& aItems, const QString& aEntry, bool aAddress) {
  // Whole entries are compared, not parts: the host "Ads.example" counts as held when
  // "ads.example" is listed, while addresses ending in "/A" and "/a" are two entries.
  return aItems.contains(aEntry, aAddress ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

}  // namespace

TLabel* MakeLabel(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop) {
  auto* Label = Make<TLabel>(aForm, aParent);
  Label->SetLeft(aLeft);
  // Callers pass the top of the row; the 3 pixels bring the text down towards the middle of the
  // 22-pixel field beside it.
  Label->SetTop(aTop + 3);
  return Label;
}

TComboBox* MakeList(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth) {
  auto* Combo = Make<TComboBox>(aForm, aParent);
  // The drop-down style allows a choice from the items only, so no free text can be typed.
  Combo->SetStyle(csDropDownList);
  Combo->SetBounds(aLeft, aTop, aWidth, 22);
  return Combo;
}

TCheckBox* MakeCheck(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth) {
  auto* Check = Make<TCheckBox>(aForm, aParent);
  Check->SetBounds(aLeft, aTop, aWidth, 20);
  return Check;
}

TEdit* MakeEdit(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth) {
  auto* Edit = Make<TEdit>(aForm, aParent);
  Edit->SetBounds(aLeft, aTop, aWidth, 22);
  return Edit;
}

TButton* MakeButton(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth) {
  auto* Button = Make<TButton>(aForm, aParent);
  Button->SetBounds(aLeft, aTop, aWidth, 25);
  return Button;
}

TGroupBox* MakeGroup(TCustomForm& aForm, TWinControl* aParent, int aTop, int aHeight) {
  auto* Group = Make<TGroupBox>(aForm, aParent);
  // The frame starts 8 pixels left of the grid's margin: with kLeft 16 and kPageWidth 474 it lies
  // at 8 and is 474 - 16 - 20 = 438 wide.
  Group->SetBounds(kLeft - 8, aTop, kPageWidth - 2 * (kLeft - 8) - 20, aHeight);
  return Group;
}

TSpeedButton* MakeTool(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop) {
  TSpeedButton* Button = MakeWebToolButton(aForm, *aParent, QString());
  // Placed where the page puts it, not docked as in a tool bar.
  Button->SetAlign(alNone);
  Button->SetBounds(aLeft, aTop, 23, 22);
  return Button;
}

TSpinEdit* MakeSpin(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth, int aMax) {
  auto* Spin = Make<TSpinEdit>(aForm, aParent);
  Spin->SetMinValue(0);
  Spin->SetMaxValue(aMax);
  Spin->SetBounds(aLeft, aTop, aWidth, 22);
  return Spin;
}

TPanel* PageBody(TCustomForm& aForm, TGenericTabPage* aPage) {
  auto* Body = Make<TPanel>(aForm, aPage);
  Body->SetAlign(alClient);
  Body->SetShowCaption(false);
  Body->SetColor(clWhite);
  Body->SetParentColor(false);
  return Body;
}

// Both controls get the same aTop before it moves on by kRow: from 10, the label lands at 13
// through MakeLabel, the combo at 10, and the next row starts at 38.
void LabelledList(TCustomForm& aForm, TWinControl* aParent, int& aTop, TLabel*& aLabel, TComboBox*& aCombo) {
  aLabel = MakeLabel(aForm, aParent, kLeft, aTop);
  aCombo = MakeList(aForm, aParent, kFieldLeft, aTop, kFieldWidth);
  aTop += kRow;
}

void MakeMarginEdits(TCustomForm& aForm, TGroupBox* aGroup, TLabel* (&aLabels)[4], TMaskEdit* (&aEdits)[4]) {
  // Indexes run along the rows, 0 and 1 above 2 and 3. Each edit begins 90 pixels right of its
  // label, so the left column's edits span 100 to 160 and the right column's 310 to 370.
  const TPoint Places[4] = {{10, 24}, {220, 24}, {10, 64}, {220, 64}};
  for (int I = 0; I < 4; ++I) {
    aLabels[I] = MakeLabel(aForm, aGroup, Places[I].X, Places[I].Y);
    aEdits[I] = Make<TMaskEdit>(aForm, aGroup);
    aEdits[I]->SetBounds(Places[I].X + 90, Places[I].Y, 60, 22);
    aEdits[I]->SetShowHint(true);
  }
}

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

QString Padded(int aSlot) { return QLatin1Char(' ') + T(aSlot) + QLatin1Char(' '); }

void FillCombo(TComboBox& aCombo, const QStringList& aItems) {
  // Read before the items are cleared, because clearing loses the choice. It is restored by
  // position, so a new translation must list the items in the same order; with nothing chosen, -1
  // is put back.
  const int Kept = aCombo.ItemIndex();
  aCombo.BeginItemsUpdate();
  aCombo.ClearItems();
  for (const QString& Item : aItems) aCombo.AddItem(Item);
  aCombo.EndItemsUpdate();
  aCombo.SetItemIndex(Kept);
}

void FillSlots(TComboBox& aCombo, std::initializer_list<int> aSlots) {
  QStringList Items;
  for (int Slot : aSlots) Items.append(T(Slot));
  FillCombo(aCombo, Items);
}

void FillRadios(TRadioGroup& aGroup, std::initializer_list<int> aSlots) {
  int I = 0;
  for (int Slot : aSlots) aGroup.SetItemText(I++, T(Slot));
}

// The position is what a combo keeps, so the order matters: 0 is the translated entry, 1 to 11 are
// ISO A0 to A10, 12 to 19 the named sizes, 20 to 30 ISO B and 31 to 41 ISO C. ISO A4, for example,
// is item 5.
QStringList PageSizeItems() {
  QStringList Sizes{T(873)};
  for (int N = 0; N <= 10; ++N) Sizes.append(QStringLiteral("ISO A%1").arg(N));
  for (const char* Name : {"Letter", "Legal", "Tabloid", "Ledger", "Junior Legal", "Half Letter",
                           "Government Letter", "Government Legal"})
    Sizes.append(QString::fromLatin1(Name));
  for (int N = 0; N <= 10; ++N) Sizes.append(QStringLiteral("ISO B%1").arg(N));
  for (int N = 0; N <= 10; ++N) Sizes.append(QStringLiteral("ISO C%1").arg(N));
  return Sizes;
}

void TranslateMargins(TGroupBox& aGroup, TMaskEdit* const (&aEdits)[4]) {
  const QString Unit = T(IsMetricSystem() ? kSlotMillimeters : kSlotInches);
  aGroup.SetCaption(T(kSlotMargins) + QStringLiteral(" (") + Unit + QLatin1Char(')'));
  for (TMaskEdit* Edit : aEdits) Edit->SetHint(Unit);
}

void FollowUserAgentChoice(const TComboBox& aCombo, TEdit& aEdit) {
  const int Item = aCombo.ItemIndex();
  // The text is left alone for item 1, whose kind is -1, and when nothing is chosen. Item 4, for
  // example, loads the agent of kind 5.
  if (Item >= 0 && Item < static_cast<int>(std::size(kUserAgentKinds)) && kUserAgentKinds[Item] >= 0)
    aEdit.SetText(GetUserAgent(kUserAgentKinds[Item]));
  aEdit.SetReadOnly(Item != 1);
}

void ChooseDownloadManager(TOpenDialog& aDialog, win::HWND aOwner, TEdit& aExecutable, TEdit& aParameters) {
  // Programs on this desktop carry no extension to filter by.
  aDialog.SetFilter(T(kSlotProgramsFilter) + QStringLiteral("|*"));
  aDialog.SetDefaultExt(QString());
  aDialog.SetInitialDir(GetProgramFilesFolder());
  aDialog.SetFileName(QString());
  // A cancelled dialog or a file that does not exist leaves both edits as they were.
  if (!aDialog.Execute(aOwner) || !QFileInfo::exists(aDialog.FileName())) return;
  aExecutable.SetText(aDialog.FileName());
  // The template goes by the program's file name, not its folder.
  aParameters.SetText(GetDownloadManagerParams(QFileInfo(aDialog.FileName()).fileName()));
}

void ChooseFolder(TDirectorySelector& aSelector, const QString& aCaption, TEdit& aEdit) {
  aSelector.SetInitialDir(aEdit.Text());
  aSelector.SetCaption(aCaption);
  if (aSelector.Execute()) aEdit.SetText(aSelector.SelectedDir());
}

void TMarginEdits::Load(const int (&aPoints)[4]) {
  const bool Metric = IsMetricSystem();
  // Metric margins take up to two whole digits; inches take one digit, the user's decimal
  // separator and two more digits.
  const QString Mask = Metric ? QStringLiteral("!99;1; ")
                              : QStringLiteral("!9") + UserDecimalSeparator() + QStringLiteral("99;1; ");
  for (int I = 0; I < 4; ++I) {
    // The mask goes in before the text, so that the text is taken under the mask of the current
    // unit.
    Edits[I]->SetEditMask(Mask);
    Edits[I]->SetText(MarginText(aPoints[I], Metric));
    LoadedPoints[I] = aPoints[I];
    // Read back from the edit rather than kept from MarginText, since the mask may change how the
    // text reads; Store then compares like with like.
    LoadedTexts[I] = Edits[I]->Text();
  }
}

// Each edit is judged alone, and Load must have run before. A margin of 21 points is about 7.4 mm,
// which the two-digit mask cannot hold; converting the shown text back would shift it, so an
// unchanged text returns the 21 points.
void TMarginEdits::Store(int (&aPoints)[4]) const {
  const bool Metric = IsMetricSystem();
  for (int I = 0; I < 4; ++I)
    aPoints[I] = Edits[I]->Text() == LoadedTexts[I] ? LoadedPoints[I] : MarginPoints(Edits[I]->Text(), Metric);
}

void ReplaceItems(TListBox& aList, const QStringList& aItems) {
  // Selected rows and the current row are reset separately, and before the items change, while the
  // row numbers still belong to the old items.
  for (int I = 0; I < aList.Count(); ++I) aList.SetSelected(I, false);
  aList.SetItemIndex(-1);
  aList.SetItems(aItems);
}

// Returns false when the box is cancelled or the answer is blank after trimming. Only addresses
// are checked inside the box; a host name is taken as typed, then lower-cased and trimmed.
bool TListEditor::Ask(const QString& aInitial, QString& aAnswer) const {
  TDoubleInputBoxViewer Box;
  Box.SetFormCaption(T(CaptionSlot));
  Box.SetLabel1(T(LabelSlot));
  Box.SetText1(aInitial);
  Box.SetShowSecondInput(false);
  if (Addresses)
    Box.OnCheckValue1 = [](TObject*, const QString& aValue, bool& aResult) { aResult = IsFullURI(aValue); };
  if (!Box.Execute(&Owner)) return false;
  aAnswer = Addresses ? LowerSchemeAndHost(Box.ResultStr1().trimmed()) : Box.ResultStr1().toLower().trimmed();
  return !aAnswer.isEmpty();
}

void TListEditor::Add() const {
  QString Entry;
  // A cancelled, blank or already listed entry ends here, with the list and the flag untouched.
  if (!Ask(QString(), Entry) || HoldsEntry(List.Items(), Entry, Addresses)) return;
  QStringList Items = List.Items();
  Items.append(Entry);
  ReplaceItems(List, SortedHosts(Items));
  Modified = true;
}

void TListEditor::Edit() const {
  const int Index = List.ItemIndex();
  if (Index < 0 || Index >= List.Items().size()) return;
  QString Entry;
  // The edited row is still in the list during this check, so confirming it unchanged counts as a
  // duplicate and does not raise the flag.
  if (!Ask(List.Items()[Index], Entry) || HoldsEntry(List.Items(), Entry, Addresses)) return;
  QStringList Items = List.Items();
  Items[Index] = Entry;
  // Sorting may move the edited entry to another row, so Index no longer points to it afterwards.
  ReplaceItems(List, SortedHosts(Items));
  Modified = true;
}

void TListEditor::Remove() const {
  QStringList Items = List.Items();
  bool Removed = false;
  // Runs from the end so that a removal does not shift rows still to be visited: with rows 1 and 3
  // selected, 3 goes first and 1 keeps its place. The selection is read from the control, which
  // stays unchanged until ReplaceItems. In a multi-select list the current row alone does not
  // count.
  for (int I = Items.size() - 1; I >= 0; --I)
    if (List.Selected(I) || (!List.MultiSelect() && I == List.ItemIndex())) {
      Items.removeAt(I);
      Removed = true;
    }
  if (!Removed) return;
  ReplaceItems(List, Items);
  Modified = true;
}

void TListEditor::Clear() const {
  ReplaceItems(List, {});
  Modified = true;
}

void ImportHostsFile(TOpenDialog& aDialog, win::HWND aOwner, TListBox& aHosts, bool& aModified) {
  aDialog.SetFilter(T(kSlotHostsFile) + QStringLiteral("|*") + QStringLiteral(".txt") + QStringLiteral("|") +
                    T(kSlotPlainServersFile) + QStringLiteral("|*") + QStringLiteral(".txt"));
  aDialog.SetDefaultExt(QStringLiteral("txt"));
  if (!aDialog.Execute(aOwner)) return;
  QStringList Lines;
  if (!QFileInfo::exists(aDialog.FileName()) || !ReadHostsFileLines(aDialog.FileName(), Lines)) return;
  // From here to the closing call nothing returns early; a new exit in between would have to end
  // the waiting state and show the list again.
  SetOptionsDlgWaiting({}, true);
  // Both filters name text files, and the file dialog tells the file, not the
  // filter: the lines tell the two formats apart.
  const QStringList Names = LooksLikeHostsFile(Lines) ? HostsFileNames(Lines) : PlainHostsFileNames(Lines);
  aHosts.SetVisible(false);
  // Imported names join the hosts already listed instead of replacing them.
  ReplaceItems(aHosts, MergeHosts(aHosts.Items(), Names));
  aHosts.SetVisible(true);
  aModified = true;
  SetOptionsDlgWaiting({}, false);
}

void ExportHostsFile(TChildFormEx& aOwner, TSaveDialog& aDialog, const QString& aFolder, const QStringList& aHosts) {
  aDialog.SetFilter(T(kSlotPlainServersFile) + QStringLiteral("|*") + QStringLiteral(".txt"));
  aDialog.SetDefaultExt(QStringLiteral("txt"));
  aDialog.SetInitialDir(aFolder);
  if (!aDialog.Execute(aOwner.Handle()) || aDialog.FileName().isEmpty()) return;
  const QString FileName = aDialog.FileName();
  if (QFileInfo::exists(FileName) &&
      !aOwner.ShowQuestionMsg(T(kSlotFileExistsTitle),
                              T(kSlotFileExists) + QStringLiteral("\r\n\r\n") + T(kSlotReplaceFile)))
    return;
  // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed export
  // leaves an existing file intact.
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly)) {
    qCWarning(lcWebChromium) << "the host list could not be written to" << FileName;
    return;
  }
  for (const QString& Host : aHosts) File.write((Host + QStringLiteral("\r\n")).toUtf8());
  // The writes above are not checked one by one: QSaveFile remembers a write error and commit then
  // returns false.
  if (!File.commit()) qCWarning(lcWebChromium) << "the host list could not be written to" << FileName;
}

// The editor holds references, so the form, the list and the flag must outlive it. The false
// selects the host rules: no address check, and duplicates found in any letter case.
TListEditor HostsEditor(TCustomForm& aOwner, TListBox& aHosts, bool& aModified) {
  return {aOwner, aHosts, kSlotAdBlocker, kSlotHost, false, aModified};
}

// The true turns on the full-address check in the input box and makes the duplicate check
// case-sensitive.
TListEditor StartupPagesEditor(TCustomForm& aOwner, TListBox& aPages, bool& aModified) {
  return {aOwner, aPages, kSlotOnStartup, kSlotAddress, true, aModified};
}

void ExportHostsToDownloads(TChildFormEx& aOwner, TSaveDialog& aDialog, const QStringList& aHosts) {
  if (TDMSettings* Settings = ManagerSettings(aOwner.DownloadManager()))
    ExportHostsFile(aOwner, aDialog, Settings->DownloadsDir(), aHosts);
}

void ShowAllowedDomains(IBrowserConfigCalls* aCalls, win::HWND aOwner) {
  if (aCalls != nullptr) (void)aCalls->ShowAllowedDomains(aOwner);
}

}  // namespace configdlg
