// What the DOM inspector shows of a layout node. Numbers follow the user's locale.
#include <QStringList>
#include <charconv>
#include <cmath>

#include "foundation/uLocaleFormats.h"
#include "html/dom/uAttr.h"
#include "html/dom/uStatisticsRecord.h"
#include "html/layout/uNodeExt.h"
#include "html/layout/uTextInfo.h"

namespace {
// The shortest text that reads back as the same float ("44.4", not the double
// "44.4000015258789" the float widens to), with the user's decimal separator.
QString F(float aValue) {
  // Infinity and NaN go to the locale formatter, since to_chars would write its own words for
  // them.
  if (!std::isfinite(aValue)) return FloatToLocaleStr(aValue);
  char buffer[32];
  // The shortest form of any finite float fits easily into 32 characters, so the error code needs
  // no test. No terminating zero is written, which is why the length comes from the returned
  // pointer.
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, aValue);
  QString text = QString::fromLatin1(buffer, written.ptr - buffer);
  // to_chars writes a point whatever the locale is, so the separator is exchanged afterwards.
  text.replace(u'.', UserDecimalSeparator());
  return text;
}
// Two fixed decimals, for values where a short, even column matters more than the exact float.
QString F2(float aValue) { return FloatToTwoDecimalsStr(aValue); }
QString I(qint32 aValue) { return QString::number(aValue); }
QString B(bool aValue) { return aValue ? QStringLiteral("True") : QStringLiteral("False"); }

// The status rows in the inspector's order.
constexpr struct {
  // This text is what the inspector prints, both in the property rows and in the status labels.
  const char* Name;
  quint32 Flag;
} kStatusRows[] = {
    {"INTERNAL_ANYLINK", TNodeExt::INTERNAL_ANYLINK},
    {"RECALCULATE", TNodeExt::RECALCULATE},
    {"RECALCULATEFINALCOORDS", TNodeExt::RECALCULATEFINALCOORDS},
    {"REPROCESSCHILDREN", TNodeExt::REPROCESSCHILDREN},
    {"HASFLOATINGCHILDREN", TNodeExt::HASFLOATINGCHILDREN},
    {"HASCOLLAPSEDCHILDREN", TNodeExt::HASCOLLAPSEDCHILDREN},
    {"HASABSOLUTECHILDREN", TNodeExt::HASABSOLUTECHILDREN},
    {"HASABSOLUTEDESCENDANTS", TNodeExt::HASABSOLUTEDESCENDANTS},
    {"HASRELATIVEDESCENDANTS", TNodeExt::HASRELATIVEDESCENDANTS},
    {"HASFLOATINGDESCENDANTS", TNodeExt::HASFLOATINGDESCENDANTS},
    {"HASFIXEDDESCENDANTS", TNodeExt::HASFIXEDDESCENDANTS},
    {"CALCULATEDSIZE", TNodeExt::CALCULATEDSIZE},
    {"PROCESSED", TNodeExt::PROCESSED},
    {"DOUBLEPASS", TNodeExt::DOUBLEPASS},
    {"HASCLEAREDCHILDREN", TNodeExt::HASCLEAREDCHILDREN},
    {"SINGLE_PASS", TNodeExt::SINGLE_PASS},
    {"FIRST_PASS", TNodeExt::FIRST_PASS},
    {"SECOND_PASS", TNodeExt::SECOND_PASS},
    {"CLEARED", TNodeExt::CLEARED},
    {"CLEAREDOFFSET", TNodeExt::CLEAREDOFFSET},
    {"ADDNEWLINE", TNodeExt::ADDNEWLINE},
    {"ANCHOREDTOP", TNodeExt::ANCHOREDTOP},
    {"ISCLIPPED", TNodeExt::ISCLIPPED},
    {"ADDINDENT", TNodeExt::ADDINDENT},
    {"HASLISTITEMPARENT", TNodeExt::HASLISTITEMPARENT},
    {"HASDOUBLEPASSPARENT", TNodeExt::HASDOUBLEPASSPARENT},
    {"HASSUBSUPPARENT", TNodeExt::HASSUBSUPPARENT},
    {"FIRSTNODEFOUND", TNodeExt::FIRSTNODEFOUND},
    {"ISFIRSTBLOCKNODE", TNodeExt::ISFIRSTBLOCKNODE},
    {"CLEAREDCOLLAPSEDTHROUGH", TNodeExt::CLEAREDCOLLAPSEDTHROUGH},
    {"HASFIXEDWIDTHPARENT", TNodeExt::HASFIXEDWIDTHPARENT},
    {"HASCHILDREN", TNodeExt::HASCHILDREN},
};
// Only the number of rows is checked, not that each name matches its flag, so a new status member
// needs a row here and a new count.
static_assert(std::size(kStatusRows) == 32, "one row per status member");
}  // namespace

// Builds the one-line summary of the node. The right edge is inclusive like the bottom, so left 10
// and width 100 show 109.
QString TNodeExt::DOMInspectorString() const {
  return nodeName() + QStringLiteral(" (top:") + F(top) + QStringLiteral(", left:") + F(left) +
         QStringLiteral(", right:") + F(left + width - 1.0f) + QStringLiteral(", width:") + F(width) +
         QStringLiteral(", height:") + F(height) + QStringLiteral(", bottom:") + F(GetBottom()) +
         QStringLiteral(", BL:") + F(baseline) + QStringLiteral(", InternalID:") + I(InternalID) +
         QStringLiteral(", LineID:") + I(lineID) + QStringLiteral(", Ign: ") + B(Style->FSp_Ignore) +
         QStringLiteral(") : ");
}

// Appends the node's rows after those of the base class. Names and values go to two parallel
// lists, so an entry in one belongs to the entry at the same index in the other.
void TNodeExt::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TNode::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Adding a name and its value in one place keeps the two lists equally long.
  const auto row = [&](const char* aName, const QString& aValue) {
    NamesSL << QString::fromLatin1(aName);
    PropertiesSL << aValue;
  };
  row("left", F2(left));
  row("top", F2(top));
  row("width", F2(width));
  row("height", F2(height));
  row("baseline", F2(baseline));
  row("BaseLineOffset", F2(BaseLineOffset));
  row("lineID", I(lineID));
  row("InternalID", I(InternalID));
  row("FinalCoords.top", I(FinalCoords.top));
  row("FinalCoords.left", I(FinalCoords.left));
  row("FinalCoords.baseline", I(FinalCoords.baseline));
  row("FinalCoords.top_double", F2(FinalCoords.top_double));
  row("FinalCoords.left_double", F2(FinalCoords.left_double));
  row("FinalCoords.baseline_double", F2(FinalCoords.baseline_double));
  // Nodes without text metrics skip this whole group, so the index of the rows after it differs
  // between nodes; find a row by its name.
  if (TextInfo != nullptr) {
    row("TextInfo.Height", F(TextInfo->Height));
    row("TextInfo.Ascent", F(TextInfo->Ascent));
    row("TextInfo.Descent", F(TextInfo->Descent));
    row("TextInfo.UpperExternalLeading", F(TextInfo->UpperExternalLeading));
    row("TextInfo.LowerExternalLeading", F(TextInfo->LowerExternalLeading));
    row("TextInfo.ExternalLeading", F(TextInfo->ExternalLeading));
    row("TextInfo.xWidth", F(TextInfo->xWidth));
    row("TextInfo.AvgCharWidth", F2(TextInfo->AvgCharWidth));
    row("TextInfo.SpaceWidth", F2(TextInfo->SpaceWidth));
    row("TextInfo.FontSize_refr", I(TextInfo->FontSize_refr));
    row("TextInfo.FontSize_modf", I(TextInfo->FontSize_modf));
    // Weight and style are kept as numbers, and here any value other than zero shows as True.
    row("TextInfo.FontWeight", B(TextInfo->FontWeight != 0));
    row("TextInfo.FontStyle", B(TextInfo->FontStyle != 0));
  }
  row("LineBoxHeight", F(LineBoxHeight));
  row("LineBoxAscent", F(LineBoxAscent));
  row("LineBoxDescent", F(LineBoxDescent));
  row("LineBoxUpperExtLeading", F(LineBoxUpperExtLeading));
  row("LineBoxLowerExtLeading", F(LineBoxLowerExtLeading));
  row("LineBoxMinAscent", F(LineBoxMinAscent));
  row("LineBoxMinDescent", F(LineBoxMinDescent));
  row("LineBoxMinUpperExtLeading", F(LineBoxMinUpperExtLeading));
  row("LineBoxMinLowerExtLeading", F(LineBoxMinLowerExtLeading));
  row("HalfLeading", F(HalfLeading));
  row("ParentLeftWidth", F(ParentLeftWidth));
  row("ParentRightWidth", F(ParentRightWidth));
  // Every status gets a row, set or not, in the order of the table. StatusLabels lists only those
  // that are set.
  for (const auto& status : kStatusRows) row(status.Name, B(HasStatus(status.Flag)));
  row("Enclosure.left", F2(Enclosure.left));
  row("Enclosure.top", F2(Enclosure.top));
  row("Enclosure.width", F2(Enclosure.width));
  row("Enclosure.height", F2(Enclosure.height));
  row("HandledChildren", B(HandledChildren()));
}

// Appends one name and one value for each attribute in map order, without emptying the lists
// first. A node without an attribute map adds nothing.
void TNodeExt::GetAttributesAsText(QStringList& NamesSL, QStringList& ValuesSL) const {
  if (attributes() == nullptr) return;
  for (const TAttr* attribute = attributes()->firstNode(); attribute != nullptr;
       attribute = TNamedNodeMap::nextNode(attribute)) {
    // A tag number of 0 marks a name the program does not know; the value is listed all the same.
    NamesSL << (attribute->TagNumber() == 0 ? attribute->nodeName() + QStringLiteral(" (unknown!)")
                                            : attribute->nodeName());
    ValuesSL << attribute->nodeValue();
  }
}

// Adds this one node to the running totals, after the base class has done its part. The counters
// are not exclusive: a floating block that starts a coordinate system raises three of them, so
// their sum is not the number of nodes.
void TNodeExt::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TNode::FillStatisticsSingleNode(TempStatistics);
  const TStyle& style = *Style;
  // Counters only go up here, so the record can be carried from node to node.
  const auto count = [](qint32& aCounter, bool aCondition) {
    if (aCondition) ++aCounter;
  };
  TStatisticsRecord& s = TempStatistics;
  count(s.NumberOf_Ignore, style.FSp_Ignore);
  count(s.NumberOf_BlockNode, style.FCo_IsBlockNode);
  count(s.NumberOf_Table, style.FCo_IsTable);
  count(s.NumberOf_TableCell, style.FCo_IsTableCell);
  count(s.NumberOf_InLineBlock, style.FCo_IsInLineBlock);
  count(s.NumberOf_InLineModifier, style.FCo_IsInLineModifier);
  count(s.NumberOf_CoordSystemOrigin, style.FCo_IsCoordSystemOrigin);
  count(s.NumberOf_INLINENODE, style.Has(TStyle::IsInlineNode));
  count(s.NumberOf_TABLECAPTION, style.Has(TStyle::IsTableCaption));
  count(s.NumberOf_TABLEROW, style.Has(TStyle::IsTableRow));
  count(s.NumberOf_TABLEROWGROUP, style.Has(TStyle::IsTableRowGroup));
  count(s.NumberOf_TABLEHEADERGROUP, style.Has(TStyle::IsTableHeaderGroup));
  count(s.NumberOf_TABLEFOOTERGROUP, style.Has(TStyle::IsTableFooterGroup));
  count(s.NumberOf_TABLECOLUMNGROUP, style.Has(TStyle::IsTableColumnGroup));
  count(s.NumberOf_TABLESECTION, style.Has(TStyle::IsTableSection));
  count(s.NumberOf_TABLECOLUMN, style.Has(TStyle::IsTableColumn));
  count(s.NumberOf_INLINETABLE, style.Has(TStyle::IsInLineTable));
  count(s.NumberOf_TABLEELEMENT, style.Has(TStyle::IsTableElement));
  count(s.NumberOf_LISTITEM, style.Has(TStyle::IsListItem));
  count(s.NumberOf_TABLEFIXEDLAYOUT, style.Has(TStyle::IsTableFixedLayout));
  count(s.NumberOf_VOIDINLINE, style.Has(TStyle::VOIDINLINE));
  count(s.NumberOf_COLLAPSETHROUGH, style.Has(TStyle::COLLAPSETHROUGH));
  const quint8 side = style.Computed.css_float;
  // Left and right floats share one counter.
  count(s.NumberOf_FLOATS, side == kFloatLeft || side == kFloatRight);
  const quint8 position = style.Computed.position;
  // Only absolute and fixed boxes count as positioned; a relative one does not.
  count(s.NumberOf_POSITIONED, position == kPositionAbsolute || position == kPositionFixed);
}

// Collects the names of the set flags in table order; a node with none set gives an empty list.
QStringList TNodeExt::StatusLabels() const {
  QStringList labels;
  for (const auto& status : kStatusRows) {
    if (HasStatus(status.Flag)) labels << QString::fromLatin1(status.Name);
  }
  return labels;
}
