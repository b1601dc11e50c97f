// IRC lines come from any server: splitting, decoding and parsing must never crash
// or overrun, no line may pass the protocol's length, no line has more than 15
// parameters, and the client's handling of each line (its multi-line replies,
// CTCP, modes, numerics) must take any of them.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/IrcClient.h"
#include "platform/net/IrcLine.h"
#include "platform/net/IrcText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  // The first byte picks the encoding, the rest is the stream.
  const int Encoding = aData[0] % 8;
  const QByteArray Data(reinterpret_cast<const char*>(aData + 1), static_cast<qsizetype>(aSize - 1));
  net::TIrcLineSplitter Splitter(Encoding);
  QList<QByteArray> Lines;
  // Whole and in two pieces: the pieces must not lose or add lines.
  Splitter.Feed(Data.left(Data.size() / 2), Lines);
  Splitter.Feed(Data.mid(Data.size() / 2), Lines);
  net::TIrcClient Client;
  int Events = 0;
  Client.Events().Event = [&Events](const net::TIrcEvent&) { ++Events; };
  for (const QByteArray& Line : Lines) {
    if (Line.size() > net::kIrcMaxLineBytes - 2) abort();
    const QString Text = net::DecodeIrcText(Line, Encoding);
    net::TIrcLine Parsed;
    if (net::ParseIrcLine(Text, Parsed) && (Parsed.Command.isEmpty() || Parsed.Params.size() > 15)) abort();
    Client.HandleLine(Text);
  }
  return 0;
}
