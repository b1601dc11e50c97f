#pragma once
// What the document panel's programs on a virtual X screen share: the X display and
// private folders, the application, nginx on loopback with the pages written into
// its document folder, the program's service object, and the quill_docview window
// over it. Made in that order; the end closes them in reverse.
#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

#include "support/NginxServer.h"

class TApplication;
class TDocViewForm;
class TDownloadManager;
class TMainDataModuleForm;
class TTabbedForm;

class TDocViewXvfb {
 public:
  // aName prefixes every failure message.
  explicit TDocViewXvfb(const char* aName);
  ~TDocViewXvfb();
  TDocViewXvfb(const TDocViewXvfb&) = delete;
  TDocViewXvfb& operator=(const TDocViewXvfb&) = delete;

  // The display, the engine's tables and the application; false without a display.
  [[nodiscard]] bool Prepare(char** argv);
  // A page or sheet into nginx's document folder.
  [[nodiscard]] bool Write(const char* aName, const QByteArray& aBytes) const;
  // nginx, the service object and the shown view; false with the reason printed.
  [[nodiscard]] bool Start();
  // The view gone, the tabbed window closed, nginx stopped.
  void Finish();

  TNginxServer& Server() { return *FServer; }
  TDocViewForm& View() { return *FView; }
  TDownloadManager& Manager() { return *FManager; }

 private:
  const char* FName;
  QTemporaryDir FRoot;
  std::unique_ptr<TApplication> FApp;
  std::unique_ptr<TNginxServer> FServer;
  std::unique_ptr<TMainDataModuleForm> FMainForm;
  TTabbedForm* FWindow = nullptr;
  TDownloadManager* FManager = nullptr;
  std::unique_ptr<TDocViewForm> FView;
};
