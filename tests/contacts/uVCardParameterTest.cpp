/*
 * Checks how vCard parameters are read, changed through typed setters and written back. Some tests
 * parse a parameter string through a property and fetch the typed object with Param; others build
 * a parameter without an owner and set its text directly. The rule running through them is that
 * reading keeps the original text, while a typed setter rebuilds it in standard form. Some results
 * depend on the owner: the property decides which type and level words count, and its card
 * supplies the language table.
 */
#include <gtest/gtest.h>

#include "contacts/TestProperties.h"
#include "contacts/uVCardParameterType.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardPropertyOwner.h"
#include "foundation/GlobalLookupListsForTests.h"

namespace {
// Gives null when the parameter at that index is of another class, so the cast also checks which
// class the property created for the name. The pointer refers to the property's own object, and
// the caller must not delete it.
template <class T>
T* Param(TVCardProperty& aProperty, int aIndex) {
  return dynamic_cast<T*>(aProperty.ParameterItem(aIndex));
}

// Codes run from 0 to 15 and equal the row index in ItemList, so a row inserted or moved without
// renumbering fails the loop. 16 stands for a name not in the table and has no name of its own.
TEST(VCardParameter, NameTable) {
  const TVCardParameterList names;
  EXPECT_EQ(names.GetValueByName(u"ALTID"), 0);
  EXPECT_EQ(names.GetValueByName(u"SORT-AS"), 12);
  EXPECT_EQ(names.GetValueByName(u"VALUE"), 15);
  EXPECT_EQ(names.GetValueByName(u"type"), 16);
  EXPECT_EQ(names.GetValueByName(u"X-FOO"), 16);
  for (qint32 code = 0; code < kVCardParameterCount; ++code) {
    EXPECT_EQ(names.GetValueByName(names.GetNameByValue(code)), code);
    EXPECT_EQ(TVCardParameterList::ItemList()[code].number, code);
  }
  EXPECT_EQ(names.GetNameByValue(16), QString());
}

TEST(VCardParameter, SplitsItemsAndKeepsPlainParameters) {
  struct TCase {
    QString Value;
    QStringList Items;
  };
  // A comma inside quotes does not split, and the items keep their quotes. An empty value still
  // counts as one empty item.
  const std::vector<TCase> cases = {
      {"", {""}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}}, {"\"a,b\",c", {"\"a,b\"", "c"}}};
  for (const TCase& c : cases) {
    TVCardParameter parameter(nullptr);
    parameter.SetName(QStringLiteral("X-FOO"));
    parameter.SetValue(c.Value);
    EXPECT_EQ(parameter.ValueList(), c.Items) << c.Value.toStdString();
    EXPECT_EQ(parameter.AsString(), QStringLiteral("X-FOO=") + c.Value);
  }
  TVCardParameter parameter(nullptr);
  parameter.SetName(QStringLiteral("X-A"));
  // An empty name is ignored, so the earlier one stays.
  parameter.SetName(QString());
  EXPECT_EQ(parameter.Name(), QStringLiteral("X-A"));
  EXPECT_EQ(parameter.NameCode(), 16);
  EXPECT_EQ(parameter.ValueItem(5), QString());
  // Outer blanks are removed only together with quotes, which is why " a " comes back unchanged. A
  // lone quote gives an empty text.
  EXPECT_EQ(VCardUnquote(QStringLiteral(" \"a\" ")), QStringLiteral("a"));
  EXPECT_EQ(VCardUnquote(QStringLiteral("\"")), QString());
  EXPECT_EQ(VCardUnquote(QStringLiteral(" a ")), QStringLiteral(" a "));
  EXPECT_EQ(VCardQuoteWhenNeeded(QStringLiteral("a:b")), QStringLiteral("\"a:b\""));
}

TEST(VCardParameter, TypeBitsAndTheirRebuild) {
  TTelephoneLikeProperty tel(nullptr);
  tel.SetParameters(QStringLiteral("TYPE=work,voice"));
  auto* type = Param<TVCardParameterType>(tel, 0);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->TypeParam(), VCARD_TYPE_WORK | VCARD_TYPE_VOICE);
  type->SetTypeCell(true);
  EXPECT_EQ(tel.Parameters(), QStringLiteral(";TYPE=work,voice,cell"));
  // Clearing the bits on the parameter empties its value but leaves the parameter in place,
  // whereas SetTypeParam on the property, used further down, replaces its TYPE parameters.
  type->SetTypeParam(0);
  EXPECT_EQ(tel.Parameters(), QStringLiteral(";TYPE="));

  // A word the property does not know adds no bit and stays until a typed setter runs.
  TVCardProperty email(nullptr);
  email.SetParameters(QStringLiteral("TYPE=pref,HOME"));
  EXPECT_EQ(email.TypeParam(), VCARD_TYPE_HOME);
  EXPECT_EQ(email.Parameters(), QStringLiteral(";TYPE=pref,HOME"));
  // The home bit was already set, yet the call still rebuilds the text from the bits. "pref" has
  // no bit here and is lost, and "HOME" becomes lower case.
  Param<TVCardParameterType>(email, 0)->SetTypeHome(true);
  EXPECT_EQ(email.Parameters(), QStringLiteral(";TYPE=home"));

  TTelephoneLikeProperty quoted(nullptr);
  // The quotes make "work,voice" a single item, and that matches no type word.
  quoted.SetParameters(QStringLiteral("TYPE=\"work,voice\""));
  EXPECT_EQ(quoted.TypeParam(), 0u);
  EXPECT_EQ(quoted.Parameters(), QStringLiteral(";TYPE=\"work,voice\""));

  TRelationLikeProperty related(nullptr);
  related.SetParameters(QStringLiteral("TYPE=co-worker,Emergency,voice"));
  EXPECT_EQ(related.TypeParam(), VCARD_TYPE_COWORKER | VCARD_TYPE_EMERGENCY);
  // Every set bit is written, whatever the property knows.
  related.SetTypeParam(VCARD_TYPE_EMERGENCY | VCARD_TYPE_FAX | VCARD_TYPE_HOME);
  EXPECT_EQ(related.Parameters(), QStringLiteral(";TYPE=home,fax,emergency"));
  EXPECT_EQ(VCardTypeWord(VCARD_TYPE_CORESIDENT), QStringLiteral("co-resident"));
  // 3 has two bits set, and only a single type bit has a word.
  EXPECT_EQ(VCardTypeWord(3), QString());
}

// Older cards leave the parameter name out; such a parameter is written back bare, and
// a bare type word counts as a TYPE bit.
TEST(VCardParameter, BareParametersOfOlderCards) {
  TTelephoneLikeProperty tel(nullptr);
  tel.SetParameters(QStringLiteral("HOME;VOICE;X-CUSTOM;PREF"));
  EXPECT_EQ(tel.Parameters(), QStringLiteral(";HOME;VOICE;X-CUSTOM;PREF"));
  EXPECT_EQ(tel.TypeParam(), VCARD_TYPE_HOME | VCARD_TYPE_VOICE);
  EXPECT_TRUE(tel.TypeHome());
  EXPECT_EQ(tel.ParameterItem(0)->NameCode(), VCARD_PARAM_TYPE);
  EXPECT_EQ(tel.ParameterItem(2)->NameCode(), VCARD_PARAM_UNKNOWN);
  // A typed setter gives the rebuilt parameter its name.
  Param<TVCardParameterType>(tel, 1)->SetTypeCell(true);
  EXPECT_EQ(tel.Parameters(), QStringLiteral(";HOME;TYPE=voice,cell;X-CUSTOM;PREF"));
  // Both type parameters, the bare HOME and "TYPE=voice,cell", are removed and one new TYPE is
  // added at the end. X-CUSTOM and the bare PREF are not type parameters and keep their places.
  tel.SetTypeParam(VCARD_TYPE_WORK);
  EXPECT_EQ(tel.Parameters(), QStringLiteral(";X-CUSTOM;PREF;TYPE=work"));

  TVCardProperty note(nullptr);
  note.SetParameters(QStringLiteral("quoted-printable;CHARSET=UTF-8"));
  EXPECT_EQ(note.EncodingParam(), kVCardEncodingQuotedPrintable);
  EXPECT_EQ(note.Parameters(), QStringLiteral(";quoted-printable;CHARSET=UTF-8"));
  // The setter gives the bare parameter its name and writes the short form "B".
  Param<TVCardParameterEncoding>(note, 0)->SetEncoding(kVCardEncodingBase64);
  EXPECT_EQ(note.Parameters(), QStringLiteral(";ENCODING=B;CHARSET=UTF-8"));
}

TEST(VCardParameter, PrefPidMediaTypeEncodingValue) {
  TVCardProperty property(nullptr);
  property.SetParameters(QStringLiteral("PREF=0"));
  auto* pref = Param<TVCardParameterPref>(property, 0);
  EXPECT_EQ(pref->Pref(), 0);
  pref->SetPref(0);
  // A number above 100 is ignored and the previous value stays.
  pref->SetPref(101);
  EXPECT_EQ(pref->Pref(), 0);
  pref->SetPref(100);
  EXPECT_EQ(property.Parameters(), QStringLiteral(";PREF=100"));
  // Text that cannot be used falls back to 100. The last one is refused although its value is 1,
  // so leading zeros are not accepted without limit.
  for (const QString& text : {QStringLiteral("101"), QStringLiteral("1a"), QStringLiteral("0000000001")}) {
    TVCardParameterPref kept(nullptr);
    kept.SetValue(text);
    EXPECT_EQ(kept.Pref(), 100) << text.toStdString();
  }

  TVCardParameterPID pid(nullptr);
  // Items that cannot be read, and negative ones, become 0 instead of being dropped, so array
  // positions still match the items in the text.
  pid.SetValue(QStringLiteral("1.1,2,x,-1"));
  ASSERT_EQ(pid.PIDArray().size(), 4u);
  EXPECT_FLOAT_EQ(pid.PIDArray()[0], 1.1f);
  EXPECT_FLOAT_EQ(pid.PIDArray()[1], 2.0f);
  EXPECT_FLOAT_EQ(pid.PIDArray()[2], 0.0f);
  EXPECT_FLOAT_EQ(pid.PIDArray()[3], 0.0f);

  EnsureGlobalLookupLists();
  TVCardParameterMediaType media(nullptr);
  media.SetValue(QStringLiteral("audio/mp3;charset=utf-8"));
  EXPECT_EQ(media.ContentTypeValue().AsString(), QStringLiteral("audio/mp3"));
  EXPECT_EQ(media.ContentTypeParams(), QStringLiteral(";charset=utf-8"));
  // Writing the same content type back adds quotes, because a bare ";" would end the parameter
  // inside a content line.
  media.SetContentType(media.ContentType());
  EXPECT_EQ(media.AsString(), QStringLiteral("MEDIATYPE=\"audio/mp3;charset=utf-8\""));

  TVCardParameterEncoding encoding(nullptr);
  encoding.SetValue(QStringLiteral("quoted-printable"));
  EXPECT_EQ(encoding.Encoding(), 2);
  EXPECT_EQ(encoding.AsString(), QStringLiteral("ENCODING=quoted-printable"));
  // The code is already 2, but setting it still replaces the long word with "Q".
  encoding.SetEncoding(2);
  EXPECT_EQ(encoding.AsString(), QStringLiteral("ENCODING=Q"));
  encoding.SetValue(QStringLiteral("\"b\""));
  EXPECT_EQ(encoding.Encoding(), 1);
  encoding.SetValue(QStringLiteral("8bit"));
  EXPECT_EQ(encoding.Encoding(), 0);

  TVCardParameterValue value(nullptr);
  // "URL" is accepted as another word for uri when read; the setter then writes "uri".
  value.SetValue(QStringLiteral("URL"));
  EXPECT_EQ(value.ValueCode(), VCARD_VALUE_URI);
  value.SetValueCode(2);
  EXPECT_EQ(value.AsString(), QStringLiteral("VALUE=uri"));
  // 13 is outside the accepted codes, so the call leaves the value at 2.
  value.SetValueCode(13);
  EXPECT_EQ(value.ValueCode(), 2);
  value.SetValue(QStringLiteral("Date-And-Or-Time"));
  EXPECT_EQ(value.ValueCode(), VCARD_VALUE_DATE_AND_OR_TIME);
  value.SetValue(QStringLiteral("other"));
  EXPECT_EQ(value.ValueCode(), 0);
}

TEST(VCardParameter, TextNumberGeoTimeZoneAndLevel) {
  TVCardParameterLabel label(nullptr);
  label.SetValue(QStringLiteral("\"Main St, 1\""));
  EXPECT_EQ(label.LabelValue(), QStringLiteral("Main St, 1"));
  // The label is quoted because of its ";", and the inner quotes are dropped, since a quoted
  // parameter value has no way to escape them.
  label.SetLabelValue(QStringLiteral("A \"quoted\"; label"));
  EXPECT_EQ(label.AsString(), QStringLiteral("LABEL=\"A quoted; label\""));
  TVCardParameterCharset charset(nullptr);
  EXPECT_EQ(charset.Name(), QStringLiteral("CHARSET"));
  charset.SetCharset(QStringLiteral("UTF-8"));  // no item yet: only the typed value
  EXPECT_EQ(charset.AsString(), QStringLiteral("CHARSET="));
  EXPECT_EQ(charset.Charset(), QStringLiteral("UTF-8"));

  TVCardParameterAltID altID(nullptr);
  // AltID removes quotes before reading the number, in contrast to the index parameter below. Text
  // that is no number gives 0.
  altID.SetValue(QStringLiteral("\"-12\""));
  EXPECT_EQ(altID.AltID(), -12);
  altID.SetValue(QStringLiteral("x1"));
  EXPECT_EQ(altID.AltID(), 0);
  TVCardParameterIndex index(nullptr);
  index.SetValue(QStringLiteral("\"3\""));  // read unchanged: quotes make it no number
  EXPECT_EQ(index.IndexValue(), 0);
  index.SetIndexValue(4);
  EXPECT_EQ(index.AsString(), QStringLiteral("INDEX=4"));

  EnsureGlobalLookupLists();
  TVCardParameterGeo geo(nullptr);
  geo.SetValue(QStringLiteral("\"geo:46.77,-71.28\""));
  EXPECT_EQ(geo.URI(), QStringLiteral("geo:46.77,-71.28"));
  geo.SetURI(QStringLiteral("geo:1,2"));
  EXPECT_EQ(geo.AsString(), QStringLiteral("GEO=\"geo:1,2\""));

  TVCardParameterTZ tz(nullptr);
  // "-0500" is five hours behind UTC, and 5 * 60 minutes gives -300. An offset of 0 is written as
  // "Z" rather than as digits.
  tz.SetValue(QStringLiteral("-0500"));
  EXPECT_EQ(tz.Offset(), -300);
  tz.SetOffset(0);
  EXPECT_EQ(tz.AsString(), QStringLiteral("TZ=Z"));

  // The level words belong to the owning property. "Expert" gives 3 here, the plain property reads
  // the same word as 0, and a parameter without an owner gets 0 too.
  TExpertiseLikeProperty expertise(nullptr);
  expertise.SetParameters(QStringLiteral("LEVEL=Expert"));
  auto* level = Param<TVCardParameterLevel>(expertise, 0);
  EXPECT_EQ(level->Level(), 3);
  level->SetLevel(1);
  EXPECT_EQ(level->AsString(), QStringLiteral("LEVEL=beginner"));
  TVCardProperty plain(nullptr);
  plain.SetParameters(QStringLiteral("LEVEL=expert"));
  EXPECT_EQ(Param<TVCardParameterLevel>(plain, 0)->Level(), 0);
  TVCardParameterLevel orphan(nullptr);
  orphan.SetValue(QStringLiteral("high"));
  EXPECT_EQ(orphan.Level(), 0);
}

TEST(VCardParameter, LanguageThroughTheOwningCard) {
  // The card is declared first so that it outlives the property, which is given its address.
  TVCardPropertyOwner card;
  TVCardProperty property(&card);
  property.SetParameters(QStringLiteral("LANGUAGE=\"DE\""));
  auto* language = Param<TVCardParameterLanguage>(property, 0);
  ASSERT_GT(language->LanguageIndex(), 0);
  EXPECT_EQ(language->LanguageCode(), card.GetLanguageCode(language->LanguageIndex()));
  EXPECT_EQ(language->LanguageDesc(), QStringLiteral("German"));
  // An unknown tag changes nothing, so the description is still that of "DE".
  language->SetLanguageCode(QStringLiteral("no-such-tag"));
  EXPECT_EQ(language->LanguageDesc(), QStringLiteral("German"));
  // 228 is accepted and 229 is ignored, so 228 is the highest language index.
  language->SetLanguageIndex(228);
  EXPECT_EQ(language->LanguageIndex(), 228);
  language->SetLanguageIndex(229);
  EXPECT_EQ(language->LanguageIndex(), 228);
  EXPECT_EQ(language->ValueItem(0), card.GetLanguageCode(228));

  TVCardProperty orphan(nullptr);
  orphan.SetParameters(QStringLiteral("LANGUAGE=de"));
  // Without a card there is no table to search, so the index is -1, but the code can still be read
  // from the text.
  EXPECT_EQ(orphan.LangIndexParam(), -1);
  EXPECT_EQ(Param<TVCardParameterLanguage>(orphan, 0)->LanguageCode(), QStringLiteral("de"));
}

TEST(VCardParameter, CopiesOnlyIntoTheSameClass) {
  TTelephoneLikeProperty tel(nullptr);
  tel.SetParameters(QStringLiteral("TYPE=cell;PREF=3;PID=1.1;HOME"));
  TTelephoneLikeProperty target(nullptr);
  // The factory picks the class from the name code. The bare HOME has the TYPE code, so it lands
  // in a type parameter and is still written back bare. The copy must be filled before std::move
  // hands it to the target.
  for (int i = 0; i < tel.ParameterCount(); ++i) {
    std::unique_ptr<TVCardParameter> copy = CreateVCardParameter(tel.ParameterItem(i)->NameCode(), &target);
    ASSERT_TRUE(tel.ParameterItem(i)->CopyToParameter(copy.get()));
    (void)target.AddParameter(std::move(copy));
  }
  EXPECT_EQ(target.Parameters(), tel.Parameters());
  // The property combines the bits of its TYPE parameters: cell from the first and home from the
  // last.
  EXPECT_EQ(target.TypeParam(), VCARD_TYPE_CELL | VCARD_TYPE_HOME);
  EXPECT_EQ(target.PreferredParam(), 3);
  TVCardParameterPref pref(nullptr);
  EXPECT_FALSE(tel.ParameterItem(0)->CopyToParameter(&pref));
  EXPECT_FALSE(tel.ParameterItem(0)->CopyToParameter(nullptr));
  // Equal classes are not enough: a PID without any values reports false.
  TVCardParameterPID emptyPID(nullptr);
  TVCardParameterPID otherPID(nullptr);
  EXPECT_FALSE(emptyPID.CopyToParameter(&otherPID));
  TVCardParameterCharset charset(nullptr);
  TVCardParameterCalScale calScale(nullptr);
  EXPECT_FALSE(charset.CopyToParameter(&calScale));
}
}  // namespace
