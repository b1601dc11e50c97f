#include <QBuffer>
#include <QStringList>
#include <atomic>
#include <thread>

#include "MailFixture.h"
#include "platform/net/ImapClient.h"
#include "platform/net/Pop3Client.h"
#include "support/MailServers.h"

using namespace net;

namespace {

constexpr int kRounds = 3;
constexpr qsizetype kBigSize = 3 * 1024 * 1024;

QByteArray BigMessage() {
  QByteArray Message = "Subject: big\r\n\r\n";
  const QByteArray Line = QByteArray(76, 'b') + "\r\n";
  while (Message.size() < kBigSize) Message += Line;
  return Message;
}

// Runs aJob kRounds times on its own thread; in each round another thread aborts
// it once aMid says the transfer is under way, then the job runs once more whole.
struct TAbortedWorker {
  std::atomic<bool> Mid{false};
  std::atomic<bool> AbortSent{false};
  std::atomic<int> Aborted{0};
  std::atomic<int> Whole{0};
  std::atomic<int> Other{0};
  // Written by its worker only, read after the join.
  QStringList Failures;
};

}  // namespace

using LineClientConcurrencyTest = MailTest;

TEST_F(LineClientConcurrencyTest, ClientsOnThreadsAbortedMidTransferFromOthers) {
  TDovecotServer Server(Folder(QStringLiteral("box")));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("s3cret"));
  const QByteArray Message = BigMessage();
  Server.AddMessage(QStringLiteral("alice"), Message);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  const auto Pop3Job = [&](TPop3Client& aClient, bool& aComplete) {
    QByteArray Got;
    QBuffer Sink(&Got);
    Sink.open(QIODevice::WriteOnly);
    TNetResult Result = aClient.Connect();
    if (Result.Ok()) Result = aClient.Retrieve(1, &Sink);
    if (Result.Ok()) (void)aClient.Quit();
    aComplete = Result.Ok() && Got == Message;
    return Result;
  };
  const auto ImapJob = [&](TImapClient& aClient, bool& aComplete) {
    TImapReply Reply;
    TNetResult Result = aClient.Connect();
    TImapMailbox Box;
    if (Result.Ok()) Result = aClient.Examine(QStringLiteral("INBOX"), Box);
    if (Result.Ok()) Result = aClient.Execute(TImapCommand("FETCH").Atom("1").Atom("BODY.PEEK[]"), Reply);
    if (Result.Ok()) (void)aClient.Logout();
    // The POP3 workers mark the message seen meanwhile, so the server may add its
    // flags to the FETCH or report them in a FETCH of their own: the body is
    // looked for after its item name, in every untagged answer.
    aComplete = false;
    for (const auto& Untagged : Reply.Untagged) {
      const auto& Items = Untagged.Values.value(0).Items;
      for (qsizetype I = 0; I + 1 < Items.size(); ++I)
        if (Items.at(I).Text == QStringLiteral("BODY[]") && Items.at(I + 1).Text == Message) aComplete = true;
    }
    aComplete = aComplete && Result.Ok();
    return Result;
  };

  TAbortedWorker Workers[4];
  std::vector<std::thread> Threads;
  for (int Index = 0; Index < 4; ++Index) {
    TAbortedWorker& Worker = Workers[Index];
    const bool UsePop3 = Index % 2 == 0;
    Threads.emplace_back([&, UsePop3] {
      TCertificateRecorder Recorder;
      TPop3Client Pop3;
      TImapClient Imap;
      for (TMailServer* Settings : {static_cast<TMailServer*>(&Pop3.Settings()), static_cast<TMailServer*>(&Imap.Settings())}) {
        Settings->Host = QStringLiteral("127.0.0.1");
        Settings->User = QStringLiteral("alice");
        Settings->Password = QStringLiteral("s3cret");
        Settings->Socket = SocketSettings(Recorder);
      }
      Pop3.Settings().Port = Server.Pop3Port();
      Imap.Settings().Port = Server.ImapPort();
      qint64 Received = 0;
      const TWorkHook Watch = [&Worker, &Received](TWorkDirection aDirection, qint64 aBytes) {
        if (aDirection == TWorkDirection::wdRead && (Received += aBytes) > kBigSize / 4 && !Worker.Mid.load()) {
          // Holds the transfer until the other thread has stopped it.
          Worker.Mid.store(true);
          while (!Worker.AbortSent.load()) std::this_thread::yield();
        }
        return true;
      };
      Pop3.Work() = Watch;
      Imap.Work() = Watch;
      for (int Round = 0; Round < kRounds; ++Round) {
        std::atomic<bool> Done{false};
        std::thread Aborter([&] {
          while (!Worker.Mid.load() && !Done.load()) std::this_thread::yield();
          if (UsePop3) Pop3.Abort();
          else Imap.Abort();
          Worker.AbortSent.store(true);
        });
        Received = 0;
        bool Complete = false;
        const TNetResult Result = UsePop3 ? Pop3Job(Pop3, Complete) : ImapJob(Imap, Complete);
        Done.store(true);
        Aborter.join();
        Worker.Mid.store(false);
        Worker.AbortSent.store(false);
        if (Result.Error == TNetError::neAborted) ++Worker.Aborted;
        else ++Worker.Other;
        // The same client goes on as if nothing happened.
        Received = kBigSize * -8;  // the watch stays quiet
        const TNetResult Again = UsePop3 ? Pop3Job(Pop3, Complete) : ImapJob(Imap, Complete);
        if (Again.Ok() && Complete) ++Worker.Whole;
        else
          Worker.Failures.append((UsePop3 ? QStringLiteral("POP3 ") : QStringLiteral("IMAP ")) +
                                 (Again.Ok() ? QStringLiteral("incomplete message")
                                             : NetErrorName(Again.Error) + QStringLiteral(": ") + Again.Message));
      }
    });
  }
  for (std::thread& Thread : Threads) Thread.join();
  for (const TAbortedWorker& Worker : Workers) {
    EXPECT_EQ(Worker.Aborted.load(), kRounds);
    EXPECT_EQ(Worker.Other.load(), 0);
    EXPECT_EQ(Worker.Whole.load(), kRounds) << Worker.Failures.join(u'\n').toStdString();
  }
}
