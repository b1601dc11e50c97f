// The e-mail tab's closing and restart, seen from outside the tab: a close
// during an export asks email.db's thread to stop it while the coordinator
// still runs, and the recipients column chosen for a folder is in email.db
// itself (read with the sqlite3 program) when the service object comes back.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "EmailPanelFixture.h"
#include "StopRecordingEmailDBThread.h"
#include "mail/ui/uMessageEnumerator.h"
#include "foundation/uFileNames.h"
#include "support/ExternalTool.h"

namespace {

class EmailPanelLifecycleTest : public EmailPanelTest {
 protected:
  void SetUp() override { StartService(); }
  void StartService() {
    Manager = &Harness.Start([this](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
      return CreateDatabaseThread<TStopRecordingEmailDBThread>(&aManager, [this] {
        // Whether the coordinator was still running (not yet asked to end).
        StopAsks.push_back(Panel != nullptr && Panel->Thread() != nullptr && !Panel->Thread()->Terminated());
      });
    });
  }
  int FolderOf(int aImage) { return static_cast<int>(NodeWithImage(aImage)->Data()); }

  std::vector<bool> StopAsks;  // on the main thread only
};

TEST_F(EmailPanelLifecycleTest, ClosingDuringAnExportStopsItBeforeTheCoordinatorStops) {
  ASSERT_GT(AddAccount(QStringLiteral("Work")), 0);
  OpenPanel();
  // Nothing to stop: the close asks nothing.
  FreePanel();
  EXPECT_TRUE(StopAsks.empty());

  OpenPanel();
  QTemporaryDir Export;
  ASSERT_TRUE(Panel->ExportMessages(Export.path(), FolderOf(EMAIL_IMAGE_INBOX)));
  // The export's answer is still queued for the tab, unread: it runs as far as
  // the tab knows when the tab is closed.
  ASSERT_TRUE(Panel->State().HasPanelTask(EMAIL_PANEL_EXPORT_MESSAGES));
  FreePanel();
  ASSERT_EQ(StopAsks.size(), 1u);
  EXPECT_TRUE(StopAsks[0]);
}

TEST_F(EmailPanelLifecycleTest, TheRecipientsColumnBitIsInEmailDbAndBackAfterARestart) {
  ASSERT_GT(AddAccount(QStringLiteral("Work")), 0);
  OpenPanel();
  const int Inbox = FolderOf(EMAIL_IMAGE_INBOX);
  Click(NodeWithImage(EMAIL_IMAGE_INBOX));
  ASSERT_TRUE(Idle());
  Panel->ShowRecipientsColumn(true);
  Click(NodeWithImage(EMAIL_IMAGE_SENT));
  ASSERT_TRUE(Idle());
  FreePanel();
  // The whole service object ends: email.db is closed and read as a file.
  Harness.Stop();
  const TToolResult Stored =
      RunTool(QStringLiteral("/usr/bin/sqlite3"),
              {QStringLiteral("-readonly"), GetAppDataFolder() + QStringLiteral("email.db"),
               QStringLiteral("SELECT fld_extraflags FROM folders WHERE rowid = %1;").arg(Inbox)});
  ASSERT_TRUE(Stored.finished) << Stored.errors.toStdString();
  ASSERT_EQ(Stored.exitCode, 0) << Stored.errors.toStdString();
  EXPECT_EQ(Stored.output.trimmed().toInt() & kFolderShowRecipients, kFolderShowRecipients)
      << Stored.output.toStdString();

  StartService();
  OpenPanel();
  EXPECT_EQ(Panel->State().GetFolderExtraFlags(Inbox) & kFolderShowRecipients, kFolderShowRecipients);
  Click(NodeWithImage(EMAIL_IMAGE_INBOX));
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Panel->MessageEnumerator()->ShowFrom());
}

}  // namespace
