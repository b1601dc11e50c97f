#include "NewsServerReader.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <QList>

namespace {

// One reader connection; every read gives up after ten seconds, so a server
// that stops answering fails the test instead of hanging it.
class TReaderConnection {
 public:
  explicit TReaderConnection(int aPort) : FSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (FSocket < 0) return;
    timeval Patience{10, 0};
    ::setsockopt(FSocket, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_port = htons(static_cast<uint16_t>(aPort));
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The reader's commands go one at a time: the server hands the connection
    // over after MODE READER.
    FOpen = ::connect(FSocket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0 &&
            ReadLine().startsWith('2') && Ask("MODE READER").startsWith('2');
  }
  ~TReaderConnection() {
    if (FOpen) static_cast<void>(Ask("QUIT"));
    if (FSocket >= 0) ::close(FSocket);
  }
  TReaderConnection(const TReaderConnection&) = delete;
  TReaderConnection& operator=(const TReaderConnection&) = delete;

  bool Open() const { return FOpen; }
  // The status line of the answer to aCommand; empty when the connection broke.
  QByteArray Ask(const QByteArray& aCommand) {
    const QByteArray Line = aCommand + "\r\n";
    if (::write(FSocket, Line.constData(), static_cast<size_t>(Line.size())) != Line.size()) return {};
    return ReadLine();
  }
  // The lines of a multi-line answer up to its closing dot.
  QByteArray ReadBlock() {
    QByteArray Block;
    for (;;) {
      QByteArray Line = ReadLine();
      if (Line.isNull() || Line == ".") return Block;
      if (Line.startsWith("..")) Line.remove(0, 1);
      Block += Line + '\n';
    }
  }

 private:
  // One line without its CR LF; a null array when nothing more came.
  QByteArray ReadLine() {
    QByteArray Seen("");
    char C = 0;
    for (;;) {
      if (::read(FSocket, &C, 1) != 1) return {};
      if (C == '\n') break;
      Seen.append(C);
    }
    if (Seen.endsWith('\r')) Seen.chop(1);
    return Seen;
  }

  int FSocket;
  bool FOpen = false;
};

}  // namespace

int ServerHigh(int aPort, const QByteArray& aGroup) {
  TReaderConnection Reader(aPort);
  if (!Reader.Open()) return -1;
  const QList<QByteArray> Parts = Reader.Ask("GROUP " + aGroup).split(' ');
  return Parts.size() >= 4 && Parts[0] == "211" ? Parts[3].toInt() : -1;
}

QByteArray ServerArticle(int aPort, const QByteArray& aGroup, int aNumber) {
  TReaderConnection Reader(aPort);
  if (!Reader.Open() || !Reader.Ask("GROUP " + aGroup).startsWith("211")) return {};
  return Reader.Ask("ARTICLE " + QByteArray::number(aNumber)).startsWith("220") ? Reader.ReadBlock() : QByteArray();
}
