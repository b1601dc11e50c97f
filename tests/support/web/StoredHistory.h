#pragma once
// The addresses the history database holds, read through its own thread after
// what was queued before (the web tabs' tests ask it alike).
#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/uBrowserRecords.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uCacheDBThread.h"
#include "support/ReplyWindow.h"

inline QStringList StoredHistoryURIs(TDownloadManager& aManager) {
  TReplyWindow Reply;
  EXPECT_TRUE(aManager.History_SelectAllHistory(Reply.Handle()));
  (void)Reply.Await(DB_HISTORY_SELECTED_MSG);
  THistoryData Data;
  (void)aManager.History_CopyToData(Data);
  return Data.URISL;
}
