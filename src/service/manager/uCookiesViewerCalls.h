#pragma once
// What the own engine's cookies window asks of the central service object: every
// stored cookie read, one deleted by its row id, or all deleted (the session
// cookies with them). The cookies thread answers the given window by message
// (COOKIESDB_SELECT_ALL_DONE_MSG, COOKIESDB_DELETED_MSG, COOKIESDB_ALL_DELETED_MSG).
// Main thread.
#include <memory>

#include "foundation/uFastList.h"
#include "platform/win/WinTypes.h"

class TBrowserCookie;
class TDownloadManager;

class ICookiesViewerCalls {
 public:
  virtual ~ICookiesViewerCalls() = default;
  virtual void GetAllCookies(win::HWND aHandle) = 0;
  // Moves the cookies the last read gave into aCookieList, which then owns them.
  [[nodiscard]] virtual bool CopyCookieResults(TFastList<TBrowserCookie>& aCookieList) = 0;
  virtual void Cookies_Delete(win::HWND aHandle) = 0;
  virtual void Cookies_DeleteByID(win::HWND aHandle, qint64 aID) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<ICookiesViewerCalls> CreateCookiesViewerCalls(TDownloadManager* aManager);
