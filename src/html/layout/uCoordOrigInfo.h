#pragma once
// The layout context of an element whose box is the origin of a coordinate system.
class TCoordOrigInfo {
 public:
  TCoordOrigInfo() = default;
  TCoordOrigInfo(const TCoordOrigInfo&) = delete;
  TCoordOrigInfo& operator=(const TCoordOrigInfo&) = delete;

  // The line-box metrics an inline-block imposes on its content, reference units.
  float LineBoxCalcAscent = 0.0f;
  float LineBoxCalcDescent = 0.0f;
  float LineBoxCalcUpperExtLeading = 0.0f;
  float LineBoxCalcLowerExtLeading = 0.0f;
};
