#include "foundation/uEntitiesList.h"

#include <algorithm>
#include <numeric>

#include "foundation/uTextHelpers.h"

namespace {
// One past the highest code point that has a name: above it only the numeric form is
// possible, so the table need not be searched.
constexpr char16_t kFirstUnnamedCodeUnit = 0x2667;

// At least four upper-case digits, more for a code point beyond the BMP.
void AppendNumericReference(QString& aTarget, char32_t aCodePoint) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  aTarget += u"&#x";
  int shift = 12;
  while (shift < 28 && (aCodePoint >> (shift + 4)) != 0) shift += 4;
  for (; shift >= 0; shift -= 4) aTarget += QLatin1Char(kDigits[(aCodePoint >> shift) & 0xF]);
  aTarget += u';';
}

// The code point that starts at aIndex: a surrogate pair is one, a lone surrogate half
// stands for itself. aIndex moves to the last code unit taken.
char32_t CodePointAt(const QString& aText, qsizetype& aIndex) {
  const QChar first = aText[aIndex];
  if (first.isHighSurrogate() && aIndex + 1 < aText.size() && aText[aIndex + 1].isLowSurrogate()) {
    ++aIndex;
    return QChar::surrogateToUcs4(first, aText[aIndex]);
  }
  return first.unicode();
}
}  // namespace

TEntitiesList::TEntitiesList() {
  for (int i = 0; i < kEntityCount; ++i) {
    FItemList[i] = {static_cast<qint16>(EntityRows[i].number), QString::fromLatin1(EntityRows[i].name)};
  }
  for (const TEntitiesSearchItem& Item : FItemList) FNames.Add(Item.name, Item.number);
  std::iota(FTagIndex.begin(), FTagIndex.end(), quint8{0});
  std::sort(FTagIndex.begin(), FTagIndex.end(),
            [this](quint8 a, quint8 b) { return FItemList[a].number < FItemList[b].number; });
}

qint16 TEntitiesList::GetTagByName(QStringView aName) const {
  return static_cast<qint16>(FNames.Find(aName, FUnknown));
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

void TEntitiesList::AppendEscaped(QString& aTarget, char32_t aCodePoint) const {
  if (aCodePoint < kFirstUnnamedCodeUnit) {
    const QString name = GetNameByTag(static_cast<quint16>(aCodePoint));
    if (!name.isEmpty()) {
      aTarget += u'&';
      aTarget += name;
      aTarget += u';';
      return;
    }
  }
  AppendNumericReference(aTarget, aCodePoint);
}

QString TEntitiesList::EscapeString(const QString& SrcString, bool aCleanWhiteSpace, bool AllowCRLF) const {
  QString source = SrcString;
  if (aCleanWhiteSpace) {
    WhitespaceToSpaces(source);
    source = CollapseSpaces(source);
  }
  QString result;
  result.reserve(source.size());
  for (qsizetype i = 0; i < source.size(); ++i) {
    const char16_t unit = source[i].unicode();
    // Quotes are escaped too: writers put this text inside attribute values, where a
    // bare quote would end the value and let outside text add markup.
    const bool plain = unit >= 0x20 && unit <= 0x7E && unit != u'&' && unit != u'<' && unit != u'>' &&
                       unit != u'"' && unit != u'\'';
    if (plain || (AllowCRLF && (unit == u'\r' || unit == u'\n'))) {
      result += QChar(unit);
    } else {
      AppendEscaped(result, CodePointAt(source, i));
    }
  }
  return result;
}

QString TEntitiesList::EscapeText(const QString& aSrcString) const {
  QString result;
  result.reserve(aSrcString.size());
  for (qsizetype i = 0; i < aSrcString.size(); ++i) {
    const char16_t unit = aSrcString[i].unicode();
    if ((unit >= 0x20 && unit <= 0x7E) || unit == u'\t' || unit == u'\n' || unit == u'\r') {
      result += QChar(unit);
    } else {
      AppendEscaped(result, CodePointAt(aSrcString, i));
    }
  }
  return result;
}
