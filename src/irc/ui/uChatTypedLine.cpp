#include "irc/ui/uChatTypedLine.h"

#include "i18n/uDefaultTexts.h"
#include "irc/ui/uChatUiHelpers.h"

namespace {

// "The command %s is not known; ..."
constexpr int kSlotUnknownCommand = 2044;

}  // namespace

TChatTypedLine ParseChatTypedLine(const QString& aLine) {
  if (aLine.isEmpty()) return {};
  if (aLine.startsWith(QStringLiteral("//"))) return {TChatLineKind::Text, aLine.mid(1)};
  if (aLine.startsWith(QLatin1Char('/'))) return {TChatLineKind::Command, aLine.section(QLatin1Char(' '), 0, 0)};
  return {TChatLineKind::Text, aLine};
}

QString ChatUnknownCommandNotice(const QString& aCommand) {
  QString Text = ChatText(kSlotUnknownCommand);
  // A language file written before this text existed leaves its slot empty.
  if (Text.isEmpty()) Text = QString::fromUtf8(DefaultEnglishTexts[kSlotUnknownCommand]);
  return Text.replace(QStringLiteral("%s"), aCommand);
}
