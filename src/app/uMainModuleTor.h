#pragma once
// The main module's side of Tor: the torrc file in the data folder, the one
// controller of the program with its proxy settings kept in step with the
// configuration, the Tor operations of the tab body and the menus, and the
// controller's events (bootstrap, liveness, time-out, start, stop, new
// identity) turned into notifications, ready bits and progress in the tabs.
//
// The control password is random per installation and kept protected in the
// TorControlPassword setting; only its hash reaches torrc. The controller
// raises its events on its own thread: they are queued here and run on the
// main thread when MDM_TOR_EVENTS reaches the module.
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "app/uModuleCollaborators.h"
#include "nettools/uTorController.h"

class TMainDataModule;

class TMainModuleTor final : public ITorControl {
 public:
  // NETWORK_LIVENESS, STATUS_CLIENT, STATUS_GENERAL and WARN.
  static constexpr quint32 kStartEvents = 0x43020000;
  // The colour of Tor's notifications.
  static constexpr quint32 kTorColor = 0x0059316B;
  static constexpr int kTorNotification = 6;

  explicit TMainModuleTor(TMainDataModule& aModule);
  ~TMainModuleTor() override;

  void CreateTorrcFile() override;
  void CreateTorController() override;
  void UpdateTorConfig() override;
  bool HasTorConnectionWarnings() override;
  void StartTor() override;
  void ShutdownTor() override;
  bool ChangeIPTor() override;
  bool ShowTorConnectionLog() override;
  bool ShowTorConnectionWarnings() override;
  bool TorConnected() const override { return FTorConnected.load(); }
  void RunQueuedEvents() override;

  // "torrc" in the data folder.
  static QString TorrcPath();
  // tor beside the program in portable mode, else the distribution's.
  static QString TorExecutablePath();
  TTorController* Controller() const { return FController.get(); }
  // Runs on the new controller before it starts (tests point it at their peer).
  std::function<void(TTorController&)> PrepareController;

  // --- The controller's events, on the main thread
  void BootstrapNotification(const TTorBootstrapStatus& aStatus);
  void NetworkLiveness(TTorNetworkLiveness aStatus);
  void BootStrapTimeout();
  void ControllerStarted();
  void ControllerStopped(bool aResult);
  void IPChanged(bool aResult);

 private:
  // The password of this installation, made on first use.
  QString ControlPassword();
  void Notify(const QString& aText);
  void BroadcastTorBootstrapProgress(int aProgress);
  void Queue(std::function<void()> aEvent);

  TMainDataModule& FModule;
  std::unique_ptr<TTorController> FController;
  std::atomic<bool> FTorConnected{false};
  // Guards FEvents: the controller's thread adds, the main thread takes.
  std::mutex FEventsLock;
  std::deque<std::function<void()>> FEvents;
};
