#pragma once
// The edges around a box's content, from its used margins and paddings and its
// computed border widths, in reference units. A box whose used width and height
// already hold its paddings and borders (IsExtendedWidth: tables and captions)
// counts its margins alone.
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"

// An offset or size that is auto or none: it does not place the box.
inline bool IsAutoOrNone(const TDoubleTypeStyle& aValue) {
  return aValue.ValueType == kValueTypeAuto || aValue.ValueType == kValueTypeNone;
}

struct TBoxEdges {
  float Left = 0.0f;
  float Right = 0.0f;
  float Top = 0.0f;
  float Bottom = 0.0f;
  float Horizontal() const { return Left + Right; }
  float Vertical() const { return Top + Bottom; }
};

// Margins alone.
inline TBoxEdges MarginEdges(const TStyle& aStyle) {
  const TUsedStyleRecord& u = aStyle.Used;
  return {u.margin_left.Value, u.margin_right.Value, u.margin_top.Value, u.margin_bottom.Value};
}

// Borders and paddings alone.
inline TBoxEdges BorderPaddingEdges(const TStyle& aStyle) {
  const TUsedStyleRecord& u = aStyle.Used;
  const TComputedStyleRecord& c = aStyle.Computed;
  return {c.border_left_width.Value + u.padding_left.Value, c.border_right_width.Value + u.padding_right.Value,
          c.border_top_width.Value + u.padding_top.Value, c.border_bottom_width.Value + u.padding_bottom.Value};
}

// Margins, borders and paddings; margins alone when aExtended.
inline TBoxEdges BoxEdges(const TStyle& aStyle, bool aExtended) {
  TBoxEdges edges = MarginEdges(aStyle);
  if (aExtended) return edges;
  const TBoxEdges inner = BorderPaddingEdges(aStyle);
  edges.Left += inner.Left;
  edges.Right += inner.Right;
  edges.Top += inner.Top;
  edges.Bottom += inner.Bottom;
  return edges;
}

inline bool IsAutoOrShrinkWidth(const TStyle& aStyle) {
  const quint8 type = aStyle.Used.width.ValueType;
  return type == kValueTypeAuto || type == kValueTypeShrinkToFit;
}

inline bool IsAbsolutelyPositioned(const TStyle& aStyle) {
  return aStyle.Computed.position == kPositionAbsolute || aStyle.Computed.position == kPositionFixed;
}

inline bool IsFloating(const TStyle& aStyle) {
  return aStyle.Computed.css_float == kFloatLeft || aStyle.Computed.css_float == kFloatRight;
}

// Clamps a content length by a used maximum (not none) and minimum; the minimum
// wins.
inline float ClampToLimits(float aValue, const TDoubleTypeStyle& aMax, const TDoubleTypeStyle& aMin) {
  if (aMax.ValueType != kValueTypeNone && LayoutExceeds(aValue, aMax.Value)) aValue = aMax.Value;
  if (aMin.Value > kLayoutEpsilon && LayoutExceeds(aMin.Value, aValue)) aValue = aMin.Value;
  return aValue;
}
