#pragma once
// The rows of the character-set table as they are compiled in; TCharSetList copies them.

constexpr int kCharSetCount = 1029;

struct TCharSetRow {
  int codepage;  // 0xFFFF when the name has no code page
  const char* name;
};

extern const TCharSetRow CharSetRows[kCharSetCount];
