#pragma once
// What the login manager asks of the layers above it: the login dialog's
// launcher (a form of the user interface, which registers it) and the central
// service object that owns the manager (which wakes the requesters once a login
// was answered).
#include <QString>

#include "platform/win/WinTypes.h"

class ILoginDialogViewer {
 public:
  virtual ~ILoginDialogViewer() = default;

  // Whether the dialog offers to remember the login (a browser engine asked).
  virtual void SetShowAutoFillCheck(bool aValue) = 0;
  virtual void SetHost(const QString& aValue) = 0;
  virtual void SetRealm(const QString& aValue) = 0;
  virtual void SetPort(int aValue) = 0;
  virtual void SetCaption(const QString& aValue) = 0;
  virtual void SetTitle(const QString& aValue) = 0;
  // What the user typed, after any close.
  virtual QString Username() const = 0;
  virtual QString Password() const = 0;
  // Shows the dialog modally in front of aParentForm (0: none) and answers true
  // only when it was closed with OK; false at once while another one is open.
  virtual bool Execute(win::HWND aParentForm) = 0;
};

class ILoginManagerOwner {
 public:
  // The window the dialog stands in front of; 0 for none.
  virtual win::HWND ActiveFormHandle() const = 0;
  // After every dialog, whatever its answer: wakes the downloads and fetches
  // that wait for a login, which then read the login's status.
  virtual void ResumeDownloads(const QString& aURI, const QString& aHost, const QString& aRealm,
                               const QString& aUsername, const QString& aPassword) = 0;

 protected:
  ~ILoginManagerOwner() = default;
};
