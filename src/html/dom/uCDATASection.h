#pragma once
// A CDATA section: laid out and drawn as the text it holds.
#include "html/dom/uTextNode.h"

class TCDATASection : public TTextNode {
 public:
  TCDATASection(TNode* aOwnerDocument, const QString& aData) : TTextNode(aOwnerDocument, aData) {}

  QString GetnodeName() const override;
  quint8 GetnodeType() const override { return CDATA_SECTION_NODE; }
  // The text node's line, then the section's text in single quotes.
  QString DOMInspectorString() const override;
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;
};
