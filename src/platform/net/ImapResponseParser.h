#pragma once
// IMAP4rev1 server responses (RFC 3501 section 7 and 9) taken apart as they arrive:
// tagged and untagged status responses with their response codes, untagged data
// ("* 23 EXISTS", "* CAPABILITY ...", "* 5 FETCH (...)") and continuation requests.
// Values are atoms (numbers and flags too), strings (quoted or literal), NIL and
// nested lists. The peer is not trusted: every literal's size is checked against
// its cap before a byte of it is awaited, lists nest only so deep, and the text of
// one response outside its literals is bounded. Feeding a response whole or one
// byte at a time gives the same result.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace net {

struct TImapValue {
  enum TKind { ivAtom, ivString, ivNil, ivList };
  TKind Kind = ivAtom;
  QByteArray Text;  // an atom's or a string's bytes (a quoted string unescaped)
  bool Literal = false;  // the string came as a literal
  QList<TImapValue> Items;  // a list's values

  // An atom of digits alone (at most 18); -1 otherwise.
  qint64 Number() const;
};

enum class TImapStatus { isNone, isOk, isNo, isBad, isBye, isPreauth };

struct TImapResponse {
  enum TKind { irUntagged, irTagged, irContinuation };
  TKind Kind = irUntagged;
  QByteArray Tag;
  // Status responses (OK, NO, BAD, BYE, PREAUTH).
  TImapStatus Status = TImapStatus::isNone;
  QByteArray Code;  // the response code's name in upper case: "UIDVALIDITY", "ALERT"
  QList<TImapValue> CodeArgs;
  QByteArray Text;  // the human text; a continuation request's text
  // Untagged data: "* 23 EXISTS" has Number 23, Keyword "EXISTS"; "* LIST (...) "/" INBOX"
  // has Keyword "LIST" and three values.
  qint64 Number = -1;
  QByteArray Keyword;  // upper case
  QList<TImapValue> Values;
};

struct TImapLimits {
  // Bytes of one response outside its literals: long SEARCH answers fit.
  qsizetype MaxText = 8 * 1024 * 1024;
  // Bytes of one literal: a message of that size is beyond any mailbox's limit.
  qsizetype MaxLiteral = 64 * 1024 * 1024;
  // Depth of nested lists: BODYSTRUCTURE of real mail stays below ten.
  int MaxDepth = 32;
};

class TImapResponseParser {
 public:
  explicit TImapResponseParser(const TImapLimits& aLimits = TImapLimits());

  enum TOutcome { poResponse, poNeedMore, poError };

  void Feed(QByteArrayView aData);
  // The next whole response of what was fed. After poError the parser stays
  // failed (the connection cannot be trusted any more); Error() says why.
  [[nodiscard]] TOutcome Next(TImapResponse& aResponse);
  QString Error() const { return FError; }
  // Bytes fed and not yet part of a response.
  qsizetype Pending() const { return FData.size() - FStart; }

 private:
  QByteArray FData;
  qsizetype FStart = 0;     // where the next response begins
  qsizetype FWaitFor = 0;   // FData needs this size before a new try is worth it
  TImapLimits FLimits;
  bool FFailed = false;
  QString FError;
};

}  // namespace net
