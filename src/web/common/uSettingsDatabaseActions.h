#pragma once
// The database actions of a browser settings dialog: the history clearing and
// the bookmark and PhishTank integrity checks run on the database threads with
// the dialog disabled under the busy cursor until the thread's answer message
// (DB_HISTORY_DELETED_MSG or DB_CHECK_DONE_MSG; DB_CACHE_CLEARED_MSG and
// COOKIESDB_ALL_DELETED_MSG for the own engine's cache and cookie actions) comes
// back; the answer shows as an information or error box and the dialog is usable
// again.
#include <QString>

#include "platform/win/WindowMessage.h"
#include "platform/win/WinTypes.h"

class IBrowserSettingsCalls;
class TWinControl;

struct TSettingsDatabaseActions {
  TWinControl* Header;
  TWinControl* Body;
  // OK and Cancel; they stay usable while the history is cleared.
  TWinControl* Buttons;
  // True while an answer is awaited.
  bool& Busy;

  void ClearHistory(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const;
  void CheckPhishTank(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const;
  void CheckBookmarks(IBrowserSettingsCalls* aCalls, win::HWND aDialog) const;
  // Shows the answer and frees the dialog; false for any other message.
  [[nodiscard]] bool Answer(const TMessage& aMessage, win::HWND aDialog, const QString& aCaption) const;

  // A dialog's own actions: disables it under the busy cursor (OK and Cancel too
  // with aButtonsToo) and, once the answer came, frees it again.
  void Start(bool aButtonsToo) const;
  void Finish() const;
};
