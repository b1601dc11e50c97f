#pragma once
// The layout context of a box that starts its own coordinate system: the first node
// and the baseline node of each of its lines, its floats, absolutely positioned and
// collapse-through boxes in layout order, the clip it gives its descendants and the
// values other passes cache on it. Its lists reference nodes; it frees none.
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "foundation/uFastList.h"
#include "html/css/uLayoutNumbers.h"
#include "platform/win/Types.h"

class TNodeExt;

using TNodeExtList = TFastList<TNodeExt>;

class TCoordOrigInfo {
 public:
  TCoordOrigInfo() = default;
  TCoordOrigInfo(const TCoordOrigInfo&) = delete;
  TCoordOrigInfo& operator=(const TCoordOrigInfo&) = delete;

  qint32 GetBaselineListCount() const { return BaselineList ? BaselineList->Count() : 0; }

  // Line ids. The first node recorded on a line keeps it.
  void AddLineIDNode(TNodeExt* aNode);
  void RemoveLineIDNode(TNodeExt* aNode);
  // 0 without lines; else the last line id + 1 (1 after a line id of 0 or less).
  qint32 GetNextLineID() const;

  // Baselines. A node in flow on a line stands for the line's baseline unless a node
  // that is no inline box with edges stands there already.
  void AddBaseLineNode(TNodeExt* aNode);
  void RemoveBaselineNode(TNodeExt* aNode);
  // The index of the line's entry, or -1.
  qint32 SearchBaselineNode(qint32 aLineID) const;
  // NewNode's baseline from its line's entry; unset without one.
  void GetBaseLine(TNodeExt& NewNode) const;
  // The last inline-positioned baseline node (an inline-block, a text node or a void
  // inline); nullptr when there is none.
  TNodeExt* GetLastNode() const;
  // From NodeIndex on, the first inline-positioned entry, NodeIndex left on it; with
  // none, NodeIndex ends at the count and the last entry examined is answered.
  TNodeExt* GetInlinePosNodeAtIndex(qint32& NodeIndex) const;

  // Floats, absolutely positioned and collapse-through boxes, in layout order.
  void AddFloatingNode(TNodeExt* aNode) { AbsFltColNodes().Add(aNode); }
  void AddAbsoluteNode(TNodeExt* aNode) { AbsFltColNodes().Add(aNode); }
  void AddCollapseNode(TNodeExt* aNode) { AbsFltColNodes().Add(aNode); }

  // The lowest float of a side (or of both); with MinID only those numbered above
  // it. Among equal bottoms the earliest wins. False when none was found.
  bool SearchMaxFloatLeftBottom(TNodeExt*& RsltNode, float& RsltBottom) const;
  bool SearchMaxFloatRightBottom(TNodeExt*& RsltNode, float& RsltBottom) const;
  bool SearchMaxFloatBottom(TNodeExt*& RsltNode, float& RsltBottom) const;
  bool SearchMaxFloatLeftBottomExt(TNodeExt*& RsltNode, float& RsltBottom, qint32 MinID) const;
  bool SearchMaxFloatRightBottomExt(TNodeExt*& RsltNode, float& RsltBottom, qint32 MinID) const;
  bool SearchMaxFloatBottomExt(TNodeExt*& RsltNode, float& RsltBottom, qint32 MinID) const;
  // The float a cleared node goes below: the lowest of the sides asked for among
  // the floats before line MaxLineID; on equal bottoms the one laid out first.
  TNodeExt* SearchFloatingNode(qint32 MaxLineID, bool ClearLeftAll, bool ClearRightAll) const;
  // The floats beside the band from aMinValue (top) to aMaxValue (bottom) laid out
  // before node NodeInternalID; in a first pass right floats count as left ones. The
  // caller initialises the four results.
  void SearchMarginNodes(TNodeExt*& LeftMarginNode, TNodeExt*& RightMarginNode, float& LeftBottom,
                         float& RightBottom, float aMaxValue, float aMinValue, qint32 NodeInternalID,
                         bool aParentIsFirstPass) const;
  // The top of the last float; false (and unset) without one.
  bool GetLastFloatTop(float& RsltTop) const;
  // The top of the first float (absolute box) numbered above MinID; false and
  // RsltLineBox unchanged without one.
  bool GetFirstFloatLineBox(qint32 MinID, float& RsltLineBox) const;
  bool GetFirstAbsoluteLineBox(qint32 MinID, float& RsltLineBox) const;

  // Moving placed boxes numbered above MinID.
  void IncFloatTop(float TopOffset, qint32 MinID);
  void IncAbsoluteTop(float TopOffset, qint32 MinID);
  void SetNewCollapsedLineBoxTop(float NewLineBoxTop, qint32 MinID);
  // Boxes of the context were moved by other means than the calls above, so the
  // collapse-through boxes placed by the last call may no longer sit there.
  void ForgetCollapsedLineBoxTop() { FCollapsedTop.Valid = false; }

  // The inspector's twelve rows.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const;

  // Made on first insertion.
  std::unique_ptr<TNodeExtList> LineIDList;
  std::unique_ptr<TNodeExtList> BaselineList;
  std::unique_ptr<TNodeExtList> AbsFltColNodesList;
  // Device pixels.
  TRect ClipRect;
  float EstimatedMinWidth = kUnsetLength;
  float OldLeft = kUnsetLength;
  float OldTop = kUnsetLength;
  float OldWidth = kUnsetLength;
  float OldHeight = kUnsetLength;
  float OldUsedWidth = 0.0f;
  float OldUsedHeight = 0.0f;
  // The line-box metrics an inline-block imposes on its content, reference units.
  float LineBoxCalcAscent = 0.0f;
  float LineBoxCalcDescent = 0.0f;
  float LineBoxCalcUpperExtLeading = 0.0f;
  float LineBoxCalcLowerExtLeading = 0.0f;

 private:
  TNodeExtList& AbsFltColNodes();

  // What the last SetNewCollapsedLineBoxTop left: every collapse-through box numbered
  // above MinID among the first Count entries of list number ListSerial sits at Top.
  // A run of empty blocks asks for the same top again and again; only the boxes
  // added since then need placing, which keeps a long run linear.
  struct TCollapsedTopMark {
    bool Valid = false;
    float Top = 0.0f;
    qint32 MinID = 0;
    qint32 Count = 0;
    quint32 ListSerial = 0;
  };
  TCollapsedTopMark FCollapsedTop;
  // Counts the lists made, so that a list dropped and made again is told apart.
  quint32 FListSerial = 0;
};
