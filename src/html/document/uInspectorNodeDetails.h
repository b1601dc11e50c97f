#pragma once
// What the DOM inspector shows about one laid-out node: its style values at the
// four stages, the declarations of its style attribute, its own property lines, its
// attributes, the CSS rules selected for it and the box-model captions. The
// document fills one on the node's engine thread; the inspector window keeps a
// deep copy, which shares nothing with its source and may move to another thread.
// No locks: one thread uses an object at a time.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "foundation/uFastList.h"

class TCSSRule;
class TDocument;
class TNodeExt;
class TElement;
class TRuleSearchManager;
class TSelectedRule;

// A float as the inspector writes it: the shortest decimal text that reads back as
// the same float, with the user's decimal separator.
QString InspectorFloatStr(float aValue);

// One CSS rule as the node details show it: its declarations as name and value
// lines, and its selector text (with its media, when it names any).
class TRuleInfo {
 public:
  TRuleInfo() = default;
  TRuleInfo(const TRuleInfo&) = delete;
  TRuleInfo& operator=(const TRuleInfo&) = delete;

  // Nothing for no rule; otherwise the lines and the caption of aRule (the
  // document names the fonts of font indexes).
  void SetInfo(const TCSSRule* aRule, const TDocument* aDocument);
  // The lines and the caption of aRuleInfo, replacing these.
  void CopyInfo(const TRuleInfo& aRuleInfo);
  void Clear();

  QStringList NamesSL;
  QStringList ValuesSL;
  QString Caption;
};

// The selected rules in rule-tree order; an entry is empty (nullptr) where a
// selected rule was not found in the rule search tree.
using TRulesArray = std::vector<std::unique_ptr<TRuleInfo>>;

class TInspectorNodeDetails {
 public:
  TInspectorNodeDetails() = default;
  TInspectorNodeDetails(const TInspectorNodeDetails&) = delete;
  TInspectorNodeDetails& operator=(const TInspectorNodeDetails&) = delete;

  // Everything cleared, then filled from aTempNode and its owner document; false
  // for no node. Runs on the node's engine thread.
  [[nodiscard]] bool SetInfo(const TNodeExt* aTempNode);
  // This becomes a deep copy of aInfo (empty rule entries stay empty at their
  // place); false for no source.
  [[nodiscard]] bool CopyInfo(const TInspectorNodeDetails* aInfo);
  // Empties the lists, the rules and the captions.
  void Clear();
  // One entry per listed rule, in order: the rule aManager finds by the record's
  // path, the rule a presentational hint of aElement stands for, or an empty entry
  // when it finds none.
  void FillSelectedRules(const TFastList<TSelectedRule>& aSelectedRules, const TRuleSearchManager& aManager,
                         const TDocument* aDocument, const TElement* aElement = nullptr);

  QStringList SpecifiedNamesSL;
  QStringList SpecifiedValuesSL;
  QStringList ComputedNamesSL;
  QStringList ComputedValuesSL;
  QStringList UsedNamesSL;
  QStringList UsedValuesSL;
  QStringList ActualNamesSL;
  QStringList ActualValuesSL;
  // The declarations of an element's style attribute; empty for other nodes.
  QStringList InlineNamesSL;
  QStringList InlineValuesSL;
  // The node's own properties, and its attributes.
  QStringList NodeNamesSL;
  QStringList NodeValuesSL;
  QStringList AttribNamesSL;
  QStringList AttribValuesSL;
  TRulesArray Rules;
  // Node name and " - ID : ", then the internal id for a handled node.
  QString NodeNamePanelCaption;
  // "left, top (left, top)": the final device-pixel corner, then the layout's.
  QString CoordCaption;
  // Each "actual (used)" (borders: "actual (computed)").
  QString MarginLeftCaption;
  QString MarginTopCaption;
  QString MarginRightCaption;
  QString MarginBottomCaption;
  QString BorderLeftCaption;
  QString BorderTopCaption;
  QString BorderRightCaption;
  QString BorderBottomCaption;
  QString PaddingLeftCaption;
  QString PaddingTopCaption;
  QString PaddingRightCaption;
  QString PaddingBottomCaption;
  // The content size, and the outer size with margins, borders and paddings:
  // "w x h (w x h)".
  QString DimensionsCaption;
  QString ExtDimensionCaption;

 private:
  void SetCaptions(const TNodeExt& aNode);
};
