// The runtime's script dialogs, leave-page question and file choosers: the
// runtime's thread keeps each request with its callback under the browser-info
// mutex and posts a message; the main thread copies it out, asks the user
// through the program's dialogs and answers the kept callback, which clears the
// record. Nobody waits on a runtime thread for the user.
#include <QFileInfo>

#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uCustomInputQueryFrm.h"

namespace {

constexpr int kSlotFolderCaption = 1227;
constexpr int kSlotLeavePage = kCEFSlotLeavePage;
constexpr int kSlotJSMessage = kCEFSlotJSMessage;
constexpr int kSlotOrigin = kCEFSlotOrigin;

// The record holds the runtime's counted callback for as long as it is set.
std::shared_ptr<ICefJsDialogCallback> KeepCallback(const TRefPtr<ICefJsDialogCallback>& aCallback) {
  if (!aCallback) return nullptr;
  auto Kept = std::make_shared<TRefPtr<ICefJsDialogCallback>>(aCallback);
  return std::shared_ptr<ICefJsDialogCallback>(Kept, Kept->get());
}

}  // namespace

// --- Runtime threads --------------------------------------------------------------------------------

bool THTTPCEFPanel::StoreJSDialogInfo(const QString& aOriginUrl, TCefJsDialogType aDialogType,
                                      const QString& aMessageText, const QString& aDefaultPromptText,
                                      const TRefPtr<ICefJsDialogCallback>& aCallback) {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !aCallback || FJSDialogInfo.callback) return false;
    FJSDialogInfo.originUrl = aOriginUrl;
    FJSDialogInfo.dialogType = aDialogType;
    FJSDialogInfo.messageText = aMessageText;
    FJSDialogInfo.defaultPromptText = aDefaultPromptText;
    FJSDialogInfo.callback = KeepCallback(aCallback);
  }
  if (PostToSelf(CEF_JS_DIALOG)) return true;
  // Nobody would ask: the record goes, and the runtime answers the page itself.
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) ClearJSDialogInfo(FJSDialogInfo);
  return false;
}

bool THTTPCEFPanel::StoreBeforeUnloadInfo(const QString& aMessageText, bool aIsReload,
                                          const TRefPtr<ICefJsDialogCallback>& aCallback) {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !aCallback || FJSBeforeUnloadInfo.callback) return false;
    FJSBeforeUnloadInfo.messageText = aMessageText;
    FJSBeforeUnloadInfo.IsReload = aIsReload;
    FJSBeforeUnloadInfo.callback = KeepCallback(aCallback);
  }
  if (PostToSelf(CEF_BEFORE_UNLOAD_DIALOG)) return true;
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) ClearJSDialogInfo(FJSBeforeUnloadInfo);
  return false;
}

bool THTTPCEFPanel::StoreFileDialogInfo(std::uint32_t aMode, const QString& aTitle, const QString& aDefaultFilePath,
                                        const QStringList& aAcceptFilters,
                                        const TRefPtr<ICefFileDialogCallback>& aCallback) {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !aCallback || !FFileDialogInfo) return false;
    // The request it replaces gets its answer: no chooser stays unanswered.
    if (const TRefPtr<ICefFileDialogCallback> Waiting = FFileDialogInfo->Callback()) Waiting->Cancel();
    FFileDialogInfo->SetMode(aMode);
    FFileDialogInfo->SetTitle(aTitle);
    FFileDialogInfo->SetDefaultFilePath(aDefaultFilePath);
    FFileDialogInfo->SetAcceptFilters(&aAcceptFilters);
    FFileDialogInfo->SetCallback(aCallback);
  }
  if (PostToSelf(CEF_FILE_DIALOG)) return true;
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FFileDialogInfo->SetCallback(nullptr);
  return false;
}

// --- Main thread: copy and answer -------------------------------------------------------------------

bool THTTPCEFPanel::GetJSDialogInfo(QString& aOriginUrl, QString& aMessageText, QString& aDefaultPromptText,
                                    int& aDialogType) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FJSDialogInfo.callback) return false;
  aOriginUrl = FJSDialogInfo.originUrl;
  aMessageText = FJSDialogInfo.messageText;
  aDefaultPromptText = FJSDialogInfo.defaultPromptText;
  aDialogType = static_cast<int>(FJSDialogInfo.dialogType);
  return true;
}

void THTTPCEFPanel::AnswerJSDialog(bool aSuccess, const QString& aUserInput) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FJSDialogInfo.callback) return;
  FJSDialogInfo.callback->Cont(aSuccess, aUserInput);
  ClearJSDialogInfo(FJSDialogInfo);
}

bool THTTPCEFPanel::GetBeforeUnloadInfo(QString& aMessageText) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FJSBeforeUnloadInfo.callback) return false;
  aMessageText = FJSBeforeUnloadInfo.messageText;
  return true;
}

void THTTPCEFPanel::AnswerBeforeUnloadDialog(bool aProceed) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FJSBeforeUnloadInfo.callback) return;
  FJSBeforeUnloadInfo.callback->Cont(aProceed, QString());
  ClearJSDialogInfo(FJSBeforeUnloadInfo);
}

QString THTTPCEFPanel::JSDialogText(const QString& aOriginUrl, const QString& aMessageText) {
  return CEFJSDialogText(aOriginUrl, aMessageText);
}

// --- Main thread: the messages ----------------------------------------------------------------------

void THTTPCEFPanel::JSDialogMsg() {
  QString Origin, Message, Prompt;
  int Type = 0;
  if (!GetJSDialogInfo(Origin, Message, Prompt, Type)) return;
  switch (static_cast<TCefJsDialogType>(Type)) {
    case TCefJsDialogType::Confirm:
      AnswerJSDialog(ShowQuestionMsg(Tr(kSlotJSMessage), JSDialogText(Origin, Message)), Prompt);
      break;
    case TCefJsDialogType::Prompt: {
      TCustomInputQueryFrmViewer Query;
      Query.Caption = Tr(kSlotJSMessage);
      Query.Title = Tr(kSlotOrigin);
      Query.SubTitle = CEFCutOrigin(Origin);
      Query.Question = Message;
      Query.Answer = Prompt;
      const bool Confirmed = Query.Execute(GetParentForm(this));
      AnswerJSDialog(Confirmed, Query.Answer);
      break;
    }
    default:
      ShowWarningMsg(Tr(kSlotJSMessage), JSDialogText(Origin, Message));
      AnswerJSDialog(true, Prompt);
      break;
  }
}

void THTTPCEFPanel::BeforeUnloadDialogMsg() {
  QString Message;
  if (!GetBeforeUnloadInfo(Message)) return;
  AnswerBeforeUnloadDialog(ShowQuestionMsg(Tr(kSlotLeavePage), Message));
}

void THTTPCEFPanel::FileDialogMsg() {
  TRefPtr<ICefFileDialogCallback> Callback;
  TCEFDialogType Type = TCEFDialogType::dtOpen;
  QString Title, DefaultPath, Filter;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || !FFileDialogInfo || !FFileDialogInfo->Callback()) return;
    Callback = FFileDialogInfo->Callback();
    Type = FFileDialogInfo->DialogType();
    Title = FFileDialogInfo->Title();
    DefaultPath = FFileDialogInfo->DefaultFilePath();
    Filter = FFileDialogInfo->DialogFilter();
    FFileDialogInfo->SetCallback(nullptr);
  }
  QStringList Paths;
  bool Chosen = false;
  switch (Type) {
    case TCEFDialogType::dtOpen:
    case TCEFDialogType::dtOpenMultiple:
      Chosen = ShowOpenFileDialog(Title, DefaultPath, Filter, Paths, Type == TCEFDialogType::dtOpenMultiple);
      break;
    case TCEFDialogType::dtOpenFolder:
      Chosen = ShowSelectFolderDialog(Title, DefaultPath, Paths);
      break;
    case TCEFDialogType::dtSave:
      Chosen = ShowSaveFileDialog(Title, DefaultPath, Filter, Paths);
      break;
  }
  if (Chosen)
    Callback->Cont(Paths);
  else
    Callback->Cancel();
}

// --- The choosers (main thread) ---------------------------------------------------------------------

bool THTTPCEFPanel::ShowOpenFileDialog(const QString& aTitle, const QString& aDefaultPath, const QString& aFilter,
                                       QStringList& aPaths, bool aAllowSeveral) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return false;
  TFileDialogOptions Options;
  // The page's own title when it gave one, else the dialog's.
  Options.Title = aTitle;
  Options.Filter = aFilter;
  Options.InitialDir = aDefaultPath;
  if (aAllowSeveral) {
    QStringList Chosen;
    if (!Service->ExecuteOpenFilesDialog(ParentFormHandle(), Options, Chosen) || Chosen.isEmpty()) return false;
    aPaths << Chosen;
    return true;
  }
  QString Chosen;
  if (!Service->ExecuteFileDialog(ParentFormHandle(), TFileDialogKind::Open, Options, Chosen) || Chosen.isEmpty())
    return false;
  aPaths << Chosen;
  return true;
}

bool THTTPCEFPanel::ShowSelectFolderDialog(const QString&, const QString& aDefaultPath, QStringList& aPaths) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  QString Folder;
  if (!Service || !Service->BrowseForFolder(ParentFormHandle(), Tr(kSlotFolderCaption), aDefaultPath, Folder) ||
      Folder.isEmpty())
    return false;
  aPaths << (Folder.endsWith(u'/') ? Folder : Folder + u'/');
  return true;
}

bool THTTPCEFPanel::ShowSaveFileDialog(const QString& aTitle, const QString& aDefaultPath, const QString& aFilter,
                                       QStringList& aPaths) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return false;
  // A bare name is proposed in the dialog's own current folder.
  const QFileInfo Default(aDefaultPath);
  TFileDialogOptions Options;
  Options.Title = aTitle;
  Options.Filter = aFilter;
  Options.FileName = Default.fileName();
  if (aDefaultPath.contains(u'/')) Options.InitialDir = Default.path();
  QString Chosen;
  if (!Service->ExecuteFileDialog(ParentFormHandle(), TFileDialogKind::Save, Options, Chosen) || Chosen.isEmpty())
    return false;
  aPaths << Chosen;
  return true;
}
