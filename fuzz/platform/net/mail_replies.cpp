// POP3, SMTP and NNTP status lines and dot-terminated answers come from any server:
// reading them must never crash or overrun, the decoder must give the same body in
// pieces as whole, and what the encoder writes must decode back to its input with
// CR LF line ends.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/LineReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize < 1) return 0;
  const QByteArray Data(reinterpret_cast<const char*>(aData) + 1, static_cast<qsizetype>(aSize - 1));
  const qsizetype Piece = 1 + aData[0] % 13;

  for (const QByteArray& Line : Data.split('\n')) {
    bool Ok = false;
    bool Last = false;
    int Code = 0;
    QByteArray Text;
    if (net::ParsePop3Status(Line, Ok, Text) && Text.size() > Line.size()) abort();
    if (net::ParseSmtpLine(Line, Code, Last, Text) && (Code < 100 || Code > 999)) abort();
    if (net::ParseNntpStatus(Line, Code, Text) && (Code < 100 || Code > 999)) abort();
    (void)net::UnstuffLine(Line, Text);
  }

  net::TDotDecoder Whole;
  QByteArray WholeOut;
  const qsizetype Taken = Whole.Feed(Data, WholeOut);
  if (Taken > Data.size() || WholeOut.size() > Data.size()) abort();
  net::TDotDecoder Pieces;
  QByteArray PiecesOut;
  qsizetype PiecesTaken = 0;
  for (qsizetype Offset = 0; Offset < Data.size() && !Pieces.Done(); Offset += Piece) {
    const QByteArrayView Chunk = QByteArrayView(Data).sliced(Offset, qMin(Piece, Data.size() - Offset));
    const qsizetype Used = Pieces.Feed(Chunk, PiecesOut);
    if (Used > Chunk.size() || (Used < Chunk.size() && !Pieces.Done())) abort();
    PiecesTaken += Used;
  }
  if (Whole.Done() != Pieces.Done() || WholeOut != PiecesOut || Taken != PiecesTaken) abort();

  // Encoding then decoding gives the input back, its line ends made CR LF.
  net::TDotEncoder Encoder;
  QByteArray Wire;
  for (qsizetype Offset = 0; Offset < Data.size(); Offset += Piece)
    Wire += Encoder.Encode(QByteArrayView(Data).sliced(Offset, qMin(Piece, Data.size() - Offset)));
  Wire += Encoder.Finish();
  QByteArray Normal = Data;
  Normal.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
  if (!Normal.isEmpty() && !Normal.endsWith("\r\n")) Normal += "\r\n";
  net::TDotDecoder Back;
  QByteArray Decoded;
  if (Back.Feed(Wire, Decoded) != Wire.size() || !Back.Done() || Decoded != Normal) abort();
  return 0;
}
