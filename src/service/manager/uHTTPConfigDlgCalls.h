#pragma once
// What the own engine's settings dialog asks of the central service object
// beyond its settings and content-type actions: the settings record, the
// start-up pages and URL-scheme rules as copies and stored back, and the
// database checks and deletions, each answering the given window by message
// (1 success, 0 failure). Main thread.
#include <QStringList>
#include <memory>

#include "platform/win/WinTypes.h"

class TDownloadManager;
class TProtocolList;
struct THTTPConfigInfo;

class IHTTPConfigDlgCalls {
 public:
  virtual ~IHTTPConfigDlgCalls() = default;
  virtual void HTTP_GetConfigInfo(THTTPConfigInfo& aConfigInfo, QStringList& aContentTypes,
                                  QStringList& aActions) = 0;
  virtual void HTTP_SetConfigInfo(const THTTPConfigInfo& aConfigInfo) = 0;
  virtual void AddSafeBrowsingJobs() = 0;
  virtual bool CopyStartupPagesToList(QStringList& aList) = 0;
  virtual bool CopyStartupPagesFromList(const QStringList& aList) = 0;
  virtual void SaveStartupPages() = 0;
  // A copy of the rules; aList is made when null.
  virtual bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) = 0;
  virtual bool SaveProtocolList(const TProtocolList* aList) = 0;
  virtual void Cache_FullCheck(win::HWND aHandle) = 0;
  virtual void Cookies_FullCheck(win::HWND aHandle) = 0;
  virtual void Bookmark_FullCheck(win::HWND aHandle) = 0;
  virtual void Phishtank_FullCheck(win::HWND aHandle) = 0;
  virtual void Cache_Delete(win::HWND aHandle) = 0;
  virtual bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) = 0;
  virtual void Cookies_Delete(win::HWND aHandle) = 0;
  // The speed dial read again from the bookmarks database.
  virtual void RefreshSpeedDialInfo() = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPConfigDlgCalls> CreateHTTPConfigDlgCalls(TDownloadManager* aManager);
