// One entry of the download list: claimed once whatever the number of claimers,
// copied without its status, and its path made of folder and file name.
#include "resources/downloads/uDownloaderListItem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(DownloaderListItem, ConcurrentClaimsClaimAnEntryOnce) {
  for (int Round = 0; Round < 50; ++Round) {
    TDownloaderListItem Item(7, QStringLiteral("https://example.test/a.zip"), QStringLiteral("a.zip"),
                             QStringLiteral("/tmp"), false, DOWNLOAD_ITEM_OWN_THREAD);
    std::atomic<int> Claims{0};
    std::vector<std::thread> Claimers;
    for (int I = 0; I < 4; ++I) Claimers.emplace_back([&] { Claims += Item.CheckStatus() ? 1 : 0; });
    for (std::thread& Claimer : Claimers) Claimer.join();
    EXPECT_EQ(Claims.load(), 1);
    EXPECT_EQ(Item.Status(), DOWNLOAD_ITEM_CLAIMED);
  }
}

TEST(DownloaderListItem, ACopyTakesEverythingButTheStatus) {
  TDownloaderListItem Item(65534, QStringLiteral("HTTP://Example.TEST:80/a%20b.zip"), QStringLiteral("a b.zip"),
                           QStringLiteral("/home/u/Downloads/"), true, DOWNLOAD_ITEM_CHROMIUM);
  ASSERT_TRUE(Item.CheckStatus());
  TDownloaderListItem Scratch;
  EXPECT_EQ(Scratch.ID(), 0);
  EXPECT_TRUE(Scratch.URI().isEmpty());
  ASSERT_TRUE(Item.CopyToDownloaderListItem(&Scratch));
  EXPECT_FALSE(Item.CopyToDownloaderListItem(nullptr));
  EXPECT_EQ(Scratch.ID(), 65534);
  EXPECT_EQ(Scratch.URI(), Item.URI());
  EXPECT_EQ(Scratch.OrigURI(), QStringLiteral("HTTP://Example.TEST:80/a%20b.zip")) << "the text as it was given";
  EXPECT_TRUE(Scratch.AutoExecute());
  EXPECT_EQ(Scratch.ItemType(), DOWNLOAD_ITEM_CHROMIUM);
  EXPECT_EQ(Scratch.Status(), DOWNLOAD_ITEM_PENDING);
}

TEST(DownloaderListItem, ThePathAddsOneSeparatorBetweenFolderAndName) {
  struct TRow {
    const char* Folder;
    const char* Expected;
  };
  for (const TRow& Row : {TRow{"/home/u/Downloads", "/home/u/Downloads/f.txt"},
                          TRow{"/home/u/Downloads/", "/home/u/Downloads/f.txt"}, TRow{"", "/f.txt"}}) {
    TDownloaderListItem Item(1, QString(), QStringLiteral("f.txt"), QString::fromUtf8(Row.Folder), false, 0);
    EXPECT_EQ(Item.Path(), QString::fromUtf8(Row.Expected)) << Row.Folder;
  }
}
