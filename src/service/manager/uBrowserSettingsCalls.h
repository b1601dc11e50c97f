#pragma once
// What both browser settings dialogs ask of the central service object: the
// start-up pages and URL-scheme rules as copies stored back by the settings
// database thread, the safe-browsing jobs after a changed PhishTank choice, and
// the history deletion and integrity checks that answer the given window by
// message. Main thread.
#include <QStringList>
#include <memory>

#include "platform/win/WinTypes.h"

class TProtocolList;

class IBrowserSettingsCalls {
 public:
  virtual ~IBrowserSettingsCalls() = default;
  virtual bool CopyStartupPagesToList(QStringList& aList) = 0;
  virtual bool CopyStartupPagesFromList(const QStringList& aList) = 0;
  virtual void SaveStartupPages() = 0;
  // A copy of the rules: the list is made when null, else emptied first.
  virtual bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) = 0;
  virtual bool SaveProtocolList(const TProtocolList* aList) = 0;
  virtual void AddSafeBrowsingJobs() = 0;
  // Answered by DB_HISTORY_DELETED_MSG; false when no request went out.
  virtual bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) = 0;
  // Both answered by DB_CHECK_DONE_MSG.
  virtual void Phishtank_FullCheck(win::HWND aHandle) = 0;
  virtual void Bookmark_FullCheck(win::HWND aHandle) = 0;
};
