// Values, dictionaries, lists and binary values, and the JSON reader and writer.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

// Checks the value tree and the JSON reader and writer through the C structs. One test runs this C
// function, which answers null on success or a text naming the failure; the others mostly parse a
// text with TParsed, read it through the typed members, and turn it back into text with Written to
// compare it exactly. Setters take over the reference of the container they are given and getters
// return a new one, so a test releases only what it has not handed on.
extern "C" const char* quill_cef_c_values_check(void);

namespace {

class CefValues : public TCefLedgerFixture {};

// A value holder for a parse result: released at the end of the test body.
struct TParsed {
  // Null when the text was refused. Release accepts null, so the destructor needs no check of its
  // own.
  cef_value_t* FValue;
  explicit TParsed(const QString& aJson, cef_json_parser_options_t aOptions = JSON_PARSER_RFC) {
    const cef_string_t view = View(aJson);
    FValue = cef_parse_json(&view, aOptions);
  }
  ~TParsed() { Release(FValue); }
  // A copy would give the same single reference back twice.
  TParsed(const TParsed&) = delete;
  TParsed& operator=(const TParsed&) = delete;
};

QString Written(cef_value_t* aValue, int aOptions = JSON_WRITER_DEFAULT) {
  // cef_write_json takes over a reference to its argument, so one is added first and the caller's
  // value stays usable. A null result from the writer comes out as an empty text.
  aValue->base.add_ref(&aValue->base);
  return TakeText(cef_write_json(aValue, static_cast<cef_json_writer_options_t>(aOptions)));
}

TEST_F(CefValues, TheCSideBuildsCopiesComparesAndRoundTrips) {
  const char* failure = quill_cef_c_values_check();
  // The message is streamed only when the check fails, and then failure is not null.
  EXPECT_EQ(failure, nullptr) << failure;
}

TEST_F(CefValues, GetKeysAppendsToTheCallersList) {
  cef_dictionary_value_t* dict = cef_dictionary_value_create();
  const QString a = "a", b = "b", old = "old";
  const cef_string_t va = View(a), vb = View(b), vold = View(old);
  // "b" goes in before "a", yet the keys come out sorted, behind the entry the list already had.
  ASSERT_TRUE(dict->set_null(dict, &vb));
  ASSERT_TRUE(dict->set_null(dict, &va));
  cef_string_list_t keys = cef_string_list_alloc();
  cef_string_list_append(keys, &vold);
  EXPECT_EQ(dict->get_keys(dict, keys), 1);
  EXPECT_EQ(TakeItems(keys), QStringList({"old", "a", "b"}));
  EXPECT_EQ(dict->get_keys(dict, nullptr), 0);
  Release(dict);
}

TEST_F(CefValues, CopyCanLeaveOutEmptyChildren) {
  TParsed parsed(R"({"empty": {}, "none": [], "kept": {"x": 1, "also": {}}})");
  ASSERT_NE(parsed.FValue, nullptr);
  cef_dictionary_value_t* dict = parsed.FValue->get_dictionary(parsed.FValue);
  cef_dictionary_value_t* all = dict->copy(dict, 0);
  // The 1 leaves out empty children at every depth: "empty" and "none" go, and so does "also"
  // inside "kept", which itself stays because of "x". Three entries become one.
  cef_dictionary_value_t* trimmed = dict->copy(dict, 1);
  EXPECT_EQ(all->get_size(all), 3u);
  EXPECT_EQ(trimmed->get_size(trimmed), 1u);
  cef_value_t* holder = cef_value_create();
  ASSERT_TRUE(holder->set_dictionary(holder, trimmed));  // hands our reference over
  EXPECT_EQ(Written(holder), R"({"kept":{"x":1}})");
  // trimmed is not in this loop because the holder has owned its reference since set_dictionary.
  for (auto* d : {dict, all}) Release(d);
  Release(holder);
}

TEST_F(CefValues, TypedReadsAndRangeRules) {
  TParsed parsed(R"([true, 7, 2.0, "text", null, 3000000000])");
  ASSERT_NE(parsed.FValue, nullptr);
  cef_list_value_t* list = parsed.FValue->get_list(parsed.FValue);
  ASSERT_EQ(list->get_size(list), 6u);
  EXPECT_EQ(list->get_type(list, 0), VTYPE_BOOL);
  EXPECT_EQ(list->get_int(list, 1), 7);
  EXPECT_EQ(list->get_type(list, 2), VTYPE_DOUBLE);  // 2.0 stays a double
  // Typed reads do not convert: the entry is a double, so the int read answers 0 and not 2.
  EXPECT_EQ(list->get_int(list, 2), 0);
  EXPECT_EQ(TakeText(list->get_string(list, 3)), "text");
  EXPECT_EQ(list->get_string(list, 4), nullptr);
  EXPECT_EQ(list->get_type(list, 4), VTYPE_NULL);
  EXPECT_EQ(list->get_type(list, 5), VTYPE_DOUBLE);  // beyond 32 bits
  // Index 6 is one past the last entry and answers a type instead of failing.
  EXPECT_EQ(list->get_type(list, 6), VTYPE_INVALID);
  EXPECT_EQ(list->get_dictionary(list, 3), nullptr);
  // Six entries become nine: index 8 is set, and 6 and 7 are filled in.
  EXPECT_TRUE(list->set_int(list, 8, 1));  // grows with nulls
  EXPECT_EQ(list->get_size(list), 9u);
  EXPECT_EQ(list->get_type(list, 7), VTYPE_NULL);
  Release(list);
}

TEST_F(CefValues, BinaryValuesCopyTheirBytes) {
  const char bytes[] = {1, 2, 3, 4, 5};
  cef_binary_value_t* binary = cef_binary_value_create(bytes, sizeof bytes);
  ASSERT_NE(binary, nullptr);
  EXPECT_EQ(binary->get_size(binary), 5u);
  char out[8] = {};
  // Asks for 3 bytes from offset 3 of 5. Only the bytes 4 and 5 are left, so 2 is returned and out
  // starts with 4. An offset past the end, as below, copies nothing.
  EXPECT_EQ(binary->get_data(binary, out, 3, 3), 2u);
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(binary->get_data(binary, out, 8, 9), 0u);
  cef_binary_value_t* copy = binary->copy(binary);
  // is_equal and is_same each take over one reference to the copy. The one from copy() and this
  // one pay for the two calls, so the copy is not released.
  copy->base.add_ref(&copy->base);
  EXPECT_TRUE(binary->is_equal(binary, copy));
  EXPECT_FALSE(binary->is_same(binary, copy));
  EXPECT_EQ(cef_binary_value_create(nullptr, 3), nullptr);
  cef_value_t* holder = cef_value_create();
  // The holder takes this added reference and the dictionary later takes the test's own, so binary
  // must not be touched after that.
  binary->base.add_ref(&binary->base);
  ASSERT_TRUE(holder->set_binary(holder, binary));
  EXPECT_EQ(Written(holder), "");  // a binary value has no JSON form
  cef_dictionary_value_t* dict = cef_dictionary_value_create();
  const QString key = "b";
  const cef_string_t vkey = View(key);
  ASSERT_TRUE(dict->set_binary(dict, &vkey, binary));
  ASSERT_TRUE(holder->set_dictionary(holder, dict));
  // With this option the binary entry is skipped and its dictionary is still written; without it,
  // the binary value above gave no text at all.
  EXPECT_EQ(Written(holder, JSON_WRITER_OMIT_BINARY_VALUES), "{}");
  Release(holder);
}

TEST_F(CefValues, JsonRejectsWhatIsNotJson) {
  struct {
    const char* FName;
    const char* FJson;
  } const rows[] = {
      {"empty", ""},
      {"bare word", "nope"},
      {"unterminated string", "\"abc"},
      {"control character", "\"a\tb\""},
      {"bad escape", "\"\\x\""},
      {"short unicode escape", "\"\\u12\""},
      {"leading zero", "012"},
      {"lone minus", "-"},
      {"missing colon", "{\"a\" 1}"},
      {"unquoted key", "{a: 1}"},
      {"garbage after root", "{} x"},
      {"huge exponent", "1e400"},
      {"truncated object", "{\"a\": {"},
      {"trailing comma in list", "[1,]"},
  };
  for (const auto& row : rows) {
    TParsed parsed(QString::fromUtf8(row.FJson));
    // A bad text is refused as a whole, never as a partial tree: "{} x" starts with a complete
    // object and still gives null, and 1e400 is beyond the range of a double.
    EXPECT_EQ(parsed.FValue, nullptr) << row.FName;
  }
}

TEST_F(CefValues, JsonReadsEscapesAndNumbers) {
  TParsed parsed(R"({"s": "a\"b\\c\/d\n\u00e9\ud83d\ude00", "neg": -12, "exp": 1.5e2, "max": 2147483647})");
  ASSERT_NE(parsed.FValue, nullptr);
  cef_dictionary_value_t* dict = parsed.FValue->get_dictionary(parsed.FValue);
  const QString s = "s", neg = "neg", exp = "exp", max = "max";
  const cef_string_t vs = View(s), vneg = View(neg), vexp = View(exp), vmax = View(max);
  EXPECT_EQ(TakeText(dict->get_string(dict, &vs)), QString::fromUtf8("a\"b\\c/d\n\xc3\xa9\xf0\x9f\x98\x80"));
  EXPECT_EQ(dict->get_int(dict, &vneg), -12);
  EXPECT_DOUBLE_EQ(dict->get_double(dict, &vexp), 150.0);
  EXPECT_EQ(dict->get_int(dict, &vmax), 2147483647);
  Release(dict);
}

TEST_F(CefValues, ParseWithErrorSaysWhere) {
  // Lines and columns count from one. In the second line two blanks, "a" with its quotes, the
  // colon and a blank fill columns 1 to 7, so the bad word starts at 8.
  const QString json = "{\n  \"a\": tru\n}";
  const cef_string_t view = View(json);
  cef_string_t error{};
  EXPECT_EQ(cef_parse_jsonand_return_error(&view, JSON_PARSER_RFC, &error), nullptr);
  EXPECT_EQ(Text(error), "Line: 2, column: 8, Unexpected token.");
  // The parser filled this string for the caller, who has to clear it.
  cef_string_utf16_clear(&error);
}

TEST_F(CefValues, BufferFormReadsUtf8) {
  const QByteArray json("{\"k\": \"\xc3\xbc\"}");
  // The size is in bytes, not characters: the one letter of the value takes two. A size of 0 is
  // refused below even with a valid pointer.
  cef_value_t* value = cef_parse_json_buffer(json.constData(), static_cast<size_t>(json.size()), JSON_PARSER_RFC);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(Written(value), QString::fromUtf8("{\"k\":\"\xc3\xbc\"}"));
  Release(value);
  EXPECT_EQ(cef_parse_json_buffer(json.constData(), 0, JSON_PARSER_RFC), nullptr);
}

TEST_F(CefValues, PrettyPrintingGivesOneEntryPerLine) {
  TParsed parsed(R"({"b": [1, {"c": null}], "a": "x", "e": {}})");
  ASSERT_NE(parsed.FValue, nullptr);
  // Each level indents by three blanks, keys are sorted whatever their order in the input, an
  // empty object stays on one line, and the text ends with a line break.
  EXPECT_EQ(Written(parsed.FValue, JSON_WRITER_PRETTY_PRINT),
            "{\n"
            "   \"a\": \"x\",\n"
            "   \"b\": [\n"
            "      1,\n"
            "      {\n"
            "         \"c\": null\n"
            "      }\n"
            "   ],\n"
            "   \"e\": {}\n"
            "}\n");
}

TEST_F(CefValues, WrittenJsonReadsBackInQt) {
  TParsed parsed(R"({"text": "tab\tquote\"", "n": [1, 2.25, -0.5, 1e21], "t": true})");
  ASSERT_NE(parsed.FValue, nullptr);
  const QString text = Written(parsed.FValue);
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
  EXPECT_EQ(document.object().value("text").toString(), "tab\tquote\"");
  // 1e21 does not fit a 64-bit integer, so it has to survive the round trip as a double.
  EXPECT_DOUBLE_EQ(document.object().value("n").toArray().at(3).toDouble(), 1e21);
}

TEST_F(CefValues, ReadOnlyIsNotAPropertyOfFreshValues) {
  cef_value_t* value = cef_value_create();
  EXPECT_EQ(value->get_type(value), VTYPE_NULL);
  EXPECT_FALSE(value->is_read_only(value));
  EXPECT_TRUE(value->set_double(value, 0.5));
  EXPECT_EQ(Written(value), "0.5");
  // A whole number set as a double is written "3.0" so that it reads back as a double; the option
  // below gives up that distinction and writes "3".
  EXPECT_TRUE(value->set_double(value, 3));
  EXPECT_EQ(Written(value), "3.0");
  EXPECT_EQ(Written(value, JSON_WRITER_OMIT_DOUBLE_TYPE_PRESERVATION), "3");
  Release(value);
}

}  // namespace
