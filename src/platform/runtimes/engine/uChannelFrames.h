#pragma once
// The frames of the channel between a browser process and its child: the format's
// version byte, a kind byte, the payload's length (4 bytes, little-endian) and the
// payload. The reader trusts nothing of the peer: a wrong version, a payload beyond
// the bound or a kind of 0 is a bad frame.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace engine {

constexpr std::uint8_t CChannelVersion = 1;
constexpr std::uint32_t CMaxFramePayload = 16u * 1024u * 1024u;
constexpr int CFrameHeaderSize = 6;

struct TFrame {
  std::uint8_t Kind = 0;
  QByteArray Payload;
};

[[nodiscard]] QByteArray EncodeFrame(std::uint8_t aKind, const QByteArray& aPayload);

// Cuts frames out of the bytes as they arrive.
class TFrameReader {
 public:
  enum class TResult { NeedMore, Frame, Bad };
  void Feed(const char* aData, qsizetype aSize) { FBuffer.append(aData, aSize); }
  // The next whole frame; after Bad the reader stays bad and aError says why.
  [[nodiscard]] TResult Next(TFrame& aFrame, QString& aError);

 private:
  QByteArray FBuffer;
  bool FBad = false;
};

}  // namespace engine
