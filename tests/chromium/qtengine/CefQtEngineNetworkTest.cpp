// The network work of the program's copy of the runtime library on the web engine,
// against loopback nginx: the component's custom header and no referrer on every
// request of a page, downloads saved where the tab says and cancelled midway, and the URL-request component fetching outside the page, with
// its data, progress and completion on the runtime's UI thread, a Basic login asked
// and given, and the context's cookies only with the credentials flag; an image
// download; host resolution.
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <mutex>

#include "CefQtEngineFixture.h"
#include "support/EngineTestPages.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFAuthCallback.h"
#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "chromium/wrappers/uCEFDownloadItem.h"
#include "chromium/wrappers/uCEFImage.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResponse.h"
#include "chromium/wrappers/uCEFUrlRequest.h"

namespace {

class CefQtEngineNetworkTest : public CefQtEngineTest {
 protected:
  // The fixture's server, with the access log the tests read.
  static void SetUpTestSuite() {
    FFolder = std::make_unique<QTemporaryDir>();
    FServer = std::make_unique<TNginxServer>(FFolder->path());
    FServer->EnableAccessLog();
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
    ASSERT_TRUE(WriteEngineTestPages(FServer->DocumentRoot(), {"one", "two"}));
    QByteArray bytes(1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(144);
    for (char& each : bytes) each = char(generator.generate() & 0xff);
    ASSERT_TRUE(WriteEngineTestFile(FServer->DocumentRoot() + "/big.bin", bytes));
  }

  // The tab's download handlers: every download goes on, saved to aPath; each update
  // is noted ("<percent> <received> complete|cancelled|running"), and the first one with
  // bytes received is cancelled when aCancel says so.
  void SaveDownloadsTo(const QString& aPath, bool aCancel) {
    TChromium& chromium = *FForm->Chromium();
    chromium.OnCanDownload = [](TChromiumCore&, TCefBrowserArg, const QString&, const QString&, bool& aResult) {
      aResult = true;
    };
    chromium.OnBeforeDownload = [aPath](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefDownloadItem>&,
                                        const QString&, const TRefPtr<ICefBeforeDownloadCallback>& aCallback) {
      aCallback->Cont(aPath, false);
    };
    chromium.OnDownloadUpdated = [this, aCancel](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefDownloadItem>& aItem,
                                                 const std::shared_ptr<ICefDownloadItemCallback>& aCallback) {
      const QString state = aItem->IsComplete() ? "complete" : aItem->IsCanceled() ? "cancelled" : "running";
      const std::lock_guard lock(FDownloadLock);
      FUpdates << QStringLiteral("%1 %2 %3").arg(aItem->GetPercentComplete()).arg(aItem->GetReceivedBytes()).arg(state);
      if (aCancel && aItem->GetReceivedBytes() > 0 && !FCancelled) {
        FCancelled = true;
        aCallback->Cancel();
      }
    };
  }
  [[nodiscard]] bool AwaitDownload(const QString& aState) {
    return ServeUntil([&] {
      const std::lock_guard lock(FDownloadLock);
      return !FUpdates.isEmpty() && FUpdates.last().endsWith(aState);
    }, 30000);
  }
  [[nodiscard]] QString LastUpdate() {
    const std::lock_guard lock(FDownloadLock);
    return FUpdates.last();
  }

  std::mutex FDownloadLock;  // guards FUpdates and FCancelled (written on the runtime's UI thread)
  QStringList FUpdates;
  bool FCancelled = false;
};

// What the owner of a URL-request component saw, each line with whether it came on
// the runtime's UI thread; its handler starts a GET of aUrl with aFlags and gives
// the login quill/secret when asked.
class TFetch {
 public:
  TFetch(TCEFUrlRequestClientComponent& aComponent, const QString& aUrl, int aFlags) {
    aComponent.OnCreateURLRequest = [this, aUrl, aFlags](TCEFUrlRequestClientComponent& aSender) {
      const TRefPtr<ICefRequest> request = TCefRequestRef::New();
      request->SetUrl(aUrl);
      request->SetMethod(QStringLiteral("GET"));
      request->SetFlags(aFlags);
      const TRefPtr<ICefUrlRequest> started = TCefUrlRequestRef::New(request, aSender.Client(), nullptr);
      const std::lock_guard lock(FLock);
      FStarted = started;
    };
    aComponent.OnDownloadData = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>&,
                                       const void* aData, std::uint64_t aLength) {
      const std::lock_guard lock(FLock);
      FData += QByteArray(static_cast<const char*>(aData), qsizetype(aLength));
      FOnUiThread = FOnUiThread && CefCurrentlyOn(TID_UI);
    };
    aComponent.OnDownloadProgress = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>&,
                                           std::int64_t aCurrent, std::int64_t aTotal) {
      const std::lock_guard lock(FLock);
      FProgress = QStringLiteral("%1/%2").arg(aCurrent).arg(aTotal);
      FOnUiThread = FOnUiThread && CefCurrentlyOn(TID_UI);
    };
    aComponent.OnGetAuthCredentials = [this](TCEFUrlRequestClientComponent&, bool aIsProxy, const QString& aHost,
                                             int aPort, const QString& aRealm, const QString& aScheme,
                                             const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aResult) {
      {
        const std::lock_guard lock(FLock);
        FAsked << QStringLiteral("%1 %2 %3 %4 %5").arg(aIsProxy).arg(aHost).arg(aPort).arg(aRealm, aScheme);
      }
      aCallback->Cont(QStringLiteral("quill"), QStringLiteral("secret"));
      aResult = true;
    };
    aComponent.OnRequestComplete = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest) {
      const TRefPtr<ICefResponse> response = aRequest->GetResponse();
      const std::lock_guard lock(FLock);
      FComplete = QStringLiteral("%1 %2 %3")
                      .arg(int(aRequest->GetRequestStatus()))
                      .arg(int(aRequest->GetRequestError()))
                      .arg(response ? response->GetStatus() : 0);
      FOnUiThread = FOnUiThread && CefCurrentlyOn(TID_UI);
    };
    aComponent.AddURLRequest();
  }

  // "<status> <error> <HTTP status>" once complete.
  [[nodiscard]] bool AwaitComplete() {
    return ServeUntil([&] {
      const std::lock_guard lock(FLock);
      return !FComplete.isEmpty();
    });
  }
  [[nodiscard]] QString Complete() const { return Locked(FComplete); }
  [[nodiscard]] QByteArray Data() const { return Locked(FData); }
  [[nodiscard]] QString Progress() const { return Locked(FProgress); }
  [[nodiscard]] QStringList Asked() const { return Locked(FAsked); }
  [[nodiscard]] bool OnUiThread() const { return Locked(FOnUiThread); }
  // The request let go on the test thread, before the runtime stops.
  void Forget() {
    const std::lock_guard lock(FLock);
    FStarted = nullptr;
  }

 private:
  template <class T>
  T Locked(const T& aValue) const {
    const std::lock_guard lock(FLock);
    return aValue;
  }

  mutable std::mutex FLock;  // guards every member below
  TRefPtr<ICefUrlRequest> FStarted;
  QByteArray FData;
  QString FProgress;
  QString FComplete;
  QStringList FAsked;
  bool FOnUiThread = true;
};

QByteArray FileOf(const QString& aPath) {
  QFile file(aPath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(CefQtEngineNetworkTest, EveryRequestOfThePageCarriesTheCustomHeaderAndNoReferrer) {
  TChromium& chromium = *FForm->Chromium();
  chromium.SetCustomHeaderName(TNginxServer::CustomHeaderName());
  chromium.SetCustomHeaderValue(QStringLiteral("quill"));
  chromium.SetSendReferrer(false);
  // The tab's handler: the component sets the header and the referrer before it.
  chromium.OnBeforeResourceLoad = [](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefRequestArg,
                                     const TRefPtr<ICefCallback>&, TCefReturnValue&) {};
  ASSERT_TRUE(OpenAndWait(Url("/block.html")));
  ASSERT_TRUE(FServer->AwaitAccessLog([](const QStringList&) { return !FServer->Referers("/dot.png").isEmpty(); }));
  EXPECT_EQ(FServer->CustomHeaders("/block.html"), QStringList{"quill"});
  EXPECT_EQ(FServer->CustomHeaders("/dot.png"), QStringList{"quill"});
  EXPECT_EQ(FServer->Referers("/dot.png"), QStringList{"-"});
}

TEST_F(CefQtEngineNetworkTest, ADownloadIsSavedWhereContinueSaysAndASlowOneIsCancelledMidway) {
  const QString saved = FFolder->path() + "/saved.bin";
  SaveDownloadsTo(saved, false);
  ASSERT_TRUE(OpenAndWait(Url("/one.html")));
  FForm->Chromium()->StartDownload(Url("/big.bin"));
  ASSERT_TRUE(AwaitDownload("complete"));
  EXPECT_EQ(LastUpdate(), "100 1048576 complete");
  EXPECT_EQ(FileOf(saved), FileOf(FServer->DocumentRoot() + "/big.bin"));
  // nginx sends this one at 256 KiB a second: the first update with bytes cancels it.
  SaveDownloadsTo(FFolder->path() + "/cancelled.bin", true);
  FForm->Chromium()->StartDownload(Url("/slow/big.bin"));
  ASSERT_TRUE(AwaitDownload("cancelled"));
  EXPECT_FALSE(LastUpdate().startsWith("100 "));
}

TEST_F(CefQtEngineNetworkTest, AUrlRequestReportsItsDataProgressAndSuccessOnTheRuntimesThread) {
  const QByteArray file = FileOf(FServer->DocumentRoot() + "/block.html");
  TCEFUrlRequestClientComponent component;
  TFetch fetch(component, Url("/block.html"), 0);
  ASSERT_TRUE(fetch.AwaitComplete());
  EXPECT_EQ(fetch.Complete(), "1 0 200") << "status 1 is success";
  EXPECT_EQ(fetch.Data(), file);
  EXPECT_EQ(fetch.Progress(), QStringLiteral("%1/%1").arg(file.size()));
  EXPECT_TRUE(fetch.OnUiThread());
  fetch.Forget();
}

TEST_F(CefQtEngineNetworkTest, ABasicLoginIsAskedAndGivenWithTheCredentialsFlag) {
  TCEFUrlRequestClientComponent component;
  TFetch fetch(component, Url("/auth/one.html"), UR_FLAG_ALLOW_STORED_CREDENTIALS);
  ASSERT_TRUE(fetch.AwaitComplete());
  EXPECT_EQ(fetch.Asked(), QStringList{QStringLiteral("0 127.0.0.1 %1 %2 basic").arg(FServer->HttpPort()).arg(TNginxServer::Realm())});
  EXPECT_EQ(fetch.Complete(), "1 0 200");
  EXPECT_EQ(fetch.Data(), FileOf(FServer->DocumentRoot() + "/one.html"));
  fetch.Forget();
}

TEST_F(CefQtEngineNetworkTest, TheContextsCookiesGoOnlyWithTheCredentialsFlag) {
  // The page's answer sets fetched=1 in the context's cookie store.
  ASSERT_TRUE(OpenAndWait(Url("/set-cookie")));
  {
    TCEFUrlRequestClientComponent component;
    TFetch fetch(component, Url("/cookie"), 0);
    ASSERT_TRUE(fetch.AwaitComplete());
    EXPECT_EQ(fetch.Data(), "cookie=");
    fetch.Forget();
  }
  ASSERT_TRUE(FServer->AwaitAccessLog([](const QStringList&) { return !FServer->CookieHeaders("/cookie").isEmpty(); }));
  EXPECT_EQ(FServer->CookieHeaders("/cookie"), QStringList{"-"});
  TCEFUrlRequestClientComponent component;
  TFetch fetch(component, Url("/cookie"), UR_FLAG_ALLOW_STORED_CREDENTIALS);
  ASSERT_TRUE(fetch.AwaitComplete());
  EXPECT_EQ(fetch.Data(), "cookie=fetched=1");
  fetch.Forget();
}

TEST_F(CefQtEngineNetworkTest, AnImageDownloadIsFetchedDecodedAndScaledToTheSizeAsked) {
  ASSERT_TRUE(OpenAndWait(Url("/one.html")));
  TChromium& chromium = *FForm->Chromium();
  std::mutex lock;  // guards results
  QStringList results;
  chromium.OnDownloadImageFinished = [&](TChromiumCore&, const QString& aUrl, int aStatus,
                                         const TRefPtr<ICefImage>& aImage) {
    const std::lock_guard guard(lock);
    results << QStringLiteral("%1 %2 %3x%4")
                   .arg(aUrl)
                   .arg(aStatus)
                   .arg(aImage ? aImage->GetWidth() : 0)
                   .arg(aImage ? aImage->GetHeight() : 0);
  };
  chromium.DownloadImage(Url("/dot.png"), false, 16, false);  // 32 pixels square
  chromium.DownloadImage(Url("/missing.png"), false, 16, false);
  ASSERT_TRUE(ServeUntil([&] {
    const std::lock_guard guard(lock);
    return results.size() == 2;
  }));
  results.sort();
  EXPECT_EQ(results, QStringList({Url("/dot.png") + " 200 16x16", Url("/missing.png") + " 404 0x0"}));
}

TEST_F(CefQtEngineNetworkTest, HostsResolveThroughTheSystemsResolver) {
  ASSERT_TRUE(OpenAndWait(Url("/one.html")));
  TChromium& chromium = *FForm->Chromium();
  std::mutex lock;  // guards results
  QStringList results;
  chromium.OnResolvedHostAvailable = [&](TChromiumCore&, int aResult, const QStringList& aAddresses) {
    const std::lock_guard guard(lock);
    results << QString::number(aResult) + u' ' + aAddresses.join(u',');
  };
  chromium.ResolveHost(Url("/one.html"));
  // The machine's own name comes from its hosts file: nothing leaves it.
  chromium.ResolveHost(QStringLiteral("http://localhost/"));
  ASSERT_TRUE(ServeUntil([&] {
    const std::lock_guard guard(lock);
    return results.size() == 2;
  }));
  EXPECT_EQ(results.first(), "0 127.0.0.1");
  EXPECT_TRUE(results.last().startsWith("0 ") && results.last().contains("127.0.0.1")) << results.last().toStdString();
}

}  // namespace
