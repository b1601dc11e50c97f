/*
 * Runs a real contacts database thread on a private data folder for each test and stops it
 * afterwards. SetUp waits until the thread reports ready before the main form gets the manager, so
 * Load and Store can send requests at once. Both hand over a reply window and block until the
 * matching done message arrives, while Cli reads the same file from outside through sqlite3.
 */
#include "ContactsServiceFixture.h"

#include "contacts/uContactModelAccess.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/IconPackages.h"
#include "support/ReplyWindow.h"
#include "ui/controls/uImgLibrary.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "support/manager/ManagerFixture.h"

namespace {
constexpr win::DWORD kPatience = 20000;
}  // namespace

void ContactsServiceFixture::SetUp() {
  EnsureApplication();
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  Manager = std::make_unique<TManagerFixture>(&FOwner);
  Manager->SetContactModel(std::make_shared<TContactModelAccess>());
  Manager->StartThread(TManagedThread::ContactsDB);
  const unsigned Bit = ManagedThreadRow(TManagedThread::ContactsDB).ReadyBit;
  ASSERT_TRUE(win::RunUntil([&] { return (Manager->InitializedThreads() & Bit) != 0; }, kPatience));
  Main = std::make_unique<TMainFormScope>();
  Main->Form->Manager = Manager->Get();
  Dialogs = std::make_unique<TInstalledDialogService>();
}

// Roughly the reverse of SetUp: the form holds a plain pointer to the manager and so goes first,
// and the threads are stopped before their manager is destroyed.
void ContactsServiceFixture::TearDown() {
  Dialogs.reset();
  Main.reset();
  if (Manager) Manager->StopAllThreads();
  Manager.reset();
  DestroyGlobalImgLibrary();
}

QString ContactsServiceFixture::Cli(const QString& aSQL) const {
  return QString::fromUtf8(SQLiteCli(File(), aSQL)).trimmed();
}

std::unique_ptr<TContactFolder> ContactsServiceFixture::Load() {
  TReplyWindow Reply;
  ContactsDatabaseCalls(Manager->Get())->Contacts_SelectAll(Reply.Handle());
  // Only a reply of 1 counts as success; callers check the result for null.
  if (Reply.Await(CONTACTSDB_SELECT_ALL_DONE_MSG, kPatience) != 1) return nullptr;
  auto Root = std::make_unique<TContactFolder>();
  if (!ContactsDatabaseCalls(Manager->Get())->Contacts_CopyContacts(*Root)) return nullptr;
  return Root;
}

void ContactsServiceFixture::Store(TContactFolder& aRoot) {
  TReplyWindow Reply;
  ContactsDatabaseCalls(Manager->Get())->Contacts_SaveAll(Reply.Handle(), aRoot);
  ASSERT_EQ(Reply.Await(CONTACTSDB_SAVE_ALL_DONE_MSG, kPatience), 1);
}

void AddTestCard(TContactFolder& aFolder, qint32 aID, const QString& aFullName, const QString& aEmail) {
  ASSERT_TRUE(aFolder.AddContact(aFullName, aID, aEmail));
}
