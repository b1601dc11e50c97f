// The header fields the news and mail jobs read: encoded words, the first mailbox
// of an address field and the dates servers send, in their common and obsolete
// forms and broken ones.
#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/net/MailHeaders.h"

using namespace net;

// Pairs raw header bytes with the text they decode to. The blank between two encoded words belongs
// to the encoding and is dropped, but next to plain text it stays, as in "á and été".
TEST(MailHeaders, EncodedWordsAreDecoded) {
  struct TCase {
    QByteArray Raw;
    QString Text;
  };
  // In the split cases the bytes of neighbouring words of one character set are joined first: C3
  // ends one word and BC starts the next, and only together are they "ü". The folded "Re:" line
  // keeps two blanks, one for the line break and one that began the next line. A word of an
  // unknown character set is still unwrapped, here to "abc".
  const TCase Cases[] = {
      {"Plain subject", QStringLiteral("Plain subject")},
      {"=?utf-8?q?Gr=C3=BC=C3=9Fe?=", QString::fromUtf8("Grüße")},
      {"=?ISO-8859-1?B?4Q==?= and =?iso-8859-1?q?=E9t=E9?=", QString::fromUtf8("á and été")},
      // Encoded words side by side join without the blank between them.
      {"=?utf-8?q?a?= =?utf-8?q?b?=", QStringLiteral("ab")},
      // A character split between two words (B and Q alike) is joined before decoding.
      {"=?UTF-8?B?5pel5pys6A==?= =?UTF-8?B?qp7jga7ku7blkI3jgafjgZk=?=", QString::fromUtf8("日本語の件名です")},
      {"=?utf-8?q?Gr=C3?=\r\n =?UTF-8?Q?=BC=C3=9Fe?= und =?utf-8?q?=C3=A4?=", QString::fromUtf8("Grüße und ä")},
      // Words of two character sets stay two words.
      {"=?iso-8859-1?q?=E9?= =?utf-8?q?=C3=A9?=", QString::fromUtf8("éé")},
      {"Re: =?utf-8?q?caf=C3=A9?=\r\n continued", QString::fromUtf8("Re: café  continued")},
      // Broken ones stay as they are.
      {"=?utf-8?q?not closed", QStringLiteral("=?utf-8?q?not closed")},
      {"=?x-unknown?q?abc?=", QStringLiteral("abc")},
      {"", QString()},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(DecodeMailHeader(Case.Raw), Case.Text) << Case.Raw.constData();
  // Raw Latin-1 bytes are not lost.
  EXPECT_EQ(DecodeMailHeader("caf\xE9"), QString::fromUtf8("café"));
}

TEST(MailHeaders, TheFirstMailboxGivesNameAndAddress) {
  struct TCase {
    QByteArray Raw;
    bool Found;
    QString Name;
    QString Address;
  };
  // The name comes from before the angle brackets or, failing that, from the comment in
  // parentheses. A comma ends the mailbox only outside quotes, and a group gives its first member,
  // not its own name.
  const TCase Cases[] = {
      {"A. Writer <writer@test.invalid>", true, QStringLiteral("A. Writer"), QStringLiteral("writer@test.invalid")},
      {"\"Writer, A.\" <writer@test.invalid>", true, QStringLiteral("Writer, A."), QStringLiteral("writer@test.invalid")},
      {"writer@test.invalid (A. Writer)", true, QStringLiteral("A. Writer"), QStringLiteral("writer@test.invalid")},
      {"writer@test.invalid", true, QString(), QStringLiteral("writer@test.invalid")},
      {"=?utf-8?q?J=C3=BCrgen?= <j@test.invalid>", true, QString::fromUtf8("Jürgen"), QStringLiteral("j@test.invalid")},
      {"first@test.invalid, second@test.invalid", true, QString(), QStringLiteral("first@test.invalid")},
      {"Team: member@test.invalid;", true, QString(), QStringLiteral("member@test.invalid")},
      {"", false, QString(), QString()},
  };
  for (const TCase& Case : Cases) {
    // Filled beforehand so that a value left untouched shows up: ParseMailbox has to clear both
    // when it finds nothing, and the name when there is only an address.
    QString Name = QStringLiteral("left over");
    QString Address = QStringLiteral("left over");
    EXPECT_EQ(ParseMailbox(Case.Raw, Name, Address), Case.Found) << Case.Raw.constData();
    EXPECT_EQ(Name, Case.Name) << Case.Raw.constData();
    EXPECT_EQ(Address, Case.Address) << Case.Raw.constData();
  }
}

TEST(MailHeaders, DatesOfEveryFormServersSend) {
  // All the valid forms mean this one moment: 09:08:09 at +0200 and 03:08:09 at -0400 are both
  // 07:08:09 UTC. The comparison goes by the moment, not by the offset the result carries.
  const QDateTime Moment(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
  struct TCase {
    QByteArray Raw;
    QDateTime Date;
  };
  // A two-digit year 24 is read as 2024, and the zone name in parentheses after the offset is
  // passed over. Text that is no date gives an invalid QDateTime, which equals the empty one
  // expected here.
  const TCase Cases[] = {
      {"Mon, 06 May 2024 07:08:09 +0000", Moment},
      {"6 May 2024 09:08:09 +0200", Moment},
      {"Mon, 6 May 2024 03:08:09 -0400 (EDT)", Moment},
      {"Mon, 06 May 2024 07:08:09 GMT", Moment},
      {"Mon, 06 May 24 07:08:09 GMT", Moment},
      {"not a date", QDateTime()},
      {"", QDateTime()},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(ParseMailDate(Case.Raw), Case.Date) << Case.Raw.constData();
}

TEST(MailHeaders, TheFactsOfAWholeMessage) {
  // The head stops without the blank line that ends a header, so a case can add fields of its own
  // before its body or start with "\r\n" to close the header at once.
  const QByteArray Head =
      "From: =?utf-8?q?J=C3=BCrgen?= <j@test.invalid>\r\nTo: a@test.invalid, \"B, C\" <b@test.invalid>\r\n"
      "Subject: =?utf-8?q?Gr=C3=BC=C3=9Fe?=\r\nMessage-ID: <facts@test.invalid>\r\n";
  struct TCase {
    const char* Name;
    QByteArray Rest;
    bool Body;
    bool TextParts;
    bool Attachments;
  };
  // HasBody stands for visible text in a message that isn't split into parts, so blanks, tabs and
  // line breaks don't count. The quoted-printable body shows that decoding comes first: "=20=0A"
  // is only a blank and a line feed. In multipart messages the text is reported through
  // HasTextParts instead, and two alternatives of one text are no attachment.
  const TCase Cases[] = {
      {"plain text", "\r\nHello.\r\n", true, false, false},
      {"blank body", "\r\n \r\n\t\r\n", false, false, false},
      {"quoted-printable body",
       "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n=20=0A\r\n", false,
       false, false},
      {"text and an attachment",
       "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\n"
       "Hello.\r\n--b\r\nContent-Type: application/pdf\r\nContent-Disposition: attachment; filename=a.pdf\r\n\r\n"
       "%PDF\r\n--b--\r\n",
       false, true, true},
      {"alternative", "MIME-Version: 1.0\r\nContent-Type: multipart/alternative; boundary=b\r\n\r\n--b\r\n"
       "Content-Type: text/plain\r\n\r\nHi\r\n--b\r\nContent-Type: text/html\r\n\r\n<p>Hi</p>\r\n--b--\r\n",
       false, true, false},
      {"a lone attachment", "Content-Type: image/png; name=a.png\r\nContent-Disposition: attachment\r\n\r\nPNG\r\n",
       false, false, true},
  };
  // The facts of the common head must come out the same whatever follows it: the sender decoded,
  // the address list with its quotes kept, and the message id without angle brackets.
  for (const TCase& Case : Cases) {
    TMailFacts Facts;
    ASSERT_TRUE(ReadMailFacts(Head + Case.Rest, Facts)) << Case.Name;
    EXPECT_EQ(Facts.SenderText, QString::fromUtf8("Jürgen <j@test.invalid>")) << Case.Name;
    EXPECT_EQ(Facts.ToAddresses, QStringLiteral("a@test.invalid, \"B, C\" <b@test.invalid>")) << Case.Name;
    EXPECT_EQ(Facts.Subject, QString::fromUtf8("Grüße")) << Case.Name;
    EXPECT_EQ(Facts.MessageID, QByteArray("facts@test.invalid")) << Case.Name;
    EXPECT_EQ(Facts.HasBody, Case.Body) << Case.Name;
    EXPECT_EQ(Facts.HasTextParts, Case.TextParts) << Case.Name;
    EXPECT_EQ(Facts.HasAttachments, Case.Attachments) << Case.Name;
  }
  // Bytes without a header still read as a message of no facts, and never crash.
  TMailFacts Facts;
  (void)ReadMailFacts("no header at all", Facts);
  EXPECT_TRUE(Facts.SenderText.isEmpty());
  EXPECT_FALSE(ReadMailFacts(QByteArray(), Facts) && !Facts.SenderText.isEmpty());
}
