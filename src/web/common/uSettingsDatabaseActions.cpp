/*
 * Disables a settings dialog while a database job runs and enables it again when the job's message
 * arrives. The request methods call Start and then hand over the dialog's window handle; Answer
 * picks the texts for the returning message and ends with Finish. Busy is a reference, so the flag
 * the dialog reads is the one changed here.
 */
#include "web/common/uSettingsDatabaseActions.h"

#include "i18n/uTranslations.h"
#include "service/manager/uBrowserSettingsCalls.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/dialogs/uOptionsDlgWait.h"

namespace {

constexpr int kSlotCheckDone = 24, kSlotCheckFailed = 25, kSlotClearDone = 26, kSlotClearFailed = 27;
constexpr int kSlotCookiesDone = 30, kSlotCookiesFailed = 31;

}  // namespace

void TSettingsDatabaseActions::Start(bool aButtonsToo) const {
  Busy = true;
  if (aButtonsToo)
    SetOptionsDlgWaiting({Header, Body, Buttons}, true);
  else
    SetOptionsDlgWaiting({Header, Body}, true);
}

void TSettingsDatabaseActions::Finish() const {
  // Buttons are included even when Start left them usable, so one Finish serves both kinds of
  // start.
  SetOptionsDlgWaiting({Header, Body, Buttons}, false);
  Busy = false;
}

void TSettingsDatabaseActions::ClearHistory(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const {
  if (aCalls == nullptr) return;
  Start(false);
  // A refused request frees the dialog at once instead of leaving it waiting for an answer.
  if (!aCalls->History_DeleteOldHistoryItems(aDialog, true)) Finish();
}

void TSettingsDatabaseActions::CheckPhishTank(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const {
  if (aCalls == nullptr) return;
  // Start comes before the request: if an answer were handled first, its Finish would run too
  // early and the dialog would stay disabled.
  Start(true);
  aCalls->Phishtank_FullCheck(aDialog);
}

void TSettingsDatabaseActions::CheckBookmarks(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const {
  if (aCalls == nullptr) return;
  Start(true);
  aCalls->Bookmark_FullCheck(aDialog);
}

bool TSettingsDatabaseActions::Answer(const TMessage& aMessage, win::HWND aDialog, const QString& aCaption) const {
  struct TAnswerSlots {
    win::UINT Msg;
    int Done;
    int Failed;
  };
  // The own engine's dialog also clears the cache and deletes the cookies.
  static constexpr TAnswerSlots kAnswers[] = {{DB_CHECK_DONE_MSG, kSlotCheckDone, kSlotCheckFailed},
                                              {DB_HISTORY_DELETED_MSG, kSlotClearDone, kSlotClearFailed},
                                              {DB_CACHE_CLEARED_MSG, kSlotClearDone, kSlotClearFailed},
                                              {COOKIESDB_ALL_DELETED_MSG, kSlotCookiesDone, kSlotCookiesFailed}};
  for (const TAnswerSlots& Each : kAnswers) {
    if (aMessage.Msg != Each.Msg) continue;
    // Busy is still true while the answer is shown, since Finish follows it. A WParam other than 0
    // means success.
    ShowOptionsDlgAnswer(aDialog, aCaption, aMessage.WParam != 0, GlobalTranslations().GetItem(Each.Done),
                         GlobalTranslations().GetItem(Each.Failed));
    Finish();
    return true;
  }
  // Not one of the answers, so the caller handles the message itself.
  return false;
}
