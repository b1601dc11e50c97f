// newsgroups.db: the news servers, their newsgroups with subscription and
// notification settings, and the list of subscriptions.
#include "foundation/uNewsgroupList.h"
#include "foundation/uStoredPasswords.h"
#include "foundation/uURI.h"
#include "storage/messages/uNNTPDBThread.h"

namespace {

constexpr TColor kNoColor = 0x1FFFFFFF;
constexpr quint32 kColorMask = 0xFFFFFF;

const QString kNewsgroupColumns = QStringLiteral(
    "SELECT id,ng_serverid,ng_name,ng_allow,ng_subscribed,ng_date,ng_high,ng_low,ng_color,ng_update,ng_anntype "
    "FROM newsgroups");

}  // namespace

// --- Look-ups and rows (the caller holds the mutex) -----------------------------------------

int TNNTPDBThread::ServerIDOf(const QString& aHost) {
  bool Found = false;
  const qint64 ID = QueryInt(QStringLiteral("SELECT id FROM servers WHERE (ser_name=?);"),
                             [&](sqlite3_stmt* aStatement) { return BindText(aStatement, 1, aHost); }, Found);
  return Found ? static_cast<int>(ID) : -1;
}

int TNNTPDBThread::NewsgroupIDOf(int aServerID, const QString& aNewsgroup) {
  if (aServerID <= 0) return -1;
  bool Found = false;
  const qint64 ID = QueryInt(QStringLiteral("SELECT id FROM newsgroups WHERE (ng_serverid=?) AND (ng_name=?);"),
                             [&](sqlite3_stmt* aStatement) {
                               return BindInt64(aStatement, 1, aServerID) && BindText(aStatement, 2, aNewsgroup);
                             },
                             Found);
  return Found ? static_cast<int>(ID) : -1;
}

int TNNTPDBThread::NewsgroupIDOf(const QString& aHost, const QString& aNewsgroup) {
  return NewsgroupIDOf(ServerIDOf(aHost), aNewsgroup);
}

bool TNNTPDBThread::ReadNewsgroupRows(const QString& aWhere, const std::function<bool(sqlite3_stmt*)>& aBind,
                                      TNewsgroupList& aList) {
  if (Terminated()) return false;
  TSQLiteStatement Statement;
  if (!PrepareStatement(kNewsgroupColumns + aWhere + QLatin1Char(';'), Statement) || (aBind && !aBind(Statement)))
    return false;
  int Rc = SQLITE_ROW;
  while (!Terminated() && (Rc = StepStatement(Statement)) == SQLITE_ROW) {
    aList.AddInfoItem(ColumnText(Statement, 2), ColumnInt(Statement, 0), ColumnInt64(Statement, 6),
                      ColumnInt64(Statement, 7), ColumnInt(Statement, 9), ColumnInt64(Statement, 3) != 0,
                      ColumnInt64(Statement, 4) != 0, DBTextToDateTime(ColumnText(Statement, 5)),
                      static_cast<TColor>(ColumnInt64(Statement, 8) & kColorMask),
                      static_cast<quint8>(ColumnInt64(Statement, 10)));
    aList[aList.Count() - 1]->SetServerID(ColumnInt(Statement, 1));
  }
  return Rc == SQLITE_DONE;
}

bool TNNTPDBThread::ReadNewsgroup(int aNewsgroupID, TNewsgroupInfo& aInfo) {
  if (aNewsgroupID <= 0 || Status() == THREAD_STATUS_ERROR) return false;
  TNewsgroupList List;
  if (!ReadNewsgroupRows(QStringLiteral(" WHERE (id=?)"),
                         [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aNewsgroupID); }, List) ||
      List.Count() == 0)
    return false;
  aInfo.CopyFromItem(*List[0]);
  return true;
}

bool TNNTPDBThread::ReadServerDate(const QString& aHost, TDateTime& aDate) {
  aDate = 0;
  TSQLiteStatement Statement;
  if (Terminated() ||
      !PrepareStatement(QStringLiteral("SELECT ser_date FROM servers WHERE (ser_name=?);"), Statement) ||
      !BindText(Statement, 1, aHost) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  aDate = DBTextToDateTime(ColumnText(Statement, 0));
  return aDate != 0;
}

bool TNNTPDBThread::WriteSubscribed(int aNewsgroupID, bool aSubscribed, bool aDeleteMsg) {
  bool Found = false;
  static_cast<void>(QueryInt(QStringLiteral("SELECT id FROM newsgroups WHERE (id=?);"),
                             [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aNewsgroupID); }, Found));
  if (!Found) return false;
  const bool Written = InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE newsgroups SET ng_subscribed=? WHERE (id=?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, aSubscribed ? 1 : 0) &&
                                 BindInt64(aStatement, 2, aNewsgroupID);
                        });
  });
  // The cached articles go with the subscription; a failed delete leaves them for
  // the clean-up of unsubscribed newsgroups.
  if (Written && aDeleteMsg && !aSubscribed) static_cast<void>(DeleteArticleRows(aNewsgroupID));
  return Written;
}

bool TNNTPDBThread::WriteNewsgroupDate(int aNewsgroupID, TDateTime aDate) {
  const QString Date = DateTimeToDBText(aDate);
  // The date ends every header download; it leaves the articles as they are.
  return KeepingHeaderLists([&] {
    return InTransaction([&] {
      return RunStatement(QStringLiteral("UPDATE newsgroups SET ng_date=? WHERE (id=?);"),
                          [&](sqlite3_stmt* aStatement) {
                            return BindText(aStatement, 1, Date) && BindInt64(aStatement, 2, aNewsgroupID);
                          });
    });
  });
}

TDateTime TNNTPDBThread::ReadNewsgroupDate(int aNewsgroupID) {
  TSQLiteStatement Statement;
  if (aNewsgroupID <= 0 || Terminated() ||
      !PrepareStatement(QStringLiteral("SELECT ng_date FROM newsgroups WHERE (id=?);"), Statement) ||
      !BindInt64(Statement, 1, aNewsgroupID) || StepStatement(Statement) != SQLITE_ROW)
    return 0;
  return DBTextToDateTime(ColumnText(Statement, 0));
}

bool TNNTPDBThread::UpdateNewsgroupSettings(int aNewsgroupID, TColor aColor, int aInterval, int aType) {
  if (aNewsgroupID <= 0) return false;
  return InTransaction([&] {
    return RunStatement(QStringLiteral("UPDATE newsgroups SET ng_color=?,ng_update=?,ng_anntype=? WHERE (id=?);"),
                        [&](sqlite3_stmt* aStatement) {
                          return BindInt64(aStatement, 1, static_cast<quint32>(aColor) & kColorMask) &&
                                 BindInt64(aStatement, 2, aInterval) && BindInt64(aStatement, 3, aType & 0xFF) &&
                                 BindInt64(aStatement, 4, aNewsgroupID);
                        });
  });
}

// --- Servers --------------------------------------------------------------------------------

int TNNTPDBThread::StoreServer(const TURI& aURI) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  const QString Host = aURI.Host();
  if (!Call.Allowed() || Host.isEmpty()) return 0;
  const int Existing = ServerIDOf(Host);
  // A known server is returned as it is: its user, password and port stay.
  if (Existing > 0) return Existing;
  const QString User = aURI.DecodedUsername();
  QString Password;
  if (!EncryptStoredPassword(aURI.DecodedPassword(), Password)) return 0;
  qint64 NewID = 0;
  const bool Done = InTransaction([&] {
    if (!RunStatement(
            QStringLiteral("INSERT OR ROLLBACK INTO servers (ser_name,ser_port,ser_username,ser_password) "
                           "VALUES (?,?,?,?);"),
            [&](sqlite3_stmt* aStatement) {
              return BindText(aStatement, 1, Host) && BindInt64(aStatement, 2, aURI.Port()) &&
                     BindText(aStatement, 3, User) && BindText(aStatement, 4, Password);
            }))
      return false;
    NewID = SQLite3().sqlite3_last_insert_rowid(db);
    return true;
  });
  return Done ? static_cast<int>(NewID) : 0;
}

bool TNNTPDBThread::GetServers(TNNTPServerInfoArray& aServerArray) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  aServerArray.clear();
  TSQLiteStatement Statement;
  if (!Call.Allowed() || Terminated() ||
      !PrepareStatement(QStringLiteral("SELECT id,ser_name,ser_username,ser_password,ser_port FROM servers;"),
                        Statement))
    return false;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    TNNTPServerInfo Info;
    Info.id = ColumnInt(Statement, 0);
    Info.host = ColumnText(Statement, 1);
    Info.username = ColumnText(Statement, 2);
    Info.password = DecryptStoredPassword(ColumnText(Statement, 3));
    Info.port = ColumnInt(Statement, 4);
    aServerArray.append(Info);
  }
  return !aServerArray.isEmpty();
}

bool TNNTPDBThread::UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                                 const QString& aPassword) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  QString Password;
  if (!Call.Allowed() || !EncryptStoredPassword(aPassword, Password)) return false;
  return InTransaction([&] {
    return RunStatement(
        QStringLiteral("UPDATE servers SET ser_name=?,ser_port=?,ser_username=?,ser_password=? WHERE (id=?);"),
        [&](sqlite3_stmt* aStatement) {
          return BindText(aStatement, 1, aHost) && BindInt64(aStatement, 2, aPort) &&
                 BindText(aStatement, 3, aUsername) && BindText(aStatement, 4, Password) &&
                 BindInt64(aStatement, 5, aServerID);
        });
  });
}

bool TNNTPDBThread::GetServerDate(const QString& aHost, TDateTime& aRsltDate) {
  aRsltDate = 0;
  const TCallScope Call(*this, TStatusRule::Quiet);
  return Call.Allowed() && ReadServerDate(aHost, aRsltDate);
}

bool TNNTPDBThread::UpdateServerDate(const QString& aHost, TDateTime aPrevDateTime, TNewsgroupList& aNewsGroupsList) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed()) return false;
  TDateTime Stored = 0;
  static_cast<void>(ReadServerDate(aHost, Stored));
  // Another list update ran since the caller read the date.
  if (Stored != aPrevDateTime) return false;
  const QString Now = DateTimeToDBText(FClock());
  if (!InTransaction([&] {
        return RunStatement(QStringLiteral("UPDATE servers SET ser_date=? WHERE (ser_name=?);"),
                            [&](sqlite3_stmt* aStatement) {
                              return BindText(aStatement, 1, Now) && BindText(aStatement, 2, aHost);
                            });
      }))
    return false;
  const int ServerID = ServerIDOf(aHost);
  if (ServerID <= 0) return false;
  TNewsgroupList StoredList;
  if (!ReadNewsgroupRows(QStringLiteral(" WHERE (ng_serverid=?)"),
                         [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, ServerID); }, StoredList))
    return false;

  bool AllInserted = true;
  const bool Committed = InTransaction([&] {
    TSQLiteStatement Insert;
    if (!PrepareStatement(QStringLiteral("INSERT INTO newsgroups (ng_serverid,ng_name,ng_allow,ng_subscribed,ng_date,"
                                         "ng_high,ng_low,ng_color,ng_update,ng_anntype) VALUES (?,?,?,?,?,?,?,?,?,?);"),
                          Insert))
      return AllInserted = false;
    for (int I = 0; I < aNewsGroupsList.Count() && AllInserted; ++I) {
      TNewsgroupInfo* Info = aNewsGroupsList[I];
      if (Info == nullptr) continue;
      const QString Name = Info->Newsgroup();
      const QString Date = DateTimeToDBText(Info->Date());
      AllInserted = !Terminated() && BindInt64(Insert, 1, ServerID) && BindText(Insert, 2, Name) &&
                    BindInt64(Insert, 3, Info->Allowed() ? 1 : 0) && BindInt64(Insert, 4, Info->Subscribed() ? 1 : 0) &&
                    BindText(Insert, 5, Date) && BindInt64(Insert, 6, Info->High()) &&
                    BindInt64(Insert, 7, Info->Low()) &&
                    BindInt64(Insert, 8, static_cast<quint32>(Info->Color()) & kColorMask) &&
                    BindInt64(Insert, 9, Info->Update()) && BindInt64(Insert, 10, Info->AnnType()) &&
                    StepStatement(Insert) == SQLITE_DONE;
      if (AllInserted) Info->SetID(static_cast<int>(SQLite3().sqlite3_last_insert_rowid(db)));
      ResetStatement(Insert);
      ClearStatementBindings(Insert);
    }
    return AllInserted;
  });
  if (!Committed || !AllInserted) return false;
  for (int I = 0; I < StoredList.Count(); ++I) aNewsGroupsList.AddInfoItem(*StoredList[I]);
  aNewsGroupsList.SortItems();
  return true;
}

// --- Newsgroups -----------------------------------------------------------------------------

int TNNTPDBThread::GetNewsgroupID(int aServerID, const QString& aNewsgroup) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed() || aServerID <= 0) return 0;
  return NewsgroupIDOf(aServerID, aNewsgroup);
}

bool TNNTPDBThread::SetNewsgroupSubscribed(const QString& aHost, const QString& aNewsgroup, bool aSubscribed,
                                           bool aDeleteMsg) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed()) return false;
  const int ID = NewsgroupIDOf(aHost, aNewsgroup);
  return ID > 0 && WriteSubscribed(ID, aSubscribed, aDeleteMsg);
}

bool TNNTPDBThread::SetNewsgroupSubscribed(int aNewsgroupID, bool aSubscribed, bool aDeleteMsg) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && aNewsgroupID > 0 && WriteSubscribed(aNewsgroupID, aSubscribed, aDeleteMsg);
}

bool TNNTPDBThread::SetNewsgroupDate(const QString& aHost, const QString& aNewsgroup, TDateTime aDate) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed()) return false;
  const int ServerID = ServerIDOf(aHost);
  // A newsgroup the known server lacks matches no row, which is no failure.
  return ServerID > 0 && WriteNewsgroupDate(NewsgroupIDOf(ServerID, aNewsgroup), aDate);
}

bool TNNTPDBThread::SetNewsgroupDate(int aNewsgroupID, TDateTime aDate) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() && WriteNewsgroupDate(aNewsgroupID, aDate);
}

TDateTime TNNTPDBThread::GetNewsgroupDate(const QString& aHost, const QString& aNewsgroup) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() ? ReadNewsgroupDate(NewsgroupIDOf(aHost, aNewsgroup)) : 0;
}

TDateTime TNNTPDBThread::GetNewsgroupDate(int aNewsgroupID) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  return Call.Allowed() ? ReadNewsgroupDate(aNewsgroupID) : 0;
}

bool TNNTPDBThread::GetNewsgroupSubscription(TNNTPSubscriptionInfoArray& aSubscriptionArray) {
  const TCallScope Call(*this, TStatusRule::Restoring);
  if (!Call.Allowed()) return false;
  bool Found = false;
  const qint64 Count =
      QueryInt(QStringLiteral("SELECT COUNT(*) FROM newsgroups WHERE (ng_subscribed=1);"), {}, Found);
  if (!Found || Count <= 0) return false;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT servers.id, servers.ser_name, servers.ser_username, "
                                       "servers.ser_password, servers.ser_port, newsgroups.ng_name, newsgroups.id "
                                       "FROM servers, newsgroups WHERE (servers.id = newsgroups.ng_serverid) AND "
                                       "(ng_subscribed = 1) ORDER BY servers.ser_name, newsgroups.ng_name;"),
                        Statement))
    return false;
  aSubscriptionArray.clear();
  aSubscriptionArray.resize(Count);
  for (qint64 Row = 0; Row < Count && !Terminated() && StepStatement(Statement) == SQLITE_ROW; ++Row) {
    TNNTPSubscriptionInfo& Info = aSubscriptionArray[Row];
    Info.ServerID = ColumnInt(Statement, 0);
    Info.host = ColumnText(Statement, 1);
    Info.username = ColumnText(Statement, 2);
    Info.password = DecryptStoredPassword(ColumnText(Statement, 3));
    Info.port = ColumnInt(Statement, 4);
    Info.newsgroup = ColumnText(Statement, 5);
    Info.NewsgroupID = ColumnInt(Statement, 6);
  }
  return true;
}

bool TNNTPDBThread::GetSubscriptionList(TNewsgroupList& aNewsgroupsList) {
  const TCallScope Call(*this, TStatusRule::Quiet);
  if (!Call.Allowed()) return false;
  static_cast<void>(ReadNewsgroupRows(QStringLiteral(" WHERE (ng_subscribed=1)"), {}, aNewsgroupsList));
  return aNewsgroupsList.Count() > 0 && !Terminated();
}

bool TNNTPDBThread::GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword,
                                     QString& aName, int& aPort, TColor& aColor, quint8& aType) {
  aHost.clear();
  aUsername.clear();
  aPassword.clear();
  aName.clear();
  aPort = 0;
  aColor = kNoColor;
  aType = 1;
  const TCallScope Call(*this, TStatusRule::Quiet);
  TNewsgroupInfo Info;
  if (!Call.Allowed() || !ReadNewsgroup(aID, Info)) return false;
  TSQLiteStatement Statement;
  if (Terminated() ||
      !PrepareStatement(QStringLiteral("SELECT ser_name,ser_username,ser_password,ser_port FROM servers WHERE (id=?);"),
                        Statement) ||
      !BindInt64(Statement, 1, Info.ServerID()) || StepStatement(Statement) != SQLITE_ROW)
    return false;
  aHost = ColumnText(Statement, 0);
  aUsername = ColumnText(Statement, 1);
  aPassword = DecryptStoredPassword(ColumnText(Statement, 2));
  aPort = ColumnInt(Statement, 3);
  aName = Info.Newsgroup();
  aColor = Info.Color();
  aType = Info.AnnType();
  return true;
}
