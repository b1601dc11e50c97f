#pragma once
// The WHOIS client of the fetch child thread and the name tools: asks one server,
// and follows the one referral a registry answer may give ("whois server:" after
// "domain name:") to the registrar's server, whose answer follows the first behind
// a line of asterisks. One thread uses a client; Abort may be called from any other.
#include <QByteArray>
#include <QString>

#include "platform/net/WhoisClient.h"

class QIODevice;

class TWhois {
 public:
  // The WHOIS port, where a referred server is asked unless the referral names
  // another ("whois://host:port/").
  static constexpr int kDefaultPort = 43;

  QString Host() const { return FHost; }
  void SetHost(const QString& aValue) { FHost = aValue; }
  int Port() const { return FPort; }
  void SetPort(int aValue) { FPort = aValue; }
  net::TSocketSettings& Settings() { return FClient.Settings(); }
  // Bytes moved; false stops the exchange.
  net::TWorkHook& Work() { return FClient.Work(); }

  // Sends aQuery to the server and writes the answer, and the referred server's
  // answer after the separator, into aDestination. A query beginning with "=" (a
  // registry's exact-match form) goes to the referred server without it. False
  // with LastError when the first server cannot be asked; a referral that fails
  // leaves the first answer and adds a line saying why.
  [[nodiscard]] bool WhoIs(const QString& aQuery, QIODevice* aDestination);
  QString LastError() const { return FLastError; }

  void Abort() { FClient.Abort(); }

 private:
  net::TWhoisClient FClient;
  QString FHost;
  int FPort = kDefaultPort;
  QString FLastError;
};

// The line between the first answer and the referred server's.
QByteArray WhoisSeparator();
