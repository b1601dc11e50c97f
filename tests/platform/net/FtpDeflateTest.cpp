// The MODE Z packer and unpacker: whatever the piece sizes on either side, the
// bytes come back whole; a stream that is damaged, cut or followed by more fails.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "platform/net/FtpDeflate.h"

namespace net {
namespace {

// The fixed seed gives the same bytes in every run. Each round adds 22 bytes of text and one
// random byte, so the loop mostly overshoots and the resize cuts the tail: for a size of 1 it
// builds 23 bytes and keeps one. For 0 the loop does not run.
QByteArray Sample(qsizetype aSize) {
  QByteArray Data;
  QRandomGenerator Generator(7);
  while (Data.size() < aSize) {
    // Runs of text that pack, between random bytes that do not.
    Data += "a packed line of text ";
    Data += static_cast<char>(Generator.bounded(256));
  }
  Data.resize(aSize);
  return Data;
}

QByteArray Pack(const QByteArray& aData, qsizetype aPiece) {
  TFtpDeflater Deflater;
  QByteArray Packed;
  qsizetype Done = 0;
  // The body runs at least once, so empty data still feeds one piece of no bytes before the
  // closing call. The caller's piece size must be above zero, or Done would never move.
  do {
    const qsizetype Size = qMin(aPiece, aData.size() - Done);
    EXPECT_TRUE(Deflater.Feed(QByteArrayView(aData.constData() + Done, Size), false, Packed).Ok());
    Done += Size;
  } while (Done < aData.size());
  // The flag ends the stream. Both calls write to the same Packed, so the round trip holds only if
  // Feed appends.
  EXPECT_TRUE(Deflater.Feed({}, true, Packed).Ok());
  return Packed;
}

// Gives back the first failure of Feed; otherwise Finish has the last word on whether the stream
// was complete. For empty input the loop is skipped and Finish alone decides.
TNetResult Unpack(const QByteArray& aPacked, qsizetype aPiece, QByteArray& aData) {
  TFtpInflater Inflater;
  aData.clear();
  const auto Collect = [&](QByteArrayView aOut) {
    aData.append(aOut.data(), aOut.size());
    return TNetResult{};
  };
  for (qsizetype Done = 0; Done < aPacked.size(); Done += aPiece) {
    const TNetResult Fed = Inflater.Feed(QByteArrayView(aPacked.constData() + Done, qMin(aPiece, aPacked.size() - Done)), Collect);
    if (!Fed.Ok()) return Fed;
  }
  return Inflater.Finish();
}

TEST(FtpDeflate, RoundTripsWhateverThePieceSizes) {
  const struct {
    qsizetype Size;
    qsizetype PackPiece;
    qsizetype UnpackPiece;
  } kCases[] = {{0, 1, 1}, {1, 1, 1}, {1000, 1, 1}, {300 * 1024, 128 * 1024, 1}, {300 * 1024, 7, 65536},
                {2 * 1024 * 1024, 128 * 1024, 1500}, {2 * 1024 * 1024, 2 * 1024 * 1024, 2 * 1024 * 1024}};
  // In the row with pieces of 7, the 307200 bytes do not divide evenly: 43885 full pieces leave a
  // last one of 5.
  for (const auto& Case : kCases) {
    SCOPED_TRACE(testing::Message() << Case.Size << " " << Case.PackPiece << " " << Case.UnpackPiece);
    const QByteArray Data = Sample(Case.Size);
    const QByteArray Packed = Pack(Data, Case.PackPiece);
    // Holds for the row of size 0 too: packed emptiness still has bytes of its own.
    EXPECT_FALSE(Packed.isEmpty());
    QByteArray Back;
    ASSERT_TRUE(Unpack(Packed, Case.UnpackPiece, Back).Ok());
    EXPECT_EQ(Back, Data);
  }
}

TEST(FtpDeflate, BrokenStreamsFailAndNothingIsNoStream) {
  const QByteArray Packed = Pack(Sample(100000), 4096);
  QByteArray Damaged = Packed;
  // Inverts every eleventh byte from the very first on. The cast is needed because ~ widens the
  // char to int.
  for (qsizetype I = 0; I < Damaged.size(); I += 11) Damaged[I] = static_cast<char>(~Damaged[I]);
  const struct {
    const char* Name;
    QByteArray Input;
    bool Ok;
  } kCases[] = {
      {"whole", Packed, true},
      {"no bytes at all", QByteArray(), true},
      {"damaged", Damaged, false},
      {"cut short", Packed.left(Packed.size() - 5), false},
      {"followed by more", Packed + "x", false},
      {"not zlib", QByteArray("plain text, sent as if packed"), false},
  };
  for (const auto& Case : kCases) {
    QByteArray Back;
    EXPECT_EQ(Unpack(Case.Input, 1000, Back).Ok(), Case.Ok) << Case.Name;
  }
  // The receiver's own failure ends the unpacking with its words.
  TFtpInflater Inflater;
  const TNetResult Refused = Inflater.Feed(Packed, [](QByteArrayView) {
    return TNetResult{TNetError::neWriteFailed, QStringLiteral("disk full")};
  });
  EXPECT_EQ(Refused.Error, TNetError::neWriteFailed);
  EXPECT_EQ(Refused.Message, QStringLiteral("disk full"));
}

}  // namespace
}  // namespace net
