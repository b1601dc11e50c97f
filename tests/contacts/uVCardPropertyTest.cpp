/*
 * Checks one vCard property from its content line to its typed parameters and back, and then the
 * list that owns such properties. Lines are read through a test card and compared with AsString,
 * UnEscapedValue and AsHTMLString, so text kept as read is told apart from text decoded for
 * display. The typed setters edit the same parameter list that Parameters writes out. Identifiers
 * and language look-ups come from the owner, so a property built with nullptr has neither.
 * Deleting only marks a property, whereas destroying empties the list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "contacts/TestCard.h"
#include "contacts/TestProperties.h"
#include "contacts/uVCardParameterType.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/uVCardPropertyOwner.h"
#include "foundation/GlobalLookupListsForTests.h"

namespace {
// The first property of a one-line card.
TVCardProperty* Read(TTestCard& aCard, const QString& aLine) {
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns a pointer. The property belongs to aCard, so the pointer must not outlive the card.
  EXPECT_TRUE(aCard.LoadFromString(aLine));
  return aCard.PropertyItem(0);
}

TEST(VCardPropertyList, NamesAndCodes) {
  const TVCardPropertyList names;
  // Codes run from 0 for ADR to 50 for XML, and 51 means a name outside the list. The look-up is
  // case-sensitive, which is why "adr" gives 51.
  EXPECT_EQ(names.GetValueByName(u"ADR"), 0);
  EXPECT_EQ(names.GetValueByName(u"XML"), 50);
  EXPECT_EQ(names.GetValueByName(u"adr"), 51);
  EXPECT_EQ(names.GetValueByName(u"X-ANYTHING"), 51);
  const std::vector<std::pair<qint32, QString>> numbered = {
      {4, "BEGIN"}, {13, "EMAIL"}, {14, "END"}, {17, "FN"}, {36, "PHOTO"}, {40, "REV"}, {44, "TEL"}, {49, "VERSION"}};
  for (const auto& [code, name] : numbered) EXPECT_EQ(names.GetNameByValue(code), name);
  for (qint32 code = 0; code < kVCardPropertyCount; ++code) {
    EXPECT_EQ(names.GetValueByName(names.GetNameByValue(code)), code);
    // Each entry's number equals its index, so the table can be indexed by code. A row inserted in
    // the middle would shift every code after it.
    EXPECT_EQ(TVCardPropertyList::ItemList()[code].number, code);
  }
  EXPECT_EQ(names.GetNameByValue(51), QString());
  // Only ASCII letters are raised; the accented letter stays as it is.
  EXPECT_EQ(VCardNameUpperCase(QStringLiteral("item1.x-\u00e9a")), QStringLiteral("ITEM1.X-\u00e9A"));
}

// Content lines are written back as read: parameter order, case, quotes, bare words.
TEST(VCardProperty, WritesContentLinesBackAsRead) {
  // In the third line the quotes shield the semicolon and the colon inside them, so the value
  // starts after "d:" and is "v:w". The last line has an empty parameter, which must survive too.
  const QStringList lines = {
      "TEL;TYPE=home;PREF=1:123",
      "grp.X-FOO;BAR=1:baz",
      "item1.x-Custom;Param=\"a;b:c\",d:v:w",
      "TEL;HOME;VOICE:1",
      "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:=C3=A9",
      "NOTE:",
      "FN;;X=1:a",
  };
  for (const QString& line : lines) {
    TTestCard card;
    EXPECT_EQ(Read(card, line)->AsString(), line);
  }
  TTestCard card;
  // The name keeps the case it was read in, but the code is found regardless of case. The list
  // alone would give 51 for "tel".
  EXPECT_EQ(Read(card, QStringLiteral("tel;type=work:1"))->Name(), QStringLiteral("tel"));
  EXPECT_EQ(card.PropertyItem(0)->NameCode(), 44);
}

TEST(VCardProperty, UnescapesValues) {
  struct TCase {
    QString Line;
    QString Unescaped;
  };
  // An escaped \n becomes CR LF, and blanks and line breaks at both ends are trimmed. Without a
  // CHARSET, the bytes C3 A9 are valid UTF-8 and read as one letter, while a lone E9 is not and
  // reads as a single-byte character. A declared ISO-8859-1 turns the same C3 A9 into two
  // characters. Without a quoted-printable mark, "=C3=A9" stays literal.
  const std::vector<TCase> cases = {
      {"NOTE:Line one\\nLine two\\, still two", "Line one\r\nLine two, still two"},
      {"NOTE:a\\n", "a"},
      {"NOTE:a\\n\\nb", "a\r\n\r\nb"},
      {"NOTE: \tpadded \\n", "padded"},
      {"NOTE;ENCODING=QUOTED-PRINTABLE:=41=42", "AB"},
      // The character set of the value decides how its bytes read.
      {"NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=A9", QStringLiteral("\u00E9")},
      {"NOTE;ENCODING=QUOTED-PRINTABLE:=C3=A9", QStringLiteral("\u00E9")},
      {"NOTE;ENCODING=QUOTED-PRINTABLE:caf=E9", QStringLiteral("caf\u00E9")},
      {"NOTE;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:=C3=A9", QStringLiteral("\u00C3\u00A9")},
      {"NOTE;CHARSET=windows-1251;QUOTED-PRINTABLE:=EF=F0=E8", QStringLiteral("\u043F\u0440\u0438")},
      {"NOTE:=C3=A9", "=C3=A9"},
  };
  for (const TCase& c : cases) {
    TTestCard card;
    EXPECT_EQ(Read(card, c.Line)->UnEscapedValue(), c.Unescaped) << c.Line.toStdString();
  }
}

// A 2.1 note spread over soft line breaks reads whole.
TEST(VCardProperty, QuotedPrintableNoteOverSoftLineBreaks) {
  TTestCard card;
  // The "=" at a line end only joins the next line, while =0D=0A is a real line break in the text.
  // Nothing is inserted at a join, hence "ä" runs straight into "und".
  ASSERT_TRUE(card.LoadFromString(QStringLiteral(
      "BEGIN:VCARD\r\nVERSION:2.1\r\nNOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Erste Zeile=0D=0A=\r\n"
      "Zweite Zeile mit =C3=A4=\r\nund Ende\r\nTEL;CELL:1\r\nEND:VCARD\r\n")));
  // The note's three physical lines count as one property, so TEL sits at index 3 and END is the
  // fifth.
  ASSERT_EQ(card.PropertyCount(), 5);
  EXPECT_EQ(card.PropertyItem(2)->UnEscapedValue(), QStringLiteral("Erste Zeile\r\nZweite Zeile mit \u00E4und Ende"));
  EXPECT_EQ(card.PropertyItem(3)->AsString(), QStringLiteral("TEL;CELL:1"));
}

TEST(VCardProperty, HTMLOfTheValue) {
  EnsureGlobalLookupLists();
  TTestCard card;
  // Markup characters and the accented letter become entities, and every line of the value ends
  // with <br>, the last one included. HasHTML is false for this base class even though the value
  // can be rendered.
  EXPECT_EQ(Read(card, QStringLiteral("NOTE:a<b\\n\u00e9&c"))->AsHTMLString(), QStringLiteral("a&lt;b<br>&eacute;&amp;c<br>"));
  EXPECT_FALSE(card.PropertyItem(0)->HasHTML());
  TVCardProperty empty(nullptr);
  EXPECT_EQ(empty.AsHTMLString(), QString());
}

TEST(VCardProperty, TypedParameterWriters) {
  TTelephoneLikeProperty tel(nullptr);
  struct TCase {
    std::function<void()> Write;
    QString Parameters;
  };
  // The writers run in order on the same property, so each expected string includes what earlier
  // rows left behind. TZ is never cleared and therefore still stands before VALUE. An offset of 0
  // is written as Z rather than removed, and offsets are in minutes: -300 is five hours, written
  // -0500.
  const std::vector<TCase> cases = {
      {[&] { tel.SetPreferredParam(1); }, ";PREF=1"},
      {[&] { tel.SetPreferredParam(99); }, ";PREF=99"},
      {[&] { tel.SetPreferredParam(100); }, ""},
      {[&] { tel.SetPreferredParam(0); }, ""},
      {[&] { tel.SetAltIDParam(2); }, ";ALTID=2"},
      {[&] { tel.SetAltIDParam(0); }, ""},
      {[&] { tel.SetCharset(QStringLiteral("UTF-8")); }, ";CHARSET=UTF-8"},
      {[&] { tel.SetCharset(QString()); }, ""},
      {[&] { tel.SetEncodingParam(2); }, ";ENCODING=Q"},
      {[&] { tel.SetEncodingParam(3); }, ""},
      {[&] { tel.SetLabelParam(QStringLiteral("a,b")); }, ";LABEL=\"a,b\""},
      {[&] { tel.SetLabelParam(QString()); }, ""},
      {[&] { tel.SetTypeParam(VCARD_TYPE_WORK | VCARD_TYPE_CELL); }, ";TYPE=work,cell"},
      {[&] { tel.SetTypeParam(0); }, ""},
      {[&] { tel.SetTZOffsetParam(0); }, ";TZ=Z"},
      {[&] { tel.SetTZOffsetParam(-300); }, ";TZ=-0500"},
      {[&] { tel.SetValueParam(2); }, ";TZ=-0500;VALUE=uri"},
      {[&] { tel.SetValueParam(0); }, ";TZ=-0500"},
  };
  for (const TCase& c : cases) {
    c.Write();
    EXPECT_EQ(tel.Parameters(), c.Parameters);
  }
  EXPECT_EQ(tel.TZOffsetParam(), -300);

  TVCardProperty fresh(nullptr);
  // These are the results for absent parameters. A missing PREF reads as 101, which lies outside
  // the values 1 to 99 written above, so callers can tell it from a real preference.
  EXPECT_EQ(fresh.PreferredParam(), 101);
  EXPECT_EQ(fresh.AltIDParam(), 0);
  EXPECT_EQ(fresh.LangIndexParam(), -1);
  EXPECT_EQ(fresh.ValueParam(), 0);
  EXPECT_EQ(fresh.EncodingParam(), 0);
  EXPECT_EQ(fresh.TypeParam(), 0u);
  // With a repeated parameter the first one counts, so PREF is 7 and not 3.
  fresh.SetParameters(QStringLiteral("PREF=7;PREF=3"));
  EXPECT_EQ(fresh.PreferredParam(), 7);

  TVCardPropertyOwner card;
  TVCardProperty withLanguage(&card);
  // The index refers to the owner's language table, so this property needs a card. Index 0 removes
  // the parameter again.
  withLanguage.SetLangIndexParam(87);
  EXPECT_EQ(withLanguage.Parameters(), QStringLiteral(";LANGUAGE=de"));
  EXPECT_EQ(withLanguage.LangDescParam(), QStringLiteral("German"));
  withLanguage.SetLangIndexParam(0);
  EXPECT_EQ(withLanguage.ParameterCount(), 0);
}

TEST(VCardProperty, ContentsAndNewValues) {
  TVCardProperty property(nullptr);
  EXPECT_FALSE(property.HasContents());
  property.SetValue(QStringLiteral(" \t"));
  EXPECT_FALSE(property.HasContents());
  // A parameter alone counts as contents, even though the value is still blank.
  property.SetParameters(QStringLiteral("X-A=1"));
  EXPECT_TRUE(property.HasContents());
  property.SetParameters(QString());
  EXPECT_EQ(property.ParameterCount(), 0);

  // A value set anew no longer is the quoted-printable text its parameters describe.
  TTestCard card;
  TVCardProperty* note = Read(card, QStringLiteral("NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8;LANGUAGE=de:=C3=A9"));
  // ENCODING and CHARSET go with the old value, since otherwise the "=" in the new text would be
  // taken for an escape. LANGUAGE is kept.
  note->ReplaceValue(QStringLiteral("new = text"));
  EXPECT_EQ(note->AsString(), QStringLiteral("NOTE;LANGUAGE=de:new = text"));
  EXPECT_EQ(note->UnEscapedValue(), QStringLiteral("new = text"));

  // Clears the value and the parameters but keeps the name.
  note->Initialize();
  EXPECT_EQ(note->AsString(), QStringLiteral("NOTE:"));
  property.SetName(QString());
  EXPECT_EQ(property.Name(), QString());
}

TEST(VCardProperty, SplitsAndJoinsValues) {
  struct TCase {
    QString Text;
    QStringList Pieces;
  };
  const std::vector<TCase> cases = {
      {"", {""}}, {"a;b\\;c;", {"a", "b\\;c", ""}}, {"a\\\\;b", {"a\\\\", "b"}}, {"\\", {"\\"}}};
  for (const TCase& c : cases) {
    // The list starts with an entry to show that SplitValue appends and does not clear. Pieces
    // keep their backslashes, which lets JoinValues restore the exact text. In the third case two
    // backslashes are one escaped backslash, so the semicolon after them does split.
    QStringList pieces{"kept"};
    EXPECT_TRUE(TVCardProperty::SplitValue(c.Text, u';', &pieces));
    EXPECT_EQ(pieces, QStringList{"kept"} + c.Pieces) << c.Text.toStdString();
    EXPECT_EQ(TVCardProperty::JoinValues(&c.Pieces, u';'), c.Text);
  }
  EXPECT_FALSE(TVCardProperty::SplitValue(QStringLiteral("a"), u';', nullptr));
  EXPECT_EQ(TVCardProperty::JoinValues(nullptr, u';'), QString());
}

TEST(VCardProperty, CopiesIntoAnotherProperty) {
  TVCardPropertyOwner card;
  TTelephoneLikeProperty source(&card);
  source.SetGroup(QStringLiteral("item2"));
  source.SetName(QStringLiteral("TEL"));
  source.SetNameCode(44);
  source.SetParameters(QStringLiteral("TYPE=work,voice;PREF=2;HOME;X-A=1"));
  source.SetValue(QStringLiteral("+1\\,2"));
  source.SetDeleted(true);

  TTelephoneLikeProperty target(&card);
  target.SetParameters(QStringLiteral("X-OLD=1"));
  target.SetName(QStringLiteral("OLD"));
  // The copy replaces the target's old name and parameters and takes over the source's identifier.
  // The name code and the deleted mark are not copied: the target stays at 51 although the source
  // has 44.
  ASSERT_TRUE(source.CopyToProperty(&target));
  EXPECT_EQ(target.ID(), source.ID());
  EXPECT_EQ(target.AsString(), source.AsString());
  // The bare HOME adds its bit to those of TYPE=work,voice.
  EXPECT_EQ(target.TypeParam(), VCARD_TYPE_WORK | VCARD_TYPE_VOICE | VCARD_TYPE_HOME);
  EXPECT_EQ(target.PreferredParam(), 2);
  EXPECT_EQ(target.NameCode(), 51);
  EXPECT_FALSE(target.Deleted());
  // The clones are the target's own.
  EXPECT_EQ(target.ParameterItem(0)->Owner(), &target);
  source.SetPreferredParam(5);
  EXPECT_EQ(target.PreferredParam(), 2);
  EXPECT_FALSE(source.CopyToProperty(nullptr));

  TVCardProperty unnamed(nullptr);
  // An empty name in the source leaves the target's name alone, but the identifier is still
  // overwritten with -1.
  ASSERT_TRUE(unnamed.CopyToProperty(&target));
  EXPECT_EQ(target.Name(), QStringLiteral("TEL"));
  EXPECT_EQ(target.ID(), -1);
}

// The list of a card's properties: identifiers, look-ups and soft deletion.
TEST(VCardPropertyOwner, AddsFindsAndMarksProperties) {
  TVCardPropertyOwner card;
  // AddEmptyProperty returns the new identifier, counted from 1. Code 99 is outside the list, so
  // that property gets 51.
  EXPECT_EQ(card.AddEmptyProperty(13), 1);
  EXPECT_EQ(card.AddEmptyProperty(17), 2);
  EXPECT_EQ(card.AddEmptyProperty(13), 3);
  EXPECT_EQ(card.AddEmptyProperty(99), 4);
  ASSERT_EQ(card.PropertyCount(), 4);
  EXPECT_EQ(card.PropertyItem(0)->AsString(), QStringLiteral("EMAIL:"));
  EXPECT_EQ(card.PropertyItem(3)->NameCode(), 51);
  EXPECT_EQ(card.PropertyItem(4), nullptr);
  EXPECT_EQ(card.CountProperties(13), 2);

  struct TFind {
    qint32 Key;
    bool ByID;
    qint32 FoundID;  // -1: not found
  };
  const std::vector<TFind> finds = {{2, true, 2}, {7, true, -1}, {-1, true, -1}, {13, false, 3}, {17, false, 2},
                                    {40, false, -1}};
  // A search by code returns the last match: code 13 has the identifiers 1 and 3, and 3 is found.
  for (const TFind& f : finds) {
    TVCardProperty* property = nullptr;
    const bool found = f.ByID ? card.SearchProperty(f.Key, property) : card.SearchPropertyCode(f.Key, property);
    EXPECT_EQ(found, f.FoundID >= 0) << f.Key;
    EXPECT_EQ(property != nullptr ? property->ID() : -1, f.FoundID) << f.Key;
  }

  TVCardProperty* email = card.PropertyItem(0);
  email->SetValue(QStringLiteral("a@example.test"));
  email->SetPreferredParam(1);
  // The argument is the identifier, not the index. The property loses its value and parameters but
  // stays in the list, so counts and indexes do not move.
  ASSERT_TRUE(card.DeleteProperty(1));
  EXPECT_TRUE(email->Deleted());
  EXPECT_EQ(email->AsString(), QStringLiteral("EMAIL:"));
  EXPECT_EQ(card.PropertyCount(), 4);
  EXPECT_EQ(card.CountProperties(13), 2);
  EXPECT_FALSE(card.DeleteProperty(9));

  ASSERT_TRUE(card.DestroyProperties());
  EXPECT_EQ(card.PropertyCount(), 0);
  // After DestroyProperties an empty property cannot be added until AddProperty has put one in.
  // The failed call uses up no identifier, so the next one is 5.
  EXPECT_EQ(card.AddEmptyProperty(17), -1);
  EXPECT_TRUE(card.AddProperty(std::make_unique<TVCardProperty>(&card)));
  EXPECT_EQ(card.PropertyItem(0)->ID(), 5);  // identifiers are never reused
  EXPECT_EQ(card.AddEmptyProperty(17), 6);
  EXPECT_FALSE(card.AddProperty(nullptr));

  QStringList descriptions;
  EXPECT_TRUE(card.GetAllLanguageDescriptions(&descriptions));
  EXPECT_EQ(descriptions.size(), 229);
  // The search ignores case and takes an underscore for the hyphen of a language tag.
  EXPECT_EQ(card.SearchLanguage(QStringLiteral("DE_at")), 88);
  TVCardProperty orphan(nullptr);
  EXPECT_EQ(orphan.ID(), -1);
  EXPECT_FALSE(orphan.GetAllLanguageDescriptions(&descriptions));
  EXPECT_EQ(orphan.SearchLanguage(QStringLiteral("de")), -1);
}
}  // namespace
