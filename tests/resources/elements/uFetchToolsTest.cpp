// The fetch child thread's ftp, file, data, cid, whois, dns and sntp paths against
// real servers on loopback: vsftpd and pyftpdlib, dnsmasq with local records,
// chrony serving the local clock, and canned WHOIS servers run by socat.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "FetchThreadSupport.h"
#include "TaskThreadSupport.h"
#include "foundation/uDateTime.h"
#include "resources/elements/uDNSResolver.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uSNTPResourceElement.h"
#include "resources/elements/uWhois.h"
#include "support/CommandServer.h"
#include "support/FtpServers.h"
#include "support/NameTimeServers.h"

namespace {

// An element that keeps the bytes it was given.
class TBytesElement final : public TResourceElement {
 public:
  explicit TBytesElement(quint32 aID) : TResourceElement(aID) {}
  void ProcessElement() override {
    HasContents = true;
    SetStatus(RES_STATUS_OK);
  }
};

// A document holding the parts of a message, and the types some of them give, by
// content id.
class TMessageDocument final : public TTestDocument {
 public:
  bool CopyCIDToStream(const QString& aContentID, QByteArray& aStream, QString& aContentType) override {
    const auto Part = Parts.find(aContentID);
    if (Part == Parts.end()) return false;
    aStream = Part->second;
    const auto Type = Types.find(aContentID);
    aContentType = Type != Types.end() ? Type->second : QString();
    return true;
  }
  std::map<QString, QByteArray> Parts;
  std::map<QString, QString> Types;
};

// Takes every write's size.
class TRecordingBuffer final : public QBuffer {
 public:
  std::vector<qint64> Writes;

 protected:
  qint64 writeData(const char* aData, qint64 aLength) override {
    Writes.push_back(aLength);
    return QBuffer::writeData(aData, aLength);
  }
};

// A WHOIS server that answers every query with the file's text, after a line
// that echoes the query.
bool StartCannedWhois(TCommandServer& aServer, const QString& aFolder, const QString& aName, const QByteArray& aText) {
  const QString Canned = aFolder + QLatin1Char('/') + aName + QStringLiteral(".txt");
  const QString Script = aFolder + QLatin1Char('/') + aName + QStringLiteral(".sh");
  if (!WriteTextFile(Canned, aText)) return false;
  if (!WriteTextFile(Script, "read q\nprintf 'query=%s\\n' \"$q\"\ncat '" + Canned.toUtf8() + "'\n")) return false;
  return aServer.Start(aName, QStringLiteral("/usr/bin/socat"),
                       {QStringLiteral("TCP-LISTEN:%PORT%,bind=127.0.0.1,reuseaddr,fork"),
                        QStringLiteral("EXEC:/bin/sh ") + Script});
}

class FetchToolsTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureGlobalLists();
    ASSERT_TRUE(FFolder.isValid());
  }
  void TearDown() override {
    // Threads go before the elements their entries point at.
    FThreads.clear();
    FElements.clear();
  }

  QString Folder(const QString& aName) const { return FFolder.path() + QLatin1Char('/') + aName; }

  TDownloadManagerChildThread& NewThread() {
    FThreads.push_back(std::make_unique<TDownloadManagerChildThread>(&FOwner, &FLink,
                                                                     static_cast<quint32>(FThreads.size() + 1)));
    FThreads.back()->Start();
    return *FThreads.back();
  }

  template <class Kind = TBytesElement>
  Kind& NewElement(const QString& aAddress) {
    auto Element = std::make_unique<Kind>(static_cast<quint32>(FElements.size() + 1));
    Element->SetURI(aAddress);
    Kind& Result = *Element;
    FElements.push_back(std::move(Element));
    return Result;
  }

  static quint8 Fetch(TResourceElement& aElement, TFetchChildThread& aThread) {
    EXPECT_TRUE(aElement.CheckIdleStatus());
    aElement.SetDownloaderThread(&aThread);
    aThread.AddResource(&aElement);
    EXPECT_TRUE(AwaitFetched(aElement, aThread)) << "element " << aElement.ID() << " at status "
                                                 << int(aElement.Status());
    return aElement.Status();
  }

  QTemporaryDir FFolder;
  TFetchOwnerDouble FOwner;
  TFetchLinkDouble FLink;
  std::vector<std::unique_ptr<TResourceElement>> FElements;
  std::vector<std::unique_ptr<TDownloadManagerChildThread>> FThreads;
};

// --- FTP ------------------------------------------------------------------------------

TEST_F(FetchToolsTest, AnonymousFtpFetchesAFileAndAnEqualDateFetchesNothing) {
  TVsftpdServer Server(Folder(QStringLiteral("vsftpd")));
  const QByteArray Served = "served by vsftpd\n";
  ASSERT_TRUE(WriteTextFile(Server.Root() + QStringLiteral("/pub/file.txt"), Served));
  const QDateTime Stamp(QDate(2023, 4, 5), QTime(6, 7, 8), Qt::UTC);
  {
    QFile File(Server.Root() + QStringLiteral("/pub/file.txt"));
    ASSERT_TRUE(File.open(QIODevice::ReadWrite));
    ASSERT_TRUE(File.setFileTime(Stamp, QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  const QString Address = QStringLiteral("ftp://127.0.0.1:%1/pub/file.txt").arg(Server.Port());
  TDownloadManagerChildThread& Thread = NewThread();

  // No user in the address: vsftpd, which serves anonymous log-ins only, lets us in.
  auto& First = NewElement(Address);
  ASSERT_EQ(Fetch(First, Thread), RES_STATUS_OK) << First.ResponseText.toStdString();
  EXPECT_EQ(First.RawData(), Served);
  EXPECT_EQ(First.LastModified, UTCDateTimeFromQDateTime(Stamp));

  // A kept copy of the same date is used as it is: its bytes, not the server's.
  auto& Kept = NewElement(Address);
  ASSERT_TRUE(Kept.CopyFromBuffer("the kept copy"));
  Kept.HasContents = true;
  Kept.LastModified = UTCDateTimeFromQDateTime(Stamp);
  auto& Again = NewElement(Address);
  Again.SetOldResElement(&Kept);
  ASSERT_EQ(Fetch(Again, Thread), RES_STATUS_OK) << Again.ResponseText.toStdString();
  EXPECT_EQ(Again.RawData(), QByteArray("the kept copy"));

  // A copy of another date is fetched again.
  auto& Older = NewElement(Address);
  ASSERT_TRUE(Older.CopyFromBuffer("an older copy"));
  Older.HasContents = true;
  Older.LastModified = UTCDateTimeFromQDateTime(Stamp.addSecs(-1));
  auto& Refetched = NewElement(Address);
  Refetched.SetOldResElement(&Older);
  ASSERT_EQ(Fetch(Refetched, Thread), RES_STATUS_OK);
  EXPECT_EQ(Refetched.RawData(), Served);

  auto& Missing = NewElement(QStringLiteral("ftp://127.0.0.1:%1/pub/none.txt").arg(Server.Port()));
  EXPECT_EQ(Fetch(Missing, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_FALSE(Missing.ResponseText.isEmpty());
}

TEST_F(FetchToolsTest, AnFtpTransferPastTheElementsLimitIsCut) {
  TVsftpdServer Server(Folder(QStringLiteral("vsftpd")));
  // Whole, the large file would take longer than the wait for the fetch.
  Server.SetRate(256 * 1024);
  ASSERT_TRUE(WriteTextFile(Server.Root() + QStringLiteral("/pub/large.bin"), QByteArray(32 * 1024 * 1024, 'l')));
  ASSERT_TRUE(WriteTextFile(Server.Root() + QStringLiteral("/pub/small.txt"), "small\n"));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TDownloadManagerChildThread& Thread = NewThread();

  auto& Large = NewElement(QStringLiteral("ftp://127.0.0.1:%1/pub/large.bin").arg(Server.Port()));
  Large.ContentLimit = 2048;
  EXPECT_EQ(Fetch(Large, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_TRUE(Large.ContentLimitExceeded);
  EXPECT_TRUE(Large.RawData().isEmpty());

  // The next entry has no limit of its own and comes whole over a new log-in.
  auto& Small = NewElement(QStringLiteral("ftp://127.0.0.1:%1/pub/small.txt").arg(Server.Port()));
  ASSERT_EQ(Fetch(Small, Thread), RES_STATUS_OK) << Small.ResponseText.toStdString();
  EXPECT_EQ(Small.RawData(), QByteArray("small\n"));
  EXPECT_FALSE(Small.ContentLimitExceeded);
}

// Without a limit of the element's own, the body of its kind bounds what an FTP
// file may hold in memory, as it bounds an HTTP body: nothing of it is kept, the
// error names the limit, and the next entry comes whole.
TEST_F(FetchToolsTest, AnFtpFileLargerThanItsKindMayHoldEndsWithTheLimitsError) {
  TVsftpdServer Server(Folder(QStringLiteral("vsftpd")));
  const qint64 Limit = MaxBodyBytesOf(0);
  ASSERT_TRUE(WriteTextFile(Server.Root() + QStringLiteral("/pub/huge.bin"), QByteArray(Limit + 1, 'h')));
  ASSERT_TRUE(WriteTextFile(Server.Root() + QStringLiteral("/pub/small.txt"), "small\n"));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TDownloadManagerChildThread& Thread = NewThread();

  auto& Huge = NewElement(QStringLiteral("ftp://127.0.0.1:%1/pub/huge.bin").arg(Server.Port()));
  EXPECT_EQ(Fetch(Huge, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_TRUE(Huge.ResponseText.contains(QStringLiteral("larger than the %1 bytes").arg(Limit)))
      << Huge.ResponseText.toStdString();
  EXPECT_TRUE(Huge.RawData().isEmpty());

  auto& Small = NewElement(QStringLiteral("ftp://127.0.0.1:%1/pub/small.txt").arg(Server.Port()));
  ASSERT_EQ(Fetch(Small, Thread), RES_STATUS_OK) << Small.ResponseText.toStdString();
  EXPECT_EQ(Small.RawData(), QByteArray("small\n"));
}

TEST_F(FetchToolsTest, AServerWithoutModificationTimesAlwaysGivesTheFile) {
  TPyftpdlibServer Server(Folder(QStringLiteral("pyftpdlib")));
  Server.SetWithoutMdtm(true);
  ASSERT_TRUE(WriteTextFile(Server.Root() + QStringLiteral("/file.txt"), "the server's bytes"));
  ASSERT_TRUE(Server.Start(QStringLiteral("reader"), QStringLiteral("secret"))) << Server.Error().toStdString();
  const QString Address = QStringLiteral("ftp://reader:secret@127.0.0.1:%1/file.txt").arg(Server.Port());
  // A kept copy without a date: two unknown dates are no proof of an unchanged file.
  auto& Kept = NewElement(Address);
  ASSERT_TRUE(Kept.CopyFromBuffer("the kept copy"));
  Kept.HasContents = true;
  auto& Element = NewElement(Address);
  Element.SetOldResElement(&Kept);
  ASSERT_EQ(Fetch(Element, NewThread()), RES_STATUS_OK) << Element.ResponseText.toStdString();
  EXPECT_EQ(Element.RawData(), QByteArray("the server's bytes"));
  EXPECT_EQ(Element.LastModified, 0);

  auto& Refused = NewElement(QStringLiteral("ftp://reader:wrong@127.0.0.1:%1/file.txt").arg(Server.Port()));
  EXPECT_EQ(Fetch(Refused, NewThread()), RES_STATUS_DOWNLOAD_ERROR);
}

// --- Local files, data: and cid: --------------------------------------------------------

TEST_F(FetchToolsTest, ALocalFileIsReadInStepsOf128KiB) {
  QByteArray Bytes(300000, Qt::Uninitialized);
  for (int I = 0; I < Bytes.size(); ++I) Bytes[I] = static_cast<char>(I * 7);
  QBuffer Source(&Bytes);
  ASSERT_TRUE(Source.open(QIODevice::ReadOnly));
  TRecordingBuffer Target;
  ASSERT_TRUE(Target.open(QIODevice::ReadWrite));
  ASSERT_TRUE(CopyInSteps(Source, Target, {}));
  EXPECT_EQ(Target.Writes, (std::vector<qint64>{131072, 131072, 37856}));
  EXPECT_EQ(Target.data(), Bytes);

  // A stop before a step ends the copy there.
  int Steps = 0;
  TRecordingBuffer Stopped;
  ASSERT_TRUE(Stopped.open(QIODevice::ReadWrite));
  ASSERT_TRUE(CopyInSteps(Source, Stopped, [&] { return ++Steps <= 1; }));
  EXPECT_EQ(Stopped.Writes, std::vector<qint64>{131072});

  // Through the thread, byte for byte; a missing file fails without a text.
  const QString Path = Folder(QStringLiteral("local file.bin"));
  {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(Bytes), Bytes.size());
  }
  TDownloadManagerChildThread& Thread = NewThread();
  auto& Local = NewElement(QStringLiteral("file://") + QString(Path).replace(QLatin1Char(' '), QStringLiteral("%20")));
  ASSERT_EQ(Fetch(Local, Thread), RES_STATUS_OK);
  EXPECT_EQ(Local.RawData(), Bytes);
  auto& Missing = NewElement(QStringLiteral("file://") + Folder(QStringLiteral("none.bin")));
  EXPECT_EQ(Fetch(Missing, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_TRUE(Missing.ResponseText.isEmpty());
  auto& Directory = NewElement(QStringLiteral("file://") + FFolder.path());
  EXPECT_EQ(Fetch(Directory, Thread), RES_STATUS_DOWNLOAD_ERROR);
}

TEST_F(FetchToolsTest, DataAddressesGiveTheirBytesAndMediaType) {
  struct TCase {
    QString Address;
    QByteArray Bytes;
    QString ContentType;
  };
  const TCase Cases[] = {
      {QStringLiteral("data:,A%20brief%20note"), "A brief note", QStringLiteral("text/plain")},
      {QStringLiteral("data:text/html;charset=utf-8,%3Cp%3E%C3%A9%3C/p%3E"), "<p>\xC3\xA9</p>",
       QStringLiteral("text/html")},
      {QStringLiteral("data:image/png;base64,iVBORw0KGgo="), QByteArray("\x89PNG\r\n\x1A\n", 8),
       QStringLiteral("image/png")},
  };
  TDownloadManagerChildThread& Thread = NewThread();
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Address.toStdString());
    auto& Element = NewElement(Case.Address);
    ASSERT_EQ(Fetch(Element, Thread), RES_STATUS_OK);
    EXPECT_EQ(Element.RawData(), Case.Bytes);
    EXPECT_EQ(Element.ContentType(), Case.ContentType);
  }
}

TEST_F(FetchToolsTest, ACidPartComesFromTheMessageOfItsDocument) {
  TMessageDocument Message;
  Message.Parts[QStringLiteral("logo@example.test")] = "the logo's bytes";
  TDownloadManagerChildThread& Thread = NewThread();
  auto& Part = NewElement(QStringLiteral("cid:logo@example.test"));
  Part.AddDocument(&Message);
  ASSERT_EQ(Fetch(Part, Thread), RES_STATUS_OK);
  EXPECT_EQ(Part.RawData(), QByteArray("the logo's bytes"));
  // A part that gives its type is taken as that type.
  Message.Parts[QStringLiteral("page@example.test")] = "<p>framed</p>";
  Message.Types[QStringLiteral("page@example.test")] = QStringLiteral("text/html");
  auto& Page = NewElement(QStringLiteral("cid:page@example.test"));
  Page.AddDocument(&Message);
  ASSERT_EQ(Fetch(Page, Thread), RES_STATUS_OK);
  EXPECT_EQ(Page.ContentType(), QStringLiteral("text/html"));
  auto& Unknown = NewElement(QStringLiteral("cid:none@example.test"));
  Unknown.AddDocument(&Message);
  EXPECT_EQ(Fetch(Unknown, Thread), RES_STATUS_DOWNLOAD_ERROR);
}

// --- WHOIS ----------------------------------------------------------------------------

TEST_F(FetchToolsTest, AWhoisReferralAddsTheRegistrarsAnswerBehindTheSeparator) {
  TCommandServer Registrar(FFolder.path());
  ASSERT_TRUE(StartCannedWhois(Registrar, FFolder.path(), QStringLiteral("registrar"),
                               "Registrant: A. Holder\r\n"))
      << Registrar.Error().toStdString();
  TCommandServer Registry(FFolder.path());
  // The registrar listens off the WHOIS port, so the registry names its port.
  const QByteArray First = "Domain Name: EXAMPLE.TEST\r\nRegistrar WHOIS Server: whois://127.0.0.1:" +
                           QByteArray::number(Registrar.Port()) + "/\r\n";
  ASSERT_TRUE(StartCannedWhois(Registry, FFolder.path(), QStringLiteral("registry"), First))
      << Registry.Error().toStdString();

  TWhois Whois;
  Whois.SetHost(QStringLiteral("127.0.0.1"));
  Whois.SetPort(Registry.Port());
  QBuffer Answer;
  ASSERT_TRUE(Answer.open(QIODevice::ReadWrite));
  // The registry's exact-match form goes to the registrar without its "=".
  ASSERT_TRUE(Whois.WhoIs(QStringLiteral("=example.test"), &Answer)) << Whois.LastError().toStdString();
  EXPECT_EQ(Answer.data(), "query==example.test\r\n" + First + WhoisSeparator() +
                               "query=example.test\r\nRegistrant: A. Holder\r\n");

  // A registrar that cannot be reached leaves the registry's answer and says why.
  ASSERT_TRUE(Registrar.Stop());
  QBuffer Partial;
  ASSERT_TRUE(Partial.open(QIODevice::ReadWrite));
  ASSERT_TRUE(Whois.WhoIs(QStringLiteral("example.test"), &Partial));
  EXPECT_TRUE(Partial.data().startsWith("query=example.test\r\n" + First + WhoisSeparator() + "127.0.0.1: "));

  // Through the thread: the address's last segment is the query, the answer plain text.
  auto& Element = NewElement(QStringLiteral("whois://127.0.0.1:%1/example.test").arg(Registry.Port()));
  ASSERT_EQ(Fetch(Element, NewThread()), RES_STATUS_OK) << Element.ResponseText.toStdString();
  EXPECT_TRUE(Element.RawData().startsWith("query=example.test\r\n" + First));
  EXPECT_EQ(Element.ContentType(), QStringLiteral("text/plain"));
  EXPECT_NE(Element.LastModified, 0);

  ASSERT_TRUE(Registry.Stop());
  auto& Unreachable = NewElement(QStringLiteral("whois://127.0.0.1:%1/example.test").arg(Registry.Port()));
  EXPECT_EQ(Fetch(Unreachable, NewThread()), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_FALSE(Unreachable.ResponseText.isEmpty());
}

// --- DNS ------------------------------------------------------------------------------

TEST_F(FetchToolsTest, TheDnsPageListsEveryRecordKindOfTheDomain) {
  TDnsmasqServer Server(Folder(QStringLiteral("dns")));
  const QString Host = QStringLiteral("host.test.invalid");
  const auto Rr = [&](int aType, const QByteArray& aHex) {
    Server.AddOption(QStringLiteral("--dns-rr=%1,%2,%3").arg(Host).arg(aType).arg(QString::fromLatin1(aHex)));
  };
  Server.AddOption(QStringLiteral("--host-record=%1,192.0.2.10").arg(Host));
  Server.AddOption(QStringLiteral("--mx-host=%1,mail.test.invalid,10").arg(Host));
  Server.AddOption(QStringLiteral("--txt-record=%1,v=quill-test").arg(Host));
  Server.AddOption(QStringLiteral("--ptr-record=%1,target.test.invalid").arg(Host));
  Rr(net::dtNS, DnsWireName("ns1.test.invalid"));
  Rr(net::dtCNAME, DnsWireName("canonical.test.invalid"));
  Rr(net::dtSOA, DnsWireName("ns1.test.invalid") + DnsWireName("hostmaster.test.invalid") +
                     DnsWireNumber(2024010101) + DnsWireNumber(3600) + DnsWireNumber(600) + DnsWireNumber(86400) +
                     DnsWireNumber(300));
  Rr(net::dtHINFO, QByteArray("\x06" "x86-64\x05Linux", 13).toHex());
  Rr(net::dtMINFO, DnsWireName("admin.test.invalid") + DnsWireName("errors.test.invalid"));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  auto& Element = NewElement(QStringLiteral("dns://127.0.0.1:%1/%2").arg(Server.Port()).arg(Host));
  ASSERT_EQ(Fetch(Element, NewThread()), RES_STATUS_OK) << Element.ResponseText.toStdString();
  EXPECT_EQ(Element.ContentType(), QStringLiteral("text/html"));
  const QString Page = QString::fromUtf8(Element.RawData());
  EXPECT_TRUE(Page.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
  const QString Rows[] = {
      QStringLiteral("<td>A</td><td>IN</td>"),
      QStringLiteral("<td>192.0.2.10</td>"),
      QStringLiteral("<td>NS</td><td>IN</td>"),
      QStringLiteral("<td>ns1.test.invalid</td>"),
      QStringLiteral("<td>CNAME</td><td>IN</td>"),
      QStringLiteral("<td>canonical.test.invalid</td>"),
      QStringLiteral("<td>ns1.test.invalid hostmaster.test.invalid 2024010101 3600 600 86400 300</td>"),
      QStringLiteral("<td>&quot;x86-64&quot; &quot;Linux&quot;</td>"),
      QStringLiteral("<td>&quot;v=quill-test&quot;</td>"),
      QStringLiteral("<td>10 mail.test.invalid</td>"),
      QStringLiteral("<td>admin.test.invalid errors.test.invalid</td>"),
      QStringLiteral("<td>PTR</td><td>IN</td>"),
      QStringLiteral("<td>target.test.invalid</td>"),
  };
  for (const QString& Row : Rows) EXPECT_TRUE(Page.contains(Row)) << Row.toStdString();
  EXPECT_EQ(Page.count(QStringLiteral("<tr><td>")), 9);

  // A name the server does not know gives a page that says so; a name outside
  // its data is refused (it asks no one else) and fails.
  auto& Unknown = NewElement(QStringLiteral("dns://127.0.0.1:%1/none.test.invalid").arg(Server.Port()));
  ASSERT_EQ(Fetch(Unknown, NewThread()), RES_STATUS_OK);
  EXPECT_TRUE(QString::fromUtf8(Unknown.RawData()).contains(QStringLiteral("none.test.invalid: no such name")));
  auto& Outside = NewElement(QStringLiteral("dns://127.0.0.1:%1/example.com").arg(Server.Port()));
  EXPECT_EQ(Fetch(Outside, NewThread()), RES_STATUS_DOWNLOAD_ERROR);
}

TEST(DNSRecordsPageTest, OutsideTextIsEscaped) {
  net::TDnsRecord Record;
  Record.Name = QStringLiteral("a<b>.test");
  Record.Type = net::dtTXT;
  Record.Fields = {QStringLiteral("<script>\"&")};
  const QString Page = QString::fromUtf8(DNSRecordsPage(QStringLiteral("x&y"), QStringLiteral("127.0.0.1"), true, {Record}));
  EXPECT_TRUE(Page.contains(QStringLiteral("<td>a&lt;b&gt;.test</td>")));
  EXPECT_TRUE(Page.contains(QStringLiteral("<td>&quot;&lt;script&gt;\\&quot;&amp;&quot;</td>")));
  EXPECT_TRUE(Page.contains(QStringLiteral("<title>x&amp;y (127.0.0.1)</title>")));
  EXPECT_FALSE(Page.contains(QStringLiteral("<script>")));
}

// --- SNTP -----------------------------------------------------------------------------

TEST_F(FetchToolsTest, TheServersTimeIsWithinASecondAndEachEntryConnects) {
  TChronyServer Server(Folder(QStringLiteral("ntp")));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TDownloadManagerChildThread& Thread = NewThread();
  const QString Address = QStringLiteral("sntp://127.0.0.1:%1").arg(Server.Port());
  for (int Entry = 0; Entry < 2; ++Entry) {
    SCOPED_TRACE(Entry);
    auto& Time = NewElement<TSNTPResourceElement>(Address);
    ASSERT_EQ(Fetch(Time, Thread), RES_STATUS_OK) << Time.ResponseText.toStdString();
    const double Difference = (Time.DateTime() - NowUTC()) * 86400.0;
    EXPECT_LE(qAbs(Difference), 1.0);
    EXPECT_NE(Time.RequestTime, 0);
    EXPECT_LE(Time.RequestTime, Time.ResponseTime);
    // The connection flag is down after every query: the next entry connects again.
    EXPECT_TRUE(WaitFor([&] { return !Thread.Connected(); }));
  }
  ASSERT_TRUE(Server.Stop());
  auto& Silent = NewElement<TSNTPResourceElement>(Address);
  EXPECT_EQ(Fetch(Silent, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(Silent.DateTime(), 0);
}

}  // namespace
