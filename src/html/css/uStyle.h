#pragma once
// The style object every layout node owns: its classification flags and its value
// records. The style stages fill it (specified, computed, used and actual values);
// here it carries what the node tree and the element base read and hand down.
#include <QtGlobal>

#include "html/css/uStyleValues.h"

struct TComputedStyleRecord {
  quint8 position = 0;  // 1 static, 2 relative, 3 absolute, 4 fixed; 0 unset
};

struct TUsedStyleRecord {
  // A length, or a keyword code in the value type (63 sub, 64 super, ...).
  TDoubleTypeStyle vertical_align;
};

class TStyle {
 public:
  // Status bits, by the names the DOM inspector prints.
  enum : quint64 {
    SpInlineLevel = 1ull << 0,
    SpBlockLevel = 1ull << 1,
    SpTable = 1ull << 2,
    SpTableCell = 1ull << 3,
    SpTableCaption = 1ull << 4,
    SpTableRow = 1ull << 5,
    SpTableColumnGroup = 1ull << 6,
    SpTableRowGroup = 1ull << 7,
    SpTableColumn = 1ull << 8,
    SpListItem = 1ull << 9,
    SpInlineTable = 1ull << 10,
    SpTableInternal = 1ull << 11,
    SpAtomicInline = 1ull << 12,
    SpInlineElement = 1ull << 13,
    SpAbsolute = 1ull << 14,
    SpFloated = 1ull << 15,
    IsInlineNode = 1ull << 16,
    IsTableCaption = 1ull << 17,
    IsTableRow = 1ull << 18,
    IsTableRowGroup = 1ull << 19,
    IsTableHeaderGroup = 1ull << 20,
    IsTableFooterGroup = 1ull << 21,
    IsTableColumnGroup = 1ull << 22,
    IsTableSection = 1ull << 23,
    IsTableColumn = 1ull << 24,
    IsInLineTable = 1ull << 25,
    IsTableElement = 1ull << 26,
    IsListItem = 1ull << 27,
    IsStackingContext = 1ull << 28,
    IsClippingNode = 1ull << 29,
    IsTableFixedLayout = 1ull << 30,
    Drawn = 1ull << 31,
    TopCollapses = 1ull << 32,
    BottomCollapses = 1ull << 33,
    IsLeftAlignedText = 1ull << 34,
    IsRightAlignedText = 1ull << 35,
    IsCenterAlignedText = 1ull << 36,
    IsLeftAlignedBlk = 1ull << 37,
    IsRightAlignedBlk = 1ull << 38,
    IsCenterAlignedBlk = 1ull << 39,
    HasTopBorder = 1ull << 40,
    HasLeftBorder = 1ull << 41,
    HasRightBorder = 1ull << 42,
    HasBottomBorder = 1ull << 43,
    VOIDINLINE = 1ull << 44,
    COLLAPSETHROUGH = 1ull << 45,
    HASMARQUEEPARENT = 1ull << 46,
    Hot = 1ull << 47,
  };

  TStyle() = default;
  TStyle(const TStyle&) = delete;
  TStyle& operator=(const TStyle&) = delete;

  bool Has(quint64 aBits) const { return (Status & aBits) != 0; }
  void Set(quint64 aBits, bool aValue) { Status = aValue ? Status | aBits : Status & ~aBits; }

  bool FSelfManagedStyle = false;
  // Display none: the node and its subtree take no part in style, layout or painting.
  bool FSp_Ignore = false;
  bool FCo_IsTableCell = false;
  bool FCo_IsCoordSystemOrigin = false;
  bool FCo_IsTable = false;
  bool FCo_IsInLineModifier = false;
  bool FCo_IsBlockNode = false;
  bool FCo_IsInLineBlock = false;
  // A new style is drawn and nothing else.
  quint64 Status = Drawn;
  TComputedStyleRecord Computed;
  TUsedStyleRecord Used;
};
