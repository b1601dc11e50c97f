#pragma once
// What the feeds.db tests share: a data folder of the test's own, the thread
// started on it with a still clock, the owner that records the update jobs, and
// builders of subscriptions and items.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "storage/messages/EmailDBTestSupport.h"
#include "storage/messages/uFeedsDBThread.h"
#include "support/FakeClock.h"

class FeedsDBTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { thread.reset(); }
  // Starts a thread on the folder's feeds.db; true when it opened.
  bool Start();
  QString File() const { return folder.DataFolder() + QStringLiteral("feeds.db"); }
  // The sqlite3 tool's answer, trimmed.
  QString Cli(const QString& aSQL) const { return QString::fromUtf8(SQLiteCli(File(), aSQL)).trimmed(); }
  int RootID() { return Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_folderid=-1;")).toInt(); }

  // A stored subscription in the folder; its id, or -1.
  int Subscribe(const QString& aName, int aFolderID, quint32 aUpdate = 30,
                const QString& aLink = QStringLiteral("http://127.0.0.1/feed.xml"));
  // An item of the subscription whose hash comes from its texts.
  static std::unique_ptr<TFeedItem> Item(int aSubscriptionID, const QString& aTitle, TDateTime aDate,
                                         const QString& aDescription = QStringLiteral("About it"));
  // Stores the items (freed afterwards); the number the thread called new, or -1 on failure.
  int StoreItems(std::vector<std::unique_ptr<TFeedItem>> aItems, TDateTime aCutOff = 0);

  TSettingsTestFolder folder;
  TEmailDBTestOwner owner;
  TFakeClock clock;
  std::unique_ptr<TFeedsDBThread> thread;
};
