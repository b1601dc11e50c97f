// The receiving side of the coordinator's traffic: every reply and notice, the
// failure report with its box, the two task sets with the status bar and tab
// icon that show them, and the start-up reads.
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailThread.h"
#include "mail/ui/uEmailConfigWizard.h"
#include "mail/ui/uEmailAccountsTree.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uEmailStatusBar.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "resources/elements/uEmailResourceElement.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawGradients.h"

namespace {

using enum TEmailCfgTasks;

// Puts one level into all three colour bytes, so their order does not matter: Grey(128) is
// 0x808080.
constexpr TColor Grey(int aLevel) { return static_cast<TColor>(aLevel | (aLevel << 8) | (aLevel << 16)); }

constexpr int kSlotDatabaseError = 1045, kSlotErrorCode = 200;

// Takes the low 32 bits with their sign, undoing the widening by the sender: 4294967295 becomes
// -1.
int AsInt(win::WPARAM aValue) { return static_cast<int>(static_cast<qint32>(aValue)); }
int AsInt(win::LPARAM aValue) { return static_cast<int>(static_cast<qint32>(aValue)); }

}  // namespace

// --- Beginning and ending tasks

bool TEmailPanel::PostCommand(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // A failure is only logged here; a caller that began a task has to end it, as no reply will do
  // so.
  if (FThread && SendPanelThreadMessage(aMsg, aWParam, aLParam)) return true;
  qCWarning(lcMailUi) << "the e-mail tab could not post command" << Qt::hex << aMsg << "to its thread";
  return false;
}

// Enters the task, marks the tab busy and posts, all under the status lock, so that whoever takes
// that lock next sees the steps as one. False means the lock was not had, the task was refused or
// the command was not posted.
bool TEmailPanel::PostAccountCommand(int aAccountID, TEmailCfgTasks aTask, win::UINT aMsg, win::WPARAM aWParam,
                                     win::LPARAM aLParam) {
  bool Posted = false;
  {
    const TCSGuard Guard(FState.StatusLock());
    if (Guard && FState.BeginAccountTask(aAccountID, aTask)) {
      SetStatus(kPanelStatusBusy);
      Posted = PostCommand(aMsg, aWParam, aLParam);
      // A command that never left gets no reply: its task ends here.
      if (!Posted) static_cast<void>(FState.EndAccountTask(aAccountID, aTask));
    }
  }
  // After the lock is released, since ResetStatus takes it again. It goes idle only if no other
  // work remains.
  if (!Posted) ResetStatus(false);
  Refresh();
  return Posted;
}

// The same pattern for work of the whole tab, tracked by bit instead of by account and without a
// result for the caller.
void TEmailPanel::PostPanelCommand(int aBit, win::UINT aMsg) {
  {
    const TCSGuard Guard(FState.StatusLock());
    if (Guard && FState.IncludePanelTask(aBit)) {
      SetStatus(kPanelStatusBusy);
      if (!PostCommand(aMsg, 0, 0) && FState.EndPanelTask(aBit)) SetStatus(kPanelStatusIdle);
    }
  }
  Refresh();
}

void TEmailPanel::EndPanelTask(int aBit) {
  if (FState.EndPanelTask(aBit)) ResetStatus(false);
  Refresh();
}

// False means the task was not running; callers such as the move and delete replies then skip
// their follow-up, so a late or repeated reply starts no reload.
bool TEmailPanel::EndAccountTask(int aAccountID, TEmailCfgTasks aTask) {
  if (!FState.EndAccountTask(aAccountID, aTask)) return false;
  AfterAccountTaskEnded(aAccountID, aTask);
  return true;
}

// Split from EndAccountTask so that HandleHeaders can end the task under its locks and run this
// part after leaving them.
void TEmailPanel::AfterAccountTaskEnded(int aAccountID, TEmailCfgTasks aTask) {
  ResetStatus(true);
  // A reload asked for while this one ran goes out now: bursts of new mail
  // end with one reload that shows everything.
  if (aTask != EMAIL_REFRESHHEADERS_TASK && aTask != EMAIL_LOADHEADERS_TASK) return;
  // The pending reload counts only if its folder is still the one selected; after a change of
  // folder it is not sent.
  if (const int Folder = FState.TakeReloadPending(aAccountID); Folder > 0 && FState.IsSelectedFolder(Folder))
    ReloadHeaders(Folder);
}

// Idle needs three things at once: no panel task, no account task and a viewer that is not busy.
// If one fails, aKeepBusy decides between setting busy again and leaving the status untouched,
// which keeps an earlier value in place.
void TEmailPanel::ResetStatus(bool aKeepBusy) {
  {
    const TCSGuard Guard(FState.StatusLock());
    if (Guard) {
      if (FState.PanelTasks() == 0 && FState.NoAccountTasks(-1) && !MessageViewerBusy())
        SetStatus(kPanelStatusIdle);
      else if (aKeepBusy)
        SetStatus(kPanelStatusBusy);
    }
  }
  Refresh();
}

void TEmailPanel::Refresh() {
  if (FStatusBar != nullptr) FStatusBar->Invalidate();
  UpdateButtons();
  RefreshTabs();
  SetScreenCursor();
}

// Tells the caller whether to repaint. For the ticks busy, busy, idle, idle the third still
// returns true and the fourth false.
bool TEmailPanel::IncWaitStatus() {
  if (Status() == kPanelStatusBusy) {
    FMustRefreshTab = true;
    return TTabContentsPanel::IncWaitStatus();
  }
  // Once more after the animation ended, so that the idle icon replaces the
  // last frame.
  const bool Repaint = FMustRefreshTab;
  FMustRefreshTab = false;
  return Repaint;
}

void TEmailPanel::LoadSignatures() { PostPanelCommand(EMAIL_PANEL_LOAD_SIGNATURES, SIGNATURES_LOAD_MSG); }

void TEmailPanel::LoadAccounts() { PostPanelCommand(EMAIL_PANEL_LOAD_ACCOUNTS, EMAIL_LOAD_ACCOUNTS_MSG); }

void TEmailPanel::LoadFolders() {
  {
    // The selection, the message and the rows are cleared in one step under both locks, header
    // lock first as in LoadMessage.
    const TCSGuard Rows(FState.HeaderLock());
    const TCSGuard Guard(FState.StatusLock());
    FState.SetSelectedFolderID(0);
    FState.SetMessageID(0);
    FState.ClearHeaderArray();
    if (FMessageEnumerator != nullptr) {
      FMessageEnumerator->InitializeItemListIndexes();
      FMessageEnumerator->SetListCount(0);
    }
    if (FMessageViewer != nullptr) FMessageViewer->ClearMessage();
  }
  // Posted after the locks are left, as PostPanelCommand takes the status lock itself.
  PostPanelCommand(EMAIL_PANEL_LOAD_FOLDERS, EMAIL_LOAD_FOLDERS_MSG);
}

void TEmailPanel::SaveAccounts() { PostPanelCommand(EMAIL_PANEL_SAVE_ACCOUNTS, EMAIL_SAVE_ACCOUNTS_MSG); }

void TEmailPanel::SaveSignatures() { PostPanelCommand(EMAIL_PANEL_SAVE_SIGNATURES, SIGNATURES_SAVE_MSG); }

// Posts one command for each folder and enters no task, so counting does not make the tab busy and
// a lost command needs no clean-up. The answers come as EMAIL_UNREAD_COUNTED_MSG.
void TEmailPanel::RequestUnreadCounts(int aFolderID) {
  for (const int Folder : FState.UnreadCountFolders(aFolderID))
    static_cast<void>(PostCommand(EMAIL_UNREAD_COUNT_MSG, static_cast<win::WPARAM>(Folder), 0));
}

// --- The status bar

void TEmailPanel::StatusBarDrawPanel(gfx::HDC aDC, const TRect& aRect) {
  if (FStatusBar == nullptr || !Showing()) return;
  TDownloadManager* Manager = DownloadManager();
  const bool Styled = Manager != nullptr && !ManagerSettings(Manager)->DefaultStyle() && AreStylesEnabled();
  if (Styled)
    TCustomUxTheme::DrawPanelBkg(TRect{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1}, aRect, aDC, false);
  else
    FillBtnFaceRect(aRect, aDC);
  if (FState.HasPanelTask(EMAIL_PANEL_EXPORT_MESSAGES) || FState.HasPanelTask(EMAIL_PANEL_IMPORT_MESSAGES)) {
    // The bar takes the right quarter. The integer division is done before the multiplication: a
    // width of 402 gives 100 * 3 = 300 as the offset of its left edge.
    const TRect Bar{aRect.Left + (aRect.Right - aRect.Left) / 4 * 3, aRect.Top, aRect.Right - 1, aRect.Bottom - 1};
    if (Styled)
      TCustomUxTheme::DrawProgressBar(Bar, FStatusBar->Handle(), aDC, static_cast<float>(ProgressStatusPct()) / 100.0f);
    else
      DrawGradientProgressBar(aDC, Bar, TRect{0, 0, 0, 0}, FStatusBar->Color(), Grey(224), Grey(128), Grey(224),
                              Grey(178), ProgressStatusPct(), 0, 100);
  }
  const QString Text = StatusText();
  if (Text.isEmpty()) return;
  TRect TextRect = aRect;
  if (Styled) {
    TextRect.Right -= 1;
    TextRect.Bottom -= 1;
  }
  // DT_VCENTER works only with DT_SINGLELINE; DT_NOPREFIX shows an ampersand in the text as it is
  // instead of underlining the next letter.
  const gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;
  if (Styled) {
    TCustomUxTheme::DrawPanelText(TextRect, aDC, Text, Format);
    return;
  }
  aDC->SelectObject(FStatusBar->Font().Handle());
  aDC->SetBkMode(gfx::TRANSPARENT);
  aDC->SetTextColor(ColorToRGB(FStatusBar->Font().Color()));
  aDC->DrawTextW(Text, TextRect, Format);
}

// --- Replies

void TEmailPanel::WndProc(TMessage& aMessage) {
  const win::UINT Msg = aMessage.Msg;
  const int W = AsInt(aMessage.WParam);
  const int L = AsInt(aMessage.LParam);
  // An exception must not pass through the window procedure into the message loop; it is logged
  // and the message counts as handled.
  try {
    switch (Msg) {
      case EMAIL_THREAD_READY_MSG: HandleThreadReady(); return;
      case EMAIL_ACCOUNTS_LOADED_MSG: EndPanelTask(EMAIL_PANEL_LOAD_ACCOUNTS); return;
      case EMAIL_ACCOUNTS_SAVED_MSG: HandleAccountsSaved(W != 0); return;
      case EMAIL_FOLDERS_LOADED_MSG: HandleFoldersLoaded(); return;
      case EMAIL_HEADERS_LOADED_MSG: HandleHeaders(W, L, EMAIL_LOADHEADERS_TASK); return;
      case EMAIL_HEADERS_RELOADED_MSG: HandleHeaders(W, L, EMAIL_REFRESHHEADERS_TASK); return;
      case EMAIL_STATUS_MSG: HandleFailure(W, L); return;
      case EMAIL_MESSAGE_LOADED_MSG: HandleMessageLoaded(W, L); return;
      case EMAIL_MESSAGE_MOVED_MSG:
      case EMAIL_MESSAGE_DELETED_MSG:
      case EMAIL_MESSAGE_TRASHED_MSG:
      case EMAIL_ARCHIVED_MSG: {
        const TEmailCfgTasks Task = Msg == EMAIL_MESSAGE_MOVED_MSG     ? EMAIL_MOVE_TASK
                                    : Msg == EMAIL_MESSAGE_DELETED_MSG ? EMAIL_DELETE_TASK
                                    : Msg == EMAIL_MESSAGE_TRASHED_MSG ? EMAIL_TRASH_TASK
                                                                       : EMAIL_ARCHIVE_TASK;
        // The task is ended first, and only a task that was really running leads to new counts and
        // rows.
        if (EndAccountTask(W, Task)) {
          RequestUnreadCounts(FState.SelectedFolderID());
          RequestUpdatePanelHeaders(Msg == EMAIL_ARCHIVED_MSG);
        }
        Refresh();
        return;
      }
      case EMAIL_FOLDER_EMPTIED_MSG:
      case EMAIL_FOLDER_DELETED_MSG:
      case EMAIL_FOLDER_TRASHED_MSG:
      case EMAIL_FOLDER_ADDED_MSG: {
        const TEmailCfgTasks Task = Msg == EMAIL_FOLDER_EMPTIED_MSG   ? EMAIL_EMPTY_FOLDER_TASK
                                    : Msg == EMAIL_FOLDER_DELETED_MSG ? EMAIL_DELETE_FOLDER_TASK
                                    : Msg == EMAIL_FOLDER_TRASHED_MSG ? EMAIL_TRASH_FOLDER_TASK
                                                                      : EMAIL_ADD_FOLDER_TASK;
        if (EndAccountTask(W, Task)) RequestUpdatePanelHeaders(true);
        Refresh();
        return;
      }
      case EMAIL_FOLDER_RENAMED_MSG:
        if (EndAccountTask(W, EMAIL_RENAME_FOLDER_TASK)) {
          RequestUpdatePanelHeaders(true);
          // Forgets the pending rename, which HandleFailure would otherwise use to restore the
          // folder's name.
          static_cast<void>(FState.SetRenameFolderInfo(-1, {}, {}));
        }
        Refresh();
        return;
      case EMAIL_FOLDER_MOVED_MSG:
        if (EndAccountTask(W, EMAIL_MOVE_FOLDER_TASK)) RequestUpdatePanelHeaders(true);
        SetScreenCursor();
        return;
      case EMAIL_TOTALMSGS_MSG:
        // The total serves twice: stored for the account and set as the end of the progress bar,
        // against which EMAIL_PROGRESS_MSG gives the position.
        FState.SetAccountTotal(W, L);
        SetProgressMax(L);
        if (FAccountsTV != nullptr) FAccountsTV->Invalidate();
        Refresh();
        return;
      // Passes the raw parameter, as it packs an account and a folder rather than one number.
      case EMAIL_NEWMSGS_MSG: HandleNewMessages(static_cast<quint32>(aMessage.WParam), L); return;
      case EMAIL_IMAP_CONNECTED_MSG:
        if (FState.SetAccountConnected(W, L != 0) && FAccountsTV != nullptr) FAccountsTV->Invalidate();
        return;
      case EMAIL_ACCOUNTS_CHANGED_MSG:
        RequestUnreadCounts(-1);
        if (FAccountsTV != nullptr) FAccountsTV->Invalidate();
        Refresh();
        return;
      case EMAIL_IMAP_TOGGLED_MSG:
        if (EndAccountTask(W, EMAIL_IMAP_TOGGLE_CONNECTION_TASK)) {
          // A fresh connection leads on to fetching the folder list; its reply,
          // EMAIL_IMAP_FOLDERS_MSG, then loads the folders. PostAccountCommand refreshes by
          // itself, so only the other branch has to.
          if (L != 0)
            static_cast<void>(PostAccountCommand(W, EMAIL_IMAP_GET_FOLDERS_TASK, EMAIL_IMAP_GET_FOLDERS_MSG,
                                                 static_cast<win::WPARAM>(W), 0));
          else
            Refresh();
        }
        return;
      case EMAIL_FLAG_TOGGLED_MSG:
        if (EndAccountTask(W, EMAIL_TOGGLE_FLAG_TASK) && IsFolderNode(SelectedNode())) {
          const int Folder = GetNodeFolderID(SelectedNode());
          if (Folder > 0) {
            RequestUnreadCounts(Folder);
            ReloadHeaders(Folder);
          }
        }
        Refresh();
        return;
      case EMAIL_UNREAD_COUNTED_MSG:
        if (W <= 0) return;
        FState.SetFolderUnseen(W, L);
        if (FAccountsTV != nullptr) FAccountsTV->Invalidate();
        Refresh();
        return;
      case EMAIL_ACCOUNTCHECKED_MSG:
        if (EndAccountTask(W, EMAIL_CHECK_ACCOUNT_TASK)) FState.SetAccountAvailable(W, -1);
        Refresh();
        return;
      case EMAIL_PROGRESS_MSG:
        FState.SetAccountAvailable(W, L);
        SetProgressPosition(L);
        if (FAccountsTV != nullptr) FAccountsTV->Invalidate();
        return;
      case EMAIL_IMAP_FOLDERS_MSG:
        if (EndAccountTask(W, EMAIL_IMAP_GET_FOLDERS_TASK)) LoadFolders();
        Refresh();
        return;
      case EMAIL_IMAP_FOLDER_FAILED_MSG:
        if (FState.IsSelectedFolder(W)) ReloadHeaders(W);
        return;
      case SIGNATURES_LOADED_MSG: EndPanelTask(EMAIL_PANEL_LOAD_SIGNATURES); return;
      case SIGNATURES_SAVED_MSG:
        EndPanelTask(EMAIL_PANEL_SAVE_SIGNATURES);
        RequestUpdatePanelSignatures();
        return;
      case EMAILDB_PROGRESS_MSG:
        SetProgressPct(W);
        Refresh();
        return;
      case EMAILDB_EXPORT_DONE_MSG:
      case EMAILDB_IMPORT_DONE_MSG:
      case CONTACTSDB_EXPORT_DONE_MSG:
      case CONTACTSDB_IMPORT_DONE_MSG: HandleDatabaseJobDone(Msg, W != 0, L); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcMailUi) << "the e-mail tab could not handle message" << Qt::hex << Msg << ":" << E.what();
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}

// The three reads use separate panel bits, so each ends on its own reply and in any order.
void TEmailPanel::HandleThreadReady() {
  FThreadInitialized = true;
  LoadSignatures();
  LoadAccounts();
  LoadFolders();
}

void TEmailPanel::HandleAccountsSaved(bool aOk) {
  // Ends the task in both outcomes, or the tab would stay busy after a failed save.
  EndPanelTask(EMAIL_PANEL_SAVE_ACCOUNTS);
  // A failed store keeps the user's edits: no reload over them, and a box.
  if (!aOk) {
    // The reply carries only a flag, so the error code in the box is the fixed text 0.
    ShowErrorMsg(Tr(kSlotDatabaseError), EmailOwnText(kSlotAccountsNotSaved) + QStringLiteral("\r\n(") +
                                             Tr(kSlotErrorCode) + QStringLiteral(" : 0)"));
    return;
  }
  RequestUpdatePanelAccounts();
}

void TEmailPanel::HandleFoldersLoaded() {
  EndPanelTask(EMAIL_PANEL_LOAD_FOLDERS);
  // A tree that could be built cancels the wizard; otherwise a set flag runs it once. The flag is
  // cleared before the dialog opens, so a further reply in the meantime cannot open a second one.
  if (RebuildAccountTree()) {
    RequestUnreadCounts(-1);
    FShowAccWizard = false;
  } else if (FShowAccWizard) {
    FShowAccWizard = false;
    RunAccountWizard();
  }
  Refresh();
}

void TEmailPanel::HandleHeaders(int aFolderID, int aAccountID, TEmailCfgTasks aTask) {
  bool Ended = false;
  {
    const TCSGuard Rows(FState.HeaderLock());
    const TCSGuard Status(FState.StatusLock());
    // Calls the state directly: this class's EndAccountTask would also reset the status and
    // perhaps post a reload while both locks are held.
    Ended = FState.EndAccountTask(aAccountID, aTask);
    if (Ended) {
      if (aTask == EMAIL_LOADHEADERS_TASK) FState.SetAccountAvailable(aAccountID, -1);
      if (FMessageEnumerator != nullptr && FState.IsSelectedFolder(aFolderID))
        ShowHeaderRows(aTask == EMAIL_REFRESHHEADERS_TASK);
      // A refresh may drop the message being viewed; the viewer is then emptied, or it would show
      // a message the list no longer has.
      if (aTask == EMAIL_REFRESHHEADERS_TASK && FState.MessageID() > 0 && !FState.ContainsMessage(FState.MessageID())) {
        FState.SetMessageID(0);
        if (FMessageViewer != nullptr) FMessageViewer->ClearMessage();
      }
    }
  }
  // The locks are left before the status is reset and a pending reload goes out.
  if (Ended) AfterAccountTaskEnded(aAccountID, aTask);
  RequestUnreadCounts(FState.SelectedFolderID());
  Refresh();
}

// Runs under the header lock taken by HandleHeaders. The IDs are read before TakeShownRows brings
// in the new rows: if message 40 was selected at row 2 and two mails arrive above it, it is
// selected again at row 4. IDs no longer listed are dropped.
void TEmailPanel::ShowHeaderRows(bool aRepaint) {
  TMessageEnumerator& List = *FMessageEnumerator;
  // The selection and the top row follow their messages, not their indexes.
  QList<int> Selected;
  for (int Row = 0; Row < List.ListCount(); ++Row)
    if (List.GetListSelItem(Row)) Selected.append(FState.ShownID(Row));
  const int FocusedID = FState.ShownID(List.ListItemIndex());
  const int Count = FState.TakeShownRows();
  List.BeginUpdate();
  List.SetListCount(Count);
  for (const int ID : Selected)
    if (const int Row = FState.ShownRowOf(ID); Row >= 0) List.SetListSelItem(Row, true);
  if (const int Row = FState.ShownRowOf(FocusedID); Row >= 0) List.SetListItemIndex(Row);
  List.EndUpdate();
  if (aRepaint) List.InvalidateList();
}

void TEmailPanel::HandleMessageLoaded(int aAccountID, int aMessageID) {
  // The order of the tests matters: the task ends even if the user has moved on, but the viewer is
  // filled only with the message still wanted.
  if (EndAccountTask(aAccountID, EMAIL_MESSAGE_TASK) && FState.IsCurrentMessage(aMessageID) &&
      FMessageViewer != nullptr && FMessageViewer->ShowMessageInfo()) {
    // The row's flags follow at once without a reload of the list: text and seen are set,
    // attachments only if the viewer found some.
    int Flags = MSG_FLAG_SEEN | MSG_FLAG_TEXT;
    if (FMessageViewer->HasAttachments()) Flags |= MSG_FLAG_ATTACHMENTS;
    FState.IncludeHeaderFlags(aMessageID, Flags);
    if (FMessageEnumerator != nullptr) FMessageEnumerator->InvalidateList();
  }
  RequestUnreadCounts(FState.SelectedFolderID());
  Refresh();
}

void TEmailPanel::HandleFailure(int aCode, int aAccountID) {
  TEmailErrorInfo Info;
  bool Ran = false;
  // The code tells which task failed; a negative entry means it has none of that kind.
  if (EmailErrorInfo(aCode, Info)) {
    if (Info.AccountTask >= 0) Ran = EndAccountTask(aAccountID, static_cast<TEmailCfgTasks>(Info.AccountTask));
    if (Info.PanelTask >= 0) EndPanelTask(Info.PanelTask);
  }
  if ((aCode == esLoadHeaders || aCode == esReloadHeaders) && Ran) FState.SetAccountAvailable(aAccountID, -1);
  // Not tied to Ran: the count is reset for a failed check even if its task had already ended.
  if (aCode == esCheckAccount) FState.SetAccountAvailable(aAccountID, -1);
  if (aCode == esRenameFolder && Ran) RestoreFolderName(FState.PendingRenameFolderID());
  Refresh();
  if (FAccountsTV != nullptr) FAccountsTV->Invalidate();
  // A message refused because the user already moved on is no failure.
  if (aCode == esLoadMessage && FStaleMessageRefusals.load() > 0) {
    FStaleMessageRefusals.fetch_sub(1);
    // Fetches the failure's text and drops it, since no box is shown.
    static_cast<void>(ResponseText());
    return;
  }
  ShowTaskError(aCode);
}

void TEmailPanel::HandleNewMessages(quint32 aPacked, int aCount) {
  qint32 Account = 0, Folder = 0;
  SplitEmailNewMsgsWParam(aPacked, Account, Folder);
  FState.SetAccountAvailable(Account, aCount);
  if (Account != 0) RequestUnreadCounts(Folder);
  // A check's final count -1 is no position.
  if (aCount >= 0) SetProgressPosition(aCount);
  if (FAccountsTV != nullptr) FAccountsTV->Invalidate();
  // Only the folder on screen needs its rows again; another one gets its new unread count above.
  if (Folder != 0 && GetNodeFolderID(SelectedNode()) == Folder) ReloadHeaders(Folder);
}

void TEmailPanel::HandleDatabaseJobDone(win::UINT aMsg, bool aOk, int aFolderID) {
  struct TJob {
    win::UINT Msg;
    int Bit, CaptionSlot, OkSlot, FailSlot;
  };
  // One row per reply: its task, the box title and the texts for success and failure.
  static constexpr TJob kJobs[] = {
      {EMAILDB_EXPORT_DONE_MSG, EMAIL_PANEL_EXPORT_MESSAGES, 1234, 1232, 1230},
      {EMAILDB_IMPORT_DONE_MSG, EMAIL_PANEL_IMPORT_MESSAGES, 1235, 1233, 1231},
      {CONTACTSDB_EXPORT_DONE_MSG, EMAIL_PANEL_EXPORT_CONTACTS, 1304, 1250, 379},
      {CONTACTSDB_IMPORT_DONE_MSG, EMAIL_PANEL_IMPORT_CONTACTS, 1305, 1251, 380},
  };
  for (const TJob& Job : kJobs) {
    if (Job.Msg != aMsg) continue;
    // The import's list is refreshed before its box holds the user.
    if (aMsg == EMAILDB_IMPORT_DONE_MSG) EndPanelTask(Job.Bit);
    // For the other three jobs the task ends only after the box is closed; during a contact job
    // that also keeps tool button 1 disabled.
    if (aOk)
      ShowInfoMsg(Tr(Job.CaptionSlot), Tr(Job.OkSlot));
    else
      ShowErrorMsg(Tr(Job.CaptionSlot), Tr(Job.FailSlot));
    if (aMsg == EMAILDB_IMPORT_DONE_MSG) {
      if (aOk && FState.IsSelectedFolder(aFolderID)) ReloadHeaders(aFolderID);
    } else {
      EndPanelTask(Job.Bit);
    }
    return;
  }
}

void TEmailPanel::RunAccountWizard() {
  TCustomForm* Form = GetParentForm(this);
  if (Form == nullptr) return;
  TEmailConfigWizardViewer Wizard;
  if (!Wizard.Execute(Form) || !Wizard.ResultOk()) return;
  // The list saved below holds this one account, so it is made the default.
  Wizard.Config().DefaultCfg = true;
  TFastObjectList<TEmailConfig> List;
  // The wizard keeps its own configuration, so the list gets a copy; release() hands that copy
  // over to the list.
  auto Config = std::make_unique<TEmailConfig>();
  Config->CopyFromEmailConfig(&Wizard.Config());
  List.Add(Config.release());
  if (FState.CopyFromEmailConfigList(&List)) SaveAccounts();
}
