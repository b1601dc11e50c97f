#pragma once
// The requests of a page that wait for the user in a Chromium tab or popup,
// kept from the runtime's thread to the main thread's dialog: a script dialog
// or leave-page question with its callback, and a file chooser. The records
// have no lock of their own: their holder guards every call with its
// browser-info mutex, and never holds it around the dialog.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "chromium/wrappers/uCEFFileDialogCallback.h"
#include "chromium/wrappers/uCEFInterfaces.h"
#include "foundation/uBrowserRecords.h"

class ICefJsDialogCallback;
class TCEFFileDialogInfo;

// One script dialog (or one leave-page question) at a time.
class TCEFScriptDialogRecord {
 public:
  // False without a callback or while one waits: a second one is not stored.
  [[nodiscard]] bool Store(const QString& aOriginUrl, TCefJsDialogType aDialogType, const QString& aMessageText,
                           const QString& aDefaultPromptText, bool aIsReload,
                           const TRefPtr<ICefJsDialogCallback>& aCallback);
  [[nodiscard]] bool Waiting() const { return FInfo.callback != nullptr; }
  // The waiting request's texts, without its callback; false when none waits.
  [[nodiscard]] bool Copy(TCEFJSDialogInfo& aInfo) const;
  // Answers the waiting request and empties the record; nothing when none waits.
  void Answer(bool aSuccess, const QString& aUserInput);
  // Forgets the request; its callback is given up unanswered.
  void Clear() { FInfo = TCEFJSDialogInfo{}; }

 private:
  TCEFJSDialogInfo FInfo;
};

// A file chooser taken out of its record, for the main thread's dialog.
struct TCEFFileDialogRequest {
  std::uint32_t Mode = 0;
  QString Title, DefaultFilePath, Filter;
  int DialogType = 0;
  TRefPtr<ICefFileDialogCallback> Callback;
};
// A new request replaces a waiting one, whose chooser is cancelled: none stays
// unanswered. False without a callback.
[[nodiscard]] bool StoreCEFFileDialogRequest(TCEFFileDialogInfo& aInfo, std::uint32_t aMode, const QString& aTitle,
                                             const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                                             const TRefPtr<ICefFileDialogCallback>& aCallback);
// Moves the waiting request out; false when none waits.
[[nodiscard]] bool TakeCEFFileDialogRequest(TCEFFileDialogInfo& aInfo, TCEFFileDialogRequest& aRequest);
// The chooser's filter descriptions in the program's language.
void TranslateCEFFileDialogTexts(TCEFFileDialogInfo& aInfo);
