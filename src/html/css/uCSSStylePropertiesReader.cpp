/*
 * Cuts a declaration block at its semicolons, splits each piece at its colon and sends known names
 * down a longhand or a shorthand path. Values stay escaped until "!important" has been looked for,
 * so the search can still tell an escaped character from a plain one. Both paths locate
 * declarations with the same binary search, overwrite an existing one in place and add a new one
 * where the search says it belongs, which keeps PropList ascending without duplicates. The value
 * is read before any declaration is touched, so an unreadable one leaves the list as it was.
 */
#include "html/css/uCSSStylePropertiesReader.h"

#include <QStringList>
#include <memory>

#include "foundation/uAsciiCase.h"
#include "foundation/uTextHelpers.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSShorthandGrammars.h"
#include "html/css/uCSSValueGrammars.h"
#include "html/css/uPropertiesArray.h"
#include "html/dom/uHtmlText.h"

namespace {
constexpr qint32 kImportantRaise = 0x3FFFFFFF;

// A new declaration of the class that stores aPropertyNumber.
std::unique_ptr<TCSSStyleProperty> NewPropertyObject(quint8 aPropertyNumber) {
  switch (TCSSPorpertiesList::PropertyKind(aPropertyNumber)) {
    case TCSSPropertyKind::Byte:
      return std::make_unique<TCSSStyleByteProperty>(aPropertyNumber);
    case TCSSPropertyKind::Color:
      return std::make_unique<TCSSStyleColorProperty>(aPropertyNumber);
    case TCSSPropertyKind::DoubleType:
      return std::make_unique<TCSSStyleDoubleTypeProperty>(aPropertyNumber);
    case TCSSPropertyKind::DoubleDoubleType:
      return std::make_unique<TCSSStyleDoubleDoubleTypeProperty>(aPropertyNumber);
    case TCSSPropertyKind::StringType:
      return std::make_unique<TCSSStyleStringTypeProperty>(aPropertyNumber);
    case TCSSPropertyKind::Integer:
      return std::make_unique<TCSSStyleIntegerProperty>(aPropertyNumber);
    // Neither kind has a value to store, so the result is a plain base declaration rather than
    // nullptr.
    case TCSSPropertyKind::Shorthand:
    case TCSSPropertyKind::Ignored:
      break;
  }
  return std::make_unique<TCSSStyleProperty>(aPropertyNumber);
}

// Takes "!important" off the end of a raw (still escaped) value. The mark is a "!"
// outside strings, escapes and url() groups followed by nothing but "important" (any
// letter case, spaces around it); a "!" inside a string or an address is text. False
// when such a "!" is followed by anything else: the declaration is then dropped.
bool ExtractImportant(const QString& aRawValue, QString& aValue, bool& aImportant) {
  const int bang = CharPosOutsideQuotes(QChar(u'!'), aRawValue);
  // Positions count from 1, and 0 means not found. In "red !important" bang is 5: left(4) keeps
  // "red " and mid(5) yields "important".
  aImportant = bang > 0;
  QString value = aImportant ? aRawValue.left(bang - 1) : aRawValue;
  if (aImportant) {
    QString mark = aRawValue.mid(bang);
    UnescapeCSS(mark);
    if (!SameTextAscii(TrimText(mark), u"important")) return false;
  }
  UnescapeCSS(value);
  aValue = TrimText(value);
  return true;
}

// A shorthand is stored only through its longhands, so ReadDeclaration must test for that kind
// separately before it drops what is not stored.
bool IsStoredProperty(quint8 aPropertyNumber) {
  const TCSSPropertyKind kind = TCSSPorpertiesList::PropertyKind(aPropertyNumber);
  return kind != TCSSPropertyKind::Shorthand && kind != TCSSPropertyKind::Ignored;
}
}  // namespace

// The test comes before the addition because signed overflow is undefined. The limit is 2147483647
// - 1073741823 = 1073741824: a score of 10 becomes 1073741833, while anything above the limit
// becomes INT_MAX.
qint32 ImportantScore(qint32 aScore) { return aScore > INT_MAX - kImportantRaise ? INT_MAX : aScore + kImportantRaise; }

void TCSSStylePropertiesReader::ReadProperties(const QString& StyleInfoStr, const TURI* aBaseURI, qint32 NewScore,
                                               const TDocument* aOwnerDocument) {
  QString block = CollapseSpaces(StyleInfoStr);
  // Semicolons inside quotes stay, so the split below cuts only at real separators. This relies on
  // the block holding no carriage return of its own.
  ReplaceCharOutsideQuotes(block, QChar(u';'), QChar(u'\r'));
  const TCSSReadContext context(aBaseURI, aOwnerDocument);
  for (const QString& declaration : block.split(u'\r')) {
    // Counted from 1 as well: "color: red" gives 6, so left(5) is the name and mid(6) the value.
    const int colon = UnescapedCharPos(QChar(u':'), declaration);
    if (colon == 0) continue;  // no name: nothing to look up
    const QString value = TrimText(declaration.mid(colon));
    if (value.isEmpty()) continue;
    QString name = AsciiLowerCase(TrimText(declaration.left(colon - 1)));
    UnescapeCSS(name);
    const qint32 number = TCSSPorpertiesList::GetPropertyByName(name);
    // Must precede ReadDeclaration, which narrows the number to quint8.
    if (number == TCSSPorpertiesList::FUnknown) continue;
    ReadDeclaration(number, value, NewScore, context);
  }
}

int TCSSStylePropertiesReader::SearchProperty(quint8 aPropertyNumber) const {
  int insertIdx = 0;
  return SearchPropertyEx(aPropertyNumber, insertIdx);
}

int TCSSStylePropertiesReader::SearchPropertyEx(quint8 aPropertyNumber, int& InsertIdx) const {
  // Everything at or below low has a smaller number than the one sought; high stays a candidate.
  // The loop therefore ends with high untested, or at -1 for an empty list.
  int low = -1;
  int high = PropList.Count() - 1;
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    const quint8 number = PropList[middle]->FPropertyNumber;
    if (aPropertyNumber == number) {
      InsertIdx = middle;
      return middle;
    }
    if (aPropertyNumber < number) {
      high = middle;
    } else {
      low = middle;
    }
  }
  if (high < 0) {
    InsertIdx = 0;
    return -1;
  }
  // With numbers 3, 7, 9 and 8 sought, high ends at 2 and 9 is not smaller, so InsertIdx is 2.
  // With 10 sought, 9 is smaller and InsertIdx becomes 3, the end of the list.
  const quint8 number = PropList[high]->FPropertyNumber;
  InsertIdx = number < aPropertyNumber ? high + 1 : high;
  return number == aPropertyNumber ? high : -1;
}

void TCSSStylePropertiesReader::ReadDeclaration(qint32 aPropertyNumber, const QString& aValue, qint32 NewScore,
                                                const TCSSReadContext& aContext) {
  const auto number = static_cast<quint8>(aPropertyNumber);
  const bool shorthand = TCSSPorpertiesList::PropertyKind(number) == TCSSPropertyKind::Shorthand;
  if (!shorthand && !IsStoredProperty(number)) return;
  QString value;
  bool important = false;
  if (!ExtractImportant(aValue, value, important)) return;
  const qint32 score = important ? ImportantScore(NewScore) : NewScore;
  if (shorthand) {
    ReadShorthand(number, value, important, score, aContext);
  } else {
    ReadLonghand(number, value, important, score, aContext);
  }
}

void TCSSStylePropertiesReader::ReadLonghand(quint8 aPropertyNumber, const QString& aValue, bool aImportant,
                                             qint32 aScore, const TCSSReadContext& aContext) {
  int insertIdx = 0;
  const int found = SearchPropertyEx(aPropertyNumber, insertIdx);
  TCSSStyleProperty* existing = found >= 0 ? PropList[found] : nullptr;
  // Only this combination is refused; with equal importance, or a new important value, the later
  // declaration wins.
  if (existing != nullptr && existing->FImportant && !aImportant) return;
  const bool inherit = SameTextAscii(aValue, u"inherit");
  TCSSValue parsed;
  // A value that cannot be read changes nothing, not even an existing declaration.
  if (!inherit && !ReadLonghandValue(aPropertyNumber, aValue, aContext, parsed)) return;
  // Owns a new declaration until the list takes it over; stays empty when an existing one is
  // rewritten.
  std::unique_ptr<TCSSStyleProperty> created;
  TCSSStyleProperty* target = existing;
  if (target == nullptr) {
    created = NewPropertyObject(aPropertyNumber);
    target = created.get();
  }
  if (inherit) {
    target->initialize();
  } else {
    WriteValue(*target, parsed);
  }
  // The marks and the score are set last because initialize() resets all three.
  target->FInherit = inherit;
  target->FImportant = aImportant;
  target->FScore = aScore;
  if (!created) return;
  // insertIdx still holds, since the list has not changed since the search.
  if (insertIdx < PropList.Count()) {
    PropList.Insert(insertIdx, created.release());
  } else {
    PropList.Add(created.release());
  }
}

void TCSSStylePropertiesReader::ReadShorthand(quint8 aShorthand, const QString& aValue, bool aImportant, qint32 aScore,
                                              const TCSSReadContext& aContext) {
  const std::span<const quint8> longhands = LonghandsOf(aShorthand);
  const int count = static_cast<int>(longhands.size());
  TPropertiesArray table(count);
  // All indexes refer to the list before any addition, so PropList must stay unchanged until
  // AddProperties at the end.
  for (int i = 0; i < count; ++i) {
    int insertIdx = 0;
    table.SetPropertyIdx(i, SearchPropertyEx(longhands[i], insertIdx));
    table.SetInsertIdx(i, insertIdx);
  }
  table.SetAllAddProperties();
  for (int i = 0; i < count; ++i) {
    // New declarations are handed over as raw pointers, the others are the list's own objects.
    // Writing to the latter takes effect at once, even before AddProperties.
    table.SetProperties(
        i, table.GetAddProperty(i) ? NewPropertyObject(longhands[i]).release() : PropList[table.GetPropertyIdx(i)]);
  }
  const bool inherit = SameTextAscii(aValue, u"inherit");
  TShorthandValues values;
  // For "inherit" no value is read, so values.Write stays unused and cannot hold a longhand back.
  if ((!aImportant && table.ImportantProperties()) ||
      (!inherit && !ReadShorthandValue(aShorthand, aValue, aContext, values))) {
    table.FinalizeAddedProperties();
    return;
  }
  for (int i = 0; i < count; ++i) {
    TCSSStyleProperty* property = table.GetProperties(i);
    // A longhand made important earlier keeps its value against a normal shorthand,
    // as it would against a normal longhand.
    const bool passedOver = (property->FImportant && !aImportant) || (!inherit && !values.Write[i]);
    if (passedOver) {
      // A new declaration that gets no value is deleted here, and its slot and add flag are
      // cleared so that the table keeps no dangling pointer. An existing one simply keeps its old
      // contents.
      if (table.GetAddProperty(i)) {
        std::unique_ptr<TCSSStyleProperty> unused(property);
        table.SetProperties(i, nullptr);
        table.SetAddProperty(i, false);
      }
      continue;
    }
    if (inherit) {
      property->initialize();
    } else {
      WriteValue(*property, values.Values[i]);
    }
    property->FInherit = inherit;
    property->FImportant = aImportant;
    property->FScore = aScore;
  }
  table.AddProperties(PropList);
}
