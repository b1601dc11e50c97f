/*
 * Takes a line apart in one pass from left to right, with a single position that the two lambdas
 * move on, and works out the nick, the user part or the numeric code from the stored pieces each
 * time they are asked for.
 */
#include "platform/net/IrcLine.h"

namespace net {

namespace {

// RFC 2812: at most 15 parameters; anything after the 14th middle one is the last.
constexpr int kMaxParams = 15;

}  // namespace

QString TIrcLine::Nick() const {
  const qsizetype Bang = Prefix.indexOf(QLatin1Char('!'));
  if (Bang >= 0) return Prefix.left(Bang);
  const qsizetype At = Prefix.indexOf(QLatin1Char('@'));
  return At >= 0 ? Prefix.left(At) : Prefix;
}

QString TIrcLine::UserHost() const {
  const qsizetype Bang = Prefix.indexOf(QLatin1Char('!'));
  return Bang >= 0 ? Prefix.mid(Bang + 1) : Prefix;
}

// The length is tested first, so "005" gives 5 while "5" and "00A" give 0.
int TIrcLine::Numeric() const {
  if (Command.size() != 3) return 0;
  int Value = 0;
  for (const QChar Char : Command) {
    if (Char < QLatin1Char('0') || Char > QLatin1Char('9')) return 0;
    Value = Value * 10 + (Char.unicode() - u'0');
  }
  return Value;
}

bool ParseIrcLine(const QString& aLine, TIrcLine& aResult) {
  aResult = TIrcLine();
  const qsizetype Size = aLine.size();
  qsizetype At = 0;
  const auto SkipSpaces = [&] {
    while (At < Size && aLine[At] == QLatin1Char(' ')) ++At;
  };
  const auto Word = [&] {
    const qsizetype Start = At;
    while (At < Size && aLine[At] != QLatin1Char(' ')) ++At;
    return aLine.mid(Start, At - Start);
  };
  SkipSpaces();
  if (At < Size && aLine[At] == QLatin1Char('@')) {
    static_cast<void>(Word());
    SkipSpaces();
  }
  if (At < Size && aLine[At] == QLatin1Char(':')) {
    ++At;
    aResult.Prefix = Word();
    SkipSpaces();
  }
  aResult.Command = Word().toUpper();
  if (aResult.Command.isEmpty()) return false;
  for (;;) {
    SkipSpaces();
    if (At >= Size) break;
    // "PRIVMSG #a :hi there" gives {"#a", "hi there"}. A colon with nothing after it still adds an
    // empty last parameter, whereas blanks at the end of a line add none, as the loop has ended
    // before this test.
    if (aLine[At] == QLatin1Char(':') || aResult.Params.size() == kMaxParams - 1) {
      if (aLine[At] == QLatin1Char(':')) ++At;
      aResult.Params.append(aLine.mid(At));
      break;
    }
    aResult.Params.append(Word());
  }
  return true;
}

}  // namespace net
