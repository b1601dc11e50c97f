#pragma once
// The registry's hive files: the typed keys and values of one root in memory, and
// their text form on disk (JSON: a format name and version, then every key with
// its values, the data in Base64). Hive files are outside input: whatever cannot
// be parsed as a whole is refused, never half taken.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/win/WinTypes.h"

namespace win {

struct THiveValue {
  QString Name;
  DWORD Type = 0;  // REG_NONE
  QByteArray Data;
};

struct THiveKey {
  QString Path;  // normalised; "" is the root key
  std::vector<THiveValue> Values;
};

// Keys in the order they were created; every key's parents are present too.
struct THive {
  std::vector<THiveKey> Keys;
};

// Key and value names compare without regard to letter case.
bool SameName(const QString& A, const QString& B);
// "\Software\Quillmere\" and "Software\Quillmere" name the same key; an empty
// segment inside a path or an over-long name makes the path unusable.
[[nodiscard]] bool NormalisePath(const QString& aPath, QString& aResult);
THiveKey* FindKey(THive& aHive, const QString& aPath);
// The key and any missing parents, created in order from the root down.
THiveKey& EnsureKey(THive& aHive, const QString& aPath);
bool IsSubKeyOf(const QString& aPath, const QString& aParent);
QStringList DirectSubKeyNames(const THive& aHive, const QString& aParent);
THiveValue* FindValue(std::vector<THiveValue>& aValues, const QString& aName);

// The hive of a hive file's text; false (aHive untouched) for anything that is not
// a whole hive of this format and version.
[[nodiscard]] bool ParseHive(const QByteArray& aText, THive& aHive);
QByteArray FormatHive(const THive& aHive);

}  // namespace win
