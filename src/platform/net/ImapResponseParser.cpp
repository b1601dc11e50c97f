#include "platform/net/ImapResponseParser.h"

namespace net {

namespace {

bool IsDigit(char aChar) { return aChar >= '0' && aChar <= '9'; }

// Why a parse stopped.
enum class TStop { sNone, sNeedMore, sError };

// One pass over the bytes of a response, from its first byte; it stops where the
// data ends (sNeedMore, with the size the data must reach) or at a fault.
class TCursor {
 public:
  TCursor(const QByteArray& aData, qsizetype aStart, const TImapLimits& aLimits)
      : FData(aData), FPos(aStart), FStart(aStart), FLimits(aLimits) {}

  TStop Stop = TStop::sNone;
  qsizetype WaitFor = 0;
  QString Error;
  bool InCode = false;  // between the brackets of a response code

  qsizetype Pos() const { return FPos; }
  bool AtEnd() const { return FPos >= FData.size(); }

  bool Fail(const QString& aWhy) {
    if (Stop == TStop::sNone) {
      Stop = TStop::sError;
      Error = aWhy;
    }
    return false;
  }
  bool NeedMore(qsizetype aSize) {
    if (Stop == TStop::sNone) {
      Stop = TStop::sNeedMore;
      WaitFor = aSize;
    }
    return false;
  }
  // The next byte, or a stop when the data ends there.
  bool Peek(char& aChar) {
    if (!CheckText()) return false;
    if (AtEnd()) return NeedMore(FData.size() + 1);
    aChar = FData[FPos];
    return true;
  }
  void Skip(qsizetype aCount = 1) { FPos += aCount; }

  bool Space() {
    char Char = 0;
    if (!Peek(Char)) return false;
    if (Char != ' ') return Fail(QStringLiteral("a blank was expected"));
    Skip();
    return true;
  }
  // At a line end (CR LF, or LF alone)?
  bool AtLineEnd(bool& aYes) {
    char Char = 0;
    if (!Peek(Char)) return false;
    aYes = Char == '\r' || Char == '\n';
    return true;
  }
  bool LineEnd() {
    char Char = 0;
    if (!Peek(Char)) return false;
    if (Char == '\n') {
      Skip();
      return true;
    }
    if (Char != '\r') return Fail(QStringLiteral("the line goes on after its end"));
    Skip();
    if (!Peek(Char)) return false;
    if (Char != '\n') return Fail(QStringLiteral("a CR without LF"));
    Skip();
    return true;
  }
  // Everything up to the line end (not taken).
  bool TextToLineEnd(QByteArray& aText) {
    const qsizetype Begin = FPos;
    for (;;) {
      char Char = 0;
      if (!Peek(Char)) return false;
      if (Char == '\r' || Char == '\n') break;
      Skip();
    }
    aText = FData.mid(Begin, FPos - Begin);
    return true;
  }
  // An atom: anything but blanks, parentheses, quotes, braces and line ends; a
  // bracketed section ("BODY[HEADER.FIELDS (FROM)]") belongs to it whole, where the
  // line holds its "]". Inside a response code a "]" outside a section ends it;
  // elsewhere it is part of the atom, as in a mailbox named "x]y" (an astring may
  // hold it).
  bool Atom(QByteArray& aText) {
    const qsizetype Begin = FPos;
    for (;;) {
      char Char = 0;
      if (!Peek(Char)) return false;
      if (Char == '[' && FPos >= FNoCloseUntil) {
        const qsizetype Open = FPos;
        Skip();
        for (;;) {
          if (!Peek(Char)) return false;
          if (Char == '\r' || Char == '\n') {
            // No section: the "[" is an ordinary character ("x[y" is a mailbox
            // name), and so is every later one up to this line end.
            FNoCloseUntil = FPos;
            FPos = Open + 1;
            break;
          }
          Skip();
          if (Char == ']') break;
        }
        continue;
      }
      if (Char == ' ' || Char == '(' || Char == ')' || Char == '"' || Char == '{' || (Char == ']' && InCode) ||
          Char == '\r' || Char == '\n' || static_cast<unsigned char>(Char) < 0x20 || Char == 0x7F)
        break;
      Skip();
    }
    if (FPos == Begin) return Fail(QStringLiteral("an unexpected character"));
    aText = FData.mid(Begin, FPos - Begin);
    return true;
  }
  bool Quoted(QByteArray& aText) {
    Skip();  // the opening quote
    aText.clear();
    for (;;) {
      char Char = 0;
      if (!Peek(Char)) return false;
      Skip();
      if (Char == '"') return true;
      if (Char == '\r' || Char == '\n') return Fail(QStringLiteral("a line end inside a quoted string"));
      if (Char == '\\') {
        if (!Peek(Char)) return false;
        if (Char == '\r' || Char == '\n') return Fail(QStringLiteral("a line end inside a quoted string"));
        Skip();
      }
      aText.append(Char);
    }
  }
  // "{n}" CR LF and n bytes ("~{n}" for binary; "{n+}" as a client would write it).
  bool Literal(QByteArray& aText) {
    if (FData[FPos] == '~') Skip();
    Skip();  // the brace
    qint64 Size = 0;
    int Digits = 0;
    char Char = 0;
    for (;;) {
      if (!Peek(Char)) return false;
      if (!IsDigit(Char)) break;
      if (++Digits > 18) return Fail(QStringLiteral("a literal size of too many digits"));
      Size = Size * 10 + (Char - '0');
      Skip();
    }
    if (Char == '+') {
      Skip();
      if (!Peek(Char)) return false;
    }
    if (Digits == 0 || Char != '}') return Fail(QStringLiteral("a malformed literal size"));
    Skip();
    if (Size > FLimits.MaxLiteral)
      return Fail(QStringLiteral("a literal of %1 bytes is over the limit of %2").arg(Size).arg(FLimits.MaxLiteral));
    if (!LineEnd()) return false;
    if (FData.size() - FPos < Size) return NeedMore(FPos + Size);
    aText = FData.mid(FPos, Size);
    Skip(Size);
    FLiteralBytes += Size;
    return true;
  }
  bool Value(TImapValue& aValue, int aDepth) {
    char Char = 0;
    if (!Peek(Char)) return false;
    if (Char == '(') {
      if (aDepth >= FLimits.MaxDepth) return Fail(QStringLiteral("lists nested too deep"));
      Skip();
      aValue.Kind = TImapValue::ivList;
      return Values(aValue.Items, ')', aDepth + 1);
    }
    if (Char == '"') {
      aValue.Kind = TImapValue::ivString;
      return Quoted(aValue.Text);
    }
    if (Char == '{' || Char == '~') {
      aValue.Kind = TImapValue::ivString;
      aValue.Literal = true;
      return Literal(aValue.Text);
    }
    if (!Atom(aValue.Text)) return false;
    if (aValue.Text.compare("NIL", Qt::CaseInsensitive) == 0) {
      aValue.Kind = TImapValue::ivNil;
      aValue.Text.clear();
    }
    return true;
  }
  // Values separated by blanks up to aClose (taken), or up to the line end (not
  // taken) when aClose is 0.
  bool Values(QList<TImapValue>& aValues, char aClose, int aDepth) {
    for (;;) {
      char Char = 0;
      if (!Peek(Char)) return false;
      if (aClose != 0 && Char == aClose) {
        Skip();
        return true;
      }
      if (Char == '\r' || Char == '\n') {
        if (aClose == 0) return true;
        return Fail(QStringLiteral("a line end inside a list"));
      }
      if (Char == ' ') {
        Skip();
        continue;
      }
      TImapValue Value;
      if (!this->Value(Value, aDepth)) return false;
      aValues.append(std::move(Value));
    }
  }

 private:
  bool CheckText() {
    if (FPos - FStart - FLiteralBytes > FLimits.MaxText)
      return Fail(QStringLiteral("a response longer than %1 bytes").arg(FLimits.MaxText));
    return true;
  }

  const QByteArray& FData;
  qsizetype FPos;
  qsizetype FStart;
  qsizetype FLiteralBytes = 0;
  // Where the latest "[" without its "]" found its line end.
  qsizetype FNoCloseUntil = 0;
  const TImapLimits& FLimits;
};

TImapStatus StatusOf(const QByteArray& aWord) {
  const QByteArray Upper = aWord.toUpper();
  if (Upper == "OK") return TImapStatus::isOk;
  if (Upper == "NO") return TImapStatus::isNo;
  if (Upper == "BAD") return TImapStatus::isBad;
  if (Upper == "BYE") return TImapStatus::isBye;
  if (Upper == "PREAUTH") return TImapStatus::isPreauth;
  return TImapStatus::isNone;
}

// After the status word: [" " ["[" code [" " args] "]"] [" "] text].
bool StatusText(TCursor& aCursor, TImapResponse& aResponse) {
  bool End = false;
  if (!aCursor.AtLineEnd(End)) return false;
  if (End) return true;
  if (!aCursor.Space()) return false;
  char Char = 0;
  if (!aCursor.Peek(Char)) return false;
  if (Char == '[') {
    aCursor.Skip();
    aCursor.InCode = true;
    if (!aCursor.Atom(aResponse.Code)) return false;
    aResponse.Code = aResponse.Code.toUpper();
    if (!aCursor.Peek(Char)) return false;
    if (Char == ' ') {
      aCursor.Skip();
      if (!aCursor.Values(aResponse.CodeArgs, ']', 0)) return false;
    } else if (Char == ']') {
      aCursor.Skip();
    } else {
      return aCursor.Fail(QStringLiteral("a malformed response code"));
    }
    aCursor.InCode = false;
    if (!aCursor.Peek(Char)) return false;
    if (Char == ' ') aCursor.Skip();
  }
  return aCursor.TextToLineEnd(aResponse.Text);
}

bool ParseResponse(TCursor& aCursor, TImapResponse& aResponse) {
  char Char = 0;
  if (!aCursor.Peek(Char)) return false;
  if (Char == '+') {
    aResponse.Kind = TImapResponse::irContinuation;
    aCursor.Skip();
    if (!aCursor.Peek(Char)) return false;
    if (Char == ' ') aCursor.Skip();
    return aCursor.TextToLineEnd(aResponse.Text) && aCursor.LineEnd();
  }
  QByteArray First;
  if (Char == '*') {
    aCursor.Skip();
    aResponse.Kind = TImapResponse::irUntagged;
  } else {
    if (!aCursor.Atom(aResponse.Tag)) return false;
    aResponse.Kind = TImapResponse::irTagged;
  }
  if (!aCursor.Space() || !aCursor.Atom(First)) return false;
  aResponse.Status = StatusOf(First);
  if (aResponse.Kind == TImapResponse::irTagged) {
    if (aResponse.Status == TImapStatus::isNone || aResponse.Status == TImapStatus::isPreauth ||
        aResponse.Status == TImapStatus::isBye)
      return aCursor.Fail(QStringLiteral("a tagged response that is not OK, NO or BAD"));
    return StatusText(aCursor, aResponse) && aCursor.LineEnd();
  }
  if (aResponse.Status != TImapStatus::isNone) return StatusText(aCursor, aResponse) && aCursor.LineEnd();
  TImapValue Head;
  Head.Text = First;
  if (Head.Number() >= 0) {
    aResponse.Number = Head.Number();
    if (!aCursor.Space() || !aCursor.Atom(First)) return false;
  }
  aResponse.Keyword = First.toUpper();
  return aCursor.Values(aResponse.Values, 0, 0) && aCursor.LineEnd();
}

}  // namespace

qint64 TImapValue::Number() const {
  if (Kind != ivAtom || Text.isEmpty() || Text.size() > 18) return -1;
  qint64 Value = 0;
  for (const char Char : Text) {
    if (!IsDigit(Char)) return -1;
    Value = Value * 10 + (Char - '0');
  }
  return Value;
}

TImapResponseParser::TImapResponseParser(const TImapLimits& aLimits) : FLimits(aLimits) {}

void TImapResponseParser::Feed(QByteArrayView aData) {
  if (FFailed) return;
  if (FStart > 0 && FStart >= FData.size() / 2) {
    FData.remove(0, FStart);
    FWaitFor = qMax<qsizetype>(0, FWaitFor - FStart);
    FStart = 0;
  }
  FData.append(aData);
}

TImapResponseParser::TOutcome TImapResponseParser::Next(TImapResponse& aResponse) {
  if (FFailed) return poError;
  if (FStart >= FData.size() || FData.size() < FWaitFor) return poNeedMore;
  TImapResponse Response;
  TCursor Cursor(FData, FStart, FLimits);
  if (ParseResponse(Cursor, Response)) {
    FStart = Cursor.Pos();
    FWaitFor = 0;
    aResponse = std::move(Response);
    return poResponse;
  }
  if (Cursor.Stop == TStop::sNeedMore) {
    FWaitFor = Cursor.WaitFor;
    return poNeedMore;
  }
  FFailed = true;
  FError = Cursor.Error;
  return poError;
}

}  // namespace net
