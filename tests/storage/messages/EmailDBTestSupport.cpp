/*
 * Starts the email database thread on a test's own data folder and offers short ways to put
 * accounts and messages into it. Start has to succeed before AddAccount or Store is used, because
 * both work through the thread it creates. Store then reads its row id back with the sqlite3 tool,
 * past the thread.
 */
#include "storage/messages/EmailDBTestSupport.h"

#include "foundation/uEmailConfig.h"
#include "platform/win/Messages.h"

QString EmailTestData() { return QStringLiteral(QUILL_TEST_DATA_DIR "/storage/messages/"); }

bool TEmailDBTestOwner::JobSched_AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) {
  const std::lock_guard Guard(FLock);
  FJobs.push_back({aID, aInterval, aItemType});
  return true;
}

bool TEmailDBTestOwner::JobSched_JobSchedulerItemTypeExists(quint8 aItemType) {
  const std::lock_guard Guard(FLock);
  for (const TJob& Job : FJobs) {
    if (Job.Type == aItemType) return true;
  }
  return false;
}

std::vector<TEmailDBTestOwner::TJob> TEmailDBTestOwner::Jobs() const {
  // The copy is made under the lock, so the caller can walk it without holding the mutex.
  const std::lock_guard Guard(FLock);
  return FJobs;
}

void EmailDBTest::SetUp() {
  ASSERT_TRUE(folder.Valid());
  ASSERT_TRUE(Start());
}

bool EmailDBTest::Start() {
  thread = CreateDatabaseThread<TEmailDBThread>(&owner, &owner, &articles);
  thread->Start();
  win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
  // If the wait runs out, the status is still initializing and the result is false.
  return thread->Status() == THREAD_STATUS_IDLE;
}

int EmailDBTest::AddAccount(const QString& aName) {
  TFastList<TEmailConfig> List;
  auto Config = std::make_unique<TEmailConfig>();
  Config->Name = aName;
  Config->Address = aName.toLower() + QStringLiteral("@example.test");
  List.Add(Config.get());
  const bool Saved = thread->SetAccounts(List);
  // The list holds a bare pointer to a record Config owns, so it is emptied without freeing; the
  // new ID is read from that record.
  List.Clear();
  return Saved ? Config->ID : 0;
}

int EmailDBTest::Store(int aFolderID, const QByteArray& aText, int aFlags, const QString& aUID) {
  const std::shared_ptr<TArticle> Article = Model().FromText(aText, aUID);
  bool Exists = false;
  if (!Article || !thread->InsertMessage(*Article, aFolderID, aFlags, 0, true, Exists) || Exists) return 0;
  return CliValue(QStringLiteral("SELECT max(id) FROM messages;")).toInt();
}
