#pragma once
// The login dialog as the user answers it: OK with one login, every time; the
// number of times it was shown is counted.
#include <QString>
#include <atomic>
#include <utility>

#include "resources/logins/uLoginManagerLinks.h"

class TLoginDialogDouble final : public ILoginDialogViewer {
 public:
  TLoginDialogDouble(std::atomic<int>* aShown, QString aUsername, QString aPassword)
      : FShown(aShown), FUsername(std::move(aUsername)), FPassword(std::move(aPassword)) {}
  void SetShowAutoFillCheck(bool) override {}
  void SetHost(const QString&) override {}
  void SetRealm(const QString&) override {}
  void SetPort(int) override {}
  void SetCaption(const QString&) override {}
  void SetTitle(const QString&) override {}
  QString Username() const override { return FUsername; }
  QString Password() const override { return FPassword; }
  bool Execute(win::HWND) override {
    ++*FShown;
    return true;
  }

 private:
  std::atomic<int>* FShown;
  QString FUsername;
  QString FPassword;
};
