// What the dialog's controls do while it is open: the language and URL-scheme
// rule editors and the controls that follow others.
#include <QFileInfo>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEngineStartUpPrefs.h"
#include "foundation/uFileNames.h"
#include "foundation/uURIChecks.h"
#include "i18n/uLanguageCodes.h"
#include "i18n/uTranslations.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "storage/settings/uProtocolList.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/chromium/uConfigDlgParts.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFConfigValues.h"
#include "web/chromium/uHostsFileImport.h"
#include "web/common/uHostConfigFrm.h"
#include "web/common/uProtocolListCopy.h"

namespace {

constexpr int kSlotImageFiles = 1302;
constexpr int kSlotDuplicateScheme = 1106;

QString T(int aSlot) { return configdlg::T(aSlot); }


// Ignores case, so "en-us" counts as already present when the list has "en-US".
bool HoldsText(const QStringList& aItems, const QString& aText) {
  return aItems.contains(aText, Qt::CaseInsensitive);
}

}  // namespace

// --- Preferred and spell-checker languages.

void TCEFConfigDlg::AddLanguage(int aTableIndex) {
  if (!FLanguageCodes) return;
  // An index outside the table, including the -1 of a combo with no selection, falls back to entry
  // 0.
  const int Index = aTableIndex >= 0 && aTableIndex < kLanguageCodeCount ? aTableIndex : 0;
  const QString Tag = FLanguageCodes->GetLanguageCode(Index);
  // A language that is already listed is skipped silently and keeps its place in the order.
  if (!HoldsText(LanguageLbx->Items(), Tag)) LanguageLbx->AddItem(Tag);
}

int TCEFConfigDlg::GetSelectedLanguageIndex() const { return LanguageLbx->ItemIndex(); }

// Rebuilds the list from a comma-separated header-style value. "en-US, en;q=0.9" splits into
// "en-US" and " en;q=0.9"; trimming and cutting at the semicolon leave "en-US" and "en", each then
// looked up in the table.
void TCEFConfigDlg::LoadAcceptLanguages(const QString& aValue) {
  LanguageLbx->Clear();
  if (!FLanguageCodes) return;
  for (const QString& Part : aValue.split(QLatin1Char(','))) {
    QString Tag = Part.trimmed();
    // Drops the quality weight, since the order of the list is what carries preference here. The
    // second trim removes a space left before the semicolon.
    if (const qsizetype Quality = Tag.indexOf(QLatin1Char(';')); Quality >= 0) Tag = Tag.left(Quality).trimmed();
    if (Tag.isEmpty()) continue;
    // Goes through the table index, so the list gets the table's own spelling of the code. Tags
    // the table does not know are left out.
    if (const int Index = FLanguageCodes->SearchLanguageCode(Tag, false); Index >= 0) AddLanguage(Index);
  }
}

void TCEFConfigDlg::LoadSpellCheckerDicts(const QString& aValue) {
  // Old ticks go first, because the loop below just adds ticks and would otherwise merge two
  // settings.
  SpellCheckingLbx->ClearChecks();
  if (!FLanguageCodes) return;
  for (const QString& Part : aValue.split(QLatin1Char(','))) {
    const QString Tag = Part.trimmed();
    if (Tag.isEmpty()) continue;
    const int Index = FLanguageCodes->SearchLanguageCode(Tag, false);
    if (Index < 0 || !FLanguageCodes->GetItem(Index).HasBDIC) continue;
    // Turns the table index into a check-list row by counting the dictionary languages before it.
    // With dictionaries at entries 0, 2 and 5, Index 5 gives row 2. This must agree with how
    // AfterConstruction filled the list.
    int Row = 0;
    for (int I = 0; I < Index; ++I)
      if (FLanguageCodes->GetItem(I).HasBDIC) ++Row;
    SpellCheckingLbx->SetChecked(Row, true);
  }
}

QString TCEFConfigDlg::GetSpellCheckerDicts() const {
  if (!FLanguageCodes) return QString();
  QStringList Tags;
  int Row = 0;
  for (int I = 0; I < kLanguageCodeCount; ++I) {
    const TLanguageInfo Info = FLanguageCodes->GetItem(I);
    if (!Info.HasBDIC) continue;
    if (SpellCheckingLbx->Checked(Row)) Tags.append(Info.LanguageCode);
    ++Row;
  }
  return Tags.join(QLatin1Char(','));
}

// The combo row serves directly as a table index, as both have the same order.
void TCEFConfigDlg::AddLanguageBtnClick(TObject*) { AddLanguage(LanguageNameCmb->ItemIndex()); }

void TCEFConfigDlg::RemoveLanguageBtnClick(TObject*) {
  const int Index = GetSelectedLanguageIndex();
  if (Index < 0) return;
  QStringList Items = LanguageLbx->Items();
  Items.removeAt(Index);
  configdlg::ReplaceItems(*LanguageLbx, Items);
}

void TCEFConfigDlg::UpLanguageBtnClick(TObject*) {
  const int Index = GetSelectedLanguageIndex();
  // Covers both no selection and the top row, which has nothing above it to swap with.
  if (Index <= 0) return;
  QStringList Items = LanguageLbx->Items();
  Items.swapItemsAt(Index, Index - 1);
  LanguageLbx->SetItems(Items);
  // The selection follows the moved language, so repeated clicks keep moving the same one.
  LanguageLbx->SetItemIndex(Index - 1);
}

void TCEFConfigDlg::DownLanguageBtnClick(TObject*) {
  const int Index = GetSelectedLanguageIndex();
  // With three items the last row that can move down is 1; row 2 and no selection are turned away.
  if (Index < 0 || Index >= LanguageLbx->Items().size() - 1) return;
  QStringList Items = LanguageLbx->Items();
  Items.swapItemsAt(Index, Index + 1);
  LanguageLbx->SetItems(Items);
  LanguageLbx->SetItemIndex(Index + 1);
}

// --- Controls that follow others.

void TCEFConfigDlg::UpdateWebRTCQuickSettings() {
  // Set while a preset is writing the combos; matching at that point would see a half-applied mix
  // and select the custom item.
  if (FUpdatingWebRTC) return;
  FUpdatingWebRTC = true;
  // Compares the three rows with the two presets. 0, 0, 0 selects item 0 and 3, 2, 2 selects item
  // 2, while something like 3, 2, 1 falls through to item 1.
  const int Policy = IPHandlingPolicyCb->ItemIndex();
  const int Routes = MultipleRoutesCb->ItemIndex();
  const int UDP = NonProxiedUDPCb->ItemIndex();
  if (Policy == 0 && Routes == 0 && UDP == 0)
    WebRTCQuickSettingsRg->SetItemIndex(0);
  else if (Policy == 3 && Routes == 2 && UDP == 2)
    WebRTCQuickSettingsRg->SetItemIndex(2);
  else
    WebRTCQuickSettingsRg->SetItemIndex(1);
  FUpdatingWebRTC = false;
}

void TCEFConfigDlg::UpdateWebRTCControls() {
  const int Policy = IPHandlingPolicyCb->ItemIndex();
  // A policy of its own decides alone; the two older choices keep their values.
  const bool DefaultPolicy = Policy <= 0;
  for (TWinControl* Control :
       std::initializer_list<TWinControl*>{MultipleRoutesLbl, MultipleRoutesCb, NonProxiedUDPLbl, NonProxiedUDPCb})
    Control->SetEnabled(DefaultPolicy);
  WebRTCPolicyRuleLbl->SetVisible(!DefaultPolicy);
  // Passes the rows of the disabled combos as well, together with the QUIC tick, and leaves it to
  // the engine's check to decide whether the set differs from what is running.
  WebRTCNextStartLbl->SetVisible(EngineWebRTCPolicyNeedsRestart(
      {Policy, MultipleRoutesCb->ItemIndex(), NonProxiedUDPCb->ItemIndex(), QuicAllowedChk->Checked()}));
}

void TCEFConfigDlg::UpdateQuicNote() {
  QuicNextStartLbl->SetVisible(EngineQuicNeedsRestart(QuicAllowedChk->Checked()));
}

void TCEFConfigDlg::UpdateProxyControls() {
  // Row 3 enables server and login fields, row 2 the login fields alone, and other rows, including
  // no selection, disable both groups.
  const int Type = ProxyTypeCb->ItemIndex();
  for (TWinControl* Control : std::initializer_list<TWinControl*>{ProxyServerLbl, ProxySchemeCb, ProxyServerEdt,
                                                           ProxyPortLbl, ProxyPortSpn})
    Control->SetEnabled(Type == 3);
  for (TWinControl* Control : std::initializer_list<TWinControl*>{ProxyUsernameLbl, ProxyUsernameEdt, ProxyPasswordLbl,
                                                           ProxyPasswordEdt})
    Control->SetEnabled(Type == 2 || Type == 3);
}

void TCEFConfigDlg::ProxyTypeCbChange(TObject*) { UpdateProxyControls(); }

// The edits sit in one group box, so a single switch on the group covers all four margins.
void TCEFConfigDlg::MarginTypeCbChange(TObject*) { MarginsGrb->SetEnabled(MarginTypeCb->ItemIndex() == 3); }

void TCEFConfigDlg::HostConfigurationBtnClick(TObject*) {
  THostConfigViewer Viewer;
  (void)Viewer.Execute(this);
}

void TCEFConfigDlg::ImageBkgBtnClick(TObject*) {
  // The filter is a description and its patterns separated by bars; the dialog's settings are
  // written on each click, not assumed from an earlier use.
  OpenDialog1->SetFilter(T(kSlotImageFiles) + QStringLiteral("|*.jpg;*.jpeg;*.png;*.bmp|"));
  OpenDialog1->SetDefaultExt(QString());
  OpenDialog1->SetInitialDir(GetMyPicturesFolder());
  // Cancelling or naming a file that does not exist keeps the current picture. The edit is
  // read-only, so the stored text is an absolute path taken from the chooser.
  if (OpenDialog1->Execute(Handle()) && QFileInfo::exists(OpenDialog1->FileName()))
    SpeedDial.ImageBkgEdt->SetText(QFileInfo(OpenDialog1->FileName()).absoluteFilePath());
}

// --- The URL-scheme rules.

void TCEFConfigDlg::AddProtocolBtnClick(TObject*) {
  TProtocolItem Rule;
  // Cancelling the editor ends here, before the rules or the modified flag are touched.
  if (!EditProtocolRule(this, Rule, false)) return;
  if (AddProtocol(Rule))
    FModifiedProtList = true;
  else
    ShowErrorMsg(Caption(), T(kSlotDuplicateScheme));
}

void TCEFConfigDlg::EditProtocolBtnClick(TObject*) {
  const int Index = ProtocolsLb->ItemIndex();
  TProtocolItem Rule;
  // The lookup comes first, so with no row selected the editor does not open. The editor changes
  // the local Rule, and the list learns of it through UpdateProtocol.
  if (!GetProtocolItem(Index, Rule) || !EditProtocolRule(this, Rule, true)) return;
  if (UpdateProtocol(Index, Rule))
    FModifiedProtList = true;
  else
    ShowErrorMsg(Caption(), T(kSlotDuplicateScheme));
}

void TCEFConfigDlg::RemoveProtocolBtnClick(TObject*) {
  const int Index = ProtocolsLb->ItemIndex();
  if (Index >= 0) DeleteProtocol(Index);
}
