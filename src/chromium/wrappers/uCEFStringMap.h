#pragma once
// The runtime's string maps: opaque handles managed by its exports. Only the owned
// form exists; TCefStringMapOwn allocates its handle and frees it once.
#include <QString>
#include <cstddef>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_base.h"

class ICefStringMap : public virtual IInterface {
 public:
  [[nodiscard]] virtual cef_string_map_t GetHandle() const = 0;
  [[nodiscard]] virtual std::size_t GetSize() const = 0;
  // The value of aKey; empty when it is not there, as for an empty value.
  [[nodiscard]] virtual QString Find(const QString& aKey) const = 0;
  [[nodiscard]] virtual QString GetKey(std::size_t aIndex) const = 0;
  [[nodiscard]] virtual QString GetValue(std::size_t aIndex) const = 0;
  [[nodiscard]] virtual bool Append(const QString& aKey, const QString& aValue) = 0;
  virtual void Clear() = 0;

 protected:
  ~ICefStringMap() = default;
};

class TCefCustomStringMap : public TInterfacedObject, public virtual ICefStringMap {
 public:
  cef_string_map_t GetHandle() const override { return FHandle; }
  std::size_t GetSize() const override;
  QString Find(const QString& aKey) const override;
  QString GetKey(std::size_t aIndex) const override;
  QString GetValue(std::size_t aIndex) const override;
  bool Append(const QString& aKey, const QString& aValue) override;
  void Clear() override;

 protected:
  explicit TCefCustomStringMap(cef_string_map_t aHandle) : FHandle(aHandle) {}
  ~TCefCustomStringMap() override = default;

  cef_string_map_t FHandle;
};

class TCefStringMapOwn : public TCefCustomStringMap {
 public:
  TCefStringMapOwn();
  ~TCefStringMapOwn() override;
};
