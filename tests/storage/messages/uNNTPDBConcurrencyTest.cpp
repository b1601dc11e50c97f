// newsgroups.db with callers on several threads at once, the thread's own queue
// serving settings requests meanwhile: every call is whole (the named mutex
// serialises them) and the file ends as the calls together say. Run under the
// thread sanitizer as well.
#include <atomic>
#include <thread>
#include <vector>

#include "platform/win/Messages.h"
#include "storage/messages/NNTPDBTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"

TEST_F(NNTPDBTest, CallersOnSeveralThreadsAndTheQueueShareTheFile) {
  ASSERT_GT(AddServer(QStringLiteral("news.example.test"), {QStringLiteral("test.a"), QStringLiteral("test.b"),
                                                            QStringLiteral("test.c"), QStringLiteral("test.d")}),
            0);
  std::vector<int> Groups;
  for (const char* Name : {"test.a", "test.b", "test.c", "test.d"})
    Groups.push_back(GroupID(QStringLiteral("news.example.test"), QString::fromLatin1(Name)));
  TReplyWindow Window;
  TReplyControl Control(Window);
  // Staged before the first request is posted: a reply with no control staged is dropped.
  thread->SetWinControl(&Control);
  constexpr int kBlocks = 10;
  constexpr int kPerBlock = 20;
  std::atomic<int> Failures{0};
  std::vector<std::thread> Callers;
  for (const int Group : Groups) {
    Callers.emplace_back([&, Group] {
      for (int Block = 0; Block < kBlocks; ++Block) {
        TNNTPHeaderInfoArray Headers;
        for (int I = 1; I <= kPerBlock; ++I) Headers.append(Header(Block * kPerBlock + I, QStringLiteral("s")));
        // Each block starts from the maximum this thread reads: a block that two
        // callers stored twice would show in the count.
        const int Max = thread->MaxArticleNumber(Group);
        if (!thread->StoreHeaders(Group, Headers, 0, kPerBlock - 1, Max)) ++Failures;
        TNNTPHeaderInfoArray Read;
        if (!thread->GetHeaders(Group, Read, 0x01)) ++Failures;
        thread->SetWinControl(&Control);
        if (!thread->AddLocalFolder(0, QStringLiteral("f"))) ++Failures;
      }
    });
  }
  for (int I = 0; I < 20; ++I)
    win::PostThreadMessage(thread->ThreadID(), NNTPDB_SET_NEWSGROUP_MSG, NewsgroupSettingsWord(0x00FF00, I % 64, 0),
                           Groups[static_cast<std::size_t>(I) % Groups.size()]);
  for (std::thread& Caller : Callers) Caller.join();
  for (int I = 0; I < 20; ++I) EXPECT_EQ(Window.Await(NNTPDB_NEWSGROUP_SAVED_MSG), 1);
  EXPECT_EQ(Failures.load(), 0);
  for (const int Group : Groups) EXPECT_EQ(thread->MaxArticleNumber(Group), kBlocks * kPerBlock);
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM articles;")), QString::number(4 * kBlocks * kPerBlock));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders;")), QString::number(4 + 4 * kBlocks));
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
}
