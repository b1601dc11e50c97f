/*
 * Packs one message into a byte frame and cuts frames back out of a stream that may arrive in any
 * pieces. Fed bytes gather in the reader's buffer, and Next takes at most one frame per call, so a
 * caller repeats it until NeedMore.
 */
#include "platform/runtimes/engine/uChannelFrames.h"

namespace engine {

QByteArray EncodeFrame(std::uint8_t aKind, const QByteArray& aPayload) {
  QByteArray frame;
  frame.reserve(CFrameHeaderSize + aPayload.size());
  const auto size = static_cast<std::uint32_t>(aPayload.size());
  frame.append(static_cast<char>(CChannelVersion));
  frame.append(static_cast<char>(aKind));
  for (int shift = 0; shift < 32; shift += 8) frame.append(static_cast<char>((size >> shift) & 0xFF));
  frame.append(aPayload);
  return frame;
}

TFrameReader::TResult TFrameReader::Next(TFrame& aFrame, QString& aError) {
  if (FBad) {
    aError = QStringLiteral("the channel broke earlier");
    return TResult::Bad;
  }
  if (FBuffer.size() < CFrameHeaderSize) return TResult::NeedMore;
  const auto* bytes = reinterpret_cast<const unsigned char*>(FBuffer.constData());
  if (bytes[0] != CChannelVersion) {
    aError = QStringLiteral("frame of format version %1").arg(bytes[0]);
  } else if (bytes[1] == 0) {
    aError = QStringLiteral("frame of kind 0");
  } else {
    // Lowest byte first: a payload of 300 bytes arrives as 2C 01 00 00.
    const std::uint32_t size = bytes[2] | (bytes[3] << 8) | (bytes[4] << 16) | (std::uint32_t{bytes[5]} << 24);
    if (size > CMaxFramePayload) {
      aError = QStringLiteral("frame of %1 bytes").arg(size);
    } else {
      // The buffer stays whole, so the next call parses this header again once more bytes are fed.
      if (FBuffer.size() - CFrameHeaderSize < static_cast<qsizetype>(size)) return TResult::NeedMore;
      aFrame.Kind = bytes[1];
      aFrame.Payload = FBuffer.mid(CFrameHeaderSize, size);
      FBuffer.remove(0, CFrameHeaderSize + static_cast<qsizetype>(size));
      return TResult::Frame;
    }
  }
  // After a bad header no later frame boundary can be found, so the state is final.
  FBad = true;
  FBuffer.clear();
  return TResult::Bad;
}

}  // namespace engine
