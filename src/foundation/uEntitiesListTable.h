#pragma once
// The rows of the HTML entity table as they are compiled in; TEntitiesList copies them.

constexpr int kEntityCount = 252;

struct TEntityRow {
  int number;  // the code point
  const char* name;
};

extern const TEntityRow EntityRows[kEntityCount];
