#include "editors/composers/uNNTPMsgEditorPanel.h"

#include <QBuffer>
#include <QFileInfo>
#include <exception>

#include "app/uBrowserTabPage.h"
#include "app/uBrowserTabPages.h"
#include "app/uPageTypes.h"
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
#include "platform/vcl/Dialogs.h"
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
constexpr int kIncompleteCaptionSlot = 342;
constexpr int kIncompleteSlot = 343;
constexpr int kEmlFilesSlot = 648;
constexpr int kReplaceCaptionSlot = 398;
constexpr int kReplaceExistsSlot = 399;
constexpr int kReplaceSureSlot = 400;
constexpr int kErrorCodeSlot = 200;
constexpr int kNetworkErrorSlot = 1044;
constexpr int kSendIcon = 21;
// Layout at 96 dots per inch.
constexpr int kComboTop = 3;
constexpr int kComboRightGap = 29;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The box shows the group, then its server.
QString NewsgroupItemText(const QString& aAddress) {
  TURI Address;
  Address.SetURI(aAddress);
  return Address.GetDecodedSegment(0) + QStringLiteral(" (") + Address.Host() + QLatin1Char(')');
}

}  // namespace

TNNTPMsgEditorPanel::TNNTPMsgEditorPanel(TComponent* AOwner) : TInternetMsgEditorPanel(AOwner) {}

TNNTPMsgEditorPanel::~TNNTPMsgEditorPanel() { FThread.reset(); }

qint32 TNNTPMsgEditorPanel::PageID() const { return const_cast<TNNTPMsgEditorPanel*>(this)->TTabContentsPanel::PageID(); }

// --- Creation ------------------------------------------------------------------

void TNNTPMsgEditorPanel::CreateObjects() {
  TInternetMsgEditorPanel::CreateObjects();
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
    const TCSGuard Guard(&NewsgroupsCS);
    FNewsgroupsSL.clear();
  }
  TInternetMsgEditorPanel::DestroyObjects();
}

void TNNTPMsgEditorPanel::SetDownloadManager(TDownloadManager* aValue) {
  TInternetMsgEditorPanel::SetDownloadManager(aValue);
  if (FThread) FThread->SetDownloadManager(aValue);
}

bool TNNTPMsgEditorPanel::CreateEditorControls() {
  FNewsgroupLbl = TComponent::CreateOwned<TLabel>(*FInfoPanel);
  FNewsgroupLbl->SetParent(FInfoPanel);
  FNewsgroupLbl->SetCaption(Slot(kNewsgroupSlot));
  FNewsgroupCb = TComponent::CreateOwned<TComboBox>(*FInfoPanel);
  FNewsgroupCb->SetParent(FInfoPanel);
  FNewsgroupCb->SetStyle(csDropDownList);
  FNewsgroupCb->SetTabStop(true);
  FNewsgroupCb->SetTabOrder(0);
  FNewsgroupCb->OnExit = [this](TObject*) {
    if (FNewsgroupCb->Enabled() && !SelectedNewsgroupURI().isEmpty()) SetURI(SelectedNewsgroupURI());
  };
  if (!TInternetMsgEditorPanel::CreateEditorControls()) return false;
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
  const bool Themed = Manager != nullptr && !Manager->DefaultStyle() && AreStylesEnabled();
  (void)GlobalImgLibrary->LoadImage(kSendIcon, FSendBtn, Themed ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace,
                                    true, 16, 16);
}

void TNNTPMsgEditorPanel::ArrangeControls() {
  if (FCompCreated && FNewsgroupCb != nullptr && FNewsgroupLbl != nullptr && FFromCb != nullptr) {
    const int Left = FFromCb->Left();
    FNewsgroupCb->SetBounds(Left, Scaled(kComboTop), std::max(0, FInfoPanel->Width() - Scaled(kComboRightGap) - Left),
                            FNewsgroupCb->Height());
    FNewsgroupLbl->SetBounds(Scaled(6), FNewsgroupCb->Top() + Scaled(3), FNewsgroupLbl->Width(),
                             FNewsgroupLbl->Height());
  }
  TInternetMsgEditorPanel::ArrangeControls();
}

int TNNTPMsgEditorPanel::GetHeaderTop() {
  return FNewsgroupCb != nullptr ? FNewsgroupCb->Top() + FNewsgroupCb->Height() + Scaled(3) : Scaled(3);
}

// --- The record ----------------------------------------------------------------------

bool TNNTPMsgEditorPanel::CopyFromArticle(const TArticle* aArticle, const QString& aURI, const QString& aMessageID,
                                          int aEditorAction, int aID) {
  if (aArticle == nullptr || DownloadManager() == nullptr) return false;
  try {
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
  QBuffer Stream(&Data);
  if (!Stream.open(QIODevice::ReadOnly)) return;
  FArticleInfo->AddAttachment(&Stream, Slot(kArticleNameSlot) + Extension, GetMimeTypeFromExtension(Extension, Default));
}

void TNNTPMsgEditorPanel::UpdateArticleInfo(bool aUpdateDate) {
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
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FArticleInfo) return false;
  aURI = FArticleInfo->URI();
  return aRscElement.CopyFromInfo(*FArticleInfo);
}

bool TNNTPMsgEditorPanel::CopyToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID,
                                        QString& aSaveFileName, QString& aURI) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FArticleInfo) {
    aArticleInfoID = 0;
    aSignatureID = 0;
    return false;
  }
  aArticleInfoID = FArticleInfo->ID;
  aSignatureID = FArticleInfo->SignatureID;
  aSaveFileName = FArticleInfo->SaveFileName;
  aURI = FArticleInfo->URI();
  return aArticle.CopyFromInfo(*FArticleInfo, true);
}

QStringList TNNTPMsgEditorPanel::Newsgroups() {
  const TCSGuard Guard(&NewsgroupsCS);
  return Guard ? FNewsgroupsSL : QStringList();
}

void TNNTPMsgEditorPanel::SetNewsgroups(const QStringList& aNewsgroups) {
  const TCSGuard Guard(&NewsgroupsCS);
  if (Guard) FNewsgroupsSL = aNewsgroups;
}

QString TNNTPMsgEditorPanel::SelectedNewsgroupURI() {
  if (FNewsgroupCb == nullptr) return {};
  const int Index = FNewsgroupCb->ItemIndex();
  const TCSGuard Guard(&NewsgroupsCS);
  return Guard && Index >= 0 && Index < FNewsgroupsSL.size() ? FNewsgroupsSL[Index] : QString();
}

bool TNNTPMsgEditorPanel::IsEditing() {
  const TCSGuard Guard(&ArticleInfoCS);
  return Guard && FArticleInfo && FArticleInfo->EditorAction == kEditorActionReply;
}

bool TNNTPMsgEditorPanel::CanSend() {
  return TInternetMsgEditorPanel::CanSend() && FNewsgroupCb != nullptr && FNewsgroupCb->ItemIndex() >= 0;
}

bool TNNTPMsgEditorPanel::IsMessageModified() {
  if (TInternetMsgEditorPanel::IsMessageModified()) return true;
  return FNewsgroupCb != nullptr && FNewsgroupCb->ItemIndex() != FOldNewsgroup;
}

bool TNNTPMsgEditorPanel::DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  if (Status() == kPanelStatusBusy && HasTask(kTaskSend))
    return DrawProgressStatusIcon(DestDC, aRect, aClipRect, ProgressStatus());
  return TInternetMsgEditorPanel::DrawIcon(DestDC, aPageID, aRect, aClipRect);
}

// --- Commands ------------------------------------------------------------------------

void TNNTPMsgEditorPanel::StartTask(int aTask, win::UINT aCommand, bool aUpdateDate) {
  AddTask(aTask);
  StoreEditorInArticleInfo(aUpdateDate);
  if (!SendPanelThreadMessage(aCommand, 0, 0)) RemoveTask(aTask);
}

void TNNTPMsgEditorPanel::SubmitMessage() {
  if (!CanSend()) {
    ShowWarningMsg(Slot(kIncompleteCaptionSlot), Slot(kIncompleteSlot));
  } else {
    SetProgressPct(0);
    StartTask(kTaskSend, MSGEDITOR_SEND_MSG, true);
    ShowProgressPanel();
  }
  RefreshTabs();
  SetScreenCursor();
}

void TNNTPMsgEditorPanel::SaveMessageToFile() {
  if (!CanSend()) {
    ShowWarningMsg(Slot(kIncompleteCaptionSlot), Slot(kIncompleteSlot));
    return;
  }
  FSaveDialog->SetFilter(Slot(kEmlFilesSlot) + QStringLiteral("|*.eml"));
  FSaveDialog->SetDefaultExt(QStringLiteral("eml"));
  if (DownloadManager() != nullptr) FSaveDialog->SetInitialDir(DownloadManager()->DownloadsDir());
  if (!FSaveDialog->Execute(ParentFormHandle())) return;
  if (QFileInfo::exists(FSaveDialog->FileName()) &&
      !ShowQuestionMsg(Slot(kReplaceCaptionSlot),
                       Slot(kReplaceExistsSlot) + QStringLiteral("\r\n\r\n") + Slot(kReplaceSureSlot)))
    return;
  StartTask(kTaskSaveFile, MSGEDITOR_SAVE_FILE_MSG, false);
  RefreshTabs();
  SetScreenCursor();
}

void TNNTPMsgEditorPanel::SaveAsDraft() {
  StartTask(kTaskSaveDraft, MSGEDITOR_SAVE_DRAFT_MSG, true);
  RefreshTabs();
  SetScreenCursor();
}

void TNNTPMsgEditorPanel::SaveAsTemplate() {
  StartTask(kTaskSaveTemplate, MSGEDITOR_SAVE_TEMPLATE_MSG, true);
  RefreshTabs();
  SetScreenCursor();
}

QString TNNTPMsgEditorPanel::GetErrorText(int aCode) {
  static const int kTextSlots[] = {301, 302, 303, 304, 305, 306};
  if (aCode >= 1 && aCode <= 6)
    return Slot(kTextSlots[aCode - 1]) + QStringLiteral("\r\n(") + Slot(kErrorCodeSlot) + QStringLiteral(" : ") +
           QString::number(aCode) + QLatin1Char(')');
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
  AddTask(kTaskNewsgroups);
  if (!SendPanelThreadMessage(MSGEDITOR_LOAD_NEWSGROUPS_MSG, 0, 0)) RemoveTask(kTaskNewsgroups);
}

void TNNTPMsgEditorPanel::NewsgroupsLoaded() {
  RemoveTask(kTaskNewsgroups);
  QString Address;
  {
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
        if (Selected < 0 && !Address.isEmpty() && FNewsgroupsSL[I].compare(Address, Qt::CaseInsensitive) == 0)
          Selected = I;
      }
    }
  }
  FillFromCombo(EditorAction() != kEditorActionEdit);
  if (FNewsgroupCb != nullptr) FNewsgroupCb->SetItemIndex(Selected);
  FOldNewsgroup = Selected;
  RefreshTabs();
  SetScreenCursor();
}

void TNNTPMsgEditorPanel::ClosePage() {
  FCloseOverride = true;
  if (TBrowserTabPage* Page = ParentBrowserPage()) Page->SendClosePageID(TTabContentsPanel::PageID());
}

void TNNTPMsgEditorPanel::Sent() {
  SetProgressPct(100);
  SetProgressPnlPosition(100);
  RemoveTask(kTaskSend);
  HideProgressPanel();
  RefreshTabs();
  SetScreenCursor();
  ShowInfoMsg(QString(), Slot(kSentSlot));
  ClosePage();
}

void TNNTPMsgEditorPanel::Saved(win::WPARAM aClose, win::LPARAM aKind) {
  switch (aKind) {
    case kSavedFile: RemoveTask(kTaskSaveFile); break;
    case kSavedDraft:
    case kSavedTemplate:
      RemoveTask(aKind == kSavedDraft ? kTaskSaveDraft : kTaskSaveTemplate);
      // Other composer tabs of the same stored article learn of the change.
      if (auto* Page = dynamic_cast<TNNTPMsgEditorTabPage*>(ParentBrowserPage())) Page->UpdateArticleTabs(MessageID());
      break;
    default: break;
  }
  RefreshTabs();
  SetScreenCursor();
  if (aClose != 0) ClosePage();
}

void TNNTPMsgEditorPanel::ThreadError(int aCode) {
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
  if (aCode != kNewsComposerErrorStopped) ShowTaskError(aCode);
}

// --- Texts, focus and messages ------------------------------------------------------------

void TNNTPMsgEditorPanel::UpdateTranslation() {
  TInternetMsgEditorPanel::UpdateTranslation();
  SetProgressTitle(Slot(kSendingSlot));
  if (FNewsgroupLbl != nullptr) FNewsgroupLbl->SetCaption(Slot(IsEditing() ? kReplyToSlot : kNewsgroupSlot));
}

void TNNTPMsgEditorPanel::SetFocusedComponent() {
  if (FNewsgroupCb != nullptr && Showing() && FNewsgroupCb->CanFocus()) FNewsgroupCb->SetFocus();
}

void TNNTPMsgEditorPanel::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case MSGEDITOR_THREAD_READY_MSG: ThreadReady(); return;
      case MSGEDITOR_LOAD_NEWSGROUPS_MSG: NewsgroupsLoaded(); return;
      case MSGEDITOR_PROGRESS_MSG:
        SetProgressPct(static_cast<int>(aMessage.WParam));
        SetProgressPnlPosition(ProgressStatusPct());
        RefreshTabs();
        return;
      case MSGEDITOR_SENT_MSG: Sent(); return;
      case MSGEDITOR_SAVED_MSG: Saved(aMessage.WParam, aMessage.LParam); return;
      case MSGEDITOR_ERROR_MSG: ThreadError(static_cast<int>(aMessage.WParam)); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcComposers) << "the news composer could not handle message" << aMessage.Msg << ":" << E.what();
    return;
  }
  TInternetMsgEditorPanel::WndProc(aMessage);
}

// --- Registration ---------------------------------------------------------------------------

void RegisterNNTPMsgEditorPanel() {
  RegisterTabPanelFactory(kPageTypeNNTPMsgEditor, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TNNTPMsgEditorPanel>(aPage);
  });
}

namespace {
// The program links this library whole, so the composer page finds its panel.
const bool kNNTPMsgEditorPanelRegistered = (RegisterNNTPMsgEditorPanel(), true);
}  // namespace
