#pragma once
// The addresses the history database holds, read through its own thread after
// what was queued before (the web tabs' tests ask it alike), as the navigation
// bar reads them.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "service/manager/uWebNavigationCalls.h"
#include "storage/core/uCacheDBThread.h"
#include "support/ReplyWindow.h"

inline QStringList StoredHistoryURIs(TDownloadManager& aManager) {
  const std::unique_ptr<IWebNavigationCalls> History = CreateWebNavigationCalls(&aManager);
  TReplyWindow Reply;
  EXPECT_TRUE(History->History_SelectAllHistory(Reply.Handle()));
  (void)Reply.Await(DB_HISTORY_SELECTED_MSG);
  THistoryData Data;
  (void)History->History_CopyToData(Data);
  return Data.URISL;
}
