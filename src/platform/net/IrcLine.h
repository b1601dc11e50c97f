#pragma once
// One IRC protocol line taken apart (RFC 2812 section 2.3.1): the optional
// prefix, the command (a word or three digits) and up to 15 parameters, the last
// one after " :" kept whole. Message tags ("@a=b ") of IRCv3 are skipped. Never
// trusts the peer: any text gives a result or false, never more than 15
// parameters.
#include <QString>
#include <QStringList>

namespace net {

struct TIrcLine {
  QString Prefix;   // without the ":"; empty when the line has none
  QString Command;  // upper case as sent ("PRIVMSG", "001")
  QStringList Params;

  // "nick" of a "nick!user@host" prefix, or the whole prefix (a server name).
  QString Nick() const;
  // "user@host" of a "nick!user@host" prefix; the whole prefix when it has no "!".
  QString UserHost() const;
  // Parameter aIndex, empty when there is none.
  QString Param(int aIndex) const { return aIndex >= 0 && aIndex < Params.size() ? Params[aIndex] : QString(); }
  // 1 to 999 for a three-digit numeric reply, else 0.
  int Numeric() const;
};

// False for a line without a command.
[[nodiscard]] bool ParseIrcLine(const QString& aLine, TIrcLine& aResult);

}  // namespace net
