// The DOM inspector's texts of a style: the flags and the 78 stored properties of
// each of the four stages, a name and a value text per line, with the text forms of
// uValueTexts.h.
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSStylePropertiesDebugger.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uStyle.h"
#include "html/css/uValueTexts.h"
#include "html/dom/uHtmlText.h"

namespace {

QString FlagText(bool aValue) { return aValue ? QStringLiteral("True") : QStringLiteral("False"); }

// Keeps the two lists in step: one name and one value per call, so that equal indices belong
// together.
void AppendFlag(QStringList& aNames, QStringList& aValues, const char* aName, bool aValue) {
  aNames.append(QString::fromLatin1(aName));
  aValues.append(FlagText(aValue));
}

QString IntegerText(qint32 aValue) { return QString::number(aValue); }

// The value texts of the computed forms, by kind.
QString ValueText(quint8 aProperty, quint8 aCode) { return PropertyKeywordToStr(aProperty, aCode); }
QString ValueText(quint8, const TColorStyle& aColor) { return ColorToCSSStr(aColor.Value); }
// The value type goes along with the number, since it holds either the unit or a keyword code that
// stands in its place.
QString ValueText(quint8 aProperty, const TDoubleTypeStyle& aNumber) {
  return PropertyNumberToStr(aProperty, aNumber.ValueType, aNumber.Value);
}
// The property number is not used: both halves are written as lengths, horizontal first, with a
// space between them.
QString ValueText(quint8, const TDoubleTypeStyle& aHorizontal, const TDoubleTypeStyle& aVertical) {
  return CSSLengthToStr(aHorizontal.ValueType, aHorizontal.Value) + u' ' +
         CSSLengthToStr(aVertical.ValueType, aVertical.Value);
}
QString ValueText(quint8 aProperty, const TStringTypeStyle& aText) {
  return aProperty == kPropContent ? ContentItemToStr(aText.ValueType, aText.Value) : QuotedStr(aText.Value);
}

// The field of the used record where it has one, else of the computed record.
#define QUILL_STAGE_FIELD(Stem)                         \
  [&](const auto* aRecord) -> const auto& {             \
    if constexpr (requires { aRecord->Stem; }) {        \
      if (aRecord != nullptr) return aRecord->Stem;     \
    }                                                   \
    return aComputed.Stem;                              \
  }(aUsed)

// The lines of the computed stage (aUsed nullptr) or of the used stage.
void AppendValueLines(const TStyle& aStyle, const TComputedStyleRecord& aComputed, const TUsedStyleRecord* aUsed,
                      const TDocument* aDocument, QStringList& aNames, QStringList& aValues) {
// Each kind in the property list picks one of these macros by name pasting, and the type of the
// field then picks the ValueText overload. QUILL_STAGE_FIELD expands to a generic lambda because a
// member missing from the used record is then a false requires-expression instead of a compile
// error. The null test inside it sends the computed stage, which passes nullptr, to the computed
// record.
#define QUILL_LINE_Keyword(Number, Stem) ValueText(Number, QUILL_STAGE_FIELD(Stem))
#define QUILL_LINE_Color(Number, Stem) ValueText(Number, QUILL_STAGE_FIELD(Stem))
#define QUILL_LINE_Text(Number, Stem) ValueText(Number, QUILL_STAGE_FIELD(Stem))
#define QUILL_LINE_Number(Number, Stem) ValueText(Number, QUILL_STAGE_FIELD(Stem))
// Both stages show the computed family: the record holds a font index, which is turned into a name
// instead of being printed.
#define QUILL_LINE_Font(Number, Stem) aStyle.GetComputedFontFamilyAsString(aDocument)
// A pair is two fields, named by the stem with _h and _v added, and it still makes one line.
#define QUILL_LINE_Pair(Number, Stem) ValueText(Number, QUILL_STAGE_FIELD(Stem##_h), QUILL_STAGE_FIELD(Stem##_v))
// Appends exactly one name and one value for a property. GetActualStyleAsText counts on that when
// it finds its used lines by index. HasScore is accepted because the list passes it, and is not
// used here.
#define QUILL_LINE(Number, Stem, Kind, HasScore)             \
  aNames.append(TCSSPorpertiesList::PropertyName(Number)); \
  aValues.append(QUILL_LINE_##Kind(Number, Stem));
  QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_LINE)
#undef QUILL_LINE
#undef QUILL_LINE_Keyword
#undef QUILL_LINE_Color
#undef QUILL_LINE_Text
#undef QUILL_LINE_Number
#undef QUILL_LINE_Font
#undef QUILL_LINE_Pair
}

}  // namespace

QString TStyle::GetComputedFontFamilyAsString(const TDocument* aDocument) const {
  return FontIndexToQuotedName(Computed.font_family, aDocument);
}

// Appends 17 flag lines and then the specified properties. The lists are not cleared, so text
// already in them stays in front. FSp_Ignore is a member of its own; the other flags are tested
// with Has().
void TStyle::GetSpecifiedStyleAsText(QStringList& NamesSL, QStringList& PropertiesSL,
                                     const TDocument* aDocument) const {
  AppendFlag(NamesSL, PropertiesSL, "Ignore", FSp_Ignore);
  AppendFlag(NamesSL, PropertiesSL, "IsInlineNode", Has(SpInlineLevel));
  AppendFlag(NamesSL, PropertiesSL, "IsBlockNode", Has(SpBlockLevel));
  AppendFlag(NamesSL, PropertiesSL, "IsTable", Has(SpTable));
  AppendFlag(NamesSL, PropertiesSL, "IsTableCell", Has(SpTableCell));
  AppendFlag(NamesSL, PropertiesSL, "IsTableCaption", Has(SpTableCaption));
  AppendFlag(NamesSL, PropertiesSL, "IsTableRow", Has(SpTableRow));
  AppendFlag(NamesSL, PropertiesSL, "IsTableColumnGroup", Has(SpTableColumnGroup));
  // The label differs from the flag here: the row-group flag is shown as IsTableSection. In the
  // same way SpTableInternal appears below as IsTableElement, SpAtomicInline as IsInLineBlock and
  // SpInlineElement as IsInLineModifier.
  AppendFlag(NamesSL, PropertiesSL, "IsTableSection", Has(SpTableRowGroup));
  AppendFlag(NamesSL, PropertiesSL, "IsTableColumn", Has(SpTableColumn));
  AppendFlag(NamesSL, PropertiesSL, "IsInLineTable", Has(SpInlineTable));
  AppendFlag(NamesSL, PropertiesSL, "IsListItem", Has(SpListItem));
  AppendFlag(NamesSL, PropertiesSL, "IsTableElement", Has(SpTableInternal));
  AppendFlag(NamesSL, PropertiesSL, "IsInLineBlock", Has(SpAtomicInline));
  AppendFlag(NamesSL, PropertiesSL, "IsInLineModifier", Has(SpInlineElement));
  AppendFlag(NamesSL, PropertiesSL, "IsFloating", Has(SpFloated));
  AppendFlag(NamesSL, PropertiesSL, "IsAbsolutePosition", Has(SpAbsolute));
  // A style without specified values gives the flag lines alone.
  if (FSpecified != nullptr) FSpecified->GetAllPropertiesAsText(NamesSL, PropertiesSL, aDocument);
}

// Appends 21 flags, then a line per listed property. The flags come from two places: those with
// the FCo_ prefix are members read directly, the rest are read through Has(), so a new flag must
// be added in the form in which it is stored.
void TStyle::GetComputedStyleAsText(QStringList& NamesSL, QStringList& PropertiesSL,
                                    const TDocument* aDocument) const {
  AppendFlag(NamesSL, PropertiesSL, "IsInlineNode", Has(IsInlineNode));
  AppendFlag(NamesSL, PropertiesSL, "IsBlockNode", FCo_IsBlockNode);
  AppendFlag(NamesSL, PropertiesSL, "IsTable", FCo_IsTable);
  AppendFlag(NamesSL, PropertiesSL, "IsTableCell", FCo_IsTableCell);
  AppendFlag(NamesSL, PropertiesSL, "IsTableCaption", Has(IsTableCaption));
  AppendFlag(NamesSL, PropertiesSL, "IsTableRow", Has(IsTableRow));
  AppendFlag(NamesSL, PropertiesSL, "IsTableRowGroup", Has(IsTableRowGroup));
  AppendFlag(NamesSL, PropertiesSL, "IsTableHeaderGroup", Has(IsTableHeaderGroup));
  AppendFlag(NamesSL, PropertiesSL, "IsTableFooterGroup", Has(IsTableFooterGroup));
  AppendFlag(NamesSL, PropertiesSL, "IsTableColumnGroup", Has(IsTableColumnGroup));
  AppendFlag(NamesSL, PropertiesSL, "IsTableSection", Has(IsTableSection));
  AppendFlag(NamesSL, PropertiesSL, "IsTableColumn", Has(IsTableColumn));
  AppendFlag(NamesSL, PropertiesSL, "IsInLineTable", Has(IsInLineTable));
  AppendFlag(NamesSL, PropertiesSL, "IsTableElement", Has(IsTableElement));
  AppendFlag(NamesSL, PropertiesSL, "IsListItem", Has(IsListItem));
  AppendFlag(NamesSL, PropertiesSL, "IsInLineBlock", FCo_IsInLineBlock);
  AppendFlag(NamesSL, PropertiesSL, "IsInLineModifier", FCo_IsInLineModifier);
  AppendFlag(NamesSL, PropertiesSL, "IsStackingContext", Has(IsStackingContext));
  AppendFlag(NamesSL, PropertiesSL, "IsClippingNode", Has(IsClippingNode));
  AppendFlag(NamesSL, PropertiesSL, "IsCoordSystemOrigin", FCo_IsCoordSystemOrigin);
  AppendFlag(NamesSL, PropertiesSL, "IsTableFixedLayout", Has(IsTableFixedLayout));
  // The null record makes AppendValueLines take its fields from Computed.
  AppendValueLines(*this, Computed, nullptr, aDocument, NamesSL, PropertiesSL);
}

// Appends 15 flags and the used values. A field that TUsedStyleRecord lacks is shown with its
// computed value, so this text has as many property lines as the computed one and the two can be
// compared line by line.
void TStyle::GetUsedStyleAsText(QStringList& NamesSL, QStringList& PropertiesSL, const TDocument* aDocument) const {
  AppendFlag(NamesSL, PropertiesSL, "TopCollapses", Has(TopCollapses));
  AppendFlag(NamesSL, PropertiesSL, "BottomCollapses", Has(BottomCollapses));
  AppendFlag(NamesSL, PropertiesSL, "IsLeftAlignedText", Has(IsLeftAlignedText));
  AppendFlag(NamesSL, PropertiesSL, "IsRightAlignedText", Has(IsRightAlignedText));
  AppendFlag(NamesSL, PropertiesSL, "IsCenterAlignedText", Has(IsCenterAlignedText));
  AppendFlag(NamesSL, PropertiesSL, "IsLeftAlignedBlk", Has(IsLeftAlignedBlk));
  AppendFlag(NamesSL, PropertiesSL, "IsRightAlignedBlk", Has(IsRightAlignedBlk));
  AppendFlag(NamesSL, PropertiesSL, "IsCenterAlignedBlk", Has(IsCenterAlignedBlk));
  AppendFlag(NamesSL, PropertiesSL, "HasTopBorder", Has(HasTopBorder));
  AppendFlag(NamesSL, PropertiesSL, "HasLeftBorder", Has(HasLeftBorder));
  AppendFlag(NamesSL, PropertiesSL, "HasRightBorder", Has(HasRightBorder));
  AppendFlag(NamesSL, PropertiesSL, "HasBottomBorder", Has(HasBottomBorder));
  AppendFlag(NamesSL, PropertiesSL, "COLLAPSETHROUGH", Has(COLLAPSETHROUGH));
  AppendFlag(NamesSL, PropertiesSL, "VOIDINLINE", Has(VOIDINLINE));
  AppendFlag(NamesSL, PropertiesSL, "HASMARQUEEPARENT", Has(HASMARQUEEPARENT));
  AppendValueLines(*this, Computed, &Used, aDocument, NamesSL, PropertiesSL);
}

// Appends property lines without any flags. It first writes the used lines into local lists, then
// walks the same property list again and replaces the texts of the properties named in the switch
// by whole numbers or, for content, a quoted text. The rest keep the used text.
void TStyle::GetActualStyleAsText(QStringList& NamesSL, QStringList& PropertiesSL,
                                  const TDocument* aDocument) const {
  QStringList usedNames;
  QStringList usedValues;
  AppendValueLines(*this, Computed, &Used, aDocument, usedNames, usedValues);
  const TActualStyleInfoRecord& a = Actual;
  const TUsedStyleRecord& u = Used;
  const TComputedStyleRecord& c = Computed;
  // The index into the used lists. It fits aProperty because both passes expand the same list in
  // the same order, one line per entry.
  qsizetype line = 0;
  const auto append = [&](quint8 aProperty) {
    QString text = usedValues[line];
    switch (aProperty) {
      // Both halves come from Actual as bare integers, so -20 and 0 give "-20 0" with no unit.
      case kPropBackgroundPosition:
        text = IntegerText(a.background_position_h) + u' ' + IntegerText(a.background_position_v);
        break;
      // From here to text-indent the numbers are integers in the Actual record already, so nothing
      // is rounded.
      case kPropBorderBottomWidth: text = IntegerText(a.border_bottom_width); break;
      case kPropBorderLeftWidth: text = IntegerText(a.border_left_width); break;
      case kPropBorderRightWidth: text = IntegerText(a.border_right_width); break;
      case kPropBorderTopWidth: text = IntegerText(a.border_top_width); break;
      case kPropHeight: text = IntegerText(a.height); break;
      case kPropWidth: text = IntegerText(a.width); break;
      case kPropLetterSpacing: text = IntegerText(a.letter_spacing); break;
      case kPropMarginBottom: text = IntegerText(a.margin_bottom); break;
      case kPropMarginLeft: text = IntegerText(a.margin_left); break;
      case kPropMarginRight: text = IntegerText(a.margin_right); break;
      case kPropMarginTop: text = IntegerText(a.margin_top); break;
      case kPropOutlineWidth: text = IntegerText(a.outline_width); break;
      case kPropPaddingBottom: text = IntegerText(a.padding_bottom); break;
      case kPropPaddingLeft: text = IntegerText(a.padding_left); break;
      case kPropPaddingRight: text = IntegerText(a.padding_right); break;
      case kPropPaddingTop: text = IntegerText(a.padding_top); break;
      case kPropTextIndent: text = IntegerText(a.text_indent); break;
      // These are reference units, not scaled to device pixels.
      case kPropBottom: text = IntegerText(RoundToInteger(u.bottom.Value)); break;
      // The value type is not shown in this group: Us_CopyStyle gives a static box offsets of 0
      // with type auto, which appear here as "0", while the used text is formed from the type too.
      case kPropLeft: text = IntegerText(RoundToInteger(u.left.Value)); break;
      case kPropRight: text = IntegerText(RoundToInteger(u.right.Value)); break;
      case kPropTop: text = IntegerText(RoundToInteger(u.top.Value)); break;
      case kPropLineHeight: text = IntegerText(RoundToInteger(u.line_height.Value)); break;
      case kPropMaxHeight: text = IntegerText(RoundToInteger(u.max_height.Value)); break;
      case kPropMaxWidth: text = IntegerText(RoundToInteger(u.max_width.Value)); break;
      case kPropMinHeight: text = IntegerText(RoundToInteger(u.min_height.Value)); break;
      case kPropMinWidth: text = IntegerText(RoundToInteger(u.min_width.Value)); break;
      case kPropZIndex: text = IntegerText(RoundToInteger(u.zindex.Value)); break;
      // From here the numbers are taken from the computed record; they are rounded and lose their
      // unit like those above, so 12.4 gives "12".
      case kPropFontSize: text = IntegerText(RoundToInteger(c.font_size.Value)); break;
      case kPropOrphans: text = IntegerText(RoundToInteger(c.orphans.Value)); break;
      case kPropWidows: text = IntegerText(RoundToInteger(c.widows.Value)); break;
      case kPropWordSpacing: text = IntegerText(RoundToInteger(c.word_spacing.Value)); break;
      // Quoted whatever the kind of content, where the used text is formed by ContentItemToStr
      // according to the kind.
      case kPropContent: text = QuotedStr(c.content.Value); break;
      default: break;
    }
    NamesSL.append(usedNames[line]);
    PropertiesSL.append(text);
    // Moves on for every property, replaced or not; a skipped step would shift all later names and
    // values by one.
    ++line;
  };
#define QUILL_ACTUAL_LINE(Number, Stem, Kind, HasScore) append(Number);
  QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_ACTUAL_LINE)
#undef QUILL_ACTUAL_LINE
}
