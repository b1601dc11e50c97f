#include "contacts/ContactsDBTestSupport.h"

#include "contacts/VCardTestHelpers.h"
#include "platform/win/Messages.h"
#include "storage/messages/uMessageDBMessages.h"

void ContactsDBTest::SetUp() {
  EnsureGlobalLookupLists();
  ASSERT_TRUE(folder.Valid());
  ASSERT_TRUE(Start());
}

bool ContactsDBTest::Start() {
  thread = CreateDatabaseThread<TContactsDBThread>(&owner, &models, [this](int aContactID) {
    const QString Left = Cli(QStringLiteral("SELECT count(*) FROM contacts WHERE id=%1;").arg(aContactID));
    const std::lock_guard Guard(FLock);
    FNotices << aContactID;
    FCommittedAtNotice << (Left == QStringLiteral("0"));
  });
  thread->SetClock(clock.Function());
  thread->Start();
  win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
  return thread->Status() == THREAD_STATUS_IDLE;
}

int ContactsDBTest::Request(win::UINT aMsg, win::LPARAM aLParam) {
  window.Clear();
  win::PostThreadMessage(thread->ThreadID(), aMsg, static_cast<win::WPARAM>(window.Handle()), aLParam);
  return window.Await(aMsg == CONTACTSDB_SELECT_ALL_MSG ? CONTACTSDB_SELECT_ALL_DONE_MSG : aMsg + 1);
}

std::unique_ptr<TContactFolder> ContactsDBTest::Load() {
  auto Root = std::make_unique<TContactFolder>();
  if (Request(CONTACTSDB_SELECT_ALL_MSG) != 1 || !thread->CopyToContacts(*Root)) return nullptr;
  return Root;
}

int ContactsDBTest::Save(TContactFolder& aRoot) {
  if (!thread->CopyFromContacts(aRoot)) return -1;
  return Request(CONTACTSDB_SAVE_ALL_MSG);
}

QList<int> ContactsDBTest::Notices() {
  const std::lock_guard Guard(FLock);
  return FNotices;
}

QList<bool> ContactsDBTest::CommittedAtNotices() {
  const std::lock_guard Guard(FLock);
  return FCommittedAtNotice;
}

bool AddCard(TContactFolder& aFolder, const QString& aFullName, const QStringList& aEmails) {
  QString Text = QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:") + aFullName + QStringLiteral("\r\n");
  for (const QString& Email : aEmails) {
    const QStringList Parts = Email.split(QLatin1Char(';'));
    Text += QStringLiteral("EMAIL") + (Parts.size() > 1 ? QLatin1Char(';') + Parts[1] : QString()) +
            QLatin1Char(':') + Parts[0] + QStringLiteral("\r\n");
  }
  Text += QStringLiteral("END:VCARD\r\n");
  auto New = std::make_unique<TVCard>();
  if (!New->LoadFromString(Text)) return false;
  New->SetParentFolderID(aFolder.ID());
  New->SetIsNew(true);
  aFolder.Contacts().push_back(std::move(New));
  return true;
}

TContactFolder* SubFolder(TContactFolder& aFolder, const QString& aName) {
  for (auto& Folder : aFolder.SubFolders()) {
    if (Folder->Name() == aName) return Folder.get();
  }
  return nullptr;
}

TVCard* Card(TContactFolder& aFolder, const QString& aFullName) {
  for (auto& Contact : aFolder.Contacts()) {
    if (Contact->PreferredFullName() == aFullName) return Contact.get();
  }
  return nullptr;
}
