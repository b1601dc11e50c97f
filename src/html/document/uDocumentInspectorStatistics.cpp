// The statistics answer of the DOM inspector: 136 lines in the inspector's own
// order, which is not the record's (the node kinds come before the tags, "Not
// Recalculated" second, "INLINETABLE" and "TABLEELEMENT" before
// "TABLEFIXEDLAYOUT").
#include "html/document/uDocument.h"
#include "html/dom/uStatisticsRecord.h"

#include <iterator>

namespace {

// Pairs a label with a pointer to the record member that holds its count, so one loop can read any
// counter of a record and a new counter needs only a new row.
struct TStatisticsLine {
  const char* Name;
  qint32 TStatisticsRecord::*Counter;
};

using R = TStatisticsRecord;
// The row order is the order of both answer lists. Each word in the tag macro yields two things,
// the label as text and the member name built around it, so tag rows follow the tag list without
// being written out.
constexpr TStatisticsLine kStatisticsLines[] = {
    {"Nodes", &R::NumberOfNodes},
    {"Not Recalculated", &R::NumberOf_NotRecalculated},
    {"Text", &R::NumberOf_TextNode},
    {"Element", &R::NumberOf_ElementNode},
    {"Entity Reference", &R::NumberOf_EntityReferenceNode},
    {"CData", &R::NumberOf_CDataNode},
    {"Proc. Instruction", &R::NumberOf_ProcInstructionNode},
    {"Comment", &R::NumberOf_CommentNode},
    {"Document", &R::NumberOf_DocumentNode},
    {"Attribute", &R::NumberOf_Attribute},
    {"Ignore", &R::NumberOf_Ignore},
    {"BlockNode", &R::NumberOf_BlockNode},
    {"Table", &R::NumberOf_Table},
    {"TableCell", &R::NumberOf_TableCell},
    {"InLineBlock", &R::NumberOf_InLineBlock},
    {"InLineModifier", &R::NumberOf_InLineModifier},
    {"CoordSystemOrigin", &R::NumberOf_CoordSystemOrigin},
    {"INLINENODE", &R::NumberOf_INLINENODE},
    {"TABLECAPTION", &R::NumberOf_TABLECAPTION},
    {"TABLEROW", &R::NumberOf_TABLEROW},
    {"TABLEROWGROUP", &R::NumberOf_TABLEROWGROUP},
    {"TABLEHEADERGROUP", &R::NumberOf_TABLEHEADERGROUP},
    {"TABLEFOOTERGROUP", &R::NumberOf_TABLEFOOTERGROUP},
    {"TABLECOLUMNGROUP", &R::NumberOf_TABLECOLUMNGROUP},
    {"TABLESECTION", &R::NumberOf_TABLESECTION},
    {"TABLECOLUMN", &R::NumberOf_TABLECOLUMN},
    {"INLINETABLE", &R::NumberOf_INLINETABLE},
    {"TABLEELEMENT", &R::NumberOf_TABLEELEMENT},
    {"TABLEFIXEDLAYOUT", &R::NumberOf_TABLEFIXEDLAYOUT},
    {"LISTITEM", &R::NumberOf_LISTITEM},
    {"VOIDINLINE", &R::NumberOf_VOIDINLINE},
    {"COLLAPSETHROUGH", &R::NumberOf_COLLAPSETHROUGH},
    {"FLOATS", &R::NumberOf_FLOATS},
    {"POSITIONED", &R::NumberOf_POSITIONED},
#define QUILL_TAG_LINE(Number, Word, Name) {#Word, &R::NumberOf_##Word##_TAG},
    QUILL_HTML_TAGS(QUILL_TAG_LINE)
#undef QUILL_TAG_LINE
    {"AUTO", &R::NumberOf_AUTO_TAG},
    {"UNKNOWN_TAG", &R::NumberOf_UNKNOWN_TAG},
};
// Dividing by the size of one counter works because the record consists of qint32 counters alone:
// 136 rows stand for 544 bytes. A counter added without a row stops the build here.
static_assert(std::size(kStatisticsLines) == sizeof(TStatisticsRecord) / sizeof(qint32),
              "every counter has its line");

}  // namespace

// Both lists are cleared first, so a repeated request replaces the earlier answer instead of
// growing it.
bool TDocument::FillStatisticsStringList() {
  FDOMInspectorNames.clear();
  FDOMInspectorValues.clear();
  TStatisticsRecord statistics;
  FillStatisticsInfo(statistics);
  // Name and value are appended in the same step, which keeps equal indexes paired in the two
  // lists.
  for (const TStatisticsLine& line : kStatisticsLines) {
    FDOMInspectorNames.append(QString::fromLatin1(line.Name));
    FDOMInspectorValues.append(QString::number(statistics.*line.Counter));
  }
  // A document whose counters are all zero still has an answer, namely 136 lines with the value 0.
  return true;
}

// The inherited count runs first; the document then adds itself under its own node kind.
void TDocument::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TDocumentProcessor::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_DocumentNode;
}
