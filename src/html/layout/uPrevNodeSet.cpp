/*
 * Remembers the nodes that line layout refers back to: the first, latest and lowest-reaching node
 * of the current line and the reference nodes left by the previous one. SetPrevFirstSameLineID
 * feeds a node to all three trackers, and AddNewLine hands the lowest one over before clearing the
 * line.
 */
#include "html/css/uLayoutNumbers.h"
#include "html/layout/uNodeExt.h"

void TPrevNodeSet::Initialize() { *this = {}; }

void TPrevNodeSet::AddNewLine() {
  PrevInLine = PrevSameLineIDMaxBottom;
  PrevBlock = PrevSameLineIDMaxBottom;
  PrevFloat = SameLineFloat;
  SameLineFloat = nullptr;
  PrevSameLineIDMaxBottom = nullptr;
  PrevSameLineID = nullptr;
  FirstSameLineID = nullptr;
  HasPreviousNBSP = false;
  ClearedByBR = false;
}

void TPrevNodeSet::IncLineID(qint32 NextLineID) {
  LineID = NextLineID;
  PrevSameLineID = nullptr;
  FirstSameLineID = nullptr;
  FirstInlinePos = true;
  HasPreviousNBSP = false;
}

void TPrevNodeSet::CopyFrom(const TPrevNodeSet& SourcePNS) {
  // x is the one member that keeps its own value through the whole-object assignment.
  const float pen = x;
  *this = SourcePNS;
  x = pen;
}

void TPrevNodeSet::SetPrevSameLineID(TNodeExt* TempNode) {
  TNodeExt* const current = PrevSameLineIDMaxBottom;
  if (current == nullptr || current->lineID < TempNode->lineID) {
    PrevSameLineIDMaxBottom = TempNode;
    return;
  }
  if (current->lineID > TempNode->lineID) return;
  const float newBottom = TempNode->GetBottom();
  const float currentBottom = current->GetBottom();
  const bool currentAlignedTop = current->Style->Computed.vertical_align.ValueType == kVerticalAlignTop;
  // At equal bottoms the newer node wins only over a top-aligned one; otherwise the earlier node
  // stays.
  if (LayoutExceeds(newBottom, currentBottom) || (LayoutEqual(newBottom, currentBottom) && currentAlignedTop))
    PrevSameLineIDMaxBottom = TempNode;
}

void TPrevNodeSet::SetFirstSameLineID(TNodeExt* TempNode) {
  // Within a line the first accepted node stays; only a larger lineID replaces it.
  if (FirstSameLineID != nullptr && FirstSameLineID->lineID >= TempNode->lineID) return;
  const quint8 position = TempNode->Style->Computed.position;
  const bool inFlow = position == kPositionStatic || position == kPositionRelative;
  if (inFlow && !TempNode->HasStatus(TNodeExt::ANCHOREDTOP)) FirstSameLineID = TempNode;
}

void TPrevNodeSet::SetPrevFirstSameLineID(TNodeExt* TempNode) {
  SetFirstSameLineID(TempNode);
  SetPrevSameLineID(TempNode);
  PrevSameLineID = TempNode;
}
