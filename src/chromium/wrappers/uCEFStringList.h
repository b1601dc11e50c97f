#pragma once
// The runtime's string lists: opaque handles managed by its exports, not counted
// structures. Who frees the handle is part of the type: TCefStringListOwn allocates
// and frees its own; TCefStringListRef borrows one the runtime lends to a callback
// and never frees it.
#include <QString>
#include <QStringList>
#include <cstddef>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_base.h"

class ICefStringList : public virtual IInterface {
 public:
  [[nodiscard]] virtual cef_string_list_t GetHandle() const = 0;
  [[nodiscard]] virtual std::size_t GetSize() const = 0;
  // Empty without a handle or when the runtime has no entry there.
  [[nodiscard]] virtual QString GetValue(std::size_t aIndex) const = 0;
  virtual void Append(const QString& aValue) = 0;
  virtual void Clear() = 0;
  // A new handle with the same entries, which the caller frees; null without a handle.
  [[nodiscard]] virtual cef_string_list_t Copy() const = 0;
  // Appends every entry the runtime reads back to aStrings (not cleared first).
  virtual void CopyToStrings(QStringList* aStrings) const = 0;
  // Appends every line of aStrings in order.
  virtual void AddStrings(const QStringList& aStrings) = 0;

 protected:
  ~ICefStringList() = default;
};

class TCefCustomStringList : public TInterfacedObject, public virtual ICefStringList {
 public:
  cef_string_list_t GetHandle() const override { return FHandle; }
  std::size_t GetSize() const override;
  QString GetValue(std::size_t aIndex) const override;
  void Append(const QString& aValue) override;
  void Clear() override;
  cef_string_list_t Copy() const override;
  void CopyToStrings(QStringList* aStrings) const override;
  void AddStrings(const QStringList& aStrings) override;

 protected:
  explicit TCefCustomStringList(cef_string_list_t aHandle) : FHandle(aHandle) {}
  ~TCefCustomStringList() override = default;

  cef_string_list_t FHandle;
};

// A list of our own: allocated here, freed once when the last reference goes.
class TCefStringListOwn : public TCefCustomStringList {
 public:
  TCefStringListOwn();
  ~TCefStringListOwn() override;
};

// A list the runtime lends for the length of one callback. It never frees the
// handle, and must not be kept beyond the callback that lent it: the runtime frees
// the list when the callback returns.
class TCefStringListRef : public TCefCustomStringList {
 public:
  explicit TCefStringListRef(cef_string_list_t aHandle) : TCefCustomStringList(aHandle) {}
};
