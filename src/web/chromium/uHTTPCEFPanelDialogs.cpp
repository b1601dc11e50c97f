// The runtime's script dialogs, leave-page question and file choosers: the
// runtime's thread keeps each request with its callback under the browser-info
// mutex and posts a message; the main thread copies it out, asks the user
// through the program's dialogs and answers the kept callback, which clears the
// record. Nobody waits on a runtime thread for the user.

#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "i18n/uTranslations.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFDialogRecords.h"
#include "web/chromium/uCEFFileChoosers.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uCEFScriptDialogQuestion.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

constexpr int kSlotLeavePage = kCEFSlotLeavePage;

}  // namespace

// --- Runtime threads --------------------------------------------------------------------------------

bool THTTPCEFPanel::StoreJSDialogInfo(const QString& aOriginUrl, TCefJsDialogType aDialogType,
                                      const QString& aMessageText, const QString& aDefaultPromptText,
                                      const TRefPtr<ICefJsDialogCallback>& aCallback) {
  {
    // The inner block releases the mutex before the message is posted, and the failure path below
    // takes it afresh.
    TPanelMutexLock Lock(FBrowserInfoMutex);
    // The false reaches WebBrowserJsdialog as aHandled, so a request that could not be kept is
    // left to the runtime.
    if (!Lock || !FJSDialog.Store(aOriginUrl, aDialogType, aMessageText, aDefaultPromptText, false, aCallback))
      return false;
  }
  if (PostToSelf(CEF_JS_DIALOG)) return true;
  // Nobody would ask: the record goes, and the runtime answers the page itself.
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FJSDialog.Clear();
  return false;
}

bool THTTPCEFPanel::StoreBeforeUnloadInfo(const QString& aMessageText, bool aIsReload,
                                          const TRefPtr<ICefJsDialogCallback>& aCallback) {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    // The leave-page question shares the script dialog's record type. The empty origin and prompt
    // and the Alert type only fill its fields: GetBeforeUnloadInfo reads nothing but the message
    // text.
    if (!Lock ||
        !FBeforeUnload.Store(QString(), TCefJsDialogType::Alert, aMessageText, QString(), aIsReload, aCallback))
      return false;
  }
  if (PostToSelf(CEF_BEFORE_UNLOAD_DIALOG)) return true;
  TPanelMutexLock Lock(FBrowserInfoMutex);
  // A record left here would keep JSDialogWaiting(true) true with no message on its way, and each
  // later leave-page question would be cancelled at once.
  if (Lock) FBeforeUnload.Clear();
  return false;
}

bool THTTPCEFPanel::StoreFileDialogInfo(std::uint32_t aMode, const QString& aTitle, const QString& aDefaultFilePath,
                                        const QStringList& aAcceptFilters,
                                        const TRefPtr<ICefFileDialogCallback>& aCallback) {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    // A missing FFileDialogInfo counts as not stored, so aHandled stays false for the chooser.
    if (!Lock || !FFileDialogInfo ||
        !StoreCEFFileDialogRequest(*FFileDialogInfo, aMode, aTitle, aDefaultFilePath, aAcceptFilters, aCallback))
      return false;
  }
  if (PostToSelf(CEF_FILE_DIALOG)) return true;
  TPanelMutexLock Lock(FBrowserInfoMutex);
  // Dropping the callback is enough to give the request up; the runtime gets false and deals with
  // the chooser itself.
  if (Lock && FFileDialogInfo) FFileDialogInfo->SetCallback(nullptr);
  return false;
}

// --- Main thread: copy and answer -------------------------------------------------------------------

bool THTTPCEFPanel::GetJSDialogInfo(QString& aOriginUrl, QString& aMessageText, QString& aDefaultPromptText,
                                    int& aDialogType) {
  // The fields are copied under the mutex and handed out after it is released; on false the
  // caller's variables stay untouched. The record keeps its callback until AnswerJSDialog, so a
  // second dialog arriving meanwhile still finds this one waiting.
  TCEFJSDialogInfo Copy;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !FJSDialog.Copy(Copy)) return false;
  }
  aOriginUrl = Copy.originUrl;
  aMessageText = Copy.messageText;
  aDefaultPromptText = Copy.defaultPromptText;
  aDialogType = static_cast<int>(Copy.dialogType);
  return true;
}

void THTTPCEFPanel::AnswerJSDialog(bool aSuccess, const QString& aUserInput) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FJSDialog.Answer(aSuccess, aUserInput);
}

bool THTTPCEFPanel::GetBeforeUnloadInfo(QString& aMessageText) {
  TCEFJSDialogInfo Copy;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !FBeforeUnload.Copy(Copy)) return false;
  }
  aMessageText = Copy.messageText;
  return true;
}

void THTTPCEFPanel::AnswerBeforeUnloadDialog(bool aProceed) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  // A leave-page question has no text input, so the answer's second value is empty.
  if (Lock) FBeforeUnload.Answer(aProceed, QString());
}

// --- Main thread: the messages ----------------------------------------------------------------------

void THTTPCEFPanel::JSDialogMsg() {
  QString Origin, Message, Prompt;
  int Type = 0;
  // WebBrowserResetDialogState can clear the record between the post and this message; then there
  // is nothing to ask or answer.
  if (!GetJSDialogInfo(Origin, Message, Prompt, Type)) return;
  const TCEFDialogBoxes Boxes{[this](const QString& aCaption, const QString& aText) {
                                return ShowQuestionMsg(aCaption, aText);
                              },
                              [this](const QString& aCaption, const QString& aText) { ShowWarningMsg(aCaption, aText); },
                              GetParentForm(this)};
  // The mutex is free while the user thinks, so the runtime's thread can still take it in
  // JSDialogWaiting and turn a second dialog away.
  const TCEFScriptDialogAnswer Answer =
      AskCEFScriptDialog(static_cast<TCefJsDialogType>(Type), Origin, Message, Prompt, Boxes);
  AnswerJSDialog(Answer.Success, Answer.Input);
}

void THTTPCEFPanel::BeforeUnloadDialogMsg() {
  QString Message;
  if (!GetBeforeUnloadInfo(Message)) return;
  // The question's result is the answer itself: true lets the page go, false keeps it.
  AnswerBeforeUnloadDialog(ShowQuestionMsg(Tr(kSlotLeavePage), Message));
}

void THTTPCEFPanel::FileDialogMsg() {
  TCEFFileDialogRequest Request;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    // Unlike the script dialogs, the request comes out together with its callback, so the answer
    // below works on the local copy and needs no second lock.
    if (!Lock || !FFileDialogInfo || !TakeCEFFileDialogRequest(*FFileDialogInfo, Request)) return;
  }
  QStringList Paths;
  // Both outcomes answer the callback, with the chosen paths or with a cancel, so the page's file
  // request does not stay open.
  if (CEFShowFileChooser(ParentFormHandle(), static_cast<TCEFDialogType>(Request.DialogType), Request.Title,
                         Request.DefaultFilePath, Request.Filter, Paths))
    Request.Callback->Cont(Paths);
  else
    Request.Callback->Cancel();
}
