#pragma once
// The launchers of two windows the service object shows on request: the download
// list window and the bookmark manager. Both windows belong to the user interface;
// it implements these and hands them to the service object, which owns them.
#include "platform/win/WinTypes.h"

class TDownloadManager;

class IDownloadFormViewer {
 public:
  virtual ~IDownloadFormViewer() = default;
  virtual bool IsShowing() const = 0;
  // Showing, and the foreground window of the desktop.
  virtual bool IsForeground() const = 0;
  virtual void BringToFront() = 0;
  // Creates the window when needed and shows it.
  virtual void Execute(TDownloadManager* aManager) = 0;
  virtual void Hide() = 0;
  // Frees the window; the viewer stays usable.
  virtual void DestroyForm() = 0;
  virtual void FlashTaskbarButton() = 0;
  virtual void UpdateItemCount(int aCount) = 0;
  virtual void UpdateTranslation() = 0;
};

class IBookmarkManagerViewer {
 public:
  virtual ~IBookmarkManagerViewer() = default;
  // Shows the bookmark manager over the parent window; false when it could not.
  virtual bool Execute(win::HWND aParent, bool aShowImportWarning) = 0;
};
