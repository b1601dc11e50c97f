#include "chromium/wrappers/uCEFStringList.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// The entry at aIndex; false when the runtime has none there.
[[nodiscard]] bool ReadEntry(cef_string_list_t aHandle, std::size_t aIndex, QString& aValue) {
  cef_string_t record{};
  if (GCefExports.cef_string_list_value(aHandle, aIndex, &record) == 0) return false;
  aValue = CefStringToTextAndClear(&record);
  return true;
}

}  // namespace

std::size_t TCefCustomStringList::GetSize() const {
  return FHandle != nullptr ? GCefExports.cef_string_list_size(FHandle) : 0;
}

QString TCefCustomStringList::GetValue(std::size_t aIndex) const {
  QString value;
  if (FHandle == nullptr || !ReadEntry(FHandle, aIndex, value)) return {};
  return value;
}

void TCefCustomStringList::Append(const QString& aValue) {
  if (FHandle == nullptr) return;
  const cef_string_t value = TextToCefString(aValue);
  GCefExports.cef_string_list_append(FHandle, &value);
}

void TCefCustomStringList::Clear() {
  if (FHandle != nullptr) GCefExports.cef_string_list_clear(FHandle);
}

cef_string_list_t TCefCustomStringList::Copy() const {
  return FHandle != nullptr ? GCefExports.cef_string_list_copy(FHandle) : nullptr;
}

void TCefCustomStringList::CopyToStrings(QStringList* aStrings) const {
  if (aStrings == nullptr || FHandle == nullptr) return;
  const std::size_t size = GetSize();
  for (std::size_t index = 0; index < size; ++index) {
    QString value;
    if (ReadEntry(FHandle, index, value)) aStrings->append(value);
  }
}

void TCefCustomStringList::AddStrings(const QStringList& aStrings) {
  if (FHandle == nullptr) return;
  for (const QString& line : aStrings) Append(line);
}

TCefStringListOwn::TCefStringListOwn()
    : TCefCustomStringList(CefLibLoaded() ? GCefExports.cef_string_list_alloc() : nullptr) {}

TCefStringListOwn::~TCefStringListOwn() {
  if (FHandle != nullptr) GCefExports.cef_string_list_free(FHandle);
}
