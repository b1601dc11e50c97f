// The main module's side of Tor: the torrc file, the controller against
// Debian's tor on loopback (offline), and what the controller's events become.
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "AppTestSupport.h"
#include "app/uMainModuleTor.h"
#include "nettools/uTorPassword.h"
#include "platform/win/DesktopNotifications.h"
#include "platform/win/Registry.h"
#include "service/manager/uAnnouncerItem.h"
#include "support/TorPeer.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"

namespace {

// Runs the main module's Tor side against a real tor process that Peer describes. ModuleWithTor
// puts a factory into the module's services; the factory builds a TMainModuleTor and gives it a
// hook that points the controller at the peer's program, port and arguments. The tests start the
// module, drive it, and read the outcome from the notification queue, the controller's log and the
// recorded message boxes. A test that counts notifications has to drain the queue with
// Announcements first, so that entries queued by the start-up do not mix with its own.
class MainModuleTor : public TAppTest {
 protected:
  // A module whose Tor controller runs Debian's tor on the peer's port.
  TMainDataModule& ModuleWithTor(int aBootstrapTimeoutMs = TTorController::kDefaultBootstrapTimeoutMs) {
    TMainModuleServices Services = TestServices();
    // The time-out is captured by value because the factory and the hook inside it can run after
    // this method has returned. Peer is reached through this, so the fixture has to outlive both.
    Services.CreateTorControl = [this, aBootstrapTimeoutMs](TMainDataModule& aModule) {
      auto Tor = std::make_unique<TMainModuleTor>(aModule);
      // Set while the concrete type is still at hand, because below the object is handed over as a
      // plain ITorControl.
      Tor->PrepareController = [this, aBootstrapTimeoutMs](TTorController& aController) {
        aController.FilePath = TTorPeer::TorPath();
        aController.ControlPort = Peer.ControlPort();
        aController.ExtraArguments = Peer.Arguments();
        aController.BootstrapTimeoutMs = aBootstrapTimeoutMs;
      };
      return std::unique_ptr<ITorControl>(std::move(Tor));
    };
    return MakeModule(std::move(Services));
  }
  // The notifications queued since the last call.
  std::vector<std::unique_ptr<TAnnouncerItem>> Announcements(TMainDataModule& aModule) {
    // The list owns its items, so what they hold stays readable after the queue has been emptied.
    // The call's own result is dropped; an empty list is what tells a test that nothing was
    // queued.
    std::vector<std::unique_ptr<TAnnouncerItem>> List;
    (void)CopyAnnouncements(aModule.DownloadManager(), List);
    return List;
  }
  // Valid for a module made by ModuleWithTor, whose factory creates exactly this type. With
  // another implementation the cast would give null, and null must not be dereferenced.
  TMainModuleTor& Tor(TMainDataModule& aModule) { return *dynamic_cast<TMainModuleTor*>(aModule.TorControl()); }

  TTorPeer Peer;
};

// A file that cannot be opened reads as empty, so a missing torrc shows up as a failed comparison
// with the expected text.
QByteArray ReadAll(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST_F(MainModuleTor, WritesTheTorrcOnceAndKeepsThePasswordProtected) {
  ASSERT_TRUE(Peer.Error().isEmpty()) << Peer.Error().toStdString();
  TMainDataModule& Module = ModuleWithTor();
  ASSERT_TRUE(StartModule(Module));
  const QString Path = TMainModuleTor::TorrcPath();
  const QString Password = ManagerSettings(Module.DownloadManager())->TorControlPassword();
  // Checked before the password is used to build the expected torrc and to search the written and
  // stored data for it.
  ASSERT_EQ(Password.size(), 48);
  const QByteArray Written = ReadAll(Path);
  EXPECT_EQ(Written, TorrcContent(Password));
  EXPECT_TRUE(Written.startsWith("ControlPort 9051\r\n"));
  EXPECT_TRUE(Written.endsWith("AvoidDiskWrites 1\r\n"));
  // Four lines, the last one closed as well. ControlPort 9051 stands in the first of them,
  // whatever port the hook gave the controller.
  EXPECT_EQ(Written.count("\r\n"), 4);
  EXPECT_FALSE(Written.contains(Password.toUtf8()));
  QString Output;
  EXPECT_TRUE(Peer.VerifyConfig(Path, Output)) << Output.toStdString();

  // The setting is stored protected, never as the password itself.
  ManagerSettings(Module.DownloadManager())->SaveConfiguration();
  QString Stored;
  // The test does not know which instance number the settings were saved under, so it tries
  // instance0 to instance9 and stops at the first one that holds a value.
  for (int Slot = 0; Slot < 10 && Stored.isEmpty(); ++Slot) {
    win::TRegistryKey Key;
    if (Key.OpenKeyReadOnly(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance%1\\").arg(Slot)))
      (void)Key.ReadString(QStringLiteral("TorControlPassword"), Stored);
  }
  // Needed for the next check to mean anything: an empty string contains no password either, so a
  // setting that was not saved would pass it.
  EXPECT_FALSE(Stored.isEmpty());
  EXPECT_FALSE(Stored.contains(Password));

  auto& Own = Tor(Module);
  // The program's own file stays untouched, time stamp included.
  const QDateTime Stamp = QFileInfo(Path).lastModified();
  // Lets the clock move on, so that a rewrite would get a different time stamp. Without the pause
  // a rewrite could fall on the same stamp and go unnoticed.
  QThread::msleep(20);
  Own.CreateTorrcFile();
  EXPECT_EQ(QFileInfo(Path).lastModified(), Stamp);
  // One changed byte, and it is written anew.
  QByteArray Edited = Written;
  // "ControlPort " is 12 characters long, so index 12 is the first digit of the port and 9051
  // becomes 8051. The length stays the same, so a comparison of file sizes alone would miss the
  // edit.
  Edited[12] = '8';
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Edited);
  // Closing flushes the edit to disk, where CreateTorrcFile has to find it.
  File.close();
  Own.CreateTorrcFile();
  EXPECT_EQ(ReadAll(Path), Written);
  // The same password from then on.
  EXPECT_EQ(ManagerSettings(Module.DownloadManager())->TorControlPassword(), Password);
}

TEST_F(MainModuleTor, DrivesTorThroughTheController) {
  ASSERT_TRUE(Peer.Error().isEmpty()) << Peer.Error().toStdString();
  TMainDataModule& Module = ModuleWithTor();
  ASSERT_TRUE(StartModule(Module));
  (void)Announcements(Module);
  // Not connected: no new identity, one notification of the Tor kind.
  EXPECT_FALSE(Module.ChangeIPTor());
  std::vector<std::unique_ptr<TAnnouncerItem>> Queued = Announcements(Module);
  // Asserted, not just expected, because the lines below index the first entry.
  ASSERT_EQ(Queued.size(), 1u);
  EXPECT_EQ(Queued[0]->NotifType(), 6);
  EXPECT_EQ(Queued[0]->AnnType(), 1);
  EXPECT_EQ(Queued[0]->Title(), QStringLiteral("Tor network"));
  EXPECT_EQ(Queued[0]->MsgText(), QStringLiteral("There was an error changing the IP"));

  Module.StartTor();
  // The same pointer is read again after ShutdownTor, so the controller object has to outlive the
  // tor process it runs.
  TTorController* Controller = Tor(Module).Controller();
  ASSERT_TRUE(PumpUntil([&] { return Controller->Status() == TTorController::kStatusReady; }, 30000))
      << Controller->Warnings().toStdString();
  QStringList Log;
  ASSERT_TRUE(Controller->CopyLogEntries(Log));
  EXPECT_TRUE(Log.join(u'\n').contains(QStringLiteral("SETEVENTS NETWORK_LIVENESS STATUS_CLIENT STATUS_GENERAL WARN")));

  // The proxy settings reach Tor when they change, and only then.
  const auto SetConfs = [&] {
    QStringList Lines;
    (void)Controller->CopyLogEntries(Lines);
    return Lines.filter(QStringLiteral("> SETCONF")).size();
  };
  // The count covers the whole log, start-up included, so the later checks compare with this base
  // and not with a fixed number.
  const qsizetype Before = SetConfs();
  // Three settings change before a single UpdateCfg, which has to send them together: the count
  // may rise by one, not by three.
  ManagerSettings(Module.DownloadManager())->SetTORProxyScheme(2);
  ManagerSettings(Module.DownloadManager())->SetTORProxyServer(QStringLiteral("127.0.0.1"));
  ManagerSettings(Module.DownloadManager())->SetTORProxyPort(1081);
  Module.UpdateCfg(true);
  const QByteArray Password = ManagerSettings(Module.DownloadManager())->TorControlPassword().toUtf8();
  ASSERT_TRUE(PumpUntil(
      [&] {
        // Asks tor itself with the module's password, so the answer shows the value tor holds and
        // not merely what the controller sent. As long as no reply line comes back, value(0) is an
        // empty string and the polling goes on.
        return Peer.Ask(Password, "GETCONF Socks5Proxy").value(0) ==
               QStringLiteral("250 Socks5Proxy=127.0.0.1:1081");
      },
      10000));
  EXPECT_EQ(SetConfs(), Before + 1);
  Module.UpdateCfg(true);
  // Nothing is expected to happen here, so the test gives an unwanted second SETCONF 200 ms to
  // appear in the log before it counts again.
  Pump(200);
  EXPECT_EQ(SetConfs(), Before + 1);

  // The notification reaches the desktop through the service object's queue.
  std::vector<win::TDesktopNotification> Shown;
  win::SetDesktopNotificationRecorder([&](const win::TDesktopNotification& aNotification) {
    Shown.push_back(aNotification);
    return true;
  });
  ASSERT_TRUE(Module.ChangeIPTor());
  // The result is kept in a variable so that the recorder can be removed before the outcome is
  // asserted.
  const bool Changed = PumpUntil([&] {
    for (const auto& Item : Shown)
      if (Item.Body == QStringLiteral("IP changed succesfully") && Item.Name.startsWith(QStringLiteral("QuillmereTor")))
        return true;
    return false;
  }, 10000);
  // The recorder refers to the local Shown. It has to go before the assertion below, since a
  // failed ASSERT leaves the function at once and would leave the recorder with a dangling
  // reference.
  win::SetDesktopNotificationRecorder({});
  ASSERT_TRUE(Changed);

  Module.ShutdownTor();
  ASSERT_TRUE(PumpUntil([&] { return Controller->Status() == TTorController::kStatusIdle; }, 10000));
  // Gives a message box that comes late the time to be recorded before the check that there is
  // none.
  Pump(100);
  // A normal stop shows nothing.
  EXPECT_TRUE(Screen->Boxes.empty());
  EXPECT_FALSE(Module.TorConnected());
}

TEST_F(MainModuleTor, ATimeOutDuringStartUpStillOpensTheFirstWindow) {
  ASSERT_TRUE(Peer.Error().isEmpty()) << Peer.Error().toStdString();
  // Chromium through Tor: the start-up waits for Tor, which stays offline.
  StoreSetting(QStringLiteral("CEFProxyType"), 100);
  // With 1500 ms in place of the default, the time-out falls well inside the 30 seconds the test
  // waits for the window. The setting above is stored first so that the module finds it when it
  // starts.
  TMainDataModule& Module = ModuleWithTor(1500);
  Module.AfterCreation();
  ASSERT_TRUE(PumpUntil([&] { return Module.Forms().HasOpenTabbedForms(); }, 30000));
  // Exactly one box, although the start-up still went on to open its window after the failure.
  ASSERT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Boxes[0].Title, QStringLiteral("Connection timed out"));
  EXPECT_EQ(Screen->Boxes[0].Text, QStringLiteral("There was an error connecting to the Tor network"));
  EXPECT_FALSE(Module.TorConnected());
}

TEST_F(MainModuleTor, TheControllersEventsBecomeNotifications) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  // A second TMainModuleTor beside the module, with no tor process behind it. The test calls its
  // event methods directly, so the events come in a known order and without delay.
  TMainModuleTor Own(Module);
  (void)Announcements(Module);
  // One bootstrap event and the notification texts it must lead to; an empty list means that it
  // must stay silent.
  struct TRow {
    const char* Name;
    TTorStatusSeverity Severity;
    int Progress;
    const char* Warning;
    QStringList Texts;
  } Rows[] = {
      {"a warning at 100 % shows only the warning", TTorStatusSeverity::tssWarning, 100, "no route",
       {QStringLiteral("no route")}},
      {"an error without a text counts as progress", TTorStatusSeverity::tssError, 40, "", {}},
      {"100 % connects", TTorStatusSeverity::tssNotice, 100, "", {QStringLiteral("Connected to the Tor network")}},
      {"progress alone says nothing", TTorStatusSeverity::tssNotice, 50, "", {}},
  };
  for (const TRow& Row : Rows) {
    TTorBootstrapStatus Status;
    Status.Severity = Row.Severity;
    Status.Progress = Row.Progress;
    Status.Warning = QString::fromUtf8(Row.Warning);
    Own.BootstrapNotification(Status);
    QStringList Texts;
    // The queue is drained for each row, so a row sees only the notifications of its own event.
    for (const auto& Item : Announcements(Module)) {
      Texts << Item->MsgText();
      EXPECT_EQ(Item->NotifType(), 6);
      EXPECT_EQ(Item->BkgColor(), static_cast<TColor>(0x0059316B));
    }
    // Comparing whole lists also catches an extra notification, such as a "connected" text beside
    // the warning at 100 %.
    EXPECT_EQ(Texts, Row.Texts) << Row.Name;
  }
  Own.NetworkLiveness(TTorNetworkLiveness::tnlUp);
  EXPECT_TRUE(Own.TorConnected());
  Own.NetworkLiveness(TTorNetworkLiveness::tnlDown);
  EXPECT_FALSE(Own.TorConnected());
  // One notification for the two liveness calls together.
  EXPECT_EQ(Announcements(Module).size(), 1u);
  Own.ControllerStopped(true);
  EXPECT_TRUE(Screen->Boxes.empty());
  EXPECT_TRUE(Announcements(Module).empty());
  // The argument decides: true, as after a normal stop, shows nothing, while false brings up the
  // time-out box.
  Own.ControllerStopped(false);
  ASSERT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Boxes[0].Title, QStringLiteral("Connection timed out"));
  Own.IPChanged(false);
  const auto Failed = Announcements(Module);
  ASSERT_EQ(Failed.size(), 1u);
  EXPECT_EQ(Failed[0]->MsgText(), QStringLiteral("There was an error changing the IP"));
}

}  // namespace
