// Requests, responses, upload bodies and their elements through their wrappers, and
// binary values copied through a derived wrapper class: what reaches the runtime,
// what comes back, and the references that change hands on the way.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "chromium/component/uCEFStringMultimap.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFPostData.h"
#include "chromium/wrappers/uCEFPostDataElement.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResponse.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/LogCapture.h"

namespace {

// Exercises the request, response, upload-body and binary-value wrappers by writing through one
// side and reading through the other. Most tests make the runtime object with a wrapper's New, set
// it through the interface and read it back. Where the runtime's own behaviour has to be chosen,
// TScriptedPostData supplies the C structure, and one response is filled through raw C calls
// before it is wrapped. The helpers turn header maps and upload elements into plain lists and byte
// arrays, so one comparison covers both content and order.
class CefRequests : public TCefBindingFixture {};

using TEntries = QList<QPair<QString, QString>>;

// A header map of the program's own holding aEntries in order.
TRefPtr<TCefStringMultimapOwn> MapOf(const TEntries& aEntries = {}) {
  // Repeated keys are appended as separate entries, which the cookie and Vary tests need. A failed
  // Append marks the test as failed but the map is still returned.
  TRefPtr<TCefStringMultimapOwn> map = MakeCounted<TCefStringMultimapOwn>();
  for (const auto& [key, value] : aEntries) EXPECT_TRUE(map->Append(key, value));
  return map;
}

// Reads by index and not by key, so repeated keys stay separate and the order of the entries is
// part of the comparison.
TEntries EntriesOf(const TCefCustomStringMultimap& aMap) {
  TEntries entries;
  for (std::size_t i = 0; i < aMap.GetSize(); ++i) entries.append({aMap.GetKey(i), aMap.GetValue(i)});
  return entries;
}

// Takes the other route from EntriesOf: it asks by key, with FindCount as the limit. The values of
// a repeated key come out in the map's order, and a count of 0 gives an empty list.
QStringList ValuesOf(const TCefCustomStringMultimap& aMap, const QString& aKey) {
  QStringList values;
  for (std::size_t i = 0; i < aMap.FindCount(aKey); ++i) values.append(aMap.GetValueOfKey(aKey, i));
  return values;
}

// The size goes along with the pointer, so bytes outside ASCII count one by one. Callers pass
// temporaries and read the element back after those are gone.
TRefPtr<ICefPostDataElement> BytesElement(const QByteArray& aBytes) {
  TRefPtr<ICefPostDataElement> element = TCefPostDataElementRef::New();
  element->SetToBytes(static_cast<std::size_t>(aBytes.size()), aBytes.constData());
  return element;
}

// The buffer is first sized by GetBytesCount and then cut to what GetBytes says it wrote, so a
// short read shows up as a shorter array and not as trailing zeros.
QByteArray BytesOf(const TRefPtr<ICefPostDataElement>& aElement) {
  QByteArray bytes(static_cast<qsizetype>(aElement->GetBytesCount()), '\0');
  bytes.resize(static_cast<qsizetype>(aElement->GetBytes(static_cast<std::size_t>(bytes.size()), bytes.data())));
  return bytes;
}

// An upload body in the runtime's place that hands over runtime elements as a test
// scripts: how many it fills and how many it says it filled.
class TScriptedPostData : public TCefBaseRefCountedOwn {
 public:
  // The lambda captures nothing, as it must to become a plain C function pointer. It therefore
  // finds its script through aSelf.
  TScriptedPostData() : TCefBaseRefCountedOwn(sizeof(cef_post_data_t)) {
    Data<cef_post_data_t>()->get_elements = [](cef_post_data_t* aSelf, std::size_t* aCount,
                                               cef_post_data_element_t** aElements) {
      auto& self = *ObjectAs<TScriptedPostData>(aSelf);
      // The count is in and out: on entry it is the room in the array. It has to be recorded here,
      // before the last line overwrites it with Reported.
      self.Asked.push_back(*aCount);
      // Bounded by the room as well as by Fill, so a script that reports 5 for an array of 2 still
      // writes just two slots. Each created element brings one reference, which passes to whoever
      // receives the array.
      for (std::size_t i = 0; i < self.Fill && i < *aCount; ++i) aElements[i] = GCefExports.cef_post_data_element_create();
      *aCount = self.Reported;
    };
  }
  std::size_t Fill = 0;
  std::size_t Reported = 0;
  // One entry per call, holding the count asked for. An empty vector therefore means the wrapper
  // never called the runtime.
  std::vector<std::size_t> Asked;
};

// Each row scripts one answer of the runtime and states what the caller's array must look like
// afterwards. The array starts with one entry of the caller's, so "left alone" and "replaced by
// one element" can be told apart.
TEST_F(CefRequests, GetElementsSizesTheArrayToWhatTheRuntimeFilled) {
  struct TCase {
    const char* Name;
    std::size_t Ask;
    std::size_t Fill;
    std::size_t Reported;
    std::size_t Calls;
    // Expected size of the array after the call. It is 1 where the caller's own entry stays.
    std::size_t Entries;
    bool Untouched;  // the caller's one entry is still there
  };
  // Asking 4 with 2 filled must give 2 entries, not 4 with two null ones. Asking 2 with 5 reported
  // must give 2, since the array had no more slots. Asking 3 with 0 reported keeps the caller's
  // entry instead of emptying the array.
  const TCase cases[] = {
      {"a count of 0 calls nothing", 0, 2, 2, 0, 1, true},
      {"fewer filled than asked", 4, 2, 2, 1, 2, false},
      {"as many as asked", 3, 3, 3, 1, 3, false},
      {"none filled", 3, 0, 0, 1, 1, true},
      {"a count past the array is cut to it", 2, 2, 5, 1, 2, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto standIn = MakeCounted<TScriptedPostData>();
    standIn->Fill = c.Fill;
    standIn->Reported = c.Reported;
    TRefPtr<ICefPostData> postData = TCefPostDataRef::UnWrap(standIn->Wrap());
    const TRefPtr<ICefPostDataElement> kept = BytesElement("kept");
    TCefPostDataElementArray elements{kept};
    postData->GetElements(c.Ask, elements);
    EXPECT_EQ(standIn->Asked.size(), c.Calls);
    if (c.Calls > 0) {
      EXPECT_EQ(standIn->Asked.front(), c.Ask);
    }
    // Fatal, because front() below needs an entry; each row expects at least one.
    ASSERT_EQ(elements.size(), c.Entries);
    EXPECT_EQ(elements.front()->SameAs(kept.get()), c.Untouched);
    // In the untouched rows kept and the array share one wrapper, so the runtime element behind it
    // still has a single reference although two pointers lead to that wrapper.
    for (const auto& element : elements) {
      ASSERT_TRUE(element);
      EXPECT_TRUE(element->HasOneRef()) << "each wrapper holds the reference that came with its element";
    }
  }
}

// Follows one body from empty to filled and back to empty, with one element each of bytes, a file
// and nothing set.
TEST_F(CefRequests, AnUploadBodyHandsItsElementsOutInOrder) {
  TRefPtr<ICefPostData> postData = TCefPostDataRef::New();
  ASSERT_TRUE(postData);
  EXPECT_FALSE(postData->IsReadOnly());
  EXPECT_FALSE(postData->HasExcludedElements());
  // Kept in a variable because the same element is later compared with what the body hands out,
  // removed twice and finally reset.
  TRefPtr<ICefPostDataElement> file = TCefPostDataElementRef::New();
  file->SetToFile("/srv/upload/report.pdf");
  EXPECT_TRUE(postData->AddElement(BytesElement("name=Quill&x=\xc3\xa9")));
  EXPECT_TRUE(postData->AddElement(file));
  // An element that was never set is still accepted and counts towards the 3 below, while a null
  // one is refused and adds nothing.
  EXPECT_TRUE(postData->AddElement(TCefPostDataElementRef::New()));
  EXPECT_FALSE(postData->AddElement(nullptr));
  ASSERT_EQ(postData->GetElementCount(), 3U);

  TCefPostDataElementArray elements;
  postData->GetElements(postData->GetElementCount(), elements);
  ASSERT_EQ(elements.size(), 3U);
  EXPECT_EQ(elements[0]->GetType(), PDE_TYPE_BYTES);
  EXPECT_EQ(BytesOf(elements[0]), QByteArray("name=Quill&x=\xc3\xa9"));
  EXPECT_EQ(elements[0]->GetFile(), QString()) << "a byte element has no file";
  EXPECT_EQ(elements[1]->GetType(), PDE_TYPE_FILE);
  EXPECT_EQ(elements[1]->GetFile(), "/srv/upload/report.pdf");
  EXPECT_EQ(elements[1]->GetBytesCount(), 0U);
  EXPECT_TRUE(elements[1]->SameAs(file.get()));
  EXPECT_EQ(elements[2]->GetType(), PDE_TYPE_EMPTY);
  // A buffer smaller than the element is allowed: of its 15 bytes the first 4 are copied and 4 is
  // returned. There is no terminator in it, so the comparison gives the size.
  char partial[4] = {};
  EXPECT_EQ(elements[0]->GetBytes(sizeof partial, partial), sizeof partial);
  EXPECT_EQ(QByteArray(partial, sizeof partial), QByteArray("name"));

  // The array still holds three entries from the read above, so a size of 1 shows that old entries
  // do not linger behind the new one.
  postData->GetElements(1, elements);
  ASSERT_EQ(elements.size(), 1U) << "replaced by what was filled this time";
  EXPECT_EQ(elements[0]->GetType(), PDE_TYPE_BYTES);

  EXPECT_TRUE(postData->RemoveElement(file));
  EXPECT_FALSE(postData->RemoveElement(file)) << "not there any more";
  EXPECT_EQ(postData->GetElementCount(), 2U);
  postData->RemoveElements();
  EXPECT_EQ(postData->GetElementCount(), 0U);
  // Asks for 2 where the body has none. The one entry left from the previous read stays, the same
  // outcome as the "none filled" row above.
  postData->GetElements(2, elements);
  EXPECT_EQ(elements.size(), 1U) << "an empty body leaves the array as it was";

  // The element outlives its removal from the body because file holds its own reference. Resetting
  // it drops the path along with the type.
  file->SetToEmpty();
  EXPECT_EQ(file->GetType(), PDE_TYPE_EMPTY);
  EXPECT_EQ(file->GetFile(), QString());
}

// GetElements catches its own failure and logs it, leaving the caller's array unchanged. With
// re-raising switched on, the same failure also reaches the caller.
TEST_F(CefRequests, AFailureInGetElementsIsReportedAndRaisedOnlyWhenAsked) {
  TRefPtr<ICefPostData> postData = TCefPostDataRef::New();
  ASSERT_TRUE(postData->AddElement(BytesElement("a")));
  const TRefPtr<ICefPostDataElement> kept = BytesElement("kept");
  TCefPostDataElementArray elements{kept};
  // More elements than a vector can ever hold, so sizing the array throws std::length_error
  // without any memory being taken.
  constexpr std::size_t CTooMany = std::numeric_limits<std::size_t>::max();
  {
    // The capture ends with this block, so the count of one warning covers the first call alone
    // and not the raised one below.
    TLogCapture log;
    postData->GetElements(CTooMany, elements);
    EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("TCefPostDataRef.GetElements error : ")).size(), 1);
  }
  ASSERT_EQ(elements.size(), 1U);
  EXPECT_TRUE(elements.front()->SameAs(kept.get()));

  // The switch is not tied to postData, so it is set back straight after. EXPECT_THROW does not
  // leave the test when it fails, so the reset below is reached either way.
  SetCefReRaiseExceptions(true);
  EXPECT_THROW(postData->GetElements(CTooMany, elements), std::length_error);
  SetCefReRaiseExceptions(false);
  EXPECT_EQ(elements.size(), 1U);
}

// A binary value wrapper of the program's own, which must stay of its class.
class TTaggedBinaryValueRef : public TCefBinaryValueRef {
 public:
  using TCefBinaryValueRef::TCefBinaryValueRef;

 protected:
  // Copy wraps the runtime's new value through this hook. Without the override a copy of a tagged
  // value would come back as the base wrapper.
  TRefPtr<ICefBinaryValue> WrapCopy(void* aData) const override {
    return TCefBaseRefCountedRef::UnWrap<TTaggedBinaryValueRef, ICefBinaryValue>(aData);
  }
};

// Checks the class by dynamic_cast on a copy and on a copy of that copy, then does the same for a
// plain value as the counter-example.
TEST_F(CefRequests, CopyingABinaryValueKeepsTheClassOfItsWrapper) {
  const QByteArray bytes("\x89PNG\r\n", 6);
  // Made through the export and wrapped by hand, since this is where the wrapper's class is
  // chosen; the wrapper takes over the reference that came with the new value.
  TRefPtr<ICefBinaryValue> tagged = TCefBaseRefCountedRef::UnWrap<TTaggedBinaryValueRef, ICefBinaryValue>(
      GCefExports.cef_binary_value_create(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  ASSERT_TRUE(tagged);
  TRefPtr<ICefBinaryValue> copy = tagged->Copy();
  ASSERT_TRUE(copy);
  EXPECT_NE(dynamic_cast<TTaggedBinaryValueRef*>(copy.get()), nullptr) << "the derived class copies to itself";
  TRefPtr<ICefBinaryValue> second = copy->Copy();
  EXPECT_NE(dynamic_cast<TTaggedBinaryValueRef*>(second.get()), nullptr);
  // IsEqual compares the contents and IsSame the runtime object, so a true copy answers yes to the
  // first and no to the second.
  EXPECT_TRUE(copy->IsEqual(tagged));
  EXPECT_FALSE(copy->IsSame(tagged)) << "a copy is a value of its own";

  TRefPtr<ICefBinaryValue> plain = TCefBinaryValueRef::New(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  TRefPtr<ICefBinaryValue> plainCopy = plain->Copy();
  ASSERT_TRUE(plainCopy);
  EXPECT_EQ(dynamic_cast<TTaggedBinaryValueRef*>(plainCopy.get()), nullptr);
  EXPECT_NE(dynamic_cast<TCefBinaryValueRef*>(plainCopy.get()), nullptr);
}

// A body read from a request is compared in two ways: get() compares wrapper addresses, SameAs the
// runtime object behind them. The null cases are tried both before and after a body is set.
TEST_F(CefRequests, ARequestsBodyIsOneRuntimeObjectAndANullBodyWritesNothing) {
  TRefPtr<ICefRequest> request = TCefRequestRef::New();
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->GetPostData()) << "no body yet";
  request->SetPostData(nullptr);
  EXPECT_FALSE(request->GetPostData());

  TRefPtr<ICefPostData> body = TCefPostDataRef::New();
  ASSERT_TRUE(body->AddElement(BytesElement("q=1")));
  request->SetPostData(body);
  TRefPtr<ICefPostData> first = request->GetPostData();
  TRefPtr<ICefPostData> second = request->GetPostData();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get()) << "a new wrapper on every read";
  EXPECT_TRUE(first->SameAs(second.get()));
  EXPECT_TRUE(first->SameAs(body.get()));

  // The runtime takes a null body as "none": had the wrapper called it, the body
  // would be gone.
  request->SetPostData(nullptr);
  TRefPtr<ICefPostData> after = request->GetPostData();
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->SameAs(body.get()));
  EXPECT_EQ(after->GetElementCount(), 1U);
}

// Sets a request as a download would and reads each part back, including the values a new request
// has without being told.
TEST_F(CefRequests, TheRequestOfTheTabsQueueReadsBackAsSet) {
  TRefPtr<ICefRequest> request = TCefRequestRef::New();
  ASSERT_TRUE(request);
  request->SetUrl("https://example.test/feeds/latest.xml?since=2026-12-29");
  request->SetMethod("GET");
  request->SetFlags(UR_FLAG_ALLOW_STORED_CREDENTIALS);
  request->SetHeaderByName("X-Request-ID", "42", false);
  request->SetHeaderByName("User-Agent", "Runtime/103", false);
  // The third argument is the overwrite flag: true replaces the Runtime/103 value set just before,
  // so the map read below holds one User-Agent entry.
  request->SetHeaderByName("User-Agent", "Quillmere/1.0 (X11; Linux x86_64)", true);

  EXPECT_EQ(request->GetUrl(), "https://example.test/feeds/latest.xml?since=2026-12-29");
  EXPECT_EQ(request->GetMethod(), "GET");
  EXPECT_EQ(request->GetFlags(), 8);
  // Set as X-Request-ID and asked for in lower case: the lookup by name ignores case.
  EXPECT_EQ(request->GetHeaderByName("x-request-id"), "42");
  EXPECT_EQ(request->GetHeaderByName("User-Agent"), "Quillmere/1.0 (X11; Linux x86_64)");
  EXPECT_EQ(request->GetHeaderByName("Accept"), QString()) << "a header that is not there";
  // Starts with an entry on purpose. An empty map could not show whether GetHeaderMap appends or
  // replaces.
  auto headers = MapOf(TEntries{{"Kept", "first"}});
  request->GetHeaderMap(*headers);
  EXPECT_EQ(EntriesOf(*headers), TEntries({{"Kept", "first"},
                                           {"X-Request-ID", "42"},
                                           {"User-Agent", "Quillmere/1.0 (X11; Linux x86_64)"}}))
      << "appended to the caller's map; the overwrite replaced the old value";
  EXPECT_FALSE(request->IsReadOnly());
  EXPECT_NE(request->GetIdentifier(), 0U);
  // The second request exists just for this comparison: identifiers differ from one request to the
  // next.
  EXPECT_NE(request->GetIdentifier(), TCefRequestRef::New()->GetIdentifier());
  EXPECT_EQ(request->GetResourceType(), static_cast<TCefResourceType>(RT_MAIN_FRAME));
  EXPECT_EQ(request->GetTransitionType(), 0U);
}

// Covers the fields the previous test leaves out, then Assign, which sets address, method, body
// and headers in one call.
TEST_F(CefRequests, EveryRequestFieldGoesToTheRuntimeAndBack) {
  TRefPtr<ICefRequest> request = TCefRequestRef::New();
  request->SetReferrer("https://example.test/start", REFERRER_POLICY_NO_REFERRER);
  EXPECT_EQ(request->GetReferrerUrl(), "https://example.test/start");
  EXPECT_EQ(request->GetReferrerPolicy(), REFERRER_POLICY_NO_REFERRER);
  request->SetFirstPartyForCookies("https://example.test/");
  EXPECT_EQ(request->GetFirstPartyForCookies(), "https://example.test/");

  // Holds a repeated key and an empty value, the two entries most easily lost on a round trip.
  const TEntries written{{"Accept", "text/html"}, {"Cookie", "a=1"}, {"Cookie", "b=2"}, {"X-Empty", ""}};
  auto map = MapOf(written);
  request->SetHeaderMap(*map);
  auto read = MapOf();
  request->GetHeaderMap(*read);
  EXPECT_EQ(EntriesOf(*read), written);
  EXPECT_EQ(ValuesOf(*read, "Cookie"), QStringList({"a=1", "b=2"}));

  TRefPtr<ICefPostData> body = TCefPostDataRef::New();
  ASSERT_TRUE(body->AddElement(BytesElement("form=1")));
  auto assigned = MapOf(TEntries{{"Content-Type", "application/x-www-form-urlencoded"}});
  // The request already has the four headers written above, so a missing Accept afterwards proves
  // that Assign replaces the map and does not add to it.
  request->Assign("https://example.test/form", "POST", body, *assigned);
  EXPECT_EQ(request->GetUrl(), "https://example.test/form");
  EXPECT_EQ(request->GetMethod(), "POST");
  EXPECT_TRUE(request->GetPostData()->SameAs(body.get()));
  EXPECT_EQ(request->GetHeaderByName("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request->GetHeaderByName("Accept"), QString()) << "the whole map was replaced";

  auto none = MapOf();
  // Runs after an Assign with a body, a method and a header, so there is something to clear. Here
  // a null body removes the old one, unlike SetPostData(nullptr), which leaves it in place.
  request->Assign("https://example.test/", "", nullptr, *none);
  EXPECT_FALSE(request->GetPostData()) << "set at once, a null body is passed as none";
  EXPECT_EQ(request->GetMethod(), QString());
  auto empty = MapOf();
  request->GetHeaderMap(*empty);
  EXPECT_TRUE(EntriesOf(*empty).isEmpty());
}

// The fields are written through the C structure and not through the wrapper, so the getters are
// checked independently of the wrapper's setters.
TEST_F(CefRequests, AResponseReadsAsTheRuntimeWroteIt) {
  cef_response_t* raw = GCefExports.cef_response_create();
  ASSERT_NE(raw, nullptr);
  // Named so that the text outlives the call: the C string made from it is a view of its
  // characters.
  const QString mimeType = QStringLiteral("application/rss+xml");
  const cef_string_t mime = TextToCefString(mimeType);
  raw->set_mime_type(raw, &mime);
  raw->set_status(raw, 200);
  for (const auto& [name, value] : TEntries{{"Content-Type", "application/rss+xml; charset=utf-8"},
                                            {"Set-Cookie", "a=1; Path=/"},
                                            {"ETag", "\"v7\""}}) {
    const cef_string_t key = TextToCefString(name);
    const cef_string_t text = TextToCefString(value);
    raw->set_header_by_name(raw, &key, &text, 0);
  }
  // The wrapper takes over the reference from cef_response_create, so raw is neither released nor
  // used after this.
  TRefPtr<ICefResponse> response = TCefResponseRef::UnWrap(raw);
  EXPECT_EQ(response->GetMimeType(), "application/rss+xml");
  EXPECT_EQ(response->GetStatus(), 200);
  auto headers = MapOf();
  response->GetHeaderMap(*headers);
  EXPECT_EQ(EntriesOf(*headers), TEntries({{"Content-Type", "application/rss+xml; charset=utf-8"},
                                           {"Set-Cookie", "a=1; Path=/"},
                                           {"ETag", "\"v7\""}}));
  EXPECT_EQ(response->GetHeaderByName("etag"), "\"v7\"");
  EXPECT_EQ(response->GetCharset(), QString()) << "nothing written, the empty text";
}

// Writes through the wrapper's setters this time, with a negative error code to show that the sign
// survives.
TEST_F(CefRequests, EveryResponseFieldGoesToTheRuntimeAndBack) {
  TRefPtr<ICefResponse> response = TCefResponseRef::New();
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->IsReadOnly());
  response->SetError(-105);
  response->SetStatus(404);
  response->SetStatusText("Not Found");
  response->SetMimeType("text/html");
  response->SetCharset("utf-8");
  response->SetUrl("https://example.test/missing");
  response->SetHeaderByName("Server", "nginx", false);
  // With overwrite false a second value for the same name is dropped, so the lookup below still
  // finds the first.
  response->SetHeaderByName("Server", "other", false);
  EXPECT_EQ(response->GetError(), -105);
  EXPECT_EQ(response->GetStatus(), 404);
  EXPECT_EQ(response->GetStatusText(), "Not Found");
  EXPECT_EQ(response->GetMimeType(), "text/html");
  EXPECT_EQ(response->GetCharset(), "utf-8");
  EXPECT_EQ(response->GetUrl(), "https://example.test/missing");
  EXPECT_EQ(response->GetHeaderByName("Server"), "nginx") << "no overwrite keeps the first value";

  // The same key twice: SetHeaderMap must keep both values, and must also remove the Server header
  // set above.
  const TEntries written{{"Vary", "Accept"}, {"Vary", "Cookie"}};
  auto map = MapOf(written);
  response->SetHeaderMap(*map);
  auto read = MapOf();
  response->GetHeaderMap(*read);
  EXPECT_EQ(EntriesOf(*read), written);
  EXPECT_EQ(response->GetHeaderByName("Server"), QString()) << "the map replaced the headers";
}

}  // namespace
