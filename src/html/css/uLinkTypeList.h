#pragma once
// The words of the rel and rev attributes of LINK and A with their link type numbers
// (positions in the sorted word list), and the link type set the elements keep. The
// table is a compile-time constant, read from any thread without a lock; the one
// global instance (GlobalLinkTypeList) exists for the foundation's table life cycle.
#include <QStringView>
#include <QtGlobal>
#include <array>

// Members of a link type set, bit 0 upward. The order is not that of the words.
enum TLinkTypeSet : quint8 {
  LINK_TYPE_ALTERNATE,
  LINK_TYPE_STYLESHEET,
  LINK_TYPE_START,
  LINK_TYPE_NEXT,
  LINK_TYPE_PREV,
  LINK_TYPE_CONTENTS,
  LINK_TYPE_ICON,
  LINK_TYPE_FOAF,
  LINK_TYPE_NOFOLLOW,
  LINK_TYPE_IMAGE_SRC,
  LINK_TYPE_INDEX,
  LINK_TYPE_GLOSSARY,
  LINK_TYPE_COPYRIGHT,
  LINK_TYPE_CHAPTER,
  LINK_TYPE_SECTION,
  LINK_TYPE_SUBSECTION,
  LINK_TYPE_APPENDIX,
  LINK_TYPE_HELP,
  LINK_TYPE_BOOKMARK,
  LINK_TYPE_APPLE_TOUCH_ICON,
  LINK_TYPE_APPLE_TOUCH_PC_ICON,
  LINK_TYPE_UNKNOWN,
};

// A set of TLinkTypeSet members, one bit each.
using TLinkType = quint32;
constexpr TLinkType LinkTypeBit(TLinkTypeSet aMember) { return TLinkType{1} << aMember; }

struct TLinkTypeSearchItem {
  qint32 number;
  QStringView name;  // lower case
};

constexpr int kLinkTypeItemCount = 21;

class TLinkTypeList {
 public:
  TLinkTypeList() = default;
  TLinkTypeList(const TLinkTypeList&) = delete;
  TLinkTypeList& operator=(const TLinkTypeList&) = delete;

  // The number of a word the table does not hold.
  static constexpr qint32 FUnknown = 9999;

  // Numbers 0 to 20, each row at its number, in ascending UTF-16 code-unit order.
  static const std::array<TLinkTypeSearchItem, kLinkTypeItemCount>& ItemList();
  // Exact and case-sensitive: callers lower-case the word first.
  static qint32 GetValueByName(QStringView aName);
  // The set member of a link type number; LINK_TYPE_UNKNOWN for 9999 and any other.
  static TLinkTypeSet MemberOf(qint32 aNumber);
};
