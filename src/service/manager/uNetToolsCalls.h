#pragma once
// What the Whois, DNS and ping tabs ask of the central service object: a ping of
// a domain by its ping thread and the machine's DNS servers. The service object
// implements it; main thread.
#include <QString>
#include <QStringList>

class TDownloadManager;

class INetToolsCalls {
 public:
  // The ping thread shows the outcome itself; false for an empty domain.
  virtual bool Ping_PingDomain(const QString& aDomain) = 0;
  // The machine's DNS servers, or one public resolver when it names none.
  virtual bool CopyDNSServers(QStringList& aDNSServers) = 0;

 protected:
  ~INetToolsCalls() = default;
};

// The central object as its network-tool calls; nullptr for a null manager.
INetToolsCalls* NetToolsCalls(TDownloadManager* aManager);
