#pragma once
// What the contents panels ask of the main data module: whether the session
// ends, the kept command-line parameters, a new tabbed window, the
// configuration applied again to every window, and messages to the module's
// window. The main data module implements it beside IMainDataModule; a panel
// finds it through the main form and without it (before start-up, during
// shutdown, in tests) answers false, 0 or nothing.
//
// Main thread only.
#include <QString>

#include "platform/win/WinTypes.h"

// Sent to the module's window: the program closes as the user would close it and
// starts again (a panel asks it after a change that takes effect only at a start).
constexpr win::UINT MDM_RESTART_APPLICATION = 33687;

class IPageModule {
 public:
  virtual bool EndingSession() const = 0;
  virtual QString GetParameters(int aIndex) const = 0;
  virtual int ParameterCount() const = 0;
  virtual bool UsedParameters() const = 0;
  virtual void SetUsedParameters(bool aValue) = 0;
  // A new window with the address (private: "/p " and the address).
  virtual bool RequestNewTabbedForm_URL(const QString& aURL, bool aPrivateMode) = 0;
  // The configuration applied again to every window.
  virtual void UpdateAllCfg() = 0;
  // Posts to the module's window; false without it or when posting failed.
  virtual bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) = 0;

 protected:
  ~IPageModule() = default;
};
