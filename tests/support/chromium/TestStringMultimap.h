#pragma once
// The component's header map for the binding's tests: a runtime string multimap
// allocated and freed through the binding's export table, with the entries read
// back in the runtime's order.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "chromium/wrappers/uCEFComponentInterfaces.h"

class TTestStringMultimap : public TInterfacedObject, public virtual ICefStringMultimap {
 public:
  using TEntries = QList<QPair<QString, QString>>;

  // Needs a loaded runtime; the handle is freed with this object.
  TTestStringMultimap();
  explicit TTestStringMultimap(const TEntries& aEntries);
  ~TTestStringMultimap() override;

  [[nodiscard]] cef_string_multimap_t GetHandle() const override { return FHandle; }
  [[nodiscard]] bool Append(const QString& aKey, const QString& aValue);
  // Every entry, in order.
  [[nodiscard]] TEntries Entries() const;
  // The values of aKey, in order.
  [[nodiscard]] QStringList Values(const QString& aKey) const;

 private:
  cef_string_multimap_t FHandle;
};
