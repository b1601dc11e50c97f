#pragma once
// The style object every layout node owns: its classification flags, the specified
// values it points to (shared through the document's rule paths, or its own) and its
// computed, used and actual value records. The stages fill the records in order
// (specified, computed, used, actual); here are the object's life cycle, the quick
// readers of single specified properties and the classification of the specified
// display, position and float.
//
// A style is used on its node's engine thread only.
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "html/css/uStyleFields.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/dom/uNodeArena.h"

class TDocument;
class TNodeExt;
class TSpecifiedStyleData;

#define QUILL_STYLE_FIELD_Font(Stem) qint32 Stem = 0;
#define QUILL_STYLE_FIELD_Color(Stem) TColorStyle Stem;
#define QUILL_STYLE_FIELD_Text(Stem) TStringTypeStyle Stem;
#define QUILL_STYLE_FIELD_Number(Stem) TDoubleTypeStyle Stem;
#define QUILL_STYLE_FIELD_Keyword(Stem) quint8 Stem = 0;
#define QUILL_STYLE_FIELD(Stem, Type) QUILL_STYLE_FIELD_##Type(Stem)
#define QUILL_ACTUAL_FIELD(Stem) qint32 Stem = 0;

// Every value starts unset: codes 0, numbers 0 of type 0, texts empty, colours
// 0x1FFFFFFF of type 0.
struct TComputedStyleRecord {
  QUILL_COMPUTED_STYLE_FIELDS(QUILL_STYLE_FIELD)
};

struct TUsedStyleRecord {
  QUILL_USED_STYLE_FIELDS(QUILL_STYLE_FIELD)
};

struct TActualStyleInfoRecord {
  QUILL_ACTUAL_STYLE_FIELDS(QUILL_ACTUAL_FIELD)
};

#undef QUILL_ACTUAL_FIELD
#undef QUILL_STYLE_FIELD
#undef QUILL_STYLE_FIELD_Font
#undef QUILL_STYLE_FIELD_Color
#undef QUILL_STYLE_FIELD_Text
#undef QUILL_STYLE_FIELD_Number
#undef QUILL_STYLE_FIELD_Keyword

// The display of a floated or absolutely positioned box: inline and the codes 4 to
// 13 become block, inline-table becomes table; every other code stays.
void Co_BlockifyDisplay(quint8& aDisplay);

class TStyle : public TArenaAllocated {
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
  // The specified classification: bits 0 to 13, set from the display.
  static constexpr quint64 kSpecifiedDisplayBits = (1ull << 14) - 1;

  // No specified data; then Initialize.
  TStyle();
  // Frees the specified data when it is the style's own; shared data stays.
  ~TStyle();
  TStyle(const TStyle&) = delete;
  TStyle& operator=(const TStyle&) = delete;

  bool Has(quint64 aBits) const { return (Status & aBits) != 0; }
  void Set(quint64 aBits, bool aValue) { Status = aValue ? Status | aBits : Status & ~aBits; }

  // Resets the style for a new cascade: Status is Drawn alone, the ignore and
  // computed flags clear, every computed value unset, every used value 0 (the
  // background colour none; the base addresses of the two images stay), every actual
  // value 0. Specified data and its ownership stay.
  void Initialize();

  // The specified data, shared (owned by a rule path of the document) or the
  // style's own; nullptr until rule selection assigns it.
  TSpecifiedStyleData* Specified() const { return FSpecified; }
  // Borrows shared data; an own record the style had is freed first.
  void SetSharedSpecified(TSpecifiedStyleData* aSpecified);
  // Gives the style a new, empty record of its own (generated and anonymous boxes).
  void Sp_CreateSelfManagedStyle();

  // The specified classification of the owner node, in this order: position, float,
  // display. Always after Initialize.
  void Sp_SetAllProperties(TNodeExt& OwnerNode);
  // Sets SpAbsolute for absolute and fixed, clears it otherwise.
  void Sp_SetPositionProperties(TNodeExt& OwnerNode);
  // Sets SpFloated for left and right unless SpAbsolute is set.
  void Sp_SetFloatProperties(TNodeExt& OwnerNode);
  // The display (blockified when floated) goes to the owner's
  // SetSpecifiedDisplayProperties.
  void Sp_SetDisplayProperties(TNodeExt& OwnerNode);

  // What the owner node will compute for one property, before its computed style
  // exists: the specified value, replaced by the style attribute's declaration when
  // that scores higher, inherited as each property inherits.
  quint8 Sp_GetDisplay(const TNodeExt& OwnerNode) const;
  quint8 Sp_GetPosition(const TNodeExt& OwnerNode) const;
  quint8 Sp_GetFloat(const TNodeExt& OwnerNode) const;
  // Inherited when unset.
  quint8 Sp_GetTextTransform(const TNodeExt& OwnerNode) const;
  quint8 Sp_GetFontVariant(const TNodeExt& OwnerNode) const;
  quint8 Sp_GetWhiteSpace(const TNodeExt& OwnerNode) const;
  // Inherited only when declared "inherit".
  quint8 Sp_GetTableLayout(const TNodeExt& OwnerNode) const;
  quint8 Sp_GetWidthValueType(const TNodeExt& OwnerNode) const;
  // A background colour other than none or any background image, specified or in
  // the style attribute.
  bool Sp_HasBackgroundInfo(const TNodeExt& OwnerNode) const;
  // A vertical-align of bottom, middle, top or baseline, specified or in the style
  // attribute.
  bool Sp_HasVerticalAlignInfo(const TNodeExt& OwnerNode) const;

  // Computed values (uComputedValues.cpp): the cascade of the specified values with
  // the element's style attribute, inheritance from the parent's computed values,
  // the initial values, the display fix-ups and the classification; then the
  // absolute values (uComputedLengths.cpp).
  void Co_CalculateStyle(TNodeExt& OwnerNode);
  // Only the two overflow values, before the full styles exist.
  void Co_PreCalculateOverflow(TNodeExt& OwnerNode);
  // The blockified display of an absolutely positioned box, and back.
  void Co_SetAbsoluteDefaultDisplay(TNodeExt& OwnerNode);
  void Co_RestoreAbsoluteDisplay(TNodeExt& OwnerNode);
  // Bits 34 to 39 from the used text-align and the computed direction.
  void Us_SetTextAlignStatus();

  // Computed lengths, font sizes and colour keywords (uComputedLengths.cpp).
  void Co_ResolveAbsoluteValues(TNodeExt& OwnerNode);
  void Co_CalculateFontSize(TNodeExt& OwnerNode);
  // Moves a size |aSteps| times along the scale 9, 10, 13, 16, 18, 24, 32, 48 (up for
  // positive steps); never below 0.
  static void Co_StepFontSize(float aSize, qint32 aSteps, float& aResult);
  // 110 and 123: 1; 111 to 115: 2 to 6; 116 and 124: -1; 117 to 121: -2 to -6; else 0.
  static qint32 Co_FontSizeSteps(quint8 aCode);
  // A number of a value type in pixels; aBase is the font size for em and ex and the
  // reference of a percentage.
  static void Co_ConvertLength(quint8 aValueType, float aNumber, float aBase, float& aResult);
  // Pixels with the computed font size as base, unless the value type is kept (%, px,
  // auto, none, shrink-to-fit).
  void Co_LengthToPixels(TDoubleTypeStyle& aValue) const;
  // thin, medium and thick in pixels; other values as Co_LengthToPixels.
  void Co_BorderWidthToPixels(TDoubleTypeStyle& aValue) const;

  // Used values (uUsedValues.cpp).
  void Us_CopyStyle(TNodeExt& OwnerNode);
  void Us_CopyBoxStyle(TNodeExt& OwnerNode);
  void Us_CalculateBox(float AvlblWidth, float AvlblHeight);
  void Us_CalculateBox_pct(TNodeExt& OwnerNode, float AvlblWidth, bool& WidthChanged, bool& HeightChanged);
  void Us_CheckMaxMinDimensions();
  void Us_CheckMaxMinImgDimensions(float AspectRatio);
  // Percentage background positions of the element's loaded image, from the owner's
  // computed record; true when one was resolved.
  bool Us_CalculateBackgroundPosition(const TComputedStyleRecord& BkgNodeComputedStyle, TNodeExt& OwnerNode);

  // Actual values in device pixels (uActualValues.cpp).
  void Ac_CopyStyle(TNodeExt& OwnerNode);
  void Ac_CopyLetterSpacing(TNodeExt& OwnerNode);
  void Ac_CopyBackgroundPosition(TNodeExt& OwnerNode);

  // The DOM inspector's texts of the four stages (uStyleTexts.cpp): a name appended
  // to NamesSL and its value text to PropertiesSL for each line.
  void GetSpecifiedStyleAsText(QStringList& NamesSL, QStringList& PropertiesSL, const TDocument* aDocument) const;
  void GetComputedStyleAsText(QStringList& NamesSL, QStringList& PropertiesSL, const TDocument* aDocument) const;
  void GetUsedStyleAsText(QStringList& NamesSL, QStringList& PropertiesSL, const TDocument* aDocument) const;
  void GetActualStyleAsText(QStringList& NamesSL, QStringList& PropertiesSL, const TDocument* aDocument) const;
  // The computed font family's name in single quotes (0: the document's default
  // font).
  QString GetComputedFontFamilyAsString(const TDocument* aDocument) const;

  bool FSelfManagedStyle = false;
  // Display none: the node and its subtree take no part in style, layout or painting.
  bool FSp_Ignore = false;
  bool FCo_IsTableCell = false;
  bool FCo_IsCoordSystemOrigin = false;
  bool FCo_IsTable = false;
  bool FCo_IsInLineModifier = false;
  bool FCo_IsBlockNode = false;
  bool FCo_IsInLineBlock = false;
  quint64 Status = Drawn;
  TComputedStyleRecord Computed;
  TUsedStyleRecord Used;
  TActualStyleInfoRecord Actual;

 private:
  enum class TInherit { WhenDeclared, WhenUnset };
  quint8 ResolveByte(const TNodeExt& OwnerNode, quint8 aProperty, TInherit aInherit) const;

  TSpecifiedStyleData* FSpecified = nullptr;
  // Holds FSpecified when the style manages it.
  std::unique_ptr<TSpecifiedStyleData> FOwnSpecified;
};
