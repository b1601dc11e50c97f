#pragma once
// The main module's collaborators that later work builds: the Tor file and
// controller and the main menu. The module reaches each through this small
// interface and does without it while it is missing (see TMainModuleServices).
#include "platform/win/Types.h"

class ITorControl {
 public:
  virtual ~ITorControl() = default;
  // The start-up's two steps: the torrc file, then the controller (which
  // reports Tor's ready bit itself when the Chromium engine goes through Tor).
  virtual void CreateTorrcFile() = 0;
  virtual void CreateTorController() = 0;
  // The proxy settings reach the controller.
  virtual void UpdateTorConfig() = 0;
  virtual bool HasTorConnectionWarnings() = 0;
  // What the tab body and the closing ask; nothing (or false) by default.
  virtual void StartTor() {}
  virtual void ShutdownTor() {}
  virtual bool ChangeIPTor() { return false; }
  virtual bool ShowTorConnectionLog() { return false; }
  virtual bool ShowTorConnectionWarnings() { return false; }
  virtual bool TorConnected() const { return false; }
  // The controller's events that reached the module's window (MDM_TOR_EVENTS).
  virtual void RunQueuedEvents() {}
};

class IMainMenuManager {
 public:
  virtual ~IMainMenuManager() = default;
  virtual void AfterCreation() = 0;
  // The main menu or the tray menu at a point of the screen.
  virtual void ShowTabbedFormMenu(const TPoint& aPoint) = 0;
  virtual void ShowTrayIconMenu(const TPoint& aPoint) = 0;
  virtual void HideMenu() = 0;
  // The visual style changed.
  virtual void ThemeChangeNotification() = 0;
  // The menu shown last came from the tray icon.
  virtual bool PopupMenuInTray() const { return false; }
};
