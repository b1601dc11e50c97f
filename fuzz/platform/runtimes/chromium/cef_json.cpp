// JSON comes from pages, render processes and DevTools: parsing must never crash,
// overrun or recurse without bound, and what parses writes back to an equal tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzCef.h"

namespace {

void RoundTrip(cef_value_t* aValue, int aWriterOptions) {
  aValue->base.add_ref(&aValue->base);
  const QString written = FuzzTake(cef_write_json(aValue, static_cast<cef_json_writer_options_t>(aWriterOptions)));
  if (written.isEmpty()) abort();  // no binary values come out of a parse
  const cef_string_t view = FuzzView(written);
  cef_value_t* again = cef_parse_json(&view, JSON_PARSER_RFC);
  if (again == nullptr) abort();
  aValue->base.add_ref(&aValue->base);  // is_equal takes this one
  if (!again->is_equal(again, aValue)) abort();
  again->base.release(&again->base);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  for (const auto options : {JSON_PARSER_RFC, JSON_PARSER_ALLOW_TRAILING_COMMAS}) {
    cef_value_t* value = cef_parse_json_buffer(aData, aSize, options);
    if (value != nullptr) {
      RoundTrip(value, JSON_WRITER_DEFAULT);
      RoundTrip(value, JSON_WRITER_PRETTY_PRINT);
      value->base.release(&value->base);
    }
  }
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const cef_string_t view = FuzzView(text);
  cef_string_t error{};
  cef_value_t* value = cef_parse_jsonand_return_error(&view, JSON_PARSER_RFC, &error);
  if ((value == nullptr) == (error.length == 0)) abort();  // an error text exactly when it failed
  if (value != nullptr) value->base.release(&value->base);
  cef_string_utf16_clear(&error);
  FuzzCheckLedger();
  return 0;
}
