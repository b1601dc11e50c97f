/*
 * Answers tag look-ups in both directions from one constant table: name to number through a hash
 * index built from it, number to name by position.
 */
#include "html/dom/uHtmlTagList.h"

#include "foundation/uTableSearch.h"
#include "html/dom/uHtmlTagNames.h"
#include "html/dom/uHtmlText.h"

namespace {
#define QUILL_TAG_ITEM(Number, Word, Name) THtmlTagSearchItem{Number, u"" #Name},
// With "*" at index 0, the element numbered n sits at index n, which GetNameByTag relies on.
constexpr std::array<THtmlTagSearchItem, 101> kItemList{{{kTagUniversal, u"*"},  // sorts before every letter
                                                         QUILL_HTML_TAGS(QUILL_TAG_ITEM)}};
#undef QUILL_TAG_ITEM
}  // namespace

const std::array<THtmlTagSearchItem, 101>& THtmlTagList::ItemList() { return kItemList; }

qint32 THtmlTagList::GetTagByName(QStringView aName) {
  // Every start tag of a parse asks: one hash look-up, the index built once.
  static const TNameValues kIndex = [] {
    TNameValues index;
    for (const THtmlTagSearchItem& item : kItemList) index.Add(item.name, item.number);
    return index;
  }();
  return kIndex.Find(aName, FUnknown);
}

QString THtmlTagList::GetNameByTag(qint32 aTagNumber) {
  // StaticText does not copy, which works because the table lives as long as the program. The
  // array ends at index 100, so 101 is left to the switch.
  if (aTagNumber >= 1 && aTagNumber <= 100) return StaticText(kItemList[aTagNumber].name);
  switch (aTagNumber) {
    case kTagInitial:
      return QStringLiteral("initial");
    case kTagUniversal:
      return QStringLiteral("*");
    case kTagUnknown:
      return QStringLiteral("unknown");
    case kTagAuto:
      return QStringLiteral("auto");
    default:
      return {};
  }
}
