// The CSS property table, the declaration objects, the scratch table of shorthands
// and the CSS text of a declaration list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "foundation/uUserLocale.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSStylePropertiesDebugger.h"
#include "html/css/uPropertiesArray.h"
#include "html/document/uDocument.h"

using namespace Qt::StringLiterals;

// An unknown name gives 118, one past the last number 117. Lookup is exact: "Color" and " color"
// both miss, so a caller has to trim and lower-case the name first.
TEST(CSSPorpertiesList, NamesNumbersAndGroups) {
  const struct {
    QString Name;
    qint32 Number;
  } Rows[] = {{u"color"_s, 33},       {u"azimuth"_s, 0}, {u"z-index"_s, 117}, {u"elevation"_s, 43},
              {u"empty-cells"_s, 44}, {u"Color"_s, 118}, {u" color"_s, 118},  {QString(), 118},
              {u"border-top"_s, 24},  {u"border"_s, 7},  {u"colour"_s, 118},  {u"z-index2"_s, 118}};
  for (const auto& Row : Rows)
    EXPECT_EQ(TCSSPorpertiesList::GetPropertyByName(Row.Name), Row.Number) << Row.Name.toStdString();
  const auto& items = TCSSPorpertiesList::ItemList();
  std::map<TCSSPropertyKind, int> kinds;
  for (int i = 0; i < kCSSPropertyCount; ++i) {
    // Each entry's number is its own index, which lets a property number be used directly as a
    // subscript into the table.
    EXPECT_EQ(items[i].number, i);
    EXPECT_EQ(TCSSPorpertiesList::GetPropertyByName(items[i].name), i);
    if (i > 0) {
      // Names must rise strictly, which also rules out duplicates. A property added out of order
      // would fail here.
      EXPECT_LT(items[i - 1].name.compare(items[i].name), 0);
    }
    // The map creates a missing count as zero, so a kind that no property has would show up below
    // as 0.
    ++kinds[TCSSPorpertiesList::PropertyKind(i)];
  }
  // The eight counts add up to 118 (32 + 7 + 33 + 2 + 3 + 1 + 15 + 25), so no property falls
  // outside these kinds. Moving a property to another kind changes two of them.
  EXPECT_EQ(kinds[TCSSPropertyKind::Byte], 32);
  EXPECT_EQ(kinds[TCSSPropertyKind::Color], 7);
  EXPECT_EQ(kinds[TCSSPropertyKind::DoubleType], 33);
  EXPECT_EQ(kinds[TCSSPropertyKind::DoubleDoubleType], 2);
  EXPECT_EQ(kinds[TCSSPropertyKind::StringType], 3);
  EXPECT_EQ(kinds[TCSSPropertyKind::Integer], 1);
  EXPECT_EQ(kinds[TCSSPropertyKind::Shorthand], 15);
  EXPECT_EQ(kinds[TCSSPropertyKind::Ignored], 25);
  // A font family is stored as a number that picks a name from the document's font list, which is
  // why it is an integer and not a string.
  EXPECT_EQ(TCSSPorpertiesList::PropertyKind(kPropFontFamily), TCSSPropertyKind::Integer);
  EXPECT_EQ(TCSSPorpertiesList::PropertyKind(kPropBackgroundPosition), TCSSPropertyKind::DoubleDoubleType);
  EXPECT_EQ(TCSSPorpertiesList::PropertyKind(kPropMargin), TCSSPropertyKind::Shorthand);
  EXPECT_EQ(TCSSPorpertiesList::PropertyKind(kPropCue), TCSSPropertyKind::Ignored);
  // The "not found" number can be passed on without a check: it counts as ignored here and has an
  // empty name below.
  EXPECT_EQ(TCSSPorpertiesList::PropertyKind(118), TCSSPropertyKind::Ignored);
  EXPECT_EQ(TCSSPorpertiesList::PropertyName(kPropBorderLeftWidth), u"border-left-width"_s);
  EXPECT_EQ(TCSSPorpertiesList::PropertyName(118), QString());
}

TEST(CSSStyleProperty, NewDeclarationsAndInitialize) {
  const TCSSStyleColorProperty colour(kPropColor);
  // The lowest score an int can hold, so no score given to a declaration can lie below that of a
  // fresh one.
  EXPECT_EQ(colour.FScore, INT_MIN);
  EXPECT_FALSE(colour.FImportant);
  EXPECT_FALSE(colour.FInherit);
  // The start value lies above 0xFFFFFF and so cannot be mistaken for a colour made of three
  // bytes.
  EXPECT_EQ(colour.FValue, 0x1FFFFFFFu);
  EXPECT_EQ(colour.FValueType, 0);
  const TCSSStyleDoubleDoubleTypeProperty pair(kPropBorderSpacing);
  EXPECT_EQ(pair.FPropertyNumber, kPropBorderSpacing);
  EXPECT_TRUE(pair.FValueH == 0 && pair.FValueV == 0 && pair.FValueHType == 0 && pair.FValueVType == 0);

  TCSSStyleIntegerProperty font(kPropFontFamily);
  // Every field is moved off its start value first, so that the checks after initialize() prove a
  // reset and not just an untouched object.
  font.FValue = 5;
  font.FScore = 7;
  font.FImportant = true;
  font.FInherit = true;
  font.initialize();
  // The number survives the reset: it says which property the object stands for, and only value,
  // score and marks start again.
  EXPECT_EQ(font.FPropertyNumber, kPropFontFamily);
  EXPECT_EQ(font.FValue, 0);
  EXPECT_EQ(font.FScore, INT_MIN);
  EXPECT_FALSE(font.FImportant || font.FInherit);

  const auto* base = reinterpret_cast<const TURI*>(&font);  // only compared, never read
  TCSSStyleStringTypeProperty image(kPropBackgroundImage);
  image.FReferer = base;
  image.FValue = u"http://a/b.png"_s;
  image.FValueType = 2;
  image.initialize();
  // The base address also survives initialize(), although the value and its type are cleared.
  EXPECT_EQ(image.FReferer, base);
  EXPECT_TRUE(image.FValue.isEmpty());
  EXPECT_EQ(image.FValueType, 0);
}

TEST(CSSStyleProperty, SameAsComparesPropertyAndValueOnly) {
  TCSSStyleColorProperty red(kPropColor);
  TCSSStyleColorProperty importantRed(kPropColor);
  for (TCSSStyleColorProperty* p : {&red, &importantRed}) {
    p->FValue = 0xFF;
    p->FValueType = 1;
  }
  // Importance and score differ on purpose here; the comparison has to pass over both.
  importantRed.FImportant = true;
  importantRed.FScore = 100;
  EXPECT_TRUE(red.SameAs(importantRed));
  TCSSStyleColorProperty outlineRed(kPropOutlineColor);
  // Same value and type as red, so only the property number can make the two differ.
  outlineRed.FValue = 0xFF;
  outlineRed.FValueType = 1;
  EXPECT_FALSE(red.SameAs(outlineRed));

  TCSSStyleDoubleTypeProperty a(kPropWidth);
  TCSSStyleDoubleTypeProperty b(kPropWidth);
  // Values are compared as floats, not as bits. NaN equals nothing, so such a declaration is not
  // even the same as itself, while 0.0 and -0.0 are equal although their bits differ.
  a.FValue = b.FValue = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(a.SameAs(b));
  EXPECT_FALSE(a.SameAs(a));
  a.FValue = 0.0f;
  b.FValue = -0.0f;
  EXPECT_TRUE(a.SameAs(b));
  // The type counts as part of the value: an equal number in another unit is another declaration.
  b.FValueType = 9;
  EXPECT_FALSE(a.SameAs(b));

  TCSSStyleStringTypeProperty first(kPropBackgroundImage);
  TCSSStyleStringTypeProperty second(kPropBackgroundImage);
  int baseA = 0;
  int baseB = 0;
  // The addresses of two local ints serve as two distinct bases. The declarations still compare
  // equal, so the base is left out of the comparison and only the resolved address and its type
  // count.
  first.FReferer = reinterpret_cast<const TURI*>(&baseA);
  second.FReferer = reinterpret_cast<const TURI*>(&baseB);
  first.FValue = second.FValue = u"http://a/x.png"_s;
  first.FValueType = second.FValueType = 2;
  EXPECT_TRUE(first.SameAs(second));
  // Addresses are compared with case, so x.png and X.png differ.
  second.FValue = u"http://a/X.png"_s;
  EXPECT_FALSE(first.SameAs(second));

  TCSSStyleDoubleDoubleTypeProperty p(kPropBackgroundPosition);
  TCSSStyleDoubleDoubleTypeProperty q(kPropBackgroundPosition);
  // Both objects start with zeros, so only the vertical half differs, which shows that the second
  // value is compared too.
  q.FValueV = 1;
  EXPECT_FALSE(p.SameAs(q));
  q.FValueV = 0;
  EXPECT_TRUE(p.SameAs(q));

  // Another class for the same number is never the same declaration.
  const TCSSStyleByteProperty byte(kPropColor);
  // Asked from both sides, since each class has its own comparison and each must refuse the other.
  EXPECT_FALSE(red.SameAs(byte));
  EXPECT_FALSE(byte.SameAs(red));
  EXPECT_TRUE(TCSSStyleStringProperty(1).SameAs(TCSSStyleStringProperty(1)));
  EXPECT_TRUE(TCSSStyleIntegerProperty(47).SameAs(TCSSStyleIntegerProperty(47)));
}

namespace {
// A declaration that counts how many of its kind have been freed.
class TCountedProperty : public TCSSStyleByteProperty {
 public:
  TCountedProperty(quint8 aNumber, int& aFreed) : TCSSStyleByteProperty(aNumber), FFreed(aFreed) {}
  // The destructor is reached through the base class when the list or the table frees the
  // declaration, so each release counts once and a double release would show as a count too high.
  ~TCountedProperty() override { ++FFreed; }

 private:
  // The counter belongs to the test and must outlive every declaration that refers to it, which is
  // why the tests declare it before the list.
  int& FFreed;
};

// Reduces a list to its property numbers so that the order can be compared in one step.
std::vector<int> Numbers(const TFastList<TCSSStyleProperty>& aList) {
  std::vector<int> numbers;
  for (int i = 0; i < aList.Count(); ++i) numbers.push_back(aList[i]->FPropertyNumber);
  return numbers;
}
}  // namespace

TEST(PropertiesArray, AddPropertiesKeepsTheListInOrder) {
  int freed = 0;
  {
    TCSSStylePropertiesDebugger list;  // owns what it is given
    list.PropList.Add(new TCountedProperty(10, freed));
    list.PropList.Add(new TCountedProperty(20, freed));
    // Three new longhands all after the last declaration: appended in slot order.
    TPropertiesArray table(3);
    // Index 2 is the count of the list, so all three slots share one insertion place at its end.
    for (int slot = 0; slot < 3; ++slot) table.SetInsertIdx(slot, 2);
    // Marks as new each slot whose property index is still -1. It has to run after the
    // SetPropertyIdx calls, or a slot for an existing declaration would be marked as new as well.
    table.SetAllAddProperties();
    for (int slot = 0; slot < 3; ++slot) table.SetProperties(slot, new TCountedProperty(30 + slot, freed));
    table.AddProperties(list.PropList);
    EXPECT_EQ(Numbers(list.PropList), (std::vector<int>{10, 20, 30, 31, 32}));

    // One existing declaration (index 1) and new ones before, between and after.
    TPropertiesArray mixed(4);
    // These places refer to the list as it stands before anything is inserted, so each later one
    // has to be shifted by the insertions before it. 15 is given place 1 and ends at index 2
    // behind the new 5; 40 is given place 5 and ends at index 7 behind 5 and 15.
    const int insertAt[] = {0, 1, 1, 5};
    for (int slot = 0; slot < 4; ++slot) mixed.SetInsertIdx(slot, insertAt[slot]);
    // Slot 2 stands for the declaration already at index 1, number 20.
    mixed.SetPropertyIdx(2, 1);
    mixed.SetAllAddProperties();
    EXPECT_FALSE(mixed.GetAddProperty(2));
    EXPECT_TRUE(mixed.GetAddProperty(3));
    const int numbers[] = {5, 15, 20, 40};
    for (int slot = 0; slot < 4; ++slot) {
      // Slot 2 gets the list's own pointer. If AddProperties inserted it again, the list would
      // hold 20 twice and free it twice.
      mixed.SetProperties(slot, slot == 2 ? list.PropList[1] : new TCountedProperty(numbers[slot], freed));
    }
    mixed.AddProperties(list.PropList);
    EXPECT_EQ(Numbers(list.PropList), (std::vector<int>{5, 10, 15, 20, 30, 31, 32, 40}));
    // The insertion places already rise from slot to slot, with slots 1 and 2 tied at 1, so every
    // slot keeps its own position in the order.
    EXPECT_EQ(mixed.GetPropOrderArray(0), 0);
    EXPECT_EQ(mixed.GetPropOrderArray(1), 1);
    EXPECT_EQ(mixed.GetPropOrderArray(2), 2);
    EXPECT_EQ(mixed.GetPropOrderArray(3), 3);
    // Checked while the list is still alive: adding hands the declarations over and must not free
    // any.
    EXPECT_EQ(freed, 0);
  }
  // Two added by hand, three from the first table and three new ones from the second make eight.
  EXPECT_EQ(freed, 8);  // the list freed everything it was given, once
}

TEST(PropertiesArray, ImportanceAndFreeingOfUnusedNewDeclarations) {
  int freed = 0;
  // This one lives on the stack, so the table must never free it, though slots point to it.
  TCountedProperty existing(1, freed);
  existing.FImportant = true;
  TPropertiesArray table(2);
  // A fresh table has -1 for every index, meaning no place and no existing declaration, and its
  // flags are off.
  EXPECT_EQ(table.GetInsertIdx(0), -1);
  EXPECT_EQ(table.GetPropertyIdx(1), -1);
  EXPECT_EQ(table.GetPropOrderArray(1), -1);
  EXPECT_FALSE(table.GetAddProperty(0) || table.GetUsedProp(0));
  EXPECT_FALSE(table.ImportantProperties());  // empty slots
  table.SetPropertyIdx(0, 0);
  table.SetPropertyIdx(1, 3);
  table.SetAllAddProperties();
  table.SetProperties(0, &existing);
  table.SetProperties(1, &existing);
  // True only when every slot holds an important declaration: empty slots gave false above, and
  // one slot without the mark gives false below.
  EXPECT_TRUE(table.ImportantProperties());
  table.FinalizeAddedProperties();  // nothing was new
  EXPECT_EQ(freed, 0);

  // Turns slot 1 from an existing declaration into a new one. The flags do not follow by
  // themselves, so SetAllAddProperties has to run again.
  table.SetPropertyIdx(1, -1);
  table.SetAllAddProperties();
  table.SetProperties(1, new TCountedProperty(2, freed));
  EXPECT_FALSE(table.ImportantProperties());  // a new declaration is not important
  // Frees the new declaration that was never added to a list and clears its slot, so the pointer
  // cannot be used again. The existing declaration in slot 0 is left alone.
  table.FinalizeAddedProperties();
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(table.GetProperties(1), nullptr);
  EXPECT_EQ(table.GetProperties(0), &existing);
}

namespace {
// Builds a declaration, adds it to the list and returns it, so that the caller can set its value
// in the same line.
template <class T>
T& Add(TCSSStylePropertiesDebugger& aList, quint8 aNumber, bool aImportant = false) {
  auto property = std::make_unique<T>(aNumber);
  property->FImportant = aImportant;
  T& result = *property;
  // The list takes ownership here. It keeps the pointer, so the returned reference stays valid for
  // as long as the list holds the declaration.
  aList.PropList.Add(property.release());
  return result;
}
}  // namespace

TEST(CSSStylePropertiesDebugger, OneLinePairPerDeclaration) {
  // The locale name is global state: it is saved here and restored on the last line so that later
  // tests do not run under en-US.
  const QString savedLocale = UserLocaleName();
  ASSERT_TRUE(SetUserLocaleName(u"en-US"_s));
  TDocument document;
  // The apostrophe is there to show quoting: it is doubled in the text, giving 'O''Brien Serif'.
  document.DefaultFont = u"O'Brien Serif"_s;
  document.FontNameList.Add(u"DejaVu Sans"_s);
  document.FontNameList.Add(u"DejaVu Serif"_s);

  TCSSStylePropertiesDebugger list;
  Add<TCSSStyleColorProperty>(list, kPropColor).FValue = 0xFF;
  auto& margin = Add<TCSSStyleDoubleTypeProperty>(list, kPropMarginLeft, true);
  margin.FValue = 2;
  // The type number picks the unit that is written: 9 gives px, 8 gives % and 1 gives em in the
  // rows of this test.
  margin.FValueType = 9;
  Add<TCSSStyleDoubleTypeProperty>(list, kPropPaddingTop, true).FInherit = true;
  Add<TCSSStyleByteProperty>(list, kPropTextDecoration).FValue = 16;
  // Decorations are bits that can be combined: 1 is underline and 4 is line-through, written with
  // a comma between them. The 16 above is written as none.
  Add<TCSSStyleByteProperty>(list, kPropTextDecoration).FValue = 1 | 4;
  Add<TCSSStyleByteProperty>(list, kPropBorderTopStyle).FValue = 5;
  Add<TCSSStyleByteProperty>(list, kPropFloat).FValue = 53;
  // 99 has no keyword, so the value is empty, but the mark is still written behind it.
  Add<TCSSStyleByteProperty>(list, kPropDisplay, true).FValue = 99;
  // Font number 0 means the document's default font. The list of names counts from 1, so 2 is
  // "DejaVu Serif", and 3 lies past its two names and gives an empty quoted string.
  Add<TCSSStyleIntegerProperty>(list, kPropFontFamily).FValue = 0;
  Add<TCSSStyleIntegerProperty>(list, kPropFontFamily).FValue = 2;
  Add<TCSSStyleIntegerProperty>(list, kPropFontFamily).FValue = 3;
  auto& position = Add<TCSSStyleDoubleDoubleTypeProperty>(list, kPropBackgroundPosition);
  position.FValueH = 10;
  position.FValueHType = 9;
  position.FValueV = 50;
  position.FValueVType = 8;
  auto& image = Add<TCSSStyleStringTypeProperty>(list, kPropBackgroundImage);
  image.FValue = u"http://a/it's.png"_s;
  image.FValueType = 2;
  Add<TCSSStyleStringTypeProperty>(list, kPropListStyleImage).FValueType = 1;
  auto& content = Add<TCSSStyleStringTypeProperty>(list, kPropContent);
  content.FValue = u"»"_s;
  content.FValueType = 3;
  auto& align = Add<TCSSStyleDoubleTypeProperty>(list, kPropVerticalAlign);
  // Some types are keywords by themselves and are written without the number: 64 is super here,
  // and 100 is normal for line-height below.
  align.FValueType = 64;
  Add<TCSSStyleDoubleTypeProperty>(list, kPropLineHeight).FValueType = 100;
  auto& size = Add<TCSSStyleDoubleTypeProperty>(list, kPropFontSize);
  size.FValue = 1.5f;
  size.FValueType = 1;
  // A declaration of the plain base class yields an empty name and an empty value, and even the
  // important mark is not written. Both lists still grow by one, which keeps them in step.
  Add<TCSSStyleProperty>(list, kPropAzimuth, true);
  Add<TCSSStyleProperty>(list, kPropMargin);
  // Color expects a colour object, so this one gets its name but an empty value.
  Add<TCSSStyleByteProperty>(list, kPropColor);  // not the class of its property

  // Both lists start with an entry to show that the call appends and does not clear them.
  QStringList names{u"kept"_s};
  QStringList values{u"kept"_s};
  list.GetAllPropertiesAsText(names, values, &document);
  const QStringList expectedNames{u"kept"_s,
                                  u"color"_s,
                                  u"margin-left"_s,
                                  u"padding-top"_s,
                                  u"text-decoration"_s,
                                  u"text-decoration"_s,
                                  u"border-top-style"_s,
                                  u"float"_s,
                                  u"display"_s,
                                  u"font-family"_s,
                                  u"font-family"_s,
                                  u"font-family"_s,
                                  u"background-position"_s,
                                  u"background-image"_s,
                                  u"list-style-image"_s,
                                  u"content"_s,
                                  u"vertical-align"_s,
                                  u"line-height"_s,
                                  u"font-size"_s,
                                  QString(),
                                  QString(),
                                  u"color"_s};
  const QStringList expectedValues{u"kept"_s,
                                   u"red"_s,
                                   u"2px !important"_s,
                                   u"inherit !important"_s,
                                   u"none"_s,
                                   u"underline,line-through"_s,
                                   u"single"_s,
                                   u"right"_s,
                                   u" !important"_s,
                                   u"'O''Brien Serif'"_s,
                                   u"'DejaVu Serif'"_s,
                                   u"''"_s,
                                   u"10px 50%"_s,
                                   u"'http://a/it''s.png'"_s,
                                   u"''"_s,
                                   u"'»'"_s,
                                   u"super"_s,
                                   u"normal"_s,
                                   u"1.5em"_s,
                                   QString(),
                                   QString(),
                                   QString()};
  EXPECT_EQ(names, expectedNames);
  EXPECT_EQ(values, expectedValues);

  // A second call appends again; an empty list adds nothing; no document, no font.
  list.GetAllPropertiesAsText(names, values, nullptr);
  // The expected list is the "kept" entry plus 21 declarations. A second call adds another 21, and
  // 1 + 21 + 21 = 2 * 22 - 1.
  EXPECT_EQ(names.size(), 2 * expectedNames.size() - 1);
  // The second round begins at index 22, so 8 further on is its ninth declaration, the font family
  // with number 0. Without a document there is no default font to name.
  EXPECT_EQ(values[expectedValues.size() + 8], u"''"_s);
  TCSSStylePropertiesDebugger empty;
  empty.GetAllPropertiesAsText(names, values, &document);
  // The empty list must leave both sizes as they were.
  EXPECT_EQ(names.size(), values.size());
  EXPECT_EQ(names.size(), 2 * expectedNames.size() - 1);
  SetUserLocaleName(savedLocale);
}
