// Requests, responses, upload bodies and their elements.
#include <gtest/gtest.h>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

namespace {

// These tests drive request, response and upload objects through their C function tables: write a
// value, read it back, compare. Ownership is the shared thread. An object passed as an argument
// gives up one reference to the callee, while a getter that returns an object hands the caller a
// reference to release. Strings go in as views of local QStrings, which therefore have to outlive
// the call, and come out through TakeText. Header maps are allocated and freed by the test on both
// the write and the read side.
class CefRequest : public TCefLedgerFixture {};

// The entries of a multimap, as "key: value" lines.
QStringList Entries(cef_string_multimap_t aMap) {
  // Keeps the map's own order and gives a repeated key one line per value, so a comparison checks
  // order and duplicates too.
  QStringList lines;
  for (size_t i = 0; i < cef_string_multimap_size(aMap); ++i) {
    cef_string_t key{}, value{};
    EXPECT_TRUE(cef_string_multimap_key(aMap, i, &key));
    EXPECT_TRUE(cef_string_multimap_value(aMap, i, &value));
    lines << Text(key) + ": " + Text(value);
    // The map writes each key and value into a string this function has to clear, once Text has
    // made a QString of it.
    cef_string_utf16_clear(&key);
    cef_string_utf16_clear(&value);
  }
  return lines;
}

// A failed ASSERT_TRUE leaves only this helper; the calling test runs on with the entry missing.
void Append(cef_string_multimap_t aMap, const QString& aKey, const QString& aValue) {
  const cef_string_t key = View(aKey), value = View(aValue);
  ASSERT_TRUE(cef_string_multimap_append(aMap, &key, &value));
}

// The length is passed on its own, without the terminator: "a=1&b=2" gives 7 bytes. The caller
// gets the one reference and normally hands it straight to add_element.
cef_post_data_element_t* BytesElement(const QByteArray& aBytes) {
  cef_post_data_element_t* element = cef_post_data_element_create();
  element->set_to_bytes(element, static_cast<size_t>(aBytes.size()), aBytes.constData());
  return element;
}

TEST_F(CefRequest, ReadsBackWhatWasWritten) {
  cef_request_t* request = cef_request_create();
  ASSERT_NE(request, nullptr);
  // A new request already answers GET, before any set_method.
  EXPECT_EQ(TakeText(request->get_method(request)), "GET");
  const QString url = "https://example.com/form", method = "POST", referrer = "https://example.com/";
  const cef_string_t vurl = View(url), vmethod = View(method), vreferrer = View(referrer);
  request->set_url(request, &vurl);
  request->set_method(request, &vmethod);
  request->set_referrer(request, &vreferrer, REFERRER_POLICY_ORIGIN);
  request->set_flags(request, UR_FLAG_ALLOW_STORED_CREDENTIALS);
  request->set_first_party_for_cookies(request, &vreferrer);
  cef_string_multimap_t headers = cef_string_multimap_alloc();
  Append(headers, "Accept", "text/html");
  Append(headers, "X-Request-ID", "7");
  request->set_header_map(request, headers);

  cef_post_data_t* body = cef_post_data_create();
  // add_element takes over the element's reference, so neither element is released by the test
  // after it was added.
  ASSERT_TRUE(body->add_element(body, BytesElement("a=1&b=2")));
  cef_post_data_element_t* file = cef_post_data_element_create();
  const QString path = "/tmp/upload.bin";
  const cef_string_t vpath = View(path);
  file->set_to_file(file, &vpath);
  ASSERT_TRUE(body->add_element(body, file));
  // The body's reference passes to the request here; only the request is released at the end.
  request->set_post_data(request, body);

  EXPECT_EQ(TakeText(request->get_url(request)), url);
  EXPECT_EQ(TakeText(request->get_method(request)), method);
  EXPECT_EQ(TakeText(request->get_referrer_url(request)), referrer);
  EXPECT_EQ(request->get_referrer_policy(request), REFERRER_POLICY_ORIGIN);
  // The literal pins the flag's numeric value, which a comparison with the constant would not.
  EXPECT_EQ(request->get_flags(request), 8);
  EXPECT_EQ(TakeText(request->get_first_party_for_cookies(request)), referrer);
  cef_string_multimap_t read = cef_string_multimap_alloc();
  // The getter fills a map the caller has allocated rather than returning one.
  request->get_header_map(request, read);
  EXPECT_EQ(Entries(read), QStringList({"Accept: text/html", "X-Request-ID: 7"}));
  // Written as "X-Request-ID" and looked up in lower case: header names match without regard to
  // case.
  const QString name = "x-request-id";
  const cef_string_t vname = View(name);
  EXPECT_EQ(TakeText(request->get_header_by_name(request, &vname)), "7");

  cef_post_data_t* readBody = request->get_post_data(request);
  ASSERT_NE(readBody, nullptr);
  ASSERT_EQ(readBody->get_element_count(readBody), 2u);
  // Four slots for two elements, all null at first, so the test can see that the slots past the
  // filled count stay untouched.
  cef_post_data_element_t* elements[4] = {};
  size_t count = 4;
  readBody->get_elements(readBody, &count, elements);
  ASSERT_EQ(count, 2u);  // the count filled, not the count asked for
  EXPECT_EQ(elements[0]->get_type(elements[0]), PDE_TYPE_BYTES);
  ASSERT_EQ(elements[0]->get_bytes_count(elements[0]), 7u);
  // Only 7 bytes are copied and no terminator comes with them; the zeroed buffer supplies the one
  // EXPECT_STREQ needs.
  char bytes[16] = {};
  EXPECT_EQ(elements[0]->get_bytes(elements[0], sizeof bytes, bytes), 7u);
  EXPECT_STREQ(bytes, "a=1&b=2");
  EXPECT_EQ(elements[1]->get_type(elements[1]), PDE_TYPE_FILE);
  EXPECT_EQ(TakeText(elements[1]->get_file(elements[1])), path);
  EXPECT_EQ(elements[2], nullptr);
  // Now the room is smaller than the list: with space for 1 of the 2 elements, just one is written
  // and counted.
  count = 1;
  cef_post_data_element_t* first = nullptr;
  readBody->get_elements(readBody, &count, &first);
  EXPECT_EQ(count, 1u);
  // This is a further reference to the element also held in elements[0]; each get_elements call
  // hands out its own, so both are released.
  Release(first);
  // Two of the four slots are null here, so this loop relies on Release accepting null.
  for (cef_post_data_element_t* element : elements) Release(element);
  Release(readBody);
  cef_string_multimap_free(read);
  cef_string_multimap_free(headers);
  Release(request);
}

TEST_F(CefRequest, HeaderByNameOverwritesOnlyWhenAsked) {
  cef_request_t* request = cef_request_create();
  const QString agent = "User-Agent", first = "one", second = "two", empty;
  const cef_string_t vagent = View(agent), vfirst = View(first), vsecond = View(second), vempty = View(empty);
  // With the last argument 0 a value is set only where the header is absent: the first call stores
  // "one", the second leaves it alone.
  request->set_header_by_name(request, &vagent, &vfirst, 0);
  request->set_header_by_name(request, &vagent, &vsecond, 0);
  EXPECT_EQ(TakeText(request->get_header_by_name(request, &vagent)), "one");
  request->set_header_by_name(request, &vagent, &vsecond, 1);
  EXPECT_EQ(TakeText(request->get_header_by_name(request, &vagent)), "two");
  // Overwriting with an empty value removes the header altogether, so the map read next has 0
  // entries, not one with an empty value.
  request->set_header_by_name(request, &vagent, &vempty, 1);
  cef_string_multimap_t read = cef_string_multimap_alloc();
  request->get_header_map(request, read);
  EXPECT_EQ(cef_string_multimap_size(read), 0u);
  cef_string_multimap_free(read);
  Release(request);
}

TEST_F(CefRequest, TwoReadsOfThePostDataAreOneObjectAndNullClearsIt) {
  cef_request_t* request = cef_request_create();
  // Without a body the getter answers null, not an empty body object.
  EXPECT_EQ(request->get_post_data(request), nullptr);
  request->set_post_data(request, cef_post_data_create());
  cef_post_data_t* first = request->get_post_data(request);
  cef_post_data_t* second = request->get_post_data(request);
  // The pointers are equal, yet each read added a reference, so both are released below.
  EXPECT_EQ(first, second);
  Release(first);
  Release(second);
  // Null is a valid argument and drops the body the request held.
  request->set_post_data(request, nullptr);
  EXPECT_EQ(request->get_post_data(request), nullptr);
  Release(request);
}

TEST_F(CefRequest, SetAllAtOnceAndIdentifiersDiffer) {
  cef_request_t* request = cef_request_create();
  cef_request_t* other = cef_request_create();
  EXPECT_NE(request->get_identifier(request), other->get_identifier(other));
  const QString url = "http://127.0.0.1/", method = "PUT";
  const cef_string_t vurl = View(url), vmethod = View(method);
  cef_string_multimap_t headers = cef_string_multimap_alloc();
  Append(headers, "Content-Type", "text/plain");
  // The null stands for the post data: a request can be set in one call without a body. The
  // headers stay the test's to free.
  request->set(request, &vurl, &vmethod, nullptr, headers);
  EXPECT_EQ(TakeText(request->get_url(request)), url);
  EXPECT_EQ(TakeText(request->get_method(request)), method);
  const QString type = "content-type";
  const cef_string_t vtype = View(type);
  EXPECT_EQ(TakeText(request->get_header_by_name(request, &vtype)), "text/plain");
  cef_string_multimap_free(headers);
  Release(request);
  Release(other);
}

TEST_F(CefRequest, RemovingElements) {
  cef_post_data_t* body = cef_post_data_create();
  cef_post_data_element_t* kept = BytesElement("x");
  // add_element and remove_element both use up a reference to their argument. The count for kept
  // goes 1, 2 with this add_ref, then one of the two passes to the body and the other stays with
  // the test.
  kept->base.add_ref(&kept->base);
  ASSERT_TRUE(body->add_element(body, kept));
  ASSERT_TRUE(body->add_element(body, BytesElement("y")));
  kept->base.add_ref(&kept->base);
  EXPECT_TRUE(body->remove_element(body, kept));
  // The failing call uses up its argument's reference as well, so it needs an add_ref just like
  // the successful one. Without it the final Release of kept would be one too many.
  kept->base.add_ref(&kept->base);
  EXPECT_FALSE(body->remove_element(body, kept));
  EXPECT_EQ(body->get_element_count(body), 1u);
  // Just "y" is left at this point; emptying the body drops the body's reference to it.
  body->remove_elements(body);
  EXPECT_EQ(body->get_element_count(body), 0u);
  // A null element is refused with 0 and does not change the list.
  EXPECT_FALSE(body->add_element(body, nullptr));
  Release(kept);
  Release(body);
}

TEST_F(CefRequest, ResponseReadsBackWhatWasWritten) {
  cef_response_t* response = cef_response_create();
  const QString text = "Not Found", type = "text/html", charset = "utf-8", url = "https://example.com/x";
  const cef_string_t vtext = View(text), vtype = View(type), vcharset = View(charset), vurl = View(url);
  response->set_status(response, 404);
  response->set_status_text(response, &vtext);
  response->set_mime_type(response, &vtype);
  response->set_charset(response, &vcharset);
  response->set_url(response, &vurl);
  // Network errors are negative numbers, kept apart from the HTTP status: 404 and -6 stand side by
  // side.
  response->set_error(response, -6);
  cef_string_multimap_t headers = cef_string_multimap_alloc();
  // The same name twice: both cookies have to survive as entries of their own, in the order they
  // were appended, instead of being merged or replaced.
  Append(headers, "Set-Cookie", "a=1");
  Append(headers, "Set-Cookie", "b=2");
  response->set_header_map(response, headers);
  EXPECT_EQ(response->get_status(response), 404);
  EXPECT_EQ(TakeText(response->get_status_text(response)), text);
  EXPECT_EQ(TakeText(response->get_mime_type(response)), type);
  EXPECT_EQ(TakeText(response->get_charset(response)), charset);
  EXPECT_EQ(TakeText(response->get_url(response)), url);
  EXPECT_EQ(response->get_error(response), -6);
  cef_string_multimap_t read = cef_string_multimap_alloc();
  response->get_header_map(response, read);
  EXPECT_EQ(Entries(read), QStringList({"Set-Cookie: a=1", "Set-Cookie: b=2"}));
  cef_string_multimap_free(read);
  cef_string_multimap_free(headers);
  Release(response);
}

}  // namespace
