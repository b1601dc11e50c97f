#include "news/uNewsServerLogin.h"

#include "foundation/uMessageRecords.h"
#include "foundation/uURI.h"
#include "resources/elements/uNNTPResourceElement.h"
#include "service/manager/uNewsDatabaseCalls.h"

bool StoreServerLogin(INewsDatabaseCalls& aManager, const QString& aAddress, const QString& aUsername,
                      const QString& aPassword) {
  if (aUsername.isEmpty()) return true;
  TURI Server;
  Server.SetURI(NewsAddressWithoutUserInfo(aAddress));
  if (Server.Host().isEmpty()) return false;
  TNNTPServerInfoArray Servers;
  static_cast<void>(aManager.NNTP_GetServers(Servers));
  for (const TNNTPServerInfo& Stored : Servers) {
    if (Stored.host.compare(Server.Host(), Qt::CaseInsensitive) != 0) continue;
    const int Port = Server.Port() > 0 ? Server.Port() : Stored.port;
    if (Stored.username == aUsername && Stored.password == aPassword && Stored.port == Port) return true;
    return aManager.NNTP_UpdateServer(Stored.id, Port, Stored.host, aUsername, aPassword);
  }
  // A new record first, then the log-in as plain text: an address would take the
  // password through percent-decoding.
  const int ID = aManager.NNTP_StoreServer(Server);
  return ID > 0 && aManager.NNTP_UpdateServer(ID, Server.Port(), Server.Host(), aUsername, aPassword);
}
