#include "foundation/uTextHelpers.h"

namespace {

constexpr char16_t kTab = 9;
constexpr char16_t kLF = 10;
constexpr char16_t kFF = 12;
constexpr char16_t kCR = 13;
constexpr char16_t kSpace = 32;
constexpr char16_t kColour = 3;

bool IsLineBreakPair(char16_t A, char16_t B) { return (A == kCR && B == kLF) || (A == kLF && B == kCR); }

bool IsAsciiDigit(char16_t C) { return C >= u'0' && C <= u'9'; }

}  // namespace

void CollapseLineBreakPairs(QString& Text) {
  const qsizetype Len = Text.size();
  qsizetype First = -1;
  for (qsizetype I = 1; I < Len && First < 0; ++I) {
    if (IsLineBreakPair(Text[I - 1].unicode(), Text[I].unicode())) First = I;
  }
  // Nothing to do: leave a shared text shared.
  if (First < 0) return;

  // Pairs are matched from the end (LF CR LF gives LF CR, not CR LF). Survivors
  // are written back from the end too, so the write position never overtakes the
  // read position and the text's own buffer serves.
  QChar* Data = Text.data();
  qsizetype Write = Len;
  qsizetype Read = Len - 1;
  while (Read >= 0) {
    if (Read >= 1 && IsLineBreakPair(Data[Read - 1].unicode(), Data[Read].unicode())) {
      Data[--Write] = QChar(kCR);
      Read -= 2;
    } else {
      Data[--Write] = Data[Read];
      --Read;
    }
  }
  Text.remove(0, Write);
}

QString RemoveLineBreaks(const QString& Text) {
  QString Result;
  Result.reserve(Text.size());
  for (const QChar C : Text) {
    if (C.unicode() != kCR && C.unicode() != kLF) Result.append(C);
  }
  return Result;
}

void WhitespaceToSpaces(QString& Text) {
  CollapseLineBreakPairs(Text);
  for (QChar& C : Text) {
    const char16_t U = C.unicode();
    if (U == kTab || U == kLF || U == kFF || U == kCR) C = QChar(kSpace);
  }
}

QString CollapseSpaces(const QString& Text) {
  QString Result;
  Result.reserve(Text.size());
  bool PreviousWasSpace = false;
  for (const QChar C : Text) {
    const bool IsSpace = C.unicode() == kSpace;
    if (!(IsSpace && PreviousWasSpace)) Result.append(C);
    PreviousWasSpace = IsSpace;
  }
  return Result;
}

QString RemoveQuotes(const QString& Text) {
  if (Text.isEmpty()) return Text;
  const QChar First = Text.front();
  if ((First == u'"' || First == u'\'') && Text.back() == First) {
    return Text.size() == 1 ? QString() : Text.mid(1, Text.size() - 2);
  }
  return Text;
}

QString RemoveChar(const QString& Text, QChar C) {
  QString Result = Text;
  Result.remove(C);
  return Result;
}

void ReplaceChar(QString& Text, QChar OldChar, QChar NewChar) {
  if (Text.contains(OldChar)) Text.replace(OldChar, NewChar);
}

void ReplaceEitherChar(QString& Text, QChar FirstChar, QChar SecondChar, QChar NewChar) {
  ReplaceChar(Text, FirstChar, NewChar);
  ReplaceChar(Text, SecondChar, NewChar);
}

int LastCharPos(QChar C, const QString& Text) { return static_cast<int>(Text.lastIndexOf(C)) + 1; }

int PosOfEitherChar(QChar FirstChar, QChar SecondChar, const QString& Text) {
  return PosOfEitherCharFrom(FirstChar, SecondChar, Text, 1);
}

int PosOfEitherCharFrom(QChar FirstChar, QChar SecondChar, const QString& Text, int StartPos) {
  const qsizetype Len = Text.size();
  for (qsizetype I = qMax(StartPos, 1) - 1; I < Len; ++I) {
    if (Text[I] == FirstChar || Text[I] == SecondChar) return static_cast<int>(I + 1);
  }
  return 0;
}

int PosOfCharInSet(const TCharClass& CharClass, const QString& Text) {
  return PosOfCharInSetFrom(CharClass, Text, 1);
}

int PosOfCharInSetFrom(const TCharClass& CharClass, const QString& Text, int StartPos) {
  const qsizetype Len = Text.size();
  const QChar* Data = Text.constData();
  for (qsizetype I = qMax(StartPos, 1) - 1; I < Len; ++I) {
    if (CharClass.Contains(Data[I])) return static_cast<int>(I + 1);
  }
  return 0;
}

bool CharsInSet(const QString& Text, const TCharClass& CharClass) {
  for (const QChar C : Text) {
    if (!CharClass.Contains(C)) return false;
  }
  return true;
}

int CountDots(const QString& Text) { return static_cast<int>(Text.count(u'.')); }

bool IsSubdomainOf(const QString& Domain, const QString& Host) {
  if (CountDots(Host) <= CountDots(Domain)) return false;
  return Host.endsWith(QLatin1Char('.') + Domain, Qt::CaseInsensitive);
}

QString StripIRCFormatting(const QString& Text) {
  // Inside a colour sequence: the foreground digits, the position just after the
  // comma, and the background digits.
  enum class State { Text, Foreground, AfterComma, Background };
  State St = State::Text;
  int Digits = 0;
  QString Result;
  Result.reserve(Text.size());
  qsizetype I = 0;
  while (I < Text.size()) {
    const char16_t C = Text[I].unicode();
    switch (St) {
      case State::Text:
        if (C == kColour) {
          St = State::Foreground;
          Digits = 0;
        } else if (C >= kSpace) {
          Result.append(QChar(C));
        }
        ++I;
        continue;
      case State::AfterComma:
        if (IsAsciiDigit(C)) {
          St = State::Background;  // the digit itself is taken in that state
          continue;
        }
        break;
      case State::Foreground:
      case State::Background:
        if (IsAsciiDigit(C)) {
          if (Digits < 2) {
            ++Digits;
          } else {
            Result.append(QChar(C));
            St = State::Text;
          }
          ++I;
          continue;
        }
        if (C == u',' && St == State::Foreground) {
          St = State::AfterComma;
          Digits = 0;
          ++I;
          continue;
        }
        break;
    }
    // Still inside a sequence and not a digit or the comma it expects.
    if (C == kColour) {
      St = State::Foreground;
      Digits = 0;
    } else {
      St = State::Text;
      if (C >= kSpace) Result.append(QChar(C));
    }
    ++I;
  }
  return Result;
}

quint64 HashString(const QString& Text) {
  TStringHasher Hasher;
  Hasher.Add(QStringView(Text));
  return Hasher.Value();
}

void TStringHasher::Add(QStringView Text) {
  const char16_t* Data = Text.utf16();
  const qsizetype Size = Text.size();
  // In registers: the state goes back to the object at the end.
  TState S = FState;
  qsizetype I = 0;
  // One by one up to a whole block of 16 positions, then block by block: inside a
  // block every shift and factor is a constant.
  while (I < Size && (S.Count & 15) != 0) Step(S, Data[I++]);
  for (; Size - I >= 16; I += 16) {
    const auto Weight = static_cast<quint32>(S.Count & 255);
#pragma GCC unroll 16
    for (unsigned K = 0; K < 16; ++K) {
      const quint32 C = Data[I + K];
      S.X1 ^= C << kShifts[K];
      S.X2 ^= C << kFactors[K];
      S.A += C * ((Weight + K + 1) & 255u);
      S.B += C * kFactors[K];
    }
    S.Count += 16;
  }
  while (I < Size) Step(S, Data[I++]);
  FState = S;
}

TStringHasher& TStringHasher::operator+=(QLatin1String Text) {
  for (const char C : Text) Add(QChar(static_cast<char16_t>(static_cast<unsigned char>(C))));
  return *this;
}

quint64 TStringHasher::Value() const {
  const quint32 Low = ((FState.A & 0xFFFFu) | ((FState.B & 0xFFFFu) << 16)) ^ (FState.X1 | FState.X2);
  return (static_cast<quint64>(FState.A >> 16) << 48) | Low;
}
