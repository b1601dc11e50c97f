/*
 * Keeps null, bool, int, double, string, binary, dictionary and list values in shared C++ data and
 * puts the CEF C structures over it. Each structure is a small counted object whose callbacks run
 * through thunks into its methods, and several structures may point at the same data, so a change
 * through one shows in the others. Reads go through the Node readers and hand out views, while
 * setters turn their argument into a node, copying what a structure holds, and pass it to Store,
 * which refuses read-only targets. CellOf, DictOf, ListOf and BinaryOf lead back from a structure
 * to its data.
 */
#include "platform/runtimes/chromium/data/uCefValues.h"

#include <cstring>
#include <optional>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {

// The case numbers are the positions of the alternatives in TValueNode, so moving or inserting one
// there means renumbering here. The default also takes the index of a variant left without a value
// by an exception.
cef_value_type_t TypeOf(const TValueNode& aNode) {
  switch (aNode.index()) {
    case 0: return VTYPE_NULL;
    case 1: return VTYPE_BOOL;
    case 2: return VTYPE_INT;
    case 3: return VTYPE_DOUBLE;
    case 4: return VTYPE_STRING;
    case 5: return VTYPE_BINARY;
    case 6: return VTYPE_DICTIONARY;
    case 7: return VTYPE_LIST;
    default: return VTYPE_INVALID;
  }
}

namespace {

// Counts dictionaries and lists alone as containers: an empty string or binary gives false, and so
// survives a copy that excludes empty children. The pointer in the node must not be null, as it is
// followed unchecked.
bool IsEmptyContainer(const TValueNode& aNode) {
  if (const auto* dict = std::get_if<std::shared_ptr<TDictData>>(&aNode)) return (*dict)->FEntries.empty();
  if (const auto* list = std::get_if<std::shared_ptr<TListData>>(&aNode)) return (*list)->FEntries.empty();
  return false;
}

// Makes a new cell instead of sharing the old one. With a shared cell, a later change through a
// view of the source would show in the copy too.
std::shared_ptr<TValueCell> CopyCell(const std::shared_ptr<TValueCell>& aCell, bool aExclude) {
  return std::make_shared<TValueCell>(TValueCell{DeepCopy(aCell->FNode, aExclude)});
}

}  // namespace

// Recurses through CopyCell, so no cell, dictionary, list or binary object is shared with the
// source. The recursion ends because the setters store copies: a dictionary put into itself gets a
// snapshot of itself, not a cycle. The result has the same alternative as the input, which the
// Copy methods rely on when they call std::get.
TValueNode DeepCopy(const TValueNode& aNode, bool aExcludeEmptyChildren) {
  if (const auto* binary = std::get_if<std::shared_ptr<TBinaryData>>(&aNode)) {
    // A new TBinaryData gives the copy its own identity, so is_same tells it from the source. The
    // bytes themselves stay shared inside QByteArray until one side is written.
    return std::make_shared<TBinaryData>(**binary);
  }
  if (const auto* dict = std::get_if<std::shared_ptr<TDictData>>(&aNode)) {
    auto copy = std::make_shared<TDictData>();
    for (const auto& [key, cell] : (*dict)->FEntries) {
      auto entry = CopyCell(cell, aExcludeEmptyChildren);
      // Tested on the copied entry, after its own empty children are gone, so emptiness travels
      // upwards: {"a": {"b": {}}} loses b, then a, and ends as an empty dictionary. The outermost
      // dictionary itself is still returned.
      if (aExcludeEmptyChildren && IsEmptyContainer(entry->FNode)) continue;
      copy->FEntries.emplace(key, std::move(entry));
    }
    return copy;
  }
  if (const auto* list = std::get_if<std::shared_ptr<TListData>>(&aNode)) {
    auto copy = std::make_shared<TListData>();
    copy->FEntries.reserve((*list)->FEntries.size());
    // List elements are kept even when empty, so the later ones don't change their index. The flag
    // is still passed down: with it set, [{"a": {}}] becomes [{}].
    for (const auto& cell : (*list)->FEntries) copy->FEntries.push_back(CopyCell(cell, aExcludeEmptyChildren));
    return copy;
  }
  // Null, bool, int, double and string are held by value in the variant, so copying the node is
  // already a full copy.
  return aNode;
}

// Compares by content, not by identity: two separate containers are equal when their entries match
// all the way down.
bool DeepEqual(const TValueNode& aFirst, const TValueNode& aSecond) {
  // The types must match exactly: int 1 and double 1.0 are unequal, although the int can be read
  // as a double. The std::get calls on aSecond below depend on this check and would throw without
  // it.
  if (aFirst.index() != aSecond.index()) return false;
  if (const auto* binary = std::get_if<std::shared_ptr<TBinaryData>>(&aFirst)) {
    return (*binary)->FBytes == std::get<std::shared_ptr<TBinaryData>>(aSecond)->FBytes;
  }
  if (const auto* dict = std::get_if<std::shared_ptr<TDictData>>(&aFirst)) {
    const auto& first = (*dict)->FEntries;
    const auto& second = std::get<std::shared_ptr<TDictData>>(aSecond)->FEntries;
    // Both maps are sorted by key, so equal dictionaries line up pair by pair whatever the order
    // of insertion. The size test has to come first, as this form of std::equal takes no end for
    // the second range and would run past a shorter one.
    return first.size() == second.size() &&
           std::equal(first.cbegin(), first.cend(), second.cbegin(), [](const auto& a, const auto& b) {
             return a.first == b.first && DeepEqual(a.second->FNode, b.second->FNode);
           });
  }
  if (const auto* list = std::get_if<std::shared_ptr<TListData>>(&aFirst)) {
    const auto& first = (*list)->FEntries;
    const auto& second = std::get<std::shared_ptr<TListData>>(aSecond)->FEntries;
    return first.size() == second.size() &&
           std::equal(first.cbegin(), first.cend(), second.cbegin(),
                      [](const auto& a, const auto& b) { return DeepEqual(a->FNode, b->FNode); });
  }
  // Only the types held by value get here. Doubles follow the usual floating-point rule, so a NaN
  // is not equal even to itself.
  return aFirst == aSecond;
}

namespace {

// Readers of one node, shared by the value, dictionary and list objects.
int NodeBool(const TValueNode* aNode) {
  // Nothing is converted here: an int node holding 1 reads as 0, since it is not a bool.
  const auto* value = aNode != nullptr ? std::get_if<bool>(aNode) : nullptr;
  return value != nullptr && *value ? 1 : 0;
}
int NodeInt(const TValueNode* aNode) {
  const auto* value = aNode != nullptr ? std::get_if<int>(aNode) : nullptr;
  return value != nullptr ? *value : 0;
}
double NodeDouble(const TValueNode* aNode) {
  if (aNode == nullptr) return 0.0;
  if (const auto* value = std::get_if<double>(aNode)) return *value;
  if (const auto* value = std::get_if<int>(aNode)) return *value;  // an integer reads as a double too
  return 0.0;
}
cef_string_userfree_t NodeString(const TValueNode* aNode) {
  const auto* value = aNode != nullptr ? std::get_if<QString>(aNode) : nullptr;
  // The string is a new allocation that the caller has to free. Null stands for no string at all.
  return value != nullptr ? NewUserFree(*value) : nullptr;
}
cef_binary_value_t* NodeBinary(const TValueNode* aNode) {
  const auto* value = aNode != nullptr ? std::get_if<std::shared_ptr<TBinaryData>>(aNode) : nullptr;
  // Hands over the shared pointer itself, so the new structure looks at the stored bytes and keeps
  // them alive even if the entry is removed later.
  return value != nullptr ? NewBinary(*value, true) : nullptr;
}
cef_dictionary_value_t* NodeDictionary(const TValueNode* aNode, bool aReadOnly) {
  const auto* value = aNode != nullptr ? std::get_if<std::shared_ptr<TDictData>>(aNode) : nullptr;
  // The view shares the entries, so a write through it lands in the parent. It also takes over the
  // parent's read-only flag; otherwise a nested dictionary would be a way to change a read-only
  // tree.
  return value != nullptr ? NewDictionary(*value, true, aReadOnly) : nullptr;
}
cef_list_value_t* NodeList(const TValueNode* aNode, bool aReadOnly) {
  const auto* value = aNode != nullptr ? std::get_if<std::shared_ptr<TListData>>(aNode) : nullptr;
  return value != nullptr ? NewList(*value, true, aReadOnly) : nullptr;
}

// The node a container setter stores: a copy of what the caller handed in (whose
// reference is given back here).
std::optional<TValueNode> AdoptedValue(cef_value_t* aValue) {
  // Declared first and so destroyed last: the reference is held until the copy has been made. It
  // is given back on the failing path as well. Because the setters call this while building the
  // argument for Store, the reference is also given back when Store then refuses.
  TAdopted adopted(aValue);
  const auto cell = CellOf(aValue);
  // An empty optional means there is nothing to store, because the structure is null or not ours.
  // That differs from an optional holding monostate, which stores a null value.
  if (cell == nullptr) return std::nullopt;
  return DeepCopy(cell->FNode);
}
std::optional<TValueNode> AdoptedBinary(cef_binary_value_t* aValue) {
  TAdopted adopted(aValue);
  const auto data = BinaryOf(aValue);
  if (data == nullptr) return std::nullopt;
  return TValueNode(std::make_shared<TBinaryData>(*data));
}
std::optional<TValueNode> AdoptedDictionary(cef_dictionary_value_t* aValue) {
  TAdopted adopted(aValue);
  const auto data = DictOf(aValue);
  if (data == nullptr) return std::nullopt;
  // Wrapping the pointer in a node lets DeepCopy do the work. Empty children are kept, as the flag
  // is left at false.
  return DeepCopy(TValueNode(data));
}
std::optional<TValueNode> AdoptedList(cef_list_value_t* aValue) {
  TAdopted adopted(aValue);
  const auto data = ListOf(aValue);
  if (data == nullptr) return std::nullopt;
  return DeepCopy(TValueNode(data));
}

// A binary structure has no setters and so no read-only flag. FOwned does nothing but answer
// is_owned; the lifetime of the bytes hangs on the shared pointer.
struct TBinaryObject : TRefCounted<TBinaryObject, TLedgerType::BinaryValue> {
  // Has to stay at the very start of the object, here and in the other three types: OursOrNull
  // casts the address of the structure straight to the object.
  cef_binary_value_t FStruct{};
  // Starts at one, the reference that belongs to whoever receives the new structure.
  std::atomic<int> FRefs{1};
  std::shared_ptr<TBinaryData> FData;
  bool FOwned;

  TBinaryObject(std::shared_ptr<TBinaryData> aData, bool aOwned) : FData(std::move(aData)), FOwned(aOwned) {}
  void InstallMembers() {
    FStruct.is_valid = &TThunk<&TBinaryObject::IsValid>::Callback;
    FStruct.is_owned = &TThunk<&TBinaryObject::IsOwned>::Callback;
    FStruct.is_same = &TThunk<&TBinaryObject::IsSame>::Callback;
    FStruct.is_equal = &TThunk<&TBinaryObject::IsEqual>::Callback;
    FStruct.copy = &TThunk<&TBinaryObject::Copy>::Callback;
    // Doubles as the mark of our own structures: BinaryOf compares this member with the same
    // callback. If one is changed without the other, our binaries are no longer recognised.
    FStruct.get_size = &TThunk<&TBinaryObject::GetSize>::Callback;
    FStruct.get_data = &TThunk<&TBinaryObject::GetData>::Callback;
  }
  int IsValid() { return 1; }
  int IsOwned() { return FOwned ? 1 : 0; }
  int IsSame(cef_binary_value_t* aThat) {
    TAdopted that(aThat);
    // Compares the shared data and not the structures, so two reads of the same entry are the
    // same. A null or foreign structure gives a null pointer, which doesn't match FData.
    return BinaryOf(aThat) == FData ? 1 : 0;
  }
  int IsEqual(cef_binary_value_t* aThat) {
    TAdopted that(aThat);
    const auto other = BinaryOf(aThat);
    return other != nullptr && other->FBytes == FData->FBytes ? 1 : 0;
  }
  cef_binary_value_t* Copy() { return NewBinary(std::make_shared<TBinaryData>(*FData), false); }
  size_t GetSize() { return static_cast<size_t>(FData->FBytes.size()); }
  size_t GetData(void* aBuffer, size_t aBufferSize, size_t aOffset) {
    const auto size = static_cast<size_t>(FData->FBytes.size());
    // Returning at aOffset >= size also keeps the unsigned subtraction below from wrapping round
    // to a huge count.
    if (aBuffer == nullptr || aOffset >= size) return 0;
    // Copies what fits and what is left, whichever is less: with 10 bytes, offset 8 and a buffer
    // of 4, it copies 2. A caller can read in pieces by adding the result to the offset until it
    // gets 0.
    const size_t count = std::min(aBufferSize, size - aOffset);
    std::memcpy(aBuffer, FData->FBytes.constData() + aOffset, count);
    return count;
  }
};

// Works on a cell, not on a bare node. For a view the cell is the very one in the container's
// entry, which is how a set through the view reaches the container.
struct TValueObject : TRefCounted<TValueObject, TLedgerType::Value> {
  cef_value_t FStruct{};
  std::atomic<int> FRefs{1};
  std::shared_ptr<TValueCell> FCell;
  bool FOwned;
  bool FReadOnly;

  TValueObject(std::shared_ptr<TValueCell> aCell, bool aOwned, bool aReadOnly)
      : FCell(std::move(aCell)), FOwned(aOwned), FReadOnly(aReadOnly) {}
  void InstallMembers() {
    FStruct.is_valid = &TThunk<&TValueObject::IsValid>::Callback;
    FStruct.is_owned = &TThunk<&TValueObject::IsOwned>::Callback;
    FStruct.is_read_only = &TThunk<&TValueObject::IsReadOnly>::Callback;
    FStruct.is_same = &TThunk<&TValueObject::IsSame>::Callback;
    FStruct.is_equal = &TThunk<&TValueObject::IsEqual>::Callback;
    FStruct.copy = &TThunk<&TValueObject::Copy>::Callback;
    // CellOf recognises our values by this member, so the two must name the same callback.
    FStruct.get_type = &TThunk<&TValueObject::GetType>::Callback;
    FStruct.get_bool = &TThunk<&TValueObject::GetBool>::Callback;
    FStruct.get_int = &TThunk<&TValueObject::GetInt>::Callback;
    FStruct.get_double = &TThunk<&TValueObject::GetDouble>::Callback;
    FStruct.get_string = &TThunk<&TValueObject::GetString>::Callback;
    FStruct.get_binary = &TThunk<&TValueObject::GetBinary>::Callback;
    FStruct.get_dictionary = &TThunk<&TValueObject::GetDictionary>::Callback;
    FStruct.get_list = &TThunk<&TValueObject::GetList>::Callback;
    FStruct.set_null = &TThunk<&TValueObject::SetNull>::Callback;
    FStruct.set_bool = &TThunk<&TValueObject::SetBool>::Callback;
    FStruct.set_int = &TThunk<&TValueObject::SetInt>::Callback;
    FStruct.set_double = &TThunk<&TValueObject::SetDouble>::Callback;
    FStruct.set_string = &TThunk<&TValueObject::SetString>::Callback;
    FStruct.set_binary = &TThunk<&TValueObject::SetBinary>::Callback;
    FStruct.set_dictionary = &TThunk<&TValueObject::SetDictionary>::Callback;
    FStruct.set_list = &TThunk<&TValueObject::SetList>::Callback;
  }
  int IsValid() { return 1; }
  int IsOwned() { return FOwned ? 1 : 0; }
  int IsReadOnly() { return FReadOnly ? 1 : 0; }
  int IsSame(cef_value_t* aThat) {
    TAdopted that(aThat);
    return CellOf(aThat) == FCell ? 1 : 0;
  }
  int IsEqual(cef_value_t* aThat) {
    TAdopted that(aThat);
    const auto other = CellOf(aThat);
    return other != nullptr && DeepEqual(other->FNode, FCell->FNode) ? 1 : 0;
  }
  cef_value_t* Copy() {
    // The copy is free-standing and writable even when made from a read-only view, since it shares
    // no cell with the source.
    return NewValue(std::make_shared<TValueCell>(TValueCell{DeepCopy(FCell->FNode)}), false, false);
  }
  cef_value_type_t GetType() { return TypeOf(FCell->FNode); }
  int GetBool() { return NodeBool(&FCell->FNode); }
  int GetInt() { return NodeInt(&FCell->FNode); }
  double GetDouble() { return NodeDouble(&FCell->FNode); }
  cef_string_userfree_t GetString() { return NodeString(&FCell->FNode); }
  cef_binary_value_t* GetBinary() { return NodeBinary(&FCell->FNode); }
  cef_dictionary_value_t* GetDictionary() { return NodeDictionary(&FCell->FNode, FReadOnly); }
  cef_list_value_t* GetList() { return NodeList(&FCell->FNode, FReadOnly); }
  // All setters of this type end here. An empty optional, from a null or foreign structure, is
  // refused and leaves the old value in place.
  int Store(std::optional<TValueNode> aNode) {
    if (FReadOnly || !aNode) return 0;
    // Assigns into the existing cell and does not replace it, so the container and other views of
    // this cell see the new value, which may be of another type. A dictionary view taken earlier
    // keeps the old data alive but is no longer part of this value.
    FCell->FNode = std::move(*aNode);
    return 1;
  }
  int SetNull() { return Store(TValueNode()); }
  // The comparison makes the argument a real bool. Passing the int as it is would choose the int
  // alternative, and get_type would then answer VTYPE_INT.
  int SetBool(int aValue) { return Store(TValueNode(aValue != 0)); }
  int SetInt(int aValue) { return Store(TValueNode(aValue)); }
  int SetDouble(double aValue) { return Store(TValueNode(aValue)); }
  int SetString(const cef_string_t* aValue) { return Store(TValueNode(ToQString(aValue))); }
  int SetBinary(cef_binary_value_t* aValue) { return Store(AdoptedBinary(aValue)); }
  int SetDictionary(cef_dictionary_value_t* aValue) { return Store(AdoptedDictionary(aValue)); }
  int SetList(cef_list_value_t* aValue) { return Store(AdoptedList(aValue)); }
};

// Several of these may stand over one TDictData, so clearing or setting through one is seen by the
// others. The read-only flag belongs to the structure and not to the data: another structure over
// the same data may be writable.
struct TDictionaryObject : TRefCounted<TDictionaryObject, TLedgerType::DictionaryValue> {
  cef_dictionary_value_t FStruct{};
  std::atomic<int> FRefs{1};
  std::shared_ptr<TDictData> FData;
  bool FOwned;
  bool FReadOnly;

  TDictionaryObject(std::shared_ptr<TDictData> aData, bool aOwned, bool aReadOnly)
      : FData(std::move(aData)), FOwned(aOwned), FReadOnly(aReadOnly) {}
  void InstallMembers() {
    FStruct.is_valid = &TThunk<&TDictionaryObject::IsValid>::Callback;
    FStruct.is_owned = &TThunk<&TDictionaryObject::IsOwned>::Callback;
    FStruct.is_read_only = &TThunk<&TDictionaryObject::IsReadOnly>::Callback;
    FStruct.is_same = &TThunk<&TDictionaryObject::IsSame>::Callback;
    FStruct.is_equal = &TThunk<&TDictionaryObject::IsEqual>::Callback;
    FStruct.copy = &TThunk<&TDictionaryObject::Copy>::Callback;
    // DictOf compares this member to tell our dictionaries, so keep the two in step.
    FStruct.get_size = &TThunk<&TDictionaryObject::GetSize>::Callback;
    FStruct.clear = &TThunk<&TDictionaryObject::Clear>::Callback;
    FStruct.has_key = &TThunk<&TDictionaryObject::HasKey>::Callback;
    FStruct.get_keys = &TThunk<&TDictionaryObject::GetKeys>::Callback;
    FStruct.remove = &TThunk<&TDictionaryObject::Remove>::Callback;
    FStruct.get_type = &TThunk<&TDictionaryObject::GetType>::Callback;
    FStruct.get_value = &TThunk<&TDictionaryObject::GetValue>::Callback;
    FStruct.get_bool = &TThunk<&TDictionaryObject::GetBool>::Callback;
    FStruct.get_int = &TThunk<&TDictionaryObject::GetInt>::Callback;
    FStruct.get_double = &TThunk<&TDictionaryObject::GetDouble>::Callback;
    FStruct.get_string = &TThunk<&TDictionaryObject::GetString>::Callback;
    FStruct.get_binary = &TThunk<&TDictionaryObject::GetBinary>::Callback;
    FStruct.get_dictionary = &TThunk<&TDictionaryObject::GetDictionary>::Callback;
    FStruct.get_list = &TThunk<&TDictionaryObject::GetList>::Callback;
    FStruct.set_value = &TThunk<&TDictionaryObject::SetValue>::Callback;
    FStruct.set_null = &TThunk<&TDictionaryObject::SetNull>::Callback;
    FStruct.set_bool = &TThunk<&TDictionaryObject::SetBool>::Callback;
    FStruct.set_int = &TThunk<&TDictionaryObject::SetInt>::Callback;
    FStruct.set_double = &TThunk<&TDictionaryObject::SetDouble>::Callback;
    FStruct.set_string = &TThunk<&TDictionaryObject::SetString>::Callback;
    FStruct.set_binary = &TThunk<&TDictionaryObject::SetBinary>::Callback;
    FStruct.set_dictionary = &TThunk<&TDictionaryObject::SetDictionary>::Callback;
    FStruct.set_list = &TThunk<&TDictionaryObject::SetList>::Callback;
  }
  // The pointer leads into the stored cell and lasts only as long as that cell does, so the
  // callers use it at once and don't keep it.
  const TValueNode* Find(const cef_string_t* aKey) const {
    const auto found = FData->FEntries.find(ToQString(aKey));
    return found != FData->FEntries.end() ? &found->second->FNode : nullptr;
  }
  int IsValid() { return 1; }
  int IsOwned() { return FOwned ? 1 : 0; }
  int IsReadOnly() { return FReadOnly ? 1 : 0; }
  int IsSame(cef_dictionary_value_t* aThat) {
    TAdopted that(aThat);
    return DictOf(aThat) == FData ? 1 : 0;
  }
  int IsEqual(cef_dictionary_value_t* aThat) {
    TAdopted that(aThat);
    const auto other = DictOf(aThat);
    return other != nullptr && DeepEqual(TValueNode(other), TValueNode(FData)) ? 1 : 0;
  }
  cef_dictionary_value_t* Copy(int aExcludeEmptyChildren) {
    // The caller's flag reaches every level below, but the outermost dictionary is kept even if
    // nothing remains in it. std::get can't fail, as DeepCopy of a dictionary gives a dictionary.
    auto copy = std::get<std::shared_ptr<TDictData>>(DeepCopy(TValueNode(FData), aExcludeEmptyChildren != 0));
    return NewDictionary(std::move(copy), false, false);
  }
  size_t GetSize() { return FData->FEntries.size(); }
  int Clear() {
    if (FReadOnly) return 0;
    FData->FEntries.clear();
    return 1;
  }
  // An entry holding the null value counts as present: Find returns its node, and null stands only
  // for a missing key.
  int HasKey(const cef_string_t* aKey) { return Find(aKey) != nullptr ? 1 : 0; }
  int GetKeys(cef_string_list_t aKeys) {
    if (aKeys == nullptr) return 0;
    // Appends in key order and leaves what the list already held, so a caller who reuses a list
    // must clear it first.
    for (const auto& entry : FData->FEntries) aKeys->FItems.append(entry.first);
    return 1;
  }
  int Remove(const cef_string_t* aKey) {
    if (FReadOnly) return 0;
    // Removing a missing key returns 0. A view of the removed cell stays usable, but it no longer
    // belongs to the dictionary.
    return FData->FEntries.erase(ToQString(aKey)) > 0 ? 1 : 0;
  }
  cef_value_type_t GetType(const cef_string_t* aKey) {
    const TValueNode* node = Find(aKey);
    // A missing key gives VTYPE_INVALID, while an entry set to null gives VTYPE_NULL.
    return node != nullptr ? TypeOf(*node) : VTYPE_INVALID;
  }
  cef_value_t* GetValue(const cef_string_t* aKey) {
    const auto found = FData->FEntries.find(ToQString(aKey));
    // Looks the entry up itself because it needs the cell, where Find gives just the node. Handing
    // on the cell makes the result a live view: set_int on it changes this dictionary.
    return found != FData->FEntries.end() ? NewValue(found->second, true, FReadOnly) : nullptr;
  }
  int GetBool(const cef_string_t* aKey) { return NodeBool(Find(aKey)); }
  int GetInt(const cef_string_t* aKey) { return NodeInt(Find(aKey)); }
  double GetDouble(const cef_string_t* aKey) { return NodeDouble(Find(aKey)); }
  cef_string_userfree_t GetString(const cef_string_t* aKey) { return NodeString(Find(aKey)); }
  cef_binary_value_t* GetBinary(const cef_string_t* aKey) { return NodeBinary(Find(aKey)); }
  cef_dictionary_value_t* GetDictionary(const cef_string_t* aKey) { return NodeDictionary(Find(aKey), FReadOnly); }
  cef_list_value_t* GetList(const cef_string_t* aKey) { return NodeList(Find(aKey), FReadOnly); }
  int Store(const cef_string_t* aKey, std::optional<TValueNode> aNode) {
    if (FReadOnly || !aNode) return 0;
    // Puts a new cell under the key, whether or not the key existed. A value view fetched before
    // keeps the old cell and doesn't follow the change, unlike a set through the view itself,
    // which writes into the shared cell.
    FData->FEntries[ToQString(aKey)] = std::make_shared<TValueCell>(TValueCell{std::move(*aNode)});
    return 1;
  }
  int SetValue(const cef_string_t* aKey, cef_value_t* aValue) { return Store(aKey, AdoptedValue(aValue)); }
  // Stores an entry with the null value and doesn't remove the key, so has_key answers 1
  // afterwards.
  int SetNull(const cef_string_t* aKey) { return Store(aKey, TValueNode()); }
  int SetBool(const cef_string_t* aKey, int aValue) { return Store(aKey, TValueNode(aValue != 0)); }
  int SetInt(const cef_string_t* aKey, int aValue) { return Store(aKey, TValueNode(aValue)); }
  int SetDouble(const cef_string_t* aKey, double aValue) { return Store(aKey, TValueNode(aValue)); }
  int SetString(const cef_string_t* aKey, const cef_string_t* aValue) {
    return Store(aKey, TValueNode(ToQString(aValue)));
  }
  int SetBinary(const cef_string_t* aKey, cef_binary_value_t* aValue) { return Store(aKey, AdoptedBinary(aValue)); }
  int SetDictionary(const cef_string_t* aKey, cef_dictionary_value_t* aValue) {
    return Store(aKey, AdoptedDictionary(aValue));
  }
  int SetList(const cef_string_t* aKey, cef_list_value_t* aValue) { return Store(aKey, AdoptedList(aValue)); }
};

// A list index beyond this is refused: set_size and the setters grow the list.
constexpr size_t CMaxListSize = 1u << 24;

// Keeps to the rule that each slot holds a cell, null values included, since At and DeepCopy
// follow the pointers without a check. Code that adds slots must fill them.
struct TListObject : TRefCounted<TListObject, TLedgerType::ListValue> {
  cef_list_value_t FStruct{};
  std::atomic<int> FRefs{1};
  std::shared_ptr<TListData> FData;
  bool FOwned;
  bool FReadOnly;

  TListObject(std::shared_ptr<TListData> aData, bool aOwned, bool aReadOnly)
      : FData(std::move(aData)), FOwned(aOwned), FReadOnly(aReadOnly) {}
  void InstallMembers() {
    FStruct.is_valid = &TThunk<&TListObject::IsValid>::Callback;
    FStruct.is_owned = &TThunk<&TListObject::IsOwned>::Callback;
    FStruct.is_read_only = &TThunk<&TListObject::IsReadOnly>::Callback;
    FStruct.is_same = &TThunk<&TListObject::IsSame>::Callback;
    FStruct.is_equal = &TThunk<&TListObject::IsEqual>::Callback;
    FStruct.copy = &TThunk<&TListObject::Copy>::Callback;
    FStruct.set_size = &TThunk<&TListObject::SetSize>::Callback;
    // ListOf compares this member to tell our lists, so keep the two in step.
    FStruct.get_size = &TThunk<&TListObject::GetSize>::Callback;
    FStruct.clear = &TThunk<&TListObject::Clear>::Callback;
    FStruct.remove = &TThunk<&TListObject::Remove>::Callback;
    FStruct.get_type = &TThunk<&TListObject::GetType>::Callback;
    FStruct.get_value = &TThunk<&TListObject::GetValue>::Callback;
    FStruct.get_bool = &TThunk<&TListObject::GetBool>::Callback;
    FStruct.get_int = &TThunk<&TListObject::GetInt>::Callback;
    FStruct.get_double = &TThunk<&TListObject::GetDouble>::Callback;
    FStruct.get_string = &TThunk<&TListObject::GetString>::Callback;
    FStruct.get_binary = &TThunk<&TListObject::GetBinary>::Callback;
    FStruct.get_dictionary = &TThunk<&TListObject::GetDictionary>::Callback;
    FStruct.get_list = &TThunk<&TListObject::GetList>::Callback;
    FStruct.set_value = &TThunk<&TListObject::SetValue>::Callback;
    FStruct.set_null = &TThunk<&TListObject::SetNull>::Callback;
    FStruct.set_bool = &TThunk<&TListObject::SetBool>::Callback;
    FStruct.set_int = &TThunk<&TListObject::SetInt>::Callback;
    FStruct.set_double = &TThunk<&TListObject::SetDouble>::Callback;
    FStruct.set_string = &TThunk<&TListObject::SetString>::Callback;
    FStruct.set_binary = &TThunk<&TListObject::SetBinary>::Callback;
    FStruct.set_dictionary = &TThunk<&TListObject::SetDictionary>::Callback;
    FStruct.set_list = &TThunk<&TListObject::SetList>::Callback;
  }
  const TValueNode* At(size_t aIndex) const {
    // An index out of range gives null, which the readers turn into their default, so reading past
    // the end neither fails nor grows the list.
    return aIndex < FData->FEntries.size() ? &FData->FEntries[aIndex]->FNode : nullptr;
  }
  int IsValid() { return 1; }
  int IsOwned() { return FOwned ? 1 : 0; }
  int IsReadOnly() { return FReadOnly ? 1 : 0; }
  int IsSame(cef_list_value_t* aThat) {
    TAdopted that(aThat);
    return ListOf(aThat) == FData ? 1 : 0;
  }
  int IsEqual(cef_list_value_t* aThat) {
    TAdopted that(aThat);
    const auto other = ListOf(aThat);
    return other != nullptr && DeepEqual(TValueNode(other), TValueNode(FData)) ? 1 : 0;
  }
  cef_list_value_t* Copy() {
    return NewList(std::get<std::shared_ptr<TListData>>(DeepCopy(TValueNode(FData))), false, false);
  }
  int SetSize(size_t aSize) {
    if (FReadOnly || aSize > CMaxListSize) return 0;
    const size_t old = FData->FEntries.size();
    FData->FEntries.resize(aSize);
    // resize leaves null pointers in the new slots, so each gets a cell of its own with the null
    // value. Growing from 2 to 5 fills 2, 3 and 4; when shrinking from 5 to 1 the loop doesn't run
    // and the tail is dropped.
    for (size_t i = old; i < aSize; ++i) FData->FEntries[i] = std::make_shared<TValueCell>();
    return 1;
  }
  size_t GetSize() { return FData->FEntries.size(); }
  int Clear() {
    if (FReadOnly) return 0;
    FData->FEntries.clear();
    return 1;
  }
  int Remove(size_t aIndex) {
    if (FReadOnly || aIndex >= FData->FEntries.size()) return 0;
    // Later elements move down by one: after removing index 1 from [a, b, c], c is at 1. The cells
    // themselves move along, so a view of c still points at c.
    FData->FEntries.erase(FData->FEntries.begin() + static_cast<std::ptrdiff_t>(aIndex));
    return 1;
  }
  cef_value_type_t GetType(size_t aIndex) {
    const TValueNode* node = At(aIndex);
    return node != nullptr ? TypeOf(*node) : VTYPE_INVALID;
  }
  cef_value_t* GetValue(size_t aIndex) {
    return aIndex < FData->FEntries.size() ? NewValue(FData->FEntries[aIndex], true, FReadOnly) : nullptr;
  }
  int GetBool(size_t aIndex) { return NodeBool(At(aIndex)); }
  int GetInt(size_t aIndex) { return NodeInt(At(aIndex)); }
  double GetDouble(size_t aIndex) { return NodeDouble(At(aIndex)); }
  cef_string_userfree_t GetString(size_t aIndex) { return NodeString(At(aIndex)); }
  cef_binary_value_t* GetBinary(size_t aIndex) { return NodeBinary(At(aIndex)); }
  cef_dictionary_value_t* GetDictionary(size_t aIndex) { return NodeDictionary(At(aIndex), FReadOnly); }
  cef_list_value_t* GetList(size_t aIndex) { return NodeList(At(aIndex), FReadOnly); }
  // A setter past the end grows the list with nulls.
  int Store(size_t aIndex, std::optional<TValueNode> aNode) {
    // All refusals come before the list grows, so a failed set leaves its size as it was. The
    // highest index accepted is 16777215, for which the size becomes exactly CMaxListSize. The
    // bound also keeps aIndex + 1 from overflowing.
    if (FReadOnly || !aNode || aIndex >= CMaxListSize) return 0;
    // Setting index 3 of an empty list makes the size 4, with nulls at 0, 1 and 2 and the new
    // value at 3.
    if (aIndex >= FData->FEntries.size() && SetSize(aIndex + 1) == 0) return 0;
    // Replaces the cell, as the dictionary does, so a view taken earlier of this index stays with
    // the old value.
    FData->FEntries[aIndex] = std::make_shared<TValueCell>(TValueCell{std::move(*aNode)});
    return 1;
  }
  int SetValue(size_t aIndex, cef_value_t* aValue) { return Store(aIndex, AdoptedValue(aValue)); }
  int SetNull(size_t aIndex) { return Store(aIndex, TValueNode()); }
  int SetBool(size_t aIndex, int aValue) { return Store(aIndex, TValueNode(aValue != 0)); }
  int SetInt(size_t aIndex, int aValue) { return Store(aIndex, TValueNode(aValue)); }
  int SetDouble(size_t aIndex, double aValue) { return Store(aIndex, TValueNode(aValue)); }
  int SetString(size_t aIndex, const cef_string_t* aValue) { return Store(aIndex, TValueNode(ToQString(aValue))); }
  int SetBinary(size_t aIndex, cef_binary_value_t* aValue) { return Store(aIndex, AdoptedBinary(aValue)); }
  int SetDictionary(size_t aIndex, cef_dictionary_value_t* aValue) {
    return Store(aIndex, AdoptedDictionary(aValue));
  }
  int SetList(size_t aIndex, cef_list_value_t* aValue) { return Store(aIndex, AdoptedList(aValue)); }
};

// Whether a structure handed in is one of ours of that kind: its members are ours.
template <class TObject, class TStruct, class TMember>
TObject* OursOrNull(TStruct* aStruct, TMember TStruct::*aMember, TMember aOurs) {
  // The null test must come before the member is read. A structure made elsewhere has another
  // callback in this member and gives null, so its memory is not taken for one of our objects.
  return aStruct != nullptr && aStruct->*aMember == aOurs ? reinterpret_cast<TObject*>(aStruct) : nullptr;
}

}  // namespace

// The pointer must not be null, here and in the three functions below, as the methods follow it
// without a check. The caller receives the first reference.
cef_value_t* NewValue(std::shared_ptr<TValueCell> aCell, bool aOwned, bool aReadOnly) {
  return TValueObject::Create(std::move(aCell), aOwned, aReadOnly);
}
cef_dictionary_value_t* NewDictionary(std::shared_ptr<TDictData> aData, bool aOwned, bool aReadOnly) {
  return TDictionaryObject::Create(std::move(aData), aOwned, aReadOnly);
}
cef_list_value_t* NewList(std::shared_ptr<TListData> aData, bool aOwned, bool aReadOnly) {
  return TListObject::Create(std::move(aData), aOwned, aReadOnly);
}
cef_binary_value_t* NewBinary(std::shared_ptr<TBinaryData> aData, bool aOwned) {
  return TBinaryObject::Create(std::move(aData), aOwned);
}

// Returns a shared pointer and not a bare one, so the data outlives the structure if its last
// reference goes while the result is in use.
std::shared_ptr<TValueCell> CellOf(cef_value_t* aValue) {
  auto* object = OursOrNull<TValueObject>(aValue, &cef_value_t::get_type,
                                          &TThunk<&TValueObject::GetType>::Callback<cef_value_t>);
  return object != nullptr ? object->FCell : nullptr;
}
std::shared_ptr<TDictData> DictOf(cef_dictionary_value_t* aDictionary) {
  auto* object = OursOrNull<TDictionaryObject>(aDictionary, &cef_dictionary_value_t::get_size,
                                               &TThunk<&TDictionaryObject::GetSize>::Callback<cef_dictionary_value_t>);
  return object != nullptr ? object->FData : nullptr;
}
std::shared_ptr<TListData> ListOf(cef_list_value_t* aList) {
  auto* object = OursOrNull<TListObject>(aList, &cef_list_value_t::get_size,
                                         &TThunk<&TListObject::GetSize>::Callback<cef_list_value_t>);
  return object != nullptr ? object->FData : nullptr;
}
std::shared_ptr<TBinaryData> BinaryOf(cef_binary_value_t* aBinary) {
  auto* object = OursOrNull<TBinaryObject>(aBinary, &cef_binary_value_t::get_size,
                                           &TThunk<&TBinaryObject::GetSize>::Callback<cef_binary_value_t>);
  return object != nullptr ? object->FData : nullptr;
}

}  // namespace cef

// A binary value refuses more than this: it is copied whole at every read.
constexpr size_t CMaxBinarySize = size_t{1} << 30;

CEF_EXPORT cef_value_t* cef_value_create(void) {
  // A default cell holds monostate, so a fresh value is of type VTYPE_NULL until something is set.
  // It is unowned and writable.
  return cef::NewValue(std::make_shared<cef::TValueCell>(), false, false);
}
CEF_EXPORT cef_binary_value_t* cef_binary_value_create(const void* data, size_t data_size) {
  // Empty input gives null and not an empty binary, so callers must be ready for a null result.
  // The limit is 1073741824 bytes, which also makes the cast to the signed qsizetype below fit.
  if (data == nullptr || data_size == 0 || data_size > CMaxBinarySize) return nullptr;
  auto bytes = std::make_shared<cef::TBinaryData>();
  // This constructor copies the bytes, so the caller may free or reuse the buffer as soon as the
  // call returns.
  bytes->FBytes = QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(data_size));
  return cef::NewBinary(std::move(bytes), false);
}
CEF_EXPORT cef_dictionary_value_t* cef_dictionary_value_create(void) {
  return cef::NewDictionary(std::make_shared<cef::TDictData>(), false, false);
}
CEF_EXPORT cef_list_value_t* cef_list_value_create(void) {
  return cef::NewList(std::make_shared<cef::TListData>(), false, false);
}
