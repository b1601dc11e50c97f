// The message list's side of the tab: asking for the rows of a folder in the
// list's sort order, feeding the list, the filter panel and the column choice.
#include "foundation/uMailHelpers.h"
#include "mail/uEmailMessages.h"
#include "mail/ui/uEmailAccountsTree.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uTreeViewEx.h"

namespace {
using enum TEmailCfgTasks;
}  // namespace

int TEmailPanel::HeaderLParam(int aAccountID) const {
  // The sort byte above 24 bits of account number.
  return static_cast<int>((static_cast<quint32>(FHeaderOrder.load()) << 24) |
                          (static_cast<quint32>(aAccountID) & 0xFFFFFF));
}

bool TEmailPanel::LoadHeaders(int aFolderID, bool aForce) {
  if (!FThread || FMessageEnumerator == nullptr || FDraggingFolders) return false;
  if (!aForce && FState.IsSelectedFolder(aFolderID)) return false;
  const int Account = SelectedAccountID();
  bool Posted = false;
  {
    // The rows' lock first, as the worker threads take it before the status.
    const TCSGuard Rows(FState.HeaderLock());
    const TCSGuard Guard(FState.StatusLock());
    if (Guard && FState.BeginAccountTask(Account, EMAIL_LOADHEADERS_TASK)) {
      FState.SetSelectedFolderID(aFolderID);
      FState.SetMessageID(0);
      SetProgressPct(0);
      SetStatus(kPanelStatusBusy);
      FState.ClearHeaderArray();
      FMessageEnumerator->InitializeItemListIndexes();
      FMessageEnumerator->SetListCount(0);
      if (FMessageViewer != nullptr) FMessageViewer->ClearMessage();
      Posted = PostCommand(EMAIL_LOAD_HEADERS_MSG, static_cast<win::WPARAM>(aFolderID),
                           static_cast<win::LPARAM>(HeaderLParam(Account)));
      if (!Posted) static_cast<void>(FState.EndAccountTask(Account, EMAIL_LOADHEADERS_TASK));
    }
  }
  if (!Posted) ResetStatus(false);
  Refresh();
  return Posted;
}

void TEmailPanel::ReloadHeaders(int aFolderID) {
  if (aFolderID <= 0 || !FThread || FMessageEnumerator == nullptr || FDraggingFolders) return;
  const int Account = SelectedAccountID();
  bool Posted = false;
  {
    const TCSGuard Guard(FState.StatusLock());
    if (!Guard) return;
    if (FState.BeginAccountTask(Account, EMAIL_REFRESHHEADERS_TASK)) {
      FState.SetSelectedFolderID(aFolderID);
      SetProgressPct(0);
      SetStatus(kPanelStatusBusy);
      // The old rows stay until the new ones arrive.
      Posted = PostCommand(EMAIL_RELOAD_HEADERS_MSG, static_cast<win::WPARAM>(aFolderID),
                           static_cast<win::LPARAM>(HeaderLParam(Account)));
      if (!Posted) static_cast<void>(FState.EndAccountTask(Account, EMAIL_REFRESHHEADERS_TASK));
    } else if (FState.HasAccountTask(Account, EMAIL_REFRESHHEADERS_TASK)) {
      // One runs: this one goes out when it ends (and any further ones with it).
      FState.SetReloadPending(Account, aFolderID);
      return;
    }
  }
  if (!Posted) ResetStatus(false);
  Refresh();
}

void TEmailPanel::MessageEnumeratorListDataGet(int aIndex, QString& aSubject, QString& aFrom, QString& aTo,
                                               TDateTime& aDate, int& aFlags) {
  TEmailHeaderInfo Row;
  if (!FState.GetHeader(aIndex, Row)) {
    aSubject.clear();
    aFrom.clear();
    aTo.clear();
    aDate = 0;
    aFlags = 0;
    return;
  }
  aSubject = Row.Subject;
  aFrom = FormatMailAddress(Row.From_name, Row.From_address);
  aTo = Row.Recipients;
  aDate = Row.Date;
  aFlags = Row.Flags;
}

// --- The column choice

void TEmailPanel::ChooseListColumn(const TTreeNode* aNode) {
  if (FMessageEnumerator == nullptr || !IsFolderNode(aNode)) return;
  const bool Sent = aNode->ImageIndex() == EMAIL_IMAGE_SENT;
  const bool Recipients =
      Sent || (FState.GetFolderExtraFlags(static_cast<int>(aNode->Data())) & kFolderShowRecipients) != 0;
  FMessageEnumerator->SetShowFrom(!Recipients);
  FHeaderOrder.store(FMessageEnumerator->HeaderOrderParam());
}

void TEmailPanel::ShowRecipientsColumn(bool aRecipients) {
  TTreeNode* Node = SelectedNode();
  if (!IsFolderNode(Node) || FMessageEnumerator == nullptr) return;
  const int Folder = static_cast<int>(Node->Data());
  if (aRecipients)
    static_cast<void>(IncludeFolderExtraFlags(Folder, kFolderShowRecipients));
  else
    static_cast<void>(ExcludeFolderExtraFlags(Folder, kFolderShowRecipients));
  FMessageEnumerator->SetShowFrom(!aRecipients && Node->ImageIndex() != EMAIL_IMAGE_SENT);
  FHeaderOrder.store(FMessageEnumerator->HeaderOrderParam());
  FMessageEnumerator->InvalidateList();
}

// --- The filter panel

void TEmailPanel::ShowFilterPanel() {
  PlaceFilterPanel();
  ApplyFilter(FilterControls());
}

void TEmailPanel::HideFilterPanel(bool aReload) {
  FResetingFilter = true;
  if (FFilterBtn != nullptr) FFilterBtn->SetDown(false);
  FResetingFilter = false;
  if (FFilterPanel != nullptr) {
    FFilterPanel->SetEnabled(false);
    FFilterPanel->SetVisible(false);
    FFilterPanel->SetAlign(alNone);
  }
  for (auto* Edit : FFilterEdits)
    if (Edit != nullptr) Edit->Clear();
  for (auto* Picker : FFilterDates)
    if (Picker != nullptr) Picker->SetDateTime(0);
  FState.ResetFilterParameters();
  if (aReload) ReloadHeaders(FState.SelectedFolderID());
}

TFilterParameters TEmailPanel::FilterControls() const {
  TFilterParameters Filter;
  if (FFilterEdits[0] == nullptr) return Filter;
  Filter.MsgFrom = FFilterEdits[0]->Text();
  Filter.MsgTo = FFilterEdits[1]->Text();
  Filter.MsgSubject = FFilterEdits[2]->Text();
  Filter.MsgText = FFilterEdits[3]->Text();
  Filter.MsgDateFrom = FFilterDates[0]->DateTime();
  Filter.MsgDateTo = FFilterDates[1]->DateTime();
  return Filter;
}

void TEmailPanel::ApplyFilter(const TFilterParameters& aParameters) {
  FState.SetFilterParameters(aParameters);
  ReloadHeaders(FState.SelectedFolderID());
}

void TEmailPanel::ClearFilter() {
  for (auto* Edit : FFilterEdits)
    if (Edit != nullptr) Edit->Clear();
  for (auto* Picker : FFilterDates)
    if (Picker != nullptr) Picker->SetDateTime(0);
  FState.ResetFilterParameters();
  ReloadHeaders(FState.SelectedFolderID());
}
