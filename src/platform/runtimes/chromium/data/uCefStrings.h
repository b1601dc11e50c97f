#pragma once
// Conversions between the runtime's string records and QString, shared by every
// family of the library.
#include <QString>
#include <QStringList>

#include "platform/runtimes/chromium/capi/cef_base.h"

namespace cef {

// The text of a record: empty for a null record, a null pointer or length 0.
[[nodiscard]] QString ToQString(const cef_string_t* aString);
// Replaces the record's content with a copy of aText that the record owns.
void AssignString(cef_string_t* aString, const QString& aText);
// A new user-free string holding aText; the receiver frees it.
[[nodiscard]] cef_string_userfree_t NewUserFree(const QString& aText);
// A view of aText (no destructor), valid while aText lives.
[[nodiscard]] cef_string_t ViewOf(const QString& aText);

}  // namespace cef
