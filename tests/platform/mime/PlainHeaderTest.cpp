// The plain header reading against GMime's: wherever it reads a header block, the
// message is the one GMime's reading gives, field for field.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "platform/mime/MimeMessage.h"
#include "platform/mime/PlainHeader.h"

using mime::TMimeAddress;
using mime::TMimeMessage;

namespace {

QString Addresses(const QList<TMimeAddress>& aList) {
  QStringList Items;
  for (const TMimeAddress& Address : aList)
    Items << QStringLiteral("[%1|%2|%3]").arg(Address.Name, Address.Address).arg(Address.Name.isNull());
  return Items.join(QLatin1Char(','));
}

// Every field, null texts told from empty ones.
std::string Dump(const TMimeMessage& aMessage) {
  QStringList Lines;
  // The single sender is wrapped in a list so that it is written in the same form as the
  // recipients.
  Lines << QStringLiteral("from ") + Addresses({aMessage.From});
  Lines << QStringLiteral("subject [%1] %2").arg(aMessage.Subject).arg(aMessage.Subject.isNull());
  Lines << QStringLiteral("reply-to ") + Addresses(aMessage.ReplyTo) << QStringLiteral("to ") + Addresses(aMessage.To)
        << QStringLiteral("cc ") + Addresses(aMessage.Cc) << QStringLiteral("bcc ") + Addresses(aMessage.Bcc);
  Lines << QStringLiteral("groups ") + aMessage.NewsGroups.join(QLatin1Char(','));
  Lines << QStringLiteral("references [%1] %2").arg(aMessage.References).arg(aMessage.References.isNull());
  // The offset is asked only of a valid date, with 0 in its place otherwise, so an invalid date
  // still gives a line that can be compared.
  Lines << QStringLiteral("date %1 %2 %3")
               .arg(aMessage.Date.isValid())
               .arg(aMessage.Date.toSecsSinceEpoch())
               .arg(aMessage.Date.isValid() ? aMessage.Date.offsetFromUtc() : 0);
  // Two dates can name the same second and still differ in how they hold their zone, such as UTC
  // against an offset of zero. The time spec and the ISO text show that difference.
  Lines << QStringLiteral("date zone %1 %2").arg(aMessage.Date.timeSpec()).arg(aMessage.Date.toString(Qt::ISODate));
  Lines << QStringLiteral("msgid [%1] %2").arg(aMessage.MsgId).arg(aMessage.MsgId.isNull());
  Lines << QStringLiteral("type [%1]").arg(aMessage.ContentType);
  Lines << QStringLiteral("body [%1] parts %2").arg(aMessage.Body).arg(aMessage.Parts.size());
  for (const auto& [Name, Value] : aMessage.ExtraHeaders) Lines << QStringLiteral("extra [%1] [%2]").arg(Name, Value);
  Lines << QStringLiteral("defects ") + aMessage.Defects.join(QLatin1Char(';'));
  return Lines.join(QLatin1Char('\n')).toStdString();
}

// Read plainly when it can be, and then as GMime reads it, whole or as a header.
bool ReadsAsGMime(const QByteArray& aText) {
  // False means only that the plain reader declined the text, and the caller decides whether that
  // is a failure. A difference from GMime is recorded here by the EXPECT lines and the result is
  // still true.
  TMimeMessage Plain;
  if (!mime::ParsePlainHeader(aText, Plain)) return false;
  // The plain reading has to match both ways of asking GMime. Each turn starts with a new
  // Reference, so no field is carried over from the turn before.
  for (const bool HeadersOnly : {false, true}) {
    TMimeMessage Reference;
    EXPECT_TRUE(mime::ParseMessageThroughGMime(aText, Reference, HeadersOnly));
    EXPECT_EQ(Dump(Plain), Dump(Reference)) << aText.toStdString();
  }
  return true;
}

// Lines are written with bare \n, and the blank line that ends the block is added here: "Subject:
// ok\n" becomes "Subject: ok\r\n\r\n". Text that already had \r\n would get a second \r.
QByteArray Header(const char* aLines) { return QByteArray(aLines).replace("\n", "\r\n") + "\r\n"; }

}  // namespace

TEST(PlainHeader, PlainFormsReadAsGMimeReadsThem) {
  // Between them the blocks vary the case of field names, the spacing after commas, dates without
  // a weekday or seconds, a zone off the full hour, a repeated X-Mailer, and folds in Received and
  // DKIM-Signature.
  const char* const kPlain[] = {
      "From: Sender 5 <sender5@example.org>\nTo: bench@test.invalid\nSubject: Message number 5 about the figures\n"
      "Date: Mon, 7 Dec 2026 10:00:00 +0000\nMessage-ID: <b5@example.org>\nMIME-Version: 1.0\n"
      "Content-Type: text/plain\n",
      "from: a.b@example.org\nTO: c@d.example, Carl O'Neil <carl+x@mail.example.net>,e@f.example\n"
      "cc: Z <z@z.example>\nsubject:   spaced    out   words  \ndate: 29 Feb 2024 23:59 -0930\n",
      "X-Mailer: something/1.0 (x)\nReceived: from a by b; Tue, 1 Dec 2026 10:00:00 +0100\nSubject: ok\n"
      "Date: Sun, 31 Dec 2028 00:00:01 +1400\nContent-Type: text/plain\nX-Mailer: twice\n",
      "Received: from a.example\n\tby b.example with SMTP;\n Tue, 1 Dec 2026 10:00:00 +0100\nFrom: x@y.example\n"
      "DKIM-Signature: v=1; a=rsa-sha256;\n   b=abc  \n\t \n  def\nSubject: folded fields around\n",
  };
  for (const char* Lines : kPlain) EXPECT_TRUE(ReadsAsGMime(Header(Lines))) << Lines;
}

TEST(PlainHeader, OtherFormsAreLeftToGMime) {
  // Each case departs from the plain form in one point, often a small one: TEXT/PLAIN differs only
  // in case, 31 Nov is no real day, and "Sender<" lacks the space before the bracket. Only the
  // refusal is checked, not what GMime makes of the text.
  const char* const kOther[] = {
      "From: =?utf-8?q?J=C3=BCrgen?= <j@example.org>\n",
      "Subject: folded\n over two lines\n",
      "From: Jo (comment) <j@example.org>\n",
      "From: \"Doe, John\" <j@example.org>\n",
      "Subject: caf\xc3\xa9\n",
      "To: friends: a@b.example, c@d.example;\n",
      "Content-Type: multipart/mixed; boundary=x\n",
      "Content-Type: text/plain; charset=utf-8\n",
      "Content-Type: TEXT/PLAIN\n",
      "Content-Disposition: attachment\n",
      "Reply-To: r@example.org\n",
      "From: a@b.example\nFrom: c@d.example\n",
      "Date: Mon, 7 Dec 26 10:00:00 +0000\n",
      "Date: Mon, 31 Nov 2026 10:00:00 +0000\n",
      "Date: Mon, 7 Dec 2026 10:00:00 GMT\n",
      "From: Sender<s@example.org>\n",
      "From: s@xn--bcher-kva.example\n",
      "Subject:\n",
      "no colon here\n",
      "X(odd): name\n",
      "Message-ID: <a (b)@c.example>\n",
      "Message-ID: a@c.example\n",
  };
  for (const char* Lines : kOther) {
    TMimeMessage Message;
    EXPECT_FALSE(mime::ParsePlainHeader(Header(Lines), Message)) << Lines;
  }
  TMimeMessage Message;
  // These three are written out without Header() because their exact shape matters: text after the
  // blank line, line ends without \r, and an mbox "From " line ahead of the fields.
  EXPECT_FALSE(mime::ParsePlainHeader("Subject: a body follows\r\n\r\nbody\r\n", Message));
  EXPECT_FALSE(mime::ParsePlainHeader("Subject: bare line ends\n\n", Message));
  EXPECT_FALSE(mime::ParsePlainHeader("From someone Mon Dec 7 10:00:00 2026\r\nSubject: mbox\r\n\r\n", Message));
}

// Headers made of every plain form at random, the same every run: each is read
// plainly, and as GMime reads it.
TEST(PlainHeader, MadeHeadersReadAsGMimeReadsThem) {
  std::mt19937 Random(5322);
  // Draws a length from aLeast to aMost, both included, then each character on its own. aChars
  // must not be empty, as its last index is the upper bound. All draws come from the one
  // generator, so adding or moving a call changes every header after it.
  const auto Pick = [&](const QByteArray& aChars, int aLeast, int aMost) {
    QByteArray Text;
    for (int I = std::uniform_int_distribution<int>(aLeast, aMost)(Random); I > 0; --I)
      Text += aChars[std::uniform_int_distribution<qsizetype>(0, aChars.size() - 1)(Random)];
    return Text;
  };
  // Atext holds both '=' and '?', so "=?" can turn up in a name or an address.
  const QByteArray Atext = "abcXYZ019!#$%&'*+-/=?^_`{|}~";
  // There is no 'n' here, so a label can never begin with "xn--", a form the plain reader refuses.
  const QByteArray Label = "abcxyzABC019-";
  QByteArray Printable;
  // Space up to '~', leaving out the control characters and DEL (0x7F).
  for (char Char = 0x20; Char < 0x7F; ++Char) Printable += Char;
  // The dot in the local part stands only between two atoms, so it never leads, trails or doubles.
  const auto Address = [&] {
    return Pick(Atext, 1, 6) + (Random() % 2 ? "." + Pick(Atext, 1, 4) : "") + "@" + Pick(Label, 1, 8) + "." +
           Pick("abcdefgh", 2, 4);
  };
  // One mailbox in three is a bare address. The rest have a name of one to three words, with a
  // space before the bracket in each case.
  const auto Mailbox = [&]() -> QByteArray {
    if (Random() % 3 == 0) return Address();
    QByteArray Name = Pick(Atext, 1, 8);
    for (int Words = Random() % 3; Words > 0; --Words) Name += " " + Pick(Atext, 1, 8);
    return Name + " <" + Address() + ">";
  };
  // The empty eighth entry gives a date without a weekday. The weekday is drawn apart from the
  // date and often does not fit it; both readers must still agree.
  const char* const kDays[] = {"Mon, ", "Tue, ", "Wed, ", "Thu, ", "Fri, ", "Sat, ", "Sun, ", ""};
  const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int Read = 0;
  for (int I = 0; I < 2000; ++I) {
    QByteArray Text = "From: " + Mailbox() + "\r\nTo: " + Mailbox();
    for (int More = Random() % 3; More > 0; --More) Text += (Random() % 2 ? ", " : ",") + Mailbox();
    if (Random() % 2) Text += "\r\nCc: " + Mailbox();
    // Splitting "=?" keeps encoded words out of the subject, so "a=?b" becomes "a= ?b". A draw of
    // nothing but spaces is trimmed to an empty text, which the next line replaces because an
    // empty subject is not a plain form.
    QByteArray Subject = Pick(Printable, 1, 60).replace("=?", "= ?").trimmed();
    if (Subject.isEmpty()) Subject = "x";
    Text += "\r\nSubject: " + Subject;
    // 50000 days reach into 2106, so seconds beyond the signed 32-bit range come up as well.
    const QDate Day = QDate(1970, 1, 1).addDays(std::uniform_int_distribution<int>(0, 50000)(Random));
    // The zone is in minutes. Its sign is written apart from its digits because a QTime cannot be
    // negative: -570 gives " -" and then "0930".
    const int Zone = std::uniform_int_distribution<int>(-23 * 60 - 59, 23 * 60 + 59)(Random);
    Text += "\r\nDate: " + QByteArray(kDays[Random() % 8]) + QByteArray::number(Day.day()) + " " +
            kMonths[Day.month() - 1] + " " + QByteArray::number(Day.year()) + " " +
            QTime(0, 0).addSecs(std::uniform_int_distribution<int>(0, 86399)(Random)).toString(QStringLiteral("hh:mm:ss")).toLatin1() +
            (Zone < 0 ? " -" : " +") +
            QTime(0, 0).addSecs(qAbs(Zone) * 60).toString(QStringLiteral("hhmm")).toLatin1();
    Text += "\r\nMessage-ID: <" + Address() + ">";
    if (Random() % 2) {
      // Folded where a space or tab may be.
      QByteArray Value = Pick(Printable + "\t", 1, 60).replace("=?", "=").trimmed() + "x";
      // Going backwards, an insertion moves only positions already visited. The break goes in
      // front of the blank, which then opens the continuation line: "a b" becomes "a\r\n b".
      // Stopping above 0 keeps the first character on the line of the field name.
      for (qsizetype At = Value.size() - 2; At > 0; --At)
        if ((Value[At] == ' ' || Value[At] == '\t') && Random() % 3 == 0) Value.insert(At, "\r\n");
      Text += "\r\nX-" + Pick(Label, 1, 8) + ": " + Value;
    }
    if (Random() % 2) Text += "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain";
    Text += "\r\n\r\n";
    // An atom may hold "=?", which only GMime reads (as an encoded word or not).
    if (ReadsAsGMime(Text)) ++Read;
    else EXPECT_TRUE(Text.contains("=?")) << Text.toStdString();
  }
  // Headers with "=?" may be refused, so this bound keeps the test from passing on refusals: fewer
  // than 200 of the 2000 may go unread.
  EXPECT_GT(Read, 1800);
}

// The header blocks of real mail (the test data of Python's email package): most
// fold a line or encode a word and are GMime's; none may be read otherwise.
TEST(PlainHeader, RealHeadersReadAsGMimeReadsThem) {
  const QDir Data(QStringLiteral("/usr/lib/python3.11/test/test_email/data"));
  const QStringList Files = Data.entryList({QStringLiteral("msg_*.txt")}, QDir::Files, QDir::Name);
  // A missing folder gives an empty list, and the loop would then pass without checking anything.
  ASSERT_GT(Files.size(), 40);
  for (const QString& Name : Files) {
    QFile File(Data.filePath(Name));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Line ends are brought to \n first, so that the blank line is found in either style and the
    // later change to \r\n doubles no \r.
    QByteArray Text = File.readAll().replace("\r\n", "\n");
    // End is the \n of the last header line, which End + 1 keeps. For "A: b\n\nbody" it is 4, and
    // the block passed on is "A: b\r\n\r\n".
    const qsizetype End = Text.indexOf("\n\n");
    if (End < 0) continue;
    SCOPED_TRACE(Name.toStdString());
    // The result is dropped because a refusal is allowed here; a differing reading fails inside
    // the call, under the file name traced above.
    static_cast<void>(ReadsAsGMime(Text.left(End + 1).replace("\n", "\r\n") + "\r\n"));
  }
}
