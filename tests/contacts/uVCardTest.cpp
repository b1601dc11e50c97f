// The card document: which lines of a text make the card, the preferred name, address,
// telephone and photo, the e-mail look-ups the contacts database stores, the repair into
// a 4.0 card and copying.
#include <gtest/gtest.h>

#include <QBuffer>

#include "contacts/VCardTestHelpers.h"
#include "contacts/uVCardProperties.h"

namespace {
// Every row checks the answer and the stored lines separately, because a failed read still leaves
// its properties in the card. The row without END shows it: the answer is false, yet BEGIN,
// VERSION and FN are all kept.
TEST(VCard, ReadsTheFirstCardOfAText) {
  struct TCase {
    // Streamed into both expectations of the loop, so that a failure names its row.
    const char* What;
    QStringList Lines;
    bool Read;
    QStringList Properties;
  };
  const std::vector<TCase> cases = {
      {"two cards: the reading stops at the first END",
       {"BEGIN:VCARD", "FN:One", "END:VCARD", "BEGIN:VCARD", "FN:Two", "END:VCARD"},
       true,
       {"BEGIN:VCARD", "FN:One", "END:VCARD"}},
      {"no END: the properties stay, the answer is false",
       {"BEGIN:VCARD", "VERSION:4.0", "FN:One"},
       false,
       {"BEGIN:VCARD", "VERSION:4.0", "FN:One"}},
      {"a mail header before BEGIN is skipped",
       {"From: someone@example.test", "Subject: card", "", "BEGIN:VCARD", "FN:One", "END:VCARD", "trailer"},
       true,
       {"BEGIN:VCARD", "FN:One", "END:VCARD"}},
      {"BEGIN and END alone make no card", {"BEGIN:VCARD", "END:VCARD"}, false, {"BEGIN:VCARD", "END:VCARD"}},
      {"an END before any BEGIN is skipped", {"END:VCARD", "FN:x"}, false, {}},
      {"a second BEGIN is a second BEGIN property",
       {"BEGIN:VCARD", "FN:One", "BEGIN:VCARD", "EMAIL:a@b.c", "END:VCARD", "TEL:1", "END:VCARD"},
       true,
       {"BEGIN:VCARD", "FN:One", "BEGIN:VCARD", "EMAIL:a@b.c", "END:VCARD"}},
      // An embedded vCard 2.1 agent neither ends nor joins the outer card.
      {"an AGENT's card is skipped whole",
       {"BEGIN:VCARD", "VERSION:2.1", "FN:Fred Friday", "AGENT:", "BEGIN:VCARD", "VERSION:2.1", "FN:Thea Thursday",
        "TEL:2", "END:VCARD", "TEL;HOME;VOICE:1", "END:VCARD"},
       true,
       {"BEGIN:VCARD", "VERSION:2.1", "FN:Fred Friday", "AGENT:", "TEL;HOME;VOICE:1", "END:VCARD"}},
  };
  for (const TCase& c : cases) {
    bool read = false;
    const auto card = ReadCard(c.Lines, &read);
    EXPECT_EQ(read, c.Read) << c.What;
    EXPECT_EQ(PropertyLines(*card), c.Properties) << c.What;
  }
  // Relies on the AGENT row being the last of the table; a row added after it would make these two
  // checks read another card.
  const auto agent = ReadCard(cases.back().Lines);
  EXPECT_EQ(agent->PreferredFullName(), "Fred Friday");
  // The text holds TEL:2 in the inner card and TEL:1 in the outer one. A count of 1, with Fred
  // Friday as the name, shows that nothing of the inner card leaked out.
  EXPECT_EQ(agent->CountProperties(VCARD_PROP_TEL), 1);
  // Loads add to what the card holds.
  TVCard card;
  // Neither load clears the card, so BEGIN, FN and END are stored twice, which gives 3 + 3 = 6
  // properties.
  ASSERT_TRUE(card.LoadFromString(CrLf({"BEGIN:VCARD", "FN:One", "END:VCARD"})));
  ASSERT_TRUE(card.LoadFromString(CrLf({"BEGIN:VCARD", "FN:Two", "END:VCARD"})));
  EXPECT_EQ(card.PropertyCount(), 6);
}

TEST(VCard, PreferredPropertiesAndEmailInfo) {
  // PREF ranks from 1 upwards and the lowest number wins; a property without PREF ranks behind
  // those that have one. So "Second" with 2 beats the earlier FN, and the telephone with 50 beats
  // the first one.
  auto card = ReadCard({"BEGIN:VCARD", "FN:First\\, Name", "FN;PREF=2:Second", "EMAIL:plain@example.test",
                        "EMAIL;PREF=1:a\\,b@example.test", "TEL;VALUE=uri:tel:+1-555-0100", "TEL;PREF=50:+1 555 0199",
                        "PHOTO:http://www.example.test/p.jpg", "PHOTO;PREF=1:data:image/png;base64,AAAA", "END:VCARD"});
  EXPECT_EQ(card->PreferredFullName(), "Second");
  // The preferred look-up unescapes the value, so the stored backslash and comma come back as a
  // plain comma. GetEmailInfo below returns the same address with its backslash.
  EXPECT_EQ(card->PreferredEmail(), "a,b@example.test");
  EXPECT_EQ(card->PreferredTelephone(), "+1 555 0199");
  EXPECT_EQ(card->PreferredPhotoURI(), "data:image/png;base64,AAAA");
  EXPECT_TRUE(card->HasPhotoProperty());
  // Having a PHOTO property and having a picture are separate: reading the card has attached no
  // bitmap, although the preferred photo is an inline address.
  EXPECT_FALSE(card->HasPreferredPhotoBitmap());
  EXPECT_EQ(card->EmailCount(), 2);
  QString email;
  qint32 preferred = 0;
  ASSERT_TRUE(card->GetEmailInfo(0, email, preferred));
  EXPECT_EQ(email, "plain@example.test");
  // 101 stands for a missing PREF. It is one more than 100, the largest PREF a vCard allows, so an
  // address with an explicit PREF sorts ahead.
  EXPECT_EQ(preferred, 101);
  ASSERT_TRUE(card->GetEmailInfo(1, email, preferred));
  EXPECT_EQ(email, "a\\,b@example.test") << "as stored, not unescaped";
  EXPECT_EQ(preferred, 1);
  // An index out of range also overwrites both outputs: the address and the 1 left by the previous
  // call become an empty string and 100.
  EXPECT_FALSE(card->GetEmailInfo(2, email, preferred));
  EXPECT_EQ(email, "");
  EXPECT_EQ(preferred, 100);
  EXPECT_FALSE(card->GetEmailInfo(-1, email, preferred));

  // Without PREF the first wins; a tel: address gives its number.
  card = ReadCard({"BEGIN:VCARD", "EMAIL:one@example.test", "EMAIL:two@example.test", "TEL;VALUE=uri:tel:+1-555-0100",
                   "END:VCARD"});
  EXPECT_EQ(card->PreferredEmail(), "one@example.test");
  EXPECT_EQ(card->PreferredTelephone(), "+1-555-0100");
  EXPECT_EQ(card->PreferredFullName(), "");
  EXPECT_EQ(card->PreferredPhotoBitmap(), nullptr);
  EXPECT_FALSE(card->HasPhotoProperty());

  // A deleted FN still counts until the card is copied.
  card = ReadCard({"BEGIN:VCARD", "FN:Gone", "FN:Kept", "END:VCARD"});
  // Item 0 is BEGIN, so item 1 is "FN:Gone". DeleteProperty takes the identifier, not the
  // position, and only marks the property: the count stays at 4.
  ASSERT_TRUE(card->DeleteProperty(card->PropertyItem(1)->ID()));
  EXPECT_EQ(card->PropertyCount(), 4);
  // The marked FN is still the one picked, and it yields an empty name instead of passing the
  // choice on to "FN:Kept".
  EXPECT_EQ(card->PreferredFullName(), "");
  TVCard copy;
  ASSERT_TRUE(card->CopyToVCard(&copy));
  EXPECT_EQ(copy.PreferredFullName(), "Kept");
}

TEST(VCard, PreferredPhotoPicture) {
  // The photo is a web address, so the bitmap checked below can only come from the stream.
  auto card = ReadCard({"BEGIN:VCARD", "PHOTO:http://www.example.test/p.jpg", "END:VCARD"});
  gfx::TImageData picture;
  // Width and height differ so that swapped sides would show up in the height check.
  ASSERT_TRUE(picture.Resize(2, 3, 0xFF0000FF));
  QBuffer stored;
  stored.setData(gfx::EncodeBMP32(picture));
  stored.open(QIODevice::ReadOnly);
  card->LoadPreferredPhotoBitmapFromStream(&stored);
  ASSERT_TRUE(card->HasPreferredPhotoBitmap());
  EXPECT_EQ(card->PreferredPhotoBitmap()->Height, 3);
}

TEST(VCard, PropertiesAndStatus) {
  TVCard card;
  EXPECT_EQ(card.Status(), 1);
  EXPECT_EQ(card.ID(), -1);
  EXPECT_EQ(card.ParentFolderID(), -1);
  // AddEmptyProperty answers with the new identifier, counted from 1, whereas PropertyItem takes a
  // position counted from 0. Identifier 2, the address, is therefore item 1.
  EXPECT_EQ(card.AddEmptyProperty(VCARD_PROP_NOTE), 1);
  EXPECT_EQ(card.AddEmptyProperty(VCARD_PROP_ADR), 2);
  EXPECT_NE(dynamic_cast<TVCardPropertyAdr*>(card.PropertyItem(1)), nullptr);
  card.SetIsNew(true);
  EXPECT_EQ(card.Status(), CONTACT_STATUS_NEW);
  card.SetIsModified(true);
  card.SetIsDeleted(true);
  // New and old exclude each other: setting old takes the new flag away and leaves modified and
  // deleted alone, as the next check shows.
  card.SetIsOld(true);
  EXPECT_EQ(card.Status(), CONTACT_STATUS_OLD | CONTACT_STATUS_MODIFIED | CONTACT_STATUS_DELETED);
  card.SetIsModified(false);
  EXPECT_TRUE(card.IsOld() && card.IsDeleted() && !card.IsNew() && !card.IsModified());

  // DestroyProperties removes the list itself, not just its entries. Adding a line, an empty
  // property or a name then fails, the second with -1 for an identifier.
  ASSERT_TRUE(card.DestroyProperties());
  EXPECT_FALSE(card.AddContentLine({}, {}, {}, "x", VCARD_PROP_FN)) << "no list";
  EXPECT_EQ(card.AddEmptyProperty(VCARD_PROP_FN), -1);
  EXPECT_FALSE(card.AddFullNameProperty("x"));
  // AddProperty works without a list, and AddHeaderProperties succeeds after it. The headers are
  // appended behind the existing FN, so stored order is not the order of a valid card.
  EXPECT_TRUE(card.AddProperty(CreateVCardProperty(VCARD_PROP_FN, &card)));
  EXPECT_TRUE(card.AddHeaderProperties());
  EXPECT_EQ(PropertyLines(card), (QStringList{"FN:", "BEGIN:VCARD", "VERSION:4.0"}));
}

// The repair the editor runs: one BEGIN, END and VERSION:4.0, an FN, no obsolete kinds.
TEST(VCard, CheckIntegrityMakesAVersion4Card) {
  // VERSION:3.0 is replaced by 4.0 at its place. NAME, LABEL, the second BEGIN, MAILER, CLASS,
  // PROFILE and AGENT go. The missing FN is added empty at the end of the list, even behind END.
  auto card =
      ReadCard({"BEGIN:VCARD", "VERSION:3.0", "NAME:Directory entry", "N:Doe;Jo", "LABEL:Main St", "BEGIN;X-Y=1:vcard",
                "MAILER:m", "CLASS:PUBLIC", "PROFILE:VCARD", "AGENT;VALUE=uri:cid:a@b", "END:VCARD"});
  ASSERT_TRUE(card->CheckIntegrity());
  EXPECT_EQ(PropertyLines(*card), (QStringList{"BEGIN:VCARD", "VERSION:4.0", "N:Doe;Jo", "END:VCARD", "FN:"}));

  TVCard bare;
  ASSERT_TRUE(bare.AddFullNameProperty("Only a name"));
  ASSERT_TRUE(bare.CheckIntegrity());
  EXPECT_EQ(PropertyLines(bare), (QStringList{"FN:Only a name", "BEGIN:VCARD", "END:VCARD", "VERSION:4.0"}));
  // The list keeps the order of adding, but the written text puts BEGIN and VERSION first and END
  // last, so the repair need not sort the list.
  EXPECT_EQ(bare.AsString(), CrLf({"BEGIN:VCARD", "VERSION:4.0", "FN:Only a name", "END:VCARD"}));
}

TEST(VCard, CopyToVCardDropsDeletedEmptyAndObsoleteProperties) {
  auto card = ReadCard({"BEGIN:VCARD", "VERSION:3.0", "FN:Jo Doe", "NOTE:", "NOTE:kept", "LABEL:Main St",
                        "EMAIL:gone@example.test", "REV:", "X-CUSTOM;A=1:", "END:VCARD"});
  // Counting from BEGIN as 0, item 6 is the e-mail address.
  ASSERT_TRUE(card->DeleteProperty(card->PropertyItem(6)->ID()));
  card->SetID(42);
  card->SetParentFolderID(7);
  card->SetStatus(CONTACT_STATUS_NEW | CONTACT_STATUS_MODIFIED);

  TVCard copy;
  // The target starts with a name of its own, to show that a copy replaces the former contents and
  // does not add to them.
  ASSERT_TRUE(copy.AddFullNameProperty("replaced"));
  ASSERT_TRUE(card->CopyToVCard(&copy));
  // The empty NOTE is dropped, but an empty REV and an empty extended property stay. VERSION
  // remains 3.0: copying does not repair the card.
  EXPECT_EQ(PropertyLines(copy), (QStringList{"BEGIN:VCARD", "VERSION:3.0", "FN:Jo Doe", "NOTE:kept",
                                              "REV:", "X-CUSTOM;A=1:", "END:VCARD"}));
  for (int i = 0; i < copy.PropertyCount(); ++i) {
    TVCardProperty* source = nullptr;
    // Identifiers survive the copy, so each copied property leads back to its source, whose class
    // it must share, while its owner is the new card.
    ASSERT_TRUE(card->SearchProperty(copy.PropertyItem(i)->ID(), source));
    EXPECT_EQ(typeid(*copy.PropertyItem(i)), typeid(*source));
    EXPECT_EQ(copy.PropertyItem(i)->Owner(), &copy);
  }
  EXPECT_EQ(copy.ID(), 42);
  EXPECT_EQ(copy.ParentFolderID(), 7);
  EXPECT_EQ(copy.Status(), card->Status());
  // This adds a telephone to both cards. Equal results mean that the next identifier was copied
  // too and not derived from the fewer properties left.
  EXPECT_EQ(copy.AddEmptyProperty(VCARD_PROP_TEL), card->AddEmptyProperty(VCARD_PROP_TEL))
      << "the copy continues the identifier sequence";
  // The copy is independent.
  copy.PropertyItem(2)->ReplaceValue("Changed");
  EXPECT_EQ(card->PreferredFullName(), "Jo Doe");

  // A null target and the card itself are both refused.
  EXPECT_FALSE(card->CopyToVCard(nullptr));
  EXPECT_FALSE(card->CopyToVCard(card.get()));
  TVCard empty;
  ASSERT_TRUE(empty.DestroyProperties());
  // A source without a list still copies successfully and leaves the target empty, whatever it
  // held before.
  ASSERT_TRUE(empty.CopyToVCard(&copy));
  EXPECT_EQ(copy.PropertyCount(), 0);
}
}  // namespace
