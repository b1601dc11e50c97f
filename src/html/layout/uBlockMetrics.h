#pragma once
// The records the extent walks widen while they measure laid-out children: a
// rectangle whose sides start unset, and the walk's switches.
#include <QtGlobal>

#include "html/css/uLayoutNumbers.h"

// Edges in reference units, inclusive; each side kUnsetLength until a node sets it.
struct TLayoutRectF {
  float Left = kUnsetLength;
  float Top = kUnsetLength;
  float Right = kUnsetLength;
  float Bottom = kUnsetLength;
};

// The extent of a block's in-flow children, margins collapsed as the parent's
// edges allow. The three flags at the end report the box that set the top.
struct TBlockNodeMetricsParams {
  TLayoutRectF TempRect;
  qint32 PrevLineID = static_cast<qint32>(kUnsetLength);
  bool ParentTopCollapses = false;
  bool ParentBottomCollapses = false;
  bool UpdateHeight = true;
  bool UpdateWidth = true;
  bool ClearedTop = false;
  bool TopHasOffset = false;
  bool CollapseTop = false;
};

// The extent with floats taking part; the flags mark a top or bottom a float set.
struct TFloatingNodeMetricsParams {
  TLayoutRectF TempRect;
  qint32 PrevLineID = static_cast<qint32>(kUnsetLength);
  bool UpdateHeight = true;
  bool UpdateWidth = true;
  bool FloatTop = false;
  bool FloatBottom = false;
};

// The extent a shrink-to-fit box or a box that scrolls measures its content with:
// floats and collapse-through boxes mark the edges they set, nested coordinate
// systems count for the width only. IsFirstPass: percentages of the box are not
// known yet.
struct TBlockMetricsParams {
  TLayoutRectF TempRect;
  qint32 PrevLineID = static_cast<qint32>(kUnsetLength);
  bool UpdateHeight = true;
  bool UpdateWidth = true;
  bool FloatTop = false;
  bool FloatBottom = false;
  bool IsFirstPass = false;
};
