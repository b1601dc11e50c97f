// The nntp path of the fetch child thread: the news jobs by resource type (4 the
// server's group list, 5 headers, 6 article, 7 post, 8 the scheduled newsgroup
// check), over one NNTP
// connection kept while the entries go to the same server and log-in.
//
// Headers come with XHDR, one field per pass: the Message-IDs of the whole range
// first, then Subject, From and Date batch by batch, each batch stored at once so
// that the news tab sees the list grow.
#include <QBuffer>
#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>

#include "foundation/uDateTime.h"
#include "foundation/uNumberConversions.h"
#include "platform/net/MailHeaders.h"
#include "platform/net/NntpClient.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uFetchNewsStore.h"
#include "resources/elements/uFetchThreadOwner.h"
#include "resources/elements/uResourceElement.h"

namespace {

constexpr qint32 kNNTPListType = 4;
constexpr qint32 kNNTPHeadersType = 5;
constexpr qint32 kNNTPArticleType = 6;
constexpr qint32 kNNTPPostType = 7;
constexpr qint32 kNNTPCheckType = 8;
constexpr int kPostAcceptedCode = 240;

// The months each DelOldArticles value keeps.
constexpr int kArticleAgeMonths[] = {0, 1, 3, 6, 9, 12, 24, 36, 48, 60};

// An optional sign and digits, nothing else.
bool ParseArticleNumber(const QByteArray& aText, qint64& aNumber) {
  // The strict scan comes before the conversion because toLongLong skips surrounding blanks: "+12"
  // gives 12, while "12 ", "-" and an empty text are refused. A number too large for 64 bits
  // passes the scan and is refused through Ok.
  if (aText.isEmpty()) return false;
  qsizetype Start = aText[0] == '+' || aText[0] == '-' ? 1 : 0;
  if (Start == aText.size()) return false;
  for (qsizetype I = Start; I < aText.size(); ++I)
    if (aText[I] < '0' || aText[I] > '9') return false;
  bool Ok = false;
  aNumber = aText.toLongLong(&Ok);
  return Ok;
}

}  // namespace

// A sixteenth of the headers, but no fewer than 200: 16000 headers give batches of 1000, and 3000
// give 200, since 3000 / 16 is 187.
qint32 NNTPHeaderBatchSize(qint32 aTotal) { return aTotal / 16 > 200 ? aTotal / 16 : 200; }

// Adds the stored share of the headers, scaled to 75 steps, to the progress of the Message-ID
// pass. Two batches of 1000 out of 16000 give 9.375, so 9 steps. The last batch counts as a full
// one, so 100 headers in a batch of 200 would give 150 steps, which the cap at 100 absorbs.
qint32 NNTPHeaderProgress(qint32 aCount, qint32 aBatch, qint32 aTotal) {
  if (aTotal <= 0) return 100;
  // Single precision, as the progress was always computed: the same counts give
  // the same steps.
  const double Share = static_cast<double>(aCount) * aBatch / aTotal * 75;
  const auto Steps = static_cast<qint32>(static_cast<float>(Share));
  return qMin(100, kNNTPFirstPassProgress + Steps);
}

// Zero means that no age limit applies: for a setting outside 1 to 9, which also keeps the table
// index in range, and for a time that can't be converted. A setting of 4 goes back nine months.
TDateTime NNTPArticleAgeCutOff(int aDelOldArticles, TDateTime aNow) {
  if (aDelOldArticles < 1 || aDelOldArticles > 9) return 0;
  const QDateTime Now = QDateTimeFromUTCDateTime(aNow);
  if (!Now.isValid()) return 0;
  return UTCDateTimeFromQDateTime(Now.addMonths(-kArticleAgeMonths[aDelOldArticles]));
}

// Returns the percentage once it is at least ten above the last one reported, and -1 for nothing
// to report. With 20 reported last, 250 of 1000 bytes give 25 and so -1, while 300 give 30. The
// caller has to keep the returned value as the next aLast.
qint32 SendProgressStep(qint64 aSent, qint64 aTotal, qint32 aLast) {
  if (aTotal <= 0) return -1;
  const float Share = static_cast<float>(static_cast<double>(aSent) / aTotal * 100);
  const auto Percent = qMin<qint32>(100, static_cast<qint32>(std::round(Share)));
  return Percent >= aLast + 10 ? Percent : -1;
}

// --- State ------------------------------------------------------------------------------

void TDownloadManagerChildThread::SetNNTP_Status(quint8 aValue) {
  if (aValue == FNNTP_Status) return;
  // A stop sticks: later passes and arriving lines can't overwrite it, and this setter leaves it
  // just for the idle status. Callers therefore read FNNTP_Status again after setting it.
  // ResetNNTPState and the start of the header job assign the field directly and get past this
  // rule.
  if (FNNTP_Status == NNTP_STATUS_STOPPED && aValue != NNTP_STATUS_IDLE) return;
  FNNTP_Status = aValue;
}

// Forgets what belonged to the old connection. With the selected group's name cleared, the next
// SelectNewsgroup sends GROUP even when it isn't forced, which a new session needs because it has
// no group selected.
void TDownloadManagerChildThread::ResetNNTPState() {
  FNNTP_SelectedNewsGroupID = 0;
  FNNTP_SelectedNewsGroup.clear();
  FNNTP_ServerID = 0;
  FNNTP_MsgHigh = 0;
  FNNTP_MsgLow = 0;
  FNNTP_XHDRLow = 0;
  FNNTP_Status = NNTP_STATUS_IDLE;
}

bool TDownloadManagerChildThread::ReadNNTPLogin(QString& aUsername, QString& aPassword) {
  bool Given = false;
  WithCurrentItem([&](TResourceListItem& aItem) { Given = aItem.GetResourceNNTPLogin(aUsername, aPassword); });
  // Both texts are cleared on failure so that a half-filled log-in can't reach the connection
  // settings.
  if (!Given) {
    aUsername.clear();
    aPassword.clear();
  }
  return Given;
}

void TDownloadManagerChildThread::ResetHeaderEntries() {
  for (qsizetype I = FHeaderArray.size() - 1; I >= 0; --I) {
    if (Terminated()) return;
    FHeaderArray[I] = TNNTPHeaderInfo();
  }
}

void TDownloadManagerChildThread::ClearHeaderArray() {
  // The decoding workers write into the entries: they end first.
  FNNTP_Decodings.clear();
  FNNTP_PassValues.clear();
  FNNTP_AheadFields.clear();
  FHeaderArray.clear();
}

// A refusal, such as an unknown article, is recorded and leaves the connection and its selected
// group in use. Just a lost connection clears FConnected and the news state.
void TDownloadManagerChildThread::NoteNNTPFailure(const QString& aMessage) {
  AppendError(aMessage);
  if (FNNTP && !FNNTP->Connected()) {
    // The server or a stop ended the connection: the next pass connects anew.
    FConnected.store(false);
    ResetNNTPState();
  }
}

void TDownloadManagerChildThread::ReportSendProgress(qint64 aSent) {
  if (!FSendWorkStatus) return;
  // FArticleLen is the total and FArticlePrcnt the last step reported, so both have to be right
  // for the current article before its post begins.
  const qint32 Step = SendProgressStep(aSent, FArticleLen, FArticlePrcnt);
  if (Step < 0) return;
  FArticlePrcnt = Step;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.SendResourceStatus(Step); });
}

// --- Connecting and the process step ---------------------------------------------------------

bool TDownloadManagerChildThread::ConnectNNTP() {
  FLastErrorMessage.clear();
  net::TNntpSettings Settings;
  // Every news entry brings the log-in of its server's stored record; an address
  // never carries one.
  static_cast<void>(ReadNNTPLogin(Settings.User, Settings.Password));
  {
    // The address is read under its lock, and the lock is let go before the slow work of
    // connecting.
    TCSGuard Guard(&ConnectionCS);
    if (!Guard || !FURI) return false;
    Settings.Host = FURI->Host();
    Settings.Port = FURI->RealPort();
  }
  // On the NNTPS port TLS starts with the connection itself, before any news command.
  Settings.ImplicitTls = Settings.Port == net::kNntpsPort;
  // The same certificate rule as every other client of the program.
  Settings.Socket.Tls.VerifyPeer = [this](const net::TPeerCertificate& aPeer) {
    return SSLIOHandlerCertVerify(aPeer, false);
  };
  // One configured time-out serves both connecting and reading; zero or less leaves the client's
  // own defaults.
  if (FConfig.HTTP_cfg.ReadTimeOut > 0) {
    Settings.Socket.ConnectTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
    Settings.Socket.ReadTimeoutMs = FConfig.HTTP_cfg.ReadTimeOut;
  }
  net::TNntpClient* Client = ReuseClient(FNNTP, [this](net::TNntpClient& aMade) {
    // NNTPClientWork answers false to end an exchange, which is how a stop reaches a transfer that
    // is under way. The progress callback has no say in that and answers true.
    aMade.Work() = [this](net::TWorkDirection, qint64) { return NNTPClientWork(); };
    aMade.Progress() = [this](qint64 aSent, qint64) {
      ReportSendProgress(aSent);
      return true;
    };
  });
  if (Client == nullptr) return false;
  // Assigned outside the callback setup so that a reused client also gets the host, log-in and
  // time-outs of the current entry.
  Client->Settings() = Settings;
  // This has to come before the server is stored below, since it zeroes FNNTP_ServerID. Without a
  // store that ID stays 0.
  ResetNNTPState();
  if (!Connected(Client->Connect())) return false;
  IFetchNewsStore* Store = FOwner != nullptr ? FOwner->NewsStore() : nullptr;
  TURI Server;
  Server.SetURI(ConnectionURIText());
  FNNTP_ServerID = Store != nullptr ? Store->NNTP_StoreServer(Server) : 0;
  return true;
}

// Handles one queue entry: takes it, replaces the connection if it doesn't fit, runs the job,
// hands over the outcome and asks for the next entry. A failed job takes the same way out, so one
// bad entry doesn't hold up the queue.
void TDownloadManagerChildThread::ProcessNNTP() {
  if (!TakeFetchEntry()) return;
  bool Differs = EntryNeedsOtherConnection();
  // The same server under another log-in (its record changed since the
  // connection was made) needs a connection of its own.
  if (!Differs) {
    QString User;
    QString Password;
    if (ReadNNTPLogin(User, Password)) {
      // The client is looked at under the clients' lock. If the lock isn't obtained, Differs stays
      // false and the present connection is kept.
      TCSGuard Guard(&ClientsCS);
      Differs = Guard && FNNTP && (FNNTP->Settings().User != User || FNNTP->Settings().Password != Password);
    }
  }
  // The old clients are freed before connecting, so the new connection is made from the new
  // entry's settings and not from the old log-in.
  if (Differs) {
    DisconnectProtocol(true);
    FreeProtocolClients();
    ConnectCurrentResource(false);
  }
  EmptyResultStream();
  if (FConnected.load() && FetchNNTP()) {
    HandOverStatus(RES_STATUS_PROCESSING);
  } else {
    HandOverFailure(RES_STATUS_DOWNLOAD_ERROR);
  }
  SetPriority(win::TThreadPriority::tpNormal);
  RequestNextResource();
}

bool TDownloadManagerChildThread::FetchNNTP() {
  if (StopRequested()) return false;
  qint32 ResourceType = 0;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.GetResourceNNTPInfo(ResourceType); });
  TakeEntryAddress();
  // An earlier job may have lost the connection while the client object stayed, so the object, its
  // connection and the flag are all checked.
  if (!FNNTP || !FNNTP->Connected() || !FConnected.load()) {
    FConnected.store(ConnectNNTP());
    if (!FConnected.load()) return false;
  }
  // Taken after connecting, so the time recorded for the entry covers the job alone. It is
  // recorded for failed jobs as well.
  const TDateTime RequestTime = Now();
  bool Result = false;
  switch (ResourceType) {
    case kNNTPListType: Result = NNTPFetchNewsgroupList(); break;
    case kNNTPHeadersType: Result = NNTPFetchHeaders(); break;
    case kNNTPArticleType: Result = NNTPFetchArticle(); break;
    case kNNTPPostType: Result = NNTPPostArticle(); break;
    case kNNTPCheckType: Result = NNTPCheckNewsgroup(); break;
    default: AppendError(QStringLiteral("no news job of type %1").arg(ResourceType)); break;
  }
  SetCurrentResourceTime(RequestTime, Now());
  return Result;
}

bool TDownloadManagerChildThread::ReadNNTPEntry(qint32& aNewsgroupID, bool& aMustRefresh) {
  QString EntryHost;
  QString Newsgroup;
  bool Read = false;
  WithCurrentItem([&](TResourceListItem& aItem) {
    Read = aItem.GetResourceNNTPHeadersInfo(EntryHost, Newsgroup, aNewsgroupID, aMustRefresh);
  });
  // SelectNewsgroup and HeaderBlock work from these two fields, so this has to run before them. If
  // the entry can't be read they become empty, and SelectNewsgroup then fails on the empty group
  // name.
  FRscHost = EntryHost;
  FRscNewsgroup = Newsgroup;
  return Read;
}

bool TDownloadManagerChildThread::SelectNewsgroup(bool aForce) {
  IFetchNewsStore* Store = FOwner != nullptr ? FOwner->NewsStore() : nullptr;
  if (!FNNTP || Store == nullptr || FRscNewsgroup.isEmpty()) {
    if (Store == nullptr) AppendError(QStringLiteral("there is no news database"));
    return false;
  }
  // Without force, a group already selected on this connection costs no exchange, but
  // FNNTP_GroupHigh and FNNTP_GroupLow stay as they were when it was selected. Jobs that work from
  // these numbers have to force.
  if (!aForce && FNNTP_SelectedNewsGroup == FRscNewsgroup) return true;
  net::TNntpGroup Group;
  const net::TNetResult Result = FNNTP->Group(FRscNewsgroup.toUtf8(), Group);
  if (!Result.Ok()) {
    NoteNNTPFailure(Result.Message);
    return false;
  }
  FNNTP_GroupHigh = Group.High;
  FNNTP_GroupLow = Group.Low;
  const qint32 ID = Store->NNTP_GetNewsgroupID(FNNTP_ServerID, FRscNewsgroup);
  // Leaves before the group is noted as selected, so a later call asks the server and the database
  // again.
  if (ID <= 0) {
    AppendError(QStringLiteral("the news database does not know the group %1").arg(FRscNewsgroup));
    return false;
  }
  // Name and ID are set together and after both lookups succeeded, so a matching name means that
  // the ID belongs to it.
  FNNTP_SelectedNewsGroup = FRscNewsgroup;
  FNNTP_SelectedNewsGroupID = ID;
  return true;
}

bool TDownloadManagerChildThread::NNTPClientWork() {
  // A stop is acted on once. After that the callback lets traffic pass, and the jobs see the stop
  // through the status.
  if (FNNTP_Status == NNTP_STATUS_STOPPED) return true;
  if (StopRequested()) {
    // The exchange ends here and the connection with it.
    SetNNTP_Status(NNTP_STATUS_STOPPED);
    FConnected.store(false);
    return false;
  }
  return true;
}

// --- The group list -----------------------------------------------------------------------------

bool TDownloadManagerChildThread::NNTPFetchNewsgroupList() {
  if (StopRequested()) {
    SetNNTP_Status(NNTP_STATUS_STOPPED);
    return false;
  }
  if (FNewsGroupsList) {
    FNewsGroupsList->ClearAndFree();
  } else {
    FNewsGroupsList = std::make_unique<TNewsgroupList>();
  }
  // Zero asks for the full list with LIST; a date asks with NEWGROUPS for the groups created since
  // then.
  TDateTime ListDate = 0;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.GetResourceNNTPNewsgroupsListInfo(ListDate); });
  const auto Each = [this](const net::TNntpGroup& aGroup) {
    return NNTPClientNewsgroupList(aGroup.Name, aGroup.Low, aGroup.High);
  };
  // Only the groups made since the last list, when there was one.
  const net::TNetResult Listed = ListDate != 0 ? FNNTP->NewGroups(QDateTimeFromUTCDateTime(ListDate), Each)
                                               : FNNTP->List(Each);
  if (!Listed.Ok()) {
    NoteNNTPFailure(Listed.Message);
    return false;
  }
  if (StopRequested()) return false;
  // An empty answer is a success that leaves the entry's list alone, as when no group was created
  // since the last list.
  if (FNewsGroupsList->Count() > 0) {
    WithCurrentItem([&](TResourceListItem& aItem) { aItem.SetResourceNewsgroupsList(*FNewsGroupsList); });
    FNewsGroupsList->ClearAndFree();
  }
  return true;
}

bool TDownloadManagerChildThread::NNTPClientNewsgroupList(const QByteArray& aNewsgroup, qint64 aLow, qint64 aHigh) {
  if (StopRequested()) {
    SetNNTP_Status(NNTP_STATUS_STOPPED);
    return false;
  }
  // AddInfoItem takes the high number before the low one, the reverse of this method's own
  // parameters.
  FNewsGroupsList->AddInfoItem(QString::fromUtf8(aNewsgroup), aHigh, aLow);
  return true;
}

// --- The header job --------------------------------------------------------------------------

qint64 TDownloadManagerChildThread::GetStoredMaxArticleNumber() {
  IFetchNewsStore* Store = FOwner != nullptr ? FOwner->NewsStore() : nullptr;
  // Zero stands for nothing stored, and NNTPFetchHeaders then looks for another starting point.
  if (Store == nullptr || FNNTP_SelectedNewsGroupID <= 0) return 0;
  return Store->NNTP_MaxArticleNumber(FNNTP_SelectedNewsGroupID);
}

// Deletes in two steps, by article number and then by age. The age step is left out when the
// setting gives no cut-off, and that counts as success.
bool TDownloadManagerChildThread::DeleteOldArticles(qint64 aArtNumber) {
  IFetchNewsStore* Store = FOwner != nullptr ? FOwner->NewsStore() : nullptr;
  if (Store == nullptr || FNNTP_SelectedNewsGroupID <= 0) return false;
  if (!Store->NNTP_DeleteArticles(FNNTP_SelectedNewsGroupID, aArtNumber)) return false;
  const TDateTime CutOff = NNTPArticleAgeCutOff(Store->NNTPConfig().DelOldArticles, Now());
  return CutOff == 0 || Store->NNTP_DeleteArticlesByDate(FNNTP_SelectedNewsGroupID, CutOff);
}

// For a group with nothing stored, finds where the articles young enough to keep begin. NEWNEWS
// lists Message-IDs without numbers, so HEAD on the first one is used to learn its number. Zero
// means that no start was found, and the header job then begins at the group's low number.
qint64 TDownloadManagerChildThread::NNTPFindStartMessageID(TDateTime aAge) {
  if (aAge == 0 || !FNNTP || !FNNTP->HasCapability("NEWNEWS")) return 0;
  QList<QByteArray> IDs;
  const net::TNetResult Asked =
      FNNTP->NewNews(FRscNewsgroup.toUtf8(), QDateTimeFromUTCDateTime(aAge), IDs);
  if (!Asked.Ok()) {
    NoteNNTPFailure(Asked.Message);
    return 0;
  }
  if (IDs.isEmpty()) return 0;
  QByteArray Head;
  const net::TNetResult Headed = FNNTP->Head(IDs.first(), Head);
  if (!Headed.Ok()) {
    NoteNNTPFailure(Headed.Message);
    return 0;
  }
  // "221 <number> <message id>": the number comes first. The download starts at
  // that article, so the number before it counts as the highest one stored.
  const QByteArray Reply = FNNTP->LastReply();
  const qsizetype Blank = Reply.indexOf(' ');
  if (Blank < 0) return 0;
  // A reply of "3000 <id>" gives 2999, from which the header job starts at 3000. A server that
  // answers with number 0 gives no start.
  const qint64 First = SafeStrToInt64(QString::fromLatin1(Reply.left(Blank)));
  return First > 0 ? First - 1 : 0;
}

// Counts the entries that have a Message-ID, since articles missing on the server leave gaps in
// the array. While FNNTP_Min_idx is above FNNTP_Max_idx, no line has arrived and the whole array
// is scanned. The result sets the batch size and the progress steps.
qint32 TDownloadManagerChildThread::CountHeaderEntries() {
  qint32 From = 0;
  qint32 To = static_cast<qint32>(FHeaderArray.size()) - 1;
  if (FNNTP_Max_idx >= FNNTP_Min_idx) {
    From = FNNTP_Min_idx;
    To = FNNTP_Max_idx;
  }
  qint32 Count = 0;
  for (qint32 I = From; I <= To && I < FHeaderArray.size(); ++I)
    if (!FHeaderArray[I].MessageID.isEmpty()) ++Count;
  return Count;
}

// Builds the next XHDR range holding aBatch known articles and moves aPos to the first of them.
// With articles 100, 103 and 104, a base of 100 and a batch of 2, the first range is "100-103" and
// aLast is 3. Called again from 4, it gives the open range "104-" with aLast at -1, which tells
// the caller that this batch is the last. False means that no article is left.
bool TDownloadManagerChildThread::NextHeaderRange(qint32& aPos, qint32 aEnd, qint32 aBatch, QByteArray& aRange,
                                                  qint32& aLast) {
  while (aPos < aEnd && FHeaderArray[aPos].MessageID.isEmpty()) ++aPos;
  if (aPos >= aEnd) return false;
  aRange = QByteArray::number(FHeaderArray[aPos].Number) + '-';
  aLast = -1;
  qint32 Counted = 0;
  for (qint32 I = aPos; I < aEnd; ++I) {
    if (FHeaderArray[I].MessageID.isEmpty()) continue;
    if (++Counted == aBatch) {
      aLast = I;
      aRange += QByteArray::number(FHeaderArray[I].Number);
      break;
    }
  }
  return true;
}

// Runs one field pass, choosing the field by the status the previous pass left: Message-ID,
// Subject, From, Date, then Message-ID again. A "sent" status counts like an arrived one, so a
// pass that brought no lines still leads on to the next field.
bool TDownloadManagerChildThread::NNTPNextXHDRPass(const QByteArray& aRange) {
  if (StopRequested()) {
    SetNNTP_Status(NNTP_STATUS_STOPPED);
    return false;
  }
  if (FNNTP_Status == NNTP_STATUS_STOPPED) return false;
  if (!FNNTP || !FNNTP->Connected() || !FConnected.load()) {
    FConnected.store(ConnectNNTP());
    if (!FConnected.load() || !SelectNewsgroup(false)) return false;
  }
  QByteArray Field;
  quint8 Sent = 0;
  switch (FNNTP_Status) {
    case NNTP_STATUS_IDLE:
    case NNTP_STATUS_DATE:
    case NNTP_STATUS_DATE_SENT:
      Field = "Message-ID";
      Sent = NNTP_STATUS_MSGID_SENT;
      break;
    case NNTP_STATUS_MSGID_SENT:
    case NNTP_STATUS_MSGID:
      Field = "Subject";
      Sent = NNTP_STATUS_SUBJECT_SENT;
      break;
    case NNTP_STATUS_SUBJECT_SENT:
    case NNTP_STATUS_SUBJECT:
      Field = "From";
      Sent = NNTP_STATUS_FROM_SENT;
      break;
    case NNTP_STATUS_FROM_SENT:
    case NNTP_STATUS_FROM:
      Field = "Date";
      Sent = NNTP_STATUS_DATE_SENT;
      break;
    default: return false;
  }
  // Set before the reply is read, because NNTPClientXHDREntry tells from the status which field
  // its lines belong to. The setter ignores the value after a stop, hence the check that follows.
  SetNNTP_Status(Sent);
  if (!FConnected.load() || FNNTP_Status == NNTP_STATUS_STOPPED) return false;
  const auto Each = [this](const QByteArray& aNumber, const QByteArray& aValue) {
    return NNTPClientXHDREntry(aNumber, aValue);
  };
  // A pass the batch sent ahead on this connection is only read.
  const bool Ahead = !FNNTP_AheadFields.isEmpty() && FNNTP_AheadFields.first() == Field &&
                     FNNTP_AheadRange == aRange && FNNTP->PendingXhdr() == FNNTP_AheadFields.size();
  // The list has to shrink with each reply read, as its length is compared with the client's
  // pending replies in the next pass. On a mismatch of field, range or count the list is dropped
  // and the pass sends its own request.
  if (Ahead) {
    FNNTP_AheadFields.removeFirst();
  } else {
    FNNTP_AheadFields.clear();
  }
  // Values left by a pass that broke off must not be decoded as the next field.
  FNNTP_PassValues.clear();
  const net::TNetResult Result = Ahead ? FNNTP->ReadXhdr(Each) : FNNTP->Xhdr(Field, aRange, Each);
  if (!Result.Ok()) {
    NoteNNTPFailure(Result.Message);
    return false;
  }
  // Sent + 1 is taken as the arrived status of the same field, so the constants must keep that
  // spacing. Message-IDs are written straight into the entries and need no decoding.
  if (Sent != NNTP_STATUS_MSGID_SENT) StartNNTPDecoding(static_cast<quint8>(Sent + 1));
  return !Terminated();
}

// Sends the three requests of a batch before reading the first reply, which saves waiting for a
// round trip between passes. The fields have to go out in the order in which NNTPNextXHDRPass asks
// for them, since the replies come back in that order.
void TDownloadManagerChildThread::SendNNTPBatchPasses(const QByteArray& aRange) {
  FNNTP_AheadFields.clear();
  FNNTP_AheadRange = aRange;
  // With replies still pending, new requests would queue behind them and the count check in
  // NNTPNextXHDRPass would no longer fit, so nothing is sent ahead.
  if (!FNNTP || !FNNTP->Connected() || !FConnected.load() || FNNTP_Status == NNTP_STATUS_STOPPED ||
      FNNTP->PendingXhdr() != 0)
    return;
  for (const QByteArray& Field : {QByteArray("Subject"), QByteArray("From"), QByteArray("Date")}) {
    // What did not go out here the pass sends itself.
    if (!FNNTP->SendXhdr(Field, aRange).Ok()) return;
    FNNTP_AheadFields.append(Field);
  }
}

// Hands the values of one pass to workers and returns at once, so the next field can be read
// meanwhile. Workers of different passes may be on the same entry, but they write different
// fields, and the reading thread touches just Number, Flags and Used then.
void TDownloadManagerChildThread::StartNNTPDecoding(quint8 aArrived) {
  auto Decoding = std::make_unique<TNNTPDecoding>();
  Decoding->Values = std::move(FNNTP_PassValues);
  FNNTP_PassValues.clear();
  std::vector<TNNTPRawValue>& Values = Decoding->Values;
  // A number the server sent twice keeps its last value, as when each line was
  // decoded in turn; and no two workers write the same entry.
  const bool Ascending =
      std::adjacent_find(Values.cbegin(), Values.cend(), [](const TNNTPRawValue& aLeft, const TNNTPRawValue& aRight) {
        return aLeft.Index >= aRight.Index;
      }) == Values.cend();
  // Strictly rising indexes can't repeat, so the usual case skips this. Otherwise the walk goes
  // from the back: for indexes 5, 6, 5 the last 5 is kept and the first is set to -1, which the
  // workers pass over.
  if (!Ascending) {
    std::vector<bool> Seen(static_cast<std::size_t>(FHeaderArray.size()));
    for (auto Value = Values.rbegin(); Value != Values.rend(); ++Value) {
      const auto Index = static_cast<std::size_t>(Value->Index);
      if (Seen[Index]) Value->Index = -1;
      Seen[Index] = true;
    }
  }
  // The workers write through this plain pointer, so FHeaderArray must not be resized, cleared or
  // copied-on-write until they have finished.
  TNNTPHeaderInfo* const Entries = FHeaderArray.data();
  // Points to the heap object and not to the local owner, so it stays valid when the owner is
  // moved into FNNTP_Decodings below.
  const TNNTPDecoding* const Raw = Decoding.get();
  Decoding->Work =
      std::make_unique<TSpreadWork>(static_cast<qsizetype>(Values.size()), [Raw, Entries, aArrived](qsizetype aItem) {
        const TNNTPRawValue& Value = Raw->Values[static_cast<std::size_t>(aItem)];
        if (Value.Index < 0) return;
        TNNTPHeaderInfo& Entry = Entries[Value.Index];
        switch (aArrived) {
          case NNTP_STATUS_SUBJECT: Entry.Subject = net::DecodeMailHeader(Value.Value); break;
          case NNTP_STATUS_FROM: (void)net::ParseMailbox(Value.Value, Entry.From_name, Entry.From_address); break;
          default: Entry.Date = UTCToLocal(UTCDateTimeFromQDateTime(net::ParseMailDate(Value.Value))); break;
        }
      });
  FNNTP_Decodings.push_back(std::move(Decoding));
}

// Has to run before HeaderBlock copies the entries, or texts and dates still being written would
// be read.
void TDownloadManagerChildThread::FinishNNTPDecoding() {
  for (const std::unique_ptr<TNNTPDecoding>& Decoding : FNNTP_Decodings) Decoding->Work->Finish();
  FNNTP_Decodings.clear();
}

bool TDownloadManagerChildThread::NNTPClientXHDREntry(const QByteArray& aMsg, const QByteArray& aHeaderData) {
  quint8 Arrived = 0;
  // The first line of a pass moves the status from sent to arrived; the later lines find it there
  // already.
  switch (FNNTP_Status) {
    case NNTP_STATUS_MSGID_SENT:
    case NNTP_STATUS_MSGID: Arrived = NNTP_STATUS_MSGID; break;
    case NNTP_STATUS_SUBJECT_SENT:
    case NNTP_STATUS_SUBJECT: Arrived = NNTP_STATUS_SUBJECT; break;
    case NNTP_STATUS_FROM_SENT:
    case NNTP_STATUS_FROM: Arrived = NNTP_STATUS_FROM; break;
    case NNTP_STATUS_DATE_SENT:
    case NNTP_STATUS_DATE: Arrived = NNTP_STATUS_DATE; break;
    default: return false;
  }
  if (StopRequested() || FHeaderArray.isEmpty()) {
    SetNNTP_Status(NNTP_STATUS_STOPPED);
    return false;
  }
  if (FNNTP_Status == NNTP_STATUS_STOPPED) return false;
  SetNNTP_Status(Arrived);
  qint64 Number = 0;
  // Numbers outside the range set up by the job are refused. An open range can bring articles
  // posted after GROUP was answered, which lie above FNNTP_MsgHigh and have no entry.
  if (!ParseArticleNumber(aMsg, Number) || Number < FNNTP_XHDRLow || Number > FNNTP_MsgHigh) return false;
  // With a base of 3000, article 3005 lands in entry 5.
  const qint64 Index = Number - FNNTP_HeaderBase;
  if (Index < 0 || Index >= FHeaderArray.size()) return false;
  const auto I = static_cast<qint32>(Index);
  TNNTPHeaderInfo& Entry = FHeaderArray[I];
  Entry.Number = static_cast<int>(Number);
  Entry.Flags = 0;
  switch (Arrived) {
    case NNTP_STATUS_MSGID:
      // The bounds move in the Message-ID pass alone; the field passes work within them.
      FNNTP_Min_idx = qMin(FNNTP_Min_idx, I);
      FNNTP_Max_idx = qMax(FNNTP_Max_idx, I);
      Entry.MessageID = QString::fromLatin1(aHeaderData);
      Entry.Used = false;
      break;
    default:
      // Decoded once the pass is read (StartNNTPDecoding).
      FNNTP_PassValues.push_back({I, aHeaderData});
      // Marks the entry as ready for HeaderBlock, which leaves out those that just have a
      // Message-ID.
      Entry.Used = true;
      break;
  }
  return !Terminated();
}

namespace {

// A text of its own: a block is freed on the store's thread, and Qt drops a shared
// text's count in its own uninstrumented code, which the thread sanitizer cannot
// see order the free after this thread's last use.
QString OwnCopy(const QString& aText) { return aText.isNull() ? QString() : QString(aText.constData(), aText.size()); }

// The plain copy still shares its texts with the source, so each text is then replaced. A new text
// field in TNNTPHeaderInfo needs its own line here.
TNNTPHeaderInfo OwnCopy(const TNNTPHeaderInfo& aHeader) {
  TNNTPHeaderInfo Copy = aHeader;
  Copy.Subject = OwnCopy(aHeader.Subject);
  Copy.From_name = OwnCopy(aHeader.From_name);
  Copy.From_address = OwnCopy(aHeader.From_address);
  Copy.MessageID = OwnCopy(aHeader.MessageID);
  return Copy;
}

}  // namespace

// Copies a part of the array into a block that the store can work on while the next passes go on
// filling the array. The names of server and group go along when the ID is 0, because the block
// then has nothing else to identify the group.
TNNTPHeaderBlock TDownloadManagerChildThread::HeaderBlock(qint32 aNewsgroupID, qint32 aFirst, qint32 aLast,
                                                          qint64 aMaxArticle) const {
  TNNTPHeaderBlock Block;
  Block.NewsgroupID = aNewsgroupID;
  if (aNewsgroupID == 0) {
    Block.Server = OwnCopy(FRscHost);
    Block.Newsgroup = OwnCopy(FRscNewsgroup);
  }
  Block.MaxArticle = aMaxArticle;
  // Only the entries that got their fields: the others would not be stored.
  for (qint32 I = qMax(aFirst, 0); I <= aLast && I < FHeaderArray.size(); ++I)
    if (FHeaderArray[I].Used) Block.Headers.append(OwnCopy(FHeaderArray[I]));
  return Block;
}

bool TDownloadManagerChildThread::NNTPFetchHeaders() {
  bool Result = false;
  bool Complete = true;  // no pass or batch ended early for an error
  {
    if (StopRequested()) {
      // A stop must not outlast the job, or the next one would find the stopped status and give
      // up.
      SetNNTP_Status(NNTP_STATUS_IDLE);
      return false;
    }
    IFetchNewsStore* Store = FOwner != nullptr ? FOwner->NewsStore() : nullptr;
    qint32 NewsgroupID = 0;
    bool MustRefresh = false;
    ReadNNTPEntry(NewsgroupID, MustRefresh);
    // GROUP every time: a connection kept from an earlier job would otherwise
    // report the numbers the group had then.
    if (!SelectNewsgroup(true) || StopRequested()) {
      SetNNTP_Status(NNTP_STATUS_IDLE);
      return false;
    }
    ClearHeaderArray();
    FNNTP_MsgHigh = FNNTP_GroupHigh;
    FNNTP_MsgLow = FNNTP_GroupLow;
    const TDateTime Started = Now();
    // An empty group, reported with its high number below the low one, skips the fetch but still
    // counts as complete and is dated below.
    if (FNNTP_MsgHigh >= 0 && FNNTP_MsgLow >= 0 && FNNTP_MsgHigh >= FNNTP_MsgLow) {
      (void)DeleteOldArticles(FNNTP_MsgLow);
      // Start is the highest number treated as already stored. A refresh begins at 0 and so
      // fetches the whole group again, up to the range limit.
      qint64 Start = MustRefresh ? 0 : GetStoredMaxArticleNumber();
      if (Start == 0 && !MustRefresh && Store != nullptr)
        Start = NNTPFindStartMessageID(NNTPArticleAgeCutOff(Store->NNTPConfig().DelOldArticles, Now()));
      if (Start < FNNTP_MsgHigh) {
        // With Start at 2999 and a group low of 100, the range begins at 3000; if the server now
        // begins at 4000, it begins there. The next line keeps the newest kMaxNNTPHeaderRange
        // numbers, which bounds the memory taken by the array.
        FNNTP_XHDRLow = Start < 1 ? FNNTP_MsgLow : qMax(Start + 1, FNNTP_MsgLow);
        FNNTP_XHDRLow = qMax(FNNTP_XHDRLow, FNNTP_MsgHigh - kMaxNNTPHeaderRange + 1);
        // One entry per article number of the range asked; the numbers below it
        // are never filled.
        FNNTP_HeaderBase = FNNTP_XHDRLow;
        FHeaderArray.resize(FNNTP_MsgHigh - FNNTP_HeaderBase + 1);
        ResetHeaderEntries();
        const QByteArray OpenRange = QByteArray::number(FNNTP_XHDRLow) + '-';
        // The stored articles go after GROUP has succeeded and there is something to fetch, so an
        // unreachable server doesn't empty the group.
        if (MustRefresh && NewsgroupID > 0 && Store != nullptr) (void)Store->NNTP_DeleteArticles(NewsgroupID);
        // Idle makes the first pass ask for the Message-IDs.
        FNNTP_Status = NNTP_STATUS_IDLE;
        // Started inside out so that the first line sets both bounds; while they stay like this,
        // no article has arrived.
        FNNTP_Min_idx = std::numeric_limits<qint32>::max();
        FNNTP_Max_idx = std::numeric_limits<qint32>::min();
        if (!NNTPNextXHDRPass(OpenRange)) {
          Complete = false;
        } else if (FNNTP_Status != NNTP_STATUS_STOPPED) {
          WithCurrentItem([](TResourceListItem& aItem) { aItem.SendNNTPHeadersAvailable(kNNTPFirstPassProgress); });
          const qint32 Total = CountHeaderEntries();
          const qint32 Batch = NNTPHeaderBatchSize(Total);
          const bool AnyEntry = FNNTP_Max_idx >= FNNTP_Min_idx;
          qint32 Pos = AnyEntry ? FNNTP_Min_idx : 0;
          const qint32 End = AnyEntry ? FNNTP_Max_idx + 1 : static_cast<qint32>(FHeaderArray.size());
          qint32 Count = 0;
          // The block handed over last: it is reported once committed, while the
          // next block's passes run.
          std::future<bool> InFlight;
          // Waits for the block in flight and reports it. Calling get leaves the future invalid,
          // so a block is counted once and a further call returns true without waiting.
          const auto Committed = [&] {
            if (!InFlight.valid()) return true;
            if (!InFlight.get()) {
              AppendError(QStringLiteral("the headers of %1 could not be stored").arg(FRscNewsgroup));
              if (FNNTP_Status != NNTP_STATUS_STOPPED) Complete = false;
              return false;
            }
            ++Count;
            const qint32 Progress = NNTPHeaderProgress(Count, Batch, Total);
            if (StopRequested()) {
              SetNNTP_Status(NNTP_STATUS_STOPPED);
            } else {
              WithCurrentItem([&](TResourceListItem& aItem) { aItem.SendNNTPHeadersAvailable(Progress); });
            }
            return true;
          };
          // Each turn fetches one batch while the store may still be writing the previous one.
          while (Pos >= 0 && Pos < End && !StopRequested() && FNNTP_Status != NNTP_STATUS_STOPPED && !Terminated()) {
            QByteArray Range;
            qint32 Last = -1;
            if (!NextHeaderRange(Pos, End, Batch, Range, Last)) break;
            // After a batch the status stands at the Date pass, from which the next pass would ask
            // for Message-IDs again. This makes it ask for Subject.
            SetNNTP_Status(NNTP_STATUS_MSGID);
            SendNNTPBatchPasses(Range);
            bool Passed = true;
            for (int Pass = 0; Pass < 3 && Passed; ++Pass)
              Passed = NNTPNextXHDRPass(Range) && FNNTP_Status != NNTP_STATUS_STOPPED;
            if (Passed) FinishNNTPDecoding();
            // The previous block is awaited before the next is handed over, so at most one is in
            // flight and a store failure ends the job before more is sent.
            if (!Committed() || FNNTP_Status == NNTP_STATUS_STOPPED) break;
            if (!Passed || Store == nullptr || NewsgroupID < 0) {
              if (Passed && Store != nullptr)
                AppendError(QStringLiteral("the headers of %1 could not be stored").arg(FRscNewsgroup));
              if (FNNTP_Status != NNTP_STATUS_STOPPED) Complete = false;
              break;
            }
            // The upper bound may lie well past this batch, but the entries there have no fields
            // yet and HeaderBlock leaves them out. For the open last range, where Last is -1,
            // FNNTP_Max_idx supplies the end.
            InFlight = Store->NNTP_StoreHeaderBlock(HeaderBlock(NewsgroupID, Pos, qMax(FNNTP_Max_idx, Last), Start));
            // A store that answered at once is reported at once.
            if (InFlight.wait_for(std::chrono::seconds(0)) == std::future_status::ready && !Committed()) break;
            // An open range reached to the end of the group, so no batch follows.
            if (Last < 0) break;
            Pos = Last + 1;
          }
          // The job ends once the block in flight is committed.
          static_cast<void>(Committed());
        }
      }
    }
    if (StopRequested() || FNNTP_Status == NNTP_STATUS_STOPPED) {
      Result = false;
    } else if (!Complete) {
      // The batches stored so far stay; the group is not dated as if it were
      // complete, so that the next job asks again from what is stored.
      Result = false;
    } else if (Store == nullptr) {
      Result = false;
    } else if (NewsgroupID > 0) {
      // Dated with the time before the fetch, so that articles arriving during it count as later
      // than the date. An ID of 0 goes by server and group name instead, and a negative one leaves
      // the job failed.
      Result = Store->NNTP_SetNewsgroupDate(NewsgroupID, Started);
    } else if (NewsgroupID == 0) {
      Result = Store->NNTP_SetNewsgroupDate(FRscHost, FRscNewsgroup, Started);
    }
  }
  SetNNTP_Status(NNTP_STATUS_IDLE);
  ClearHeaderArray();
  return Result;
}

// --- Articles, posts and the newsgroup check ---------------------------------------------------

bool TDownloadManagerChildThread::NNTPCheckNewsgroup() {
  if (StopRequested()) return false;
  qint32 NewsgroupID = 0;
  bool MustRefresh = false;
  ReadNNTPEntry(NewsgroupID, MustRefresh);
  if (!SelectNewsgroup(true) || StopRequested()) return false;
  // A group high of 5000 with 4990 stored gives 10 new articles. The difference is held at 0 when
  // the server's numbers are below the stored ones, and nothing stored counts from 0.
  const qint64 NewItems = qMax<qint64>(0, FNNTP_GroupHigh - GetStoredMaxArticleNumber());
  WithCurrentItem(
      [&](TResourceListItem& aItem) { aItem.SetResourceNewItems(static_cast<quint32>(qMin<qint64>(NewItems, 0xFFFFFFFF))); });
  return true;
}

bool TDownloadManagerChildThread::NNTPFetchArticle() {
  FLastErrorMessage.clear();
  if (StopRequested()) return false;
  QString EntryHost;
  QString Newsgroup;
  QString MessageID;
  qint64 Number = 0;
  WithCurrentItem([&](TResourceListItem& aItem) {
    aItem.GetResourceNNTPArticleInfo(EntryHost, Newsgroup, MessageID, Number);
  });
  FRscHost = EntryHost;
  FRscNewsgroup = Newsgroup;
  if (!SelectNewsgroup(false)) return false;
  QByteArray Article;
  QBuffer Sink(&Article);
  Sink.open(QIODevice::WriteOnly);
  bool Fetched = false;
  // The Message-ID is tried first, and the number serves when there is no ID or the server doesn't
  // deliver by it. The number has a meaning just within the selected group, which is why the group
  // is selected above.
  if (!MessageID.isEmpty()) {
    QByteArray ID = MessageID.toUtf8();
    // The command needs the angle brackets, so an ID stored as a@b is sent as <a@b>.
    if (!ID.startsWith('<')) ID = '<' + ID + '>';
    const net::TNetResult Result = FNNTP->Article(ID, &Sink);
    Fetched = Result.Ok();
    if (!Fetched) NoteNNTPFailure(Result.Message);
  }
  // If the first attempt cost the connection, the second is left out.
  if (!Fetched && Number != 0 && FNNTP->Connected()) {
    // Both the bytes and the write position are reset, so that a part received in the first
    // attempt doesn't end up in the article.
    Article.clear();
    Sink.seek(0);
    const net::TNetResult Result = FNNTP->Article(QByteArray::number(Number), &Sink);
    Fetched = Result.Ok();
    if (!Fetched) NoteNNTPFailure(Result.Message);
  }
  if (!Fetched) return false;
  WithCurrentItem([&](TResourceListItem& aItem) { aItem.SetResourceArticle(Article); });
  // A stop at this point reports failure although the article was already handed to the entry.
  return !StopRequested();
}

bool TDownloadManagerChildThread::NNTPPostArticle() {
  BeginSend();
  bool Result = false;
  if (!StopRequested()) {
    QString EntryHost;
    QString Newsgroup;
    WithCurrentItem([&](TResourceListItem& aItem) { aItem.GetResourceNNTPPostArticleInfo(EntryHost, Newsgroup); });
    FRscHost = EntryHost;
    FRscNewsgroup = Newsgroup;
    if (SelectNewsgroup(false)) {
      QByteArray Article;
      bool Copied = false;
      WithCurrentItem([&](TResourceListItem& aItem) { Copied = aItem.CopyResourceArticle(Article); });
      // Set before the post because ReportSendProgress divides by it while the article goes out.
      FArticleLen = Article.size();
      if (Copied && FArticleLen > 0) {
        const net::TNetResult Posted = FNNTP->Post(Article);
        if (!Posted.Ok()) NoteNNTPFailure(Posted.Message);
        // Success needs the server's final 240 reply, which confirms that it took the article.
        Result = !StopRequested() && FNNTP->LastReplyCode() == kPostAcceptedCode;
      } else {
        AppendError(QStringLiteral("there is no article to post"));
      }
    }
  }
  // Reached on success and failure alike; otherwise the traffic of later jobs on this connection
  // would be reported as sending progress.
  FSendWorkStatus = false;
  return Result;
}
