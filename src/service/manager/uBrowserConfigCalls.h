#pragma once
// What the browser settings dialogs ask of the central service object beyond its
// settings: the ad-block hosts, start-up pages and URL-scheme rules (copied out,
// taken back and stored by the settings database thread), the safe-browsing jobs
// after a changed PhishTank choice, the allowed-domains editor, and the database
// actions that answer the given window by message. Main thread.
#include <QStringList>
#include <memory>

#include "platform/win/WinTypes.h"

class TDownloadManager;
class TProtocolList;

class IBrowserConfigCalls {
 public:
  virtual ~IBrowserConfigCalls() = default;
  // Every host, sorted.
  virtual bool CopyAdBlockHostsToList(QStringList& aList) = 0;
  virtual bool CopyAdBlockHostsFromList(const QStringList& aList) = 0;
  virtual void SaveAdBlockHosts() = 0;
  virtual bool CopyStartupPagesToList(QStringList& aList) = 0;
  virtual bool CopyStartupPagesFromList(const QStringList& aList) = 0;
  virtual void SaveStartupPages() = 0;
  // Creates the list when null, else empties it first.
  virtual bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) = 0;
  virtual bool SaveProtocolList(const TProtocolList* aList) = 0;
  virtual void AddSafeBrowsingJobs() = 0;
  virtual bool ShowAllowedDomains(win::HWND aParentForm) = 0;
  // Answered by DB_HISTORY_DELETED_MSG; false when no request went out.
  virtual bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) = 0;
  // Both answered by DB_CHECK_DONE_MSG.
  virtual void Phishtank_FullCheck(win::HWND aHandle) = 0;
  virtual void Bookmark_FullCheck(win::HWND aHandle) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IBrowserConfigCalls> CreateBrowserConfigCalls(TDownloadManager* aManager);
