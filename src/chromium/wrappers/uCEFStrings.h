#pragma once
// The program's texts against the runtime's UTF-16 string records: who frees what.
// A record the runtime lends is copied and never freed here; a user-free string is
// freed once, and only while the runtime is loaded (without it nothing is freed,
// the text reads empty).
#include <QString>

#include "platform/runtimes/chromium/capi/cef_base.h"

// The text of aRecord; empty for a null record or pointer, a length of 0 or one of
// 2^31-1 and more (no text holds that many).
[[nodiscard]] QString CefStringToText(const cef_string_t* aRecord);
// The text, then the runtime clears the record; empty and untouched without a runtime.
[[nodiscard]] QString CefStringToTextAndClear(cef_string_t* aRecord);
// The text, then the runtime frees the string; empty and not freed without a runtime.
[[nodiscard]] QString CefUserFreeStringToText(cef_string_userfree_t aString);
// A record viewing aText's characters (no copy, no destructor), valid while aText
// lives unchanged. An empty text gives length 0 and a pointer to a terminated "".
[[nodiscard]] cef_string_t TextToCefString(const QString& aText);
void InitCefString(cef_string_t& aRecord);
// Zeroes aRecord, then (a non-empty text, runtime loaded) sets it to a copy the
// runtime owns; release it with ClearCefString.
void TextToNewCefString(cef_string_t& aRecord, const QString& aText);
void ClearCefString(cef_string_t* aRecord);
// An out-string the runtime lends to a callback: cleared, then set to a runtime copy
// of aText that the runtime frees.
void CefStringSet(cef_string_t* aRecord, const QString& aText);
