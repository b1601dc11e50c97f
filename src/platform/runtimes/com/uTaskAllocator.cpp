#include "platform/runtimes/com/uTaskAllocator.h"

#include <cstdlib>
#include <cstring>

namespace com {

void* CoTaskMemAlloc(std::size_t aSize) { return std::malloc(aSize == 0 ? 1 : aSize); }

void CoTaskMemFree(void* aBlock) { std::free(aBlock); }

LPWSTR TaskMemText(const QString& aText) {
  const auto units = static_cast<std::size_t>(aText.size());
  auto* block = static_cast<char16_t*>(CoTaskMemAlloc((units + 1) * sizeof(char16_t)));
  if (!block) return nullptr;
  std::memcpy(block, aText.utf16(), units * sizeof(char16_t));
  block[units] = u'\0';
  return block;
}

QString TakeTaskMemText(LPWSTR aText) {
  if (!aText) return {};
  QString text = QString::fromUtf16(aText);
  CoTaskMemFree(aText);
  return text;
}

}  // namespace com
