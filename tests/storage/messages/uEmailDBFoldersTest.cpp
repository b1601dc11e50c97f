// email.db folders: the tree a new account gets, adding under the root, deleting
// and emptying with the trigger, the Trash, the two ancestry walks and moves that
// would put a folder below itself.
#include "storage/messages/EmailDBTestSupport.h"

namespace {

// Runs folder operations on the base fixture's thread object and reads the outcome back partly
// through that object and partly with SQL run outside it, so a wrong write and a matching wrong
// read cannot cancel out. The tests begin by putting a new account's id into the shared account
// field, which Add passes on, and then build small trees by parent id. AddFolder answers just
// success or failure, so the helper finds the new id by name; folder names therefore have to be
// unique within a test.
class EmailDBFolders : public EmailDBTest {
 protected:
  // The names of the folders below aParentID, as the sqlite3 tool reads them.
  QString ChildNames(int aParentID) {
    // The inner SELECT sorts before group_concat joins the names, which keeps the expected text
    // independent of the order of insertion. Without children the aggregate is NULL.
    return CliValue(QStringLiteral("SELECT group_concat(fld_name, ',') FROM (SELECT fld_name FROM folders "
                                   "WHERE fld_parentid=%1 ORDER BY fld_name);")
                        .arg(aParentID));
  }
  // Neither the parent nor the account takes part in the look-up. When no folder has the name
  // there is no number to convert and toInt answers 0.
  int FolderNamed(const QString& aName) {
    return CliValue(QStringLiteral("SELECT id FROM folders WHERE fld_name='%1';").arg(aName)).toInt();
  }
  // Answers 0 when the thread refuses the folder. A 0 handed on as the parent of the next Add is
  // refused as well, so a failure runs down the chain instead of building a different tree.
  int Add(int aParentID, const QString& aName) {
    return thread->AddFolder(aParentID, account, aName) ? FolderNamed(aName) : 0;
  }
  QByteArray Message(const QString& aSubject) {
    return MakeEml(aSubject, QStringLiteral("a@example.test"), QStringLiteral("Mon, 02 Jan 2023 10:00:00 +0000"),
                   QStringLiteral("text"));
  }

  // Stays 0 until the test stores an account. AddFolder refuses account 0, so an Add that comes
  // too early fails.
  int account = 0;
};

}  // namespace

TEST_F(EmailDBFolders, ANewAccountGetsItsRootAndTheSpecialFoldersInOrder) {
  account = AddAccount();
  ASSERT_GT(account, 0);
  // Each pair is type:parent in id order. 7:-1 is the root, and the other six name parent 1, the
  // id the root gets because this is the first account in a new database.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(fld_type || ':' || fld_parentid, ' ') FROM "
                                    "(SELECT fld_type, fld_parentid FROM folders ORDER BY id);")),
            QStringLiteral("7:-1 1:1 2:1 3:1 4:1 5:1 8:1"));
  TEmailFolderArray Folders;
  ASSERT_TRUE(thread->GetFolders(Folders, account));
  ASSERT_EQ(Folders.size(), 7);
  EXPECT_EQ(Folders[0].FldrType, EMAIL_FOLDER_ROOT);  // parent -1 sorts first
  for (const TEmailFolder& Folder : Folders) {
    EXPECT_TRUE(Folder.used);
    EXPECT_FALSE(Folder.deleted || Folder.modified);
    EXPECT_EQ(Folder.accountid, account);
  }
  // Another account, and every account at once.
  ASSERT_GT(AddAccount(QStringLiteral("Work")), 0);
  // -1 stands for every account, so two trees of seven give 14 entries.
  ASSERT_TRUE(thread->GetFolders(Folders, -1));
  EXPECT_EQ(Folders.size(), 14);
  // An account without folders leaves the array as it was.
  ASSERT_TRUE(thread->GetFolders(Folders, 99));
  // The call for account 99 answered true, yet these 14 entries are from the call before. A caller
  // that reuses an array cannot take its content for the folders of the account it asked about.
  EXPECT_EQ(Folders.size(), 14);
}

TEST_F(EmailDBFolders, AddFolderTakesTheRootMarkerOrAPositiveParent) {
  account = AddAccount();
  const int Root = FolderOf(account, EMAIL_FOLDER_ROOT);
  const int Inbox = FolderOf(account, EMAIL_FOLDER_INBOX);
  // ExpectedParent is read just for the rows with Added set; the zeros in the refused rows are
  // fillers.
  const struct {
    const char* Name;
    int Parent;
    bool Added;
    int ExpectedParent;
  } Cases[] = {
      {"under root", EMAIL_ROOT_FOLDER_PARENT, true, Root},
      {"under inbox", Inbox, true, Inbox},
      {"parent zero", 0, false, 0},
      {"parent negative", -5, false, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(thread->AddFolder(Case.Parent, account, QString::fromLatin1(Case.Name)), Case.Added);
    if (Case.Added) {
      // The root marker must not end up in the table: it is replaced by the id of the account's
      // root. With root id 1 the first case reads "1 0 0", which is parent, type 0 for a user
      // folder, and no extra flags.
      EXPECT_EQ(CliValue(QStringLiteral("SELECT fld_parentid || ' ' || fld_type || ' ' || fld_extraflags FROM folders "
                                        "WHERE fld_name='%1';")
                             .arg(QString::fromLatin1(Case.Name))),
                QStringLiteral("%1 0 0").arg(Case.ExpectedParent));
    }
  }
  // The parent marker is one accepted above, so the refusal comes from account 0 alone.
  EXPECT_FALSE(thread->AddFolder(EMAIL_ROOT_FOLDER_PARENT, 0, QStringLiteral("no account")));
}

TEST_F(EmailDBFolders, DeletingAFolderTakesItsSubtreeTheirMessagesAndTheFiltersIntoThem) {
  account = AddAccount();
  // The chain is four levels deep, so a delete that reached just the children or grandchildren of
  // Top would leave rows behind. Keep stands beside it to show that nothing else is taken.
  const int Top = Add(EMAIL_ROOT_FOLDER_PARENT, QStringLiteral("Top"));
  const int Mid = Add(Top, QStringLiteral("Mid"));
  const int Low = Add(Mid, QStringLiteral("Low"));
  const int Lowest = Add(Low, QStringLiteral("Lowest"));
  const int Keep = Add(EMAIL_ROOT_FOLDER_PARENT, QStringLiteral("Keep"));
  // The subject is the folder's id as text, so a surviving message tells which folder it was in.
  for (const int Folder : {Top, Mid, Low, Lowest, Keep}) ASSERT_GT(Store(Folder, Message(QString::number(Folder))), 0);
  // One filter points at the deepest folder and one at Keep; the delete has to find the first
  // through the whole subtree and spare the second.
  TFilterItemArray Filters(2);
  Filters[0].AccountID = account;
  Filters[0].FolderID = Lowest;
  Filters[1].AccountID = account;
  Filters[1].FolderID = Keep;
  ASSERT_TRUE(thread->SetFilters(Filters));

  ASSERT_TRUE(thread->DeleteFolder(Top, account));
  // Type 0 leaves out the special folders, which are still there.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(fld_name) FROM folders WHERE fld_type=0;")),
            QStringLiteral("Keep"));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(msg_subject) FROM messages;")), QString::number(Keep));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(efil_folderid) FROM filters;")), QString::number(Keep));
  // A folder that no longer exists answers EMAIL_FOLDER_NONE and account 0 rather than an error.
  EXPECT_EQ(thread->GetFolderType(Lowest), EMAIL_FOLDER_NONE);
  EXPECT_EQ(thread->GetFolderType(Keep), EMAIL_FOLDER_USER);
  EXPECT_EQ(thread->GetFolderAccountID(Lowest), 0);
  EXPECT_EQ(thread->GetFolderAccountID(Keep), account);

  // Deleting the account takes everything of it along.
  TFastList<TEmailConfig> Accounts;
  ASSERT_TRUE(thread->GetAccounts(Accounts));
  // An account is deleted by marking its entry and handing the list back to SetAccounts.
  Accounts[0]->Deleted = true;
  ASSERT_TRUE(thread->SetAccounts(Accounts));
  Accounts.ClearAndFree();
  // Four counts are joined without a separator, so "0000" means that folders, messages, artflags
  // and filters are all empty, the special folders included.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT (SELECT count(*) FROM folders) || (SELECT count(*) FROM messages) || "
                                    "(SELECT count(*) FROM artflags) || (SELECT count(*) FROM filters);")),
            QStringLiteral("0000"));
}

TEST_F(EmailDBFolders, EmptyFolderKeepsTheFolderAndRemovesEverythingInside) {
  account = AddAccount();
  const int Box = Add(EMAIL_ROOT_FOLDER_PARENT, QStringLiteral("Box"));
  const int Sub = Add(Box, QStringLiteral("Sub"));
  // Messages lie on both levels, because emptying has to clear the folder's own rows as well as
  // those of its subfolders.
  ASSERT_GT(Store(Box, Message(QStringLiteral("in box"))), 0);
  ASSERT_GT(Store(Sub, Message(QStringLiteral("in sub"))), 0);
  ASSERT_TRUE(thread->EmptyFolder(Box));
  EXPECT_EQ(thread->GetFolderType(Box), EMAIL_FOLDER_USER);
  EXPECT_EQ(thread->GetFolderType(Sub), EMAIL_FOLDER_NONE);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT count(*) FROM messages;")), QStringLiteral("0"));
  TIntegerDynArray IDs{42};
  EXPECT_TRUE(thread->GetSubFolderIDs(Box, IDs));
  EXPECT_EQ(IDs, TIntegerDynArray{42}) << "no child leaves the array as it was";
}

TEST_F(EmailDBFolders, TheTrashAndTheTwoAncestryWalks) {
  account = AddAccount();
  const int Trash = FolderOf(account, EMAIL_FOLDER_TRASH);
  const int Inbox = FolderOf(account, EMAIL_FOLDER_INBOX);
  const int Old = Add(Inbox, QStringLiteral("Old"));
  const int Older = Add(Old, QStringLiteral("Older"));
  const int InTrash = Store(Trash, Message(QStringLiteral("in trash")));
  const int InOlder = Store(Older, Message(QStringLiteral("in older")));
  ASSERT_GT(InTrash, 0);
  ASSERT_GT(InOlder, 0);

  // The folder walk begins at the parent, so the Trash is not inside itself. The message walk
  // begins at the folder that holds the message, so a message directly in the Trash counts.
  EXPECT_FALSE(thread->FolderHasFlagParent(account, Trash, EMAIL_FOLDER_TRASH)) << "not its own parent";
  EXPECT_TRUE(thread->MessageHasFlagParent(account, InTrash, EMAIL_FOLDER_TRASH));
  EXPECT_FALSE(thread->FolderHasFlagParent(account, Older, EMAIL_FOLDER_TRASH));
  // Two steps up: Older, then Old, then the Inbox.
  EXPECT_TRUE(thread->FolderHasFlagParent(account, Older, EMAIL_FOLDER_INBOX));
  EXPECT_FALSE(thread->MessageHasFlagParent(account, InOlder, EMAIL_FOLDER_TRASH));

  // Just Old is named, but Older and its message must now find the Trash above them, since both
  // walks climb through Old's new parent.
  ASSERT_TRUE(thread->TrashFolder(Old, account));
  EXPECT_TRUE(thread->FolderHasFlagParent(account, Older, EMAIL_FOLDER_TRASH));
  EXPECT_TRUE(thread->MessageHasFlagParent(account, InOlder, EMAIL_FOLDER_TRASH));
  EXPECT_FALSE(thread->MessageHasFlagParent(account, InOlder, EMAIL_FOLDER_ARCHIVE));

  // Without a Trash nothing moves.
  const int Other = Add(EMAIL_ROOT_FOLDER_PARENT, QStringLiteral("Other"));
  // Old was moved below the Trash, so this takes Old, Older and the message InOlder along. Other
  // sits under the root and stays.
  ASSERT_TRUE(thread->DeleteFolder(Trash, account));
  // The id:parent pairs of the whole table are the snapshot; a move that was half done before the
  // refusal would change it.
  const QString Before = CliValue(QStringLiteral("SELECT group_concat(id || ':' || fld_parentid) FROM folders;"));
  EXPECT_FALSE(thread->TrashFolder(Other, account));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(id || ':' || fld_parentid) FROM folders;")), Before);
  TIntegerDynArray Selection;
  EXPECT_FALSE(thread->TrashMessage(InOlder, Selection)) << "the Trash went with its folder";
}

TEST_F(EmailDBFolders, AFolderNeverMovesBelowItselfOrOneOfItsDescendants) {
  account = AddAccount();
  const int A = Add(EMAIL_ROOT_FOLDER_PARENT, QStringLiteral("A"));
  const int B = Add(A, QStringLiteral("B"));
  const int C = Add(B, QStringLiteral("C"));
  const int D = Add(EMAIL_ROOT_FOLDER_PARENT, QStringLiteral("D"));
  // The cases run in order on one tree, root > A > B > C and root > D, and later rows need the
  // earlier moves. The refusals change nothing; then C goes under D and B goes up to the root.
  const struct {
    const char* Name;
    int Folder;
    int Parent;
    bool Moved;
  } Cases[] = {
      {"into itself", A, A, false},
      {"into its child", A, B, false},
      {"into its grandchild", A, C, false},
      {"grandchild to a sibling tree", C, D, true},
      {"child up to the root's level", B, FolderOf(1, EMAIL_FOLDER_ROOT), true},
      {"the former parent below its former child", A, B, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The last case repeats the arguments of the second, A below B, and now succeeds: B has left
    // A's subtree, so no cycle can arise.
    EXPECT_EQ(thread->MoveFolder(Case.Folder, Case.Parent), Case.Moved);
  }
  EXPECT_EQ(ChildNames(B), QStringLiteral("A"));
  EXPECT_EQ(ChildNames(D), QStringLiteral("C"));
  // The walks end on a tree without cycles.
  EXPECT_TRUE(thread->FolderHasFlagParent(account, A, EMAIL_FOLDER_ROOT));

  ASSERT_TRUE(thread->RenameFolder(D, QStringLiteral("Renamed")));
  QString Name;
  ASSERT_TRUE(thread->GetFolderName(D, Name));
  EXPECT_EQ(Name, QStringLiteral("Renamed"));
  // New folders start with fld_extraflags 0, so the 3 read back can come from this call alone.
  ASSERT_TRUE(thread->UpdateFolderExtraFlags(D, 3));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT fld_extraflags FROM folders WHERE id=%1;").arg(D)), QStringLiteral("3"));
}
