/*
 * Defines the element vocabulary from one macro list per family, which is expanded into an
 * enumeration here and into a name table in the implementation. A painter passes an enumeration
 * value to GetElementDetails and gets a family-and-number pair, which can be stored, compared,
 * tested with Is or turned into a name. Numbers start again at 0 in each family, so a value means
 * nothing without its family.
 */
#pragma once
// The themed elements a painter can ask the style services for, grouped in the
// class library's element enumerations, and the details value that names one.
#include <QString>

// Each list names the enumeration's values in order.
#define QUILL_THEMED_BUTTON(X)                                                                                  \
  X(tbPushButtonNormal) X(tbPushButtonHot) X(tbPushButtonPressed) X(tbPushButtonDisabled)                       \
  X(tbPushButtonDefaulted) X(tbRadioButtonUncheckedNormal) X(tbRadioButtonUncheckedHot)                         \
  X(tbRadioButtonUncheckedDisabled) X(tbRadioButtonCheckedNormal) X(tbRadioButtonCheckedHot)                    \
  X(tbRadioButtonCheckedDisabled) X(tbCheckBoxUncheckedNormal) X(tbCheckBoxUncheckedHot)                        \
  X(tbCheckBoxUncheckedDisabled) X(tbCheckBoxCheckedNormal) X(tbCheckBoxCheckedHot) X(tbCheckBoxCheckedDisabled)
// Three groups of four, each in the order Normal, Hot, Pressed, Disabled: tcDropDownButtonRightHot
// is 9, group 2 and state 1.
#define QUILL_THEMED_COMBOBOX(X)                                                                                \
  X(tcReadOnlyNormal) X(tcReadOnlyHot) X(tcReadOnlyPressed) X(tcReadOnlyDisabled) X(tcDropDownButtonNormal)     \
  X(tcDropDownButtonHot) X(tcDropDownButtonPressed) X(tcDropDownButtonDisabled) X(tcDropDownButtonRightNormal)  \
  X(tcDropDownButtonRightHot) X(tcDropDownButtonRightPressed) X(tcDropDownButtonRightDisabled)
// The background is 0, then come four border groups of four in the order Normal, Hot, Focused,
// Disabled. The group start is 1, 5, 9 or 13, so teEditBorderVScrollFocused is 9 + 2 = 11.
#define QUILL_THEMED_EDIT(X)                                                                                    \
  X(teBackgroundNormal) X(teEditBorderNoScrollNormal) X(teEditBorderNoScrollHot) X(teEditBorderNoScrollFocused)  \
  X(teEditBorderNoScrollDisabled) X(teEditBorderHScrollNormal) X(teEditBorderHScrollHot)                        \
  X(teEditBorderHScrollFocused) X(teEditBorderHScrollDisabled) X(teEditBorderVScrollNormal)                     \
  X(teEditBorderVScrollHot) X(teEditBorderVScrollFocused) X(teEditBorderVScrollDisabled)                        \
  X(teEditBorderHVScrollNormal) X(teEditBorderHVScrollHot) X(teEditBorderHVScrollFocused)                       \
  X(teEditBorderHVScrollDisabled)
// Groups of three with no disabled state; the Left group starts at 3 and the Right group at 6.
#define QUILL_THEMED_HEADER(X)                                                                                  \
  X(thHeaderItemNormal) X(thHeaderItemHot) X(thHeaderItemPressed) X(thHeaderItemLeftNormal)                     \
  X(thHeaderItemLeftHot) X(thHeaderItemLeftPressed) X(thHeaderItemRightNormal) X(thHeaderItemRightHot)          \
  X(thHeaderItemRightPressed)
#define QUILL_THEMED_LISTVIEW(X) X(tlListItemSelected) X(tlListItemSelectedNotFocus)
// States of one part are not always neighbours here: tmPopupItemNormal is 3 and tmPopupItemHot 4,
// but tmPopupItemDisabled is 11. Use the names rather than adding a state to a base value.
#define QUILL_THEMED_MENU(X)                                                                                    \
  X(tmMenuItemNormal) X(tmPopupBackground) X(tmPopupBorders) X(tmPopupItemNormal) X(tmPopupItemHot)             \
  X(tmMenuBarItemNormal) X(tmPopupBulletNormal) X(tmPopupBulletDisabled) X(tmPopupCheckNormal)                  \
  X(tmPopupCheckDisabled) X(tmPopupGutter) X(tmPopupItemDisabled) X(tmPopupSeparator) X(tmPopupSubMenuNormal)
#define QUILL_THEMED_PANEL(X) X(tpPanelBackground)
// tpBar is 0, just like tpPanelBackground in the panel family; only the family in the details
// tells them apart.
#define QUILL_THEMED_PROGRESS(X) X(tpBar) X(tpChunk)
// Normal and Disabled alternate, so a disabled part is its normal value plus one:
// tsThumbBtnVertNormal is 10 and tsThumbBtnVertDisabled 11. The size box at the end, 16, has a
// single value.
#define QUILL_THEMED_SCROLLBAR(X)                                                                               \
  X(tsArrowBtnUpNormal) X(tsArrowBtnUpDisabled) X(tsArrowBtnDownNormal) X(tsArrowBtnDownDisabled)               \
  X(tsArrowBtnLeftNormal) X(tsArrowBtnLeftDisabled) X(tsArrowBtnRightNormal) X(tsArrowBtnRightDisabled)         \
  X(tsThumbBtnHorzNormal) X(tsThumbBtnHorzDisabled) X(tsThumbBtnVertNormal) X(tsThumbBtnVertDisabled)           \
  X(tsUpperTrackHorzNormal) X(tsUpperTrackHorzDisabled) X(tsUpperTrackVertNormal) X(tsUpperTrackVertDisabled)   \
  X(tsSizeBoxHalfBottomRightAlign)
#define QUILL_THEMED_STATUS(X) X(tsGripper) X(tsGripperPane)
// Four groups of three in the order Normal, Hot, Selected, starting at 0, 3, 6 and 9 for the
// plain, left-edge, right-edge and both-edge items; ttPane follows as 12.
#define QUILL_THEMED_TAB(X)                                                                                     \
  X(ttTabItemNormal) X(ttTabItemHot) X(ttTabItemSelected) X(ttTabItemLeftEdgeNormal) X(ttTabItemLeftEdgeHot)    \
  X(ttTabItemLeftEdgeSelected) X(ttTabItemRightEdgeNormal) X(ttTabItemRightEdgeHot)                             \
  X(ttTabItemRightEdgeSelected) X(ttTabItemBothEdgeNormal) X(ttTabItemBothEdgeHot) X(ttTabItemBothEdgeSelected) \
  X(ttPane)
#define QUILL_THEMED_TRACKBAR(X) X(ttbThumbNormal)
#define QUILL_THEMED_TREEVIEW(X) X(ttItemNormal) X(ttItemHot) X(ttItemSelected) X(ttItemDisabled)

// Emits a name and a comma per entry; the trailing comma is legal in an enumeration. Inserting an
// entry in the middle of a list renumbers those after it.
#define QUILL_ENUM_VALUE(name) name,
// Scoped enumerations stay distinct types and do not convert to int by themselves, which lets the
// GetElementDetails overloads pick the family from the argument alone.
enum class TThemedButton { QUILL_THEMED_BUTTON(QUILL_ENUM_VALUE) };
enum class TThemedComboBox { QUILL_THEMED_COMBOBOX(QUILL_ENUM_VALUE) };
enum class TThemedEdit { QUILL_THEMED_EDIT(QUILL_ENUM_VALUE) };
enum class TThemedHeader { QUILL_THEMED_HEADER(QUILL_ENUM_VALUE) };
enum class TThemedListview { QUILL_THEMED_LISTVIEW(QUILL_ENUM_VALUE) };
enum class TThemedMenu { QUILL_THEMED_MENU(QUILL_ENUM_VALUE) };
enum class TThemedPanel { QUILL_THEMED_PANEL(QUILL_ENUM_VALUE) };
enum class TThemedProgress { QUILL_THEMED_PROGRESS(QUILL_ENUM_VALUE) };
enum class TThemedScrollBar { QUILL_THEMED_SCROLLBAR(QUILL_ENUM_VALUE) };
enum class TThemedStatus { QUILL_THEMED_STATUS(QUILL_ENUM_VALUE) };
enum class TThemedTab { QUILL_THEMED_TAB(QUILL_ENUM_VALUE) };
enum class TThemedTrackBar { QUILL_THEMED_TRACKBAR(QUILL_ENUM_VALUE) };
enum class TThemedTreeview { QUILL_THEMED_TREEVIEW(QUILL_ENUM_VALUE) };
#undef QUILL_ENUM_VALUE

// The element families (the class library's element kinds).
enum class TThemedElementKind {
  // The order is also the index into kFamilies in the implementation, so a new kind needs its
  // entry there at the same position.
  teButton, teComboBox, teEdit, teHeader, teListView, teMenu, tePanel, teProgress,
  teScrollBar, teStatus, teTab, teTrackBar, teTreeview,
};

// One element: its family and its value in the family's enumeration.
struct TThemedElementDetails {
  // Default-made details name tbPushButtonNormal: the button family, value 0.
  TThemedElementKind Element = TThemedElementKind::teButton;
  // -1 stands for the whole family; a plain int, so nothing here checks it against the family's
  // range.
  int Value = 0;
  // Compares both fields, so equal numbers from different families differ.
  friend bool operator==(const TThemedElementDetails&, const TThemedElementDetails&) = default;

  // Takes a value of any type that GetElementDetails accepts, the family kind included.
  template <class TEnum>
  bool Is(TEnum aValue) const;
};

TThemedElementDetails GetElementDetails(TThemedButton aValue);
TThemedElementDetails GetElementDetails(TThemedComboBox aValue);
TThemedElementDetails GetElementDetails(TThemedEdit aValue);
TThemedElementDetails GetElementDetails(TThemedHeader aValue);
TThemedElementDetails GetElementDetails(TThemedListview aValue);
TThemedElementDetails GetElementDetails(TThemedMenu aValue);
TThemedElementDetails GetElementDetails(TThemedPanel aValue);
TThemedElementDetails GetElementDetails(TThemedProgress aValue);
TThemedElementDetails GetElementDetails(TThemedScrollBar aValue);
TThemedElementDetails GetElementDetails(TThemedStatus aValue);
TThemedElementDetails GetElementDetails(TThemedTab aValue);
TThemedElementDetails GetElementDetails(TThemedTrackBar aValue);
TThemedElementDetails GetElementDetails(TThemedTreeview aValue);
// The whole family, part and state 0 (what transparency is asked of).
inline TThemedElementDetails GetElementDetails(TThemedElementKind aKind) { return {aKind, -1}; }

template <class TEnum>
bool TThemedElementDetails::Is(TEnum aValue) const {
  // An exact match, not a membership test: details of tbPushButtonHot hold value 1, so
  // Is(TThemedElementKind::teButton), which compares with -1, is false for them.
  return *this == GetElementDetails(aValue);
}

// The value's name as the enumeration spells it ("tbPushButtonHot"); the
// family's name for a whole family ("teProgress").
QString ElementName(const TThemedElementDetails& aDetails);
