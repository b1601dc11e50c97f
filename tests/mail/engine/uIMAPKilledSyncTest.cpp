// A first header synchronisation of a 10,000-message INBOX from dovecot, killed
// (SIGKILL) at random points again and again: each run is a program of its own
// on the same email.db, and each goes on from what the runs before it stored.
// After every kill the folder holds whole messages, each once, in an unbroken
// run from the first; after the last, uninterrupted run it holds all of them.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "MailEngineHarness.h"
#include "RecordingEmailTab.h"
#include "mail/uEmailMessages.h"
#include "mail/uIMAPThread.h"
#include "platform/win/Messages.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "support/ExternalTool.h"
#include "support/MailServers.h"
#include "support/TestChild.h"

namespace {

constexpr int kMessages = 10000;
constexpr int kKills = 20;
// The child tells how far its walk got every so many posts.
constexpr std::size_t kReportEvery = 100;

QByteArray Message(int aIndex) {
  return "From: Sender <sender" + QByteArray::number(aIndex % 97) + "@example.org>\r\nTo: kill@test.invalid\r\n"
         "Subject: Message " + QByteArray::number(aIndex) + " whole\r\nDate: Mon, 7 Dec 2026 10:00:00 +0000\r\n"
         "Message-ID: <k" + QByteArray::number(aIndex) + "@example.org>\r\n\r\nBody " + QByteArray::number(aIndex) +
         ".\r\n";
}

void Say(const char* aLine) {
  std::fputs(aLine, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// One run of the program: the account (stored by the first run) checked once.
// Arguments: the data folder shared by every run, dovecot's port.
const TRegisterTestChild kSyncChild("imap-killed-sync", [](const QStringList& aArgs) {
  if (aArgs.size() != 2) return 2;
  win::InitMainThread();
  TMailEngineHarness Harness;
  // Every run on the same databases, not on the harness's folder of its own.
  qputenv("XDG_DATA_HOME", aArgs[0].toLocal8Bit());
  TDownloadManager& Manager = Harness.Start();
  TRecordingEmailTab Tab(&Manager);
  TEmailConfig Config;
  TFastObjectList<TEmailConfig> Accounts;
  if (!EmailDatabaseCalls(&Manager)->EMAIL_GetAccounts(Accounts)) return 3;
  if (Accounts.Count() > 0) {
    if (!Harness.ReadAccount(Accounts[0]->ID, Config)) return 3;
  } else {
    MakeAccount(Config, QStringLiteral("kill"));
    SetServer(Config.Incoming, EMAIL_ACCTYPE_IMAP, aArgs[1].toInt(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    Config.Incoming.user = QStringLiteral("kill");
    Config.SyncPeriod = 1;  // every message
    if (Harness.AddAccount(Config) <= 0) return 3;
  }
  TIMAPThread Thread(Config, &Tab);
  Thread.Start();
  if (!win::RunUntil([&] { return Thread.Ready(); }, 5000)) return 4;
  win::PostThreadMessage(Thread.ThreadID(), EMAIL_IMAP_TOGGLE_MSG, 0, 0);
  if (!Tab.AwaitReplies(2) || Tab.Replies().back().Msg != EMAIL_IMAP_TOGGLED_MSG) return 5;
  const std::size_t Before = Tab.Replies().size();
  Say("syncing");
  win::PostThreadMessage(Thread.ThreadID(), EMAIL_CHECK_ACCOUNT_MSG, 0, 0);
  std::size_t Told = 0;
  const bool Checked = win::RunUntil(
      [&] {
        const std::vector<TPostedMessage>& Replies = Tab.Replies();
        for (std::size_t I = Before; I < Replies.size(); ++I)
          if (Replies[I].Msg == EMAIL_ACCOUNTCHECKED_MSG) return true;
        for (; Replies.size() - Before >= Told + kReportEvery; Told += kReportEvery)
          Say(QByteArray::number(static_cast<qulonglong>(Told + kReportEvery)).constData());
        return false;
      },
      120000);
  Say(Checked ? "checked" : "timed out");
  Thread.TerminateAndDisconnect();
  win::PostThreadMessage(Thread.ThreadID(), win::WM_QUIT, 0, 0);
  Thread.WaitFor();
  return Checked ? 0 : 6;
});

QString Sql(const QString& aDatabase, const QString& aStatement) {
  const TToolResult Result = RunTool(QStringLiteral("/usr/bin/sqlite3"), {aDatabase, aStatement});
  return Result.finished && Result.exitCode == 0 ? QString::fromUtf8(Result.output).trimmed()
                                                 : QStringLiteral("sqlite3 failed (%1, %2): %3")
                                                       .arg(Result.finished)
                                                       .arg(Result.exitCode)
                                                       .arg(QString::fromUtf8(Result.errors + Result.output));
}

// The stored rows (only the INBOX mirror holds any): how many, whether they are
// whole and each once, whether they run unbroken from UID 1 (the walk goes up the
// sequence numbers, which follow the UIDs) and whether email.db is sound. Empty
// when all is well.
QString CheckRows(const QString& aDatabase, int& aCount) {
  aCount = Sql(aDatabase, QStringLiteral("SELECT count(*) FROM messages;")).toInt();
  const QString Facts =
      Sql(aDatabase, QStringLiteral("SELECT count(DISTINCT msg_uid) || '|' || max(CAST(msg_uid AS INTEGER)) || '|' || "
                                    "sum(msg_subject LIKE 'Message % whole' AND msg_from_address LIKE "
                                    "'sender%@example.org' AND msg_to <> '' AND msg_date <> '') FROM messages;"));
  if (aCount > 0 && Facts != QStringLiteral("%1|%1|%1").arg(aCount))
    return QStringLiteral("unique|highest|whole rows: %1 of %2").arg(Facts).arg(aCount);
  const QString Integrity = Sql(aDatabase, QStringLiteral("PRAGMA integrity_check;"));
  return Integrity == QStringLiteral("ok") ? QString() : Integrity;
}

TEST(IMAPKilledSync, EveryMessageIsStoredOnceWhereverTheSyncIsKilled) {
  QTemporaryDir Folder;
  TDovecotServer Server(Folder.path() + QStringLiteral("/server"));
  Server.AddUser(QStringLiteral("kill"), QStringLiteral("secret"));
  for (int I = 1; I <= kMessages; ++I) Server.AddMessage(QStringLiteral("kill"), Message(I));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  const QString Data = Folder.path() + QStringLiteral("/data");
  ASSERT_TRUE(QDir().mkpath(Data));
  const QString Database = Data + QStringLiteral("/Quillmere/email.db");

  const unsigned Seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << Seed);
  std::mt19937 Random(Seed);
  // Short of the end, so that every kill finds the walk running.
  std::uniform_int_distribution<int> Point(0, kMessages * 9 / 10);
  int Stored = 0;
  for (int Kill = 0; Kill < kKills; ++Kill) {
    SCOPED_TRACE(testing::Message() << "kill " << Kill + 1);
    TChildProcess Child;
    ASSERT_TRUE(Child.StartTestChild(QStringLiteral("imap-killed-sync"), {Data, QString::number(Server.ImapPort())}));
    ASSERT_EQ(Child.ReadLine(30000), "syncing");
    // Killed once the walk has passed a random message, while it goes on.
    const int Target = Point(Random);
    for (QByteArray Line = Child.ReadLine(30000); !Line.isEmpty() && Line.toInt() < Target;)
      Line = Child.ReadLine(30000);
    Child.Kill();
    Child.Wait(5000);
    int Count = 0;
    ASSERT_EQ(CheckRows(Database, Count).toStdString(), "");
    // A run that got no further than the one before it stores nothing new.
    EXPECT_GE(Count, Stored);
    Stored = Count;
  }
  EXPECT_LT(Stored, kMessages) << "no kill hit the walk";

  TChildProcess Last;
  ASSERT_TRUE(Last.StartTestChild(QStringLiteral("imap-killed-sync"), {Data, QString::number(Server.ImapPort())}));
  QByteArray Line;
  do Line = Last.ReadLine(60000);
  while (!Line.isEmpty() && Line != "checked" && Line != "timed out");
  EXPECT_EQ(Line, "checked");
  EXPECT_EQ(Last.Wait(10000), 0);
  int Count = 0;
  EXPECT_EQ(CheckRows(Database, Count).toStdString(), "");
  EXPECT_EQ(Count, kMessages);
}

}  // namespace
