#pragma once
// The text encodings of IRC lines, by the profile's number: 0 the locale's codec,
// 1 ISO-8859-1 (one byte per character), 2 ASCII ("?" for anything above 127 both
// ways), 3 UTF-7 (through ICU), 4 UTF-8, 5 UTF-16 big-endian, 6 UTF-16
// little-endian; any other number is 0. And the splitting of the byte stream into
// lines: at LF (a CR before it dropped), in units of the encoding (two bytes for
// UTF-16), each line cut at the protocol's 512 bytes with its line end.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace net {

// RFC 1459/2812: a line is at most 512 bytes, CR LF included.
constexpr qsizetype kIrcMaxLineBytes = 512;

int IrcEncodingNumber(int aEncoding);
QByteArray EncodeIrcText(const QString& aText, int aEncoding);
QString DecodeIrcText(QByteArrayView aBytes, int aEncoding);

class TIrcLineSplitter {
 public:
  explicit TIrcLineSplitter(int aEncoding = 0);
  // Appends the lines that aBytes completes (without line ends) to aLines; the
  // rest waits for the next block.
  void Feed(QByteArrayView aBytes, QList<QByteArray>& aLines);

 private:
  bool IsUnit(qsizetype aAt, char aChar) const;

  int FUnit = 1;         // bytes per code unit
  bool FBigEndian = false;
  QByteArray FPending;  // the unfinished line, its first 510 bytes at most
};

}  // namespace net
