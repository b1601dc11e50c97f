#pragma once
// The client states of the two safe-browsing lists, as the service issued them;
// kept in the central service object's settings, which implements this.
#include <QString>

class ISafeBrowsingListStates {
 public:
  virtual QString MalwareListState() = 0;
  virtual void SetMalwareListState(const QString& aValue) = 0;
  virtual QString SocEngListState() = 0;
  virtual void SetSocEngListState(const QString& aValue) = 0;

 protected:
  ~ISafeBrowsingListStates() = default;
};

