#pragma once
// The DNS look-up of the fetch child thread and the name tools: asks one name
// server for every record of a domain that the tools show (A, NS, CNAME, SOA,
// HINFO, TXT, MX, MINFO and PTR) and writes the answers as an XHTML page with one
// table row per record.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "platform/net/DnsClient.h"

class QIODevice;

class TDNSResolver {
 public:
  static constexpr int kDefaultPort = 53;

  QString Host() const { return FHost; }
  void SetHost(const QString& aValue) { FHost = aValue; }
  int Port() const { return FPort; }
  void SetPort(int aValue) { FPort = aValue; }
  net::TDnsSettings& Settings() { return FClient.Settings(); }
  // Asked between the queries; true ends the look-up (a stop of the thread).
  std::function<bool()>& Stopped() { return FStopped; }

  // Asks aServer (at Port) about aDomain and writes the page into aDestination.
  // A name the server does not know gives a page that says so. False with
  // LastError when the server cannot be asked or refuses.
  [[nodiscard]] bool QueryDomain(const QString& aDomain, const QString& aServer, QIODevice* aDestination);
  QString LastError() const { return FLastError; }

 private:
  net::TDnsClient FClient;
  QString FHost;
  int FPort = kDefaultPort;
  std::function<bool()> FStopped;
  QString FLastError;
};

// The record kinds asked, in the order of the page.
const QList<int>& DNSResolverTypes();
// The page of a look-up: aKnown false for a name the server does not know.
QByteArray DNSRecordsPage(const QString& aDomain, const QString& aServer, bool aKnown,
                          const QList<net::TDnsRecord>& aRecords);
