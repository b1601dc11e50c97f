#pragma once
// A channel over one end of a socket pair: its reader thread hands every frame to
// the receiver; the peer's end, a read error or a bad frame closes it (a bad frame
// is logged once) and the receiver hears of the end once. Sending is safe from any
// thread.
#include <QByteArray>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/runtimes/engine/uChannelFrames.h"

namespace engine {

class TChannel {
 public:
  using TOnFrame = std::function<void(TFrame)>;
  using TOnClosed = std::function<void()>;

  // Takes over the socket.
  TChannel(int aSocket, TOnFrame aOnFrame, TOnClosed aOnClosed);
  ~TChannel();  // stops (a reader letting its channel go ends without touching it)
  TChannel(const TChannel&) = delete;
  TChannel& operator=(const TChannel&) = delete;

  [[nodiscard]] bool Start();
  // False when the channel is closed or the peer does not take the bytes.
  [[nodiscard]] bool Send(std::uint8_t aKind, const QByteArray& aPayload);
  // Writes bytes as they are, outside any frame (to show what a peer does with a
  // broken one).
  [[nodiscard]] bool SendUnframed(const QByteArray& aBytes);
  // Ends both directions; the reader ends and reports the close.
  void Close();
  // Closes and waits until the reader has ended, its last frame handled (never on the
  // reader's own thread): whoever then lets the channel go is its last user.
  void Stop();
  [[nodiscard]] bool IsOpen() const { return FOpen.load(); }

 private:
  // Hands over frames until the peer ends, reading fails, a frame is bad or the
  // receiver let the channel go (aAlive false).
  void Read(const std::atomic<bool>& aAlive);

  const int FSocket;
  TOnFrame FOnFrame;
  TOnClosed FOnClosed;
  std::atomic<bool> FOpen{true};
  std::mutex FSendLock;  // guards writing to FSocket, so frames never interleave
  // Shared with the reader, which outlives a channel let go on its own thread.
  const std::shared_ptr<std::atomic<bool>> FAlive = std::make_shared<std::atomic<bool>>(true);
  // Held while Start stores FReader; the reader takes it first, since its frame handler
  // may let the channel go, whose destructor reads FReader on the reader's thread.
  std::mutex FStartLock;
  std::thread FReader;
};

}  // namespace engine
