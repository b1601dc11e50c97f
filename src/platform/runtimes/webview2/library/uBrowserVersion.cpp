/*
 * Reduces version texts to four numbers so they can be ordered, and finds such a text either in
 * the built-in constant or in the version note of a folder's browser executable.
 */
#include "platform/runtimes/webview2/library/uBrowserVersion.h"

#include "platform/runtimes/com/uModuleFile.h"
#include "platform/runtimes/webview2/api/uWebView2Exports.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <algorithm>

namespace webview2::runtime {

namespace {

std::optional<QList<quint32>> VersionParts(const QString& aText) {
  // What follows the first blank is ignored: "103.0.1264.42 beta" gives 103, 0, 1264 and 42. A
  // leading blank leaves an empty part, which is refused below.
  const QString numbers = aText.section(QLatin1Char(' '), 0, 0);
  const QStringList parts = numbers.split(QLatin1Char('.'));
  if (parts.size() > 4) return std::nullopt;
  QList<quint32> values;
  for (const QString& part : parts) {
    bool ok = false;
    const uint value = part.toUInt(&ok);
    // toUInt takes a sign or blanks too; a version part is digits only.
    if (!ok || part.isEmpty() || part.size() > 9 ||
        !std::all_of(part.begin(), part.end(), [](QChar aChar) { return aChar >= u'0' && aChar <= u'9'; }))
      return std::nullopt;
    values.append(value);
  }
  while (values.size() < 4) values.append(0);
  return values;
}

}  // namespace

std::optional<QString> RuntimeVersionIn(const QString& aFolder) {
  if (aFolder.isEmpty()) return QString::fromLatin1(kRuntimeVersionText);
  const auto version = com::ReadModuleVersion(QDir(aFolder).filePath(QString::fromLatin1(kBrowserExecutableName)));
  if (!version) return std::nullopt;
  return version->ToString();
}

std::optional<int> CompareVersionTexts(const QString& aFirst, const QString& aSecond) {
  const auto first = VersionParts(aFirst);
  const auto second = VersionParts(aSecond);
  if (!first || !second) return std::nullopt;
  // Both lists hold four values here. The first difference decides: 103.0.1264.42 is older than
  // 103.0.1300.0 because 1264 is below 1300.
  for (qsizetype i = 0; i < first->size(); ++i) {
    if (first->at(i) != second->at(i)) return first->at(i) < second->at(i) ? -1 : 1;
  }
  return 0;
}

}  // namespace webview2::runtime
