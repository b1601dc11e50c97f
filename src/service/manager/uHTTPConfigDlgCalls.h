#pragma once
// What the own engine's settings dialog asks of the central service object
// beyond its content-type actions and the calls both settings dialogs share: the
// settings record, the cache and cookie checks and deletions (each answering the
// given window by message, 1 success, 0 failure) and the speed dial read again.
// Main thread.
#include <QStringList>
#include <memory>

#include "service/manager/uBrowserSettingsCalls.h"

class TDownloadManager;
struct THTTPConfigInfo;

class IHTTPConfigDlgCalls : public IBrowserSettingsCalls {
 public:
  virtual void HTTP_GetConfigInfo(THTTPConfigInfo& aConfigInfo, QStringList& aContentTypes,
                                  QStringList& aActions) = 0;
  virtual void HTTP_SetConfigInfo(const THTTPConfigInfo& aConfigInfo) = 0;
  virtual void Cache_FullCheck(win::HWND aHandle) = 0;
  virtual void Cookies_FullCheck(win::HWND aHandle) = 0;
  virtual void Cache_Delete(win::HWND aHandle) = 0;
  virtual void Cookies_Delete(win::HWND aHandle) = 0;
  // The speed dial read again from the bookmarks database.
  virtual void RefreshSpeedDialInfo() = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPConfigDlgCalls> CreateHTTPConfigDlgCalls(TDownloadManager* aManager);
