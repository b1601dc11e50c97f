// The JSON reader and writer over the runtime's own, the typed reads of dictionary
// entries, and the file forms.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFJson.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

namespace {

// Checks the static TCEFJson functions by feeding them small JSON literals and comparing what
// comes back. DictionaryOf parses a literal into a dictionary, which the tests then hand to the
// typed readers, the writers and the file functions. Round trips are judged by IsEqual against the
// dictionary they started from, not by comparing text. Output variables are mostly filled with a
// marker beforehand, so that a failed call which forgets to reset them shows up. The last test
// clears the library's loaded flag, which the parsers and writers depend on, and has to set it
// again before it ends.
class CefJson : public TCefBindingFixture {
 protected:
  // Gives null when the text does not parse, so a test asserts the result before it reads from it.
  TRefPtr<ICefDictionaryValue> DictionaryOf(const QString& aJson) {
    const TRefPtr<ICefValue> value = TCEFJson::Parse(aJson, JSON_PARSER_RFC);
    return value ? value->GetDictionary() : TRefPtr<ICefDictionaryValue>();
  }
};

TEST_F(CefJson, TheTypedReadersAcceptOnlyTheirOwnTypeAndLeaveTheEmptyFormOtherwise) {
  const TRefPtr<ICefDictionaryValue> d =
      DictionaryOf(QStringLiteral(R"({"whole": 2, "real": 2.0, "text": "Grüße", "none": null, "yes": true,
                                     "inner": {"a": 1}, "items": [1, 2]})"));
  ASSERT_TRUE(d);
  // The marker 7 makes the reset visible: the failed read of 2.0 must leave 0, not the old 7.
  std::int32_t number = 7;
  EXPECT_FALSE(TCEFJson::ReadInteger(d, QStringLiteral("real"), number)) << "a double is no integer";
  EXPECT_EQ(number, 0);
  EXPECT_TRUE(TCEFJson::ReadInteger(d, QStringLiteral("whole"), number));
  EXPECT_EQ(number, 2);
  // The strictness holds the other way too: the whole number 2 is not widened to 2.0, and the
  // marker 5.0 falls to 0.0.
  double real = 5.0;
  EXPECT_FALSE(TCEFJson::ReadDouble(d, QStringLiteral("whole"), real)) << "an integer is no double";
  EXPECT_EQ(real, 0.0);
  EXPECT_TRUE(TCEFJson::ReadDouble(d, QStringLiteral("real"), real));
  EXPECT_EQ(real, 2.0);
  QString text = QStringLiteral("left");
  // Three ways to fail: the key is absent, its value is null, or it holds the integer 2. The
  // marker "left" is gone after the first pass, so only the missing key proves the reset.
  for (const char* key : {"missing", "none", "whole"}) {
    EXPECT_FALSE(TCEFJson::ReadString(d, QLatin1String(key), text)) << key;
    EXPECT_TRUE(text.isEmpty()) << key;
  }
  EXPECT_TRUE(TCEFJson::ReadString(d, QStringLiteral("text"), text));
  EXPECT_EQ(text, QStringLiteral("Grüße"));
  bool flag = false;
  EXPECT_TRUE(TCEFJson::ReadBoolean(d, QStringLiteral("yes"), flag));
  EXPECT_TRUE(flag);
  TRefPtr<ICefDictionaryValue> inner;
  EXPECT_TRUE(TCEFJson::ReadDictionary(d, QStringLiteral("inner"), inner));
  EXPECT_EQ(inner->GetInt(QStringLiteral("a")), 1);
  TRefPtr<ICefListValue> items;
  EXPECT_TRUE(TCEFJson::ReadList(d, QStringLiteral("items"), items));
  EXPECT_EQ(items->GetSize(), 2U);
  // The variable still holds the two-element list from the read above, so the null check proves
  // that a failed read drops the earlier reference.
  EXPECT_FALSE(TCEFJson::ReadList(d, QStringLiteral("inner"), items));
  EXPECT_FALSE(items);
  TRefPtr<ICefBinaryValue> binary;
  EXPECT_FALSE(TCEFJson::ReadBinary(d, QStringLiteral("text"), binary));
  TRefPtr<ICefValue> value;
  // The braces make a null dictionary reference, which a reader has to answer with false instead
  // of reading through it.
  EXPECT_FALSE(TCEFJson::ReadValue({}, QStringLiteral("text"), value));
  EXPECT_FALSE(value);
}

TEST_F(CefJson, TheParsersAnswerNullForNothingToParseAndTellTheError) {
  const QByteArray bytes = R"({"a": 1})";
  EXPECT_FALSE(TCEFJson::Parse(bytes.constData(), 0, JSON_PARSER_RFC)) << "size 0";
  // The size of 8 would pass a check of the size alone, so the pointer itself has to be tested.
  EXPECT_FALSE(TCEFJson::Parse(nullptr, 8, JSON_PARSER_RFC));
  const TRefPtr<ICefValue> buffer = TCEFJson::Parse(bytes.constData(), std::size_t(bytes.size()), JSON_PARSER_RFC);
  ASSERT_TRUE(buffer);
  EXPECT_EQ(buffer->GetType(), VTYPE_DICTIONARY);

  // The same text under two options: the comma before the bracket is refused by the first and
  // accepted by the second, which shows that the option reaches the parser.
  EXPECT_FALSE(TCEFJson::Parse(QStringLiteral("[1, 2,]"), JSON_PARSER_RFC));
  EXPECT_TRUE(TCEFJson::Parse(QStringLiteral("[1, 2,]"), JSON_PARSER_ALLOW_TRAILING_COMMAS));
  QString error = QStringLiteral("left");
  EXPECT_FALSE(TCEFJson::ParseAndReturnError(QStringLiteral("{\"a\": }"), JSON_PARSER_RFC, error));
  EXPECT_FALSE(error.isEmpty());
  // The variable still carries the message of the failed parse above; a parse that succeeds has to
  // empty it.
  EXPECT_TRUE(TCEFJson::ParseAndReturnError(QStringLiteral("{\"a\": 1}"), JSON_PARSER_RFC, error));
  EXPECT_TRUE(error.isEmpty());
}

TEST_F(CefJson, AHistoryDocumentOfTheOtherEngineParsesWithTheRfcParser) {
  const TRefPtr<ICefDictionaryValue> history = DictionaryOf(QStringLiteral(
      R"({"currentIndex": 1, "entries": [{"url": "http://127.0.0.1/a", "title": "A"},
                                         {"url": "http://127.0.0.1/b", "title": "B \u00e9"}]})"));
  ASSERT_TRUE(history);
  TRefPtr<ICefListValue> entries;
  ASSERT_TRUE(TCEFJson::ReadList(history, QStringLiteral("entries"), entries));
  QStringList seen;
  for (std::size_t i = 0; i < entries->GetSize(); ++i) {
    const TRefPtr<ICefDictionaryValue> entry = entries->GetDictionary(i);
    QString url, title;
    EXPECT_TRUE(TCEFJson::ReadString(entry, QStringLiteral("url"), url));
    EXPECT_TRUE(TCEFJson::ReadString(entry, QStringLiteral("title"), title));
    // Joining address and title lets one list comparison cover both fields and the order of the
    // entries.
    seen << url + QLatin1Char(' ') + title;
  }
  EXPECT_EQ(seen, QStringList({"http://127.0.0.1/a A", QStringLiteral("http://127.0.0.1/b B \u00e9")}));
}

TEST_F(CefJson, WritingToLinesGivesOneEntryPerPrettyPrintedLine) {
  const TRefPtr<ICefDictionaryValue> d = DictionaryOf(QStringLiteral(R"({"outer": {"inner": [1, 2]}, "n": 3})"));
  ASSERT_TRUE(d);
  const QString pretty = TCEFJson::Write(d, TCEFJson::CPrettyPrint);
  ASSERT_TRUE(pretty.contains(QLatin1Char('\n')));
  // The entry already in the list shows that writing replaces the content and does not append to
  // it.
  QStringList lines{QStringLiteral("old entry")};
  ASSERT_TRUE(TCEFJson::Write(d, &lines));
  QString expected = pretty;
  // A final line break would make split give one more, empty element: "a\nb\n" splits into "a",
  // "b" and "". One break is therefore cut off before the comparison.
  if (expected.endsWith(QLatin1Char('\n'))) expected.chop(1);
  EXPECT_EQ(lines, expected.split(QLatin1Char('\n')));
  EXPECT_GT(lines.size(), 4);
  EXPECT_FALSE(TCEFJson::Write(d, static_cast<QStringList*>(nullptr)));
  EXPECT_FALSE(TCEFJson::Write(TRefPtr<ICefDictionaryValue>(), &lines));
  EXPECT_TRUE(TCEFJson::Write(TRefPtr<ICefValue>()).isEmpty());
  // This uses the list after the failed write of a null dictionary, so that call must have left
  // the lines as they were.
  const TRefPtr<ICefValue> back = TCEFJson::Parse(lines.join(QLatin1Char('\n')), JSON_PARSER_RFC);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->GetDictionary()->IsEqual(d));
}

TEST_F(CefJson, AFileSavedIsTheOwnersAloneAndLoadsBack) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString name = folder.filePath(QStringLiteral("prefs.json"));
  {
    // The file object lives in its own block so that it is closed before SaveToFile writes to the
    // same name.
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Others may read the old file on purpose. The check after saving then proves that the rights
    // of an existing file are narrowed too.
    ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
  }
  const TRefPtr<ICefDictionaryValue> d = DictionaryOf(QStringLiteral(R"({"name": "Zoë", "list": [true]})"));
  ASSERT_TRUE(TCEFJson::SaveToFile(d, name));
  QFile saved(name);
  // The mask leaves the owner's own rights out of the comparison; the three rights it names must
  // all be gone.
  EXPECT_EQ(saved.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther),
            QFileDevice::Permissions());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  EXPECT_TRUE(bytes.contains("Zo\xc3\xab")) << "UTF-8";
  EXPECT_TRUE(bytes.endsWith("\r\n"));

  TRefPtr<ICefValue> loaded;
  ASSERT_TRUE(TCEFJson::LoadFromFile(name, loaded));
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->GetDictionary()->IsEqual(d));

  const QString broken = folder.filePath(QStringLiteral("broken.json"));
  {
    // Closing the file at the end of the block puts the six bytes on disk before they are loaded.
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("{\"a\": "), 6);
  }
  // The return value tells whether the file could be read, not whether it held JSON. A caller has
  // to look at the value as well, which must be null here although it still held the dictionary
  // loaded before.
  EXPECT_TRUE(TCEFJson::LoadFromFile(broken, loaded)) << "read, though it did not parse";
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(TCEFJson::LoadFromFile(folder.filePath(QStringLiteral("missing.json")), loaded));
  EXPECT_FALSE(TCEFJson::LoadFromFile(QString(), loaded));
  EXPECT_FALSE(TCEFJson::SaveToFile(TRefPtr<ICefValue>(), folder.filePath(QStringLiteral("none.json"))));
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.json")))) << "nothing to write, no file";
}

TEST_F(CefJson, WithoutTheRuntimeEveryParserIsNullAndEveryWriterEmpty) {
  const TRefPtr<ICefDictionaryValue> d = DictionaryOf(QStringLiteral(R"({"a": 1})"));
  ASSERT_TRUE(d);
  // The dictionary is parsed before this point because parsing needs the flag. Until the flag is
  // set again results are only collected, since an assertion that returned early would leave it
  // off for later tests.
  SetCefLibLoaded(false);
  const QByteArray bytes = "[1]";
  QString error = QStringLiteral("left");
  QStringList lines;
  // The chain stops at the first parse that gives a value, so a false result means that all three
  // were tried. The last of them must also have emptied the marker in error.
  const bool anyParsed = TCEFJson::Parse(QStringLiteral("[1]"), JSON_PARSER_RFC) ||
                         TCEFJson::Parse(bytes.constData(), std::size_t(bytes.size()), JSON_PARSER_RFC) ||
                         TCEFJson::ParseAndReturnError(QStringLiteral("[1]"), JSON_PARSER_RFC, error);
  // The sum is empty only if both writers gave nothing, the one with a real dictionary and the one
  // with a null value.
  const QString written = TCEFJson::Write(d) + TCEFJson::Write(TRefPtr<ICefValue>());
  const bool toLines = TCEFJson::Write(d, &lines);
  SetCefLibLoaded(true);
  EXPECT_FALSE(anyParsed);
  EXPECT_TRUE(error.isEmpty());
  EXPECT_TRUE(written.isEmpty());
  EXPECT_FALSE(toLines);
}

}  // namespace
