#pragma once
// The dropped-files list (CF_HDROP): a block holding the DROPFILES header (20
// bytes: the offset of the list, the drop point, a non-client flag, a wide flag)
// and the paths, each ended by a null character, the list by one more.
#include <QStringList>
#include <cstdint>

#include "platform/ole/OleMemory.h"

namespace ole {

using HDROP = HGLOBAL;

// A block for aPaths in UTF-16; null when memory runs out.
[[nodiscard]] HDROP MakeDropFiles(const QStringList& aPaths);
// aIndex 0xFFFFFFFF: the number of paths. Otherwise the length of path aIndex in
// characters without its terminator, copied into aBuffer (cut to aSize - 1
// characters and terminated) when a buffer is given; 0 for an index past the end.
// A damaged block reads as fewer paths, never beyond its end.
std::uint32_t DragQueryFileW(HDROP aDrop, std::uint32_t aIndex, char16_t* aBuffer, std::uint32_t aSize);
// Frees the block.
void DragFinish(HDROP aDrop);

}  // namespace ole
