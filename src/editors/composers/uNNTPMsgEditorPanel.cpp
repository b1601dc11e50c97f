/*
 * Runs the news composer tab on the main thread and leaves database, posting and file work to a
 * worker thread. Commands go to the worker as thread messages, and its answers come back as window
 * messages that WndProc hands to one handler each. In between, the worker calls a few methods here
 * directly, so the article record is guarded by ArticleInfoCS and the group list by NewsgroupsCS.
 * A started task sets a task bit, and the matching answer or error must clear it again. The worker
 * has to end before the panel's objects are freed.
 */
#include "editors/composers/uNNTPMsgEditorPanel.h"

#include <QBuffer>
#include <exception>

#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uBrowserTabPages.h"
#include "editors/composers/uComposersLog.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "editors/composers/uNNTPMsgEditorThread.h"
#include "editors/uArticleInfo.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "news/uNNTPPostResourceElement.h"
#include "platform/gfx/Colors.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"

namespace {

constexpr int kNewsgroupSlot = 1012;
constexpr int kReplyToSlot = 101;
constexpr int kSendingSlot = 1853;
constexpr int kSentSlot = 50;
constexpr int kArticleNameSlot = 47;
constexpr int kErrorCodeSlot = 200;
constexpr int kNetworkErrorSlot = 1044;
constexpr int kSendIcon = 21;
// Layout at 96 dots per inch.
constexpr int kComboTop = 3;
constexpr int kComboRightGap = 29;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The box shows the group, then its server.
QString NewsgroupItemText(const QString& aAddress) {
  // The group comp.lang.c on host news becomes "comp.lang.c (news)"; the port is left out of the
  // text.
  TURI Address;
  Address.SetURI(aAddress);
  return Address.GetDecodedSegment(0) + QStringLiteral(" (") + Address.Host() + QLatin1Char(')');
}

}  // namespace

TNNTPMsgEditorPanel::TNNTPMsgEditorPanel(TComponent* AOwner) : TInternetMsgEditorPanel(AOwner) {}

// Members go in reverse order of declaration, so without this reset the group list and its lock
// would be gone while the worker could still call SetNewsgroups.
TNNTPMsgEditorPanel::~TNNTPMsgEditorPanel() { FThread.reset(); }

qint32 TNNTPMsgEditorPanel::PageID() const { return const_cast<TNNTPMsgEditorPanel*>(this)->TTabContentsPanel::PageID(); }

// --- Creation ------------------------------------------------------------------

void TNNTPMsgEditorPanel::CreateObjects() {
  TInternetMsgEditorPanel::CreateObjects();
  // The thread is made suspended and gets its manager before Start, so its first task already
  // finds one. The thread ID is kept for WorkerThreadID, through which a post task reaches the
  // worker.
  FThread = std::make_unique<TNNTPMsgEditorThread>(this);
  FThreadID = FThread->ThreadID();
  FThread->SetDownloadManager(DownloadManager());
  FThread->Start();
  SetProgressTitle(Slot(kSendingSlot));
}

void TNNTPMsgEditorPanel::DestroyObjects() {
  // The thread goes first: nothing it calls may meet a half-freed panel.
  FThread.reset();
  FThreadID = 0;
  {
    // The lock is confined to this block, so it is released before the base frees its own objects.
    const TCSGuard Guard(&NewsgroupsCS);
    FNewsgroupsSL.clear();
  }
  TInternetMsgEditorPanel::DestroyObjects();
}

void TNNTPMsgEditorPanel::SetDownloadManager(TDownloadManager* aValue) {
  TInternetMsgEditorPanel::SetDownloadManager(aValue);
  // Before CreateObjects there is no thread to tell; CreateObjects then passes the manager on
  // itself.
  if (FThread) FThread->SetDownloadManager(aValue);
}

bool TNNTPMsgEditorPanel::CreateEditorControls() {
  // The label and box come before the base's controls, so GetHeaderTop can already measure the box
  // if it is asked during the base call.
  FNewsgroupLbl = TComponent::CreateOwned<TLabel>(*FInfoPanel);
  FNewsgroupLbl->SetParent(FInfoPanel);
  FNewsgroupLbl->SetCaption(Slot(kNewsgroupSlot));
  FNewsgroupCb = TComponent::CreateOwned<TComboBox>(*FInfoPanel);
  FNewsgroupCb->SetParent(FInfoPanel);
  FNewsgroupCb->SetStyle(csDropDownList);
  FNewsgroupCb->SetTabStop(true);
  FNewsgroupCb->SetTabOrder(0);
  // Leaving the box takes over the address of the chosen group. A disabled box, or one with no
  // choice, leaves the address as it is.
  FNewsgroupCb->OnExit = [this](TObject*) {
    if (FNewsgroupCb->Enabled() && !SelectedNewsgroupURI().isEmpty()) SetURI(SelectedNewsgroupURI());
  };
  if (!TInternetMsgEditorPanel::CreateEditorControls()) return false;
  // The Tab key goes from the newsgroup to From and then to the subject, orders 0, 1 and 2.
  FFromCb->SetTabStop(true);
  FFromCb->SetTabOrder(1);
  FSubjectEdt->SetTabStop(true);
  FSubjectEdt->SetTabOrder(2);
  return true;
}

void TNNTPMsgEditorPanel::LoadStatusImages() {
  TInternetMsgEditorPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr || FSendBtn == nullptr) return;
  TDownloadManager* const Manager = DownloadManager();
  // The toolbar colour is used only with a manager, a style other than the default and styles
  // enabled; otherwise the icon gets the plain button face behind it.
  const bool Themed = Manager != nullptr && !Manager->DefaultStyle() && AreStylesEnabled();
  (void)GlobalImgLibrary->LoadImage(kSendIcon, FSendBtn, Themed ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace,
                                    true, 16, 16);
}

void TNNTPMsgEditorPanel::ArrangeControls() {
  if (FCompCreated && FNewsgroupCb != nullptr && FNewsgroupLbl != nullptr && FFromCb != nullptr) {
    // The box lines up with the From box and ends at the right gap. At 96 dots per inch, a panel
    // 600 wide with From at 80 gives 600 - 29 - 80 = 491; a panel too narrow gives 0, not a
    // negative width.
    const int Left = FFromCb->Left();
    FNewsgroupCb->SetBounds(Left, Scaled(kComboTop), std::max(0, FInfoPanel->Width() - Scaled(kComboRightGap) - Left),
                            FNewsgroupCb->Height());
    FNewsgroupLbl->SetBounds(Scaled(6), FNewsgroupCb->Top() + Scaled(3), FNewsgroupLbl->Width(),
                             FNewsgroupLbl->Height());
  }
  // The base arranges last because the box's new bounds decide where GetHeaderTop puts the header
  // rows.
  TInternetMsgEditorPanel::ArrangeControls();
}

int TNNTPMsgEditorPanel::GetHeaderTop() {
  // With the box at 3 and 21 high, at 96 dots per inch, the rows below start at 3 + 21 + 3 = 27;
  // without a box they start at 3.
  return FNewsgroupCb != nullptr ? FNewsgroupCb->Top() + FNewsgroupCb->Height() + Scaled(3) : Scaled(3);
}

// --- The record ----------------------------------------------------------------------

bool TNNTPMsgEditorPanel::CopyFromArticle(const TArticle* aArticle, const QString& aURI, const QString& aMessageID,
                                          int aEditorAction, int aID) {
  if (aArticle == nullptr || DownloadManager() == nullptr) return false;
  try {
    // The lock is held for the whole fill, so the worker cannot copy a half-filled record in
    // CopyToRscElement.
    const TCSGuard Guard(&ArticleInfoCS);
    if (!Guard) return false;
    if (!FArticleInfo) FArticleInfo = std::make_unique<TArticleInfo>();
    FArticleInfo->Initialize();
    FArticleInfo->CreateAttachments();
    bool Copied = false;
    if (aEditorAction == kEditorActionReply) {
      if (FNewsgroupLbl != nullptr) FNewsgroupLbl->SetCaption(Slot(kReplyToSlot));
      // An answer never carries the answered article's attachments.
      Copied = aArticle->CopyToInfo(*FArticleInfo, false);
      if (Copied) AttachAnsweredArticle(*aArticle);
    } else {
      Copied = aArticle->CopyToInfo(*FArticleInfo, true);
    }
    // An empty aMessageID keeps the ID already in the record. This and the next fields are set
    // even if the copy failed, so the result alone tells the caller.
    FArticleInfo->MessageID = aMessageID.isEmpty() ? FArticleInfo->MessageID : aMessageID;
    FArticleInfo->EditorAction = aEditorAction;
    FArticleInfo->ID = aID;
    FArticleInfo->SetURI(aURI);
    return Copied;
  } catch (const std::exception& E) {
    qCWarning(lcComposers) << "the news composer could not take the article:" << E.what();
    return false;
  }
}

void TNNTPMsgEditorPanel::AttachAnsweredArticle(const TArticle& aArticle) {
  QByteArray Data;
  QString Extension;
  QString Default;
  // Option 1 attaches the answered article compressed, option 2 as plain message text; with other
  // values the answer goes without it.
  switch (DownloadManager()->NNTPReplyOptions()) {
    case 1:
      if (!aArticle.SaveToCompressedStream(Data)) return;
      Extension = QStringLiteral(".zleml");
      Default = QStringLiteral("application/octet-stream");
      break;
    case 2:
      Data = aArticle.SaveToPlainText();
      Extension = QStringLiteral(".eml");
      Default = QStringLiteral("message/rfc822");
      break;
    default: return;
  }
  // The buffer reads straight from Data, which therefore has to outlive it.
  QBuffer Stream(&Data);
  if (!Stream.open(QIODevice::ReadOnly)) return;
  FArticleInfo->AddAttachment(&Stream, Slot(kArticleNameSlot) + Extension, GetMimeTypeFromExtension(Extension, Default));
}

void TNNTPMsgEditorPanel::UpdateArticleInfo(bool aUpdateDate) {
  // The base updates the record first, then the chosen group replaces its address and group name.
  // With no choice the record keeps the address it had.
  TInternetMsgEditorPanel::UpdateArticleInfo(aUpdateDate);
  if (!FCompCreated || !FArticleInfo || FNewsgroupCb == nullptr) return;
  const QString Selected = SelectedNewsgroupURI();
  if (Selected.isEmpty()) return;
  FArticleInfo->SetURI(Selected);
  TURI Address;
  Address.SetURI(Selected);
  FArticleInfo->Newsgroups = Address.GetDecodedSegment(0);
}

bool TNNTPMsgEditorPanel::CopyToRscElement(TNNTPPostResourceElement& aRscElement, QString& aURI) {
  // The worker calls this, so the address and the contents are taken under one lock and belong to
  // the same state of the record.
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FArticleInfo) return false;
  aURI = FArticleInfo->URI();
  return aRscElement.CopyFromInfo(*FArticleInfo);
}

bool TNNTPMsgEditorPanel::CopyToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID,
                                        QString& aSaveFileName, QString& aURI) {
  return CopyRecordToArticle(aArticle, aArticleInfoID, aSignatureID, aSaveFileName, aURI, true);
}

QStringList TNNTPMsgEditorPanel::Newsgroups() {
  // The caller gets its own copy, which stays valid when the worker replaces the list; if the lock
  // fails, the copy is empty.
  const TCSGuard Guard(&NewsgroupsCS);
  return Guard ? FNewsgroupsSL : QStringList();
}

void TNNTPMsgEditorPanel::SetNewsgroups(const QStringList& aNewsgroups) {
  // The worker calls this, so the box is left alone here; NewsgroupsLoaded fills it on the main
  // thread once the worker's message arrives.
  const TCSGuard Guard(&NewsgroupsCS);
  if (Guard) FNewsgroupsSL = aNewsgroups;
}

QString TNNTPMsgEditorPanel::SelectedNewsgroupURI() {
  if (FNewsgroupCb == nullptr) return {};
  // NewsgroupsLoaded fills the box in list order, so the box's index is also the list's. The range
  // check covers -1 for no choice, and a new, shorter list that the box does not show yet.
  const int Index = FNewsgroupCb->ItemIndex();
  const TCSGuard Guard(&NewsgroupsCS);
  return Guard && Index >= 0 && Index < FNewsgroupsSL.size() ? FNewsgroupsSL[Index] : QString();
}

bool TNNTPMsgEditorPanel::IsEditing() {
  const TCSGuard Guard(&ArticleInfoCS);
  // True for an answer only; a stored article opened with kEditorActionEdit gives false.
  return Guard && FArticleInfo && FArticleInfo->EditorAction == kEditorActionReply;
}

bool TNNTPMsgEditorPanel::CanSend() {
  return TInternetMsgEditorPanel::CanSend() && FNewsgroupCb != nullptr && FNewsgroupCb->ItemIndex() >= 0;
}

bool TNNTPMsgEditorPanel::IsMessageModified() {
  if (TInternetMsgEditorPanel::IsMessageModified()) return true;
  // FOldNewsgroup is the choice NewsgroupsLoaded made, so preselecting a group does not count as a
  // change by the user.
  return FNewsgroupCb != nullptr && FNewsgroupCb->ItemIndex() != FOldNewsgroup;
}

// --- Commands ------------------------------------------------------------------------

QString TNNTPMsgEditorPanel::GetErrorText(int aCode) {
  static const int kTextSlots[] = {301, 302, 303, 304, 305, 306};
  // Codes start at 1 and the table at 0, so code 3 reads slot 303 and puts the number 3 on a
  // second line.
  if (aCode >= 1 && aCode <= 6)
    return Slot(kTextSlots[aCode - 1]) + QStringLiteral("\r\n(") + Slot(kErrorCodeSlot) + QStringLiteral(" : ") +
           QString::number(aCode) + QLatin1Char(')');
  // The unsaved-changes question joins two texts with a blank line and shows no code.
  if (aCode == kNewsComposerErrorModified) return Slot(307) + QStringLiteral("\r\n\r\n") + Slot(308);
  return {};
}

QString TNNTPMsgEditorPanel::GetErrorTitle(int aCode) {
  switch (aCode) {
    case kNewsComposerErrorPost:
    case kNewsComposerErrorNewsgroups:
    case kNewsComposerErrorRefused: return Slot(kNetworkErrorSlot);
    case kNewsComposerErrorDraft: return Slot(309);
    case kNewsComposerErrorTemplate: return Slot(310);
    case kNewsComposerErrorFile: return Slot(311);
    case kNewsComposerErrorModified: return Slot(312);
    default: return {};
  }
}

// --- The thread's answers ---------------------------------------------------------------

void TNNTPMsgEditorPanel::ThreadReady() {
  ArrangeControls();
  if (Status() != 0) return;
  // The bit is set before the request and taken back if the request cannot be sent, as no answer
  // would then come to clear it.
  AddTask(kTaskNewsgroups);
  if (!SendPanelThreadMessage(MSGEDITOR_LOAD_NEWSGROUPS_MSG, 0, 0)) RemoveTask(kTaskNewsgroups);
}

void TNNTPMsgEditorPanel::NewsgroupsLoaded() {
  RemoveTask(kTaskNewsgroups);
  QString Address;
  {
    // The address is copied out and this lock released before NewsgroupsCS is taken, so the two
    // are not held together here.
    const TCSGuard Guard(&ArticleInfoCS);
    if (Guard && FArticleInfo) Address = FArticleInfo->URI();
  }
  int Selected = -1;
  {
    const TCSGuard Guard(&NewsgroupsCS);
    if (Guard && FNewsgroupCb != nullptr) {
      FNewsgroupCb->ClearItems();
      for (int I = 0; I < FNewsgroupsSL.size(); ++I) {
        FNewsgroupCb->AddItem(NewsgroupItemText(FNewsgroupsSL[I]));
        // The first match wins, whatever its case. With an empty address or no match Selected
        // stays -1 and the user has to choose a group before CanSend allows posting.
        if (Selected < 0 && !Address.isEmpty() && FNewsgroupsSL[I].compare(Address, Qt::CaseInsensitive) == 0)
          Selected = I;
      }
    }
  }
  // The worker hands over the accounts before it posts this message, so the From box can be filled
  // now.
  FillFromCombo(EditorAction() != kEditorActionEdit);
  if (FNewsgroupCb != nullptr) FNewsgroupCb->SetItemIndex(Selected);
  FOldNewsgroup = Selected;
  RefreshTabs();
  SetScreenCursor();
}

void TNNTPMsgEditorPanel::Sent() {
  // ClosePage comes last, because the refresh of the news tabs still needs the body that encloses
  // this page.
  SendingDone();
  ShowInfoMsg(QString(), Slot(kSentSlot));
  RequestUpdateNNTPPanel();
  ClosePage();
}

void TNNTPMsgEditorPanel::RequestUpdateNNTPPanel() {
  // The posted or stored article shows in the news tabs' Sent, Draft or
  // Template folder.
  if (TPageTabBody* Body = EnclosingBody()) Body->RequestUpdateNNTPPanel(true);
}

void TNNTPMsgEditorPanel::Saved(win::WPARAM aClose, win::LPARAM aKind) {
  if (RemoveSavedTask(aKind)) {
    // Other composer tabs of the same stored article learn of the change.
    if (auto* Page = dynamic_cast<TNNTPMsgEditorTabPage*>(ParentBrowserPage())) Page->UpdateArticleTabs(MessageID());
  }
  RefreshTabs();
  SetScreenCursor();
  RequestUpdateNNTPPanel();
  // The worker sends 1 after storing a draft or template, which closes the tab, and 0 after
  // writing a file, which leaves it open.
  if (aClose != 0) ClosePage();
}

void TNNTPMsgEditorPanel::ThreadError(int aCode) {
  // Each failure clears the bit of the task it ended; a bit left set would keep the tab busy.
  switch (aCode) {
    case kNewsComposerErrorPost:
    case kNewsComposerErrorRefused:
    case kNewsComposerErrorStopped: RemoveTask(kTaskSend); break;
    case kNewsComposerErrorDraft: RemoveTask(kTaskSaveDraft); break;
    case kNewsComposerErrorTemplate: RemoveTask(kTaskSaveTemplate); break;
    case kNewsComposerErrorFile: RemoveTask(kTaskSaveFile); break;
    case kNewsComposerErrorNewsgroups: RemoveTask(kTaskNewsgroups); break;
    default: break;
  }
  HideProgressPanel();
  RefreshTabs();
  SetScreenCursor();
  // A stop was the user's own wish, so it gets no error box.
  if (aCode != kNewsComposerErrorStopped) ShowTaskError(aCode);
}

// --- Texts, focus and messages ------------------------------------------------------------

void TNNTPMsgEditorPanel::UpdateTranslation() {
  TInternetMsgEditorPanel::UpdateTranslation();
  SetProgressTitle(Slot(kSendingSlot));
  // An answer has its own label, so the new language must not put the plain newsgroup text back.
  if (FNewsgroupLbl != nullptr) FNewsgroupLbl->SetCaption(Slot(IsEditing() ? kReplyToSlot : kNewsgroupSlot));
}

void TNNTPMsgEditorPanel::SetFocusedComponent() {
  // A hidden or disabled box cannot take the focus, so both are checked first.
  if (FNewsgroupCb != nullptr && Showing() && FNewsgroupCb->CanFocus()) FNewsgroupCb->SetFocus();
}

void TNNTPMsgEditorPanel::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case MSGEDITOR_THREAD_READY_MSG: ThreadReady(); return;
      // The same message number goes both ways: to the worker it asks for the groups, and here it
      // says they are ready.
      case MSGEDITOR_LOAD_NEWSGROUPS_MSG: NewsgroupsLoaded(); return;
      case MSGEDITOR_SENT_MSG: Sent(); return;
      case MSGEDITOR_SAVED_MSG: Saved(aMessage.WParam, aMessage.LParam); return;
      case MSGEDITOR_ERROR_MSG: ThreadError(static_cast<int>(aMessage.WParam)); return;
      default: break;
    }
  } catch (const std::exception& E) {
    // An exception from a handler is logged and ends here, so it does not escape into the window's
    // message dispatch; the message counts as handled.
    qCWarning(lcComposers) << "the news composer could not handle message" << aMessage.Msg << ":" << E.what();
    return;
  }
  TInternetMsgEditorPanel::WndProc(aMessage);
}

// --- Registration ---------------------------------------------------------------------------

TTabContentsPanel* CreateNNTPMsgEditorPanel(TBrowserTabPage& aPage) {
  return TComponent::CreateOwned<TNNTPMsgEditorPanel>(aPage);
}
