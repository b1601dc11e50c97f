// URLs come from pages and the address bar: parsing must never crash, and a URL
// made from parsed parts parses again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzCef.h"

namespace {

void ClearParts(cef_urlparts_t& aParts) {
  for (cef_string_t* s : {&aParts.url, &aParts.scheme, &aParts.username, &aParts.password, &aParts.host,
                          &aParts.port, &aParts.origin, &aParts.path, &aParts.query, &aParts.fragment}) {
    cef_string_utf16_clear(s);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const cef_string_t view = FuzzView(text);
  cef_urlparts_t parts{};
  if (cef_parse_url(&view, &parts)) {
    cef_string_t whole = parts.url;
    parts.url = cef_string_t{};  // build from the parts, not the whole address
    cef_string_t made{};
    if (cef_create_url(&parts, &made)) {
      cef_urlparts_t again{};
      if (!cef_parse_url(&made, &again)) abort();
      ClearParts(again);
    }
    cef_string_utf16_clear(&made);
    cef_string_utf16_clear(&whole);
  }
  ClearParts(parts);
  (void)FuzzTake(cef_format_url_for_security_display(&view));
  (void)FuzzTake(cef_get_mime_type(&view));
  cef_string_list_t extensions = cef_string_list_alloc();
  cef_get_extensions_for_mime_type(&view, extensions);
  cef_string_list_free(extensions);
  FuzzCheckLedger();
  return 0;
}
