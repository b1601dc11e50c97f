// A compressed FTP transfer (MODE Z) is what the server sends: any bytes, cut into
// any pieces, unpack or fail without a crash, and whatever the client packs unpacks
// to itself again.
#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/FtpDeflate.h"

namespace {
// Unpacked bytes kept per input: a small stream may unpack to far more, which is
// counted but not kept.
constexpr qsizetype kKeep = 1 << 20;

bool Unpack(QByteArrayView aPacked, qsizetype aPiece, QByteArray& aData) {
  net::TFtpInflater Inflater;
  aData.clear();
  const auto Collect = [&](QByteArrayView aOut) {
    if (aData.size() < kKeep) aData.append(aOut.data(), qMin(aOut.size(), kKeep - aData.size()));
    return net::TNetResult{};
  };
  for (qsizetype Done = 0; Done < aPacked.size(); Done += aPiece) {
    if (!Inflater.Feed(aPacked.sliced(Done, qMin(aPiece, aPacked.size() - Done)), Collect).Ok()) return false;
  }
  return Inflater.Finish().Ok();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  // The first byte cuts the rest into pieces, as a network would.
  const qsizetype Piece = 1 + aData[0];
  const QByteArrayView Input(reinterpret_cast<const char*>(aData) + 1, static_cast<qsizetype>(aSize - 1));
  QByteArray Unpacked;
  (void)Unpack(Input, Piece, Unpacked);

  net::TFtpDeflater Deflater;
  QByteArray Packed;
  for (qsizetype Done = 0; Done < Input.size(); Done += Piece) {
    if (!Deflater.Feed(Input.sliced(Done, qMin(Piece, Input.size() - Done)), false, Packed).Ok()) abort();
  }
  if (!Deflater.Feed({}, true, Packed).Ok()) abort();
  QByteArray Again;
  if (!Unpack(Packed, Piece, Again) || Again != Input.first(qMin(Input.size(), kKeep))) abort();
  return 0;
}
