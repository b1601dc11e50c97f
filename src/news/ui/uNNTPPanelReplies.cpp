// The receiving side of the news thread's traffic: every reply, the task bits
// with the status bar and tab icon that show them, the failure boxes, and the
// messages the tab posts to itself to walk a pending news address.
#include <exception>

#include "ui/pages/uPageTabBody.h"
#include "foundation/uDisplayMetrics.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "news/uNewsLog.h"
#include "news/uNewsMessageID.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uFeedTabBodyLinks.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawGradients.h"

namespace {

// The grey levels of the own progress bar.
constexpr TColor Grey(int aLevel) { return static_cast<TColor>(aLevel | (aLevel << 8) | (aLevel << 16)); }

// A missing manager counts as unstyled, so the painting code falls back to the plain drawing
// calls.
bool Themed(TDownloadManager* aManager) { return aManager != nullptr && !aManager->DefaultStyle() && AreStylesEnabled(); }

}  // namespace

// --- Task status

void TNNTPPanel::PostCommand(int aBit, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // The bit and the busy status are set before the post, and a failed post takes both back through
  // ClearTask. If other commands are still outstanding, their bits keep the tab busy after such a
  // failure.
  FModel.AddTask(aBit);
  SetStatus(kPanelStatusBusy);
  // PostThreadMessage also fails when the target thread has ended or has no message queue yet, so
  // a non-zero thread ID does not guarantee delivery.
  if (FThread && FThreadID != 0 && win::PostThreadMessage(FThreadID, aMsg, aWParam, aLParam)) return;
  qCWarning(lcNews) << "the news tab could not post command" << Qt::hex << aMsg << "to its thread";
  ClearTask(aBit);
}

// Posting instead of calling lets the current handler return before the next step starts. Without
// a window handle the message is dropped.
void TNNTPPanel::PostToSelf(win::UINT aMsg, win::LPARAM aLParam) {
  if (HandleAllocated()) static_cast<void>(win::PostMessage(Handle(), aMsg, 0, aLParam));
}

void TNNTPPanel::ClearTask(int aBit) {
  // The status turns idle when the last bit goes. The refresh below runs in either case, because
  // the status text depends on which bits remain.
  if (FModel.ClearTask(aBit)) SetStatus(kPanelStatusIdle);
  RefreshSequence();
}

void TNNTPPanel::ResetStatus(bool aKeepBusy) {
  // Unlike ClearTask, this also asks the article view, so a view that is still busy prevents the
  // reset to 0 even when no task bit is left.
  SetStatus(FModel.ResetStatusValue(Status(), aKeepBusy, MessageViewerBusy()));
  RefreshSequence();
}

void TNNTPPanel::RefreshSequence() {
  if (FStatusBar != nullptr) FStatusBar->Invalidate();
  UpdateControls();
  RefreshTabs();
  SetScreenCursor();
}

bool TNNTPPanel::IncWaitStatus() {
  if (Status() == kPanelStatusBusy) {
    FModel.NoteBusyIcon();
    return TTabContentsPanel::IncWaitStatus();
  }
  return FModel.TakeIdleRepaint();
}

bool TNNTPPanel::DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  // The headers task gets its own icon because its replies carry a percentage, stored by
  // HandleHeadersAvailable. Other busy states use the inherited icon.
  if (Status() == kPanelStatusBusy && FModel.HasTask(NNTP_TASK_HEADERS))
    return DrawProgressStatusIcon(DestDC, aRect, aClipRect, ProgressStatus());
  return TTabContentsPanel::DrawIcon(DestDC, aPageID, aRect, aClipRect);
}

QString TNNTPPanel::StatusBarText() const { return NNTPStatusText(const_cast<TNNTPPanelModel&>(FModel).Tasks()); }

// Paints back to front: background, then the headers progress bar, then the text. The text comes
// last so that the bar cannot cover it.
void TNNTPPanel::StatusBarDrawPanel(gfx::HDC aDC, const TRect& aRect) {
  if (FStatusBar == nullptr) return;
  const bool Styled = Themed(DownloadManager());
  if (Styled)
    TCustomUxTheme::DrawPanelBkg(TRect{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1}, aRect, aDC, false);
  else
    FillBtnFaceRect(aRect, aDC);
  // One snapshot serves both the bar and the text, so they agree within a paint even if a bit
  // changes meanwhile.
  const quint32 Tasks = FModel.Tasks();
  if (Tasks & (1u << NNTP_TASK_HEADERS)) {
    // The bar takes roughly the right quarter of the panel. With Left 0 and Right 400 it runs from
    // 300 to 399. The division comes first, so a width of 402 also starts it at 300.
    const TRect Bar{aRect.Left + (aRect.Right - aRect.Left) / 4 * 3, aRect.Top + 1, aRect.Right - 1, aRect.Bottom - 1};
    // The two painters take different scales: at 45 percent the styled one gets 0.45, the plain
    // one gets 45 in a range of 0 to 100.
    if (Styled)
      TCustomUxTheme::DrawProgressBar(Bar, FStatusBar->Handle(), aDC, static_cast<float>(ProgressStatusPct()) / 100.0f);
    else
      DrawGradientProgressBar(aDC, Bar, TRect{0, 0, 0, 0}, FStatusBar->Color(), Grey(224), Grey(128), Grey(224),
                              Grey(178), ProgressStatusPct(), 0, 100);
  }
  const QString Text = NNTPStatusText(Tasks);
  if (Text.isEmpty()) return;
  TRect TextRect{aRect.Left + 3, aRect.Top, aRect.Right - 3, aRect.Bottom};
  // DT_NOPREFIX shows an ampersand in the text as it is, instead of underlining the character
  // after it.
  const gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;
  if (Styled) {
    TCustomUxTheme::DrawPanelText(TextRect, aDC, Text, Format);
    return;
  }
  aDC->SelectObject(FStatusBar->Font().Handle());
  // Transparent mode keeps the background painted above visible behind the letters.
  aDC->SetBkMode(gfx::TRANSPARENT);
  aDC->SetTextColor(ColorToRGB(FStatusBar->Font().Color()));
  aDC->DrawTextW(Text, TextRect, Format);
}

// --- Replies

void TNNTPPanel::HandleThreadReady() {
  // The tree roots are added before the subscriptions are requested. Local folders are not
  // requested here: HandleSubscriptionsLoaded does that after the first subscriptions reply.
  FThreadInitialized = true;
  AddTreeRoots();
  PostCommand(NNTP_TASK_SUBSCRIPTIONS, NNTP_LOAD_SUBSCRIPTIONS_MSG);
  PostCommand(NNTP_TASK_LOAD_SIGNATURES, SIGNATURES_LOAD_MSG);
  PostCommand(NNTP_TASK_LOAD_ARTFLAGS, NNTP_LOAD_ARTFLAGS_MSG);
  ResetStatus(true);
}

void TNNTPPanel::HandleError(int aCode, int aLParam) {
  // The failure ends a pending address too; a failed rename shows the
  // folder's old name again.
  if (aCode == NNTP_ERR_RENAME_FOLDER) RestoreFolderName(aLParam);
  if (FModel.FailTask(aCode)) SetStatus(kPanelStatusIdle);
  RefreshSequence();
  // The message comes last, when the task bit is gone and the controls are refreshed, so the tab
  // already shows its new state.
  ShowTaskError(aCode);
}

void TNNTPPanel::HandleListDone() {
  ClearTask(NNTP_TASK_NEWSGROUPS);
  if (FAllNewsgroupsPanel != nullptr && FAllNewsgroupsPanel->Collapsed()) {
    FAllNewsgroupsPanel->Expand();
    AllNewsgroupsPanelExpand();
  }
  if (FNewsGroupsLb != nullptr) {
    // The thread replaced the list before it replied; the count follows here,
    // before the list box draws any row of it.
    int Count = 0;
    {
      // The lock covers just the count, so the list box is not called while it is held. A refused
      // lock or a missing list leaves 0 rows.
      const TCSGuard Guard(NewsGroupsCS.get());
      if (Guard && FNewsGroupsList) Count = static_cast<int>(FVisibleNewsgroups.size());
    }
    FNewsGroupsLb->SetCount(Count);
    FNewsGroupsLb->Invalidate();
  }
  UpdateTabCaption();
  // The pending address continues after the row count is set, because HandleSelectNewsgroup
  // ignores rows beyond the list box's count.
  static_cast<void>(RunPendingAction());
  SetScreenCursor();
}

// Handles partial and final header replies alike. A reply for another folder leaves the list, the
// percentage and the task bit untouched and merely refreshes the controls.
void TNNTPPanel::HandleHeadersAvailable(int aFolderID, win::LPARAM aProgress) {
  bool RunPending = false;
  if (FMessageEnumerator != nullptr && FModel.HeadersReplyForShown(aFolderID)) {
    TMessageEnumerator& List = *FMessageEnumerator;
    List.BeginUpdate();
    // The list indexes are saved before the count changes and restored against the new count, so a
    // growing list need not lose the user's place with each partial reply.
    List.SaveItemListIndexes();
    List.SetListCount(FModel.HeaderCount());
    List.RestoreItemListIndexes(List.ListCount());
    UpdateTabCaption();
    // The low byte holds the percentage, for example 0x32 for 50. The mask keeps higher bits out
    // of it.
    SetProgressPct(static_cast<int>(aProgress & 0xFF));
    if (aProgress & NNTP_HEADERS_LAST_NOTICE) {
      ClearTask(NNTP_TASK_HEADERS);
      RunPending = true;
    }
    List.EndUpdate();
  }
  RefreshSequence();
  // Runs after EndUpdate, since the next step of a pending address may work on this same list.
  if (RunPending) static_cast<void>(RunPendingAction());
}

void TNNTPPanel::HandleArticleDone(int aArticleID) {
  if (FMessageViewer == nullptr || FMessageEnumerator == nullptr) return RefreshSequence();
  const TNNTPShownTarget Target = FModel.ShownTarget();
  // Either match is enough: the shown message ID equals the viewer's, or the shown number equals
  // the reply's. The tests for empty and 0 matter: without them, a target with no article chosen
  // would match a reply numbered 0.
  const bool Accepted = (!Target.MessageID.isEmpty() && SameMessageID(Target.MessageID, FMessageViewer->MsgID())) ||
                        (Target.ArticleID != 0 && Target.ArticleID == aArticleID);
  // A reply that does not match leaves the article bit set, so a late answer for an earlier
  // article does not end the wait for the current one.
  if (Accepted) {
    ClearTask(NNTP_TASK_ARTICLE);
    if (FMessageViewer->ShowMessageInfo()) {
      FModel.MarkShownHeaderRead();
      UpdateTabCaption();
      FMessageEnumerator->InvalidateList();
    }
  }
  RefreshSequence();
}

void TNNTPPanel::HandleSubscriptionsLoaded(bool aOk, bool aAsked) {
  if (aOk) FillSubscriptionsTree();
  // This block runs once, on the first reply, even when loading failed.
  if (FFirstSubsUpdate) {
    // Whatever the first read brought (also nothing, on a new profile), the
    // page's default task runs, so an address given at start-up opens.
    switch (DefaultTask()) {
      case 1: static_cast<void>(RunPendingAction()); break;
      case 2: CheckParameters(); break;
      default:
        // An empty tree is not worth folding the group list away for.
        if (aOk && !FModel.SubscriptionArray().empty() && FSubscriptionsPanel != nullptr &&
            FSubscriptionsPanel->Collapsed()) {
          FSubscriptionsPanel->Expand();
          SubscriptionsPanelExpand();
        }
        FModel.SetInitializing(false);
        break;
    }
    PostCommand(NNTP_TASK_LOCAL_FOLDERS, NNTP_LOAD_LOCAL_FOLDERS_MSG);
    FFirstSubsUpdate = false;
  }
  // The local folders bit was set above, before this one is cleared, so the first load does not
  // fall idle between the two commands. The model is called directly because the refresh follows
  // below.
  if (FModel.ClearTask(NNTP_TASK_SUBSCRIPTIONS)) SetStatus(kPanelStatusIdle);
  if (aAsked)
    ResetStatus(true);
  else
    RefreshSequence();
}

void TNNTPPanel::HandleSelectNewsgroup(int aRow) {
  // The row travelled in a posted message, so it is checked against the list as it is now. With 10
  // rows, 0 to 9 pass while -1 and 10 are ignored.
  if (FNewsGroupsLb == nullptr || aRow < 0 || aRow >= FNewsGroupsLb->Count()) return;
  FNewsGroupsLb->SetItemIndex(aRow);
  FSubsCheckClick = false;
  // The click handler is called explicitly, after the row is selected and the flag is set, to open
  // the group as a click would.
  NewsGroupsLbClick();
}

void TNNTPPanel::HandleSelectArticle(int aRow) {
  if (FMessageEnumerator == nullptr || aRow < 0 || aRow >= FMessageEnumerator->ListCount()) return;
  FMessageEnumerator->SetListItemIndex(aRow);
  FMessageEnumerator->SetListSelItem(aRow, true);
  FMessageEnumerator->SetListFocused(true);
  FMessageEnumerator->InvalidateList();
  EnumeratorListClick();
}

void TNNTPPanel::WndProc(TMessage& aMessage) {
  const auto W = [&] { return static_cast<int>(aMessage.WParam); };
  const auto L = [&] { return static_cast<int>(aMessage.LParam); };
  // An exception from a handler is logged and the message counts as handled. The inherited WndProc
  // is called outside this block, so its exceptions reach the caller.
  try {
    switch (aMessage.Msg) {
      case NNTP_THREAD_READY_MSG: HandleThreadReady(); return;
      case NNTP_ERROR_MSG: HandleError(W(), L()); return;
      case NNTP_CANCELLED_MSG:
        // The user moved on: the command is over, and there is nothing to tell.
        ClearTask(NNTPReplyTaskBit(static_cast<win::UINT>(aMessage.WParam)));
        return;
      case NNTP_LIST_DONE_MSG: HandleListDone(); return;
      case NNTP_HEADERS_AVAILABLE_MSG: HandleHeadersAvailable(W(), aMessage.LParam); return;
      case NNTP_ARTICLE_DONE_MSG: HandleArticleDone(L()); return;
      case NNTP_SUBSCRIPTIONS_LOADED_MSG: HandleSubscriptionsLoaded(W() == 1, L() == 1); return;
      case NNTP_ARTFLAGS_SAVED_MSG:
        ClearTask(NNTP_TASK_SAVE_ARTFLAGS);
        RequestUpdatePanelArtFlags(EnclosingBody(), *this);
        return;
      case SIGNATURES_SAVED_MSG:
        ClearTask(NNTP_TASK_SAVE_SIGNATURES);
        RequestUpdateNNTPSignatures(EnclosingBody(), *this);
        return;
      case NNTP_LOCAL_FOLDERS_LOADED_MSG: HandleLocalFoldersLoaded(W() == 1); return;
      case NNTP_FOLDER_ADDED_MSG:
      case NNTP_FOLDER_DELETED_MSG:
      case NNTP_FOLDER_TRASHED_MSG:
      case NNTP_FOLDER_RENAMED_MSG:
      case NNTP_FOLDER_MOVED_MSG:
        ClearTask(NNTPReplyTaskBit(static_cast<win::UINT>(aMessage.Msg)));
        // The folders changed in the database: every news tab reads them again.
        RequestUpdateNNTPPanel(EnclosingBody(), *this, false);
        return;
      case NNTP_LOCAL_ARTICLES_REMOVED_MSG:
      case NNTP_LOCAL_ARTICLES_MOVED_MSG:
      case NNTP_TRASH_EMPTIED_MSG:
        ClearTask(NNTPReplyTaskBit(static_cast<win::UINT>(aMessage.Msg)));
        RequestUpdateNNTPPanel(EnclosingBody(), *this, true);
        return;
      case NNTP_ARTFLAGS_LOADED_MSG:
      case SIGNATURES_LOADED_MSG: ClearTask(NNTPReplyTaskBit(static_cast<win::UINT>(aMessage.Msg))); return;
      case NNTP_FLAGS_TOGGLED_MSG:
        ClearTask(NNTP_TASK_TOGGLE_FLAGS);
        ReloadHeaders();
        return;
      case NNTP_OPEN_PENDING_URI_MSG: static_cast<void>(OpenPendingServer(FModel.PendingURI())); return;
      case NNTP_OPEN_PENDING_GROUP_MSG: static_cast<void>(OpenPendingNewsgroup(FModel.PendingURI())); return;
      case NNTP_SELECT_NEWSGROUP_MSG: HandleSelectNewsgroup(L()); return;
      case NNTP_OPEN_PENDING_ARTICLE_MSG:
        static_cast<void>(OpenPendingArticle(FModel.PendingURI()));
        // This is the last step of the walk, so the address is dropped whatever the result, which
        // also resets the pending action to 0.
        FModel.SetPendingURI(QString());
        return;
      case NNTP_SELECT_ARTICLE_MSG: HandleSelectArticle(L()); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcNews) << "the news tab failed on message" << Qt::hex << aMessage.Msg << ":" << E.what();
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}
