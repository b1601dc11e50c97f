/*
 * Starts dnsmasq and chronyd on loopback ports, apart from the machine's own configuration, and
 * encodes DNS record data. dnsmasq takes all its settings from the command line, while chronyd
 * reads a file written once Launch has supplied the port. The two Dns functions return hex text
 * that a test builds into a --dns-rr option before Start.
 */
#include "support/NameTimeServers.h"

#include <QDir>

#include "support/ExternalTool.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// True when an NTP client request to 127.0.0.1:aPort is answered within 200 ms.
bool NtpAnswers(int aPort) {
  // NTP runs over UDP, where a send succeeds whether or not a server listens, so only a reply
  // counts as an answer.
  const int Socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (Socket < 0) return false;
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_port = htons(static_cast<uint16_t>(aPort));
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // 0x23 is binary 00 100 011: leap indicator 0, version 4, mode 3. The other 47 bytes stay zero.
  char Request[48] = {0x23};  // version 4, client
  bool Answered = false;
  if (::sendto(Socket, Request, sizeof(Request), 0, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) ==
      sizeof(Request)) {
    pollfd Wait{Socket, POLLIN, 0};
    Answered = ::poll(&Wait, 1, 200) == 1 && (Wait.revents & POLLIN);
  }
  ::close(Socket);
  return Answered;
}

}  // namespace

bool TDnsmasqServer::Start() {
  QDir().mkpath(FFolder);
  return Launch(1, FFolder + QStringLiteral("/dnsmasq.log"), [&](const QList<int>& aPorts, TCommand& aCommand) {
    aCommand.Program = QStringLiteral("/usr/sbin/dnsmasq");
    aCommand.Arguments = {QStringLiteral("-d"),
                          QStringLiteral("-k"),
                          QStringLiteral("--port=%1").arg(aPorts[0]),
                          QStringLiteral("--listen-address=127.0.0.1"),
                          QStringLiteral("--bind-interfaces"),
                          QStringLiteral("--no-resolv"),
                          QStringLiteral("--no-hosts"),
                          QStringLiteral("--no-poll"),
                          QStringLiteral("--conf-file=/dev/null"),
                          QStringLiteral("--pid-file"),
                          QStringLiteral("--user=nobody"),
                          // Names of the test domain that no record names are unknown,
                          // answered at once rather than forwarded.
                          QStringLiteral("--local=/test.invalid/")};
    aCommand.Arguments += FOptions;
    return true;
  });
}

// Puts a length byte before each label and a zero byte at the end: "a.bc" gives "016102626300".
// Empty labels are skipped, so a trailing dot changes nothing and an empty name gives "00", the
// root. A label may have at most 63 bytes.
QByteArray DnsWireName(const QByteArray& aName) {
  QByteArray Wire;
  for (const QByteArray& Label : aName.split('.'))
    if (!Label.isEmpty()) Wire += static_cast<char>(Label.size()) + Label;
  Wire += '\0';
  return Wire.toHex();
}

// Most significant byte first, as DNS expects: 300 gives "0000012c".
QByteArray DnsWireNumber(quint32 aValue) {
  QByteArray Wire(4, '\0');
  for (int Index = 0; Index < 4; ++Index) Wire[Index] = static_cast<char>(aValue >> (24 - 8 * Index));
  return Wire.toHex();
}

bool TChronyServer::Start() {
  const QString Root = FFolder + QStringLiteral("/chrony");
  QDir().mkpath(Root);
  OpenPathToServers(Root);
  // It drops to _chrony, which must be able to write its files.
  (void)RunTool(QStringLiteral("/bin/chown"), {QStringLiteral("_chrony"), Root});
  return Launch(1, Root + QStringLiteral("/chronyd.log"), [&](const QList<int>& aPorts, TCommand& aCommand) {
    // "local stratum 8" lets chronyd answer from its own clock without a time source; "cmdport 0"
    // closes its command port.
    const QByteArray Config = QStringLiteral(
                                  "port %1\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\ncmdport 0\n"
                                  "pidfile %2/chronyd.pid\ndriftfile %2/drift\n")
                                  .arg(aPorts[0])
                                  .arg(Root)
                                  .toUtf8();
    aCommand.Program = QStringLiteral("/usr/sbin/chronyd");
    // -x: never touch the system clock; -d: in the foreground.
    aCommand.Arguments = {QStringLiteral("-x"), QStringLiteral("-d"), QStringLiteral("-f"), Root + QStringLiteral("/chrony.conf")};
    return WriteTextFile(Root + QStringLiteral("/chrony.conf"), Config);
  }, [](const QList<int>& aPorts) { return NtpAnswers(aPorts[0]); });
}
