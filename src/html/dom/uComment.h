#pragma once
// A comment, or a declaration outside a DOCTYPE that the parser keeps as one. It
// stays in the tree but never produces a box.
#include "html/dom/uCharacterData.h"

class TComment : public TCharacterData {
 public:
  static constexpr TNodeKind kKind = NK_COMMENT;

  TComment(TNode* aOwnerDocument, const QString& aData) : TCharacterData(aOwnerDocument, aData) {
    MarkKind(kKind, true);
  }
  ~TComment() override { MarkKind(kKind, false); }

  QString GetnodeName() const override;
  quint8 GetnodeType() const override { return COMMENT_NODE; }
  // The layout node's line, then the comment's text in single quotes.
  QString DOMInspectorString() const override;
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;
  bool HandledChildren() const override { return false; }
};
