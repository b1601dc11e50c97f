#pragma once
// A processing instruction: its target in the node's name, its data (the first word
// after the target) in the node's value. Kept in the tree, never laid out.
#include "html/dom/uNode.h"

class TProcessingInstruction : public TNode {
 public:
  TProcessingInstruction(TNode* aOwnerDocument, const QString& aTarget, const QString& aData)
      : TNode(aOwnerDocument, aTarget) {
    setNodeValue(aData);
  }

  const QString& target() const { return FNodeName; }
  const QString& data() const { return nodeValue(); }

  QString GetnodeName() const override;
  quint8 GetnodeType() const override { return PROCESSING_INSTRUCTION_NODE; }
  // The node's line, then target, " - " and data in single quotes.
  QString DOMInspectorString() const override;
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;
};
