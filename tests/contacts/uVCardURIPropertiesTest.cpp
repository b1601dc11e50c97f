// The property classes of addresses, pictures, dates and time zones: text or address by
// the VALUE parameter, inline pictures decoded within their caps, offsets, and dates
// that are written back as read until they are edited.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>

#include "contacts/VCardTestHelpers.h"
#include "contacts/uVCardParameterType.h"
#include "contacts/uVCardProperties.h"
#include "foundation/uDateTime.h"
#include "i18n/uDefaultTexts.h"

namespace {
// Parts left out give midnight. If the encoding fails, the test is marked as failed and 0 is
// returned, which the tables below also use for "no date".
double Date(int aYear, int aMonth, int aDay, int aHours = 0, int aMinutes = 0, int aSeconds = 0) {
  TDateTimeParts parts;
  parts.Year = aYear;
  parts.Month = aMonth;
  parts.Day = aDay;
  parts.Hours = aHours;
  parts.Minutes = aMinutes;
  parts.Seconds = aSeconds;
  double value = 0;
  EXPECT_TRUE(TryEncodeDateTime(parts, value));
  return value;
}

gfx::TImageData Picture(int aWidth, int aHeight, quint32 aFill = 0xFF204080) {
  gfx::TImageData picture;
  // EXPECT and not ASSERT, because the ASSERT macros of GoogleTest can only be used in functions
  // that return void.
  EXPECT_TRUE(picture.Resize(aWidth, aHeight, aFill));
  return picture;
}

// The expected line is built with the same formatting call as the page, so the tests do not depend
// on the date format of the machine. The look-up lists are set up first.
QString LocalDate(double aDateTime) {
  EnsureGlobalLookupLists();
  return TVCardProperty::HTMLEscapeLine(DateTimeToLocalStr(aDateTime)) + "<br>";
}

// Builds the 4.0 inline form, for example "data:image/bmp;base64," followed by the encoded bytes.
QString DataAddress(const QByteArray& aBytes, const char* aType = "image/bmp") {
  return QStringLiteral("data:%1;base64,").arg(QLatin1String(aType)) + QString::fromLatin1(aBytes.toBase64());
}

TEST(VCardPropertyURI, TextOrAddressByTheValueParameter) {
  struct TCase {
    QString Line;
    // True when the value is plain text, and then URI() is empty; otherwise URI() gives the value
    // unchanged.
    bool Text;
    QString URI;
    QString Html;  // for TEL only
  };
  // Without VALUE, kinds such as TEL, URL and KEY hold text, while UID holds an address. An
  // unknown VALUE such as x-other counts as an address. On the page a telephone address loses its
  // "tel:" prefix.
  const std::vector<TCase> cases = {
      {"TEL:+1 555 0100", true, "", "+1 555 0100<br>"},
      {"TEL;VALUE=uri:tel:+1-555-0100", false, "tel:+1-555-0100", "+1-555-0100<br>"},
      {"TEL;VALUE=text:+1 555 0100", true, "", "+1 555 0100<br>"},
      {"TEL;VALUE=x-other:tel:1", false, "tel:1", "1<br>"},
      {"URL:http://www.example.test/a", true, "", ""},
      {"URL;VALUE=uri:http://www.example.test/a", false, "http://www.example.test/a", ""},
      {"KEY:http://www.example.test/k.asc", true, "", ""},
      {"RELATED;VALUE=uri:urn:uuid:f81d4fae-7dec-11d0-a765-00a0c91e6bf6", false,
       "urn:uuid:f81d4fae-7dec-11d0-a765-00a0c91e6bf6", ""},
      {"BIRTHPLACE:Tromso", true, "", ""},
      // Always addresses, whatever the parameters say.
      {"GEO;VALUE=text:geo:37.386013,-122.082932", false, "geo:37.386013,-122.082932", ""},
      {"IMPP:xmpp:alice@example.test", false, "xmpp:alice@example.test", ""},
      {"MEMBER:mailto:a@example.test", false, "mailto:a@example.test", ""},
      {"CALURI:http://cal.example.test/a", false, "http://cal.example.test/a", ""},
      {"UID:urn:uuid:3df403f4-5924-4bb7-b077-3c711d9eb34b", false, "urn:uuid:3df403f4-5924-4bb7-b077-3c711d9eb34b", ""},
      {"UID;VALUE=text:kestrel-0001", true, "", ""},
  };
  for (const TCase& c : cases) {
    TVCard card;
    auto* property = AddLine<TVCardPropertyURI>(card, c.Line);
    EXPECT_EQ(property->TextValue(), c.Text) << c.Line.toStdString();
    EXPECT_EQ(property->URI(), c.URI) << c.Line.toStdString();
    EXPECT_TRUE(property->HasContents());
    EXPECT_EQ(property->AsString(), c.Line) << "written as read";
    if (property->NameCode() == VCARD_PROP_TEL) {
      EXPECT_EQ(property->AsHTMLString(), c.Html);
    }
  }

  TVCard card;
  auto* tel = AddLine<TVCardPropertyTel>(card, "TEL;VALUE=uri:tel:+1-555-0100");
  // The new address is stored as given, with its %20 escapes. DecodedURIPath drops the scheme and
  // turns each %20 into a space.
  tel->SetURI("tel:+44%2020%205555");
  EXPECT_EQ(tel->Value(), "tel:+44%2020%205555");
  EXPECT_EQ(tel->DecodedURIPath(), "+44 20 5555");
  EXPECT_FALSE(AddLine(card, "IMPP:")->HasContents());
  // A single space does not count as contents.
  EXPECT_FALSE(AddLine(card, "TEL: ")->HasContents());
}

TEST(VCardPropertyURI, TelephoneAndRelationWords) {
  TVCard card;
  // The words of both TYPE parameters are merged into one set of flags, without regard to case,
  // and the unknown x-car is ignored.
  auto* tel = AddLine(card, "TEL;TYPE=cell,VOICE,x-car;TYPE=textphone:1");
  EXPECT_EQ(tel->TypeParam(), VCARD_TYPE_CELL | VCARD_TYPE_VOICE | VCARD_TYPE_TEXTPHONE);
  EXPECT_EQ(tel->TypeToStr(VCARD_TYPE_PAGER), "pager");
  // Each kind of property knows only its own words: a telephone has no name for "friend", just as
  // RELATED below skips "cell".
  EXPECT_EQ(tel->TypeToStr(VCARD_TYPE_FRIEND), "");
  // The bare words of vCard 2.1, written without TYPE=, are read the same way.
  EXPECT_EQ(AddLine(card, "TEL;HOME;VOICE:1")->TypeParam(), VCARD_TYPE_HOME | VCARD_TYPE_VOICE);
  auto* related = AddLine(card, "RELATED;TYPE=friend,co-worker,cell,emergency:urn:uuid:x");
  EXPECT_EQ(related->TypeParam(), VCARD_TYPE_FRIEND | VCARD_TYPE_COWORKER | VCARD_TYPE_EMERGENCY);
  EXPECT_EQ(related->StrToType("Sweetheart"), static_cast<qint32>(VCARD_TYPE_SWEETHEART));
  EXPECT_EQ(related->TypeToStr(VCARD_TYPE_WORK), "work");
  // An e-mail address takes "home" but not "cell", so one flag is left.
  EXPECT_EQ(AddLine(card, "EMAIL;TYPE=cell,home:a@b.c")->TypeParam(), VCARD_TYPE_HOME);
}

TEST(VCardPropertyPhoto, PageShowsOnlyInlinePicturesWithTheAddressEscaped) {
  // An empty second part means that the page shows nothing. That holds for web addresses and for
  // the bare base64 value, which is neither a data: nor a cid: address.
  const std::vector<std::pair<QString, QString>> cases = {
      {"PHOTO:data:image/png;base64,iVBORw0KGgo=", "<img src='data:image/png;base64,iVBORw0KGgo='>"},
      {"LOGO:cid:logo.part1@example.test", "<img src='cid:logo.part1@example.test'>"},
      // A quote in the address cannot end the attribute early.
      {"PHOTO:data:image/png;base64,AA'><script>x=\"&\"</script>",
       "<img src='data:image/png;base64,AA&#39;&gt;&lt;script&gt;x=&quot;&amp;&quot;&lt;/script&gt;'>"},
      // The page never makes whatever shows it fetch an address a card chose.
      {"PHOTO:http://tracker.example.test/p.gif", ""},
      {"PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD", ""},
  };
  for (const auto& [line, html] : cases) {
    TVCard card;
    auto* photo = AddLine<TVCardPropertyPhoto>(card, line);
    EXPECT_FALSE(photo->TextValue());
    EXPECT_EQ(photo->HasHTML(), !html.isEmpty()) << line.toStdString();
    EXPECT_EQ(photo->AsHTMLString(), html);
    // A picture the page leaves out is still contents and is written back as read.
    EXPECT_TRUE(photo->HasContents());
    EXPECT_EQ(photo->AsString(), line);
  }
  TVCard card;
  const QString address = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk";
  // VALUE=text has no effect on a photo: the value is still returned as an address.
  EXPECT_EQ(AddLine<TVCardPropertyPhoto>(card, "PHOTO;VALUE=text:" + address)->URI(), address);
}

// Inline pictures go through the image codec, within caps that keep a received card
// from making the program decode a huge or hostile picture.
TEST(VCardPropertyPhoto, DecodesInlinePicturesWithinTheCaps) {
  const QByteArray bmp = gfx::EncodeBMP32(Picture(3, 2));
  TVCard card;
  auto* photo = AddLine<TVCardPropertyPhoto>(card, "PHOTO:" + DataAddress(bmp));
  // Adding the line does not decode anything the test relies on; the bitmap is asked for by this
  // call.
  ASSERT_TRUE(photo->LoadBitmapFromDataURI());
  ASSERT_TRUE(photo->HasBitmap());
  EXPECT_EQ(photo->Bitmap()->Width, 3);
  EXPECT_EQ(photo->Bitmap()->Height, 2);
  EXPECT_EQ(photo->Bitmap()->Pixel(1, 1), 0xFF204080u);

  // Four separate reasons to refuse: one pixel too wide, bytes that are no picture, a web address
  // and a content identifier. The last two hold no picture data to decode.
  const QString refused[] = {
      "PHOTO:" + DataAddress(gfx::EncodeBMP32(Picture(kVCardMaxInlinePictureSide + 1, 1))),
      "PHOTO:" + DataAddress("not a picture at all"),
      "PHOTO:http://www.example.test/p.bmp",
      "PHOTO:cid:p@example.test",
  };
  for (const QString& line : refused) {
    auto* other = AddLine<TVCardPropertyPhoto>(card, line);
    EXPECT_FALSE(other->LoadBitmapFromDataURI()) << line.left(60).toStdString();
    EXPECT_FALSE(other->HasBitmap());
  }
  // A side of 4096 pixels is still accepted, the counterpart to the refusal of one pixel above the
  // limit.
  EXPECT_TRUE(AddLine<TVCardPropertyPhoto>(card, "PHOTO:" + DataAddress(gfx::EncodeBMP32(Picture(4096, 1))))
                  ->LoadBitmapFromDataURI());

  // 20 MB of inline picture is refused by its length alone.
  QString huge = "data:image/bmp;base64," + QString::fromLatin1(bmp.toBase64());
  // The address starts with the picture that decoded above, so it is the added length, and not a
  // bad beginning, that gets it refused.
  huge += QString(20 * 1024 * 1024, u'A');
  auto* big = AddLine<TVCardPropertyPhoto>(card, "PHOTO:x");
  big->SetURI(huge);
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(big->LoadBitmapFromDataURI());
  // A wall-clock bound: the answer has to come without working through 20 MB of base64.
  EXPECT_LT(timer.elapsed(), 50) << "refused before decoding";
  EXPECT_FALSE(big->HasBitmap());
  // Ties the slot number to its English message, so that a shift in the text table would be
  // noticed.
  EXPECT_STREQ(DefaultEnglishTexts[kVCardPictureErrorSlot], "There was an error processing the image.");
}

// Every kind of picture Qt's writers here produce shows, in each form a card carries
// it: a 4.0 data: address, a 2.1 BASE64 value and a 3.0 "b" value with the type word.
TEST(VCardPropertyPhoto, DecodesEveryPictureKindInEveryInlineForm) {
  QImage source(5, 3, QImage::Format_RGB32);
  source.fill(qRgb(0x20, 0x40, 0x80));
  for (const char* format : {"JPEG", "GIF", "PNG", "WEBP"}) {
    // Writers depend on the installed Qt plug-ins, so a format without one is skipped instead of
    // failing. The list has lower-case names, hence the conversion.
    if (!QImageWriter::supportedImageFormats().contains(QByteArray(format).toLower())) continue;
    QByteArray bytes;
    QBuffer out(&bytes);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_TRUE(source.save(&out, format)) << format;
    const QString base64 = QString::fromLatin1(bytes.toBase64());
    const QString word = QString::fromLatin1(format);
    // The same bytes in three forms. In the last two there is no address, only base64, with the
    // kind named by the TYPE word.
    const QString lines[] = {
        "PHOTO:data:image/" + word.toLower() + ";base64," + base64,
        "PHOTO;ENCODING=BASE64;TYPE=" + word + ":" + base64,
        "PHOTO;ENCODING=b;TYPE=" + word + ":" + base64,
    };
    for (const QString& line : lines) {
      // Cut to 40 characters, because the lines carry the whole encoded picture.
      SCOPED_TRACE(line.left(40).toStdString());
      TVCard card;
      auto* photo = AddLine<TVCardPropertyPhoto>(card, line);
      ASSERT_TRUE(photo->LoadBitmapFromDataURI());
      ASSERT_TRUE(photo->HasBitmap());
      // Only the size is compared, since a lossy format such as JPEG need not give back the exact
      // colours.
      EXPECT_EQ(photo->Bitmap()->Width, 5);
      EXPECT_EQ(photo->Bitmap()->Height, 3);
    }
  }
}

TEST(VCardPropertyPhoto, HoldsCopiesOfPictures) {
  TVCard card;
  auto* photo = AddLine<TVCardPropertyPhoto>(card, "PHOTO:data:image/png;base64,AAAA");
  const gfx::TImageData empty;
  // Setting a picture without pixels clears the bitmap, so Bitmap() is null.
  photo->SetBitmap(&empty);
  EXPECT_EQ(photo->Bitmap(), nullptr);
  EXPECT_FALSE(photo->HasBitmap());
  gfx::TImageData pixel = Picture(1, 1, 0xFF00FF00);
  photo->SetBitmap(&pixel);
  pixel.SetPixel(0, 0, 0xFFFF0000);
  ASSERT_TRUE(photo->HasBitmap());
  EXPECT_EQ(photo->Bitmap()->Pixel(0, 0), 0xFF00FF00u) << "the caller's picture is not shared";

  // The stored form: BMP bytes, read from the stream's position on.
  QBuffer stream;
  stream.open(QIODevice::ReadWrite);
  stream.write("prefix");
  stream.write(gfx::EncodeBMP32(Picture(2, 2, 0xFF112233)));
  // Six is the length of "prefix". Loading has to start here; from position 0 the bytes would not
  // begin with a BMP header.
  stream.seek(6);
  photo->LoadBitmapFromStream(&stream);
  ASSERT_TRUE(photo->HasBitmap());
  EXPECT_EQ(photo->Bitmap()->Pixel(1, 0), 0xFF112233u);
  QBuffer garbage;
  garbage.setData("no picture");
  garbage.open(QIODevice::ReadOnly);
  photo->LoadBitmapFromStream(&garbage);
  // Unreadable bytes leave a bitmap object without a picture, so a pointer that is not null proves
  // nothing: HasBitmap() is the test to use. An empty stream, by contrast, leaves a null pointer.
  EXPECT_NE(photo->Bitmap(), nullptr);
  EXPECT_FALSE(photo->HasBitmap());
  QBuffer nothing;
  nothing.open(QIODevice::ReadOnly);
  photo->LoadBitmapFromStream(&nothing);
  EXPECT_EQ(photo->Bitmap(), nullptr);

  photo->SetBitmap(&pixel);
  TVCardPropertyPhoto copy(nullptr);
  ASSERT_TRUE(photo->CopyToProperty(&copy));
  EXPECT_EQ(copy.URI(), photo->URI());
  EXPECT_FALSE(copy.TextValue());
  ASSERT_TRUE(copy.HasBitmap());
  // Different objects with equal pixels: the copy has a picture of its own.
  EXPECT_NE(copy.Bitmap(), photo->Bitmap());
  EXPECT_EQ(copy.Bitmap()->Pixels, pixel.Pixels);
  TVCardPropertyTel tel(nullptr);
  // A target of an unrelated property class is refused.
  EXPECT_FALSE(photo->CopyToProperty(&tel));
}

TEST(VCardPropertyTZ, OffsetsAndZones) {
  struct TCase {
    QString Line;
    // Only VALUE=utc-offset makes an offset. "TZ:-05:00" looks like one but stays text, with 0
    // minutes.
    bool Offset;
    // Signed minutes: -0500 gives -(5 * 60) = -300, and +0530 gives 5 * 60 + 30 = 330.
    qint32 Minutes;
    // An offset is rebuilt from its number, so -05:00 is written as -0500; texts and addresses
    // come back unchanged.
    QString Written;
  };
  const std::vector<TCase> cases = {
      {"TZ;VALUE=utc-offset:-0500", true, -300, "TZ;VALUE=utc-offset:-0500"},
      {"TZ;VALUE=utc-offset:-05:00", true, -300, "TZ;VALUE=utc-offset:-0500"},
      {"TZ;VALUE=utc-offset:+0000", true, 0, "TZ;VALUE=utc-offset:+0000"},
      {"TZ;VALUE=utc-offset:+0530", true, 330, "TZ;VALUE=utc-offset:+0530"},
      {"TZ:America/New_York", false, 0, "TZ:America/New_York"},
      {"TZ:-05:00", false, 0, "TZ:-05:00"},
      {"TZ;VALUE=text:-05:00\\; EST", false, 0, "TZ;VALUE=text:-05:00\\; EST"},
      {"TZ;VALUE=uri:https://tz.example.test/acdt", false, 0, "TZ;VALUE=uri:https://tz.example.test/acdt"},
  };
  for (const TCase& c : cases) {
    TVCard card;
    auto* tz = AddLine<TVCardPropertyTZ>(card, c.Line);
    EXPECT_EQ(tz->IsOffset(), c.Offset) << c.Line.toStdString();
    EXPECT_EQ(tz->TZOffset(), c.Minutes) << c.Line.toStdString();
    EXPECT_TRUE(tz->HasContents());
    EXPECT_EQ(WrittenLines(card), QStringList{c.Written});
  }
  TVCard card;
  auto* tz = AddLine<TVCardPropertyTZ>(card, "TZ;VALUE=utc-offset:-0500");
  // The sign is kept apart from the hours: -0500 has a false positive sign and 5 hours, not -5.
  EXPECT_FALSE(tz->TZPosSign());
  EXPECT_EQ(tz->TZHours(), 5);
  // 570 minutes are 9 * 60 + 30, hence -0930.
  tz->SetTZOffset(-570);
  EXPECT_EQ(tz->AsString(), "TZ;VALUE=utc-offset:-0930");
  tz->SetURI("https://tz.example.test/x");
  EXPECT_EQ(tz->Value(), "-0930") << "an offset takes no address";
  TVCardPropertyTZ copy(nullptr);
  ASSERT_TRUE(tz->CopyToProperty(&copy));
  EXPECT_TRUE(copy.IsOffset());
  EXPECT_EQ(copy.Value(), "-0930");
  EXPECT_TRUE(AddLine<TVCardPropertyTZ>(card, "TZ;VALUE=text:Raleigh")->TextValue());
  EXPECT_TRUE(AddLine<TVCardPropertyTZ>(card, "TZ;VALUE=uri:x")->URIValue());
}

// Dates are written back as read until edited: a birthday without a year, a text and
// the extended form of vCard 3.0 survive a read and a write.
TEST(VCardPropertyBday, ReadEditedAndWritten) {
  struct TCase {
    QString Line;
    // 0 when the line gives no complete date. Otherwise the time is as written: 143000-0500 gives
    // 14:30, with the offset not applied.
    double DateTime;
    // Empty means that the page text is not checked for this row.
    QString Html;
  };
  const std::vector<TCase> cases = {
      {"BDAY:19850412", Date(1985, 4, 12), LocalDate(Date(1985, 4, 12))},
      {"BDAY:19850412T153000", Date(1985, 4, 12, 15, 30), LocalDate(Date(1985, 4, 12, 15, 30))},
      {"BDAY:1985-04-12", Date(1985, 4, 12), LocalDate(Date(1985, 4, 12))},
      // The zone is read only after seconds; a time stamp that does not read gives no
      // half-read date.
      {"BDAY:1985-04-12T15:30:00", 0, "1985-04-12T15:30:00<br>"},
      {"BDAY:--0412", 0, "--0412<br>"},
      {"BDAY;VALUE=text:circa 1800", 0, "circa 1800<br>"},
      {"ANNIVERSARY:20090808T1430-0500", 0, "20090808T1430-0500<br>"},
      {"ANNIVERSARY:20090808T143000-0500", Date(2009, 8, 8, 14, 30), ""},
      {"DEATHDATE;VALUE=text:19850412", 0, "19850412<br>"},
      {"BDAY:garbage", 0, "garbage<br>"},
  };
  for (const TCase& c : cases) {
    TVCard card;
    auto* bday = AddLine<TVCardPropertyBday>(card, c.Line);
    EXPECT_DOUBLE_EQ(bday->DateTimeValue(), c.DateTime) << c.Line.toStdString();
    if (!c.Html.isEmpty()) {
      EXPECT_EQ(bday->AsHTMLString(), c.Html);
    }
    EXPECT_TRUE(bday->HasContents());
    EXPECT_EQ(WrittenLines(card), QStringList{c.Line});
  }

  TVCard card;
  auto* bday = AddLine<TVCardPropertyBday>(card, "BDAY:19850412");
  // Setting an offset counts as an edit, so the value is rebuilt from the date: midnight is
  // written out, and 120 minutes become +0200.
  bday->SetTZOffset(120);
  EXPECT_EQ(bday->Value(), "19850412T000000+0200");
  bday->SetDateTimeValue(Date(1990, 1, 2, 3, 4, 5));
  // A new date keeps the offset set before.
  EXPECT_EQ(bday->Value(), "19900102T030405+0200");
  auto* text = AddLine<TVCardPropertyBday>(card, "BDAY;VALUE=text:circa 1800");
  text->SetDateTimeValue(Date(1800, 1, 1));
  text->SetTZOffset(60);
  EXPECT_EQ(text->Value(), "circa 1800") << "a text takes no date";
  auto* partial = AddLine<TVCardPropertyBday>(card, "BDAY:--0412");
  partial->SetTZOffset(60);
  // The edit gives up the text "--0412", and with no full date behind it there is nothing left to
  // write.
  EXPECT_FALSE(partial->HasContents()) << "edited, and no complete date";
  EXPECT_FALSE(AddLine(card, "BDAY:")->HasContents());

  TVCardPropertyAnniversary copy(nullptr);
  // Unlike the photo and the telephone above, a birthday can be copied into an anniversary, with
  // both date and offset.
  ASSERT_TRUE(bday->CopyToProperty(&copy));
  EXPECT_DOUBLE_EQ(copy.DateTimeValue(), Date(1990, 1, 2, 3, 4, 5));
  EXPECT_EQ(copy.TZOffset(), 120);
}

TEST(VCardPropertyRev, TimeStamps) {
  TVCard card;
  auto* rev = AddLine<TVCardPropertyRev>(card, "REV:20240101T153000Z");
  EXPECT_TRUE(rev->HasContents());
  EXPECT_DOUBLE_EQ(rev->DateTimeValue(), Date(2024, 1, 1, 15, 30));
  EXPECT_FALSE(rev->HasHTML());
  auto* extended = AddLine<TVCardPropertyRev>(card, "REV:2024-01-01T15:30:00Z");
  EXPECT_DOUBLE_EQ(extended->DateTimeValue(), 0);
  // Unlike a birthday, a time stamp that cannot be read counts as having no contents, although its
  // line is still written back below.
  EXPECT_FALSE(extended->HasContents());
  // The card holds two REV properties by now, but only one is written.
  EXPECT_EQ(WrittenLines(card), QStringList{"REV:2024-01-01T15:30:00Z"}) << "the last REV, as read";
  extended->SetDateTimeValue(Date(2025, 6, 7, 8, 9, 10));
  extended->SetTZOffset(-60);
  // After the edit the value is built from the date in the basic form, and -60 minutes become
  // -0100.
  EXPECT_EQ(extended->Value(), "20250607T080910-0100");
}
}  // namespace
