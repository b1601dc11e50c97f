/*
 * Hands out clipboard format numbers by name from one process-wide table. Registering looks the
 * lower-cased name up and otherwise appends it; the reverse lookup indexes the list of names. Both
 * run under the table's lock, and entries are never removed, so a number stays valid.
 */
#include "platform/ole/ClipboardFormats.h"

#include <QHash>
#include <QList>
#include <mutex>

namespace ole {
namespace {

constexpr win::CLIPFORMAT CFirstRegistered = 0xC000;
// 0x10000 - 0xC000 leaves 0x4000, or 16384, numbers before CLIPFORMAT would overflow.
constexpr qsizetype CMaxRegistered = 0x10000 - CFirstRegistered;

struct TFormatTable {
  std::mutex FLock;  // guards FNumbers and FNames
  QHash<QString, win::CLIPFORMAT> FNumbers;  // by the name in lower case
  QList<QString> FNames;                     // by number - CFirstRegistered
};

TFormatTable& Table() {
  static TFormatTable table;
  return table;
}

}  // namespace

win::CLIPFORMAT RegisterClipboardFormatW(const QString& aName) {
  if (aName.isEmpty()) return 0;
  TFormatTable& table = Table();
  const QString key = aName.toLower();
  const std::lock_guard lock(table.FLock);
  if (const auto found = table.FNumbers.constFind(key); found != table.FNumbers.constEnd()) return *found;
  if (table.FNames.size() >= CMaxRegistered) return 0;
  // The list's length gives the next number: the first name gets 0xC000, the second 0xC001. The
  // name keeps the spelling of its first registration.
  const auto number = static_cast<win::CLIPFORMAT>(CFirstRegistered + table.FNames.size());
  table.FNames.append(aName);
  table.FNumbers.insert(key, number);
  return number;
}

QString GetClipboardFormatName(win::CLIPFORMAT aFormat) {
  if (aFormat < CFirstRegistered) return {};
  TFormatTable& table = Table();
  const std::lock_guard lock(table.FLock);
  const qsizetype index = aFormat - CFirstRegistered;
  return index < table.FNames.size() ? table.FNames.at(index) : QString();
}

}  // namespace ole
