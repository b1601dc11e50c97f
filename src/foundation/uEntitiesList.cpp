#include "foundation/uEntitiesList.h"

#include <algorithm>
#include <numeric>

#include "foundation/uTableSearch.h"
#include "foundation/uTextHelpers.h"

namespace {
// One past the highest code point that has a name: above it only the numeric form is
// possible, so the table need not be searched.
constexpr char16_t kFirstUnnamedCodeUnit = 0x2667;

void AppendNumericReference(QString& aTarget, char16_t aCodeUnit) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  aTarget += u"&#x";
  for (int shift = 12; shift >= 0; shift -= 4) aTarget += QLatin1Char(kDigits[(aCodeUnit >> shift) & 0xF]);
  aTarget += u';';
}
}  // namespace

TEntitiesList::TEntitiesList() {
  for (int i = 0; i < kEntityCount; ++i) {
    FItemList[i] = {static_cast<qint16>(EntityRows[i].number), QString::fromLatin1(EntityRows[i].name)};
  }
  std::iota(FTagIndex.begin(), FTagIndex.end(), quint8{0});
  std::sort(FTagIndex.begin(), FTagIndex.end(),
            [this](quint8 a, quint8 b) { return FItemList[a].number < FItemList[b].number; });
}

qint16 TEntitiesList::GetTagByName(QStringView aName) const {
  const int found = SearchSortedNames(aName, kEntityCount,
                                      [this](int i) -> const QString& { return FItemList[i].name; });
  return found < 0 ? FUnknown : FItemList[found].number;
}

QString TEntitiesList::GetNameByTag(quint16 aTag) const {
  const auto found = std::lower_bound(FTagIndex.begin(), FTagIndex.end(), aTag, [this](quint8 row, quint16 tag) {
    return static_cast<quint16>(FItemList[row].number) < tag;
  });
  if (found == FTagIndex.end() || static_cast<quint16>(FItemList[*found].number) != aTag) return {};
  return FItemList[*found].name;
}

bool TEntitiesList::GetEntity(QStringView EntityName, QChar& aRsltChar) const {
  const qint16 tag = GetTagByName(EntityName);
  if (tag == FUnknown) {
    aRsltChar = QChar(u'\0');
    return false;
  }
  aRsltChar = QChar(static_cast<char16_t>(tag));
  return true;
}

void TEntitiesList::AppendEscaped(QString& aTarget, char16_t aCodeUnit) const {
  if (aCodeUnit < kFirstUnnamedCodeUnit) {
    const QString name = GetNameByTag(aCodeUnit);
    if (!name.isEmpty()) {
      aTarget += u'&';
      aTarget += name;
      aTarget += u';';
      return;
    }
  }
  AppendNumericReference(aTarget, aCodeUnit);
}

QString TEntitiesList::EscapeString(const QString& SrcString, bool aCleanWhiteSpace, bool AllowCRLF) const {
  QString source = SrcString;
  if (aCleanWhiteSpace) {
    WhitespaceToSpaces(source);
    source = CollapseSpaces(source);
  }
  QString result;
  result.reserve(source.size());
  for (const QChar c : std::as_const(source)) {
    const char16_t unit = c.unicode();
    // Quotes are escaped too: writers put this text inside attribute values, where a
    // bare quote would end the value and let outside text add markup.
    const bool plain = unit >= 0x20 && unit <= 0x7E && unit != u'&' && unit != u'<' && unit != u'>' &&
                       unit != u'"' && unit != u'\'';
    if (plain || (AllowCRLF && (unit == u'\r' || unit == u'\n'))) {
      result += c;
    } else {
      AppendEscaped(result, unit);
    }
  }
  return result;
}

QString TEntitiesList::EscapeText(const QString& aSrcString) const {
  QString result;
  result.reserve(aSrcString.size());
  for (const QChar c : aSrcString) {
    const char16_t unit = c.unicode();
    if ((unit >= 0x20 && unit <= 0x7E) || unit == u'\t' || unit == u'\n' || unit == u'\r') {
      result += c;
    } else {
      AppendEscaped(result, unit);
    }
  }
  return result;
}
