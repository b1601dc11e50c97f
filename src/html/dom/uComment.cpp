/*
 * Gives comments their fixed node name, inspector line and statistics; the base class counts the
 * node before the comment counter goes up.
 */
#include "html/dom/uComment.h"

#include "html/dom/uHtmlText.h"
#include "html/dom/uStatisticsRecord.h"

QString TComment::GetnodeName() const { return StaticText(u"#comment"); }

QString TComment::DOMInspectorString() const { return TCharacterData::DOMInspectorString() + QuotedStr(data()); }

void TComment::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TCharacterData::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_CommentNode;
}
