// A header download from inn2 on loopback through a fetch child thread of the
// service object, stored by the program's own newsgroups.db thread: the second
// run stores only the articles that came since.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

#include "FetchManagerHarness.h"
#include "FetchThreadSupport.h"
#include "NewsJobSupport.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "service/manager/uDownloadManager.h"
#include "support/NewsServer.h"

namespace {

// Both bounds are included, so Articles(41, 45) gives five articles and a start above the end
// gives none. The number goes into both the message ID and the subject, which lets the test tell
// articles apart by subject alone.
QList<QByteArray> Articles(int aFrom, int aTo) {
  QList<QByteArray> Result;
  for (int I = aFrom; I <= aTo; ++I) {
    QByteArray Article = TestArticle("test.numbers", "<" + QByteArray::number(I) + "@numbers.test.invalid>",
                                     "Article " + QByteArray::number(I));
    // The articles are handed to the server with bare line feeds, so each CRLF pair is folded
    // first.
    Article.replace("\r\n", "\n");
    Result.append(Article);
  }
  return Result;
}

TEST(NewsDatabase, AHeaderDownloadFromInnStoresIntoTheRealNewsDatabaseAndASecondStoresOnlyTheNewOnes) {
  QTemporaryDir Folder;
  TInnServer Inn(Folder.path());
  // Numbering starts at 4001, so forty articles end at 4001 + 40 - 1 = 4040, the bound used
  // further down.
  Inn.AddGroup("test.numbers", QDateTime::currentSecsSinceEpoch() - 86400, 4001);
  ASSERT_TRUE(Inn.Start()) << Inn.Error().toStdString();
  ASSERT_TRUE(Inn.Feed(Articles(1, 40))) << Inn.Error().toStdString();

  TFetchManagerHarness Harness;
  // The program's own newsgroups.db thread, in the harness's private data folder.
  TDownloadManager& Manager = Harness.Start(
      false, false, true, [](TManagerFixture& aManager) { aManager.SetThreadFactory(TManagedThread::NNTPDB, {}); });
  TURI Server;
  Server.SetURI(QStringLiteral("nntp://127.0.0.1:%1/").arg(Inn.Port()));
  const int ServerID = Manager.NNTP_StoreServer(Server);
  ASSERT_GT(ServerID, 0);
  // The group list as the list task merges it.
  TNewsgroupList List;
  List.AddInfoItem(QStringLiteral("test.numbers"), 4040, 4001);
  ASSERT_TRUE(Manager.NNTP_UpdateServerDate(QStringLiteral("127.0.0.1"), 0, List));
  const int Group = Manager.NNTP_GetNewsgroupID(ServerID, QStringLiteral("test.numbers"));
  ASSERT_GT(Group, 0);

  TFetchLinkDouble Link;
  // The thread goes before the elements it was handed.
  std::vector<std::unique_ptr<TTestHeadersElement>> Elements;
  // Declared after the link and the elements, so a failed ASSERT that leaves the test early also
  // destroys the thread before what it points to.
  auto Thread = std::make_unique<TDownloadManagerChildThread>(&Manager, &Link, 1);
  Thread->Start();
  const auto Download = [&] {
    // Each download gets a fresh element, numbered 1 and then 2, and the vector keeps the earlier
    // one alive.
    Elements.push_back(std::make_unique<TTestHeadersElement>(static_cast<quint32>(Elements.size() + 1)));
    TTestHeadersElement& Element = *Elements.back();
    Element.SetURI(QStringLiteral("nntp://127.0.0.1:%1/test.numbers").arg(Inn.Port()));
    Element.SetDownloaderThread(Thread.get());
    Thread->AddResource(&Element);
    // EXPECT is needed here because ASSERT returns without a value, which a lambda returning a
    // status cannot do.
    EXPECT_TRUE(AwaitFetched(Element, *Thread, 60000));
    return Element.Status();
  };

  ASSERT_EQ(Download(), RES_STATUS_OK) << Elements.back()->ResponseText.toStdString();
  TNNTPHeaderInfoArray Headers;
  ASSERT_TRUE(Manager.NNTP_GetHeaders(Group, Headers, 0x01));
  ASSERT_EQ(Headers.size(), 40);
  EXPECT_EQ(Manager.NNTP_MaxArticleNumber(Group), 4040);
  EXPECT_EQ(Headers[0].MessageID.section(QLatin1Char('@'), 1), QStringLiteral("numbers.test.invalid>"));

  ASSERT_TRUE(Inn.Feed(Articles(41, 45))) << Inn.Error().toStdString();
  ASSERT_EQ(Download(), RES_STATUS_OK) << Elements.back()->ResponseText.toStdString();
  // The same array is passed again: 45 entries rather than 40 + 45 = 85 show that the call
  // replaces its content. This lookup goes by server and group name instead of by ID.
  ASSERT_TRUE(Manager.NNTP_GetHeaders(QStringLiteral("127.0.0.1"), QStringLiteral("test.numbers"), Headers, 0x40));
  ASSERT_EQ(Headers.size(), 45) << "each article once";
  EXPECT_EQ(Manager.NNTP_MaxArticleNumber(Group), 4045);
  QStringList Subjects;
  for (const TNNTPHeaderInfo& Header : Headers) Subjects.append(Header.Subject);
  // Still 45 after removing duplicates, so no article stored twice hides a missing one.
  Subjects.removeDuplicates();
  EXPECT_EQ(Subjects.size(), 45);
  EXPECT_TRUE(Subjects.contains(QStringLiteral("Article 45")));

  // The thread holds pointers to the elements and to the manager, so it ends before both.
  Thread.reset();
  Elements.clear();
  Harness.Stop();
  EXPECT_TRUE(Inn.Stop());
}

}  // namespace
