#pragma once
// What the own engine's web tab asks of the central service object beyond the
// web panel base's calls: the five private-data deletions, each answering the
// given window by message (1 success, 0 failure), and a speed-dial tile made
// from the shown page. Main thread.
#include <QString>
#include <memory>

#include "platform/win/WinTypes.h"

class TDownloadManager;

class IHTTPPanelCalls {
 public:
  virtual ~IHTTPPanelCalls() = default;
  virtual void Bookmark_Cache_Delete(win::HWND aHandle) = 0;
  virtual void Cookies_Delete(win::HWND aHandle) = 0;
  virtual bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) = 0;
  virtual void Cache_Delete(win::HWND aHandle) = 0;
  // False when the web database thread is not there (no answer comes then).
  virtual bool Web_DeleteLoginAutoFill(win::HWND aHandle) = 0;
  // The tile's address and title; its pictures removed.
  virtual bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IHTTPPanelCalls> CreateHTTPPanelCalls(TDownloadManager* aManager);
