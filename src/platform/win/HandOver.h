#pragma once
// The channel over which a second instance hands its command line to the
// running one (what a WM_COPYDATA to the main form's window was): a local
// socket in the private runtime folder. The record is the copy-data record: the
// marker 0x00000000CACACACA (64 bits), the byte count (32 bits), then the text
// as UTF-16, all little-endian; the running instance answers one byte, 1 when
// it took the text and 0 when not. It takes records only from processes of its
// own user, up to kMaxHandOverBytes, and only with an even byte count.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace win {

constexpr quint64 kHandOverMarker = 0x00000000CACACACAull;
// A command line is at most a few hundred KiB on Linux; more is no command line.
constexpr quint32 kMaxHandOverBytes = 1024 * 1024;
constexpr qsizetype kHandOverHeaderSize = 12;

QByteArray EncodeHandOverRecord(const QString& aText);

enum class THandOverParse { NeedMore, Complete, Refused };
// Reads one record from the start of aBuffer: Complete with its text, NeedMore
// while the record is incomplete, Refused for a wrong marker, an odd byte count,
// a record over the cap or bytes after the record.
THandOverParse ParseHandOverRecord(const QByteArray& aBuffer, QString& aText);

enum class THandOverResult { Taken, Refused, NoInstance };
// Sends the text to the instance listening at aSocketPath and waits for its
// answer. A socket that is not there yet is tried again for aConnectWaitMs (the
// running instance opens it right after its lock); the answer is awaited for
// aReplyTimeoutMs. NoInstance when nobody listens, or the listener is not of our
// user.
THandOverResult SendHandOver(const QString& aSocketPath, const QString& aText, int aConnectWaitMs,
                             int aReplyTimeoutMs);

// The running instance's end. Listening starts at Listen (before the event loop
// runs, connections wait in the socket's backlog); Start takes them on the
// thread that runs the Qt event loop. Records are held until a receiver is set,
// then passed to it in order; each answer goes back to its sender.
class THandOverServer {
 public:
  // The text of one record; true when it was taken.
  using TReceiver = std::function<bool(const QString& aText)>;

  // Binds a socket at aSocketPath, replacing whatever socket is there (only the
  // holder of the instance lock calls this). Null on failure.
  static std::unique_ptr<THandOverServer> Listen(const QString& aSocketPath);
  struct PassKey {
    explicit PassKey() = default;
  };
  THandOverServer(PassKey, int aFd, QString aPath);
  // Closes every connection and removes the socket file.
  ~THandOverServer();
  THandOverServer(const THandOverServer&) = delete;
  THandOverServer& operator=(const THandOverServer&) = delete;

  void Start();
  // Passes the held records to aReceiver at once, and every later one.
  void SetReceiver(TReceiver aReceiver);
  QString SocketPath() const { return FPath; }
  // Records refused since the start (another user, odd count, too large, bad marker).
  int RefusedCount() const { return FRefused; }

 private:
  struct TConnection;
  void Accept();
  void Read(int aFd);
  void Finish(int aFd, bool aAnswer);
  void Drop(int aFd);
  bool Deliver(const QString& aText);

  int FFd = -1;
  QString FPath;
  std::unique_ptr<QSocketNotifier> FNotifier;
  std::map<int, std::unique_ptr<TConnection>> FConnections;
  std::deque<QString> FHeld;
  TReceiver FReceiver;
  int FRefused = 0;
};

}  // namespace win
