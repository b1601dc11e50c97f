#pragma once
// Where the windows of the resource layer (the downloads window, the login
// dialog, the notification pop-ups, the domain editor) are plugged into the
// central service object at start-up. The service object implements it; main
// thread.
#include <memory>

class IAnnouncerFormFactory;
class IDomainEditorLauncher;
class IDownloadFormViewer;
class ILoginDialogViewer;
class TDownloadManager;

class IResourceFormRegistry {
 public:
  // The service object owns both launchers; null ones make the operations do
  // nothing and answer false.
  virtual void SetDownloadFormViewer(std::unique_ptr<IDownloadFormViewer> aViewer) = 0;
  // The maker of the pop-ups; the user interface registers it. Pop-ups queued
  // before it came are shown then.
  virtual void SetAnnouncerFormFactory(std::unique_ptr<IAnnouncerFormFactory> aFactory) = 0;
  // The login dialog's launcher, handed to the login queue.
  virtual void SetLoginDialogViewer(std::unique_ptr<ILoginDialogViewer> aViewer) = 0;
  // The launcher of the domain list editor; the program registers it.
  virtual void SetDomainEditorLauncher(std::unique_ptr<IDomainEditorLauncher> aLauncher) = 0;

 protected:
  ~IResourceFormRegistry() = default;
};

// The central object as the place of the resource windows; nullptr for a null manager.
IResourceFormRegistry* ResourceFormRegistry(TDownloadManager* aManager);
