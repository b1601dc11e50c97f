// The address rows: what each writes for what was typed, and what it shows of
// what was read.
#include <gtest/gtest.h>

#include "VCardEditorHarness.h"
#include "contacts/ui/uVCardURIRows.h"

namespace {

// Types addresses into the URI rows and compares the content line each one writes, mainly its
// VALUE parameter and its escaping. LineOf collects the whole card on each call, so it also stores
// pending edits, and a later edit in the same test starts from the value just written. The tests
// load a card before they ask for a row, because the rows come from the loaded properties. The
// test over several kinds uses a harness per case and searches the lines itself. Service is
// declared before Editor, which points to it, and so is destroyed after it.
class URIRows : public testing::Test {
 protected:
  // The written line of the property; empty when none.
  QString LineOf(const QString& aName) {
    for (const QString& Line : Editor.Collect().split(QStringLiteral("\r\n")))
      if (Line.startsWith(aName + u':') || Line.startsWith(aName + u';')) return Line;
    return QString();
  }

  TFakeEditorService Service;
  TVCardEditorHarness Editor{&Service};
};

TEST_F(URIRows, ACalendarAddressKeepsItsCommasAndSemicolons) {
  // Holds both characters that text values escape, the comma and the semicolon; as a URI it must
  // be written without backslashes.
  const char* Address = "https://cal.example.org/a?x=1,2;y=3";
  ASSERT_TRUE(Editor.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "CALURI:https://cal.example.org/old",
                                    "END:VCARD"})));
  auto* Row = Editor.Row<TVCardChildPanel_CALURI>(VCARD_PROP_CALURI);
  ASSERT_NE(Row, nullptr);
  EXPECT_EQ(Row->TextLabel(), QStringLiteral("URI"));
  Row->TextEdit()->SetText(QString::fromLatin1(Address));
  const QString Written = LineOf(QStringLiteral("CALURI"));
  EXPECT_EQ(Written, QStringLiteral("CALURI;VALUE=uri:") + QString::fromLatin1(Address));

  // A second harness reads the written line back, which shows that nothing is cut off at the
  // semicolon or the comma.
  TVCardEditorHarness Again(&Service);
  ASSERT_TRUE(Again.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", Written.toLatin1().constData(),
                                   "END:VCARD"})));
  EXPECT_EQ(Again.Row<TVCardChildPanel_CALURI>(VCARD_PROP_CALURI)->Text(), QString::fromLatin1(Address));
}

TEST_F(URIRows, AKeyIsAnAddressWithASchemeAndTextWithout) {
  ASSERT_TRUE(Editor.Load(
      CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "KEY:https://example.org/old.asc", "END:VCARD"})));
  auto* Row = Editor.Row<TVCardChildPanel_KEY>(VCARD_PROP_KEY);
  EXPECT_EQ(Row->TextLabel(), QStringLiteral("Key"));
  Row->TextEdit()->SetText(QStringLiteral("https://example.org/ann.asc"));
  // The scheme https: makes the value an address.
  EXPECT_EQ(LineOf(QStringLiteral("KEY")), QStringLiteral("KEY;VALUE=uri:https://example.org/ann.asc"));
  // The same row is edited again, so VALUE has to change from uri to text. Without a scheme the
  // value is text, and its comma is escaped.
  Row->TextEdit()->SetText(QStringLiteral("ABCD,EF"));
  EXPECT_EQ(LineOf(QStringLiteral("KEY")), QStringLiteral("KEY;VALUE=text:ABCD\\,EF"));
}

TEST_F(URIRows, AWebAddressReadAsTextShowsItsTextAndBecomesAnAddressOnceEdited) {
  ASSERT_TRUE(Editor.Load(CardText({"BEGIN:VCARD", "VERSION:3.0", "FN:Ann", "URL:example.org/home", "END:VCARD"})));
  auto* Row = Editor.Row<TVCardChildPanel_URL>(VCARD_PROP_URL);
  EXPECT_EQ(Row->Text(), QStringLiteral("example.org/home"));
  // Showing the value changes nothing: the unedited line comes back without a VALUE parameter.
  EXPECT_EQ(LineOf(QStringLiteral("URL")), QStringLiteral("URL:example.org/home"));
  Row->TextEdit()->SetText(QStringLiteral("https://example.org/home"));
  EXPECT_EQ(LineOf(QStringLiteral("URL")), QStringLiteral("URL;VALUE=uri:https://example.org/home"));
}

TEST_F(URIRows, EachAddressRowWritesItsValueParameterAsItsKindWants) {
  struct TCase {
    qint32 Code;
    const char* Name;
    const char* Written;
  };
  // IMPP is the one kind here written without VALUE; the others get VALUE=uri. The comma in
  // geo:1,2 stays unescaped.
  const TCase Cases[] = {
      {VCARD_PROP_GEO, "GEO", "GEO;VALUE=uri:geo:1,2"},
      {VCARD_PROP_FBURL, "FBURL", "FBURL;VALUE=uri:https://example.org/x"},
      {VCARD_PROP_IMPP, "IMPP", "IMPP:xmpp:ann@example.org"},
      {VCARD_PROP_MEMBER, "MEMBER", "MEMBER;VALUE=uri:urn:uuid:1"},
      {VCARD_PROP_SOUND, "SOUND", "SOUND;VALUE=uri:https://example.org/s.ogg"},
      {VCARD_PROP_SOURCE, "SOURCE", "SOURCE;VALUE=uri:https://example.org/ann.vcf"},
      {VCARD_PROP_CALADRURI, "CALADRURI", "CALADRURI;VALUE=uri:mailto:cal@example.org"},
  };
  for (const TCase& Case : Cases) {
    TVCardEditorHarness Card(&Service);
    // The old value differs from each typed one, even from urn:uuid:1 of MEMBER, so every case
    // counts as an edit.
    const QByteArray Old = QByteArray(Case.Name) + ":urn:uuid:0";
    ASSERT_TRUE(Card.Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", Old.constData(), "END:VCARD"})));
    auto* Row = Card.Row<TEditVCardChildPanel>(Case.Code);
    ASSERT_NE(Row, nullptr) << Case.Name;
    const QString Written = QString::fromLatin1(Case.Written);
    // The text to type is cut from the expected line: everything after its first colon.
    // GEO;VALUE=uri:geo:1,2 gives geo:1,2. This works as long as the parameters contain no colon.
    Row->TextEdit()->SetText(Written.section(u':', 1));
    QString Line;
    for (const QString& Each : Card.Collect().split(QStringLiteral("\r\n")))
      if (Each.startsWith(QLatin1String(Case.Name))) Line = Each;
    EXPECT_EQ(Line, Written) << Case.Name;
  }
}

}  // namespace
