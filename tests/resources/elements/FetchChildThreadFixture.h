#pragma once
// The fetch child thread's fixture: nginx on loopback (HTTP and HTTPS with the test
// certificate authority) with the service object as a double that scripts the login
// queue and the user's certificate answers, and the helpers its tests share.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "FetchThreadSupport.h"
#include "TaskThreadSupport.h"
#include "foundation/uCertificates.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uFileResourceElement.h"
#include "resources/elements/uJSONResourceElement.h"
#include "resources/elements/uSafeBrowsingResourceElement.h"
#include "resources/elements/uTextResourceElement.h"
#include "support/ExternalTool.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

namespace fetch_child_thread_test {

// A safe-browsing look-up of the kind whose answer may be empty.
class TLookUpElement final : public TSafeBrowsingResourceElement {
 public:
  explicit TLookUpElement(quint32 aID) : TSafeBrowsingResourceElement(aID) {}
  bool IsYandexSB() const override { return true; }
  qint32 ResourceType() const override { return 22; }
  void ProcessElement() override { SetStatus(RES_STATUS_OK); }
};

inline void WriteServed(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(File.write(aBytes), aBytes.size());
}

// A gzip stream of aSize zero bytes, made by the gzip command (started as every
// tool of the tests is: QProcess's start upsets the thread sanitizer's view of
// the starting thread).
inline QByteArray GzipOfZeros(qint64 aSize) {
  const TToolResult Gzip =
      RunTool(QStringLiteral("/usr/bin/gzip"), {QStringLiteral("-1"), QStringLiteral("-c")}, QByteArray(aSize, '\0'));
  return Gzip.finished && Gzip.exitCode == 0 ? Gzip.output : QByteArray();
}

// The process's resident memory and its peak since the last reset, in KiB.
inline qint64 MemoryKiB(const char* aField) {
  QFile Status(QStringLiteral("/proc/self/status"));
  if (!Status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& Line : Status.readAll().split('\n'))
    if (Line.startsWith(aField)) return Line.mid(Line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

inline void ResetPeakMemory() {
  QFile ClearRefs(QStringLiteral("/proc/self/clear_refs"));
  if (ClearRefs.open(QIODevice::WriteOnly)) ClearRefs.write("5");
}

// The connection serials nginx logged for requests whose line contains aPath.
inline QList<QString> ConnectionsOf(const QStringList& aLog, const QString& aPath) {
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
    // Answers that inflate to 40 MiB (served with Content-Encoding gzip), and plain
    // bodies a MiB past each kind's limit.
    ASSERT_TRUE(QDir().mkpath(Root + QStringLiteral("/bomb")));
    const QByteArray Bomb = GzipOfZeros(40LL * 1024 * 1024);
    ASSERT_FALSE(Bomb.isEmpty());
    for (const char* Name : {"bomb.html", "bomb.css", "bomb.png", "bomb.rss", "bomb.json"})
      WriteServed(Root + QStringLiteral("/bomb/") + QLatin1String(Name), Bomb);
    for (const auto& [Name, MiB] : {std::pair{"huge.html", 33}, {"huge.png", 33}, {"huge.rss", 17}, {"huge.css", 9},
                                    {"huge.json", 9}})
      WriteServed(Root + QLatin1Char('/') + QLatin1String(Name), QByteArray(MiB * 1024 * 1024, 'h'));
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }

  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop()) << sServer->Error().toStdString();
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

  // A page, a style sheet, an image, a feed, a file or a JSON answer fetched on a new
  // thread.
  quint8 FetchKind(qint32 aType, const QString& aAddress, TResourceElement** aElement = nullptr) {
    TResourceElement* Element = nullptr;
    switch (aType) {
      case 1: Element = &NewElement<TTestImageElement>(aAddress); break;
      case 3: Element = &NewElement<TTestStyleElement>(aAddress); break;
      case 12: Element = &NewElement<TTestFeedElement>(aAddress); break;
      case 14: Element = &NewElement<TFileResourceElement>(aAddress); break;
      case 19: {
        // The JSON request fetched by GET without a body.
        auto& JSON = NewElement<TJSONResourceElement>(aAddress);
        JSON.JSONType = JSON_TYPE_GET;
        Element = &JSON;
        break;
      }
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

  static inline QTemporaryDir* sFolder = nullptr;
  static inline TTestCertificateSet* sCerts = nullptr;
  static inline TNginxServer* sServer = nullptr;

  TFetchOwnerDouble FOwner;
  TFetchLinkDouble FLink;
  std::vector<std::unique_ptr<TResourceElement>> FElements;
  std::vector<std::unique_ptr<TDownloadManagerChildThread>> FThreads;
};

}  // namespace fetch_child_thread_test
