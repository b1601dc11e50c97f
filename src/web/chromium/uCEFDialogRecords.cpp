/*
 * Keeps a page's question until the main thread can ask it, then passes the answer on. In both
 * kinds of record a set callback is what marks a request as waiting. A second script dialog is
 * refused while one waits, whereas a second file chooser cancels and replaces the first.
 */
#include "web/chromium/uCEFDialogRecords.h"

#include <memory>

#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "i18n/uTranslations.h"

bool TCEFScriptDialogRecord::Store(const QString& aOriginUrl, TCefJsDialogType aDialogType,
                                   const QString& aMessageText, const QString& aDefaultPromptText, bool aIsReload,
                                   const TRefPtr<ICefJsDialogCallback>& aCallback) {
  if (!aCallback || Waiting()) return false;
  FInfo.originUrl = aOriginUrl;
  FInfo.dialogType = aDialogType;
  FInfo.messageText = aMessageText;
  FInfo.defaultPromptText = aDefaultPromptText;
  FInfo.IsReload = aIsReload;
  // The record holds the runtime's counted callback for as long as it is set.
  auto Kept = std::make_shared<TRefPtr<ICefJsDialogCallback>>(aCallback);
  // This pointer shares ownership of Kept but points at the callback itself, so the counted
  // reference is released when the last copy goes.
  FInfo.callback = std::shared_ptr<ICefJsDialogCallback>(Kept, Kept->get());
  return true;
}

bool TCEFScriptDialogRecord::Copy(TCEFJSDialogInfo& aInfo) const {
  if (!Waiting()) return false;
  aInfo = FInfo;
  // The copy carries texts only; the answer has to go through Answer, which also empties the
  // record.
  aInfo.callback.reset();
  return true;
}

void TCEFScriptDialogRecord::Answer(bool aSuccess, const QString& aUserInput) {
  if (!Waiting()) return;
  // Must run before Clear, which drops the record's hold on the callback.
  FInfo.callback->Cont(aSuccess, aUserInput);
  Clear();
}

bool StoreCEFFileDialogRequest(TCEFFileDialogInfo& aInfo, std::uint32_t aMode, const QString& aTitle,
                               const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                               const TRefPtr<ICefFileDialogCallback>& aCallback) {
  if (!aCallback) return false;
  // The old chooser is cancelled before its callback is overwritten; the local reference keeps it
  // alive during the call.
  if (const TRefPtr<ICefFileDialogCallback> Waiting = aInfo.Callback()) Waiting->Cancel();
  aInfo.SetMode(aMode);
  aInfo.SetTitle(aTitle);
  aInfo.SetDefaultFilePath(aDefaultFilePath);
  aInfo.SetAcceptFilters(&aAcceptFilters);
  aInfo.SetCallback(aCallback);
  return true;
}

bool TakeCEFFileDialogRequest(TCEFFileDialogInfo& aInfo, TCEFFileDialogRequest& aRequest) {
  if (!aInfo.Callback()) return false;
  aRequest.Mode = aInfo.Mode();
  aRequest.Title = aInfo.Title();
  aRequest.DefaultFilePath = aInfo.DefaultFilePath();
  aRequest.Filter = aInfo.DialogFilter();
  aRequest.DialogType = static_cast<int>(aInfo.DialogType());
  aRequest.Callback = aInfo.Callback();
  // Only the callback is removed, after aRequest has taken it. The mode and texts remain in aInfo
  // but no longer count as waiting.
  aInfo.SetCallback(nullptr);
  return true;
}

namespace {

// The texts of the file choosers' default filters.
constexpr int kSlotAudioFiles = 1757;
constexpr int kSlotVideoFiles = 1758;
constexpr int kSlotTextFiles = 1759;
constexpr int kSlotImageFiles = 1760;
constexpr int kSlotAllFiles = 580;
constexpr int kSlotUnknownFiles = 2018;

}  // namespace

// Stores the texts as they are now, so it has to be called again after a change of language.
void TranslateCEFFileDialogTexts(TCEFFileDialogInfo& aInfo) {
  aInfo.DefaultAudioFileDesc = Tr(kSlotAudioFiles);
  aInfo.DefaultVideoFileDesc = Tr(kSlotVideoFiles);
  aInfo.DefaultTextFileDesc = Tr(kSlotTextFiles);
  aInfo.DefaultImageFileDesc = Tr(kSlotImageFiles);
  aInfo.DefaultAllFileDesc = Tr(kSlotAllFiles);
  aInfo.DefaultUnknownFileDesc = Tr(kSlotUnknownFiles);
}
