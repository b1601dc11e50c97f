#include "platform/ole/DropFiles.h"

#include <QList>
#include <algorithm>
#include <cstring>

namespace ole {
namespace {

constexpr std::uint32_t CHeaderSize = 20;

// The paths of a block, read within its size; a path that runs to the end of
// the block without a terminator is left out.
QList<QStringView> Paths(const char16_t* aText, std::size_t aChars) {
  QList<QStringView> paths;
  std::size_t start = 0;
  for (std::size_t i = 0; i < aChars; ++i) {
    if (aText[i] != u'\0') continue;
    if (i == start) break;  // the list's own terminator
    paths.append(QStringView(aText + start, static_cast<qsizetype>(i - start)));
    start = i + 1;
  }
  return paths;
}

}  // namespace

HDROP MakeDropFiles(const QStringList& aPaths) {
  std::size_t chars = 1;
  for (const QString& path : aPaths) chars += static_cast<std::size_t>(path.size()) + 1;
  HDROP drop = GlobalAlloc(GHND, CHeaderSize + chars * sizeof(char16_t));
  if (drop == nullptr) return nullptr;
  auto* bytes = static_cast<std::byte*>(GlobalLock(drop));
  const std::uint32_t offset = CHeaderSize;
  const std::uint32_t wide = 1;
  std::memcpy(bytes, &offset, sizeof offset);
  std::memcpy(bytes + 16, &wide, sizeof wide);
  auto* text = reinterpret_cast<char16_t*>(bytes + CHeaderSize);
  for (const QString& path : aPaths) {
    std::memcpy(text, path.utf16(), static_cast<std::size_t>(path.size()) * sizeof(char16_t));
    text += path.size() + 1;  // the block came zeroed: the terminator is there
  }
  GlobalUnlock(drop);
  return drop;
}

std::uint32_t DragQueryFileW(HDROP aDrop, std::uint32_t aIndex, char16_t* aBuffer, std::uint32_t aSize) {
  const std::size_t size = GlobalSize(aDrop);
  if (size < CHeaderSize) return 0;
  const auto* bytes = static_cast<const std::byte*>(GlobalLock(aDrop));
  std::uint32_t offset = 0;
  std::uint32_t wide = 0;
  std::memcpy(&offset, bytes, sizeof offset);
  std::memcpy(&wide, bytes + 16, sizeof wide);
  std::uint32_t result = 0;
  // Only wide lists are made here; a list of 8-bit paths reads as empty.
  if (wide != 0 && offset >= CHeaderSize && offset < size) {
    // Copied out so that an odd offset still reads aligned characters.
    QList<char16_t> chars((size - offset) / sizeof(char16_t));
    std::memcpy(chars.data(), bytes + offset, static_cast<std::size_t>(chars.size()) * sizeof(char16_t));
    const QList<QStringView> paths = Paths(chars.constData(), static_cast<std::size_t>(chars.size()));
    if (aIndex == 0xFFFFFFFFu) {
      result = static_cast<std::uint32_t>(paths.size());
    } else if (aIndex < static_cast<std::uint32_t>(paths.size())) {
      const QStringView path = paths.at(aIndex);
      result = static_cast<std::uint32_t>(path.size());
      if (aBuffer != nullptr && aSize > 0) {
        const std::uint32_t copied = std::min(result, aSize - 1);
        std::memcpy(aBuffer, path.utf16(), copied * sizeof(char16_t));
        aBuffer[copied] = u'\0';
        result = copied;
      }
    }
  }
  GlobalUnlock(aDrop);
  return result;
}

void DragFinish(HDROP aDrop) { GlobalFree(aDrop); }

}  // namespace ole
