#pragma once
// Clipboard formats registered by name: the same name (in any letter case) gives
// the same number for the life of the process, from 0xC000 up as on Windows, so
// the producers and consumers of a format meet by its name.
#include <QString>

#include "platform/win/OleTypes.h"

namespace ole {

// 0 for an empty name, or when the numbers have run out.
[[nodiscard]] win::CLIPFORMAT RegisterClipboardFormatW(const QString& aName);
// The name a number was registered under; empty for a standard or unknown number.
[[nodiscard]] QString GetClipboardFormatName(win::CLIPFORMAT aFormat);

}  // namespace ole
