/*
 * Maps a link type word to its number by a search over a sorted word table, and a number to its
 * set member by direct indexing. The two constant tables run in step: entry i of the members
 * belongs to word i, whatever value the enumeration gives that member.
 */
#include "html/css/uLinkTypeList.h"

#include "foundation/uTableSearch.h"

namespace {
constexpr std::array<TLinkTypeSearchItem, kLinkTypeItemCount> kItems{{
    {0, u"alternate"},
    {1, u"appendix"},
    {2, u"apple-touch-icon"},
    {3, u"apple-touch-icon-precomposed"},
    {4, u"bookmark"},
    {5, u"chapter"},
    {6, u"contents"},
    {7, u"copyright"},
    {8, u"foaf"},
    {9, u"glossary"},
    {10, u"help"},
    {11, u"icon"},
    {12, u"image_src"},
    {13, u"index"},
    {14, u"next"},
    {15, u"nofollow"},
    {16, u"prev"},
    {17, u"section"},
    {18, u"start"},
    {19, u"stylesheet"},
    {20, u"subsection"},
}};

// The set member of each row, by number.
constexpr std::array<TLinkTypeSet, kLinkTypeItemCount> kMembers{{
    LINK_TYPE_ALTERNATE,
    LINK_TYPE_APPENDIX,
    LINK_TYPE_APPLE_TOUCH_ICON,
    LINK_TYPE_APPLE_TOUCH_PC_ICON,
    LINK_TYPE_BOOKMARK,
    LINK_TYPE_CHAPTER,
    LINK_TYPE_CONTENTS,
    LINK_TYPE_COPYRIGHT,
    LINK_TYPE_FOAF,
    LINK_TYPE_GLOSSARY,
    LINK_TYPE_HELP,
    LINK_TYPE_ICON,
    LINK_TYPE_IMAGE_SRC,
    LINK_TYPE_INDEX,
    LINK_TYPE_NEXT,
    LINK_TYPE_NOFOLLOW,
    LINK_TYPE_PREV,
    LINK_TYPE_SECTION,
    LINK_TYPE_START,
    LINK_TYPE_STYLESHEET,
    LINK_TYPE_SUBSECTION,
}};
}  // namespace

const std::array<TLinkTypeSearchItem, kLinkTypeItemCount>& TLinkTypeList::ItemList() { return kItems; }

// A found row's stored number is what callers later hand to MemberOf: "stylesheet" gives 19, and
// entry 19 of the members is LINK_TYPE_STYLESHEET, whose own bit position is 1.
qint32 TLinkTypeList::GetValueByName(QStringView aName) {
  const int found = SearchSortedNames(aName, kLinkTypeItemCount, [](int i) { return kItems[i].name; });
  return found < 0 ? FUnknown : kItems[found].number;
}

TLinkTypeSet TLinkTypeList::MemberOf(qint32 aNumber) {
  // Tested before the cast below, which would turn a negative number into a huge index.
  if (aNumber < 0 || aNumber >= kLinkTypeItemCount) return LINK_TYPE_UNKNOWN;
  return kMembers[static_cast<size_t>(aNumber)];
}
