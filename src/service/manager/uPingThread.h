#pragma once
// The ping of the name tools: on PING_DOMAIN_MSG the thread pings the domain it
// was given (ICMP echo) and shows the outcome as a notification of the central
// service object; the caller hears nothing back.
#include <QString>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uRecordTypes.h"
#include "platform/net/NetResult.h"
#include "platform/net/Pinger.h"
#include "service/manager/uPingThreadLink.h"

// The start-up bit the ping thread reports, always with success.
constexpr unsigned DM_STATUS_PING_READY = 0x20000;
// The kind of system notification a ping's outcome is shown as.
constexpr int kPingNotificationType = 5;

// What the ping thread asks of the central service object.
class IPingThreadOwner {
 public:
  virtual void NextStatus(unsigned aStatusBit, bool aSuccess) = 0;
  // Any thread.
  virtual bool AddAnnoucerItem(const QString& aTitle, const QString& aMsgText, TColor aColor, int aAnnoucerType,
                               int aNotificationType, bool aFlash) = 0;

 protected:
  ~IPingThreadOwner() = default;
};

class TPingThread final : public TBaseThread, public IPingThread {
 public:
  // How long a ping waits for its answer.
  static constexpr int kPingTimeoutMs = 4000;

  explicit TPingThread(IPingThreadOwner* aOwner);
  ~TPingThread() override;

  // The domain the next PING_DOMAIN_MSG pings. Any thread.
  QString Domain();
  void SetDomain(const QString& aValue) override;

  // The notification of one ping of aDomain: the domain (and the address that
  // answered, in parentheses, when it is not the domain itself) as its title; as
  // its text "Ping : <n> ms", "Ping timeout" or "Ping error".
  static void PingNotification(const QString& aDomain, const net::TNetResult& aResult,
                               const net::TPingReply& aReply, QString& aTitle, QString& aText);

 protected:
  void Execute() override;

 private:
  void PingDomain();

  IPingThreadOwner* const FOwner;
  // Guards FDomain, which the service object stages from the main thread.
  TCriticalSectionWrapper DomainCS;
  QString FDomain;
  net::TPinger FPinger;
};
