#pragma once
// Stream writers for the families that write into one (the drag data's file contents).
#include <QByteArray>

#include "platform/runtimes/chromium/capi/cef_stream.h"

namespace cef {

// Writes aBytes whole into aWriter (whose reference stays the caller's); the bytes
// written.
[[nodiscard]] size_t WriteAll(cef_stream_writer_t* aWriter, const QByteArray& aBytes);

}  // namespace cef
