#pragma once
// What the feed tab tests share: nginx on loopback serving the fixture feeds
// (started once per suite), and per test the service object with feeds.db, its
// feed jobs and a main form, with a helper that stores a feed's items as a
// scheduled job would.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "DialogTestSupport.h"
#include "FetchManagerHarness.h"
#include "support/NginxServer.h"

class TFeedPanel;

class FeedPanelTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // http://127.0.0.1:port/aFile on the suite's nginx.
  static QString Address(const QString& aFile);
  // Writes a file into nginx's document root.
  static void WriteFeed(const QString& aName, const QByteArray& aData);

  // A subscription of aFile in aFolderID (the root when -1); its id, or -1.
  int Subscribe(const QString& aFile, int aFolderID = -1, const QString& aName = QString());
  // Runs the subscription's job as the scheduler would; the number of new items,
  // or -1 when the job did not end.
  int RunFeed(int aSubscriptionID, const QString& aFile);
  int RootID();
  // The sqlite3 tool's answer on feeds.db, trimmed.
  QString Cli(const QString& aSQL);
  QString DataFolder() const { return FHarness.DataFolder(); }

  // A feed tab on the main form, made, given the service object and started, and
  // its start-up reads answered.
  TFeedPanel* MakePanel(int aWidth = 900, int aHeight = 600);
  // Waits until the tab has no command outstanding.
  bool Idle(TFeedPanel* aPanel, int aTimeoutMs = 10000);
  // The tree node with that text; nullptr for none.
  static class TTreeNode* FindNode(TFeedPanel* aPanel, const QString& aText);

  // The screen's density for the test; set before SetUp.
  int FDpi = 96;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TFetchManagerHarness FHarness;
  TDownloadManager* FManager = nullptr;
  TFeedPanel* Panel = nullptr;

 private:
  int FFinished = 0;
  static inline QTemporaryDir* sFolder = nullptr;
  static inline TNginxServer* sServer = nullptr;
};
