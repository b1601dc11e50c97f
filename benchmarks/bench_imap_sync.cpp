// The first headers-only synchronisation of a 10,000-message INBOX from dovecot on
// loopback: the account's IMAP thread selects the mailbox, fetches the headers in
// batches and stores each batch into email.db, posting to a recording tab, until the
// check's notice. Over implicit TLS, side by side: our own IMAP client alone sending
// one pipelined UID FETCH 1:* of the same items over the same kind of connection,
// storing nothing. In clear, side by side: Python's imaplib selecting the mailbox,
// fetching the same items with one UID FETCH and reading each answer's UID, flags,
// internal date and header fields with the email package, storing nothing. All meet
// a server that has answered one such fetch already, so none pays for dovecot's
// first look at the mailbox. Counter: the share of the synchronisation that storing
// the 10,000 rows takes (the same rows stored again into a second folder in batches
// of 500, timed alone).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "BenchMainThread.h"
#include "ImaplibPeer.h"
#include "MailEngineHarness.h"
#include "RecordingEmailTab.h"
#include "foundation/uCertificates.h"
#include "mail/uArticle.h"
#include "mail/uArticleModel.h"
#include "mail/uEmailMessages.h"
#include "mail/uIMAPFetch.h"
#include "mail/uIMAPThread.h"
#include "platform/net/ImapClient.h"
#include "platform/win/Messages.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "storage/messages/uEmailDBOperations.h"
#include "support/MailServers.h"
#include "support/TestCertificates.h"

namespace {

constexpr int kMessages = 10000;
const QString kUser = QStringLiteral("bench");

QByteArray Message(int aIndex) {
  return "From: Sender " + QByteArray::number(aIndex % 97) + " <sender" + QByteArray::number(aIndex % 97) +
         "@example.org>\r\nTo: bench@test.invalid\r\nSubject: Message number " + QByteArray::number(aIndex) +
         " about the quarterly figures\r\nDate: Mon, 7 Dec 2026 10:00:00 +0000\r\nMessage-ID: <b" +
         QByteArray::number(aIndex) + "@example.org>\r\nMIME-Version: 1.0\r\nContent-Type: text/plain\r\n\r\n"
         "The body of message " + QByteArray::number(aIndex) + ".\r\n";
}

// The peer's work: one pipelined UID FETCH 1:* of the sync's items over implicit TLS,
// each answer read as the sync reads it; nullptr, or what failed.
const char* RawFetch(int aPort, const QByteArray& aRootPem) {
  net::TImapClient Client;
  Client.Settings().Host = QStringLiteral("localhost");
  Client.Settings().Port = aPort;
  Client.Settings().User = kUser;
  Client.Settings().Password = QStringLiteral("secret");
  Client.Settings().Tls = net::mtImplicit;
  Client.Settings().Socket.Tls.TrustedRootsPem.append(aRootPem);
  if (!Client.Connect().Ok()) return "no connection";
  net::TImapMailbox Inbox;
  if (!Client.Select(QStringLiteral("INBOX"), Inbox).Ok()) return "no INBOX";
  net::TImapReply Reply;
  if (!Client.Execute(net::TImapCommand("UID").Atom("FETCH").Atom("1:*").Atom(FetchItems(true)), Reply).Ok())
    return "the fetch failed";
  qsizetype Headers = 0;
  for (const net::TImapResponse& Response : Reply.Untagged) {
    TIMAPFetchedMessage Fetched;
    if (ReadFetchResponse(Response, Fetched) && Fetched.HasHeader) ++Headers;
  }
  if (Headers != kMessages) return "not every header came";
  static_cast<void>(Client.Logout());
  return nullptr;
}

QByteArray RootPem(const QString& aFile) {
  QFile Root(aFile);
  return Root.open(QIODevice::ReadOnly) ? Root.readAll() : QByteArray();
}

struct TBenchServer {
  TBenchServer() {
    Certificates = std::make_unique<TTestCertificateSet>();
    if (!WriteTestCertificateSet(Folder.path() + QStringLiteral("/certs"), QStringLiteral("localhost"), *Certificates) ||
        !AddUserTrustedRoot(Certificates->Root->Cert.get()))
      return;
    Server = std::make_unique<TDovecotServer>(Folder.path());
    Server->AddUser(kUser, QStringLiteral("secret"));
    Server->SetTls(Certificates->Good);
    for (int I = 1; I <= kMessages; ++I) Server->AddMessage(kUser, Message(I));
    // dovecot builds its index and header cache at the first fetch of a new mailbox;
    // one fetch before the figures lets both sides meet the server as it then is
    // (otherwise whichever side runs first pays for it).
    Ready = Server->Start() && RawFetch(Server->ImapsPort(), RootPem(Certificates->RootFile)) == nullptr;
  }
  // Outside /tmp, whose mode the machine may change under a run this long.
  QTemporaryDir Folder{QStringLiteral("/var/tmp/quill-imap-bench-XXXXXX")};
  std::unique_ptr<TTestCertificateSet> Certificates;
  std::unique_ptr<TDovecotServer> Server;
  bool Ready = false;
};

TBenchServer& Bench() {
  static TBenchServer Instance;
  return Instance;
}

const char* RawFetch() { return RawFetch(Bench().Server->ImapsPort(), RootPem(Bench().Certificates->RootFile)); }

// Our synchronisation over the port, TLS as the account's setting says.
void FirstSync(benchmark::State& aState, int aPort, int aUseTls) {
  if (!Bench().Ready) return aState.SkipWithError("dovecot does not start");
  double StoreShare = 0;
  for (auto _ : aState) {
    aState.PauseTiming();
    TMailEngineHarness Harness;
    TDownloadManager& Manager = Harness.Start();
    TRecordingEmailTab Tab(&Manager);
    TEmailConfig Config;
    MakeAccount(Config, kUser);
    SetServer(Config.Incoming, EMAIL_ACCTYPE_IMAP, aPort, aUseTls, EMAIL_SECAUTH_USER_PASSWORD,
              QStringLiteral("secret"), QStringLiteral("localhost"));
    Config.Incoming.user = kUser;
    Config.SyncPeriod = 1;  // every message
    if (Harness.AddAccount(Config) <= 0) return aState.SkipWithError("the account was not stored");
    TIMAPThread Thread(Config, &Tab);
    Thread.Start();
    if (!win::RunUntil([&] { return Thread.Ready(); }, 5000)) return aState.SkipWithError("no IMAP thread");
    win::PostThreadMessage(Thread.ThreadID(), EMAIL_IMAP_TOGGLE_MSG, 0, 0);
    if (!Tab.AwaitReplies(2) || Tab.Replies().back().Msg != EMAIL_IMAP_TOGGLED_MSG)
      return aState.SkipWithError("the account did not connect");
    const std::size_t Before = Tab.Replies().size();
    aState.ResumeTiming();

    QElapsedTimer Clock;
    Clock.start();
    win::PostThreadMessage(Thread.ThreadID(), EMAIL_CHECK_ACCOUNT_MSG, 0, 0);
    const bool Done = win::RunUntil(
        [&] {
          for (std::size_t I = Before; I < Tab.Replies().size(); ++I)
            if (Tab.Replies()[I].Msg == EMAIL_ACCOUNTCHECKED_MSG) return true;
          return false;
        },
        600000);
    const double SyncNs = static_cast<double>(Clock.nsecsElapsed());
    aState.PauseTiming();
    // The figure of a row that is set beside a peer's own clock.
    aState.SetIterationTime(SyncNs / 1e9);
    if (!Done) return aState.SkipWithError("the check did not end");
    const int Inbox =
        EmailDatabaseCalls(&Manager)->EMAIL_GetIMAPSubFolderID(Config.ID, QStringLiteral("INBOX"), QStringLiteral("."));
    TIntegerDynArray IDs;
    if (!EmailDatabaseCalls(&Manager)->EMAIL_GetMsgIDs(Inbox, IDs) || IDs.size() != kMessages)
      return aState.SkipWithError("not every header was stored");

    // The storing alone: the same headers into a second folder, a batch at a time.
    const int Trash = EmailDatabaseCalls(&Manager)->EMAIL_GetFolderID(Config.ID, 5);
    std::vector<std::unique_ptr<TArticle>> Articles;
    for (int I = 1; I <= kMessages; ++I) {
      auto Article = std::make_unique<TArticle>();
      QByteArray Text = Message(I);
      static_cast<void>(Article->LoadFromPlainText(Text.left(Text.indexOf("\r\n\r\n") + 4)));
      Article->UID = QString::number(I);
      Articles.push_back(std::move(Article));
    }
    TArticleModel Model;
    QElapsedTimer StoreClock;
    StoreClock.start();
    TEmailHeaderBatch Batch;
    for (const auto& Article : Articles) {
      Batch.Headers.append({Model.Fields(*Article), 0});
      if (Batch.Size() < 500 && Article != Articles.back()) continue;
      static_cast<void>(EmailDatabaseCalls(&Manager)->EMAIL_StoreHeaders(Config.ID, Trash, Batch));
      Batch.Clear();
    }
    StoreShare += static_cast<double>(StoreClock.nsecsElapsed()) / SyncNs;

    Thread.TerminateAndDisconnect();
    win::PostThreadMessage(Thread.ThreadID(), win::WM_QUIT, 0, 0);
    Thread.WaitFor();
    aState.ResumeTiming();
  }
  aState.counters["store_share"] = StoreShare / static_cast<double>(aState.iterations());
  aState.SetItemsProcessed(aState.iterations() * kMessages);
}

void BM_IMAPFirstSync(benchmark::State& aState) {
  FirstSync(aState, Bench().Server->ImapsPort(), EMAIL_USETLS_IMPLICIT);
}

void BM_IMAPFirstSyncInClear(benchmark::State& aState) {
  FirstSync(aState, Bench().Server->ImapPort(), EMAIL_USETLS_NONE);
}

void BM_IMAPFirstSync_Peer_RawFetch(benchmark::State& aState) {
  if (!Bench().Ready) return aState.SkipWithError("dovecot does not start");
  for (auto _ : aState) {
    const char* const Failure = RawFetch();
    if (Failure != nullptr) return aState.SkipWithError(Failure);
  }
  aState.SetItemsProcessed(aState.iterations() * kMessages);
}

// The peer's own clock runs from the SELECT to the last header read, as ours runs from
// the check's start (both logged in before) to its notice; the interpreter's start
// stays out. Each header gives what our rows keep of it: the sender's name and
// address, the recipients, the decoded subject, the date as a time, the message id.
constexpr char kImaplibFirstSync[] =
    "import email.header, email.parser, email.utils, re\n"
    "parser = email.parser.BytesHeaderParser()\n"
    "start = time.perf_counter()\n"
    "M.select('INBOX')\n"
    "typ, data = M.uid('FETCH', '1:*', '(UID FLAGS INTERNALDATE BODY.PEEK[HEADER])')\n"
    "headers = 0\n"
    "for item in data:\n"
    "    if not isinstance(item, tuple): continue\n"
    "    meta, header = item\n"
    "    fields = parser.parsebytes(header)\n"
    "    row = (int(re.search(rb'UID (\\d+)', meta).group(1)), imaplib.ParseFlags(meta),\n"
    "           imaplib.Internaldate2tuple(meta), email.utils.parseaddr(fields['From']),\n"
    "           email.utils.getaddresses(fields.get_all('To', [])),\n"
    "           str(email.header.make_header(email.header.decode_header(fields['Subject']))),\n"
    "           email.utils.parsedate_to_datetime(fields['Date']), fields['Message-ID'])\n"
    "    headers += 1\n"
    "print(headers, time.perf_counter() - start)\n";

void BM_IMAPFirstSyncInClear_Peer_imaplib(benchmark::State& aState) {
  if (!Bench().Ready) return aState.SkipWithError("dovecot does not start");
  for (auto _ : aState) {
    const TImaplibResult Run = RunImaplib(Bench().Server->ImapPort(), kUser, kImaplibFirstSync);
    const QList<QByteArray> Figures = Run.Output.split(' ');
    if (!Run.Ok || Figures.size() != 2) {
      const std::string Failure = "imaplib failed: " + Run.Errors.toStdString();
      return aState.SkipWithError(Failure.c_str());
    }
    if (Figures[0].toInt() != kMessages) return aState.SkipWithError("not every header came");
    aState.SetIterationTime(Figures[1].toDouble());
  }
  aState.SetItemsProcessed(aState.iterations() * kMessages);
}

// Started once before the figures.
const bool kMainThread = StartBenchMainThread();

BENCHMARK(BM_IMAPFirstSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_IMAPFirstSync_Peer_RawFetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_IMAPFirstSyncInClear)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_IMAPFirstSyncInClear_Peer_imaplib)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
