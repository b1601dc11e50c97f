// Strings, string lists, maps and multimaps, time and the ledger's own exports.
#include <gtest/gtest.h>

#include <cwchar>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/CefTestStrings.h"
#include "support/CefLedgerFixture.h"

namespace {

// Calls the C string, container, time and ledger functions directly and checks their return codes
// and results. Input goes in through View, which lends a QString's own buffer, so the QString has
// to outlive the struct made from it. Results land in zeroed structs that are often reused for
// several reads and cleared at the end. The ledger's counts are compared with absolute numbers, so
// a test must give back what it allocates.
class CefStrings : public TCefLedgerFixture {};

TEST_F(CefStrings, SetCopiesOrViewsAndClearFreesOnlyWhatItOwns) {
  const QString text = QStringLiteral("Grüße €");
  cef_string_t copy{};
  // With 1 as the last argument the text goes into a new buffer, and dtor is set so that clear can
  // free it.
  ASSERT_EQ(cef_string_utf16_set(View(text).str, text.size(), &copy, 1), 1);
  EXPECT_NE(copy.str, View(text).str);
  EXPECT_NE(copy.dtor, nullptr);
  EXPECT_EQ(Text(copy), text);
  cef_string_t view{};
  // With 0 the struct only borrows the QString's buffer: dtor stays null, and text must live as
  // long as view.
  ASSERT_EQ(cef_string_utf16_set(View(text).str, text.size(), &view, 0), 1);
  EXPECT_EQ(view.str, View(text).str);
  EXPECT_EQ(view.dtor, nullptr);
  // Equality goes by content, since the two structs point to different buffers here.
  EXPECT_EQ(cef_string_utf16_cmp(&copy, &view), 0);
  cef_string_utf16_clear(&view);  // a view: nothing is freed
  cef_string_utf16_clear(&copy);
  EXPECT_EQ(copy.str, nullptr);
  EXPECT_EQ(copy.length, 0u);
}

TEST_F(CefStrings, EmptyIsEmptyWhateverThePointer) {
  cef_char16_t terminator = 0;
  // An empty string can arrive as a null pointer or as a real pointer with length 0; both must
  // compare equal and be accepted by a list.
  const cef_string_t nullForm{nullptr, 0, nullptr};
  const cef_string_t pointerForm{&terminator, 0, nullptr};
  EXPECT_EQ(cef_string_utf16_cmp(&nullForm, &pointerForm), 0);
  cef_string_list_t list = cef_string_list_alloc();
  cef_string_list_append(list, &nullForm);
  cef_string_list_append(list, &pointerForm);
  cef_string_t value{};
  // The return value says that index 1 exists, not that its text is non-empty, so an empty item
  // still gives 1.
  ASSERT_EQ(cef_string_list_value(list, 1, &value), 1);
  EXPECT_EQ(value.length, 0u);
  cef_string_utf16_clear(&value);
  cef_string_list_free(list);
}

TEST_F(CefStrings, ConversionsRoundTripNonAscii) {
  // Mixes UTF-8 sequences of one, two, three and four bytes: 15 bytes in all, which become 10
  // UTF-16 units.
  const char* utf8 = "na\xc3\xafve \xe2\x82\xac \xf0\x9f\x98\x80";
  cef_string_utf16_t utf16{};
  ASSERT_EQ(cef_string_utf8_to_utf16(utf8, std::strlen(utf8), &utf16), 1);
  EXPECT_EQ(Text(utf16), QString::fromUtf8(utf8));
  cef_string_wide_t wide{};
  ASSERT_EQ(cef_string_utf16_to_wide(utf16.str, utf16.length, &wide), 1);
  // Nine holds where wchar_t has 32 bits, as on Linux; with 16 bits it would be 10.
  EXPECT_EQ(wide.length, 9u);  // the emoji is one wide character, two UTF-16 units
  cef_string_utf8_t back{};
  ASSERT_EQ(cef_string_wide_to_utf8(wide.str, wide.length, &back), 1);
  EXPECT_EQ(std::string(back.str, back.length), utf8);
  cef_string_utf16_t upper{};
  ASSERT_EQ(cef_string_utf16_to_upper(utf16.str, utf16.length, &upper), 1);
  // Qt's result is the reference. The text has a lower-case ï, so a conversion that changed only
  // ASCII letters would fail.
  EXPECT_EQ(Text(upper), QString::fromUtf8(utf8).toUpper());
  cef_string_utf16_t ascii{};
  ASSERT_EQ(cef_string_ascii_to_utf16("plain", 5, &ascii), 1);
  EXPECT_EQ(Text(ascii), "plain");
  // The wide and UTF-8 structs are types of their own with their own clear functions, so they
  // can't join this loop.
  for (cef_string_utf16_t* s : {&utf16, &upper, &ascii}) cef_string_utf16_clear(s);
  cef_string_wide_clear(&wide);
  cef_string_utf8_clear(&back);
}

TEST_F(CefStrings, CompareOrdersByCodeUnits) {
  const QString a = "abc", b = "abd", prefix = "ab";
  const cef_string_t va = View(a), vb = View(b), vp = View(prefix);
  // Only the sign matters. "abc" and "abd" differ at the third unit; where the shared units are
  // equal, as with "ab" and "abc", the shorter text comes first.
  EXPECT_LT(cef_string_utf16_cmp(&va, &vb), 0);
  EXPECT_GT(cef_string_utf16_cmp(&vb, &va), 0);
  EXPECT_LT(cef_string_utf16_cmp(&vp, &va), 0);
}

TEST_F(CefStrings, UserFreeStringsAreCountedUntilFreed) {
  cef_string_userfree_t first = cef_string_userfree_utf16_alloc();
  cef_string_userfree_utf8_t second = cef_string_userfree_utf8_alloc();
  cef_string_userfree_wide_t third = cef_string_userfree_wide_alloc();
  const QString text = "kept";
  ASSERT_EQ(cef_string_utf16_set(View(text).str, text.size(), first, 1), 1);
  // The three character widths share one ledger name, so one of each makes 3. The text copied into
  // first adds nothing to this count.
  EXPECT_EQ(quill_cef_ledger_outstanding("cef_string_userfree_t"), 3);
  cef_string_userfree_utf16_free(first);
  cef_string_userfree_utf8_free(second);
  cef_string_userfree_wide_free(third);
  EXPECT_EQ(quill_cef_ledger_outstanding("cef_string_userfree_t"), 0);
}

TEST_F(CefStrings, ListAppendsReadsCopiesAndClears) {
  cef_string_list_t list = cef_string_list_alloc();
  // These QStrings are gone once the loop ends, yet "zwei" is read back later, so append has to
  // copy the text rather than keep the view.
  for (const QString& item : {QString("one"), QString("zwei"), QString("trois")}) {
    const cef_string_t view = View(item);
    cef_string_list_append(list, &view);
  }
  cef_string_list_t copy = cef_string_list_copy(list);
  // Clearing the source before reading the copy shows that the two lists share no items.
  cef_string_list_clear(list);
  EXPECT_EQ(cef_string_list_size(list), 0u);
  ASSERT_EQ(cef_string_list_size(copy), 3u);
  cef_string_t value{};
  ASSERT_EQ(cef_string_list_value(copy, 1, &value), 1);
  EXPECT_EQ(Text(value), "zwei");
  // Valid indexes are 0 to 2, so 3, one past the end, is refused with 0.
  EXPECT_EQ(cef_string_list_value(copy, 3, &value), 0);
  cef_string_utf16_clear(&value);
  cef_string_list_free(list);
  cef_string_list_free(copy);
}

TEST_F(CefStrings, MapKeepsKeysUnique) {
  cef_string_map_t map = cef_string_map_alloc();
  const QString key = "Accept", first = "text/html", second = "*/*";
  const cef_string_t vk = View(key), v1 = View(first), v2 = View(second);
  EXPECT_EQ(cef_string_map_append(map, &vk, &v1), 1);
  EXPECT_EQ(cef_string_map_append(map, &vk, &v2), 0);
  EXPECT_EQ(cef_string_map_size(map), 1u);
  cef_string_t value{};
  ASSERT_EQ(cef_string_map_find(map, &vk, &value), 1);
  EXPECT_EQ(Text(value), first);
  ASSERT_EQ(cef_string_map_key(map, 0, &value), 1);
  EXPECT_EQ(Text(value), key);
  // The refused append left one entry, so index 1 is already out of range.
  EXPECT_EQ(cef_string_map_value(map, 1, &value), 0);
  cef_string_utf16_clear(&value);
  cef_string_map_free(map);
}

TEST_F(CefStrings, MultimapAfterOneAppendAndAfterClear) {
  cef_string_multimap_t map = cef_string_multimap_alloc();
  const QString key = "Set-Cookie", value = "a=1";
  const cef_string_t vk = View(key), vv = View(value);
  ASSERT_EQ(cef_string_multimap_append(map, &vk, &vv), 1);
  EXPECT_EQ(cef_string_multimap_size(map), 1u);
  EXPECT_EQ(cef_string_multimap_find_count(map, &vk), 1u);
  cef_string_t read{};
  ASSERT_EQ(cef_string_multimap_key(map, 0, &read), 1);
  EXPECT_EQ(Text(read), key);
  ASSERT_EQ(cef_string_multimap_value(map, 0, &read), 1);
  EXPECT_EQ(Text(read), value);
  // Clear removes the entries but keeps the map itself, which still has to be freed.
  cef_string_multimap_clear(map);
  EXPECT_EQ(cef_string_multimap_size(map), 0u);
  cef_string_utf16_clear(&read);
  cef_string_multimap_free(map);
}

TEST_F(CefStrings, MultimapEnumeratesTheValuesOfOneKeyInOrder) {
  cef_string_multimap_t map = cef_string_multimap_alloc();
  const QString key = "Accept", other = "Host";
  const QString values[] = {"a", "b", "c"};
  const cef_string_t vk = View(key), vo = View(other);
  // Appends alternate between the two keys, so the values of "Accept" don't lie next to each other
  // in order of arrival.
  for (const QString& v : values) {
    const cef_string_t vv = View(v);
    ASSERT_EQ(cef_string_multimap_append(map, &vk, &vv), 1);
    ASSERT_EQ(cef_string_multimap_append(map, &vo, &vv), 1);
  }
  EXPECT_EQ(cef_string_multimap_find_count(map, &vk), 3u);
  cef_string_t read{};
  // The index counts within one key's values: 2 gives "c", although that was the fifth pair
  // appended to the map.
  ASSERT_EQ(cef_string_multimap_enumerate(map, &vk, 2, &read), 1);
  EXPECT_EQ(Text(read), "c");
  EXPECT_EQ(cef_string_multimap_enumerate(map, &vk, 3, &read), 0);
  cef_string_utf16_clear(&read);
  cef_string_multimap_free(map);
}

TEST_F(CefStrings, ContainersAreCountedUntilFreed) {
  cef_string_list_t list = cef_string_list_alloc();
  cef_string_map_t map = cef_string_map_alloc();
  cef_string_multimap_t multimap = cef_string_multimap_alloc();
  // A null name asks for the total over all types.
  EXPECT_EQ(quill_cef_ledger_outstanding(nullptr), 3);
  char* report = quill_cef_ledger_report();
  // The report has one line per type, with name, space and count; the match is exact, so line
  // order counts too.
  EXPECT_STREQ(report, "cef_string_list_t 1\ncef_string_map_t 1\ncef_string_multimap_t 1\n");
  // The ledger allocated this text, so it goes back through the ledger's own function.
  quill_cef_ledger_free_text(report);
  cef_string_list_free(list);
  cef_string_map_free(map);
  cef_string_multimap_free(multimap);
}

TEST_F(CefStrings, TimeRoundTripsAndMeasures) {
  cef_time_t time{};
  ASSERT_EQ(cef_time_from_timet(951782400, &time), 1);  // 2000-02-29 00:00:00 UTC, a Tuesday
  EXPECT_EQ(time.year, 2000);
  EXPECT_EQ(time.month, 2);
  EXPECT_EQ(time.day_of_month, 29);
  // Days count from Sunday as 0, which makes Tuesday 2.
  EXPECT_EQ(time.day_of_week, 2);
  time_t back = 0;
  ASSERT_EQ(cef_time_to_timet(&time, &back), 1);
  EXPECT_EQ(back, 951782400);
  cef_time_t later{};
  // A quarter is exact in binary, so the fraction gives 250 ms with no rounding, and the way back
  // below can be compared closely.
  ASSERT_EQ(cef_time_from_doublet(951782400.25, &later), 1);
  EXPECT_EQ(later.millisecond, 250);
  long long delta = 0;
  // The delta is the second time minus the first, in milliseconds.
  ASSERT_EQ(cef_time_delta(&time, &later, &delta), 1);
  EXPECT_EQ(delta, 250);
  double seconds = 0;
  ASSERT_EQ(cef_time_to_doublet(&later, &seconds), 1);
  EXPECT_DOUBLE_EQ(seconds, 951782400.25);
  // Starts from a valid time and changes one field, so the failure can only come from month 13.
  cef_time_t invalid = time;
  invalid.month = 13;
  EXPECT_EQ(cef_time_to_timet(&invalid, &back), 0);
  // A finite number whose year is far too large for the struct must be refused, not wrapped.
  EXPECT_EQ(cef_time_from_doublet(1e300, &time), 0);
  cef_time_t now{};
  ASSERT_EQ(cef_time_now(&now), 1);
  EXPECT_GE(now.year, 2024);
}

TEST_F(CefStrings, TheRuntimeHoldsAndGivesBackAReference) {
  cef_value_t* value = cef_value_create();
  // The ledger takes a reference of its own. With the one from create that makes 2, so the count
  // is of references, not objects.
  ASSERT_EQ(quill_cef_ledger_hold(&value->base), 1);
  EXPECT_EQ(quill_cef_ledger_outstanding("cef_value_t"), 2);
  EXPECT_EQ(value->base.has_one_ref(&value->base), 0);
  // Gives up the test's reference only; value stays usable below because the ledger still holds
  // the other one.
  Release(value);
  EXPECT_EQ(quill_cef_ledger_held_count(), 1);
  EXPECT_EQ(quill_cef_ledger_release_held(&value->base), 1);  // frees it
  EXPECT_EQ(quill_cef_ledger_held_count(), 0);
  EXPECT_EQ(quill_cef_ledger_hold(nullptr), 0);
}

TEST_F(CefStrings, ApiHashesAndSmallFamilies) {
  for (int entry = 0; entry < 3; ++entry) {
    ASSERT_NE(cef_api_hash(entry), nullptr);
    EXPECT_GT(std::strlen(cef_api_hash(entry)), 0u);
  }
  // Entries 0 to 2 have a hash; the first index past them gives null, so callers must check before
  // reading the text.
  EXPECT_EQ(cef_api_hash(3), nullptr);
  // The EV bit is information, not an error; adding the invalid date bit is what turns the status
  // into one.
  EXPECT_EQ(cef_is_cert_status_error(CERT_STATUS_IS_EV), 0);
  EXPECT_EQ(cef_is_cert_status_error(static_cast<cef_cert_status_t>(CERT_STATUS_DATE_INVALID | CERT_STATUS_IS_EV)), 1);
  // In CEF, -1 means that this is not a secondary process and the caller should carry on as the
  // browser process.
  EXPECT_EQ(cef_execute_process(nullptr, nullptr, nullptr), -1);
  EXPECT_NE(cef_get_current_platform_thread_id(), 0u);
}

}  // namespace
