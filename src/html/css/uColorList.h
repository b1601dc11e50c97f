#pragma once
// The colour keywords of style sheets and HTML attributes (named colours, the system
// colours, transparent and invert) with the engine's colour values, and back.
//
// Colour values: a real colour is 0x00BBGGRR (red in the low byte); a non-zero top
// byte marks a code. The table is a compile-time constant, so its look-ups cannot fail
// and answer from any thread without a lock; the one global instance
// (GlobalColorList) exists for the process-wide table life cycle of the foundation.
#include <QString>
#include <QStringView>
#include <array>

#include "foundation/uRecordTypes.h"

constexpr TColor kColorNone = 0x1FFFFFFF;
constexpr TColor kColorTransparent = 0x20000000;
constexpr TColor kColorInvert = 0x21000000;
constexpr TColor kColorUnknownName = 0x22000000;
// The 28 system colours take 0x40000000 to 0x5B000000 in the order of their names.
constexpr TColor kColorFirstSystem = 0x40000000;
constexpr TColor kColorLastSystem = 0x5B000000;
// Set by the engine, never by a name: the document's link and body text colours.
constexpr TColor kColorLink = 0x5C000000;
constexpr TColor kColorBody = 0x5D000000;

struct TColorSearchItem {
  TColor number;
  QStringView name;  // lower case
};

constexpr int kColorItemCount = 171;
// Sorted by name in ascending UTF-16 code-unit order (uColorListTable.cpp).
extern const std::array<TColorSearchItem, kColorItemCount> kColorItems;

class TColorList {
 public:
  TColorList() = default;
  TColorList(const TColorList&) = delete;
  TColorList& operator=(const TColorList&) = delete;

  // The answer for a name the table does not hold.
  static constexpr TColor FUnknown = kColorUnknownName;

  static const std::array<TColorSearchItem, kColorItemCount>& ItemList() { return kColorItems; }

  // Exact and case-sensitive: callers lower-case the name first ("Red" is unknown).
  static TColor GetTagByName(QStringView aName);
  // The first name in table order with this value ("aqua", not "cyan"); the empty
  // text when no row has it.
  static QString GetTagByNumberSecuentially(TColor aNumber);
};
