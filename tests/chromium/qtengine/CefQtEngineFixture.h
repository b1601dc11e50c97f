#pragma once
// The browser component over the program's copy of the runtime library, which runs its
// browsers on the Qt WebEngine backend: one runtime for the whole program, started
// before the application object as the program starts it, and nginx on loopback
// serving the pages. Each test shows quill_cefview's window and records the events
// its component raises, with the thread each came on.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <mutex>

#include "support/NginxServer.h"
#include "uCefViewForm.h"

struct TComponentEvent {
  QString Name;    // "after-created", "loading-state", "load-start", "address", "title", "load-end",
                   // "load-error", "before-browse"
  QString Detail;  // the address, title, status or code
  bool OnUiThread = false;
};

// The events of one component, as they came.
class TComponentEvents {
 public:
  void Add(const QString& aName, const QString& aDetail);
  [[nodiscard]] QList<TComponentEvent> All() const;
  [[nodiscard]] QList<TComponentEvent> Of(const QString& aName) const;
  [[nodiscard]] qsizetype CountOf(const QString& aName) const { return Of(aName).size(); }

 private:
  mutable std::mutex FLock;  // guards FEvents (written on the runtime's threads)
  QList<TComponentEvent> FEvents;
};

// Serves the main thread's messages and Qt events until aDone holds; false after aMs.
[[nodiscard]] bool ServeUntil(const std::function<bool()>& aDone, int aMs = 20000);

class CefQtEngineTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  [[nodiscard]] static QString Url(const QString& aPath) { return FServer->Url(aPath); }
  // Opens aURL in the form's browser and waits for its first load end or error.
  [[nodiscard]] bool OpenAndWait(const QString& aURL);
  // Waits until the component has raised aCount load ends and errors in all.
  [[nodiscard]] bool AwaitLoads(qsizetype aCount);
  // Waits for the last title to be aTitle.
  [[nodiscard]] bool AwaitTitle(const QString& aTitle);
  // Navigations to an address holding this text are cancelled in before-browse.
  void CancelNavigationsTo(const QString& aText);

  static std::unique_ptr<QTemporaryDir> FFolder;
  static std::unique_ptr<TNginxServer> FServer;
  std::unique_ptr<TCefViewForm> FForm;
  std::shared_ptr<TComponentEvents> FEvents;

 private:
  std::shared_ptr<QString> FCancel;  // read on the runtime's UI thread, set before the navigation
  std::shared_ptr<std::mutex> FCancelLock = std::make_shared<std::mutex>();  // guards *FCancel
};
