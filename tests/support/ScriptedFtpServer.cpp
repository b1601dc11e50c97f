/*
 * Plays the server side of FTP for one client after another, on a thread that the constructor
 * starts and the destructor wakes and joins. Run accepts a control connection and hands it to
 * Serve, which cuts the byte stream into lines, records each and answers it by its verb. PASV or
 * EPSV opens a listener that a later LIST, MLSD, RETR or STOR uses up through TakeData, so a
 * client asks for one before each transfer. The command log and the stored files are shared with
 * the test's thread and are touched only under FLock.
 */
#include "support/ScriptedFtpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <QMutexLocker>

void SendAll(int aFd, const QByteArray& aData) {
  qsizetype Done = 0;
  while (Done < aData.size()) {
    // send may take only part of the data, so the loop goes on from Done. MSG_NOSIGNAL turns a
    // peer that has gone into an error return instead of a SIGPIPE that would end the process.
    const ssize_t Count = ::send(aFd, aData.constData() + Done, static_cast<size_t>(aData.size() - Done), MSG_NOSIGNAL);
    if (Count <= 0) return;
    Done += Count;
  }
}

namespace {

QByteArray Deflate(const QByteArray& aData) {
  uLongf Size = compressBound(static_cast<uLong>(aData.size()));
  // compressBound gives the worst case, so one call to compress is enough; it then sets Size to
  // the bytes really written, and the array is cut to that.
  QByteArray Packed(static_cast<qsizetype>(Size), Qt::Uninitialized);
  if (compress(reinterpret_cast<Bytef*>(Packed.data()), &Size, reinterpret_cast<const Bytef*>(aData.constData()),
               static_cast<uLong>(aData.size())) != Z_OK)
    return {};
  Packed.resize(static_cast<qsizetype>(Size));
  return Packed;
}

// One whole zlib stream unpacked; false when it is damaged, cut or followed by more.
bool Inflate(const QByteArray& aPacked, QByteArray& aData) {
  aData.clear();
  z_stream Stream{};
  if (inflateInit(&Stream) != Z_OK) return false;
  Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aPacked.constData()));
  Stream.avail_in = static_cast<uInt>(aPacked.size());
  int Code = Z_OK;
  char Buffer[65536];
  while (Code == Z_OK) {
    Stream.next_out = reinterpret_cast<Bytef*>(Buffer);
    Stream.avail_out = sizeof(Buffer);
    // Each round fills at most one buffer: 100000 unpacked bytes come out as 65536 and then 34464.
    // Cut input ends the loop too, because inflate returns Z_BUF_ERROR once it can make no
    // progress.
    Code = inflate(&Stream, Z_NO_FLUSH);
    aData.append(Buffer, static_cast<qsizetype>(sizeof(Buffer) - Stream.avail_out));
  }
  const bool Whole = Code == Z_STREAM_END && Stream.avail_in == 0;
  inflateEnd(&Stream);
  return Whole;
}

}  // namespace

TScriptedFtpServer::TScriptedFtpServer(const TBehaviour& aBehaviour) : FBehaviour(aBehaviour), FListener(4) {
  FThread = std::thread([this] { Run(); });
}

TScriptedFtpServer::~TScriptedFtpServer() {
  FListener.Wake();
  if (FThread.joinable()) FThread.join();
}

QByteArray TScriptedFtpServer::Commands() const {
  QMutexLocker Locker(&FLock);
  return FCommands;
}

QByteArray TScriptedFtpServer::Stored(const QString& aPath) const {
  QMutexLocker Locker(&FLock);
  return FStored.value(aPath);
}

void TScriptedFtpServer::Run() {
  for (;;) {
    pollfd Fds[2] = {{FListener.Fd(), POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    // A minute without a connection ends the thread, just as the wake descriptor does.
    if (FListener.Fd() < 0 || ::poll(Fds, 2, 60000) <= 0 || Fds[1].revents) return;
    const int Client = ::accept4(FListener.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (Client < 0) return;
    ++FConnections;
    Serve(Client);
    ::close(Client);
  }
}

void TScriptedFtpServer::Serve(int aClient) {
  // Waits for the descriptor or the end; false on the end or after 30 s.
  const auto Wait = [this](int aFd) {
    pollfd Fds[2] = {{aFd, POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    return ::poll(Fds, 2, 30000) > 0 && !Fds[1].revents;
  };
  const auto Reply = [aClient](const QByteArray& aLine) { SendAll(aClient, aLine + "\r\n"); };
  if (!FBehaviour.Greet) {
    // Holds the connection until the client goes or the server ends.
    char Buffer[256];
    while (Wait(aClient) && ::recv(aClient, Buffer, sizeof(Buffer), 0) > 0) {
    }
    return;
  }
  Reply("220 scripted FTP server");
  int DataListener = -1;
  bool Compressed = false;  // MODE Z is in force
  QByteArray Pending;
  const auto TakeData = [&]() {
    // Without an earlier PASV or EPSV, or when no one connects in time, the result is -1. The
    // listener is closed after one accept, whether that worked or not.
    if (DataListener < 0 || !Wait(DataListener)) return -1;
    const int Data = ::accept4(DataListener, nullptr, nullptr, SOCK_CLOEXEC);
    ::close(DataListener);
    DataListener = -1;
    return Data;
  };
  for (;;) {
    // Bytes after the first line end stay in Pending, so commands sent together are answered one
    // by one, and a command that arrives in pieces waits for its rest.
    const qsizetype End = Pending.indexOf('\n');
    if (End < 0) {
      if (!Wait(aClient)) break;
      char Buffer[4096];
      const ssize_t Count = ::recv(aClient, Buffer, sizeof(Buffer), 0);
      if (Count <= 0) break;
      Pending.append(Buffer, Count);
      continue;
    }
    QByteArray Line = Pending.left(End);
    Pending.remove(0, End + 1);
    if (Line.endsWith('\r')) Line.chop(1);
    {
      QMutexLocker Locker(&FLock);
      FCommands += Line + "\n";
    }
    const qsizetype Space = Line.indexOf(' ');
    // Only the verb is folded to upper case: "retr a b.txt" gives RETR with the argument "a
    // b.txt", its spaces and case kept.
    const QByteArray Verb = (Space < 0 ? Line : Line.left(Space)).toUpper();
    const QByteArray Argument = Space < 0 ? QByteArray() : Line.mid(Space + 1);
    if (Verb == "USER") {
      Reply("331 password please");
    } else if (Verb == "PASS") {
      Reply("230 logged in");
    } else if (Verb == "AUTH") {
      Reply(FBehaviour.RefuseAuth ? "534 TLS refused" : "502 not offered");
    } else if (Verb == "FEAT") {
      Reply("211-Features:");
      Reply(" SIZE");
      if (FBehaviour.OfferModeZ) Reply(" MODE Z");
      Reply("211 End");
    } else if (Verb == "SYST") {
      Reply("215 UNIX Type: L8");
    } else if (Verb == "MODE") {
      const QByteArray Mode = Argument.toUpper();
      if (Mode == "S" || (Mode == "Z" && FBehaviour.OfferModeZ)) {
        Compressed = Mode == "Z";
        Reply("200 mode set");
      } else {
        Reply("504 mode not offered");
      }
    } else if (Verb == "TYPE" || Verb == "NOOP") {
      Reply("200 ok");
    } else if (Verb == "CWD" || Verb == "CDUP") {
      Reply("250 ok");
    } else if (Verb == "SIZE") {
      if (FBehaviour.Files.contains(QString::fromUtf8(Argument)))
        Reply("213 " + QByteArray::number(FBehaviour.Files.value(QString::fromUtf8(Argument)).size()));
      else
        Reply("550 no such file");
    } else if (Verb == "PASV" || Verb == "EPSV") {
      if (DataListener >= 0) ::close(DataListener);
      int Port = 0;
      DataListener = ListenOnLoopback(Port);
      // PASV sends the port as two bytes, high first: 50000 goes out as 195,80, since 195 * 256 +
      // 80 = 50000. EPSV sends it whole and names no host, so PasvHost has no effect there.
      if (Verb == "EPSV")
        Reply("229 Entering Extended Passive Mode (|||" + QByteArray::number(Port) + "|)");
      else
        Reply("227 Entering Passive Mode (" + FBehaviour.PasvHost + "," + QByteArray::number(Port / 256) + "," +
              QByteArray::number(Port % 256) + ")");
    } else if (Verb == "LIST" || Verb == "MLSD") {
      Reply("150 here it comes");
      const int Data = TakeData();
      if (Data >= 0) {
        SendAll(Data, Compressed ? Deflate(FBehaviour.Listing) : FBehaviour.Listing);
        ::close(Data);
      }
      Reply("226 done");
    } else if (Verb == "RETR") {
      const QString Path = QString::fromUtf8(Argument);
      if (!FBehaviour.Files.contains(Path)) {
        Reply("550 no such file");
        continue;
      }
      Reply("150 here it comes");
      const int Data = TakeData();
      QByteArray Content = FBehaviour.Files.value(Path);
      if (Data < 0) {
        Reply("425 no data connection");
        continue;
      }
      if (Compressed) {
        Content = Deflate(Content);
        if (FBehaviour.SpoilCompressed) Content = FBehaviour.SpoilCompressed(Content);
      }
      // Both limits count bytes as sent, so after packing under MODE Z. CutAfter wins if both are
      // set, and 0 counts as set: the data connection is then closed with nothing sent.
      if (FBehaviour.CutAfter >= 0) {
        SendAll(Data, Content.left(FBehaviour.CutAfter));
        ::close(Data);
        Reply("426 connection closed; transfer aborted");
      } else if (FBehaviour.ThrottleAfter >= 0) {
        SendAll(Data, Content.left(FBehaviour.ThrottleAfter));
        // The client stops here: wait for its ABOR (or its closing the data connection).
        pollfd Fds[2] = {{aClient, POLLIN, 0}, {Data, POLLIN, 0}};
        ::poll(Fds, 2, 30000);
        ::close(Data);
        // An ABOR is not read here; it stays in the socket for the main loop, which answers it
        // with 225 after this 426.
        Reply("426 transfer aborted");
      } else {
        SendAll(Data, Content);
        ::close(Data);
        Reply("226 done");
      }
    } else if (Verb == "STOR") {
      Reply("150 send it");
      const int Data = TakeData();
      QByteArray Received;
      if (Data >= 0) {
        char Buffer[65536];
        ssize_t Count = 0;
        while (Wait(Data) && (Count = ::recv(Data, Buffer, sizeof(Buffer), 0)) > 0) Received.append(Buffer, Count);
        ::close(Data);
      }
      QByteArray Content = Received;
      // Under MODE Z an empty upload is no valid stream, so a missing data connection ends in 451
      // as well and nothing is stored.
      if (Compressed && !Inflate(Received, Content)) {
        Reply("451 the compressed data is damaged");
        continue;
      }
      {
        QMutexLocker Locker(&FLock);
        // An empty upload is kept as empty but not null, so Stored can tell it from a path that
        // was never sent.
        FStored.insert(QString::fromUtf8(Argument), Content.isNull() ? QByteArray("") : Content);
      }
      Reply("226 stored");
    } else if (Verb == "ABOR") {
      Reply("225 no transfer to abort");
    } else if (Verb == "QUIT") {
      Reply("221 bye");
      break;
    } else {
      Reply("502 not implemented");
    }
  }
  if (DataListener >= 0) ::close(DataListener);
}
