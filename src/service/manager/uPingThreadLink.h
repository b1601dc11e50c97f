#pragma once
// What the central service object needs of the ping thread, which the network
// tools implement: the domain of the next ping, taken under the thread's domain
// lock. The thread shows the outcome as a notification and answers no one.
#include <QString>

#include "platform/win/WinTypes.h"

// Pings the domain staged last; both parameters 0.
constexpr win::UINT PING_DOMAIN_MSG = 33041;

class IPingThread {
 public:
  virtual void SetDomain(const QString& aValue) = 0;

 protected:
  ~IPingThread() = default;
};
