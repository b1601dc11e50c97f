#pragma once
// What the Chromium cookie viewer asks of the main data module, whose hidden
// browser runs one cookie job at a time: a request refused by its state (no
// hidden browser, the browser closing, another job running) answers false at
// once; an accepted one answers the viewer's window later with the message the
// module names. The main data module implements it; main thread.
#include "foundation/uBrowserRecords.h"
#include "platform/win/WinTypes.h"

class ICookieViewerJobs {
 public:
  virtual bool FlushCookieStore(bool aFlushImmediately) = 0;
  // Collects every cookie of the store; aHandle gets CookiesVisitedMsg.
  virtual bool VisitAllCookies(win::HWND aHandle) = 0;
  // Deletes every stored cookie whose name, domain and creation time equal an
  // entry's; aHandle gets CookiesDeletedMsg.
  virtual bool DeleteCookies(win::HWND aHandle, const TCEFCustomCookieArray& aCookieArray) = 0;
  // The cookies the last visit collected.
  virtual bool CopyToCookieArray(TCEFCustomCookieArray& aDstCookieArray) = 0;
  virtual win::UINT CookiesVisitedMsg() const = 0;
  virtual win::UINT CookiesDeletedMsg() const = 0;

 protected:
  ~ICookieViewerJobs() = default;
};
