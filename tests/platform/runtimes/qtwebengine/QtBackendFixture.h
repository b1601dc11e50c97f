#pragma once
// A Qt WebEngine backend over recording runtime threads, with nginx on loopback
// serving the pages: what the runtime's callbacks would receive, in order, with the
// thread each came on.
#include <gtest/gtest.h>

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtimes/engine/uRunnerThread.h"
#include "platform/runtimes/engine/uWindowResolverSlot.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"
#include "support/NginxServer.h"

struct TDeliveredCall {
  QString Member;  // "family.member"
  QJsonObject Arguments;
  bool OnUiThread = false;
  bool OnIoThread = false;
  qsizetype Index = -1;  // the step's place in the record, where its callbacks report
};

class TRecordingRuntime final : public engine::IStepReceiver, public engine::IStepThreads {
 public:
  TRecordingRuntime();
  ~TRecordingRuntime() override;

  bool Deliver(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) override;
  bool Post(engine::TStepThread aThread, std::function<void()> aTask, std::int64_t aDelayMs) override;

  // Navigations to an address containing this text are cancelled by before-browse.
  void CancelNavigationsTo(const QString& aText);
  // Before-browse for an address containing this text takes aMs to answer.
  void AnswerSlowlyFor(const QString& aText, int aMs);
  // The handlers of these members ("family.member") take the question (answer 1) and
  // keep its callback for the test to call; aOnHeld runs with each on the UI thread.
  void HoldQuestions(const QStringList& aMembers, std::function<void(const TDeliveredCall&)> aOnHeld = {});
  // The handler of aMember ("family.member") runs aHandler on the UI thread first.
  using TStepHandler = std::function<void(const engine::TScenarioStep&, engine::TStepRecord&)>;
  void OnDeliver(const QString& aMember, TStepHandler aHandler);
  [[nodiscard]] QList<TDeliveredCall> Calls() const;
  // The calls of one member, in order.
  [[nodiscard]] QList<TDeliveredCall> CallsOf(const QString& aMember) const;
  void Clear();

 private:
  std::shared_ptr<engine::TRunnerThread> FUi;
  std::shared_ptr<engine::TRunnerThread> FIo;
  mutable std::mutex FLock;  // guards FCalls, FCancel, FHeld, FOnHeld, FHandlers, FSlow and FSlowMs
  QList<TDeliveredCall> FCalls;
  QString FCancel;
  QStringList FHeld;
  std::function<void(const TDeliveredCall&)> FOnHeld;
  QHash<QString, TStepHandler> FHandlers;
  QString FSlow;
  int FSlowMs = 0;
};

// Serves events on the main thread until aDone holds; false after aMs.
[[nodiscard]] bool ServeUntil(const std::function<bool()>& aDone, int aMs = 20000);

class QtBackendTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Clicks the page's render widget at (50, 50) (a user's gesture) with aButton until
  // aDone holds; false after 20 clicks. The page is the last view made.
  [[nodiscard]] static bool ClickPageUntil(const std::function<bool()>& aDone,
                                           Qt::MouseButton aButton = Qt::LeftButton);
  // Writes a page into the shared server's document root.
  static void WritePage(const QString& aName, const QByteArray& aHtml);
  // Waits for the n-th load end or load error (counted from 1) of the test.
  [[nodiscard]] bool AwaitLoads(int aCount);
  // The page text of the browser as its visitor hands it over; empty when none came.
  [[nodiscard]] QString PageText(int aBrowser);
  [[nodiscard]] static QString Url(const QString& aPath) { return FServer->Url(aPath); }
  // A browser of the request context showing aUrl; its id.
  int Open(int aContext, const QString& aUrl);

  static std::unique_ptr<QTemporaryDir> FFolder;
  static std::unique_ptr<TNginxServer> FServer;
  std::unique_ptr<TRecordingRuntime> FRuntime;
  engine::TWindowResolverSlot FResolver;
  std::shared_ptr<qtengine::TQtWebEngineBackend> FBackend;
};
