// The composers' commands and the steps that follow the worker thread's
// answers: both composers run them alike and differ only in their hooks.
#include <QFileInfo>

#include "ui/pages/uBrowserTabPage.h"
#include "editors/composers/uInternetMsgEditorPanel.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "editors/uArticleInfo.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "platform/vcl/Dialogs.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr int kIncompleteCaptionSlot = 342;
constexpr int kIncompleteSlot = 343;
constexpr int kEmlFilesSlot = 648;
constexpr int kReplaceCaptionSlot = 398;
constexpr int kReplaceExistsSlot = 399;
constexpr int kReplaceSureSlot = 400;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

// The order matters: the task is marked and the editor's content stored in the record before the
// command is posted, because the worker builds its message from that record.
void TInternetMsgEditorPanel::StartTask(int aTask, win::UINT aCommand, bool aUpdateDate) {
  AddTask(aTask);
  StoreEditorInArticleInfo(aUpdateDate);
  // A command the worker thread never took would leave the composer busy for good.
  if (!SendPanelThreadMessage(aCommand, 0, 0)) RemoveTask(aTask);
}

// The pending edit is finished before CanSend, so an address still being typed counts in the
// check. An incomplete message only brings a warning, and no task starts.
void TInternetMsgEditorPanel::SubmitMessage() {
  FinishPendingEdit();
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

void TInternetMsgEditorPanel::SaveMessageToFile() {
  FinishPendingEdit();
  if (!CanSend()) {
    ShowWarningMsg(Slot(kIncompleteCaptionSlot), Slot(kIncompleteSlot));
    return;
  }
  FSaveDialog->SetFilter(Slot(kEmlFilesSlot) + QStringLiteral("|*.eml"));
  FSaveDialog->SetDefaultExt(QStringLiteral("eml"));
  if (DownloadManager() != nullptr) FSaveDialog->SetInitialDir(DownloadManager()->DownloadsDir());
  if (!FSaveDialog->Execute(ParentFormHandle())) return;
  // The question appears only when the chosen file exists. Answering no leaves before StartTask,
  // so no task is marked and no command is posted.
  if (QFileInfo::exists(FSaveDialog->FileName()) &&
      !ShowQuestionMsg(Slot(kReplaceCaptionSlot), Slot(kReplaceExistsSlot) + ParagraphBreak() + Slot(kReplaceSureSlot)))
    return;
  // Unlike sending and the other two saves, this passes false for the date update.
  StartTask(kTaskSaveFile, MSGEDITOR_SAVE_FILE_MSG, false);
  RefreshTabs();
  SetScreenCursor();
}

// There is no CanSend check here or in SaveAsTemplate, so an incomplete message can be stored too.
void TInternetMsgEditorPanel::SaveAsDraft() {
  FinishPendingEdit();
  StartTask(kTaskSaveDraft, MSGEDITOR_SAVE_DRAFT_MSG, true);
  RefreshTabs();
  SetScreenCursor();
}

void TInternetMsgEditorPanel::SaveAsTemplate() {
  FinishPendingEdit();
  StartTask(kTaskSaveTemplate, MSGEDITOR_SAVE_TEMPLATE_MSG, true);
  RefreshTabs();
  SetScreenCursor();
}

// The progress icon needs both the busy status and a running send; a composer busy with a save
// alone gets the base class's icon.
bool TInternetMsgEditorPanel::DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  if (Status() == kPanelStatusBusy && HasTask(kTaskSend))
    return DrawProgressStatusIcon(DestDC, aRect, aClipRect, ProgressStatus());
  return TTabContentsPanel::DrawIcon(DestDC, aPageID, aRect, aClipRect);
}

void TInternetMsgEditorPanel::SendingDone() {
  SetProgressPct(100);
  SetProgressPnlPosition(100);
  RemoveTask(kTaskSend);
  HideProgressPanel();
  RefreshTabs();
  SetScreenCursor();
}

// The override flag is set before the page is asked to close. Without a parent page, setting the
// flag is all that happens.
void TInternetMsgEditorPanel::ClosePage() {
  FCloseOverride = true;
  if (TBrowserTabPage* Page = ParentBrowserPage()) Page->SendClosePageID(TTabContentsPanel::PageID());
}

// Clears the task bit that belongs to the saved kind and leaves the others alone. The result is
// true for a draft or a template, false for a file or an unknown kind.
bool TInternetMsgEditorPanel::RemoveSavedTask(win::LPARAM aKind) {
  switch (aKind) {
    case kSavedFile: RemoveTask(kTaskSaveFile); return false;
    case kSavedDraft: RemoveTask(kTaskSaveDraft); return true;
    case kSavedTemplate: RemoveTask(kTaskSaveTemplate); return true;
    default: return false;
  }
}

bool TInternetMsgEditorPanel::CopyRecordToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID,
                                                  QString& aSaveFileName, QString& aURI, bool aAddNewsreaderHeader) {
  // The lock is held until return, so the ids, file name, address and message all come from one
  // state of the record. Without the lock or a record, both ids become 0 and the two strings keep
  // their values.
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
  // The four output values are already filled here, even if the copy itself returns false.
  return aArticle.CopyFromInfo(*FArticleInfo, aAddNewsreaderHeader);
}
