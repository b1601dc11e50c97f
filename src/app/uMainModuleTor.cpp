/*
 * Locates the tor executable, writes its torrc and drives the single controller on behalf of the
 * main module. CreateTorrcFile and CreateTorController use the same stored control password, which
 * whichever runs first creates. Controller callbacks do no work themselves: Queue stores a closure
 * and sends MDM_TOR_EVENTS, and RunQueuedEvents later runs the matching handler. Until the
 * controller exists, the Tor operations do nothing or return false.
 */
#include "app/uMainModuleTor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/uAppLog.h"
#include "app/uGuardedSteps.h"
#include "app/uMainDataModule.h"
#include "app/uMainModuleMessages.h"
#include "app/uTabbedForm.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "i18n/uTranslations.h"
#include "nettools/uTorPassword.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerMessages.h"

namespace {

constexpr int kSlotTorNetwork = 1772;
constexpr int kSlotConnected = 1774;
constexpr int kSlotConnectionError = 1775;
constexpr int kSlotConnectError = 1776;
constexpr int kSlotDisconnected = 1777;
constexpr int kSlotTimedOut = 1778;
constexpr int kSlotIPChanged = 1788;
constexpr int kSlotIPError = 1789;
constexpr int kSlotConnectionLog = 1790;
// The Chromium proxy type that sends the engine through Tor.
constexpr int kTorProxyType = 100;
constexpr int kSystemNotification = 1;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

constexpr TGuardedSteps Guarded{"Tor"};

}  // namespace

TMainModuleTor::TMainModuleTor(TMainDataModule& aModule) : FModule(aModule) {}

// The explicit reset is needed because members are destroyed in reverse order: FEvents and
// FEventsLock would go before FController, whose thread could still be calling Queue.
TMainModuleTor::~TMainModuleTor() {
  // The controller's thread ends before the queue its events go to.
  Guarded("the teardown", [this] { FController.reset(); });
}

// Empty without a data folder, so that CreateTorrcFile writes nothing instead of a stray torrc in
// the current directory. The name is appended as is; the folder has to end with a separator.
QString TMainModuleTor::TorrcPath() {
  const QString Folder = GetAppDataFolder();
  return Folder.isEmpty() ? QString() : Folder + QStringLiteral("torrc");
}

// A portable copy without an executable bundle falls through to the installed tor. The result is
// empty when no place has one.
QString TMainModuleTor::TorExecutablePath() {
  if (IsPortableMode()) {
    const QString Beside = GetExeFolder() + QStringLiteral("torexpertbundle/tor/tor");
    if (QFileInfo(Beside).isExecutable()) return Beside;
  }
  const QString OnPath = QStandardPaths::findExecutable(QStringLiteral("tor"));
  if (!OnPath.isEmpty()) return OnPath;
  // Debian installs it under sbin, which a user's path may lack.
  return QStandardPaths::findExecutable(QStringLiteral("tor"),
                                        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
}

// Empty when there is no manager or no password could be made; CreateTorrcFile then leaves the
// file alone.
QString TMainModuleTor::ControlPassword() {
  TDownloadManager* Manager = FModule.DownloadManager();
  if (Manager == nullptr) return {};
  QString Password = Manager->TorControlPassword();
  if (Password.isEmpty()) {
    Password = MakeTorControlPassword();
    if (!Password.isEmpty()) {
      Manager->SetTorControlPassword(Password);
      // Kept from this run on, whatever else changes.
      Manager->SetConfigModified(true);
    }
  }
  return Password;
}

void TMainModuleTor::CreateTorrcFile() {
  Guarded("the torrc file", [this] {
    const QString Path = TorrcPath();
    const QString Password = ControlPassword();
    if (Path.isEmpty() || Password.isEmpty()) return;
    const QByteArray Content = TorrcContent(Password);
    QString Digest;
    QFile Existing(Path);
    // A file that could not be opened leaves Digest empty, so it does not match and the file gets
    // written.
    if (Existing.open(QIODevice::ReadOnly)) Digest = TorrcDigest(Existing.readAll());
    // The program's own unchanged file stays as it is, time stamp included.
    if (Digest == TorrcDigest(Content)) return;
    // QSaveFile writes to a temporary file and replaces torrc only in commit. The conditions
    // short-circuit, so a failed open or a short write never reaches commit and the old torrc
    // survives.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Content) != Content.size() || !File.commit())
      qCWarning(lcApp, "Tor: %s could not be written", qPrintable(Path));
  });
}

// A second call keeps the existing controller. Paths, password and callbacks are all set before
// AfterCreation, the last step.
void TMainModuleTor::CreateTorController() {
  if (FController) return;
  Guarded("the controller", [this] {
    auto Controller = std::make_unique<TTorController>();
    Controller->FilePath = TorExecutablePath();
    Controller->TorrcPath = TorrcPath();
    Controller->Password = ControlPassword();
    // These callbacks arrive on the controller's thread. The status is captured by value, since
    // the reference is not good for the later run on the main thread.
    Controller->OnBootstrapNotification = [this](const TTorBootstrapStatus& aStatus) {
      Queue([this, aStatus] { BootstrapNotification(aStatus); });
    };
    Controller->OnNetworkLiveness = [this](TTorNetworkLiveness aStatus) {
      Queue([this, aStatus] { NetworkLiveness(aStatus); });
    };
    Controller->OnBootStrapTimeout = [this] { Queue([this] { BootStrapTimeout(); }); };
    Controller->OnControllerStarted = [this] { Queue([this] { ControllerStarted(); }); };
    Controller->OnControllerStopped = [this](bool aResult) { Queue([this, aResult] { ControllerStopped(aResult); }); };
    Controller->OnIPChanged = [this](bool aResult) { Queue([this, aResult] { IPChanged(aResult); }); };
    TDownloadManager* Manager = FModule.DownloadManager();
    // Tor is marked for starting only if the Chromium proxy type is the Tor one; without a manager
    // it is not.
    Controller->PendingStartTor = Manager != nullptr && Manager->CEFWBProxyType() == kTorProxyType;
    if (PrepareController) PrepareController(*Controller);
    // The member must be set before UpdateTorConfig, which returns at once when FController is
    // null.
    FController = std::move(Controller);
    UpdateTorConfig();
    FController->AfterCreation();
  });
}

// Compares all seven settings first, so saving an unrelated option does not reach UpdateConfig. If
// just the port differs, all seven are set again and UpdateConfig is called once.
void TMainModuleTor::UpdateTorConfig() {
  TDownloadManager* Manager = FModule.DownloadManager();
  if (Manager == nullptr || !FController) return;
  Guarded("the proxy settings", [&] {
    TTorController& C = *FController;
    if (C.ProxyScheme() == Manager->TORProxyScheme() && C.ProxyServer() == Manager->TORProxyServer() &&
        C.ProxyUsername() == Manager->TORProxyUsername() && C.ProxyPassword() == Manager->TORProxyPassword() &&
        C.Bridges() == Manager->TORBridges() && C.AllowedPorts() == Manager->TORAllowedPorts() &&
        C.ProxyPort() == Manager->TORProxyPort())
      return;
    C.SetProxyPort(Manager->TORProxyPort());
    C.SetProxyScheme(Manager->TORProxyScheme());
    C.SetProxyServer(Manager->TORProxyServer());
    C.SetProxyUsername(Manager->TORProxyUsername());
    C.SetProxyPassword(Manager->TORProxyPassword());
    C.SetBridges(Manager->TORBridges());
    C.SetAllowedPorts(Manager->TORAllowedPorts());
    (void)C.UpdateConfig();
  });
}

bool TMainModuleTor::HasTorConnectionWarnings() { return FController && FController->HasWarnings(); }

void TMainModuleTor::StartTor() {
  if (FController) (void)FController->StartTor(kStartEvents);
}

void TMainModuleTor::ShutdownTor() {
  if (FController) (void)FController->ShutdownTor();
}

// True means only that the controller took the request; the outcome is announced by IPChanged. A
// refusal is announced here.
bool TMainModuleTor::ChangeIPTor() {
  TDownloadManager* Manager = FModule.DownloadManager();
  if (!FController || Manager == nullptr) return false;
  if (FController->ChangeTorIP()) return true;
  (void)Manager->AddAnnoucerItem(Slot(kSlotTorNetwork), Slot(kSlotIPError), 0xFFFFFF, kSystemNotification,
                                 kTorNotification, false);
  return false;
}

bool TMainModuleTor::ShowTorConnectionLog() {
  if (!FController) return false;
  QStringList Log;
  if (!FController->CopyLogEntries(Log)) return false;
  return FModule.ShowTextViewer(Log.join(QStringLiteral("\r\n")), Slot(kSlotConnectionLog), FModule.ActiveForm());
}

bool TMainModuleTor::ShowTorConnectionWarnings() {
  if (!FController) return false;
  return FModule.ShowTextViewer(FController->Warnings(), Slot(kSlotConnectionError), FModule.ActiveForm());
}

// Callable from any thread. The lock is released before the message is sent, so a handler that
// runs at once can take the mutex, which is not recursive.
void TMainModuleTor::Queue(std::function<void()> aEvent) {
  {
    const std::lock_guard Guard(FEventsLock);
    FEvents.push_back(std::move(aEvent));
  }
  (void)FModule.SendCompMessage(MDM_TOR_EVENTS, 0, 0);
}

// Empties the whole queue in order of arrival. If three events are waiting at the first message,
// it runs all three and the other two messages find nothing to do.
void TMainModuleTor::RunQueuedEvents() {
  for (;;) {
    std::function<void()> Event;
    {
      const std::lock_guard Guard(FEventsLock);
      if (FEvents.empty()) return;
      Event = std::move(FEvents.front());
      FEvents.pop_front();
    }
    // Runs outside the lock, so the event may itself call Queue and the controller's thread is not
    // held up meanwhile.
    Guarded("an event", Event);
  }
}

// --- The events

void TMainModuleTor::Notify(const QString& aText) {
  if (TDownloadManager* Manager = FModule.DownloadManager())
    (void)Manager->AddAnnoucerItem(Slot(kSlotTorNetwork), aText, kTorColor, kSystemNotification, kTorNotification,
                                   false);
}

void TMainModuleTor::BroadcastTorBootstrapProgress(int aProgress) {
  FModule.Forms().ForEachTabbedForm([aProgress](TTabbedForm& aForm) { aForm.RequestTorBootstrapProgress(aProgress); });
}

// A warning or error with text is only announced: even at progress 100 it neither moves the tabs'
// progress nor reports the ready bit. One without text counts as ordinary progress, so 45 just
// updates the tabs, while 100 also reports Tor ready.
void TMainModuleTor::BootstrapNotification(const TTorBootstrapStatus& aStatus) {
  if (FModule.DownloadManager() == nullptr) return;
  if ((aStatus.Severity == TTorStatusSeverity::tssWarning || aStatus.Severity == TTorStatusSeverity::tssError) &&
      !aStatus.Warning.isEmpty()) {
    Notify(aStatus.Warning);
    return;
  }
  BroadcastTorBootstrapProgress(aStatus.Progress);
  if (aStatus.Progress == 100) {
    FModule.ReportReadyBit(DM_STATUS_TOR_READY, true);
    Notify(Slot(kSlotConnected));
  }
}

// The only place that sets FTorConnected to true; a bootstrap at 100 does not. Every status other
// than tnlDown counts as connected.
void TMainModuleTor::NetworkLiveness(TTorNetworkLiveness aStatus) {
  if (FModule.DownloadManager() == nullptr || FModule.DestroyingBrowser()) return;
  if (aStatus == TTorNetworkLiveness::tnlDown) {
    Notify(Slot(kSlotDisconnected));
    FTorConnected.store(false);
  } else {
    FTorConnected.store(true);
  }
}

// The ready bit is reported on failure too, so that whatever waits for it is not left waiting for
// a Tor that did not come up.
void TMainModuleTor::BootStrapTimeout() {
  FTorConnected.store(false);
  FModule.ShowModuleError(Slot(kSlotTimedOut), Slot(kSlotConnectError));
  FModule.ReportReadyBit(DM_STATUS_TOR_READY, true);
}

void TMainModuleTor::ControllerStarted() { BroadcastTorBootstrapProgress(0); }

// A true result is an ordinary stop and only clears the flag; false is treated like a bootstrap
// time-out, ready bit included.
void TMainModuleTor::ControllerStopped(bool aResult) {
  FTorConnected.store(false);
  if (aResult) return;
  FModule.ShowModuleError(Slot(kSlotTimedOut), Slot(kSlotConnectError));
  FModule.ReportReadyBit(DM_STATUS_TOR_READY, true);
}

void TMainModuleTor::IPChanged(bool aResult) { Notify(Slot(aResult ? kSlotIPChanged : kSlotIPError)); }
