#pragma once
// The runtime's JSON reader and writer over its value data. The reader reads outside
// input (pages, render processes, DevTools): nesting is bounded and every fault is a
// clear failure with a position.
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/runtimes/chromium/data/uCefValues.h"

namespace cef {

// Deep enough for any DevTools message, shallow enough for the reader's recursion.
constexpr int CMaxJsonDepth = 200;

struct TJsonParse {
  std::optional<TValueNode> FValue;  // empty on failure
  QString FError;                    // "Line: L, column: C, <what>" on failure
};

// aOptions: the runtime's parser options (JSON_PARSER_ALLOW_TRAILING_COMMAS).
[[nodiscard]] TJsonParse ParseJson(QStringView aText, int aOptions);
// aOptions: the runtime's writer options. Empty when the tree cannot be written
// (a binary value not omitted, a double that is not finite).
[[nodiscard]] std::optional<QString> WriteJson(const TValueNode& aNode, int aOptions);

}  // namespace cef
