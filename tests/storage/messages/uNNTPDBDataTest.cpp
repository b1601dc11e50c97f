// newsgroups.db's data: servers and the merge of their newsgroup lists, the
// subscriptions, cached headers with their label bits and order, stored bodies,
// the deletes, and the local folders with their articles.
#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "storage/messages/NNTPDBTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

const QString kHost = QStringLiteral("news.example.test");

TDateTime Date(const char* aText) { return TDatabaseThread::DBTextToDateTime(QString::fromLatin1(aText)); }

QStringList Subjects(const TNNTPHeaderInfoArray& aHeaders) {
  QStringList Result;
  for (const TNNTPHeaderInfo& Header : aHeaders) Result.append(Header.Subject);
  return Result;
}

}  // namespace

TEST_F(NNTPDBTest, StoreServerKeepsTheFirstRowOfAHostAndTellsLetterCaseApart) {
  TURI First;
  First.SetURI(QStringLiteral("nntp://ann:s3cret@news.example.test:563/"));
  const int ID = thread->StoreServer(First);
  ASSERT_GT(ID, 0);
  TURI Again;
  Again.SetURI(QStringLiteral("nntp://bob:other@news.example.test:119/"));
  EXPECT_EQ(thread->StoreServer(Again), ID);
  TURI Upper;
  Upper.SetURI(QStringLiteral("nntp://NEWS.example.test/"));
  const int UpperID = thread->StoreServer(Upper);
  EXPECT_GT(UpperID, ID) << "host names are compared exactly";
  EXPECT_EQ(thread->StoreServer(TURI()), 0);

  TNNTPServerInfoArray Servers;
  ASSERT_TRUE(thread->GetServers(Servers));
  ASSERT_EQ(Servers.size(), 2);
  EXPECT_EQ(Servers[0].host, kHost);
  EXPECT_EQ(Servers[0].username, QStringLiteral("ann"));
  EXPECT_EQ(Servers[0].password, QStringLiteral("s3cret"));
  EXPECT_EQ(Servers[0].port, 563);
  // The password is never stored as typed.
  EXPECT_FALSE(Cli(QStringLiteral("SELECT ser_password FROM servers WHERE id = %1;").arg(ID)).contains("s3cret"));

  // Renaming to a host another row has breaks the unique rule.
  EXPECT_FALSE(thread->UpdateServer(UpperID, 119, kHost, QString(), QString()));
  EXPECT_TRUE(thread->UpdateServer(UpperID, 8119, QStringLiteral("news2.example.test"), QStringLiteral("cy"),
                                   QStringLiteral("pw")));
  EXPECT_EQ(Cli(QStringLiteral("SELECT ser_name, ser_port, ser_username FROM servers WHERE id = %1;").arg(UpperID)),
            QStringLiteral("news2.example.test|8119|cy"));
}

TEST_F(NNTPDBTest, UpdateServerDateRefusesAStaleDateAndOtherwiseMergesAndSorts) {
  TURI Address;
  Address.SetURI(QStringLiteral("nntp://news.example.test/"));
  ASSERT_GT(thread->StoreServer(Address), 0);
  thread->SetClock([] { return Date("2024-05-06 10:00:00"); });
  TDateTime Stored = 1;
  EXPECT_FALSE(thread->GetServerDate(kHost, Stored));
  EXPECT_EQ(Stored, 0);

  TNewsgroupList First;
  First.AddInfoItem(QStringLiteral("test.zeta"), 10, 1);
  First.AddInfoItem(QStringLiteral("test.Alpha"), 20, 5);
  ASSERT_TRUE(thread->UpdateServerDate(kHost, 0, First));
  ASSERT_TRUE(thread->GetServerDate(kHost, Stored));
  EXPECT_EQ(Stored, Date("2024-05-06 10:00:00"));

  // The caller read the date before the first merge: nothing is written.
  TNewsgroupList Stale;
  Stale.AddInfoItem(QStringLiteral("test.late"), 1, 1);
  EXPECT_FALSE(thread->UpdateServerDate(kHost, 0, Stale));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM newsgroups;")), QStringLiteral("2"));
  // Nor for a host that is not stored.
  EXPECT_FALSE(thread->UpdateServerDate(QStringLiteral("unknown.example.test"), 0, Stale));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM newsgroups;")), QStringLiteral("2"));

  thread->SetClock([] { return Date("2024-05-07 11:00:00"); });
  TNewsgroupList Next;
  Next.AddInfoItem(QStringLiteral("test.beta"), 7, 3);
  ASSERT_TRUE(thread->UpdateServerDate(kHost, Stored, Next));
  ASSERT_EQ(Next.Count(), 3);
  QStringList Names;
  for (int I = 0; I < Next.Count(); ++I) Names.append(Next[I]->Newsgroup());
  // Ordinal order: upper-case letters before lower-case ones.
  EXPECT_EQ(Names,
            (QStringList{QStringLiteral("test.Alpha"), QStringLiteral("test.beta"), QStringLiteral("test.zeta")}));
  const int BetaID = GroupID(kHost, QStringLiteral("test.beta"));
  EXPECT_EQ(Next[1]->ID(), BetaID);
  EXPECT_GT(BetaID, Next[2]->ID());
  EXPECT_EQ(Next[0]->High(), 20);
  EXPECT_EQ(Next[0]->Color(), 0xFFFFFFu) << "no colour is stored as its low 24 bits";
}

TEST_F(NNTPDBTest, NewsgroupsSubscriptionsAndTheirDates) {
  ASSERT_GT(AddServer(QStringLiteral("b.example.test"), {QStringLiteral("test.two"), QStringLiteral("test.one")}), 0);
  const int ServerA = AddServer(QStringLiteral("a.example.test"), {QStringLiteral("test.x")});
  ASSERT_GT(ServerA, 0);
  EXPECT_EQ(thread->GetNewsgroupID(0, QStringLiteral("test.x")), 0);
  EXPECT_EQ(thread->GetNewsgroupID(ServerA, QStringLiteral("test.none")), -1);
  const int X = thread->GetNewsgroupID(ServerA, QStringLiteral("test.x"));
  EXPECT_EQ(X, GroupID(QStringLiteral("a.example.test"), QStringLiteral("test.x")));

  TNNTPSubscriptionInfoArray Subscriptions(1);
  EXPECT_FALSE(thread->GetNewsgroupSubscription(Subscriptions));
  EXPECT_EQ(Subscriptions.size(), 1) << "left as it was";
  for (const auto& [Host, Group] : {std::pair{"b.example.test", "test.two"}, std::pair{"b.example.test", "test.one"},
                                    std::pair{"a.example.test", "test.x"}})
    ASSERT_TRUE(thread->SetNewsgroupSubscribed(QString::fromLatin1(Host), QString::fromLatin1(Group), true, true));
  EXPECT_FALSE(
      thread->SetNewsgroupSubscribed(QStringLiteral("b.example.test"), QStringLiteral("test.no"), true, false));
  ASSERT_TRUE(thread->GetNewsgroupSubscription(Subscriptions));
  QStringList Order;
  for (const TNNTPSubscriptionInfo& Info : Subscriptions) Order.append(Info.host + QLatin1Char(' ') + Info.newsgroup);
  EXPECT_EQ(Order, (QStringList{QStringLiteral("a.example.test test.x"), QStringLiteral("b.example.test test.one"),
                                QStringLiteral("b.example.test test.two")}));
  EXPECT_EQ(Subscriptions[0].NewsgroupID, X);
  EXPECT_EQ(Subscriptions[0].port, 119);

  // Unsubscribing with the delete takes the cached articles along.
  TNNTPHeaderInfoArray Headers{Header(1, QStringLiteral("one")), Header(2, QStringLiteral("two"))};
  ASSERT_TRUE(thread->StoreHeaders(X, Headers, 0, 1, 0));
  ASSERT_TRUE(thread->SetNewsgroupSubscribed(X, true, true));
  EXPECT_EQ(thread->MaxArticleNumber(X), 2);
  ASSERT_TRUE(thread->SetNewsgroupSubscribed(X, false, true));
  EXPECT_EQ(thread->MaxArticleNumber(X), 0);

  const TDateTime When = Date("2024-05-06 07:08:09");
  EXPECT_TRUE(thread->SetNewsgroupDate(QStringLiteral("a.example.test"), QStringLiteral("test.x"), When));
  EXPECT_EQ(thread->GetNewsgroupDate(X), When);
  EXPECT_EQ(thread->GetNewsgroupDate(QStringLiteral("a.example.test"), QStringLiteral("test.x")), When);
  EXPECT_FALSE(thread->SetNewsgroupDate(QStringLiteral("unknown.example.test"), QStringLiteral("test.x"), When));
  EXPECT_TRUE(thread->SetNewsgroupDate(QStringLiteral("a.example.test"), QStringLiteral("test.none"), When))
      << "a known host's unknown group matches no row";

  QString Host, User, Password, Name;
  int Port = 0;
  TColor Color = 0;
  quint8 Type = 0;
  ASSERT_TRUE(thread->GetNewsgroupInfo(X, Host, User, Password, Name, Port, Color, Type));
  EXPECT_EQ(Host + QLatin1Char(' ') + Name, QStringLiteral("a.example.test test.x"));
  ASSERT_TRUE(Cli(QStringLiteral("DELETE FROM servers WHERE id = %1;").arg(ServerA)).isEmpty());
  EXPECT_FALSE(thread->GetNewsgroupInfo(X, Host, User, Password, Name, Port, Color, Type));
  EXPECT_EQ(Color, 0x1FFFFFFFu);
  EXPECT_EQ(Type, 1);
  EXPECT_TRUE(Host.isEmpty());
}

TEST_F(NNTPDBTest, StoreHeadersKeepsOnlyNewNumbersAndLabelsThemCaseSensitively) {
  ASSERT_GT(AddServer(kHost, {QStringLiteral("test.one")}), 0);
  const int Group = GroupID(kHost, QStringLiteral("test.one"));
  // Without rules the flags stay as the task gave them.
  TNNTPHeaderInfoArray Plain{Header(3, QStringLiteral("plain"))};
  Plain[0].Flags = 0x80;
  ASSERT_TRUE(thread->StoreHeaders(Group, Plain, 0, 0, 0));

  TArticlesFlagsCfgArray Rules;
  Rules[0] = {LABEL_FIELD_SUBJECT, 1, QStringLiteral("Urgent"), QStringLiteral("urgent")};
  Rules[15] = {LABEL_FIELD_SENDER, 2, QStringLiteral("bob@"), QStringLiteral("bob")};
  ASSERT_TRUE(thread->SetArtFlags(Rules));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM artflags;")), QStringLiteral("16"));

  TNNTPHeaderInfoArray Block;
  for (int Number = 10; Number <= 20; ++Number) Block.append(Header(Number, QStringLiteral("n%1").arg(Number)));
  Block[6].Subject = QStringLiteral("Urgent: 16");  // number 16
  Block[7].Subject = QStringLiteral("urgent: 17");  // another case: no label
  Block[8].From_address = QStringLiteral("bob@example.test");  // number 18
  Block[9].Used = false;                            // number 19
  ASSERT_TRUE(thread->StoreHeaders(kHost, QStringLiteral("test.one"), Block, 0, 10, 15));
  EXPECT_EQ(Cli(QStringLiteral("SELECT art_number || ':' || art_flags FROM articles ORDER BY art_number;")),
            QStringLiteral("3:128\n16:4096\n17:0\n18:134217728\n20:0"));
  EXPECT_EQ(thread->MaxArticleNumber(kHost, QStringLiteral("test.one")), 20);
  EXPECT_FALSE(
      thread->StoreHeaders(QStringLiteral("unknown.example.test"), QStringLiteral("test.one"), Block, 0, 10, 0));

  // A stored row with an index outside 0-15 is ignored.
  ASSERT_TRUE(Cli(QStringLiteral("INSERT INTO artflags (aflg_index, aflg_field, aflg_search) VALUES (16, 3, 'x');"))
                  .isEmpty());
  TArticlesFlagsCfgArray Loaded;
  ASSERT_TRUE(thread->GetArtFlags(Loaded));
  EXPECT_EQ(Loaded[0].SearchStr, QStringLiteral("Urgent"));
  EXPECT_EQ(Loaded[15].Field, LABEL_FIELD_SENDER);
  EXPECT_EQ(Loaded[1].ImageIdx, -1);
}

TEST_F(NNTPDBTest, GetHeadersSortsByTheFirstFieldOfTheOrder) {
  ASSERT_GT(AddServer(kHost, {QStringLiteral("test.one"), QStringLiteral("test.empty")}), 0);
  const int Group = GroupID(kHost, QStringLiteral("test.one"));
  TNNTPHeaderInfoArray Block{
      Header(1, QStringLiteral("b"), QStringLiteral("Cy"), QStringLiteral("2024-01-03 00:00:00")),
      Header(2, QStringLiteral("c"), QStringLiteral("Ann"), QStringLiteral("2024-01-01 00:00:00")),
      Header(3, QStringLiteral("a"), QStringLiteral("Bob"), QStringLiteral("2024-01-02 00:00:00"))};
  ASSERT_TRUE(thread->StoreHeaders(Group, Block, 0, 2, 0));
  struct TCase {
    int Order;
    QStringList Subjects;
  };
  const TCase Cases[] = {
      {0x40, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},  // subject ascending
      {0x20, {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}},  // sender descending
      {0x01, {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}},  // date ascending
      {0x41, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},  // subject wins over date
      // Recipients have no column here: no order is asked for, whatever SQLite gives.
      {0x04, {}},
      {0x00, {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Order);
    TNNTPHeaderInfoArray Headers;
    ASSERT_TRUE(thread->GetHeaders(Group, Headers, Case.Order));
    QStringList Got = Subjects(Headers);
    if (Case.Subjects.isEmpty()) Got.sort();
    const QStringList All{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(Got, Case.Subjects.isEmpty() ? All : Case.Subjects);
    EXPECT_FALSE(Headers[0].Used);
  }
  EXPECT_TRUE(NewsHeaderOrderClause(0x04, false).isEmpty());
  EXPECT_TRUE(NewsHeaderOrderClause(0x00, true).isEmpty());
  EXPECT_EQ(NewsHeaderOrderClause(0x42, true), QStringLiteral(" ORDER BY lart_subject ASC"));
  TNNTPHeaderInfoArray Headers;
  ASSERT_TRUE(thread->GetHeaders(kHost, QStringLiteral("test.one"), Headers, 0x40));
  EXPECT_EQ(Headers[0].MessageID, QStringLiteral("<3@example.test>"));
  EXPECT_EQ(Headers[0].Number, 3);
  EXPECT_EQ(Headers[0].Date, Date("2024-01-02 00:00:00"));
  TNNTPHeaderInfoArray Untouched{Header(9, QStringLiteral("kept"))};
  EXPECT_TRUE(thread->GetHeaders(GroupID(kHost, QStringLiteral("test.empty")), Untouched, 0));
  EXPECT_EQ(Subjects(Untouched), QStringList{QStringLiteral("kept")});
}

TEST_F(NNTPDBTest, BodiesFlagsAndDeletes) {
  ASSERT_GT(AddServer(kHost, {QStringLiteral("test.one"), QStringLiteral("test.two")}), 0);
  const int Group = GroupID(kHost, QStringLiteral("test.one"));
  const int Other = GroupID(kHost, QStringLiteral("test.two"));
  TNNTPHeaderInfoArray Block{
      Header(99, QStringLiteral("old"), QStringLiteral("Ann"), QStringLiteral("2024-01-01 00:00:00")),
      Header(100, QStringLiteral("new"), QStringLiteral("Ann"), QStringLiteral("2024-03-01 00:00:00"))};
  Block[0].Flags = 0x1000;
  ASSERT_TRUE(thread->StoreHeaders(Group, Block, 0, 1, 0));
  const QString Old = QStringLiteral("<99@example.test>");

  // A header without a body has nothing to load; the stored body adds its bits.
  const auto Body = Article(QStringLiteral("old"), Old);
  ASSERT_TRUE(Body);
  auto Loaded = articles.Model->NewArticle();
  EXPECT_FALSE(thread->GetArticle(Group, Old, *Loaded));
  ASSERT_TRUE(thread->StoreArticle(kHost, QStringLiteral("test.one"), Old, *Body, 0x80 | 0x20));
  ASSERT_TRUE(thread->GetArticle(kHost, QStringLiteral("test.one"), Old, *Loaded));
  EXPECT_EQ(Loaded->Text, Body->Text);
  TNNTPHeaderInfo Info;
  ASSERT_TRUE(thread->GetHeader(kHost, QStringLiteral("test.one"), Old, Info));
  EXPECT_EQ(Info.Flags, 0x1000 | 0x80 | 0x20);
  EXPECT_FALSE(thread->StoreArticle(Group, QStringLiteral("<none@example.test>"), *Body, 0x80));

  ASSERT_TRUE(thread->SetArticleRead(Group, Old, false));
  ASSERT_TRUE(thread->GetHeader(Group, Old, Info));
  EXPECT_EQ(Info.Flags, 0x1000 | 0x80) << "only the read bit goes";
  const int RowID = Cli(QStringLiteral("SELECT id FROM articles WHERE art_number = 99;")).toInt();
  TIntegerDynArray Selection{RowID, 12345};
  ASSERT_TRUE(thread->ToggleMessageFlags(0x2000 | 0x80, Selection, false));
  ASSERT_TRUE(thread->GetHeader(Group, Old, Info));
  EXPECT_EQ(Info.Flags, 0x1000 | 0x2000);
  ASSERT_TRUE(thread->ToggleMessageFlags(0x2000 | 0x80, Selection, false));
  ASSERT_TRUE(thread->GetHeader(Group, Old, Info));
  EXPECT_EQ(Info.Flags, 0x1000 | 0x80);

  // By number: 100 stays, 99 goes.
  ASSERT_TRUE(thread->DeleteArticles(Group, 100));
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(art_number) FROM articles;")), QStringLiteral("100"));
  // By date, compared as text: an empty date sorts before any.
  ASSERT_TRUE(Cli(QStringLiteral("INSERT INTO articles (art_newsgroupid, art_number, art_date) VALUES (%1, 101, ''), "
                                 "(%1, 102, '2024-06-01 00:00:00');")
                      .arg(Group))
                  .isEmpty());
  ASSERT_TRUE(thread->DeleteArticlesByDate(Group, Date("2024-04-01 00:00:00")));
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(art_number) FROM articles;")), QStringLiteral("102"));

  // The articles of unsubscribed and of vanished newsgroups go; a subscribed one's stay.
  ASSERT_TRUE(thread->SetNewsgroupSubscribed(Other, true, false));
  ASSERT_TRUE(Cli(QStringLiteral("INSERT INTO articles (art_newsgroupid, art_number) VALUES (%1, 1), (777, 2);")
                      .arg(Other))
                  .isEmpty());
  TReplyWindow Window;
  win::PostThreadMessage(thread->ThreadID(), NNTPDB_DELETE_UNSUBSCRIBED_MSG, static_cast<win::WPARAM>(Window.Handle()),
                         0);
  EXPECT_EQ(Window.Await(NNTPDB_UNSUBSCRIBED_DELETED_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(art_newsgroupid) FROM articles;")), QString::number(Other));
  ASSERT_TRUE(thread->DeleteArticles(Other));
  EXPECT_EQ(thread->MaxArticleNumber(Other), 0);
}

TEST_F(NNTPDBTest, LocalFoldersKeepTheirTreeAndRefuseAMoveBelowThemselves) {
  const int Trash = thread->GetFolderID(NNTP_FOLDER_TRASH);
  ASSERT_GT(Trash, 0);
  EXPECT_EQ(thread->GetFolderID(NNTP_FOLDER_INBOX), -1);
  EXPECT_EQ(thread->GetFolderID(-1), -1);
  ASSERT_TRUE(thread->AddLocalFolder(0, QStringLiteral("Mine")));
  const int Mine = Cli(QStringLiteral("SELECT max(id) FROM folders;")).toInt();
  ASSERT_TRUE(thread->AddLocalFolder(Mine, QStringLiteral("Child")));
  const int Child = Mine + 1;
  ASSERT_TRUE(thread->AddLocalFolder(Child, QStringLiteral("Grandchild")));
  const int Grandchild = Mine + 2;

  // Below itself or one of its own subfolders: refused, the tree unchanged.
  EXPECT_FALSE(thread->MoveFolder(Mine, Mine));
  EXPECT_FALSE(thread->MoveFolder(Mine, Grandchild));
  EXPECT_FALSE(thread->UpdateFolder(Mine, Child, QStringLiteral("Mine")));
  EXPECT_FALSE(thread->TrashLocalFolder(Trash));
  EXPECT_EQ(Cli(QStringLiteral("SELECT fld_parentid FROM folders WHERE id = %1;").arg(Mine)), QStringLiteral("0"));

  ASSERT_TRUE(thread->TrashLocalFolder(Mine));
  EXPECT_TRUE(thread->FolderHasFlagParent(Grandchild, NNTP_FOLDER_TRASH));
  EXPECT_FALSE(thread->FolderHasFlagParent(Trash, NNTP_FOLDER_TRASH));
  ASSERT_TRUE(thread->RenameFolder(Child, QStringLiteral("Renamed")));
  TNNTPLocalFolderInfoArray Folders;
  ASSERT_TRUE(thread->GetLocalFolders(Folders));
  EXPECT_EQ(Folders.size(), 7);
  EXPECT_EQ(Folders.back().Name, QStringLiteral("Grandchild")) << "ordered by parent";

  // A file that already holds a loop ends the walk instead of running for ever.
  ASSERT_TRUE(Cli(QStringLiteral("UPDATE folders SET fld_parentid = %1 WHERE id = %2;").arg(Grandchild).arg(Mine))
                  .isEmpty());
  EXPECT_FALSE(thread->FolderHasFlagParent(Grandchild, NNTP_FOLDER_TRASH));
  ASSERT_TRUE(thread->MoveFolder(Mine, Trash)) << "back into the trash, the loop broken";

  // Emptying the trash keeps the trash itself.
  const auto Kept = Article(QStringLiteral("kept"), QStringLiteral("<k@example.test>"));
  ASSERT_TRUE(thread->InsertLocalArticle(*Kept, Grandchild, 0, 0, QString()));
  ASSERT_TRUE(thread->InsertLocalArticle(*Kept, Trash, 0, 0, QString()));
  ASSERT_TRUE(thread->EmptyTrash());
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders;")), QStringLiteral("4"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM localarticles;")), QStringLiteral("0"));
  EXPECT_EQ(thread->GetFolderID(NNTP_FOLDER_TRASH), Trash);

  // Deleting a folder takes its subtree and their articles along.
  ASSERT_TRUE(thread->AddLocalFolder(0, QStringLiteral("Top")));
  const int Top = Cli(QStringLiteral("SELECT max(id) FROM folders;")).toInt();
  ASSERT_TRUE(thread->AddLocalFolder(Top, QStringLiteral("Sub")));
  ASSERT_TRUE(thread->InsertLocalArticle(*Kept, Top + 1, 0, 0, QString()));
  ASSERT_TRUE(thread->DeleteLocalFolder(Top));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders;")), QStringLiteral("4"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM localarticles;")), QStringLiteral("0"));
}

TEST_F(NNTPDBTest, LocalArticlesAreWrittenReadMovedAndDeleted) {
  const int Draft = thread->GetFolderID(NNTP_FOLDER_DRAFT);
  const int Template = thread->GetFolderID(NNTP_FOLDER_TEMPLATE);
  const int Trash = thread->GetFolderID(NNTP_FOLDER_TRASH);
  const auto Draft1 = Article(QStringLiteral("Draft one"), QStringLiteral("<d1@example.test>"));
  const auto Draft2 = Article(QStringLiteral("Draft two"), QStringLiteral("<d2@example.test>"));
  ASSERT_TRUE(thread->InsertLocalArticle(*Draft1, Draft, 3, 0x20, QStringLiteral("news://news.example.test/test.one")));
  ASSERT_TRUE(thread->InsertLocalArticle(*Draft2, Draft, 0, 0, QString()));
  EXPECT_FALSE(thread->InsertLocalArticle(*Draft1, 0, 0, 0, QString()));
  EXPECT_EQ(Cli(QStringLiteral("SELECT lart_messageid, lart_subject, lart_from_name, lart_from_address, lart_date "
                               "FROM localarticles WHERE id = 1;")),
            QStringLiteral("<d1@example.test>|Draft one|Bob Writer|bob@example.test|2024-05-06 07:08:09"));

  TNNTPHeaderInfoArray Headers;
  ASSERT_TRUE(thread->GetLocalArtHeaders(Draft, 0x80, Headers));  // subject descending
  ASSERT_EQ(Subjects(Headers), (QStringList{QStringLiteral("Draft two"), QStringLiteral("Draft one")}));
  EXPECT_TRUE(Headers[0].Used);
  EXPECT_TRUE(Headers[0].MessageID.isEmpty());
  TNNTPHeaderInfoArray Untouched{Header(1, QStringLiteral("kept"))};
  EXPECT_TRUE(thread->GetLocalArtHeaders(Template, 0, Untouched));
  EXPECT_EQ(Subjects(Untouched), QStringList{QStringLiteral("kept")});

  auto Loaded = articles.Model->NewArticle();
  int Signature = 0, Flags = 0;
  QString URI;
  ASSERT_TRUE(thread->GetLocalArticle(1, *Loaded, Signature, Flags, URI));
  EXPECT_EQ(Loaded->Text, Draft1->Text);
  EXPECT_EQ(Signature, 3);
  EXPECT_EQ(URI, QStringLiteral("news://news.example.test/test.one"));
  ASSERT_TRUE(thread->SetLocalArticleRead(1, false));
  ASSERT_TRUE(thread->UpdateLocalArticle(*Draft2, 1, Template, 4, 0x40, QString()));
  EXPECT_TRUE(thread->MessageHasFlagParent(1, NNTP_FOLDER_TEMPLATE));
  ASSERT_TRUE(Cli(QStringLiteral("UPDATE localarticles SET lart_datastream = NULL WHERE id = 1;")).isEmpty());
  EXPECT_FALSE(thread->GetLocalArticle(1, *Loaded, Signature, Flags, URI));
  EXPECT_EQ(Signature, 4) << "the other columns are still read";
  EXPECT_EQ(Flags, 0x40);
  EXPECT_FALSE(thread->SetLocalArticleRead(99, true));

  // An empty selection moves the one id; a selection ignores it.
  TIntegerDynArray None;
  ASSERT_TRUE(thread->MoveLocalArticle(2, Template, None));
  TIntegerDynArray Both{1, 2};
  ASSERT_TRUE(thread->TrashLocalArticle(777, Both));
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(lart_folderid) FROM localarticles;")),
            QStringLiteral("%1,%1").arg(Trash));
  ASSERT_TRUE(thread->InsertLocalArticle(*Draft1, Draft, 0, 0, QString()));

  // A row that refuses to go fails its run; the other rows of the selection go.
  ASSERT_TRUE(Cli(QStringLiteral("CREATE TRIGGER keep_two BEFORE DELETE ON localarticles WHEN OLD.id = 2 "
                                 "BEGIN SELECT RAISE(ABORT, 'kept'); END;"))
                  .isEmpty());
  TIntegerDynArray Selection{1, 2, 3};
  EXPECT_FALSE(thread->DelLocalArticle(0, Selection));
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(id) FROM localarticles;")), QStringLiteral("2"));
}
