// The service object with its real cache database thread: the thread reports bit
// 8 itself after opening cache.db in the data folder, a cache.db that cannot be
// opened ends start-up naming the file, and what the thread asks of the service
// object (settings, resource IDs, the maker of cached copies) answers from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "ManagerTestDoubles.h"
#include "i18n/uTranslations.h"
#include "resources/elements/uResourceCache.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uStartUpFailure.h"

namespace {

constexpr win::DWORD kPatience = 10000;
constexpr unsigned kCacheBit = 0x8;

class DownloadManagerCache : public testing::Test {
 protected:
  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
};

TEST_F(DownloadManagerCache, TheCacheThreadOpensCacheDbAndReportsItsOwnBit) {
  EXPECT_FALSE(ManagedThreadRow(TManagedThread::CacheDB).StandIn);
  TDownloadManager Manager(&FOwner);
  Manager.AfterCreation();
  ASSERT_TRUE(win::RunUntil([&] { return (Manager.InitializedThreads() & kCacheBit) != 0; }, kPatience));
  EXPECT_NE(Manager.ThreadID(TManagedThread::CacheDB), 0u);
  EXPECT_TRUE(QFileInfo(FFolders.DataFolder() + QStringLiteral("cache.db")).isFile());
  EXPECT_EQ(FOwner.Window.CountOf(DM_INIT_FAILED_MSG), 0);
  Manager.StopAllThreads();
  EXPECT_EQ(Manager.ThreadID(TManagedThread::CacheDB), 0u);
}

TEST_F(DownloadManagerCache, ACacheFileThatCannotBeOpenedEndsStartUpNamingIt) {
  // A folder where the file should be: SQLite cannot open it as a database.
  ASSERT_TRUE(QDir().mkpath(FFolders.DataFolder() + QStringLiteral("cache.db")));
  TDownloadManager Manager(&FOwner);
  Manager.AfterCreation();
  ASSERT_TRUE(win::RunUntil([&] { return FOwner.Window.CountOf(DM_INIT_FAILED_MSG) > 0; }, kPatience));
  const std::vector<TRecordedMessage> Failures = FOwner.Window.MessagesOf(DM_INIT_FAILED_MSG);
  ASSERT_EQ(Failures.size(), 1u);
  EXPECT_EQ(Failures[0].WParam, kCacheBit);
  EXPECT_EQ(StartUpFailureMessage(kCacheBit).Text, GlobalTranslations().GetItem(1501) + QStringLiteral(" cache.db"));
  EXPECT_EQ(Manager.Status(), DM_STATUS_FAILED);
  Manager.StopAllThreads();
}

TEST_F(DownloadManagerCache, WhatTheCacheThreadAsksOfTheServiceObject) {
  TDownloadManager Manager(&FOwner);
  ICacheDBOwner& Owner = Manager;
  Manager.SetMaxDatabaseSize(12345);
  Manager.SetMaxHistoryLongevity(8);
  EXPECT_EQ(Owner.MaxDatabaseSize(), 12345);
  EXPECT_EQ(Owner.MaxHistoryLongevity(), 8);

  const quint32 First = Manager.GetNextResourceID();
  EXPECT_EQ(Manager.GetNextResourceID(), First + 1);
  ICachedElementFactory* Factory = Owner.CachedElementFactory();
  ASSERT_NE(Factory, nullptr);
  EXPECT_EQ(Owner.CachedElementFactory(), Factory) << "made once";
  std::unique_ptr<TResourceElement> Text = TakeCachedResource(Factory->CreateCachedElement(TCachedElementKind::Text));
  ASSERT_NE(Text, nullptr);
  EXPECT_TRUE(Text->IsText());
  EXPECT_EQ(Text->ID(), static_cast<qint32>(First + 2));
  EXPECT_EQ(Factory->CreateCachedElement(TCachedElementKind::Style), nullptr) << "not registered yet";
}

}  // namespace
