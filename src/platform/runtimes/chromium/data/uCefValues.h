#pragma once
// The data behind the runtime's values, dictionaries, lists and binary values, and
// the structures over it. A container's entries are cells: a value read from an entry
// is a view of its cell, so changes through it change the container.
#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "platform/runtimes/chromium/capi/cef_values.h"

namespace cef {

struct TValueCell;

struct TBinaryData {
  QByteArray FBytes;
};

struct TDictData {
  std::map<QString, std::shared_ptr<TValueCell>> FEntries;  // sorted by key, as the JSON writer emits them
};

struct TListData {
  std::vector<std::shared_ptr<TValueCell>> FEntries;
};

// monostate is the null value.
using TValueNode = std::variant<std::monostate, bool, int, double, QString, std::shared_ptr<TBinaryData>,
                                std::shared_ptr<TDictData>, std::shared_ptr<TListData>>;

struct TValueCell {
  TValueNode FNode;
};

[[nodiscard]] cef_value_type_t TypeOf(const TValueNode& aNode);
[[nodiscard]] TValueNode DeepCopy(const TValueNode& aNode, bool aExcludeEmptyChildren = false);
[[nodiscard]] bool DeepEqual(const TValueNode& aFirst, const TValueNode& aSecond);

// New structures (one reference each) over existing data. aOwned: a view into a
// container.
[[nodiscard]] cef_value_t* NewValue(std::shared_ptr<TValueCell> aCell, bool aOwned, bool aReadOnly);
[[nodiscard]] cef_dictionary_value_t* NewDictionary(std::shared_ptr<TDictData> aData, bool aOwned, bool aReadOnly);
[[nodiscard]] cef_list_value_t* NewList(std::shared_ptr<TListData> aData, bool aOwned, bool aReadOnly);
[[nodiscard]] cef_binary_value_t* NewBinary(std::shared_ptr<TBinaryData> aData, bool aOwned);

// The data behind a structure of ours (null for null). The caller's reference is
// neither taken nor given back.
[[nodiscard]] std::shared_ptr<TValueCell> CellOf(cef_value_t* aValue);
[[nodiscard]] std::shared_ptr<TDictData> DictOf(cef_dictionary_value_t* aDictionary);
[[nodiscard]] std::shared_ptr<TListData> ListOf(cef_list_value_t* aList);
[[nodiscard]] std::shared_ptr<TBinaryData> BinaryOf(cef_binary_value_t* aBinary);

}  // namespace cef
