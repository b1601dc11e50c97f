/*
 * Turns enumeration values into family-and-value pairs and those pairs back into names. The name
 * tables expand from the same lists in the header that build the enumerations, so a value is also
 * the index of its own name. ElementName goes through kFamilies by family first, then through that
 * family's table by value.
 */
#include "platform/vcl/ThemedElements.h"

#include <array>
#include <iterator>

namespace {

// Turns each list entry into a string literal and a comma, so tbPushButtonHot, second in its list,
// becomes kButton[1].
#define QUILL_ENUM_NAME(name) #name,
constexpr const char* kButton[] = {QUILL_THEMED_BUTTON(QUILL_ENUM_NAME)};
constexpr const char* kComboBox[] = {QUILL_THEMED_COMBOBOX(QUILL_ENUM_NAME)};
constexpr const char* kEdit[] = {QUILL_THEMED_EDIT(QUILL_ENUM_NAME)};
constexpr const char* kHeader[] = {QUILL_THEMED_HEADER(QUILL_ENUM_NAME)};
constexpr const char* kListview[] = {QUILL_THEMED_LISTVIEW(QUILL_ENUM_NAME)};
constexpr const char* kMenu[] = {QUILL_THEMED_MENU(QUILL_ENUM_NAME)};
constexpr const char* kPanel[] = {QUILL_THEMED_PANEL(QUILL_ENUM_NAME)};
constexpr const char* kProgress[] = {QUILL_THEMED_PROGRESS(QUILL_ENUM_NAME)};
constexpr const char* kScrollBar[] = {QUILL_THEMED_SCROLLBAR(QUILL_ENUM_NAME)};
constexpr const char* kStatus[] = {QUILL_THEMED_STATUS(QUILL_ENUM_NAME)};
constexpr const char* kTab[] = {QUILL_THEMED_TAB(QUILL_ENUM_NAME)};
constexpr const char* kTrackBar[] = {QUILL_THEMED_TRACKBAR(QUILL_ENUM_NAME)};
constexpr const char* kTreeview[] = {QUILL_THEMED_TREEVIEW(QUILL_ENUM_NAME)};
#undef QUILL_ENUM_NAME

// Views a static name table without owning it; Count is the bound ElementName checks against.
struct TFamily {
  const char* Name;
  const char* const* Values;
  std::size_t Count;
};

// Deduces the table's length from the array type, so Count follows when a list in the header
// grows.
template <std::size_t N>
constexpr TFamily Family(const char* aName, const char* const (&aValues)[N]) {
  return {aName, aValues, N};
}

// In the order of TThemedElementKind.
const std::array kFamilies = {
    Family("teButton", kButton),     Family("teComboBox", kComboBox),   Family("teEdit", kEdit),
    Family("teHeader", kHeader),     Family("teListView", kListview),   Family("teMenu", kMenu),
    Family("tePanel", kPanel),       Family("teProgress", kProgress),   Family("teScrollBar", kScrollBar),
    Family("teStatus", kStatus),     Family("teTab", kTab),             Family("teTrackBar", kTrackBar),
    Family("teTreeview", kTreeview),
};

}  // namespace

// Defines one overload per enumeration: the argument's type fixes the family and its number
// becomes Value.
#define QUILL_DETAILS(TEnum, Kind) \
  TThemedElementDetails GetElementDetails(TEnum aValue) { return {TThemedElementKind::Kind, static_cast<int>(aValue)}; }
QUILL_DETAILS(TThemedButton, teButton)
QUILL_DETAILS(TThemedComboBox, teComboBox)
QUILL_DETAILS(TThemedEdit, teEdit)
QUILL_DETAILS(TThemedHeader, teHeader)
QUILL_DETAILS(TThemedListview, teListView)
QUILL_DETAILS(TThemedMenu, teMenu)
QUILL_DETAILS(TThemedPanel, tePanel)
QUILL_DETAILS(TThemedProgress, teProgress)
QUILL_DETAILS(TThemedScrollBar, teScrollBar)
QUILL_DETAILS(TThemedStatus, teStatus)
QUILL_DETAILS(TThemedTab, teTab)
QUILL_DETAILS(TThemedTrackBar, teTrackBar)
QUILL_DETAILS(TThemedTreeview, teTreeview)
#undef QUILL_DETAILS

QString ElementName(const TThemedElementDetails& aDetails) {
  const auto Index = static_cast<std::size_t>(aDetails.Element);
  // A negative kind turns into a huge unsigned index, so this one test rejects both ends of the
  // range.
  if (Index >= kFamilies.size()) return QString();
  const TFamily& F = kFamilies[Index];
  // Must come before the unsigned cast below, which would make -1 a huge number and give an empty
  // name instead of the family's.
  if (aDetails.Value < 0) return QString::fromLatin1(F.Name);
  if (static_cast<std::size_t>(aDetails.Value) >= F.Count) return QString();
  return QString::fromLatin1(F.Values[aDetails.Value]);
}
