#pragma once
// What the Chromium settings dialog asks of the central service object beyond
// its settings and the calls both settings dialogs share: the ad-block hosts
// (copied out, taken back and stored by the settings database thread) and the
// allowed-domains editor. Main thread.
#include <QStringList>
#include <memory>

#include "service/manager/uBrowserSettingsCalls.h"

class TDownloadManager;

class IBrowserConfigCalls : public IBrowserSettingsCalls {
 public:
  // Every host, sorted.
  virtual bool CopyAdBlockHostsToList(QStringList& aList) = 0;
  virtual bool CopyAdBlockHostsFromList(const QStringList& aList) = 0;
  virtual void SaveAdBlockHosts() = 0;
  virtual bool ShowAllowedDomains(win::HWND aParentForm) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IBrowserConfigCalls> CreateBrowserConfigCalls(TDownloadManager* aManager);
