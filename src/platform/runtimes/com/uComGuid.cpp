#include "platform/runtimes/com/uComGuid.h"

#include <QRegularExpression>

namespace com {

QString GuidToString(const GUID& aGuid) {
  QString text = QStringLiteral("{%1-%2-%3-")
                     .arg(aGuid.data1, 8, 16, QLatin1Char('0'))
                     .arg(aGuid.data2, 4, 16, QLatin1Char('0'))
                     .arg(aGuid.data3, 4, 16, QLatin1Char('0'));
  for (std::size_t i = 0; i < aGuid.data4.size(); ++i) {
    if (i == 2) text += QLatin1Char('-');
    text += QStringLiteral("%1").arg(aGuid.data4[i], 2, 16, QLatin1Char('0'));
  }
  text += QLatin1Char('}');
  return text.toUpper();
}

bool GuidFromString(const QString& aText, GUID& aGuid) {
  static const QRegularExpression pattern(QStringLiteral(
      "^\\{?([0-9A-Fa-f]{8})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{12})\\}?$"));
  const auto match = pattern.match(aText);
  if (!match.hasMatch()) return false;
  const bool braced = aText.startsWith(QLatin1Char('{'));
  if (braced != aText.endsWith(QLatin1Char('}'))) return false;
  GUID guid;
  guid.data1 = match.captured(1).toUInt(nullptr, 16);
  guid.data2 = static_cast<std::uint16_t>(match.captured(2).toUInt(nullptr, 16));
  guid.data3 = static_cast<std::uint16_t>(match.captured(3).toUInt(nullptr, 16));
  const QString tail = match.captured(4) + match.captured(5);
  for (std::size_t i = 0; i < guid.data4.size(); ++i)
    guid.data4[i] = static_cast<std::uint8_t>(tail.mid(static_cast<qsizetype>(i) * 2, 2).toUInt(nullptr, 16));
  aGuid = guid;
  return true;
}

}  // namespace com
