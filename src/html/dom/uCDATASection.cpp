/*
 * Gives CDATA sections their fixed node name, inspector line and statistics; a section is counted
 * as a text node first, then as CDATA.
 */
#include "html/dom/uCDATASection.h"

#include "html/dom/uHtmlText.h"
#include "html/dom/uStatisticsRecord.h"

QString TCDATASection::GetnodeName() const { return StaticText(u"#cdata-section"); }

QString TCDATASection::DOMInspectorString() const { return TTextNode::DOMInspectorString() + QuotedStr(data()); }

void TCDATASection::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TTextNode::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_CDataNode;
}
