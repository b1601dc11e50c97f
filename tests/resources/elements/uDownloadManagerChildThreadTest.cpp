// The fetch child thread against nginx on loopback (HTTP and HTTPS with the test
// certificate authority), tinyproxy and `openssl s_server`, with the service object
// as a double that scripts the login queue and the user's certificate answers.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

#include "FetchThreadSupport.h"
#include "TaskThreadSupport.h"
#include "foundation/uCertificates.h"
#include "foundation/uDateTime.h"
#include "platform/win/Messages.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uFetchErrorPages.h"
#include "resources/elements/uFileResourceElement.h"
#include "resources/elements/uSafeBrowsingResourceElement.h"
#include "resources/elements/uTextResourceElement.h"
#include "support/ExternalTool.h"
#include "support/FakeClock.h"
#include "support/MemoryBudget.h"
#include "support/NginxServer.h"
#include "support/OpensslServer.h"
#include "support/TestCertificates.h"
#include "support/TinyproxyServer.h"

namespace {

// A safe-browsing look-up of the kind whose answer may be empty.
class TLookUpElement final : public TSafeBrowsingResourceElement {
 public:
  explicit TLookUpElement(quint32 aID) : TSafeBrowsingResourceElement(aID) {}
  bool IsYandexSB() const override { return true; }
  qint32 ResourceType() const override { return 22; }
  void ProcessElement() override { SetStatus(RES_STATUS_OK); }
};

void WriteServed(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(File.write(aBytes), aBytes.size());
}

// A gzip stream of aSize zero bytes, made by the gzip command (started as every
// tool of the tests is: QProcess's start upsets the thread sanitizer's view of
// the starting thread).
QByteArray GzipOfZeros(qint64 aSize) {
  const TToolResult Gzip =
      RunTool(QStringLiteral("/usr/bin/gzip"), {QStringLiteral("-1"), QStringLiteral("-c")}, QByteArray(aSize, '\0'));
  return Gzip.finished && Gzip.exitCode == 0 ? Gzip.output : QByteArray();
}

// The process's resident memory and its peak since the last reset, in KiB.
qint64 MemoryKiB(const char* aField) {
  QFile Status(QStringLiteral("/proc/self/status"));
  if (!Status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& Line : Status.readAll().split('\n'))
    if (Line.startsWith(aField)) return Line.mid(Line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

void ResetPeakMemory() {
  QFile ClearRefs(QStringLiteral("/proc/self/clear_refs"));
  if (ClearRefs.open(QIODevice::WriteOnly)) ClearRefs.write("5");
}

// The connection serials nginx logged for requests whose line contains aPath.
QList<QString> ConnectionsOf(const QStringList& aLog, const QString& aPath) {
  QList<QString> Serials;
  for (const QString& Line : aLog) {
    if (Line.contains(QLatin1Char(' ') + aPath + QLatin1Char(' '))) Serials.append(Line.section(QLatin1Char(' '), 0, 0));
  }
  return Serials;
}

class FetchChildThreadTest : public testing::Test {
 protected:
  enum TSite { tsGood, tsExpired, tsWrongHost, tsUntrustedRoot, tsExpired2, tsWrongHost2, tsUntrustedRoot2 };

  static void SetUpTestSuite() {
    EnsureGlobalLists();
    sFolder = new QTemporaryDir;
    ASSERT_TRUE(sFolder->isValid());
    sCerts = new TTestCertificateSet;
    ASSERT_TRUE(WriteTestCertificateSet(sFolder->path() + QStringLiteral("/certs"), QStringLiteral("localhost"),
                                        *sCerts));
    ASSERT_TRUE(AddUserTrustedRoot(sCerts->Root->Cert.get()));
    sServer = new TNginxServer(sFolder->path());
    for (const TServerIdentityFiles* Site : {&sCerts->Good, &sCerts->Expired, &sCerts->WrongHost,
                                             &sCerts->UntrustedRoot, &sCerts->Expired, &sCerts->WrongHost,
                                             &sCerts->UntrustedRoot})
      sServer->AddTlsSite(*Site);
    sServer->EnableAccessLog();
    const QString Root = sServer->DocumentRoot();
    WriteServed(Root + QStringLiteral("/small.txt"), "a small file\n");
    WriteServed(Root + QStringLiteral("/page.html"), "<html><body><p>A page</p></body></html>");
    WriteServed(Root + QStringLiteral("/image.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'i'));
    WriteServed(Root + QStringLiteral("/style.css"), "p { color: red }");
    WriteServed(Root + QStringLiteral("/big.bin"), QByteArray(8 * 1024 * 1024, 'b'));
    // Only the limit's test asks for it, so that the server's record of it is its own.
    WriteServed(Root + QStringLiteral("/limited.bin"), QByteArray(8 * 1024 * 1024, 'l'));
    for (int I = 0; I < 4; ++I) WriteServed(Root + QStringLiteral("/reuse%1.txt").arg(I), "reuse\n");
    // Answers that inflate to 40 MiB (served with Content-Encoding gzip), and a plain
    // page past a page's limit.
    ASSERT_TRUE(QDir().mkpath(Root + QStringLiteral("/bomb")));
    const QByteArray Bomb = GzipOfZeros(40LL * 1024 * 1024);
    ASSERT_FALSE(Bomb.isEmpty());
    for (const char* Name : {"bomb.html", "bomb.css", "bomb.png"})
      WriteServed(Root + QStringLiteral("/bomb/") + QLatin1String(Name), Bomb);
    WriteServed(Root + QStringLiteral("/huge.html"), QByteArray(33 * 1024 * 1024, 'h'));
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }

  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    delete sServer;
    delete sCerts;
    delete sFolder;
    sServer = nullptr;
    sCerts = nullptr;
    sFolder = nullptr;
  }

  void TearDown() override {
    // Threads go before the elements their entries point at.
    FThreads.clear();
    FElements.clear();
  }

  static QString Url(const QString& aPath) { return sServer->Url(aPath); }
  static QString SecureUrl(TSite aSite, const QString& aPath) {
    return QStringLiteral("https://localhost:%1%2").arg(sServer->TlsPort(aSite)).arg(aPath);
  }

  TDownloadManagerChildThread& NewThread(TDownloadManagerChildThread::TClock aClock = {}) {
    FThreads.push_back(std::make_unique<TDownloadManagerChildThread>(&FOwner, &FLink,
                                                                     static_cast<quint32>(FThreads.size() + 1),
                                                                     std::move(aClock)));
    FThreads.back()->Start();
    return *FThreads.back();
  }

  template <class Kind>
  Kind& NewElement(const QString& aAddress) {
    auto Element = std::make_unique<Kind>(static_cast<quint32>(FElements.size() + 1));
    Element->SetURI(aAddress);
    Kind& Result = *Element;
    FElements.push_back(std::move(Element));
    return Result;
  }

  // Queued as the dispatcher queues: claimed, linked to the thread, added.
  static void Queue(TResourceElement& aElement, TFetchChildThread& aThread) {
    ASSERT_TRUE(aElement.CheckIdleStatus());
    aElement.SetDownloaderThread(&aThread);
    aThread.AddResource(&aElement);
  }

  // Queues the element on the thread and waits until its fetch is over.
  static quint8 Fetch(TResourceElement& aElement, TFetchChildThread& aThread) {
    Queue(aElement, aThread);
    EXPECT_TRUE(AwaitFetched(aElement, aThread)) << "element " << aElement.ID() << " still at status "
                                                 << int(aElement.Status());
    return aElement.Status();
  }

  // A page, a style sheet or an image fetched on a new thread.
  quint8 FetchKind(qint32 aType, const QString& aAddress, TResourceElement** aElement = nullptr) {
    TResourceElement* Element = nullptr;
    switch (aType) {
      case 1: Element = &NewElement<TTestImageElement>(aAddress); break;
      case 3: Element = &NewElement<TTestStyleElement>(aAddress); break;
      case 14: Element = &NewElement<TFileResourceElement>(aAddress); break;
      default: Element = &NewElement<TTextResourceElement>(aAddress); break;
    }
    if (aElement != nullptr) *aElement = Element;
    return Fetch(*Element, NewThread());
  }

  // The body as received (a page made here is already text).
  static QString RawText(TResourceElement* aElement) { return QString::fromUtf8(aElement->RawData()); }

  static QString TextOf(TResourceElement* aElement) {
    auto* Text = dynamic_cast<TTextResourceElement*>(aElement);
    return Text != nullptr ? Text->TextString() : QString();
  }

  static QTemporaryDir* sFolder;
  static TTestCertificateSet* sCerts;
  static TNginxServer* sServer;

  TFetchOwnerDouble FOwner;
  TFetchLinkDouble FLink;
  std::vector<std::unique_ptr<TResourceElement>> FElements;
  std::vector<std::unique_ptr<TDownloadManagerChildThread>> FThreads;
};

QTemporaryDir* FetchChildThreadTest::sFolder = nullptr;
TTestCertificateSet* FetchChildThreadTest::sCerts = nullptr;
TNginxServer* FetchChildThreadTest::sServer = nullptr;

TEST_F(FetchChildThreadTest, APageIsFetchedAndItsDocumentHearsOfIt) {
  TTestDocument Document(7);
  auto& Page = NewElement<TTextResourceElement>(Url(QStringLiteral("/page.html")));
  Page.AddDocument(&Document);
  EXPECT_EQ(Fetch(Page, NewThread()), RES_STATUS_OK);
  EXPECT_TRUE(TextOf(&Page).contains(QStringLiteral("<p>A page</p>")));
  EXPECT_EQ(Page.ServerInfo.ResponseCode, 200);
  EXPECT_EQ(Page.ContentType(), QStringLiteral("text/html"));
  ASSERT_EQ(Document.Completed().size(), 1u);
  EXPECT_EQ(Document.Completed()[0], std::make_pair(Page.ID(), false));
}

TEST_F(FetchChildThreadTest, TheSameServerKeepsItsConnectionAndAnotherConnectsAnew) {
  TDownloadManagerChildThread& Thread = NewThread();
  const int Port = sServer->HttpPort();
  const QStringList Addresses = {QStringLiteral("http://127.0.0.1:%1/reuse0.txt").arg(Port),
                                 QStringLiteral("http://127.0.0.1:%1/reuse1.txt").arg(Port),
                                 QStringLiteral("http://localhost:%1/reuse2.txt").arg(Port),
                                 QStringLiteral("http://localhost:%1/reuse3.txt").arg(Port)};
  for (const QString& Address : Addresses) EXPECT_EQ(Fetch(NewElement<TTextResourceElement>(Address), Thread), 3);
  const QStringList Log = sServer->AccessLogLines();
  const QString First = ConnectionsOf(Log, QStringLiteral("/reuse0.txt")).value(0);
  const QString Other = ConnectionsOf(Log, QStringLiteral("/reuse2.txt")).value(0);
  ASSERT_FALSE(First.isEmpty());
  EXPECT_EQ(ConnectionsOf(Log, QStringLiteral("/reuse1.txt")).value(0), First);
  EXPECT_NE(Other, First);
  EXPECT_EQ(ConnectionsOf(Log, QStringLiteral("/reuse3.txt")).value(0), Other);
  EXPECT_EQ(Thread.Host(), QStringLiteral("localhost"));
}

TEST_F(FetchChildThreadTest, AnIdleThreadExpiresOnlyAfterMoreThanFiveMinutes) {
  TFakeClock Clock;
  TDownloadManagerChildThread& Thread = NewThread(Clock.Function());
  EXPECT_EQ(Fetch(NewElement<TTextResourceElement>(Url(QStringLiteral("/small.txt"))), Thread), 3);
  EXPECT_FALSE(Thread.Expired());
  Clock.Set(TFakeClock::kNoon + 300000.0 / 86400000.0);
  EXPECT_FALSE(Thread.Expired());
  Clock.Set(TFakeClock::kNoon + 300001.0 / 86400000.0);
  EXPECT_TRUE(Thread.Expired());
}

TEST_F(FetchChildThreadTest, ASoftStopEndsAtTheNextDataAndAHardStopAtOnce) {
  for (const bool Soft : {true, false}) {
    SCOPED_TRACE(Soft ? "soft" : "hard");
    TDownloadManagerChildThread& Thread = NewThread();
    // Data keeps coming from the slow file; the stalled one sends nothing after its first line.
    auto& Stopped = NewElement<TTextResourceElement>(Url(Soft ? QStringLiteral("/slow/big.bin") : QStringLiteral("/stall")));
    auto& Next = NewElement<TTextResourceElement>(Url(QStringLiteral("/small.txt")));
    Queue(Stopped, Thread);
    Queue(Next, Thread);
    ASSERT_TRUE(WaitFor([&] { return Thread.Status() == CHILD_STATUS_PROCESSING && Thread.Connected(); }));
    QThread::msleep(300);
    QElapsedTimer Timer;
    Timer.start();
    Stopped.StopThreadUsage(Soft);
    EXPECT_EQ(Stopped.Status(), RES_STATUS_ABORTED);
    ASSERT_TRUE(AwaitFetched(Next, Thread, 8000));
    EXPECT_EQ(Next.Status(), RES_STATUS_OK);
    EXPECT_LT(Timer.elapsed(), 8000);
    EXPECT_EQ(Stopped.Status(), RES_STATUS_ABORTED);
  }
}

TEST_F(FetchChildThreadTest, ATransferPastTheElementsLimitIsCutAndTheNextComesWhole) {
  TDownloadManagerChildThread& Thread = NewThread();
  const QString Path = QStringLiteral("/slow/limited.bin");
  auto& Limited = NewElement<TTestImageElement>(Url(Path));
  Limited.ContentLimit = 2048;
  EXPECT_EQ(Fetch(Limited, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_TRUE(Limited.ContentLimitExceeded);
  EXPECT_TRUE(Limited.RawData().isEmpty());
  // nginx logs the answer once it notices the client gone, with what it sent by then.
  ASSERT_TRUE(WaitFor([&] { return !sServer->BodyBytesSent(Path).isEmpty(); }));
  EXPECT_LT(sServer->BodyBytesSent(Path).constLast(), 1024 * 1024);

  // A body of exactly the limit is taken; without a limit any size is.
  auto& Exact = NewElement<TTestImageElement>(Url(QStringLiteral("/small.txt")));
  Exact.ContentLimit = 13;
  ASSERT_EQ(Fetch(Exact, Thread), RES_STATUS_OK);
  EXPECT_EQ(Exact.RawData(), QByteArray("a small file\n"));
  EXPECT_FALSE(Exact.ContentLimitExceeded);
  auto& Whole = NewElement<TTestImageElement>(Url(QStringLiteral("/big.bin")));
  ASSERT_EQ(Fetch(Whole, Thread), RES_STATUS_OK);
  EXPECT_EQ(Whole.RawData().size(), 8 * 1024 * 1024);
}

TEST_F(FetchChildThreadTest, ThreadInfoNamesTheConnectionWithoutItsPassword) {
  TDownloadManagerChildThread& Idle = NewThread();
  ASSERT_TRUE(WaitFor([&] { return Idle.Status() == CHILD_STATUS_IDLE; }));
  EXPECT_TRUE(Idle.ThreadInfo().startsWith(QStringLiteral("Download (")));
  EXPECT_TRUE(Idle.ThreadInfo().endsWith(QStringLiteral("Pending resources: 0"))) << Idle.ThreadInfo().toStdString();
  EXPECT_EQ(Idle.Protocol(), kSchemeUnknown);

  TDownloadManagerChildThread& Used = NewThread();
  const QString Address = QStringLiteral("http://quill:secret@127.0.0.1:%1/small.txt").arg(sServer->HttpPort());
  EXPECT_EQ(Fetch(NewElement<TTextResourceElement>(Address), Used), 3);
  const QString Info = Used.ThreadInfo();
  EXPECT_TRUE(Info.endsWith(QStringLiteral(" 'http://quill@127.0.0.1:%1/small.txt'").arg(sServer->HttpPort())))
      << Info.toStdString();
  EXPECT_FALSE(Info.contains(QStringLiteral("secret")));
}

TEST_F(FetchChildThreadTest, ARevalidationSendsTheKeptCopysValidators) {
  // The style-sheet kind keeps the bytes as they came.
  auto& Kept = NewElement<TTestStyleElement>(Url(QStringLiteral("/headers")));
  Kept.ETag = QStringLiteral("\"abc\"");
  TDateTimeParts Parts{2024, 5, 6, 7, 8, 9, 0};
  ASSERT_TRUE(TryEncodeDateTime(Parts, Kept.LastModified));
  auto& Fresh = NewElement<TTestStyleElement>(Url(QStringLiteral("/headers")));
  Fresh.SetOldResElement(&Kept);
  EXPECT_EQ(Fetch(Fresh, NewThread()), RES_STATUS_OK);
  const QString Sent = RawText(&Fresh);
  EXPECT_TRUE(Sent.contains(QStringLiteral("If-None-Match: \"abc\""))) << Sent.toStdString();
  EXPECT_TRUE(Sent.contains(QStringLiteral("ETag: \"abc\"")));
  EXPECT_TRUE(Sent.contains(QStringLiteral("If-Modified-Since: Mon, 06 May 2024 07:08:09 GMT")));
  EXPECT_TRUE(Sent.contains(QStringLiteral("Accept-Encoding: gzip, deflate, identity")));
  EXPECT_TRUE(Sent.contains(QStringLiteral("Accept: text/css,*/*;q=0.1")));

  // Without a kept copy no validator goes out.
  auto& Plain = NewElement<TTestStyleElement>(Url(QStringLiteral("/headers")));
  EXPECT_EQ(Fetch(Plain, NewThread()), RES_STATUS_OK);
  EXPECT_FALSE(RawText(&Plain).contains(QStringLiteral("If-None-Match")));
  EXPECT_FALSE(RawText(&Plain).contains(QStringLiteral("If-Modified-Since")));
}

TEST_F(FetchChildThreadTest, NotModifiedReusesTheKeptCopyAndFailsWithoutOne) {
  auto& Kept = NewElement<TTestStyleElement>(Url(QStringLiteral("/etag")));
  EXPECT_EQ(Fetch(Kept, NewThread()), RES_STATUS_OK);
  ASSERT_EQ(RawText(&Kept), QStringLiteral("fresh copy"));
  EXPECT_EQ(Kept.ETag, QStringLiteral("\"abc\""));
  ASSERT_TRUE(Kept.CopyFromBuffer("the kept copy"));

  auto& Revalidating = NewElement<TTestStyleElement>(Url(QStringLiteral("/etag")));
  Revalidating.SetOldResElement(&Kept);
  EXPECT_EQ(Fetch(Revalidating, NewThread()), RES_STATUS_OK);
  EXPECT_EQ(RawText(&Revalidating), QStringLiteral("the kept copy"));

  TResourceElement* Orphan = nullptr;
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/always-304")), &Orphan), RES_STATUS_DOWNLOAD_ERROR);
}

TEST_F(FetchChildThreadTest, ErrorStatusesGiveAPageItsErrorPageAndFailOtherKinds) {
  TResourceElement* Page = nullptr;
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/missing.html")), &Page), RES_STATUS_OK);
  const QString Text = TextOf(Page);
  EXPECT_TRUE(Text.contains(QStringLiteral("Not Found<br/><small>Error code : 404</small>"))) << Text.toStdString();
  EXPECT_TRUE(Text.contains(QStringLiteral("<title>Connection error</title>")));

  TResourceElement* Image = nullptr;
  EXPECT_EQ(FetchKind(1, Url(QStringLiteral("/missing.png")), &Image), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_TRUE(Image->ResponseText.contains(QStringLiteral("404"))) << Image->ResponseText.toStdString();
}

TEST_F(FetchChildThreadTest, NoContentSucceedsOnlyForTheLookUp) {
  auto& LookUp = NewElement<TLookUpElement>(Url(QStringLiteral("/no-content")));
  EXPECT_EQ(Fetch(LookUp, NewThread()), RES_STATUS_OK);
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/no-content"))), RES_STATUS_DOWNLOAD_ERROR);
}

TEST_F(FetchChildThreadTest, RedirectsGoBackToTheDispatcherTenTimesAtMostAndOnlyToTheWeb) {
  TResourceElement* Looping = nullptr;
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/loop")), &Looping), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(Looping->RedirectCount(), 10);
  EXPECT_EQ(FLink.Dispatches.load(), 10);

  for (const QString& Path : {QStringLiteral("/to-file"), QStringLiteral("/to-whois")}) {
    SCOPED_TRACE(Path.toStdString());
    TResourceElement* Refused = nullptr;
    EXPECT_EQ(FetchKind(2, Url(Path), &Refused), RES_STATUS_DOWNLOAD_ERROR);
    EXPECT_EQ(Refused->RedirectCount(), 0);
    EXPECT_EQ(Refused->BaseURI()->Scheme(), kSchemeHttp);
  }

  TResourceElement* Followed = nullptr;
  EXPECT_EQ(FetchKind(3, Url(QStringLiteral("/redir/one")), &Followed), RES_STATUS_OK);
  EXPECT_EQ(Followed->RedirectCount(), 2);
  EXPECT_TRUE(RawText(Followed).startsWith(QStringLiteral("cookie=")));
}

// Each kind holds at most its limit of a body in memory, counted as it is decoded: a
// small compressed answer cannot inflate without bound. A page shows the error page
// with the reason, the other kinds fail with it.
TEST_F(FetchChildThreadTest, BodiesPastTheirKindsLimitEndWithTheLimitsError) {
  ResetPeakMemory();
  const qint64 Before = MemoryKiB("VmRSS:");
  for (const char* Path : {"/bomb/bomb.html", "/huge.html"}) {
    TResourceElement* Page = nullptr;
    EXPECT_EQ(FetchKind(2, Url(QLatin1String(Path)), &Page), RES_STATUS_OK) << Path;
    EXPECT_TRUE(TextOf(Page).contains(QStringLiteral("larger than the 33554432 bytes"))) << Path;
  }
  const struct {
    qint32 Kind;
    const char* Path;
    const char* Limit;
  } Rows[] = {{3, "/bomb/bomb.css", "8388608"}, {1, "/bomb/bomb.png", "33554432"}};
  for (const auto& Row : Rows) {
    TResourceElement* Element = nullptr;
    EXPECT_EQ(FetchKind(Row.Kind, Url(QLatin1String(Row.Path)), &Element), RES_STATUS_DOWNLOAD_ERROR) << Row.Path;
    EXPECT_TRUE(Element->ResponseText.contains(QStringLiteral("larger than the %1 bytes").arg(QLatin1String(Row.Limit))))
        << Element->ResponseText.toStdString();
    EXPECT_EQ(Element->GetRawStreamSize(), 0) << Row.Path;
  }
  EXPECT_LT(MemoryKiB("VmHWM:") - Before, 200 * 1024 + kSanitizerMemorySlack / 1024);
}

TEST_F(FetchChildThreadTest, ABrokenCompressedBodyIsFetchedOnceMoreUnencoded) {
  TResourceElement* Page = nullptr;
  EXPECT_EQ(FetchKind(3, Url(QStringLiteral("/broken-gzip")), &Page), RES_STATUS_OK);
  EXPECT_EQ(RawText(Page), QStringLiteral("this body is not gzip at all"));
  EXPECT_TRUE(sServer->AwaitAccessLog(
      [](const QStringList& aLog) { return ConnectionsOf(aLog, QStringLiteral("/broken-gzip")).size() >= 2; }));
  EXPECT_EQ(ConnectionsOf(sServer->AccessLogLines(), QStringLiteral("/broken-gzip")).size(), 2);
}

TEST_F(FetchChildThreadTest, TheSaveActionCancelsAnImageAndSendsAPageToTheDownloads) {
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.Actions = {{QStringLiteral("image/png"), 1}, {QStringLiteral("text/html"), 1}};
  }
  TResourceElement* Image = nullptr;
  EXPECT_EQ(FetchKind(1, Url(QStringLiteral("/image.png")), &Image), RES_STATUS_DOWNLOAD_CANCELLED);
  EXPECT_EQ(Image->GetRawStreamSize(), 0);
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/page.html"))), RES_STATUS_ABORTED);
  const std::lock_guard Guard(FOwner.Lock);
  EXPECT_EQ(FOwner.Downloads, QStringList{Url(QStringLiteral("/page.html")) + QStringLiteral(" false")});
}

TEST_F(FetchChildThreadTest, AFormSubmissionPostsItsFieldsAsMultipartData) {
  TTestDocument Document(3);
  TFormDataSetList Form;
  auto Field = std::make_unique<TFormDataSetItem>();
  Field->Name = QStringLiteral("q");
  Field->Value = QStringLiteral("needle");
  Form.Add(Field.release());
  Document.FormData = &Form;
  auto& Posted = NewElement<TTestStyleElement>(Url(QStringLiteral("/post")));
  Posted.AddDocument(&Document);
  Posted.HTTPMethod = kHTTPMethodPost;
  EXPECT_EQ(Fetch(Posted, NewThread()), RES_STATUS_OK);
  const QString Body = RawText(&Posted);
  EXPECT_TRUE(Body.contains(QStringLiteral("Content-Disposition: form-data; name=\"q\"\r\n\r\nneedle\r\n")))
      << Body.toStdString();
  EXPECT_TRUE(Body.trimmed().endsWith(QStringLiteral("--")));
}

// The form's enctype chooses the body and its Content-Type; nginx's logs show what
// arrived (the body log escapes control bytes as \xHH).
TEST_F(FetchChildThreadTest, AFormSubmissionPostsInItsFormsEncoding) {
  struct TCase {
    const char* EncType;
    const char* ContentType;
    const char* LoggedBody;
  };
  const TCase Cases[] = {
      {"application/x-www-form-urlencoded", "application/x-www-form-urlencoded",
       "q=two+words+%26+more&note=a%0D%0Ab&empty="},
      {"text/plain", "text/plain", "q=two words & more\\x0D\\x0Anote=a\\x0D\\x0Ab\\x0D\\x0Aempty=\\x0D\\x0A"},
      {"multipart/form-data", "multipart/form-data; boundary=", "Content-Disposition: form-data; name=\\x22note\\x22"
                                                                "\\x0D\\x0A\\x0D\\x0Aa\\x0Ab\\x0D\\x0A"},
  };
  TFormDataSetList Form;
  for (const auto& [Name, Value] : {std::pair{"q", "two words & more"}, std::pair{"note", "a\nb"},
                                    std::pair{"empty", ""}}) {
    auto Field = std::make_unique<TFormDataSetItem>();
    Field->Name = QString::fromLatin1(Name);
    Field->Value = QString::fromLatin1(Value);
    Form.Add(Field.release());
  }
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.EncType);
    TTestDocument Document(4);
    Document.FormData = &Form;
    Document.FormEncType = QString::fromLatin1(Case.EncType);
    auto& Posted = NewElement<TTestStyleElement>(Url(QStringLiteral("/post")));
    Posted.AddDocument(&Document);
    Posted.HTTPMethod = kHTTPMethodPost;
    const qsizetype Before = sServer->RequestContentTypes(QStringLiteral("/post")).size();
    EXPECT_EQ(Fetch(Posted, NewThread()), RES_STATUS_OK);
    ASSERT_TRUE(sServer->AwaitAccessLog([&](const QStringList&) {
      return sServer->RequestContentTypes(QStringLiteral("/post")).size() > Before;
    }));
    const QString Type = sServer->RequestContentTypes(QStringLiteral("/post")).constLast();
    EXPECT_TRUE(Type.startsWith(QStringLiteral("POST ") + QString::fromLatin1(Case.ContentType))) << Type.toStdString();
    const QString Body = sServer->RequestBodies(QStringLiteral("/post")).constLast();
    if (Case.EncType == std::string_view("multipart/form-data")) {
      EXPECT_TRUE(Body.contains(QString::fromLatin1(Case.LoggedBody))) << Body.toStdString();
    } else {
      EXPECT_EQ(Body.toStdString(), Case.LoggedBody);
    }
  }
}

TEST_F(FetchChildThreadTest, AnUnsupportedSchemeFailsAndTheQueueGoesOn) {
  TDownloadManagerChildThread& Thread = NewThread();
  auto& Ftp = NewElement<TTextResourceElement>(QStringLiteral("ftp://127.0.0.1:1/file.txt"));
  auto& Next = NewElement<TTextResourceElement>(Url(QStringLiteral("/small.txt")));
  EXPECT_EQ(Fetch(Ftp, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(Fetch(Next, Thread), RES_STATUS_OK);
}

TEST_F(FetchChildThreadTest, ALoginIsAskedForWaitedForAndAnswered) {
  // Granted at once: the login goes with the one retry.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.LoginStatus = LOGIN_STATUS_GRANTED;
    FOwner.LoginUser = QStringLiteral("quill");
    FOwner.LoginPassword = QStringLiteral("secret");
  }
  TResourceElement* Granted = nullptr;
  EXPECT_EQ(FetchKind(3, Url(QStringLiteral("/auth/small.txt")), &Granted), RES_STATUS_OK);
  EXPECT_EQ(RawText(Granted), QStringLiteral("a small file\n"));
  EXPECT_TRUE(Granted->AuthRequired);

  // Pending: the thread waits until the answer comes.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.LoginStatus = LOGIN_STATUS_PENDING;
    FOwner.ItemStatuses.clear();
  }
  TDownloadManagerChildThread& Thread = NewThread();
  auto& Waiting = NewElement<TTextResourceElement>(Url(QStringLiteral("/auth/small.txt")));
  Queue(Waiting, Thread);
  // The thread's own status goes back to idle when another queue message comes
  // while the entry waits, so the entry's reported state is what shows the wait.
  ASSERT_TRUE(WaitFor([&] { return FOwner.LoginCallCount("SendLoginPending") > 0; }));
  {
    const std::lock_guard Guard(FOwner.Lock);
    EXPECT_EQ(FOwner.ItemStatuses, std::vector<qint32>{DMWT_ITEM_WAITING_LOGIN});
    FOwner.LoginStatus = LOGIN_STATUS_GRANTED;
  }
  EXPECT_EQ(Waiting.Status(), RES_STATUS_LOADING);
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), CHILD_RESUME_AUTH_MSG, 0, 0));
  ASSERT_TRUE(AwaitFetched(Waiting, Thread));
  EXPECT_EQ(Waiting.Status(), RES_STATUS_OK);

  // Refused by the user: the element is cancelled.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.LoginStatus = LOGIN_STATUS_CANCELLED;
  }
  EXPECT_EQ(FetchKind(1, Url(QStringLiteral("/auth/image.png"))), RES_STATUS_DOWNLOAD_CANCELLED);

  // A granted login the server refuses is asked for again.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.LoginStatus = LOGIN_STATUS_GRANTED;
    FOwner.LoginPassword = QStringLiteral("wrong");
    FOwner.ItemStatuses.clear();
  }
  TDownloadManagerChildThread& Refusing = NewThread();
  auto& Refused = NewElement<TTextResourceElement>(Url(QStringLiteral("/auth/small.txt")));
  Queue(Refused, Refusing);
  ASSERT_TRUE(WaitFor([&] { return FOwner.LoginCallCount(QStringLiteral("SetItemStatus 1")) > 0; }));
  EXPECT_TRUE(WaitFor([&] {
    const std::lock_guard Guard(FOwner.Lock);
    return FOwner.ItemStatuses == std::vector<qint32>{DMWT_ITEM_WAITING_LOGIN};
  }));
}

// --- TLS -----------------------------------------------------------------------------------

struct TRefusalCase {
  const char* Name;
  int Site;
  int OtherPortSite;
};

class FetchChildThreadTlsTest : public FetchChildThreadTest, public testing::WithParamInterface<TRefusalCase> {};

TEST_P(FetchChildThreadTlsTest, OnlyAPageAsksAndOnlyAnAcceptedCertificatePasses) {
  const auto Site = static_cast<TSite>(GetParam().Site);
  const QString PageAddress = SecureUrl(Site, QStringLiteral("/page.html"));

  // Refused by the user: the page shows why.
  TResourceElement* Refused = nullptr;
  EXPECT_EQ(FetchKind(2, PageAddress, &Refused), RES_STATUS_OK);
  EXPECT_EQ(FOwner.QuestionCount(), 1);
  EXPECT_TRUE(TextOf(Refused).contains(QStringLiteral("<title>Connection error</title>")));
  EXPECT_FALSE(TextOf(Refused).contains(QStringLiteral("A page")));
  EXPECT_FALSE(TextOf(Refused).contains(QStringLiteral("&lt;br")));

  // Accepted: the page loads, and later loads of that host, port and certificate
  // pass without a question; another port asks again.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.QuestionAnswer = true;
  }
  TResourceElement* Accepted = nullptr;
  EXPECT_EQ(FetchKind(2, PageAddress, &Accepted), RES_STATUS_OK);
  EXPECT_TRUE(TextOf(Accepted).contains(QStringLiteral("<p>A page</p>")));
  EXPECT_EQ(FOwner.QuestionCount(), 2);
  EXPECT_EQ(FetchKind(2, PageAddress), RES_STATUS_OK);
  EXPECT_EQ(FetchKind(1, SecureUrl(Site, QStringLiteral("/image.png"))), RES_STATUS_OK);
  EXPECT_EQ(FOwner.QuestionCount(), 2);
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.QuestionAnswer = false;
  }
  const auto Other = static_cast<TSite>(GetParam().OtherPortSite);
  EXPECT_EQ(FetchKind(2, SecureUrl(Other, QStringLiteral("/page.html"))), RES_STATUS_OK);
  EXPECT_EQ(FOwner.QuestionCount(), 3);

  // Every other kind fails without a question.
  for (const qint32 Type : {1, 3, 14}) {
    SCOPED_TRACE(Type);
    TResourceElement* Element = nullptr;
    EXPECT_EQ(FetchKind(Type, SecureUrl(Other, QStringLiteral("/style.css")), &Element), RES_STATUS_DOWNLOAD_ERROR);
    EXPECT_FALSE(Element->ResponseText.isEmpty());
  }
  EXPECT_EQ(FOwner.QuestionCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Certificates, FetchChildThreadTlsTest,
                         testing::Values(TRefusalCase{"Expired", 1, 4}, TRefusalCase{"WrongHost", 2, 5},
                                         TRefusalCase{"UntrustedRoot", 3, 6}),
                         [](const testing::TestParamInfo<TRefusalCase>& aInfo) { return aInfo.param.Name; });

TEST_F(FetchChildThreadTest, AGoodCertificateLoadsSilently) {
  TResourceElement* Page = nullptr;
  EXPECT_EQ(FetchKind(2, SecureUrl(tsGood, QStringLiteral("/page.html")), &Page), RES_STATUS_OK);
  EXPECT_TRUE(TextOf(Page).contains(QStringLiteral("<p>A page</p>")));
  EXPECT_TRUE(dynamic_cast<TTextResourceElement*>(Page)->ServerInfo.VerifiedCert);
  EXPECT_EQ(FetchKind(1, SecureUrl(tsGood, QStringLiteral("/image.png"))), RES_STATUS_OK);
  EXPECT_EQ(FOwner.QuestionCount(), 0);
}

TEST_F(FetchChildThreadTest, APeerOfTls11IsRefusedThoughOpensslConnectsToIt) {
  TOpensslServer Server(sFolder->path());
  const QStringList Old = {QStringLiteral("-tls1_1"), QStringLiteral("-cipher"), QStringLiteral("DEFAULT:@SECLEVEL=0")};
  ASSERT_TRUE(Server.Start(sCerts->Good, Old)) << Server.Error().toStdString();
  EXPECT_TRUE(OpensslClientConnects(Server.Port(), Old));
  const QString Address = QStringLiteral("https://localhost:%1/").arg(Server.Port());
  TResourceElement* Page = nullptr;
  EXPECT_EQ(FetchKind(2, Address, &Page), RES_STATUS_OK);
  EXPECT_TRUE(TextOf(Page).contains(QStringLiteral("<title>Connection error</title>")));
  EXPECT_EQ(FetchKind(1, Address), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(FOwner.QuestionCount(), 0);
  EXPECT_TRUE(Server.Stop());
}

TEST_F(FetchChildThreadTest, TheProxyCarriesTheRequestsWhenTheSettingIsOn) {
  QTemporaryDir ProxyFolder;
  TTinyproxyServer Proxy(ProxyFolder.path());
  ASSERT_TRUE(Proxy.Start(QStringLiteral("proxyuser"), QStringLiteral("proxypass"))) << Proxy.Error().toStdString();
  for (const bool RightLogin : {true, false}) {
    SCOPED_TRACE(RightLogin ? "right login" : "wrong login");
    {
      const std::lock_guard Guard(FOwner.Lock);
      THTTPProxyConfig& Settings = FOwner.Config.ProxyConfig;
      Settings.UseProxySettings = true;
      Settings.Server = QStringLiteral("127.0.0.1");
      Settings.Port = Proxy.Port();
      Settings.Username = QStringLiteral("proxyuser");
      Settings.Password = RightLogin ? QStringLiteral("proxypass") : QStringLiteral("wrong");
      Settings.HTTP_BasicAuth = true;
    }
    auto& Image = NewElement<TTestImageElement>(Url(QStringLiteral("/image.png")));
    if (RightLogin) {
      EXPECT_EQ(Fetch(Image, NewThread()), RES_STATUS_OK);
      continue;
    }
    // This proxy answers a wrong login with a challenge of its own, which goes to
    // the login queue like any other; the image does not come.
    Queue(Image, NewThread());
    EXPECT_TRUE(WaitFor([&] { return FOwner.LoginCallCount(QStringLiteral("SearchRealm")) > 0; }));
    {
      const std::lock_guard Guard(FOwner.Lock);
      EXPECT_TRUE(FOwner.LoginCalls.contains(QStringLiteral("SearchRealm 127.0.0.1:%1 Tinyproxy").arg(sServer->HttpPort())))
          << FOwner.LoginCalls.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(Image.Status(), RES_STATUS_LOADING);
  }
  EXPECT_TRUE(Proxy.Stop());
}

// --- Error pages -------------------------------------------------------------------------------

TEST(FetchErrorPagesTest, OutsideTextIsEscapedAndTheLinesBreakInThePage) {
  EnsureGlobalLists();
  const QString Page = BuildErrorPage(
      QStringLiteral("\r\nHTTP/1.1 502 <b>Bad</b> & worse\r\nhttp://host.test/<script>alert(1)</script>"), false);
  EXPECT_TRUE(Page.contains(QStringLiteral("HTTP/1.1 502 &lt;b&gt;Bad&lt;/b&gt; &amp; worse<br>"
                                           "http://host.test/&lt;script&gt;alert(1)&lt;/script&gt;")))
      << Page.toStdString();
  EXPECT_FALSE(Page.contains(QStringLiteral("<script>")));
  EXPECT_FALSE(Page.contains(QStringLiteral("<b>Bad")));

  const QString Http = BuildHTTPErrorPage(404, false);
  EXPECT_TRUE(Http.contains(QStringLiteral("Not Found<br/><small>Error code : 404</small>"))) << Http.toStdString();
}

}  // namespace
