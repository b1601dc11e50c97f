#pragma once
// The central service object's calls on the stored web hosts and their autofill
// rows (web.db) as the host configuration dialog makes them: each posted to the
// database thread, which answers the dialog's window; a read's rows are then
// copied out by its request id. The service object implements it; main thread.
#include "foundation/uBrowserRecords.h"
#include "platform/win/WinTypes.h"

class TDownloadManager;

class IWebHostCalls {
 public:
  // The requests give their id, or -1 when nothing was posted.
  virtual int Web_SelectAllHosts(win::HWND aHandle) = 0;
  virtual int Web_SelectAutofill(int aHostID, win::HWND aHandle) = 0;
  virtual int Web_UpdateHost(int aID, int aAutofill, win::HWND aHandle) = 0;
  // True when the request was posted.
  virtual bool Web_DeleteHost(int aID, win::HWND aHandle) = 0;
  virtual bool Web_DeleteAutofill(int aID, win::HWND aHandle) = 0;
  virtual bool Web_CopySelectAllHostsResults(int aReqID, THostCfgArray& aResult) = 0;
  virtual bool Web_CopyAutofillResults(int aReqID, TAutoFillResultsArray& aArray) = 0;

 protected:
  ~IWebHostCalls() = default;
};

// The central object as its web-host calls; nullptr for a null manager.
IWebHostCalls* WebHostCalls(TDownloadManager* aManager);
