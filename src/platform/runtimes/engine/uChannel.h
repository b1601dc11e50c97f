#pragma once
// A channel over one end of a socket pair: its reader thread hands every frame to
// the receiver; the peer's end, a read error or a bad frame closes it (a bad frame
// is logged once) and the receiver hears of the end once. Sending is safe from any
// thread.
#include <QByteArray>
#include <atomic>
#include <functional>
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
  ~TChannel();  // closes and waits for the reader (unless on the reader itself)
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
  [[nodiscard]] bool IsOpen() const { return FOpen.load(); }

 private:
  // Hands over frames until the peer ends, reading fails or a frame is bad.
  void Read();

  const int FSocket;
  TOnFrame FOnFrame;
  TOnClosed FOnClosed;
  std::atomic<bool> FOpen{true};
  std::mutex FSendLock;  // guards writing to FSocket, so frames never interleave
  std::thread FReader;
};

}  // namespace engine
