#pragma once
// The task allocator: memory that one side of a runtime boundary hands to the other,
// freed by the receiver (texts a runtime returns). Both sides use the process heap,
// so a block allocated in a runtime library is freed by its caller.
#include "platform/runtimes/com/uComTypes.h"

#include <QString>
#include <cstddef>

namespace com {

[[nodiscard]] void* CoTaskMemAlloc(std::size_t aSize);
// Frees a block of CoTaskMemAlloc; nullptr is ignored.
void CoTaskMemFree(void* aBlock);

// A zero-terminated UTF-16 copy of the text in task-allocator memory; nullptr when
// memory runs out.
[[nodiscard]] LPWSTR TaskMemText(const QString& aText);
// Takes a task-allocator text: its contents, and the block freed (nullptr: empty).
[[nodiscard]] QString TakeTaskMemText(LPWSTR aText);

}  // namespace com
