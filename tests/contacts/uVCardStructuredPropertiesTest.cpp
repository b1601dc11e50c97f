// The property classes of structured and text values: how each reads its value into
// fields, rebuilds it after an edit, decides whether it is written and renders on the
// card's page.
#include <gtest/gtest.h>

#include "contacts/VCardTestHelpers.h"
#include "contacts/uVCardProperties.h"

namespace {
// Every code in the name list must create a property that already carries that code and name, so a
// code added to the list needs a matching creation case.
TEST(VCardPropertyClasses, EachCodeHasItsClassAndName) {
  const TVCardPropertyList names;
  for (qint32 code = 0; code < kVCardPropertyCount; ++code) {
    const auto property = CreateVCardProperty(code, nullptr);
    EXPECT_EQ(property->NameCode(), code);
    EXPECT_EQ(property->Name(), names.GetNameByValue(code));
  }
  const auto unknown = CreateVCardProperty(VCARD_PROP_UNKNOWN, nullptr);
  // typeid demands exactly the base class here, where a dynamic_cast would also accept any derived
  // one.
  EXPECT_EQ(typeid(*unknown), typeid(TVCardProperty));
  EXPECT_EQ(unknown->NameCode(), VCARD_PROP_UNKNOWN);
  // These casts also succeed for derived classes, so INTEREST may be handled as a hobby, LOGO as a
  // photo and DEATHDATE as a birthday. The temporary property lives until the end of the
  // statement, so the pointer must not be kept.
  EXPECT_NE(dynamic_cast<TVCardPropertyHobby*>(CreateVCardProperty(VCARD_PROP_INTEREST, nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<TVCardPropertyPhoto*>(CreateVCardProperty(VCARD_PROP_LOGO, nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<TVCardPropertyBday*>(CreateVCardProperty(VCARD_PROP_DEATHDATE, nullptr).get()), nullptr);
}

// Which kinds show on the card's page and which are never written.
TEST(VCardPropertyClasses, PageAndContentsOfTheTextKinds) {
  TVCard card;
  for (const char* line : {"EMAIL:a@b.c", "FN:A", "ROLE:r", "TITLE:t", "EXPERTISE:e", "HOBBY:h", "INTEREST:i",
                           "NICKNAME:n", "ORG:o", "N:f;g", "ADR:;;s", "GENDER:M", "TEL:1", "BDAY:19850412"}) {
    EXPECT_TRUE(AddLine(card, QString::fromLatin1(line))->HasHTML()) << line;
  }
  for (const char* line : {"NOTE:n", "PRODID:p", "XML:<a/>", "CATEGORIES:c", "KIND:group", "LANG:en", "URL:u",
                           "REV:20240101T000000Z", "BEGIN:VCARD"}) {
    EXPECT_FALSE(AddLine(card, QString::fromLatin1(line))->HasHTML()) << line;
  }
  // The six kinds vCard 4.0 dropped hold their values but are never written.
  for (const char* line : {"AGENT:CID:x", "CLASS:PUBLIC", "LABEL:Main St", "MAILER:m", "NAME:n", "PROFILE:VCARD"}) {
    TVCardProperty* property = AddLine(card, QString::fromLatin1(line));
    // HasContents decides whether the property is written, while AsString still gives the full
    // line. The value is kept in memory and is lost only on writing.
    EXPECT_FALSE(property->HasContents()) << line;
    EXPECT_EQ(property->AsString(), QString::fromLatin1(line));
  }
  // END and VERSION count as filled even without a value. A note needs a value that is not blank
  // or at least one parameter.
  EXPECT_TRUE(AddLine(card, "END:")->HasContents());
  EXPECT_TRUE(AddLine(card, "VERSION:")->HasContents());
  EXPECT_FALSE(AddLine(card, "NOTE: \t")->HasContents());
  EXPECT_TRUE(AddLine(card, "NOTE;X-A=1:")->HasContents());
}

TEST(VCardPropertyAdr, SplitsRendersAndRebuilds) {
  struct TCase {
    QString Value;
    QStringList POBox, Ext, Street, Locality, Region, Code, Country;
    QString Html;
  };
  // A component that is present but empty gives a list with one empty string, while a missing one
  // gives an empty list, as after "a,b;;c". Anything past the seventh component is ignored. The
  // page goes through the lists by position, with the street before the PO box and an extra <br>
  // after each round: c and a first, then b alone.
  const std::vector<TCase> cases = {
      {";;123 Main St;Springfield;IL;62701;USA",
       {""},
       {""},
       {"123 Main St"},
       {"Springfield"},
       {"IL"},
       {"62701"},
       {"USA"},
       "123 Main St<br>Springfield<br>IL<br>62701<br>USA<br><br>"},
      {";;Main St\\, Apt 5;;;;", {""}, {""}, {"Main St\\, Apt 5"}, {""}, {""}, {""}, {""}, "Main St\\, Apt 5<br><br>"},
      {"a,b;;c", {"a", "b"}, {""}, {"c"}, {}, {}, {}, {}, "c<br>a<br><br>b<br><br>"},
      {"Box 7;;;;;;;ignored eighth", {"Box 7"}, {""}, {""}, {""}, {""}, {""}, {""}, "Box 7<br><br>"},
      {"a&b;;<street>;;;;", {"a&amp;b"}, {""}, {"&lt;street&gt;"}, {""}, {""}, {""}, {""}, ""},
  };
  for (const TCase& c : cases) {
    TVCard card;
    auto* adr = AddLine<TVCardPropertyAdr>(card, QStringLiteral("ADR:") + c.Value);
    // An empty Html marks the row with markup characters, whose page text is compared here.
    if (c.Html.isEmpty()) {
      EXPECT_EQ(adr->AsHTMLString(), "&lt;street&gt;<br>a&amp;b<br><br>");
      continue;
    }
    EXPECT_EQ(adr->POBox(), c.POBox) << c.Value.toStdString();
    EXPECT_EQ(adr->ExtAddress(), c.Ext);
    EXPECT_EQ(adr->StreetAddress(), c.Street);
    EXPECT_EQ(adr->Locality(), c.Locality);
    EXPECT_EQ(adr->Region(), c.Region);
    EXPECT_EQ(adr->PostalCode(), c.Code);
    EXPECT_EQ(adr->CountryName(), c.Country);
    EXPECT_EQ(adr->AsHTMLString(), c.Html);
    EXPECT_EQ(adr->Value(), c.Value) << "reading never rebuilds";
  }

  TVCard card;
  auto* adr = AddLine<TVCardPropertyAdr>(card, "ADR;TYPE=work:;;Main St\\, Apt 5;;;;");
  // A setter rebuilds the value from all seven lists. The street keeps its escaped comma because
  // the lists hold the text still escaped, and the TYPE parameter is untouched.
  adr->SetLocality({"Springfield"});
  EXPECT_EQ(adr->AsString(), "ADR;TYPE=work:;;Main St\\, Apt 5;Springfield;;;");
  adr->SetStreetAddress({});
  adr->SetLocality({" "});
  // Unlike a note, an address is not kept by its parameters alone.
  EXPECT_FALSE(adr->HasContents()) << "blank lists and a parameter";
  adr->SetPOBox({});
  adr->SetExtAddress({});
  adr->SetLocality({});
  // Empty lists still give all seven components, hence six semicolons. Dropping one would move the
  // later parts into the wrong fields.
  EXPECT_EQ(adr->Value(), ";;;;;;");
}

TEST(VCardPropertyN, ComponentsAndPage) {
  TVCard card;
  // The components are family, given, additional, prefixes and suffixes, in that order, each a
  // list split at commas.
  auto* n = AddLine<TVCardPropertyN>(card, "N:Stevenson;John;Philip,Paul;Dr.;Jr.,M.D.,A.C.P.");
  EXPECT_EQ(n->FamilyNames(), QStringList{"Stevenson"});
  EXPECT_EQ(n->GivenNames(), QStringList{"John"});
  EXPECT_EQ(n->AdditionalNames(), (QStringList{"Philip", "Paul"}));
  EXPECT_EQ(n->HonorificPrefixes(), QStringList{"Dr."});
  EXPECT_EQ(n->HonorificSuffixes(), (QStringList{"Jr.", "M.D.", "A.C.P."}));
  EXPECT_EQ(n->AsHTMLString(), "John Stevenson <br>");
  n->SetGivenNames({"Jon", "Jack"});
  EXPECT_EQ(n->Value(), "Stevenson;Jon,Jack;Philip,Paul;Dr.;Jr.,M.D.,A.C.P.");
  // The page pairs given and family names by position. Jon gets Stevenson, while Jack has no
  // second family name and stands alone. Additional names, prefixes and suffixes are not shown.
  EXPECT_EQ(n->AsHTMLString(), "Jon Stevenson <br>Jack <br>");

  auto* empty = AddLine<TVCardPropertyN>(card, "N:;;;;");
  EXPECT_FALSE(empty->HasContents());
  empty->SetHonorificSuffixes({"Jr."});
  EXPECT_TRUE(empty->HasContents());
  // A rebuild writes all five components, so a lone suffix follows four semicolons.
  EXPECT_EQ(empty->Value(), ";;;;Jr.");
}

TEST(VCardPropertyLists, CategoriesNicknamesAndOrganization) {
  TVCard card;
  auto* categories = AddLine<TVCardPropertyCategories>(card, "CATEGORIES:work,friends\\, close");
  // Only an unescaped comma separates categories, and the backslash stays in the piece.
  EXPECT_EQ(categories->Categories(), (QStringList{"work", "friends\\, close"}));
  categories->SetCategories({"a", "b"});
  EXPECT_EQ(categories->Value(), "a,b");
  auto* nicknames = AddLine<TVCardPropertyNickname>(card, "NICKNAME:Jim,Jimmie");
  EXPECT_EQ(nicknames->AsHTMLString(), "Jim<br>Jimmie<br>");
  auto* org = AddLine<TVCardPropertyOrg>(card, "ORG:ABC\\, Inc.;North American Division;Marketing");
  // ORG is split at semicolons, so the comma within the first name does not divide it.
  EXPECT_EQ(org->OrgNames(), (QStringList{"ABC\\, Inc.", "North American Division", "Marketing"}));
  EXPECT_EQ(org->AsHTMLString(), "ABC\\, Inc.<br>North American Division<br>Marketing<br>");
  // Two blank components do not count as contents.
  EXPECT_FALSE(AddLine(card, "ORG:;")->HasContents());
}

// A value outside the editor's lists is written back as read until it is edited.
TEST(VCardPropertyGender, CodesTextAndWhatIsWritten) {
  struct TCase {
    QString Value;
    qint32 Gender;
    QString Text;
    QString Html;
  };
  // The letter is read in either case. An unknown letter such as x gives VCARD_GENDER_NONE, and a
  // third component is left out of the text. The page puts a comma after the letter even when no
  // text follows, and shows the text alone when there is no letter.
  const std::vector<TCase> cases = {
      {"f;it's complicated", VCARD_GENDER_FEMALE, "it's complicated", "F, it&#x0027;s complicated"},
      {";text only", VCARD_GENDER_NONE, "text only", "text only"},
      {"M", VCARD_GENDER_MALE, "", "M, "},
      {"u;", VCARD_GENDER_UNKNOWN, "", "U, "},
      {"x;y;z", VCARD_GENDER_NONE, "y", "y"},
      {"O;a\\;b", VCARD_GENDER_OTHER, "a\\;b", "O, a\\;b"},
  };
  for (const TCase& c : cases) {
    TVCard card;
    auto* gender = AddLine<TVCardPropertyGender>(card, QStringLiteral("GENDER:") + c.Value);
    EXPECT_EQ(gender->Gender(), c.Gender) << c.Value.toStdString();
    EXPECT_EQ(gender->Text(), c.Text);
    EXPECT_EQ(gender->AsHTMLString(), c.Html);
    EXPECT_TRUE(gender->HasContents());
    // Reading leaves the value as it was, so "x;y;z" is written whole although only "y" was
    // understood.
    EXPECT_EQ(WrittenLines(card), QStringList{QStringLiteral("GENDER:") + c.Value});
  }

  TVCard card;
  auto* gender = AddLine<TVCardPropertyGender>(card, "GENDER:M");
  gender->SetGender(9);
  EXPECT_EQ(gender->Value(), "M") << "out of range: no rebuild";
  gender->SetGender(VCARD_GENDER_FEMALE);
  // A rebuild always writes both components, so "M" without a semicolon becomes "F;".
  EXPECT_EQ(gender->Value(), "F;");
  // A semicolon typed into the text must not start a third component.
  gender->SetText("fluid; mostly");
  EXPECT_EQ(gender->Value(), "F;fluid\\; mostly");
  gender->SetText("already \\; escaped");
  // A semicolon that is already escaped does not get a second backslash.
  EXPECT_EQ(gender->Value(), "F;already \\; escaped");
  gender->SetGender(VCARD_GENDER_NONE);
  EXPECT_TRUE(gender->HasContents()) << "an identity text alone is a gender";
  // With no letter and only blanks as text nothing is left to write.
  gender->SetText("  ");
  EXPECT_FALSE(gender->HasContents());
}

TEST(VCardPropertyKind, WordsAndWhatIsWritten) {
  TVCard card;
  // The word is matched without regard to case.
  EXPECT_EQ(AddLine<TVCardPropertyKind>(card, "KIND:Individual")->Kind(), VCARD_KIND_INDIVIDUAL);
  EXPECT_EQ(AddLine<TVCardPropertyKind>(card, "KIND:application")->Kind(), VCARD_KIND_APPLICATION);
  auto* robot = AddLine<TVCardPropertyKind>(card, "KIND:x-robot");
  EXPECT_EQ(robot->Kind(), VCARD_KIND_NONE);
  // A word outside the list has no code but is still written, because the value as read counts
  // until it is edited.
  EXPECT_TRUE(robot->HasContents());
  robot->SetKind(VCARD_KIND_ORG);
  EXPECT_EQ(robot->AsString(), "KIND:org");
  // An unlisted code empties the value here, whereas SetGender ignores one and keeps the old
  // value.
  robot->SetKind(7);
  EXPECT_EQ(robot->Value(), "");
  EXPECT_FALSE(robot->HasContents());
}

TEST(VCardPropertyLang, TagsOfTheCardsTable) {
  TVCard card;
  auto* german = AddLine<TVCardPropertyLang>(card, "LANG;PREF=1:de");
  // The index comes from the language table of the card that owns the property.
  EXPECT_EQ(german->LanguageIdx(), card.SearchLanguage("de"));
  EXPECT_GE(german->LanguageIdx(), 0);
  EXPECT_FALSE(german->LanguageDesc().isEmpty());
  EXPECT_EQ(german->LanguageCode(), card.GetLanguageCode(german->LanguageIdx()));
  auto* klingon = AddLine<TVCardPropertyLang>(card, "LANG:x-klingon");
  EXPECT_EQ(klingon->LanguageIdx(), -1);
  EXPECT_EQ(klingon->LanguageCode(), "x-klingon");
  EXPECT_TRUE(klingon->HasContents()) << "a tag outside the table is written as read";
  klingon->SetLanguageIdx(german->LanguageIdx());
  EXPECT_EQ(klingon->Value(), german->LanguageCode());
  // After an edit only a tag from the table counts as contents. The same kind of tag was accepted
  // above because it had been read and not set.
  klingon->SetLanguageCode("x-vulcan");
  EXPECT_FALSE(klingon->HasContents()) << "an edit outside the table";

  TVCardPropertyLang orphan(nullptr);
  orphan.SetValue("de");
  // Without an owner there is no table to search, so even a known tag gives -1.
  EXPECT_EQ(orphan.LanguageIdx(), -1);
}

TEST(VCardPropertyClientPIDMap, NumberAndAddress) {
  TVCard card;
  // The first semicolon divides the number from the address.
  auto* map = AddLine<TVCardPropertyClientPIDMap>(card, "CLIENTPIDMAP:1;urn:uuid:3df403f4-5924-4bb7-b077-3c711d9eb34b");
  EXPECT_EQ(map->PID(), 1);
  EXPECT_EQ(map->URI(), "urn:uuid:3df403f4-5924-4bb7-b077-3c711d9eb34b");
  EXPECT_TRUE(map->HasContents());
  map->SetPID(2);
  EXPECT_EQ(map->Value(), "2;urn:uuid:3df403f4-5924-4bb7-b077-3c711d9eb34b");
  // A map is written only with a number above 0 and an address. A first part that is not a number
  // reads as 0, so it fails in the same way.
  EXPECT_FALSE(AddLine(card, "CLIENTPIDMAP:0;urn:uuid:x")->HasContents());
  EXPECT_EQ(AddLine<TVCardPropertyClientPIDMap>(card, "CLIENTPIDMAP:one;urn:uuid:x")->PID(), 0);
  EXPECT_FALSE(AddLine(card, "CLIENTPIDMAP:3")->HasContents());
}

TEST(VCardPropertyVersion, CodesAndRepair) {
  const std::vector<std::pair<QString, qint32>> cases = {{"2.1", VCARD_VERSION_21},
                                                         {"3.0", VCARD_VERSION_30},
                                                         {"4.0", VCARD_VERSION_40},
                                                         {"4.1", VCARD_VERSION_OTHER},
                                                         {"", VCARD_VERSION_OTHER}};
  for (const auto& [value, code] : cases) {
    TVCard card;
    auto* version = AddLine<TVCardPropertyVersion>(card, QStringLiteral("VERSION:") + value);
    EXPECT_EQ(version->Version(), code) << value.toStdString();
    // Reading keeps an unknown or empty version as it stands; only CheckIntegrity changes it.
    EXPECT_EQ(version->Value(), value);
    // The result is true for 4.0 as well, so it does not tell whether anything was repaired. Each
    // version ends up as 4.0.
    EXPECT_TRUE(version->CheckIntegrity());
    EXPECT_EQ(version->AsString(), "VERSION:4.0");
    EXPECT_EQ(version->Version(), VCARD_VERSION_40);
  }
}

TEST(VCardPropertyLevels, ExpertiseHobbyAndInterest) {
  TVCard card;
  auto* expertise = AddLine<TVCardPropertyExpertise>(card, "EXPERTISE;LEVEL=Average:chemistry");
  // Levels count from 1, so "Average" is 2 and "expert" is 3. Words are read in any case and
  // written in lower case, and level 0 removes the parameter.
  EXPECT_EQ(expertise->Level(), 2);
  expertise->SetLevel(3);
  EXPECT_EQ(expertise->AsString(), "EXPERTISE;LEVEL=expert:chemistry");
  EXPECT_EQ(expertise->Level(), 3);
  expertise->SetLevel(0);
  EXPECT_EQ(expertise->AsString(), "EXPERTISE:chemistry");
  EXPECT_EQ(expertise->Level(), 0);

  auto* interest = AddLine<TVCardPropertyInterest>(card, "INTEREST;LEVEL=expert;LEVEL=high:jazz");
  EXPECT_EQ(interest->Level(), 0) << "expert is no interest level; the first LEVEL counts";
  // Setting a level replaces both LEVEL parameters with a single one. If the first were left in
  // place, it would still be the one that counts.
  interest->SetLevel(2);
  EXPECT_EQ(interest->AsString(), "INTEREST;LEVEL=medium:jazz");
  // Hobby and interest share the words low, medium and high for 1 to 3, unlike expertise.
  EXPECT_EQ(AddLine<TVCardPropertyHobby>(card, "HOBBY;LEVEL=LOW:sailing")->Level(), 1);
}

// BEGIN and END repair to the plain line whatever was read.
TEST(VCardPropertyBeginEnd, Repair) {
  TVCard card;
  for (const char* line : {"begin;X=1:vcard", "END:vCard"}) {
    TVCardProperty* property = AddLine(card, QString::fromLatin1(line));
    // The repair drops X=1 and raises the value to upper case, and it reports true for both lines.
    EXPECT_TRUE(property->CheckIntegrity());
    EXPECT_EQ(property->Parameters(), "");
    EXPECT_EQ(property->Value(), "VCARD");
  }
}
}  // namespace
