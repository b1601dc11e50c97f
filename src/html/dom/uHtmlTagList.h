#pragma once
// The tag table: element name to tag number and back. Tag numbers are the element
// identity of the whole engine: 1 to 100 for the known names in alphabetical order,
// 101 the universal selector "*", 102 any other name (and every element of the
// generic class), 103 the generated box of ::before and ::after content.
//
// The table is a compile-time constant, so its look-ups cannot fail and answer from
// any thread without a lock. The one global instance (GlobalHtmlTagList) exists for
// the process-wide table life cycle of the foundation; callers may use the static
// look-ups directly.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>

constexpr qint32 kTagInitial = 0;
constexpr qint32 kTagUniversal = 101;
constexpr qint32 kTagUnknown = 102;
constexpr qint32 kTagAuto = 103;

struct THtmlTagSearchItem {
  qint32 number;
  QStringView name;  // lower case
};

class THtmlTagList {
 public:
  THtmlTagList() = default;
  THtmlTagList(const THtmlTagList&) = delete;
  THtmlTagList& operator=(const THtmlTagList&) = delete;

  // The result for a name the table does not hold.
  static constexpr qint32 FUnknown = kTagUnknown;

  // Index 0 is "*" (101); 1 to 100 are the element names, each with its index as its
  // number, in ascending UTF-16 code-unit order.
  static const std::array<THtmlTagSearchItem, 101>& ItemList();

  // Exact and case-sensitive: callers pass lower-case names ("P" gives 102). An empty
  // or unknown name gives 102.
  static qint32 GetTagByName(QStringView aName);
  // 1 to 100 the element name; 0 "initial", 101 "*", 102 "unknown", 103 "auto";
  // any other number the empty text.
  static QString GetNameByTag(qint32 aTagNumber);
};
