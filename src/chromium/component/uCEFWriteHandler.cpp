/*
 * Passes the runtime's C write callbacks on to C++ objects, and implements one object that
 * collects the bytes in memory. The base constructor puts the static functions into the C struct;
 * each finds its object from the struct pointer and calls the virtual method, so a derived class
 * only overrides. The in-memory handler keeps its buffer and position under one lock, the position
 * never past the buffer's end: Write grows the buffer before copying, and Seek refuses a place
 * outside it.
 */
#include "chromium/component/uCEFWriteHandler.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "chromium/wrappers/uCEFExceptions.h"

namespace {

TCefWriteHandlerOwn* HandlerOf(cef_write_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefWriteHandlerOwn>(aSelf);
}

size_t CEF_CALLBACK cef_write_handler_write(cef_write_handler_t* aSelf, const void* aPtr, size_t aSize, size_t aN) {
  // The second argument is the answer when the body throws, so that no C++ exception unwinds into
  // the runtime's C caller. A pointer that yields no object gives the same 0.
  return CefCallbackBoundary("cef_write_handler_write", size_t{0}, [&]() -> size_t {
    auto* object = HandlerOf(aSelf);
    return object != nullptr ? object->Write(aPtr, aSize, aN) : 0;
  });
}

int CEF_CALLBACK cef_write_handler_seek(cef_write_handler_t* aSelf, int64_t aOffset, int aWhence) {
  return CefCallbackBoundary("cef_write_handler_seek", 0, [&] {
    auto* object = HandlerOf(aSelf);
    return object != nullptr ? object->Seek(aOffset, aWhence) : 0;
  });
}

int64_t CEF_CALLBACK cef_write_handler_tell(cef_write_handler_t* aSelf) {
  return CefCallbackBoundary("cef_write_handler_tell", int64_t{0}, [&]() -> int64_t {
    auto* object = HandlerOf(aSelf);
    return object != nullptr ? object->Tell() : 0;
  });
}

int CEF_CALLBACK cef_write_handler_flush(cef_write_handler_t* aSelf) {
  return CefCallbackBoundary("cef_write_handler_flush", 0, [&] {
    auto* object = HandlerOf(aSelf);
    return object != nullptr ? object->Flush() : 0;
  });
}

int CEF_CALLBACK cef_write_handler_may_block(cef_write_handler_t* aSelf) {
  return CefCallbackBoundary("cef_write_handler_may_block", 0, [&] {
    auto* object = HandlerOf(aSelf);
    return object != nullptr && object->MayBlock() ? 1 : 0;
  });
}

}  // namespace

TCefWriteHandlerOwn::TCefWriteHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_write_handler_t)) {
  auto* data = Data<cef_write_handler_t>();
  data->write = cef_write_handler_write;
  data->seek = cef_write_handler_seek;
  data->tell = cef_write_handler_tell;
  data->flush = cef_write_handler_flush;
  data->may_block = cef_write_handler_may_block;
}

TCefBytesWriteHandler::TCefBytesWriteHandler(std::uint64_t aGrow) : FGrow(aGrow) {
  // The buffer starts one growth step long and zero-filled, so GetDataSize answers aGrow before
  // anything is written. With a step of 0 it starts empty and grows by each write's own byte
  // count.
  FBuffer.resize(static_cast<std::size_t>(aGrow));
}

std::size_t TCefBytesWriteHandler::Write(const void* aPtr, std::size_t aSize, std::size_t aN) {
  // Dividing tests the product without overflowing; an aSize of 0 must skip the division.
  if (aSize != 0 && aN > std::numeric_limits<std::size_t>::max() / aSize) return 0;
  const std::size_t bytes = aSize * aN;
  if (bytes != 0 && aPtr == nullptr) return 0;
  const std::lock_guard lock(FLock);
  // Grown only when the bytes do not fit: an exact fit leaves the buffer as it is,
  // so a buffer made for a known size ends exactly full.
  if (FOffset + bytes > FBuffer.size()) {
    // Always enough, as the position is at most the size: with 100 bytes, position 90, a step of
    // 64 and 20 bytes to write, 110 does not fit and the buffer becomes 164.
    const std::uint64_t newSize = FBuffer.size() + std::max<std::uint64_t>(FGrow, bytes);
    // A buffer the heap cannot give throws before anything changed; the runtime's
    // call then answers 0 items at its boundary.
    FBuffer.resize(static_cast<std::size_t>(newSize));
  }
  if (bytes != 0) std::memcpy(FBuffer.data() + FOffset, aPtr, bytes);
  FOffset += bytes;
  return aN;
}

int TCefBytesWriteHandler::Seek(std::int64_t aOffset, int aWhence) {
  const std::lock_guard lock(FLock);
  const auto size = static_cast<std::int64_t>(FBuffer.size());
  std::int64_t target = 0;
  switch (aWhence) {
    case 0:
      target = aOffset;
      break;
    case 1:
      // Only the upper side can overflow, because the position is never negative; a sum below 0 is
      // refused after the switch.
      if (aOffset > std::numeric_limits<std::int64_t>::max() - static_cast<std::int64_t>(FOffset)) return -1;
      target = static_cast<std::int64_t>(FOffset) + aOffset;
      break;
    case 2: {
      // The minimum has no positive counterpart, so negating it would overflow. In a buffer of 100
      // bytes, 10 and -10 both lead to 90.
      if (aOffset == std::numeric_limits<std::int64_t>::min()) return -1;
      target = size - (aOffset < 0 ? -aOffset : aOffset);
      break;
    }
    default:
      return -1;
  }
  if (target < 0 || target > size) return -1;
  FOffset = static_cast<std::uint64_t>(target);
  return 0;
}

std::int64_t TCefBytesWriteHandler::Tell() {
  const std::lock_guard lock(FLock);
  return static_cast<std::int64_t>(FOffset);
}
