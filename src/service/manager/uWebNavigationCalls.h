#pragma once
// What the web tabs' navigation bar asks of the central service object: the
// address completion over the web bookmarks, the global history, and the
// manual phishing check of the address shown. Each request is answered by a
// message to the given window; the Copy calls then take the results. Main
// thread.
#include <QString>
#include <memory>

#include "platform/win/WinTypes.h"

class TDownloadManager;
struct TBookmarkACData;
struct THistoryData;

class IWebNavigationCalls {
 public:
  virtual ~IWebNavigationCalls() = default;
  // Hands a copy of the search id and text to the bookmarks thread, which
  // answers BOOKMARKS_AC_DONE_MSG (WPARAM success, LPARAM the id); false without
  // the thread.
  virtual bool Bookmark_SearchAutoComplete(win::HWND aHandle, TBookmarkACData& aQuery) = 0;
  // The last answer's bookmarks into aResults.SearchRslt.
  virtual bool Bookmark_CopyToACData(TBookmarkACData& aResults) = 0;
  // The history thread reads every row and answers DB_HISTORY_SELECTED_MSG.
  virtual bool History_SelectAllHistory(win::HWND aHandle) = 0;
  // The rows read last, newest first.
  virtual bool History_CopyToData(THistoryData& aHistory) = 0;
  // Queues a look-up of the address with the online phishing service.
  virtual bool SafeBrowsing_YandexManualCheck(const QString& aURI) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IWebNavigationCalls> CreateWebNavigationCalls(TDownloadManager* aManager);
