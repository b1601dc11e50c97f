/*
 * Carries frames over a socket: a reader thread cuts the received bytes into frames and hands them
 * to the frame handler, while senders write from their own threads. Close shuts the socket down,
 * which wakes a blocked recv and so ends the reader; Stop also waits for it, and the destructor
 * closes the descriptor last. A flag shared with the reader covers a handler that destroys the
 * channel.
 */
#include "platform/runtimes/engine/uChannel.h"

#include <cerrno>
#include <exception>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/runtimes/engine/uEngineLog.h"

namespace engine {

TChannel::TChannel(int aSocket, TOnFrame aOnFrame, TOnClosed aOnClosed)
    : FSocket(aSocket), FOnFrame(std::move(aOnFrame)), FOnClosed(std::move(aOnClosed)) {}

TChannel::~TChannel() {
  Stop();
  if (FReader.joinable()) {
    // The reader's own thread let the channel go while handing on a frame: it touches
    // nothing of it any more.
    FAlive->store(false);
    FReader.detach();
  }
  ::close(FSocket);
}

void TChannel::Stop() {
  Close();
  // A thread cannot join itself, so a call from within a handler only closes.
  if (FReader.joinable() && FReader.get_id() != std::this_thread::get_id()) FReader.join();
}

bool TChannel::Start() {
  // Held until FReader is assigned. The reader passes through the same lock first, so no handler
  // can run, and perhaps destroy the channel, before that.
  const std::lock_guard started(FStartLock);
  try {
    FReader = std::thread([this, alive = FAlive] {
      { const std::lock_guard stored(FStartLock); }
      // An exception leaving the thread's function would end the whole program.
      try {
        Read(*alive);
      } catch (const std::exception& e) {
        qCWarning(lcRuntimeEngine) << "channel reader failed:" << e.what();
      } catch (...) {
        qCWarning(lcRuntimeEngine) << "channel reader failed";
      }
      if (!alive->load()) return;
      // Sends fail from here on, before the close handler runs. That handler is also called when
      // the owner closed the channel itself.
      Close();
      try {
        if (FOnClosed) FOnClosed();
      } catch (...) {
        qCWarning(lcRuntimeEngine) << "a channel's close handler failed";
      }
    });
  } catch (const std::system_error& e) {
    qCWarning(lcRuntimeEngine) << "cannot start a channel reader:" << e.what();
    FOpen = false;
    return false;
  }
  return true;
}

bool TChannel::Send(std::uint8_t aKind, const QByteArray& aPayload) {
  if (static_cast<quint64>(aPayload.size()) > CMaxFramePayload) return false;
  return SendUnframed(EncodeFrame(aKind, aPayload));
}

bool TChannel::SendUnframed(const QByteArray& aBytes) {
  if (!FOpen.load()) return false;
  // Held for the whole buffer, as send may take only part of it and another thread's frame must
  // not land in between.
  const std::lock_guard lock(FSendLock);
  qsizetype sent = 0;
  while (sent < aBytes.size()) {
    const ssize_t written = ::send(FSocket, aBytes.constData() + sent, static_cast<size_t>(aBytes.size() - sent),
                                   MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    sent += written;
  }
  return true;
}

void TChannel::Close() {
  if (FOpen.exchange(false)) ::shutdown(FSocket, SHUT_RDWR);
}

void TChannel::Read(const std::atomic<bool>& aAlive) {
  TFrameReader reader;
  char buffer[65536];
  while (true) {
    const ssize_t got = ::recv(FSocket, buffer, sizeof(buffer), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    reader.Feed(buffer, got);
    TFrame frame;
    QString error;
    TFrameReader::TResult result;
    // One recv may bring several frames or only part of one; the reader keeps its state between
    // rounds.
    while ((result = reader.Next(frame, error)) == TFrameReader::TResult::Frame) {
      FOnFrame(std::move(frame));
      if (!aAlive.load()) return;
    }
    if (result == TFrameReader::TResult::Bad) {
      qCWarning(lcRuntimeEngine) << "channel closed after a bad frame:" << error;
      return;
    }
  }
}

}  // namespace engine
