// Values, dictionaries, lists and binary values through their wrappers: what each
// operation hands the runtime, what it makes of the runtime's answers, and trees
// that read back as they were built.
#include <gtest/gtest.h>

#include <QByteArray>
#include <array>
#include <cstdint>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefValueStandIns.h"
#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFValue.h"

namespace {

class CefValueContainers : public TCefBindingFixture {};

QByteArray BytesOf(const TRefPtr<ICefBinaryValue>& aBinary) {
  if (!aBinary) return {};
  QByteArray bytes(static_cast<qsizetype>(aBinary->GetSize()), '\0');
  bytes.resize(static_cast<qsizetype>(aBinary->GetData(bytes.data(), static_cast<std::size_t>(bytes.size()), 0)));
  return bytes;
}

TRefPtr<ICefBinaryValue> Binary(const QByteArray& aBytes) {
  return TCefBinaryValueRef::New(aBytes.constData(), static_cast<std::size_t>(aBytes.size()));
}

TEST_F(CefValueContainers, GetKeysAppendsTheRuntimesKeysAfterTheCallersLines) {
  TRefPtr<ICefDictionaryValue> dictionary = TCefDictionaryValueRef::New();
  ASSERT_TRUE(dictionary);
  ASSERT_TRUE(dictionary->SetString("a", "first"));
  ASSERT_TRUE(dictionary->SetInt("b", 2));
  QStringList keys{"already"};
  ASSERT_TRUE(dictionary->GetKeys(&keys));
  ASSERT_EQ(keys.size(), 3);
  EXPECT_EQ(keys.first(), "already") << "the caller's list is not cleared";
  EXPECT_TRUE(keys.contains("a") && keys.contains("b"));
  EXPECT_FALSE(dictionary->GetKeys(nullptr));

  auto standIn = MakeCounted<TScriptedDictionary>();
  TRefPtr<ICefDictionaryValue> scripted = TCefDictionaryValueRef::UnWrap(standIn->Wrap());
  EXPECT_FALSE(scripted->GetKeys(nullptr));
  EXPECT_EQ(standIn->KeysCalls, 0) << "no list, no runtime call";
  QStringList none;
  EXPECT_TRUE(scripted->GetKeys(&none));
  EXPECT_EQ(standIn->KeysCalls, 1);
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(CefValueContainers, BooleansCopyFlagsAndMissingAnswersAreConvertedAtTheBoundary) {
  auto standIn = MakeCounted<TScriptedDictionary>();
  TRefPtr<ICefDictionaryValue> dictionary = TCefDictionaryValueRef::UnWrap(standIn->Wrap());
  EXPECT_TRUE(dictionary->SetBool("on", true));
  EXPECT_TRUE(dictionary->SetBool("off", false));
  EXPECT_FALSE(dictionary->Copy(true)) << "no copy from the runtime, no wrapper";
  EXPECT_FALSE(dictionary->Copy(false));
  EXPECT_EQ(standIn->Passed, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_TRUE(dictionary->GetBool("x")) << "any non-zero answer is true";
  standIn->BoolAnswer = 0;
  EXPECT_FALSE(dictionary->GetBool("x"));
  EXPECT_EQ(dictionary->GetString("x"), QString());
  EXPECT_FALSE(dictionary->GetDictionary("x"));

  auto listStandIn = MakeCounted<TScriptedList>();
  TRefPtr<ICefListValue> list = TCefListValueRef::UnWrap(listStandIn->Wrap());
  for (std::size_t code = 0; code <= 8; ++code)
    EXPECT_EQ(static_cast<std::size_t>(list->GetType(code)), code) << "codes pass through unchanged";
  EXPECT_TRUE(list->SetBool(0, true));
  EXPECT_EQ(listStandIn->Passed, std::vector<int>{1});
  EXPECT_TRUE(list->GetBool(0));
}

TEST_F(CefValueContainers, EveryReadMakesANewWrapperAndIdentityIsAskedOfTheRuntime) {
  TRefPtr<ICefDictionaryValue> root = TCefDictionaryValueRef::New();
  ASSERT_TRUE(root->SetDictionary("child", TCefDictionaryValueRef::New()));
  TRefPtr<ICefListValue> inner = TCefListValueRef::New();
  TRefPtr<ICefListValue> outer = TCefListValueRef::New();
  ASSERT_TRUE(outer->SetList(0, inner));
  EXPECT_EQ(outer->GetType(0), VTYPE_LIST);
  EXPECT_EQ(static_cast<int>(outer->GetType(0)), 8);

  TRefPtr<ICefDictionaryValue> first = root->GetDictionary("child");
  TRefPtr<ICefDictionaryValue> second = root->GetDictionary("child");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->IsSame(second));
  EXPECT_FALSE(first->IsSame(root));
  EXPECT_FALSE(first->IsSame(nullptr));

  TRefPtr<ICefDictionaryValue> copy = root->Copy(false);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), root.get());
  EXPECT_FALSE(copy->IsSame(root)) << "a copy is a new runtime object";
  EXPECT_TRUE(copy->IsEqual(root));
  EXPECT_EQ(root->Copy(true)->GetSize(), 0U) << "the empty child is left out";
}

TEST_F(CefValueContainers, ATreeOfEveryTypeReadsBackAsItWasBuilt) {
  const QByteArray bytes("\x00\x01\xfe\xff png", 8);
  const QString text = QString::fromUtf8("Grüße, 世界");
  TRefPtr<ICefListValue> list = TCefListValueRef::New();
  ASSERT_TRUE(list->SetNull(0));
  ASSERT_TRUE(list->SetBool(1, true));
  ASSERT_TRUE(list->SetInt(2, INT32_MIN));
  ASSERT_TRUE(list->SetDouble(3, -0.125));
  ASSERT_TRUE(list->SetString(4, text));
  ASSERT_TRUE(list->SetBinary(5, Binary(bytes)));
  TRefPtr<ICefDictionaryValue> leaf = TCefDictionaryValueRef::New();
  ASSERT_TRUE(leaf->SetInt("depth", 3));
  ASSERT_TRUE(list->SetDictionary(6, leaf));

  TRefPtr<ICefValue> value = TCefValueRef::New();
  ASSERT_TRUE(value);
  EXPECT_EQ(value->GetType(), VTYPE_NULL);
  ASSERT_TRUE(value->SetDouble(1e300));

  TRefPtr<ICefDictionaryValue> root = TCefDictionaryValueRef::New();
  ASSERT_TRUE(root->SetList("list", list));
  ASSERT_TRUE(root->SetValue("value", value));
  ASSERT_TRUE(root->SetBool("flag", false));
  ASSERT_TRUE(root->SetInt("number", INT32_MAX));
  ASSERT_TRUE(root->SetString("empty", QString()));
  ASSERT_TRUE(root->SetBinary("blob", Binary("z")));
  ASSERT_TRUE(root->SetDictionary("leaf", leaf));
  ASSERT_TRUE(root->SetNull("nothing"));

  // Read back from a copy, so nothing is answered by the wrappers built above.
  TRefPtr<ICefDictionaryValue> tree = root->Copy(false);
  EXPECT_TRUE(tree->IsEqual(root));
  EXPECT_EQ(tree->GetSize(), 8U);
  EXPECT_TRUE(tree->HasKey("nothing"));
  EXPECT_EQ(tree->GetType("nothing"), VTYPE_NULL);
  EXPECT_FALSE(tree->GetBool("flag"));
  EXPECT_EQ(tree->GetType("flag"), VTYPE_BOOL);
  EXPECT_EQ(tree->GetInt("number"), INT32_MAX);
  EXPECT_EQ(tree->GetString("empty"), QString());
  EXPECT_EQ(tree->GetType("empty"), VTYPE_STRING);
  EXPECT_EQ(BytesOf(tree->GetBinary("blob")), "z");
  EXPECT_EQ(tree->GetDictionary("leaf")->GetInt("depth"), 3);
  TRefPtr<ICefValue> readValue = tree->GetValue("value");
  EXPECT_EQ(readValue->GetType(), VTYPE_DOUBLE);
  EXPECT_EQ(readValue->GetDouble(), 1e300);

  TRefPtr<ICefListValue> readList = tree->GetList("list");
  ASSERT_TRUE(readList);
  ASSERT_EQ(readList->GetSize(), 7U);
  const std::array<TCefValueType, 7> types{VTYPE_NULL,   VTYPE_BOOL,   VTYPE_INT,       VTYPE_DOUBLE,
                                           VTYPE_STRING, VTYPE_BINARY, VTYPE_DICTIONARY};
  for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(readList->GetType(i), types[i]) << i;
  EXPECT_TRUE(readList->GetBool(1));
  EXPECT_EQ(readList->GetInt(2), INT32_MIN);
  EXPECT_EQ(readList->GetDouble(3), -0.125);
  EXPECT_EQ(readList->GetString(4), text);
  EXPECT_EQ(BytesOf(readList->GetBinary(5)), bytes);
  TRefPtr<ICefBinaryValue> blob = readList->GetBinary(5);
  EXPECT_TRUE(blob->IsEqual(Binary(bytes)));
  EXPECT_EQ(BytesOf(blob->Copy()), bytes);
  std::array<char, 3> middle{};
  EXPECT_EQ(blob->GetData(middle.data(), middle.size(), 2), 3U);
  EXPECT_EQ(QByteArray(middle.data(), 3), QByteArray("\xfe\xff ", 3));
  EXPECT_EQ(readList->GetDictionary(6)->GetInt("depth"), 3);

  ASSERT_TRUE(readList->Remove(0));
  EXPECT_EQ(readList->GetSize(), 6U);
  ASSERT_TRUE(readList->SetSize(2));
  EXPECT_EQ(tree->GetList("list")->GetSize(), 2U) << "a read entry is a view into its parent";
  ASSERT_TRUE(tree->Remove("list"));
  EXPECT_FALSE(tree->HasKey("list"));
  ASSERT_TRUE(tree->Clear());
  EXPECT_EQ(tree->GetSize(), 0U);
}

// What every getter answers for an entry of every type, and for one that is not there.
TEST_F(CefValueContainers, EveryGetterOfEveryEntryTypeGivesTheRuntimesAnswerNeverACrash) {
  TRefPtr<ICefListValue> list = TCefListValueRef::New();
  ASSERT_TRUE(list->SetNull(0));
  ASSERT_TRUE(list->SetBool(1, true));
  ASSERT_TRUE(list->SetInt(2, 7));
  ASSERT_TRUE(list->SetDouble(3, 2.5));
  ASSERT_TRUE(list->SetString(4, "text"));
  ASSERT_TRUE(list->SetBinary(5, Binary("ab")));
  ASSERT_TRUE(list->SetDictionary(6, TCefDictionaryValueRef::New()));
  ASSERT_TRUE(list->SetList(7, TCefListValueRef::New()));
  TRefPtr<ICefDictionaryValue> dictionary = TCefDictionaryValueRef::New();
  for (std::size_t i = 0; i < 8; ++i) ASSERT_TRUE(dictionary->SetValue(QString::number(i), list->GetValue(i)));

  // Index 8 and key "8" are not there.
  for (std::size_t i = 0; i <= 8; ++i) {
    SCOPED_TRACE(i);
    const QString key = QString::number(i);
    const bool isString = i == 4, isBinary = i == 5, isDictionary = i == 6, isList = i == 7;
    EXPECT_EQ(static_cast<std::size_t>(list->GetType(i)), i == 8 ? 0 : i + 1);
    EXPECT_EQ(list->GetType(i), dictionary->GetType(key));
    EXPECT_EQ(list->GetString(i).isEmpty(), !isString);
    EXPECT_EQ(dictionary->GetString(key).isEmpty(), !isString);
    EXPECT_EQ(bool(list->GetBinary(i)), isBinary);
    EXPECT_EQ(bool(dictionary->GetBinary(key)), isBinary);
    EXPECT_EQ(bool(list->GetDictionary(i)), isDictionary);
    EXPECT_EQ(bool(dictionary->GetDictionary(key)), isDictionary);
    EXPECT_EQ(bool(list->GetList(i)), isList);
    EXPECT_EQ(bool(dictionary->GetList(key)), isList);
    EXPECT_EQ(list->GetBool(i), i == 1);
    EXPECT_EQ(dictionary->GetBool(key), i == 1);
    EXPECT_EQ(list->GetInt(i), i == 2 ? 7 : 0);
    EXPECT_EQ(dictionary->GetInt(key), i == 2 ? 7 : 0);
    const double expected = i == 3 ? 2.5 : i == 2 ? 7.0 : 0.0;
    EXPECT_EQ(list->GetDouble(i), expected);
    EXPECT_EQ(dictionary->GetDouble(key), expected);
    EXPECT_EQ(bool(list->GetValue(i)), i != 8);

    TRefPtr<ICefValue> value = list->GetValue(i);
    if (!value) continue;
    EXPECT_EQ(value->GetString().isEmpty(), !isString);
    EXPECT_EQ(bool(value->GetBinary()), isBinary);
    EXPECT_EQ(bool(value->GetDictionary()), isDictionary);
    EXPECT_EQ(bool(value->GetList()), isList);
    EXPECT_EQ(value->GetBool(), i == 1);
    EXPECT_EQ(value->GetInt(), i == 2 ? 7 : 0);
    EXPECT_EQ(value->GetDouble(), expected);
  }
}

TEST_F(CefValueContainers, TheProxyPreferenceRoundTripsInEachMode) {
  struct TCase {
    QString Mode, Key, Setting;
  };
  const TCase cases[] = {{"fixed_servers", "server", "http://127.0.0.1:3128"},
                         {"pac_script", "pac_url", "http://127.0.0.1/proxy.pac"},
                         {"direct", "", ""}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Mode.toStdString());
    TRefPtr<ICefDictionaryValue> proxy = TCefDictionaryValueRef::New();
    ASSERT_TRUE(proxy->SetString("mode", test.Mode));
    if (!test.Key.isEmpty()) {
      ASSERT_TRUE(proxy->SetString(test.Key, test.Setting));
    }
    if (test.Key == "server") {
      ASSERT_TRUE(proxy->SetString("bypass_list", "<local>;*.example.org"));
    }
    TRefPtr<ICefValue> preference = TCefValueRef::New();
    ASSERT_TRUE(preference->SetDictionary(proxy));

    TRefPtr<ICefValue> read = preference->Copy();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsEqual(preference));
    EXPECT_EQ(read->GetType(), VTYPE_DICTIONARY);
    TRefPtr<ICefDictionaryValue> readProxy = read->GetDictionary();
    ASSERT_TRUE(readProxy);
    EXPECT_EQ(readProxy->GetString("mode"), test.Mode);
    EXPECT_EQ(readProxy->GetString(test.Key), test.Setting);
    EXPECT_EQ(readProxy->GetString("bypass_list"), test.Key == "server" ? "<local>;*.example.org" : "");
    EXPECT_EQ(readProxy->GetSize(), test.Key.isEmpty() ? 1U : test.Key == "server" ? 3U : 2U);
  }
}

}  // namespace
