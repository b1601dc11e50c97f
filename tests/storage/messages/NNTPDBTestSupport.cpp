/*
 * Runs the newsgroups database thread on a test's own folder and fills it with servers, groups,
 * headers and articles. AddServer goes through the thread, so Start has to succeed first, while
 * GroupID asks the file directly with the sqlite3 tool. Header and Article just build values and
 * store nothing.
 */
#include "storage/messages/NNTPDBTestSupport.h"

#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "platform/win/Messages.h"

void NNTPDBTest::SetUp() {
  ASSERT_TRUE(folder.Valid());
  ASSERT_TRUE(Start());
}

bool NNTPDBTest::Start() {
  thread = CreateDatabaseThread<TNNTPDBThread>(&owner, &owner, &articles);
  thread->Start();
  win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
  return thread->Status() == THREAD_STATUS_IDLE;
}

int NNTPDBTest::AddServer(const QString& aHost, const QStringList& aNewsgroups) {
  TURI Address;
  Address.SetURI(QStringLiteral("nntp://") + aHost + QStringLiteral(":119/"));
  const int ServerID = thread->StoreServer(Address);
  TDateTime Date = 0;
  // The stored date is handed back to UpdateServerDate below; if it can't be read, the result is
  // ignored.
  static_cast<void>(thread->GetServerDate(aHost, Date));
  TNewsgroupList List;
  for (const QString& Name : aNewsgroups) List.AddInfoItem(Name, 100, 1);
  return thread->UpdateServerDate(aHost, Date, List) ? ServerID : 0;
}

int NNTPDBTest::GroupID(const QString& aHost, const QString& aNewsgroup) {
  // The join on the server keeps groups of the same name on different hosts apart. No matching row
  // gives empty text, which toInt turns into 0.
  return Cli(QStringLiteral("SELECT newsgroups.id FROM newsgroups, servers WHERE servers.id = ng_serverid AND "
                            "ser_name = '%1' AND ng_name = '%2';")
                 .arg(aHost, aNewsgroup))
      .toInt();
}

TNNTPHeaderInfo NNTPDBTest::Header(int aNumber, const QString& aSubject, const QString& aFromName,
                                   const QString& aDate) {
  TNNTPHeaderInfo Info;
  Info.Number = aNumber;
  Info.Subject = aSubject;
  Info.From_name = aFromName;
  Info.From_address = aFromName.toLower() + QStringLiteral("@example.test");
  Info.MessageID = QStringLiteral("<%1@example.test>").arg(aNumber);
  Info.Date = TDatabaseThread::DBTextToDateTime(aDate);
  Info.Used = true;
  return Info;
}

std::shared_ptr<TArticle> NNTPDBTest::Article(const QString& aSubject, const QString& aMessageID) {
  QByteArray Text = MakeEml(aSubject, QStringLiteral("Bob Writer <bob@example.test>"),
                            QStringLiteral("Mon, 06 May 2024 07:08:09 +0000"), QStringLiteral("Body of ") + aSubject,
                            QStringLiteral("Ann <ann@example.test>"));
  // MakeEml writes no Message-ID, so it is added here, at the front, where it lies before the
  // blank line that ends the header.
  Text.prepend(("Message-ID: " + aMessageID + "\r\n").toUtf8());
  return articles.Model->FromText(Text);
}
