#pragma once
// The replies of the line protocols (POP3, SMTP, NNTP), taken apart without trusting
// the server: status lines, the lines of multi-line answers, and the dot-terminated
// bodies both ways (RFC 1939, 5321 and 3977 share the form: a line starting with
// "." carries an extra one, a lone "." ends the body).
#include <QByteArray>
#include <QByteArrayView>

namespace net {

// Bytes of one status or list line the clients accept: far beyond real replies
// (RFC 5321, 3977 and 2449 allow 512); a bound on what a peer makes us hold.
constexpr qsizetype kMaxReplyLine = 64 * 1024;

// "+OK text" or "-ERR text" (the text may be empty). False for anything else.
[[nodiscard]] bool ParsePop3Status(QByteArrayView aLine, bool& aOk, QByteArray& aText);
// "250-text" (more lines follow) or "250 text" / "250" (the last line).
[[nodiscard]] bool ParseSmtpLine(QByteArrayView aLine, int& aCode, bool& aLast, QByteArray& aText);
// "211 text" or "211": a three-digit code.
[[nodiscard]] bool ParseNntpStatus(QByteArrayView aLine, int& aCode, QByteArray& aText);

// One line of a dot-terminated list as ReadLine gave it (without its line end):
// false for the closing ".", otherwise the line with a leading doubled dot undone.
[[nodiscard]] bool UnstuffLine(QByteArrayView aLine, QByteArray& aText);

// The body of a multi-line answer, fed in pieces as they arrive: the lines come out
// as they were before the server doubled their leading dots, line ends kept, and
// the closing "." line is taken off. Feeding byte by byte gives what feeding the
// whole does.
class TDotDecoder {
 public:
  // Appends the decoded bytes to aOut; returns how many input bytes it took. It
  // takes nothing beyond the closing line.
  qsizetype Feed(QByteArrayView aData, QByteArray& aOut);
  bool Done() const { return FDone; }

 private:
  enum TState { dsLineStart, dsInLine, dsDot, dsDotCr };
  TState FState = dsLineStart;
  bool FDone = false;
};

// The other way, for SMTP DATA and NNTP POST: every line end becomes CR LF (a bare
// LF or CR too), a line starting with "." gets another, and Finish closes the body
// with its own line end and ".". Cut the input anywhere: the output is the same.
class TDotEncoder {
 public:
  QByteArray Encode(QByteArrayView aData);
  QByteArray Finish();

 private:
  bool FLineStart = true;
  bool FAfterCr = false;
};

// "+OK 2 320" after STAT: message count and total size.
[[nodiscard]] bool ParseStatReply(QByteArrayView aText, int& aCount, qint64& aSize);
// "1 whqtswO00WBw418f9t5JxYwZ" of UIDL: message number and unique id.
[[nodiscard]] bool ParseUidlLine(QByteArrayView aLine, int& aNumber, QByteArray& aUid);
// "211 count low high group" after GROUP (the text after the code).
[[nodiscard]] bool ParseGroupReply(QByteArrayView aText, qint64& aCount, qint64& aLow, qint64& aHigh,
                                   QByteArray& aName);
// "group high low status" of LIST ACTIVE and NEWGROUPS.
[[nodiscard]] bool ParseListLine(QByteArrayView aLine, QByteArray& aName, qint64& aHigh, qint64& aLow,
                                 QByteArray& aStatus);
// "number value" of XHDR (the value may be empty, "(none)" is the server's).
[[nodiscard]] bool ParseXhdrLine(QByteArrayView aLine, QByteArray& aNumber, QByteArray& aValue);

}  // namespace net
