// IMAP responses come from any server; parsing must never crash, overrun or hang,
// must keep within its limits, and must give the same responses whether the bytes
// arrive whole or in pieces of any size.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/ImapResponseParser.h"

namespace {

// A flat text of a response, to compare two parses.
void Flatten(const net::TImapValue& aValue, QByteArray& aOut) {
  aOut += static_cast<char>('0' + aValue.Kind) + QByteArray::number(aValue.Text.size()) + ':' + aValue.Text;
  for (const net::TImapValue& Item : aValue.Items) Flatten(Item, aOut);
  aOut += ')';
}

QByteArray Flatten(const net::TImapResponse& aResponse) {
  QByteArray Out = QByteArray::number(aResponse.Kind) + aResponse.Tag + '|' +
                   QByteArray::number(static_cast<int>(aResponse.Status)) + aResponse.Code + '|' + aResponse.Text +
                   '|' + QByteArray::number(aResponse.Number) + aResponse.Keyword;
  for (const net::TImapValue& Value : aResponse.CodeArgs) Flatten(Value, Out);
  Out += '#';
  for (const net::TImapValue& Value : aResponse.Values) Flatten(Value, Out);
  return Out;
}

QList<QByteArray> ParseInPieces(const QByteArray& aData, qsizetype aPiece, const net::TImapLimits& aLimits) {
  net::TImapResponseParser Parser(aLimits);
  QList<QByteArray> Out;
  for (qsizetype Offset = 0; Offset < aData.size(); Offset += aPiece) {
    Parser.Feed(QByteArrayView(aData).sliced(Offset, qMin(aPiece, aData.size() - Offset)));
    net::TImapResponse Response;
    for (;;) {
      const auto Outcome = Parser.Next(Response);
      if (Outcome == net::TImapResponseParser::poNeedMore) break;
      if (Outcome == net::TImapResponseParser::poError) {
        Out.append("error");
        return Out;
      }
      if (Response.Text.size() > aLimits.MaxText) abort();
      Out.append(Flatten(Response));
    }
  }
  return Out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize < 1) return 0;
  const QByteArray Data(reinterpret_cast<const char*>(aData) + 1, static_cast<qsizetype>(aSize - 1));
  net::TImapLimits Limits;
  Limits.MaxLiteral = 4096;
  Limits.MaxText = 8192;
  Limits.MaxDepth = 8;
  const qsizetype Piece = 1 + aData[0] % 17;
  if (ParseInPieces(Data, Data.size() + 1, Limits) != ParseInPieces(Data, Piece, Limits)) abort();
  return 0;
}
