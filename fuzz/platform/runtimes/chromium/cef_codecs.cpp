// Base64 and URI escapes come from pages and DevTools: decoding must never crash or
// overrun, and what is encoded decodes to itself.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzCef.h"

// Reads the input as UTF-8 text and uses it twice: as Base64 to decode, encode and decode again,
// and as plain text to unescape directly and to carry through URI escaping and back. The
// cef_string_t views borrow the QString buffers, so each QString must outlive its view. The ledger
// check comes last because every decoded value must be released and every returned string freed by
// FuzzTake before the count can be zero.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const cef_string_t view = FuzzView(text);
  if (cef_binary_value_t* decoded = cef_base64decode(&view)) {
    const QByteArray bytes(static_cast<qsizetype>(decoded->get_size(decoded)), '\0');
    decoded->get_data(decoded, const_cast<char*>(bytes.data()), static_cast<size_t>(bytes.size()), 0);
    decoded->base.release(&decoded->base);
    const QString encoded = FuzzTake(cef_base64encode(bytes.constData(), static_cast<size_t>(bytes.size())));
    const cef_string_t again = FuzzView(encoded);
    cef_binary_value_t* redecoded = cef_base64decode(&again);
    if (redecoded == nullptr || redecoded->get_size(redecoded) != static_cast<size_t>(bytes.size())) abort();
    redecoded->base.release(&redecoded->base);
  }
  // Steps of 3 give eleven rule masks from 0 to 30, and as their lowest bit alternates, so does
  // the UTF-8 conversion flag.
  for (int rules = 0; rules < 32; rules += 3) {
    (void)FuzzTake(cef_uridecode(&view, rules & 1, static_cast<cef_uri_unescape_rule_t>(rules)));
  }
  // A space becomes "%20" with 0 and "+" with 1; the rules below turn both back into a space.
  for (const int plus : {0, 1}) {
    const QString encoded = FuzzTake(cef_uriencode(&view, plus));
    const cef_string_t vencoded = FuzzView(encoded);
    const auto all = static_cast<cef_uri_unescape_rule_t>(UU_NORMAL | UU_SPACES | UU_PATH_SEPARATORS |
                                                          UU_URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS |
                                                          UU_REPLACE_PLUS_WITH_SPACE);
    const QString decoded = FuzzTake(cef_uridecode(&vencoded, 1, all));
    // Control characters stay escaped by design; everything else comes back.
    bool control = false;
    // One control character anywhere, such as the tab in "a\tb", exempts the whole text from the
    // comparison.
    for (const QChar c : text) control = control || c.unicode() < 0x20 || c.unicode() == 0x7f;
    if (!control && decoded != text) abort();
  }
  FuzzCheckLedger();
  return 0;
}
