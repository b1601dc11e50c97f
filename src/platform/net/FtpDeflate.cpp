/*
 * Packs and unpacks one zlib stream in pieces on top of inflate and deflate. Each object holds a
 * z_stream for its whole life, so successive Feed calls continue the same stream and a new
 * transfer needs a new object. The unpacker hands its output to a callback in chunks, while the
 * packer appends to the caller's array. Once a stream's end has been read or written, more data is
 * refused; Finish then tells a complete stream from a cut one.
 */
#include "platform/net/FtpDeflate.h"

#include <zlib.h>

#include <QString>
#include <climits>

namespace net {

namespace {

// Unpacked or packed bytes made per zlib call.
constexpr int kOutputChunk = 256 * 1024;

TNetResult ZlibFailure(const char* aWhat, const z_stream& aStream) {
  return {TNetError::neTransfer, QStringLiteral("%1: %2").arg(QString::fromLatin1(aWhat),
                                                               aStream.msg != nullptr ? QString::fromLatin1(aStream.msg)
                                                                                      : QStringLiteral("zlib error"))};
}

// zlib counts in unsigned int; a view is fed in pieces it can take.
uInt PieceOf(QByteArrayView aInput, qsizetype aDone) {
  // An input of 3 GiB goes in as 2147483647 bytes and then the remaining 1073741825.
  return static_cast<uInt>(qMin<qsizetype>(aInput.size() - aDone, INT_MAX));
}

}  // namespace

struct TFtpInflater::TState {
  z_stream Stream{};
  // Set only when inflateInit succeeded: the destructor may end only a stream that was set up, and
  // Feed refuses to work without one.
  bool Ready = false;
  bool Ended = false;  // the stream's end was read
  qint64 Input = 0;    // packed bytes taken so far
  QByteArray Output;
  TState() { Ready = inflateInit(&Stream) == Z_OK; }
  ~TState() {
    if (Ready) inflateEnd(&Stream);
  }
};

TFtpInflater::TFtpInflater() : FState(std::make_unique<TState>()) {}

TFtpInflater::~TFtpInflater() = default;

TNetResult TFtpInflater::Feed(QByteArrayView aInput, const std::function<TNetResult(QByteArrayView)>& aOutput) {
  TState& S = *FState;
  if (!S.Ready) return {TNetError::neTransfer, QStringLiteral("zlib could not be set up")};
  // Tested before Ended, so an empty piece after the stream's end is no error.
  if (aInput.isEmpty()) return {};
  if (S.Ended) return {TNetError::neTransfer, QStringLiteral("the server sent data past the end of the compressed stream")};
  S.Input += aInput.size();
  S.Output.resize(kOutputChunk);
  qsizetype Done = 0;
  while (Done < aInput.size() && !S.Ended) {
    const uInt Piece = PieceOf(aInput, Done);
    S.Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aInput.data() + Done));
    S.Stream.avail_in = Piece;
    // A full output buffer can mean that zlib still holds unpacked bytes, so inflate runs again
    // even when the input is used up.
    do {
      S.Stream.next_out = reinterpret_cast<Bytef*>(S.Output.data());
      S.Stream.avail_out = kOutputChunk;
      const int Code = inflate(&S.Stream, Z_NO_FLUSH);
      if (Code == Z_NEED_DICT || Code == Z_DATA_ERROR || Code == Z_MEM_ERROR || Code == Z_STREAM_ERROR)
        return ZlibFailure("the compressed data is damaged", S.Stream);
      const qsizetype Made = kOutputChunk - S.Stream.avail_out;
      if (Made > 0) {
        const TNetResult Delivered = aOutput(QByteArrayView(S.Output.constData(), Made));
        if (!Delivered.Ok()) return Delivered;
      }
      if (Code == Z_STREAM_END) S.Ended = true;
      // Z_BUF_ERROR only says no progress was possible: more input is needed.
      if (Code == Z_BUF_ERROR) break;
    } while (!S.Ended && (S.Stream.avail_out == 0 || S.Stream.avail_in > 0));
    const qsizetype Taken = Piece - S.Stream.avail_in;
    // Without this test an input that zlib takes nothing from would keep the outer loop running
    // forever.
    if (Taken == 0 && !S.Ended) return ZlibFailure("the compressed data is damaged", S.Stream);
    Done += Taken;
    if (S.Ended && Done < aInput.size())
      return {TNetError::neTransfer, QStringLiteral("the server sent data past the end of the compressed stream")};
  }
  return {};
}

TNetResult TFtpInflater::Finish() const {
  // Input counts packed bytes, so a stream that arrived but unpacks to nothing must still have
  // reached its end.
  if (FState->Input == 0 || FState->Ended) return {};
  return {TNetError::neTransfer, QStringLiteral("the compressed data ended early")};
}

struct TFtpDeflater::TState {
  z_stream Stream{};
  bool Ready = false;
  bool Ended = false;
  TState() { Ready = deflateInit(&Stream, Z_DEFAULT_COMPRESSION) == Z_OK; }
  ~TState() {
    if (Ready) deflateEnd(&Stream);
  }
};

TFtpDeflater::TFtpDeflater() : FState(std::make_unique<TState>()) {}

TFtpDeflater::~TFtpDeflater() = default;

TNetResult TFtpDeflater::Feed(QByteArrayView aInput, bool aLast, QByteArray& aOutput) {
  TState& S = *FState;
  if (!S.Ready) return {TNetError::neTransfer, QStringLiteral("zlib could not be set up")};
  if (S.Ended) return {TNetError::neTransfer, QStringLiteral("the compressed stream has ended")};
  qsizetype Done = 0;
  // The body runs once even for empty input, so a last call without data still writes the end of
  // the stream.
  do {
    const uInt Piece = PieceOf(aInput, Done);
    // Z_FINISH may go only with the final piece; given earlier, it would end the stream before the
    // rest of aInput.
    const bool LastPiece = Done + static_cast<qsizetype>(Piece) == aInput.size();
    const int Flush = aLast && LastPiece ? Z_FINISH : Z_NO_FLUSH;
    S.Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aInput.data() + Done));
    S.Stream.avail_in = Piece;
    int Code = Z_OK;
    do {
      // The array grows by a whole chunk for zlib to write into and is cut back to the bytes
      // really made.
      const qsizetype Old = aOutput.size();
      aOutput.resize(Old + kOutputChunk);
      S.Stream.next_out = reinterpret_cast<Bytef*>(aOutput.data() + Old);
      S.Stream.avail_out = kOutputChunk;
      Code = deflate(&S.Stream, Flush);
      aOutput.resize(Old + kOutputChunk - S.Stream.avail_out);
      if (Code == Z_STREAM_ERROR) return ZlibFailure("compressing failed", S.Stream);
    } while (S.Stream.avail_out == 0 || (Flush == Z_FINISH && Code != Z_STREAM_END));
    Done += Piece;
    if (Code == Z_STREAM_END) S.Ended = true;
  } while (Done < aInput.size());
  return {};
}

}  // namespace net
