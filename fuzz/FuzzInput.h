#pragma once
// What most fuzz targets start from: the program's lookup tables as a fresh profile
// without its data folder has them (the system's suffix list), and the input bytes
// read as the UTF-8 text a link, a header or a file would give.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "foundation/uGlobalVarInitialization.h"

inline void CreateFuzzLookupLists() {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-fuzz-data/"));
}

inline QString FuzzInputText(const uint8_t* aData, size_t aSize) {
  return QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
}
