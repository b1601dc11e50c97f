/*
 * Names a processing instruction for the DOM, appends its target and data to the inspector's line,
 * and counts it in the statistics on top of what a plain node adds.
 */
#include "html/dom/uProcessingInstruction.h"

#include "html/dom/uHtmlText.h"
#include "html/dom/uStatisticsRecord.h"

QString TProcessingInstruction::GetnodeName() const { return StaticText(u"#processing-instruction"); }

QString TProcessingInstruction::DOMInspectorString() const {
  return TNode::DOMInspectorString() + QuotedStr(target() + QStringLiteral(" - ") + data());
}

void TProcessingInstruction::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TNode::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_ProcInstructionNode;
}
