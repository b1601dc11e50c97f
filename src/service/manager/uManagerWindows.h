#pragma once
// What the program's windows ask of the central service object about windows:
// the one the dialogs open over, the texts of its own windows after a language
// change, and the names of the visual styles. The service object implements it;
// main thread.
#include <QStringList>

#include "platform/win/WinTypes.h"

class TDownloadManager;

class IManagerWindows {
 public:
  // The window the dialogs open over.
  virtual win::HWND ActiveFormHandle() const = 0;
  // Its own windows take the texts of the language now in use.
  virtual void UpdateTranslation() = 0;
  // With visual styles in use and the class library knowing at least one
  // style, aList becomes every style name in the library's order; otherwise
  // the list is left as it was and the answer is false.
  virtual bool CopyStylesToList(QStringList& aList) = 0;

 protected:
  ~IManagerWindows() = default;
};

// The central object as what its windows ask; nullptr for a null manager.
IManagerWindows* ManagerWindows(TDownloadManager* aManager);
