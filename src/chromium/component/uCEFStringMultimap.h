#pragma once
// A runtime string multimap the program owns: request and response header maps.
// Every operation answers its default while there is no runtime map.
#include <QString>

#include <cstddef>

#include "chromium/wrappers/uCEFComponentInterfaces.h"

class TCefCustomStringMultimap : public TInterfacedObject, public virtual ICefStringMultimap {
 public:
  [[nodiscard]] cef_string_multimap_t GetHandle() const override { return FHandle; }
  [[nodiscard]] std::size_t GetSize() const;
  [[nodiscard]] std::size_t FindCount(const QString& aKey) const;
  // The value aValueIndex of aKey; empty when there is none.
  [[nodiscard]] QString GetValueOfKey(const QString& aKey, std::size_t aValueIndex) const;
  [[nodiscard]] QString GetKey(std::size_t aIndex) const;
  [[nodiscard]] QString GetValue(std::size_t aIndex) const;
  [[nodiscard]] bool Append(const QString& aKey, const QString& aValue);
  void Clear();

 protected:
  TCefCustomStringMultimap() = default;
  cef_string_multimap_t FHandle = nullptr;
};

// Allocates its runtime map while the runtime library is loaded (else it has
// none) and frees it with the last reference.
class TCefStringMultimapOwn final : public TCefCustomStringMultimap {
 public:
  TCefStringMultimapOwn();
  ~TCefStringMultimapOwn() override;
};
