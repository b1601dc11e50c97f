/*
 * Keeps the node lists of one layout context and answers questions about its lines and floats. The
 * line and baseline lists stay sorted by line id, because both insertions take their position from
 * one binary search. The list of floats, absolute and collapse-through boxes keeps the order of
 * insertion and is scanned from end to end. Some of those scans stop early on a line id or an
 * InternalID, so boxes have to be added in ascending order. The moving methods write the nodes'
 * tops directly, and a later search sees the moved boxes.
 */
#include "html/layout/uCoordOrigInfo.h"

#include "foundation/uLocaleFormats.h"
#include "html/css/uValueTexts.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uNodeExt.h"

namespace {
// Binary search of a list sorted by line id: the index of aLineID, or -1 with
// aInsertAt where it belongs.
qint32 SearchLine(const TNodeExtList* aList, qint32 aLineID, qint32& aInsertAt) {
  // Entries up to low have smaller ids, and low starts at -1, before the first entry. With ids 2,
  // 5, 9 and 6 sought, mid is 0, then 1, low ends at 1 and high stays at 2. On a hit aInsertAt
  // stays 0 and means nothing.
  aInsertAt = 0;
  if (aList == nullptr || aList->Count() == 0) return -1;
  qint32 high = aList->Count() - 1;
  qint32 low = -1;
  while (high - low > 1) {
    const qint32 mid = (low + high) / 2;
    const qint32 id = (*aList)[mid]->lineID;
    if (aLineID < id) {
      high = mid;
    } else if (aLineID == id) {
      return mid;
    } else {
      low = mid;
    }
  }
  // The loop never compares the entry it started high on, so it is checked here. In the example
  // above, 9 is not 6 and 6 is not above 9, so the node belongs at 2; an id of 12 would belong at
  // 3, the end.
  if ((*aList)[high]->lineID == aLineID) return high;
  aInsertAt = aLineID > (*aList)[high]->lineID ? high + 1 : high;
  return -1;
}

void InsertAt(TNodeExtList& aList, qint32 aIndex, TNodeExt* aNode) {
  if (aIndex >= aList.Count()) {
    aList.Add(aNode);
  } else {
    aList.Insert(aIndex, aNode);
  }
}

// A side counts only when it is asked for, so passing true twice tests for a float of either side.
bool IsFloat(const TNodeExt& aNode, bool aLeft, bool aRight) {
  const quint8 side = aNode.Style->Computed.css_float;
  return (aLeft && side == kFloatLeft) || (aRight && side == kFloatRight);
}

bool IsAbsolute(const TNodeExt& aNode) {
  const quint8 position = aNode.Style->Computed.position;
  return position == kPositionAbsolute || position == kPositionFixed;
}

bool IsInlinePositioned(const TNodeExt& aNode) {
  return aNode.Style->FCo_IsInLineBlock || NodeAs<const TTextNode>(&aNode) != nullptr ||
         aNode.Style->Has(TStyle::VOIDINLINE);
}

// The lowest float of the sides asked for, numbered above aMinID.
bool SearchMaxBottom(const TNodeExtList* aList, bool aLeft, bool aRight, qint32 aMinID, TNodeExt*& aNode,
                     float& aBottom) {
  aNode = nullptr;
  aBottom = kUnsetLength;
  if (aList == nullptr) return false;
  for (int i = 0; i < aList->Count(); ++i) {
    TNodeExt* const node = (*aList)[i];
    if (!IsFloat(*node, aLeft, aRight) || node->InternalID <= aMinID) continue;
    const float bottom = node->GetBottom();
    // Bottoms that differ by no more than the layout tolerance count as equal, which keeps the
    // float found first. The bar starts at kUnsetLength, so a float has to end below that to be
    // found at all.
    if (LayoutExceeds(bottom, aBottom)) {
      aNode = node;
      aBottom = bottom;
    }
  }
  return aNode != nullptr;
}

// Below every number a node can have.
constexpr qint32 kAnyID = -2147483647 - 1;
}  // namespace

// Each list made gets a new serial. A list dropped and filled again could reach the old count, and
// without the serial the mark of SetNewCollapsedLineBoxTop would then pass for boxes that were
// never placed.
TNodeExtList& TCoordOrigInfo::AbsFltColNodes() {
  if (!AbsFltColNodesList) {
    AbsFltColNodesList = std::make_unique<TNodeExtList>();
    ++FListSerial;
  }
  return *AbsFltColNodesList;
}

void TCoordOrigInfo::AddLineIDNode(TNodeExt* aNode) {
  qint32 insertAt = 0;
  if (SearchLine(LineIDList.get(), aNode->lineID, insertAt) >= 0) return;
  // The search ran before the list existed and answered position 0, which is right for a new list
  // too.
  if (!LineIDList) LineIDList = std::make_unique<TNodeExtList>();
  InsertAt(*LineIDList, insertAt, aNode);
}

// No other node moves up in its place: the line has no entry until one of its nodes is added
// again.
void TCoordOrigInfo::RemoveLineIDNode(TNodeExt* aNode) {
  if (LineIDList) LineIDList->Remove(aNode);
}

qint32 TCoordOrigInfo::GetNextLineID() const {
  if (!LineIDList || LineIDList->Count() == 0) return 0;
  // The list is sorted, so its last entry has the highest id. As a last id of 0 or less gives 1,
  // the answer 0 is left to a context without lines.
  const qint32 last = (*LineIDList)[LineIDList->Count() - 1]->lineID;
  return last <= 0 ? 1 : last + 1;
}

void TCoordOrigInfo::AddBaseLineNode(TNodeExt* aNode) {
  const TStyle& style = *aNode->Style;
  const quint8 position = style.Computed.position;
  if (style.FSp_Ignore || (position != kPositionStatic && position != kPositionRelative) ||
      aNode->HasStatus(TNodeExt::ANCHOREDTOP) || IsFloat(*aNode, true, true) || aNode->lineID < 0)
    return;
  qint32 insertAt = 0;
  const qint32 found = SearchLine(BaselineList.get(), aNode->lineID, insertAt);
  if (found >= 0) {
    // The slot is overwritten in place, which keeps the order, as both nodes have the same line
    // id. Once a node without FCo_IsInLineModifier stands there it is not replaced; between two
    // nodes with the flag the first stays.
    TNodeExt*& entry = (*BaselineList)[found];
    if (entry->Style->FCo_IsInLineModifier && !style.FCo_IsInLineModifier) entry = aNode;
    return;
  }
  if (!BaselineList) BaselineList = std::make_unique<TNodeExtList>();
  InsertAt(*BaselineList, insertAt, aNode);
}

void TCoordOrigInfo::RemoveBaselineNode(TNodeExt* aNode) {
  if (BaselineList) BaselineList->Remove(aNode);
}

qint32 TCoordOrigInfo::SearchBaselineNode(qint32 aLineID) const {
  qint32 insertAt = 0;
  return SearchLine(BaselineList.get(), aLineID, insertAt);
}

void TCoordOrigInfo::GetBaseLine(TNodeExt& NewNode) const {
  // Unset first, so that each early exit and a line without an entry leave no stale baseline
  // behind.
  NewNode.baseline = kUnsetLength;
  if (GetBaselineListCount() == 0 || NewNode.lineID < 0) return;
  const TNodeExt* const last = (*BaselineList)[BaselineList->Count() - 1];
  const TNodeExt* entry = nullptr;
  // The last entry is tried before the search, which spares a node on the newest line the
  // bisection.
  if (last->lineID == NewNode.lineID) {
    entry = last;
  } else if (const qint32 found = SearchBaselineNode(NewNode.lineID); found >= 0) {
    entry = (*BaselineList)[found];
  }
  if (entry != nullptr) entry->GetRealBaseline(NewNode);
}

TNodeExt* TCoordOrigInfo::GetLastNode() const {
  for (qint32 i = GetBaselineListCount() - 1; i >= 0; --i) {
    TNodeExt* const node = (*BaselineList)[i];
    if (IsInlinePositioned(*node)) return node;
  }
  return nullptr;
}

// The answer alone does not tell a hit; compare NodeIndex with the count. With three entries, a
// start at 1 and no inline-positioned node from there on, NodeIndex ends at 3 and entry 2 is
// answered. A start at or past the count answers nullptr.
TNodeExt* TCoordOrigInfo::GetInlinePosNodeAtIndex(qint32& NodeIndex) const {
  TNodeExt* node = nullptr;
  const qint32 count = GetBaselineListCount();
  while (NodeIndex < count) {
    node = (*BaselineList)[NodeIndex];
    if (IsInlinePositioned(*node)) return node;
    ++NodeIndex;
  }
  return node;
}

// This search and the five after it differ only in the sides and the lower bound they hand to
// SearchMaxBottom. When nothing is found, both results are still overwritten, with nullptr and
// kUnsetLength.
bool TCoordOrigInfo::SearchMaxFloatLeftBottom(TNodeExt*& RsltNode, float& RsltBottom) const {
  return SearchMaxBottom(AbsFltColNodesList.get(), true, false, kAnyID, RsltNode, RsltBottom);
}

bool TCoordOrigInfo::SearchMaxFloatRightBottom(TNodeExt*& RsltNode, float& RsltBottom) const {
  return SearchMaxBottom(AbsFltColNodesList.get(), false, true, kAnyID, RsltNode, RsltBottom);
}

bool TCoordOrigInfo::SearchMaxFloatBottom(TNodeExt*& RsltNode, float& RsltBottom) const {
  return SearchMaxBottom(AbsFltColNodesList.get(), true, true, kAnyID, RsltNode, RsltBottom);
}

bool TCoordOrigInfo::SearchMaxFloatLeftBottomExt(TNodeExt*& RsltNode, float& RsltBottom, qint32 MinID) const {
  return SearchMaxBottom(AbsFltColNodesList.get(), true, false, MinID, RsltNode, RsltBottom);
}

bool TCoordOrigInfo::SearchMaxFloatRightBottomExt(TNodeExt*& RsltNode, float& RsltBottom, qint32 MinID) const {
  return SearchMaxBottom(AbsFltColNodesList.get(), false, true, MinID, RsltNode, RsltBottom);
}

bool TCoordOrigInfo::SearchMaxFloatBottomExt(TNodeExt*& RsltNode, float& RsltBottom, qint32 MinID) const {
  return SearchMaxBottom(AbsFltColNodesList.get(), true, true, MinID, RsltNode, RsltBottom);
}

TNodeExt* TCoordOrigInfo::SearchFloatingNode(qint32 MaxLineID, bool ClearLeftAll, bool ClearRightAll) const {
  if (!AbsFltColNodesList) return nullptr;
  TNodeExt* left = nullptr;
  TNodeExt* right = nullptr;
  float leftBottom = kUnsetLength;
  float rightBottom = kUnsetLength;
  const auto consider = [](TNodeExt* aNode, TNodeExt*& aBest, float& aBestBottom) {
    const float bottom = aNode->GetBottom();
    // The first float of a side is taken whatever its bottom; a later one has to end lower by more
    // than the tolerance.
    if (aBest == nullptr || LayoutExceeds(bottom, aBestBottom)) {
      aBest = aNode;
      aBestBottom = bottom;
    }
  };
  for (int i = 0; i < AbsFltColNodesList->Count(); ++i) {
    TNodeExt* const node = (*AbsFltColNodesList)[i];
    // Any kind of box on line MaxLineID or later ends the scan, so a float of an earlier line that
    // stood behind it would be missed.
    if (node->lineID >= MaxLineID) break;
    if (ClearLeftAll && IsFloat(*node, true, false)) consider(node, left, leftBottom);
    if (ClearRightAll && IsFloat(*node, false, true)) consider(node, right, rightBottom);
  }
  if (left == nullptr) return right;
  if (right == nullptr) return left;
  // Equal bottoms are settled by the lower InternalID, since left and right were collected apart
  // and their list order is lost by now.
  if (LayoutEqual(leftBottom, rightBottom)) return left->InternalID < right->InternalID ? left : right;
  return leftBottom > rightBottom ? left : right;
}

void TCoordOrigInfo::SearchMarginNodes(TNodeExt*& LeftMarginNode, TNodeExt*& RightMarginNode, float& LeftBottom,
                                       float& RightBottom, float aMaxValue, float aMinValue, qint32 NodeInternalID,
                                       bool aParentIsFirstPass) const {
  if (!AbsFltColNodesList) return;
  for (int i = 0; i < AbsFltColNodesList->Count(); ++i) {
    TNodeExt* const node = (*AbsFltColNodesList)[i];
    // Ends at the node being laid out: the floats that follow it must not narrow its lines.
    if (node == nullptr || node->InternalID >= NodeInternalID) break;
    if (!IsFloat(*node, true, true)) continue;
    const float floatTop = node->top;
    // The bottom is inclusive: top 10 and height 20 give 29, so a band starting at 29 still meets
    // the float and one starting at 30 does not. Height 0 gives a bottom above the top, which the
    // next test drops.
    const float floatBottom = floatTop + node->height - 1.0f;
    // A float without height narrows no line.
    if (LayoutExceeds(floatTop, floatBottom) || LayoutExceeds(floatTop, aMaxValue) ||
        LayoutExceeds(aMinValue, floatBottom))
      continue;
    // The margin node is the float reaching furthest into the line, while the bottom is the lowest
    // of all floats met, so the two may come from different floats. Left floats at 0 with width 50
    // and at 50 with width 30 make the second the margin node, with its edge at 80.
    if (aParentIsFirstPass || IsFloat(*node, true, false)) {
      if (LayoutExceeds(floatBottom, LeftBottom)) LeftBottom = floatBottom;
      if (LeftMarginNode == nullptr ||
          LayoutExceeds(node->left + node->width, LeftMarginNode->left + LeftMarginNode->width))
        LeftMarginNode = node;
    } else {
      if (LayoutExceeds(floatBottom, RightBottom)) RightBottom = floatBottom;
      if (RightMarginNode == nullptr || LayoutExceeds(RightMarginNode->left, node->left)) RightMarginNode = node;
    }
  }
}

bool TCoordOrigInfo::GetLastFloatTop(float& RsltTop) const {
  RsltTop = kUnsetLength;
  if (!AbsFltColNodesList) return false;
  for (int i = AbsFltColNodesList->Count() - 1; i >= 0; --i) {
    const TNodeExt* const node = (*AbsFltColNodesList)[i];
    if (IsFloat(*node, true, true)) {
      RsltTop = node->top;
      return true;
    }
  }
  return false;
}

bool TCoordOrigInfo::GetFirstFloatLineBox(qint32 MinID, float& RsltLineBox) const {
  if (!AbsFltColNodesList) return false;
  for (int i = 0; i < AbsFltColNodesList->Count(); ++i) {
    const TNodeExt* const node = (*AbsFltColNodesList)[i];
    if (IsFloat(*node, true, true) && node->InternalID > MinID) {
      RsltLineBox = node->top;
      return true;
    }
  }
  return false;
}

bool TCoordOrigInfo::GetFirstAbsoluteLineBox(qint32 MinID, float& RsltLineBox) const {
  if (!AbsFltColNodesList) return false;
  for (int i = 0; i < AbsFltColNodesList->Count(); ++i) {
    const TNodeExt* const node = (*AbsFltColNodesList)[i];
    if (IsAbsolute(*node) && node->InternalID > MinID) {
      RsltLineBox = node->top;
      return true;
    }
  }
  return false;
}

// The offset is added to the present top, so a second call moves the boxes again.
void TCoordOrigInfo::IncFloatTop(float TopOffset, qint32 MinID) {
  if (!AbsFltColNodesList) return;
  for (int i = 0; i < AbsFltColNodesList->Count(); ++i) {
    TNodeExt* const node = (*AbsFltColNodesList)[i];
    if (IsFloat(*node, true, true) && node->InternalID > MinID) node->top += TopOffset;
  }
}

void TCoordOrigInfo::IncAbsoluteTop(float TopOffset, qint32 MinID) {
  if (!AbsFltColNodesList) return;
  for (int i = 0; i < AbsFltColNodesList->Count(); ++i) {
    TNodeExt* const node = (*AbsFltColNodesList)[i];
    if (IsAbsolute(*node) && node->InternalID > MinID) node->top += TopOffset;
  }
}

void TCoordOrigInfo::SetNewCollapsedLineBoxTop(float NewLineBoxTop, qint32 MinID) {
  if (!AbsFltColNodesList) return;
  const qint32 count = AbsFltColNodesList->Count();
  // The boxes the last call placed at this top stay there when this call asks for
  // no more of them (a MinID no lower) and the list only grew since.
  const TCollapsedTopMark& mark = FCollapsedTop;
  // After a call with top 300, MinID 7 and 12 entries, one with top 300, MinID 9 and 15 entries
  // visits only entries 12 to 14. A MinID of 5 scans the whole list, as boxes numbered 6 and 7
  // were passed over before.
  const bool placed = mark.Valid && mark.ListSerial == FListSerial && mark.Count <= count &&
                      mark.MinID <= MinID && mark.Top == NewLineBoxTop;
  for (int i = placed ? mark.Count : 0; i < count; ++i) {
    TNodeExt* const node = (*AbsFltColNodesList)[i];
    // The margin edge, not the box itself, lands on the line: a top of 300 and a margin of 20 put
    // the box at 280.
    if (node->Style->Has(TStyle::COLLAPSETHROUGH) && node->InternalID > MinID)
      node->top = NewLineBoxTop - node->Style->Used.margin_top.Value;
  }
  // The new MinID is recorded even when it is higher than the old one, because boxes added since
  // and numbered up to it were not placed.
  FCollapsedTop = {true, NewLineBoxTop, MinID, count, FListSerial};
}

void TCoordOrigInfo::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  // The eleven lengths share one table; the clip rectangle follows on its own because it is a
  // rectangle, not a float. Each row adds to both lists, which keeps names and values paired.
  const struct {
    const char* name;
    float value;
  } rows[] = {{"EstimatedMinWidth", EstimatedMinWidth},
              {"OldLeft", OldLeft},
              {"OldTop", OldTop},
              {"OldWidth", OldWidth},
              {"OldHeight", OldHeight},
              {"OldUsedWidth", OldUsedWidth},
              {"OldUsedHeight", OldUsedHeight},
              {"LineBoxCalcAscent", LineBoxCalcAscent},
              {"LineBoxCalcDescent", LineBoxCalcDescent},
              {"LineBoxCalcUpperExtLeading", LineBoxCalcUpperExtLeading},
              {"LineBoxCalcLowerExtLeading", LineBoxCalcLowerExtLeading}};
  for (const auto& row : rows) {
    NamesSL << QStringLiteral("CoordOrigInfo.") + QLatin1String(row.name);
    PropertiesSL << FloatToLocaleStr(row.value);
  }
  NamesSL << QStringLiteral("CoordOrigInfo.ClipRect");
  PropertiesSL << RectToStr(ClipRect);
}
