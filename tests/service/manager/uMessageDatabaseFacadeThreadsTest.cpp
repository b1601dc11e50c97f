// The contact and feed functions of the service object against the real
// contacts.db and feeds.db threads on a temporary data folder: both start and
// report their bits, and the calls reach the files (read back with the sqlite3
// command) and come back through the threads' replies.
#include <gtest/gtest.h>

#include "ManagerTestDoubles.h"
#include "foundation/uFeedRecords.h"
#include "foundation/uFileNames.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/ReplyWindow.h"

using namespace Qt::StringLiterals;

namespace {

using enum TManagedThread;

// Drives contact and feed calls through a service object whose two database threads run for real,
// then compares its answers with what a separate sqlite3 process sees in the files. Each test
// builds its own manager and must call Start before any database call. Calls given the reply
// window's handle answer later by message, so a test awaits that message before it reads the file
// or copies the result out.
constexpr win::DWORD kPatience = 10000;

// The command's output ends in a line break, which trimming removes so that the result compares
// directly. Statements without a result, such as inserts, go through here too.
QString Scalar(const QString& aFile, const QString& aSQL) {
  return QString::fromUtf8(SQLiteCli(aFile, aSQL)).trimmed();
}

class MessageDatabaseFacadeThreads : public testing::Test {
 protected:
  void Start(TDownloadManager& aManager) {
    for (TManagedThread Row : {ContactsDB, FeedsDB}) ASSERT_FALSE(ManagedThreadRow(Row).StandIn);
    for (TManagedThread Row : {ContactsDB, FeedsDB}) aManager.StartThread(Row);
    const unsigned Bits = ManagedThreadRow(ContactsDB).ReadyBit | ManagedThreadRow(FeedsDB).ReadyBit;
    // Comparing with the whole mask waits for both threads; a plain non-zero test would pass as
    // soon as one was ready.
    ASSERT_TRUE(win::RunUntil([&] { return (aManager.InitializedThreads() & Bits) == Bits; }, kPatience));
    EXPECT_NE(aManager.Status(), DM_STATUS_FAILED);
  }

  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  TReplyWindow FReply;
};

}  // namespace

TEST_F(MessageDatabaseFacadeThreads, TheFeedFunctionsReachFeedsDb) {
  TDownloadManager M(&FOwner);
  Start(M);
  const QString File = GetAppDataFolder() + u"feeds.db"_s;
  TFeedFolder Root;
  ASSERT_TRUE(M.Feeds_GetAllFolders(Root, true));
  ASSERT_TRUE(M.Feeds_AddFolder(u"Science"_s, Root.FID));
  TFeedSubscription Subscription;
  Subscription.FolderID = Root.FID;
  Subscription.name = u"Physics"_s;
  Subscription.Link = u"http://127.0.0.1/physics.xml"_s;
  ASSERT_TRUE(M.Feeds_InsertSubsciption(Subscription));
  // The id was not set by the test: the insert has to write it back into the record.
  EXPECT_TRUE(M.Feeds_SubscriptionExists(Subscription.id));
  EXPECT_EQ(Scalar(File, u"SELECT group_concat(ffld_name, '|') FROM folders;"_s), u"Subscriptions|Science"_s);

  Subscription.name = u"Physics news"_s;
  M.Feeds_SaveSubscription(FReply.Handle(), Subscription);
  EXPECT_EQ(FReply.Await(FEEDSDB_SUBSCRIPTION_SAVED_MSG, kPatience), 1);
  EXPECT_EQ(Scalar(File, u"SELECT fsub_name FROM subscriptions;"_s), u"Physics news"_s);
}

TEST_F(MessageDatabaseFacadeThreads, TheContactFunctionsReachContactsDb) {
  TDownloadManager M(&FOwner);
  Start(M);
  const QString File = GetAppDataFolder() + u"contacts.db"_s;
  // The e-mail row names contact 1, which holds only because the data folder is fresh and Joanna
  // is its first contact.
  Scalar(File, u"INSERT INTO contacts (con_folderid, con_name, con_vcard) VALUES (1, 'Joanna', 'card');"
               u"INSERT INTO emails (cem_contactid, cem_email, cem_preferred) VALUES (1, 'jo@example.test', 1);"_s);
  EXPECT_EQ(M.Contacts_SearchEmail(u"jo@example.test"_s), 1);

  M.Contacts_GetFullName(FReply.Handle(), 1);
  EXPECT_EQ(FReply.Await(CONTACTSDB_GET_FULLNAME_DONE_MSG, kPatience), 1);
  QString Name;
  ASSERT_TRUE(M.Contacts_CopyFullName(1, Name));
  EXPECT_EQ(Name, u"Joanna"_s);

  M.Contacts_SearchACData(FReply.Handle(), u"ann"_s, false);
  EXPECT_EQ(FReply.Await(CONTACTSDB_SEARCH_AC_DONE_MSG, kPatience), 1);
  QStringList Names;
  QStringList Emails;
  // "ann" sits in the middle of "Joanna", so the search is not limited to prefixes. Data only
  // points to the two lists, which must outlive the copy.
  TContactACData Data{u"ann"_s, &Names, &Emails};
  M.Contacts_CopyACData(Data);
  EXPECT_EQ(Names, QStringList{u"Joanna"_s});
  EXPECT_EQ(Emails, QStringList{u"jo@example.test"_s});
}
