#include "web/common/uSettingsDatabaseActions.h"

#include "i18n/uTranslations.h"
#include "service/manager/uBrowserSettingsCalls.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/dialogs/uOptionsDlgWait.h"

namespace {

constexpr int kSlotCheckDone = 24, kSlotCheckFailed = 25, kSlotClearDone = 26, kSlotClearFailed = 27;

}  // namespace

void TSettingsDatabaseActions::Start(bool aButtonsToo) const {
  Busy = true;
  if (aButtonsToo)
    SetOptionsDlgWaiting({Header, Body, Buttons}, true);
  else
    SetOptionsDlgWaiting({Header, Body}, true);
}

void TSettingsDatabaseActions::Finish() const {
  SetOptionsDlgWaiting({Header, Body, Buttons}, false);
  Busy = false;
}

void TSettingsDatabaseActions::ClearHistory(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const {
  if (aCalls == nullptr) return;
  Start(false);
  if (!aCalls->History_DeleteOldHistoryItems(aDialog, true)) Finish();
}

void TSettingsDatabaseActions::CheckPhishTank(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const {
  if (aCalls == nullptr) return;
  Start(true);
  aCalls->Phishtank_FullCheck(aDialog);
}

void TSettingsDatabaseActions::CheckBookmarks(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const {
  if (aCalls == nullptr) return;
  Start(true);
  aCalls->Bookmark_FullCheck(aDialog);
}

bool TSettingsDatabaseActions::Answer(const TMessage& aMessage, win::HWND aDialog, const QString& aCaption) const {
  int DoneSlot = 0;
  int FailedSlot = 0;
  if (aMessage.Msg == DB_CHECK_DONE_MSG) {
    DoneSlot = kSlotCheckDone;
    FailedSlot = kSlotCheckFailed;
  } else if (aMessage.Msg == DB_HISTORY_DELETED_MSG) {
    DoneSlot = kSlotClearDone;
    FailedSlot = kSlotClearFailed;
  } else {
    return false;
  }
  ShowOptionsDlgAnswer(aDialog, aCaption, aMessage.WParam != 0, GlobalTranslations().GetItem(DoneSlot),
                       GlobalTranslations().GetItem(FailedSlot));
  Finish();
  return true;
}
