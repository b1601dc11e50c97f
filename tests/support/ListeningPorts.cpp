#include "support/ListeningPorts.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// The local addresses of /proc/net/tcp and tcp6 that a client of 127.0.0.1 or of
// "localhost" reaches: 127.0.0.1 (stored in host order), ::1 and every address.
bool ReachedFromLoopback(const QByteArray& aAddress) {
  static const QList<QByteArray> kAddresses = {"0100007F", "00000000", "00000000000000000000000000000000",
                                               "0000000000000000FFFF00000100007F",
                                               "00000000000000000000000001000000"};
  return kAddresses.contains(aAddress);
}

// "socket:[inode]" links of a process's descriptors; false when they cannot be read.
bool SocketsOf(int aPid, QSet<quint64>& aInodes) {
  QDir Folder(QStringLiteral("/proc/%1/fd").arg(aPid));
  if (!Folder.exists() || !Folder.isReadable()) return false;
  const QStringList Names = Folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& Name : Names) {
    const QString Target = QFile::symLinkTarget(Folder.filePath(Name));
    const QString Base = QFileInfo(Target).fileName();
    if (Base.startsWith(QLatin1String("socket:[")))
      aInodes.insert(Base.mid(8, Base.size() - 9).toULongLong());
  }
  return true;
}

// aPid and the processes it started, and theirs.
QList<int> ProcessTree(int aPid) {
  QList<int> Tree{aPid};
  for (qsizetype I = 0; I < Tree.size(); ++I) {
    const QDir Tasks(QStringLiteral("/proc/%1/task").arg(Tree[I]));
    for (const QString& Task : Tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile Children(Tasks.filePath(Task) + QStringLiteral("/children"));
      if (!Children.open(QIODevice::ReadOnly)) continue;
      for (const QByteArray& Child : Children.readAll().split(' ')) {
        const int Pid = Child.trimmed().toInt();
        if (Pid > 0 && !Tree.contains(Pid)) Tree.append(Pid);
      }
    }
  }
  return Tree;
}

// A table of /proc/net in few reads: the kernel walks the whole table again for
// each read, and a busy machine's is long.
QByteArray WholeTable(const char* aPath) {
  QByteArray Text;
  const int Fd = ::open(aPath, O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return Text;
  constexpr qsizetype kChunk = 1 << 20;
  for (;;) {
    const qsizetype Old = Text.size();
    Text.resize(Old + kChunk);
    const ssize_t Count = ::read(Fd, Text.data() + Old, kChunk);
    Text.resize(Old + (Count > 0 ? Count : 0));
    if (Count <= 0) break;
  }
  ::close(Fd);
  return Text;
}

// Whether another socket holds the address: a bind with SO_REUSEADDR fails with
// EADDRINUSE only then (a machine without ::1 fails it otherwise).
bool Held(const sockaddr* aAddress, socklen_t aLength) {
  const int Socket = ::socket(aAddress->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Socket < 0) return false;
  const int One = 1;
  ::setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, &One, sizeof(One));
  if (aAddress->sa_family == AF_INET6) ::setsockopt(Socket, IPPROTO_IPV6, IPV6_V6ONLY, &One, sizeof(One));
  const bool InUse = ::bind(Socket, aAddress, aLength) != 0 && errno == EADDRINUSE;
  ::close(Socket);
  return InUse;
}

}  // namespace

bool PortInUse(int aPort) {
  sockaddr_in Four{};
  Four.sin_family = AF_INET;
  Four.sin_port = htons(static_cast<uint16_t>(aPort));
  Four.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  sockaddr_in6 Six{};
  Six.sin6_family = AF_INET6;
  Six.sin6_port = htons(static_cast<uint16_t>(aPort));
  Six.sin6_addr = in6addr_loopback;
  return Held(reinterpret_cast<const sockaddr*>(&Four), sizeof(Four)) ||
         Held(reinterpret_cast<const sockaddr*>(&Six), sizeof(Six));
}

QSet<quint64> ListeningSockets(int aPort) {
  QSet<quint64> Inodes;
  const QByteArray Port = QByteArray::number(aPort, 16).toUpper().rightJustified(4, '0');
  for (const char* Table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    const QList<QByteArray> Lines = WholeTable(Table).split('\n');
    for (qsizetype Index = 1; Index < Lines.size(); ++Index) {  // after the column names
      const QList<QByteArray> Fields = Lines[Index].simplified().split(' ');
      // sl local rem st tx:rx tr:when retrnsmt uid timeout inode
      if (Fields.size() < 10 || Fields[3] != "0A") continue;
      const qsizetype Colon = Fields[1].indexOf(':');
      if (Colon < 0 || Fields[1].mid(Colon + 1) != Port || !ReachedFromLoopback(Fields[1].left(Colon))) continue;
      Inodes.insert(Fields[9].toULongLong());
    }
  }
  return Inodes;
}

TPortListener PortListener(int aPort, int aPid, QSet<quint64>& aOwn) {
  const QSet<quint64> Listening = ListeningSockets(aPort);
  if (Listening.isEmpty()) return TPortListener::None;
  bool Readable = false;
  for (const int Pid : ProcessTree(aPid)) {
    QSet<quint64> Own;
    if (!SocketsOf(Pid, Own)) continue;
    Readable = true;
    if (Own.intersects(Listening)) {
      aOwn += Own & Listening;
      return TPortListener::Ours;
    }
  }
  return Readable ? TPortListener::Other : TPortListener::Unknown;
}
