// Downloads of a page: can-download and before-download asked on the runtime's UI
// thread, the owner's continue saving where it says without a dialog, the updates'
// figures up to 100 %, and the item callback cancelling, pausing and resuming a
// download that nginx sends slowly.
#include <QCryptographicHash>
#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <atomic>

#include "QtBackendFixture.h"

namespace {

// Each test first registers its runtime handlers with SaveTo, then lets Download open a page and
// start the transfer, and last waits in AwaitUpdate until the newest recorded update carries the
// wanted flag. The handlers have to be in place before Download, since they give the answers the
// download waits for. Control goes back to the download through NoteLaterCall, keyed by the index
// of the record whose callback is meant. Finished files are compared by hash with the file the
// server hands out.
constexpr qint64 CSize = 1024 * 1024;

// A file that can't be opened or read gives an empty array; otherwise the digest comes as 64 hex
// digits.
QByteArray Sha256Of(const QString& aPath) {
  QFile file(aPath);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

class QtDownloadsTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    QByteArray bytes(CSize, Qt::Uninitialized);
    // The fixed seed makes the same bytes on every run, and the loop overwrites the whole
    // uninitialized buffer. Noise without a pattern lets the hash show a lost, repeated or
    // misplaced part.
    QRandomGenerator generator(144);
    for (char& each : bytes) each = char(generator.generate() & 0xff);
    WritePage("/big.bin", bytes);
  }

  // The owner lets every download go and saves it to aPath; aOnUpdate runs (on the UI
  // thread) with each update's item and the place its callback reports to.
  void SaveTo(const QString& aPath, std::function<void(const QJsonObject&, qsizetype)> aOnUpdate = {}) {
    FRuntime->OnDeliver("download.can_download",
                        [](const engine::TScenarioStep&, engine::TStepRecord& aRecord) { aRecord.Answer = 1; });
    // The path is captured by value because the handler runs after SaveTo has returned.
    FRuntime->OnDeliver("download.on_before_download",
                        [this, aPath](const engine::TScenarioStep&, engine::TStepRecord& aRecord) {
                          FBackend->NoteLaterCall(aRecord.Index, {{"callback", "callback"},
                                                                 {"call", "cont"},
                                                                 {"download_path", aPath},
                                                                 {"show_dialog", 0}});
                        });
    FRuntime->OnDeliver("download.on_download_updated",
                        [aOnUpdate](const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
                          // Calling an empty std::function would throw, and the plain saving test
                          // passes none.
                          if (aOnUpdate) aOnUpdate(aStep.Arguments.value("download_item").toObject(), aRecord.Index);
                        });
  }
  void Call(qsizetype aIndex, const char* aCall) {
    FBackend->NoteLaterCall(aIndex, {{"callback", "callback"}, {"call", aCall}});
  }
  // Starts the download of aPath from a page's browser.
  void Download(const QString& aPath) {
    const int id = FBackend->CreateBrowserIn(Url("/one.html"), 0);
    FBackend->BrowserStarted(id);
    // A fatal assertion needs a function returning void, and it leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(AwaitLoads(1));
    FBackend->StartDownload(id, Url(aPath));
  }
  [[nodiscard]] QList<QJsonObject> Updates() const {
    QList<QJsonObject> items;
    for (const TDeliveredCall& each : FRuntime->CallsOf("download.on_download_updated"))
      items.append(each.Arguments.value("download_item").toObject());
    return items;
  }
  [[nodiscard]] bool AwaitUpdate(const char* aFlag) {
    return ServeUntil([&] {
      const QList<QJsonObject> updates = Updates();
      // Only the newest update counts, and the check for an empty list guards last() before the
      // first one has come.
      return !updates.isEmpty() && updates.last().value(aFlag).toBool();
    }, 30000);
  }
  [[nodiscard]] QString Target(const char* aName) const { return FFolder->path() + "/" + aName; }
  [[nodiscard]] QString Source() const { return FServer->DocumentRoot() + "/big.bin"; }
};

TEST_F(QtDownloadsTest, TheFileIsSavedWhereContinueSaysWithUpdatesUpTo100Percent) {
  SaveTo(Target("saved.bin"));
  Download("/big.bin");
  ASSERT_TRUE(AwaitUpdate("is_complete"));
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("download.on_before_download");
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked.first().OnUiThread);
  EXPECT_EQ(asked.first().Arguments.value("suggested_name").toString(), "big.bin");
  EXPECT_EQ(FRuntime->CallsOf("download.can_download").first().Arguments.value("url").toString(), Url("/big.bin"));
  const QJsonObject last = Updates().last();
  EXPECT_EQ(last.value("percent_complete").toInt(), 100);
  EXPECT_EQ(last.value("received_bytes").toInteger(), CSize);
  EXPECT_EQ(last.value("total_bytes").toInteger(), CSize);
  EXPECT_EQ(last.value("full_path").toString(), Target("saved.bin"));
  EXPECT_EQ(Sha256Of(Target("saved.bin")), Sha256Of(Source()));
}

TEST_F(QtDownloadsTest, ASlowDownloadCancelledMidwayIsReportedCancelled) {
  std::atomic<bool> cancelled{false};
  SaveTo(Target("cancelled.bin"), [&](const QJsonObject& aItem, qsizetype aIndex) {
    // The exchange returns the old value, so only the first update with bytes cancels. An update
    // with 0 bytes stops at the left operand and leaves the flag unset for the next.
    if (aItem.value("received_bytes").toInteger() > 0 && !cancelled.exchange(true)) Call(aIndex, "cancel");
  });
  Download("/slow/big.bin");
  ASSERT_TRUE(AwaitUpdate("is_canceled"));
  const QJsonObject last = Updates().last();
  EXPECT_FALSE(last.value("is_complete").toBool());
  // Fewer than 1048576 bytes shows that the cancel came midway.
  EXPECT_LT(last.value("received_bytes").toInteger(), CSize);
}

TEST_F(QtDownloadsTest, APausedDownloadResumesAndFinishesIntact) {
  // The engine's own item tells whether it is paused (the runtime's item does not).
  QPointer<QWebEngineDownloadRequest> engineItem;
  // As the connection's context it ends the connection when the test returns; declared after
  // engineItem, it is destroyed before the pointer the lambda writes to.
  QObject watcher;
  QObject::connect(FBackend->ProfileOf(0), &QWebEngineProfile::downloadRequested, &watcher,
                   [&](QWebEngineDownloadRequest* aDownload) { engineItem = aDownload; });
  std::atomic<bool> paused{false};
  std::atomic<qsizetype> index{-1};
  SaveTo(Target("resumed.bin"), [&](const QJsonObject& aItem, qsizetype aIndex) {
    // Kept from every update, so that the resume below goes to the callback of the latest one.
    index = aIndex;
    if (aItem.value("received_bytes").toInteger() > 0 && !paused.exchange(true)) Call(aIndex, "pause");
  });
  Download("/slow/big.bin");
  ASSERT_TRUE(ServeUntil([&] { return engineItem && engineItem->isPaused(); }));
  // Had the download already finished, resuming it would prove nothing.
  EXPECT_FALSE(engineItem->isFinished());
  Call(index, "resume");
  ASSERT_TRUE(AwaitUpdate("is_complete"));
  EXPECT_EQ(Sha256Of(Target("resumed.bin")), Sha256Of(Source()));
}

}  // namespace
