#include "irc/ui/uChatTypedLine.h"

TChatTypedLine ParseChatTypedLine(const QString& aLine) {
  if (aLine.isEmpty()) return {};
  if (aLine.startsWith(QStringLiteral("//"))) return {TChatLineKind::Text, aLine.mid(1)};
  if (aLine.startsWith(QLatin1Char('/'))) return {TChatLineKind::Command, aLine.section(QLatin1Char(' '), 0, 0)};
  return {TChatLineKind::Text, aLine};
}

QString ChatUnknownCommandNotice(const QString& aCommand) {
  // Not a translation slot of its own yet: the refusal is this program's, not
  // part of the translated texts.
  return QStringLiteral("The command %1 is not known; nothing was sent. Begin the line with // to send it as text.")
      .arg(aCommand);
}
