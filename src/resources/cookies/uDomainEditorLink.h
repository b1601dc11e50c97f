#pragma once
// The domain list editor as the central service object opens it for the
// cookie-allowed hosts: a modal dialog over a copy of the list, in front of the
// parent form. The window layer implements it and the program registers it with
// the service object; without one the service object edits nothing.
#include <QString>
#include <QStringList>

#include "platform/win/WinTypes.h"

class IDomainEditorLauncher {
 public:
  virtual ~IDomainEditorLauncher() = default;
  // True, with the edited list in aDomains, only when the user confirmed; aDomains
  // is left alone otherwise. Main thread.
  virtual bool Execute(win::HWND aParentForm, const QString& aCaption, QStringList& aDomains) = 0;
};
