#pragma once
// A character reference met in element content: named after the entity ("amp" for a
// bare ampersand, "lt" for a lone less-than sign, "#65" or "#x41" for a numeric
// one), with the code of the character it stands for and one text child holding
// that character. It stays in the tree as an inline box around its text.
#include <QString>
#include <QtGlobal>

#include "html/dom/uHtmlText.h"
#include "html/layout/uNodeExt.h"

class TEntityReference : public TNodeExt {
 public:
  // EntRefNumber is -1 until the parser sets it.
  static constexpr TNodeKind kKind = NK_ENTITY_REFERENCE;

  TEntityReference(TNode* aOwnerDocument, const QString& name) : TNodeExt(aOwnerDocument, name) {
    MarkKind(kKind, true);
  }
  ~TEntityReference() override { MarkKind(kKind, false); }

  qint32 EntRefNumber() const { return FEntRefNumber; }
  void SetEntRefNumber(qint32 aValue) { FEntRefNumber = aValue; }
  // A no-break space glues the text on both sides of it during line layout.
  bool IsNBSP() const { return GetIsNBSP(); }

  quint8 GetnodeType() const override { return ENTITY_REFERENCE_NODE; }
  bool GetIsHandledNode() const override { return true; }
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;

  virtual bool GetIsNBSP() const { return false; }
  // As a text node's, without touching any text.
  void CalculateStyles() override;
  // The first inline child of the parent block lies on this node's line.
  bool IsFirstLine() const override;
  // Places the reference as an inline box around its text on the current line; a
  // no-break space tells the text after it that it cannot break away
  // (uEntityReferenceLine.cpp).
  void HandleNodeStep(TPrevNodeSet& PrevNodeSet) override;
  // Its character is text of the element around it: an inline element that holds
  // only references ("<b>&amp;</b>") gets its box, and the block around it does not
  // collapse as an empty one.
  void SetIgnoredSpacesCollapseThroughSubtree() override;
  // Its text takes the pass it is in: a table's or a float's measuring pass lays
  // the character out unwrapped like any other text of the line.
  void CalculateNodeBoxSubtree(bool Recalc) override;

 protected:
  // Its text child joins the in-line positioned chain; the reference itself does not.
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
  void CalculateAllStylesSubtree() override;

 private:
  qint32 FEntRefNumber = -1;
};

// The reference to the no-break space (160), named "nbsp" however it was written.
class TNBSP_EntityReference final : public TEntityReference {
 public:
  explicit TNBSP_EntityReference(TNode* aOwnerDocument) : TEntityReference(aOwnerDocument, StaticText(u"nbsp")) {}

  bool GetIsNBSP() const override { return true; }
};
