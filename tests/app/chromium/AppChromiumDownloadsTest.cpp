// The download list's browser-type downloads through the main module's hidden
// browser on the program's copy of the runtime, from a loopback nginx: the file
// lands at the list's path byte for byte whatever name the server suggests, a
// download the list did not ask for is not continued and leaves no file, the
// row's pause, resume and cancel reach the runtime's item callback, and with the
// configured proxy refused nothing is downloaded and the row ends in error.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <algorithm>
#include <vector>

#include "AppChromiumFixture.h"
#include "app/uChromiumBkgBrowser.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFDownloadItem.h"
#include "foundation/uTransferRecords.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr qint64 kSize = 1024 * 1024;
constexpr int kDownloadWaitMs = 60000;

QByteArray Sha256Of(const QString& aPath) {
  QFile File(aPath);
  QCryptographicHash Hash(QCryptographicHash::Sha256);
  return File.open(QIODevice::ReadOnly) && Hash.addData(&File) ? Hash.result().toHex() : QByteArray();
}

// What reached the runtime's item callbacks and what the runtime reported, from
// the runtime's threads and the download list's.
struct TItemNotes {
  QStringList Calls() const {
    const QMutexLocker Lock(&Mutex);
    return FCalls;
  }
  void Call(const QString& aCall) {
    const QMutexLocker Lock(&Mutex);
    FCalls << aCall;
  }
  bool Reported(const QString& aURL, bool TCEFDownloadReport::*aFlag) const {
    const QMutexLocker Lock(&Mutex);
    return std::any_of(FReports.begin(), FReports.end(),
                       [&](const TCEFDownloadReport& aReport) { return aReport.URL == aURL && aReport.*aFlag; });
  }
  void Report(const TCEFDownloadReport& aReport) {
    const QMutexLocker Lock(&Mutex);
    FReports.push_back(aReport);
  }

 private:
  mutable QMutex Mutex;  // guards both lists
  QStringList FCalls;
  std::vector<TCEFDownloadReport> FReports;
};

// The runtime's item callback as the download list holds it: each call is noted
// and goes on to the runtime.
class TNotingItemCallback final : public ICefDownloadItemCallback {
 public:
  TNotingItemCallback(std::shared_ptr<ICefDownloadItemCallback> aRuntime, std::shared_ptr<TItemNotes> aNotes)
      : FRuntime(std::move(aRuntime)), FNotes(std::move(aNotes)) {}
  void Cancel() override {
    FNotes->Call(QStringLiteral("cancel"));
    FRuntime->Cancel();
  }
  void Pause() override {
    FNotes->Call(QStringLiteral("pause"));
    FRuntime->Pause();
  }
  void Resume() override {
    FNotes->Call(QStringLiteral("resume"));
    FRuntime->Resume();
  }
  [[nodiscard]] const ICefDownloadItemCallback* Runtime() const { return FRuntime.get(); }

 private:
  std::shared_ptr<ICefDownloadItemCallback> FRuntime;
  std::shared_ptr<TItemNotes> FNotes;
};

class AppChromiumDownloads : public TAppChromiumTest {
 protected:
  void SetUp() override {
    TAppChromiumTest::SetUp();
    QByteArray Bytes(kSize, Qt::Uninitialized);
    QRandomGenerator Generator(146);
    for (char& Each : Bytes) Each = static_cast<char>(Generator.generate() & 0xff);
    QFile Source(Server->DocumentRoot() + QStringLiteral("/big.bin"));
    ASSERT_TRUE(Source.open(QIODevice::WriteOnly) && Source.write(Bytes) == kSize);
    Source.close();
    ASSERT_TRUE(QDir().mkpath(DownloadsFolder()));
    StoreSetting(QStringLiteral("DownloadsDir"), DownloadsFolder());
    StoreSetting(QStringLiteral("ShowDownloadForm"), 0);
  }
  void PrepareServer(TNginxServer& aServer) override { aServer.EnableAccessLog(); }

  // Starts the module with the real download list and notes the runtime's
  // reports and what reaches its item callbacks.
  [[nodiscard]] bool StartWithDownloadList() {
    Module = &ChromiumModule(TestServicesWithDownloadList());
    if (!StartAndLoad(*Module) || HiddenBrowser(*Module) == nullptr) return false;
    TChromium& Browser = HiddenBrowser(*Module)->Chromium();
    Browser.OnDownloadUpdated = [Wired = Browser.OnDownloadUpdated, this](
                                    TChromiumCore& aSender, TCefBrowserArg aBrowser,
                                    const TRefPtr<ICefDownloadItem>& aItem,
                                    const std::shared_ptr<ICefDownloadItemCallback>& aCallback) {
      if (aItem) {
        TCEFDownloadReport Report;
        Report.URL = aItem->GetUrl();
        Report.IsComplete = aItem->IsComplete();
        Report.IsCanceled = aItem->IsCanceled();
        Notes->Report(Report);
      }
      Wired(aSender, aBrowser, aItem, Noting(aCallback));
    };
    return true;
  }
  // One noting callback for each of the runtime's, so that the list keeps it.
  std::shared_ptr<ICefDownloadItemCallback> Noting(const std::shared_ptr<ICefDownloadItemCallback>& aRuntime) {
    if (!aRuntime) return nullptr;
    const QMutexLocker Lock(&WrapMutex);
    if (!Wrapped || Wrapped->Runtime() != aRuntime.get()) Wrapped = std::make_shared<TNotingItemCallback>(aRuntime, Notes);
    return Wrapped;
  }

  QString DownloadsFolder() const { return Folder.path() + QStringLiteral("/downloads"); }
  TDownloadManager& Manager() const { return *Module->DownloadManager(); }
  // The list's row of the download of aURL; false when there is none.
  bool Row(const QString& aURL, TDownloaderThreadInfo& aRow) const {
    const int Index = Manager().FileDownloader_SearchItem(aURL);
    return Index >= 0 && Manager().FileDownloader_GetItem(Index, aRow);
  }
  int RowStatus(const QString& aURL) const {
    TDownloaderThreadInfo Info;
    return Row(aURL, Info) ? Info.Status : -1;
  }
  [[nodiscard]] bool AwaitRowStatus(const QString& aURL, int aStatus) {
    return PumpUntil([&] { return RowStatus(aURL) == aStatus; }, kDownloadWaitMs);
  }
  // The row finished and the runtime has its file where it saves (the row ends
  // with the last byte, the runtime's file at its path only with its own end).
  [[nodiscard]] bool AwaitSaved(const QString& aURL) {
    return AwaitRowStatus(aURL, DOWNLOAD_ROW_FINISHED) &&
           PumpUntil([&] { return Notes->Reported(aURL, &TCEFDownloadReport::IsComplete); }, kDownloadWaitMs);
  }
  // Waits until the running row of aURL has bytes, then gives it the command.
  [[nodiscard]] bool CommandWhileRunning(const QString& aURL, void (TDownloadManager::*aCommand)(int)) {
    TDownloaderThreadInfo Info;
    if (!PumpUntil([&] { return Row(aURL, Info) && Info.WorkCount > 0 && Info.Status == DOWNLOAD_ROW_RUNNING; },
                   kDownloadWaitMs))
      return false;
    (Manager().*aCommand)(Manager().FileDownloader_SearchItem(aURL));
    return true;
  }
  [[nodiscard]] bool AwaitCall(const QString& aCall) {
    return PumpUntil([&] { return Notes->Calls().contains(aCall); }, kDownloadWaitMs);
  }
  QString Source() const { return Server->DocumentRoot() + QStringLiteral("/big.bin"); }

  TMainDataModule* Module = nullptr;
  std::shared_ptr<TItemNotes> Notes = std::make_shared<TItemNotes>();
  QMutex WrapMutex;  // guards Wrapped: reports come on the runtime's threads
  std::shared_ptr<TNotingItemCallback> Wrapped;
};

TEST_F(AppChromiumDownloads, TheFileLandsAtTheListsPathByteForByteWhateverNameTheServerSuggests) {
  ASSERT_TRUE(StartWithDownloadList());
  struct TRow {
    const char* Name;  // the name the list was given; none: the address's
    const char* Path;
    const char* Expected;  // the file in the downloads folder
  };
  // The server suggests "../x" for both; the list's own "../x" stays inside the folder.
  const TRow Rows[] = {
      {nullptr, "/attachment/big.bin", "big.bin"},
      {"../x", "/attachment/big.bin?named", "..x"},
  };
  for (const TRow& Each : Rows) {
    const QString URL = Server->Url(QString::fromLatin1(Each.Path));
    if (Each.Name == nullptr)
      Manager().DownloaderList_AddPendingDownload(URL, false, DOWNLOAD_ITEM_CHROMIUM);
    else
      Manager().DownloaderList_AddPendingDownload(QString::fromLatin1(Each.Name), URL, false, DOWNLOAD_ITEM_CHROMIUM);
    ASSERT_TRUE(AwaitSaved(URL)) << Each.Path;
    TDownloaderThreadInfo Info;
    ASSERT_TRUE(Row(URL, Info));
    const QString Expected = DownloadsFolder() + QLatin1Char('/') + QString::fromLatin1(Each.Expected);
    EXPECT_EQ(Info.FullPath, Expected) << Each.Path;
    EXPECT_EQ(Info.WorkCount, kSize) << Each.Path;
    EXPECT_EQ(Sha256Of(Expected), Sha256Of(Source())) << Each.Path;
  }
  EXPECT_EQ(QDir(DownloadsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({"..x", "big.bin"}));
  EXPECT_FALSE(QFileInfo::exists(Folder.path() + QStringLiteral("/x")));
  EXPECT_TRUE(Notes->Calls().isEmpty());
}

TEST_F(AppChromiumDownloads, ADownloadTheListDidNotAskForIsNotContinuedAndLeavesNoFile) {
  ASSERT_TRUE(StartWithDownloadList());
  const QString Unasked = Server->Url(QStringLiteral("/attachment/big.bin"));
  HiddenBrowser(*Module)->StartDownload(Unasked);
  // One the list asks for after it, slowly: by its end the runtime had the first
  // one's answer long before.
  const QString Asked = Server->Url(QStringLiteral("/slow/big.bin"));
  Manager().DownloaderList_AddPendingDownload(Asked, false, DOWNLOAD_ITEM_CHROMIUM);
  ASSERT_TRUE(AwaitSaved(Asked));
  ASSERT_TRUE(Server->AwaitAccessLog([](const QStringList& aLines) {
    return !aLines.filter(QStringLiteral("GET /attachment/big.bin ")).isEmpty();
  }));
  TDownloaderThreadInfo Info;
  EXPECT_FALSE(Row(Unasked, Info));
  EXPECT_FALSE(Notes->Reported(Unasked, &TCEFDownloadReport::IsComplete));
  EXPECT_EQ(QDir(DownloadsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList({"big.bin"}));
  EXPECT_EQ(Sha256Of(DownloadsFolder() + QStringLiteral("/big.bin")), Sha256Of(Source()));
  EXPECT_FALSE(QFileInfo::exists(Folder.path() + QStringLiteral("/x")));
}

TEST_F(AppChromiumDownloads, PauseAndResumeOfTheRowReachTheRuntimeAndTheFileEndsIntact) {
  ASSERT_TRUE(StartWithDownloadList());
  const QString URL = Server->Url(QStringLiteral("/slow/big.bin"));
  Manager().DownloaderList_AddPendingDownload(URL, false, DOWNLOAD_ITEM_CHROMIUM);
  ASSERT_TRUE(CommandWhileRunning(URL, &TDownloadManager::FileDownloader_PauseItem));
  ASSERT_TRUE(AwaitCall(QStringLiteral("pause")));
  EXPECT_NE(RowStatus(URL), DOWNLOAD_ROW_FINISHED);
  Manager().FileDownloader_ResumeItem(Manager().FileDownloader_SearchItem(URL));
  ASSERT_TRUE(AwaitCall(QStringLiteral("resume")));
  ASSERT_TRUE(AwaitSaved(URL));
  EXPECT_EQ(Notes->Calls(), QStringList({"pause", "resume"}));
  EXPECT_EQ(Sha256Of(DownloadsFolder() + QStringLiteral("/big.bin")), Sha256Of(Source()));
}

TEST_F(AppChromiumDownloads, CancelOfTheRowReachesTheRuntimeWhichEndsTheTransfer) {
  ASSERT_TRUE(StartWithDownloadList());
  const QString URL = Server->Url(QStringLiteral("/slow/big.bin"));
  Manager().DownloaderList_AddPendingDownload(URL, false, DOWNLOAD_ITEM_CHROMIUM);
  ASSERT_TRUE(CommandWhileRunning(URL, &TDownloadManager::FileDownloader_CancelItem));
  ASSERT_TRUE(AwaitCall(QStringLiteral("cancel")));
  // The runtime's own report of the end, and the server's of a shorter answer.
  ASSERT_TRUE(PumpUntil([&] { return Notes->Reported(URL, &TCEFDownloadReport::IsCanceled); }, kDownloadWaitMs));
  EXPECT_EQ(RowStatus(URL), DOWNLOAD_ROW_CANCELLED);
  ASSERT_TRUE(Server->AwaitAccessLog(
      [](const QStringList& aLines) { return !aLines.filter(QStringLiteral("GET /slow/big.bin ")).isEmpty(); },
      kDownloadWaitMs));
  const QList<qint64> Sent = Server->BodyBytesSent(QStringLiteral("/slow/big.bin"));
  ASSERT_EQ(Sent.size(), 1);
  EXPECT_LT(Sent.first(), kSize);
  EXPECT_LT(QFileInfo(DownloadsFolder() + QStringLiteral("/big.bin")).size(), kSize);
}

TEST_F(AppChromiumDownloads, WithTheConfiguredProxyRefusedADownloadEndsInErrorAndNothingReachesTheServer) {
  // Through Tor: a SOCKS proxy, which this engine refuses while it runs.
  StoreSetting(QStringLiteral("CEFProxyType"), 100);
  ASSERT_TRUE(StartWithDownloadList());
  ASSERT_TRUE(HiddenBrowser(*Module)->NetworkClosed());
  const QString URL = Server->Url(QStringLiteral("/attachment/big.bin"));
  Manager().DownloaderList_AddPendingDownload(URL, false, DOWNLOAD_ITEM_CHROMIUM);
  ASSERT_TRUE(AwaitRowStatus(URL, DOWNLOAD_ROW_ERROR));
  EXPECT_TRUE(Server->AccessLogLines().filter(QStringLiteral("/attachment/")).isEmpty());
  EXPECT_TRUE(QDir(DownloadsFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
