/*
 * Runs the life of the e-mail tab and passes calls between the window, the stored layout settings,
 * the message viewer and the coordinator thread. The controls are built first and the thread is
 * started after them; teardown joins the thread before the base class drops its objects. Window
 * pushes turn into reloads of what is selected, while the coordinator's calls go to FState, which
 * both sides share. Layout changes gather in FLayout, marked by FConfigChanged, and are written to
 * the download manager together.
 */
#include "mail/ui/uEmailAccountsTree.h"
#include "mail/ui/uEmailPanel.h"

#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "mail/uArticle.h"
#include "foundation/uDisplayMetrics.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailThread.h"
#include "mail/ui/uEmailPanelConfigDlgTab.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "platform/vcl/Buttons.h"
#include "platform/win/Messages.h"
#include "platform/win/Thread.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uTreeViewEx.h"

// The defaults hold until a download manager supplies stored sizes. MulDiv rounds to the nearest
// pixel: at 144 pixels per inch, 300 becomes 450 and 75 becomes 113.
TEmailPanel::TEmailPanel(TComponent* AOwner) : TTabContentsPanel(AOwner),
      FConfigDlgTab(std::make_unique<TEmailPanelConfigDlgTab>(*this)) {
  const auto Scale = [](int aPixels) { return MulDiv(aPixels, GetScreenPixelsPerInch(), 96); };
  FLayout.AccountsWidth = Scale(300);
  FLayout.EnumeratorWidth = Scale(300);
  FLayout.EnumeratorHeight = Scale(200);
  FLayout.EnumeratorDateWidth = Scale(75);
}

TEmailPanel::~TEmailPanel() { DestroyObjects(); }

// The qualified name reaches the base class's method; a plain PageID() would call this override
// again without end. The cast is there because the override is const.
qint32 TEmailPanel::PageID() const { return const_cast<TEmailPanel*>(this)->TTabContentsPanel::PageID(); }

void TEmailPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  // Without a manager the present values stay. The fields below are written directly, not through
  // the setters, so loading settings does not set FConfigChanged and cause them to be saved back.
  if (aValue == nullptr) return;
  // Stored values are screen pixels already.
  FLayout.AccountsWidth = aValue->EmailAccountsWidth();
  FLayout.EnumeratorWidth = aValue->EmailEnumeratorWidth();
  FLayout.EnumeratorHeight = aValue->EmailEnumeratorHeight();
  FLayout.EnumeratorDateWidth = aValue->EmailEnumeratorDateWidth();
  FLayout.PanelArrangement = aValue->EmailPanelArrangement();
}

void TEmailPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  // A control that cannot be made ends the building; the thread still starts,
  // so the tab's replies and its destruction stay the same.
  try {
    CreateAccountsPanel();
    CreateMessagesPanel();
    CreateProgressPanel();
    CreateAccountsMenu();
    CreateConfigMenu();
    CreateFlagMenu();
    ArrangePanels();
  } catch (const std::exception& E) {
    qCWarning(lcMailUi) << "the e-mail tab's controls could not be made:" << E.what();
  }
  // Started after the controls, because SetMessage turns messages away as long as the viewer or
  // the list is null.
  CreateEmailThread();
  UpdateTranslation();
  UpdateButtons();
}

void TEmailPanel::StopProcessing() {
  // The guard can fail to get the lock; the stop request is then skipped. The lock is held through
  // the call, so the task bits tested here do not change in between.
  const TCSGuard Guard(FState.StatusLock());
  if (Guard && DownloadManager() != nullptr &&
      (FState.HasPanelTask(EMAIL_PANEL_EXPORT_MESSAGES) || FState.HasPanelTask(EMAIL_PANEL_IMPORT_MESSAGES)))
    DownloadManager()->EMAIL_StopProcessing();
}

void TEmailPanel::DestroyObjects() {
  // Runs twice (before destruction and from the destructor); the second finds nothing.
  if (FThread) {
    // Each step stands on its own: the thread is always stopped and joined.
    try {
      SaveLayoutSettings();
    } catch (const std::exception& E) {
      qCWarning(lcMailUi) << "the e-mail tab's layout could not be saved:" << E.what();
    }
    try {
      StopProcessing();
    } catch (const std::exception& E) {
      qCWarning(lcMailUi) << "the e-mail tab's export could not be stopped:" << E.what();
    }
    try {
      DestroyEmailThread();
    } catch (const std::exception& E) {
      qCWarning(lcMailUi) << "the e-mail tab's thread did not stop cleanly:" << E.what();
    }
  }
  FState.MarkDestroyed();
  TTabContentsPanel::DestroyObjects();
}

void TEmailPanel::CreateEmailThread() {
  try {
    FThread = std::make_unique<TEmailThread>(this);
    FThreadID = FThread->ThreadID();
    FThread->Start();
  } catch (const std::exception& E) {
    qCWarning(lcMailUi) << "the e-mail tab's thread could not start:" << E.what();
    FThread.reset();
    FThreadID = 0;
  }
}

void TEmailPanel::DestroyEmailThread() {
  // FThread must not be null. The order matters: QuitAllThreads is called while the coordinator
  // still runs, then the coordinator is marked as terminated, and WM_QUIT wakes a message loop
  // that is waiting for a command.
  FThread->QuitAllThreads();
  FThread->Terminate();
  static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
  FThreadID = 0;
  FThread->WaitFor();
  FThread.reset();
}

// --- Layout values

void TEmailPanel::SetPanelArrangement(int aValue) {
  if (aValue == FLayout.PanelArrangement) return;
  // A value other than 0 or 1 is stored too; ArrangePanels then sets the accounts column and the
  // date column but leaves the list panel where it is.
  FConfigChanged = true;
  FLayout.PanelArrangement = aValue;
  if (FLayoutLeftBtn != nullptr) FLayoutLeftBtn->SetDown(aValue == 0);
  if (FLayoutTopBtn != nullptr) FLayoutTopBtn->SetDown(aValue == 1);
  ArrangePanels();
}

namespace {
// Marks a change only when the value differs: a resize event that reports 300 over a stored 300
// does nothing, while 320 is stored and asks for a save. The setters below record a size and do
// not move a control.
void SetLayoutValue(int& aField, int aValue, bool& aChanged) {
  if (aField == aValue) return;
  aChanged = true;
  aField = aValue;
}
}  // namespace

void TEmailPanel::SetAccountsWidth(int aValue) { SetLayoutValue(FLayout.AccountsWidth, aValue, FConfigChanged); }
void TEmailPanel::SetEnumeratorWidth(int aValue) { SetLayoutValue(FLayout.EnumeratorWidth, aValue, FConfigChanged); }
void TEmailPanel::SetEnumeratorHeight(int aValue) { SetLayoutValue(FLayout.EnumeratorHeight, aValue, FConfigChanged); }
void TEmailPanel::SetEnumeratorDateWidth(int aValue) {
  SetLayoutValue(FLayout.EnumeratorDateWidth, aValue, FConfigChanged);
}

void TEmailPanel::SaveLayoutSettings() {
  TDownloadManager* Manager = DownloadManager();
  if (!FConfigChanged || Manager == nullptr) return;
  Manager->SetEmailPanelArrangement(FLayout.PanelArrangement);
  Manager->SetEmailAccountsWidth(FLayout.AccountsWidth);
  Manager->SetEmailEnumeratorWidth(FLayout.EnumeratorWidth);
  Manager->SetEmailEnumeratorHeight(FLayout.EnumeratorHeight);
  Manager->SetEmailEnumeratorDateWidth(FLayout.EnumeratorDateWidth);
  // Cleared last: if one of the calls above throws, the mark stays and the next call writes the
  // five values again.
  FConfigChanged = false;
}

// --- What the tab page calls

bool TEmailPanel::CloseQuery(bool aMustClose) {
  // The viewer learns that the tab goes; its answer does not keep the tab.
  if (FMessageViewer != nullptr) static_cast<void>(FMessageViewer->CloseQuery(aMustClose));
  return TTabContentsPanel::CloseQuery(aMustClose);
}

void TEmailPanel::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  if (FMessageViewer != nullptr) FMessageViewer->UpdateCfg();
}

void TEmailPanel::SetNextCompFocused() {
  if (Showing() && FAccountsTV != nullptr && FAccountsTV->CanFocus()) FAccountsTV->SetFocus();
}

void TEmailPanel::SetClosingTab() {
  if (FMessageViewer != nullptr) static_cast<void>(FMessageViewer->CloseQuery(false));
}

bool TEmailPanel::MessageViewerBusy() const {
  return FMessageViewer != nullptr && FMessageViewer->Status() == kPanelStatusBusy;
}

QString TEmailPanel::StatusText() const {
  return EmailStatusText(FState.CollectAccountTasks(), FState.PanelTasks(), MessageViewerBusy());
}

QString TEmailPanel::GetErrorText(int aCode) { return EmailErrorText(aCode); }

QString TEmailPanel::GetErrorTitle(int aCode) { return EmailErrorTitle(aCode); }

QString TEmailPanel::GetTabCaption(int) {
  // With a folder selected the caption is the name of the account it belongs to; with no account
  // node it is empty. The page id plays no part.
  const TTreeNode* Account = GetAccountNode(SelectedNode());
  return Account != nullptr ? Account->Text() : QString();
}

// --- Pushes of the window

void TEmailPanel::UpdatePanelEmail(int aJobID, int aNewItems) {
  if (aNewItems == 0) return;
  if (FState.AddInboxUnseen(aJobID, aNewItems) && FAccountsTV != nullptr) FAccountsTV->Invalidate();
  // The list is reloaded when the new items belong to the selected account, whichever of its
  // folders is open.
  if (aJobID == SelectedAccountID()) ReloadHeaders(FState.SelectedFolderID());
}

void TEmailPanel::UpdateHeaders(bool aUpdateFolders) {
  if (aUpdateFolders) {
    LoadFolders();
    return;
  }
  if (IsFolderNode(SelectedNode())) ReloadHeaders(GetNodeFolderID(SelectedNode()));
}

void TEmailPanel::UpdateSignatures() { LoadSignatures(); }

void TEmailPanel::UpdateAccounts() {
  LoadAccounts();
  LoadFolders();
}

void TEmailPanel::UpdateMessage(int aMessageID) {
  if (aMessageID > 0 && FState.IsCurrentMessage(aMessageID)) LoadMessage(true);
}

// --- IEmailPanel

void TEmailPanel::SetEmailConfigList(const TFastList<TEmailConfig>& aConfigList) {
  FState.SetEmailConfigList(&aConfigList);
}

void TEmailPanel::CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aConfigList) {
  static_cast<void>(FState.CopyToEmailConfigList(aConfigList));
}

void TEmailPanel::SetEmailFolderArray(const TEmailFolderArray& aFolders) { FState.SetEmailFolderArray(aFolders); }

void TEmailPanel::SetHeaderArray(qint32 aFolderID, const TEmailHeaderInfoArray& aHeaders) {
  FState.SetHeaderArray(aFolderID, aHeaders);
}

bool TEmailPanel::SetMessage(std::unique_ptr<TArticle>& aMessage, qint32 aMessageID, qint32 aSignatureID,
                             qint32 aFlags) {
  // A refusal here or for a stale id leaves aMessage with the caller, as nothing has been moved
  // yet.
  if (FMessageViewer == nullptr || FMessageEnumerator == nullptr || aMessage == nullptr) return false;
  if (!FState.IsCurrentMessage(aMessageID)) {
    // The user picked another message while this one was loading. The count lets the later failure
    // report pass without a box.
    FStaleMessageRefusals.fetch_add(1);
    return false;
  }
  // An exception of the viewer is turned into a plain refusal here, so it does not travel into the
  // coordinator thread that called.
  try {
    if (!FMessageViewer->ReplaceMessage(std::move(aMessage))) return false;
  } catch (const std::exception& E) {
    qCWarning(lcMailUi) << "the e-mail tab's viewer refused a message:" << E.what();
    return false;
  }
  // A value of exactly EMAIL_READ_STATE_FLAG leaves the row's flags alone; that bit together with
  // others is stored.
  if (aFlags != EMAIL_READ_STATE_FLAG) FState.UpdateMessageFlags(aMessageID, aFlags);
  FMessageViewer->SetSignatureID(aSignatureID);
  return true;
}

void TEmailPanel::CopyToFilterParameters(TFilterParameters& aFilter) {
  static_cast<void>(FState.CopyToFilterParameters(aFilter));
}

bool TEmailPanel::GetRenameFolderInfo(qint32 aFolderID, QString& aOldName, QString& aNewName) {
  return FState.GetRenameFolderInfo(aFolderID, aOldName, aNewName);
}

bool TEmailPanel::GetAddFolderInfo(qint32 aParentFolderID, qint32 aAccountID, QString& aName) {
  return FState.GetAddFolderInfo(aParentFolderID, aAccountID, aName);
}

bool TEmailPanel::CopyToSearchParameters(TIMAPSearchParameters& aParameters) {
  return FState.CopyToSearchParameters(aParameters, true);
}

bool TEmailPanel::HasPendingSearchParameters() { return FState.HasPendingSearchParameters(); }

void TEmailPanel::ClearSearchParameters() { FState.ClearSearchParameters(); }

void TEmailPanel::CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) {
  static_cast<void>(FState.CopyFromSignatureInfoArray(aSignatures));
}

bool TEmailPanel::CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) {
  return FState.CopyToSignatureInfoArray(aSignatures);
}

bool TEmailPanel::GetSelectedMsgIDs(TIntegerDynArray& aIDs) {
  if (FMessageEnumerator == nullptr || FMessageEnumerator->ListSelCount() < 1) return false;
  // By the ids of the rows the list shows: a reload that already replaced the
  // rows must not turn the selection into other messages.
  TIntegerDynArray IDs;
  // With rows showing ids 40, 41 and 42 and the outer two selected, the result is 40, 42. aIDs is
  // written once at the end and stays untouched when nothing is selected.
  for (int Row = 0; Row < FMessageEnumerator->ListCount(); ++Row)
    if (FMessageEnumerator->GetListSelItem(Row)) IDs.append(FState.ShownID(Row));
  aIDs = IDs;
  return true;
}

bool TEmailPanel::GetSelectedMsgUIDs(QStringList& aUIDs, qint32& aFolderID) {
  if (FMessageEnumerator == nullptr || FMessageEnumerator->ListSelCount() < 1 || SelectedNode() == nullptr)
    return false;
  // From here on aUIDs is overwritten even if the method ends with false; aFolderID is set on
  // success alone. A selected row whose header is no longer found is left out, and no UID at all
  // counts as failure.
  aUIDs.clear();
  for (int Row = 0; Row < FMessageEnumerator->ListCount(); ++Row) {
    TEmailHeaderInfo Header;
    if (FMessageEnumerator->GetListSelItem(Row) && FState.FindHeaderByID(FState.ShownID(Row), Header))
      aUIDs.append(Header.UID);
  }
  if (!IsFolderNode(SelectedNode()) || aUIDs.isEmpty()) return false;
  aFolderID = GetNodeFolderID(SelectedNode());
  return true;
}

IEmailConfigDlgTab& TEmailPanel::ConfigDlgTab() { return *FConfigDlgTab; }

// --- Registration

TTabContentsPanel* CreateEmailPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TEmailPanel>(aPage); }
