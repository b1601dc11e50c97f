#pragma once
// What a piece of inline content tells its container about the narrowest width it
// can take: its first, widest and last unbreakable runs, where it can break, and
// whether a no-break space or an atomic box at either end glues it to its
// neighbours. Reference units.
struct TMinWidthMetrics {
  float FirstWidth = 0.0f;
  float MaxWidth = 0.0f;
  float LastWidth = 0.0f;
  bool FirstBreakChar = false;
  bool LastBreakChar = false;
  bool HasBreakChar = false;
  bool MaxIsLast = false;
  bool MaxIsFirst = false;
  bool StartsWithNBSP = false;
  bool EndsWithNBSP = false;
  bool StartsWithInlineBox = false;
  bool EndsWithInlineBox = false;
};
