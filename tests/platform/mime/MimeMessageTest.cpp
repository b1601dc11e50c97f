/*
 * Checks that mail text becomes a TMimeMessage and goes back to text without losing or gaining
 * anything that matters. ParseMessage turns the bytes into header fields and a flat list of parts
 * tied together by parent indexes, and WriteMessage makes the bytes again, so several tests parse
 * what was just written and compare. The rest feed in damaged, oversized or hostile text and check
 * how much is kept. Dot transparency, the escaping of lines that start with a full stop, is a
 * separate step over finished text.
 */
#include <gtest/gtest.h>

#include "platform/mime/MimeMessage.h"

using mime::TMimeMessage;
using mime::TMimePart;

namespace {

// Turns the \n of the literals into the CR LF that mail uses. aText must not hold CR LF already,
// or the CR would be doubled, and it ends at its first zero byte.
QByteArray Crlf(const char* aText) { return QByteArray(aText).replace("\n", "\r\n"); }

}  // namespace

TEST(MimeMessage, ReadsHeadersAndNestedParts) {
  // The outer multipart holds three things: an alternative with a plain and an HTML version, a PDF
  // and a picture. Between them they use quoted-printable, base64, two character sets and a folded
  // header.
  const QByteArray Text = Crlf(
      "From: =?UTF-8?B?SsO8cmdlbg==?= <j@example.org>\n"
      "To: A <a@example.org>, b@example.org\n"
      "Bcc: hidden@example.org\n"
      "Reply-To: r@example.org\n"
      "Subject: =?ISO-8859-1?Q?Gr=FC=DFe?= aus Wien\n"
      "Newsgroups: comp.lang.c, comp.std.c\n"
      "References: <a@x>\n <b@x>\n"
      "Message-ID: <m1@example.org>\n"
      "Date: Tue, 01 Dec 2026 10:20:30 +0100\n"
      "X-Newsreader: Something\n"
      "MIME-Version: 1.0\n"
      "Content-Type: multipart/mixed; boundary=\"outer\"\n"
      "\n"
      "--outer\n"
      "Content-Type: multipart/alternative; boundary=\"inner\"\n"
      "\n"
      "--inner\n"
      "Content-Type: text/plain; charset=iso-8859-1\n"
      "Content-Transfer-Encoding: quoted-printable\n"
      "\n"
      "Gr=FC=DFe\n"
      "--inner\n"
      "Content-Type: text/html; charset=utf-8\n"
      "Content-Transfer-Encoding: base64\n"
      "\n"
      "PHA+R3LDvMOfZTwvcD4=\n"
      "--inner--\n"
      "--outer\n"
      "Content-Type: application/pdf\n"
      "Content-Disposition: attachment; filename*=UTF-8''B%C3%BCcher.pdf\n"
      "Content-Transfer-Encoding: base64\n"
      "\n"
      "JVBERg==\n"
      "--outer\n"
      "Content-Type: image/png\n"
      "Content-ID: <logo@x>\n"
      "Content-Transfer-Encoding: base64\n"
      "\n"
      "iVBO\n"
      "--outer--\n");
  TMimeMessage Message;
  ASSERT_TRUE(mime::ParseMessage(Text, Message));
  EXPECT_EQ(Message.From.Name, QStringLiteral("Jürgen"));
  EXPECT_EQ(Message.From.Address, QStringLiteral("j@example.org"));
  // Only the marked word is encoded, with FC and DF as the ISO-8859-1 bytes of ü and ß. The space
  // before the plain text that follows it stays.
  EXPECT_EQ(Message.Subject, QStringLiteral("Grüße aus Wien"));
  ASSERT_EQ(Message.To.size(), 2);
  EXPECT_EQ(Message.To[0].Name, QStringLiteral("A"));
  EXPECT_EQ(Message.To[1].Address, QStringLiteral("b@example.org"));
  ASSERT_EQ(Message.Bcc.size(), 1);
  EXPECT_EQ(Message.NewsGroups, (QStringList{QStringLiteral("comp.lang.c"), QStringLiteral("comp.std.c")}));
  // A folded header continues on a line that starts with white space. The line break goes and a
  // single space remains.
  EXPECT_EQ(Message.References, QStringLiteral("<a@x> <b@x>"));
  EXPECT_EQ(Message.MsgId, QStringLiteral("<m1@example.org>"));
  // 10:20:30 at +0100 is 09:20:30 in UTC, so the zone has to be applied and not just read.
  EXPECT_EQ(Message.Date.toSecsSinceEpoch(), QDateTime::fromString(QStringLiteral("2026-12-01T09:20:30Z"), Qt::ISODate).toSecsSinceEpoch());
  // Fields that have a member of their own, and the MIME fields, do not appear here a second time.
  ASSERT_EQ(Message.ExtraHeaders.size(), 1);
  EXPECT_EQ(Message.ExtraHeaders[0].first, QStringLiteral("X-Newsreader"));

  // Parts stand in the order of the text: 0 the alternative, 1 plain, 2 HTML, 3 the PDF, 4 the
  // picture. The outermost multipart is the message itself and has no entry, so its direct
  // children have the parent -1.
  ASSERT_EQ(Message.Parts.size(), 5);
  EXPECT_TRUE(Message.Parts[0].ContentType.startsWith(QStringLiteral("multipart/alternative")));
  EXPECT_EQ(Message.Parts[0].ParentPart, -1);
  EXPECT_EQ(Message.Parts[1].Body.trimmed(), QStringLiteral("Grüße"));
  EXPECT_EQ(Message.Parts[1].ParentPart, 0);
  EXPECT_EQ(Message.Parts[2].Body, QStringLiteral("<p>Grüße</p>"));
  EXPECT_EQ(Message.Parts[2].ParentPart, 0);
  EXPECT_TRUE(Message.Parts[3].IsAttachment);
  // The extended form names the character set before the two quotes and percent-encodes the bytes:
  // %C3%BC is ü in UTF-8.
  EXPECT_EQ(Message.Parts[3].FileName, QStringLiteral("Bücher.pdf"));
  EXPECT_EQ(Message.Parts[3].Data, QByteArray("%PDF"));
  EXPECT_EQ(Message.Parts[3].ParentPart, -1);
  // The picture has no Content-Disposition, yet it counts as an attachment.
  EXPECT_TRUE(Message.Parts[4].IsAttachment);
  // The angle brackets are removed from a content ID, while MsgId above keeps them.
  EXPECT_EQ(Message.Parts[4].ContentID, QStringLiteral("logo@x"));

  TMimeMessage HeadersOnly;
  // With the third argument true the parser stops at the headers: the message's own content type
  // is known, but no part is listed.
  ASSERT_TRUE(mime::ParseMessage(Text, HeadersOnly, true));
  EXPECT_EQ(HeadersOnly.Subject, Message.Subject);
  EXPECT_TRUE(HeadersOnly.Parts.isEmpty());
  EXPECT_TRUE(HeadersOnly.ContentType.startsWith(QStringLiteral("multipart/mixed")));
}

TEST(MimeMessage, WritesWhatItReads) {
  TMimeMessage Message;
  Message.From = {QStringLiteral("Zoë Test"), QStringLiteral("z@example.org")};
  // An encoded word may be at most 75 characters long, so this subject has to be split. Reading it
  // back shows that the pieces join without a gap or a broken character.
  Message.Subject = QStringLiteral("Ünïcode subject that is long enough to need more than one encoded word, surely ✓");
  Message.To = {{QStringLiteral("A"), QStringLiteral("a@example.org")}};
  Message.Bcc = {{QString(), QStringLiteral("secret@example.org")}};
  Message.MsgId = QStringLiteral("<id1@example.org>");
  Message.Date = QDateTime::fromString(QStringLiteral("2026-03-04T05:06:07+02:00"), Qt::ISODate);
  Message.ContentType = QStringLiteral("multipart/mixed");
  // The members are given by position. A text part carries its content in Body, an attachment in
  // Data, and -1 places both directly under the message.
  Message.Parts.append(
      {false, QStringLiteral("text/plain"), QStringLiteral(".leading dot\nzwei\n"), {}, {}, {}, -1, {}});
  // The explicit length is needed because the data starts with a zero byte.
  Message.Parts.append({true, QStringLiteral("application/x-thing"), {}, QByteArray("\x00\x01\x02", 3),
                        QStringLiteral("Übersicht.bin"), {}, -1, {}});

  // The second argument decides whether the Bcc line is written. The call with false below must
  // leave the hidden address out altogether.
  const QByteArray Written = mime::WriteMessage(Message, true);
  ASSERT_FALSE(Written.isEmpty());
  EXPECT_TRUE(Written.contains("Subject: =?UTF-8?B?"));
  EXPECT_TRUE(Written.contains("\r\nBcc: secret@example.org\r\n"));
  EXPECT_FALSE(mime::WriteMessage(Message, false).contains("secret@example.org"));
  // Every line ends with CR LF.
  EXPECT_EQ(Written.count('\n'), Written.count("\r\n"));

  TMimeMessage Read;
  ASSERT_TRUE(mime::ParseMessage(Written, Read));
  EXPECT_EQ(Read.Subject, Message.Subject);
  EXPECT_EQ(Read.From.Name, Message.From.Name);
  EXPECT_EQ(Read.MsgId, Message.MsgId);
  EXPECT_EQ(Read.Date.toSecsSinceEpoch(), Message.Date.toSecsSinceEpoch());
  ASSERT_EQ(Read.Parts.size(), 2);
  // The bare LFs come back as CR LF. The leading full stop is not doubled, since that is left to
  // AddDotTransparency.
  EXPECT_EQ(Read.Parts[0].Body, QStringLiteral(".leading dot\r\nzwei\r\n"));
  EXPECT_EQ(Read.Parts[1].FileName, QStringLiteral("Übersicht.bin"));
  EXPECT_EQ(Read.Parts[1].Data, QByteArray("\x00\x01\x02", 3));
}

TEST(MimeMessage, UserTextCannotAddHeaders) {
  TMimeMessage Message;
  // A line break inside a value would end the header line, and what follows would be read as a
  // header of its own. The subject, the attachment's type and its file name get the same
  // treatment.
  Message.From = {QStringLiteral("Eve\r\nBcc: victim@example.org"), QStringLiteral("e@example.org")};
  Message.Subject = QStringLiteral("hello\r\nX-Injected: yes");
  Message.Body = QStringLiteral("body");
  Message.Parts.clear();
  Message.ContentType = QStringLiteral("text/plain");
  TMimePart Attachment;
  Attachment.IsAttachment = true;
  Attachment.ContentType = QStringLiteral("text/plain\r\nX-Evil: 1");
  Attachment.FileName = QStringLiteral("a\r\nX-Name: 2.txt");
  Attachment.Data = "x";
  Message.ContentType = QStringLiteral("multipart/mixed");
  Message.Parts = {{false, QStringLiteral("text/plain"), QStringLiteral("body"), {}, {}, {}, -1, {}}, Attachment};
  const QByteArray Written = mime::WriteMessage(Message, true);
  // The search includes the line feed before the name, because the words may remain inside a value
  // as long as they do not start a line.
  EXPECT_FALSE(Written.contains("\nX-Injected:"));
  EXPECT_FALSE(Written.contains("\nBcc:"));
  EXPECT_FALSE(Written.contains("\nX-Evil:"));
  EXPECT_FALSE(Written.contains("\nX-Name:"));
  // The attachment's type with a line break in it is replaced by the general binary type.
  EXPECT_TRUE(Written.contains("application/octet-stream"));
}

TEST(MimeMessage, DotTransparency) {
  const QByteArray Plain = Crlf("Subject: x\n\n.one\nplain\n.\n..two\n");
  const QByteArray Stuffed = mime::AddDotTransparency(Plain);
  // A line that starts with a full stop gets one more, so "." becomes ".." and "..two" becomes
  // "...two". A line with a single full stop is then added to mark the end, and removal undoes
  // both steps.
  EXPECT_EQ(Stuffed, Crlf("Subject: x\n\n..one\nplain\n..\n...two\n.\n"));
  EXPECT_EQ(mime::RemoveDotTransparency(Stuffed), Plain);
  // The lone full-stop line closes the text.
  EXPECT_EQ(mime::RemoveDotTransparency(Crlf("a\n.\nafter\n")), Crlf("a\n"));
}

TEST(MimeMessage, BadInputLoadsWhatItCan) {
  QByteArray Deep = "Content-Type: multipart/mixed; boundary=b0\r\n\r\n";
  // Each round opens a multipart inside the one before, with boundaries b0 to b99 and none of them
  // closed. The text part comes at the very bottom, far below the permitted depth.
  for (int I = 1; I < 100; ++I) {
    Deep += "--b" + QByteArray::number(I - 1) + "\r\nContent-Type: multipart/mixed; boundary=b" + QByteArray::number(I) +
            "\r\n\r\n";
  }
  Deep += "--b99\r\nContent-Type: text/plain\r\n\r\ndeep\r\n";
  QByteArray Many = "Content-Type: multipart/mixed; boundary=m\r\n\r\n";
  for (int I = 0; I < 10050; ++I) Many += "--m\r\nContent-Type: text/plain\r\n\r\np\r\n";
  Many += "--m--\r\n";
  QByteArray HugeHeader = "Subject: " + QByteArray(50 * 1024 * 1024, 'a') + "\r\n\r\nbody\r\n";

  struct TCase {
    const char* Name;
    QByteArray Text;
    bool Loads;
    // An upper bound, not the exact number: the check below accepts fewer parts.
    int MaxParts;
  };
  // Two literals need care. The one with zero bytes gives its length, as Crlf would stop at the
  // first, and the one with raw bytes is split before the "e", which would otherwise count as a
  // hex digit of \xdf.
  const TCase Cases[] = {
      {"unterminated boundary",
       Crlf("Content-Type: multipart/mixed; boundary=x\n\n--x\nContent-Type: text/plain\n\nhalf"), true, 1},
      {"missing boundary parameter", Crlf("Content-Type: multipart/mixed\n\n--x\n\ntext\n"), true, 2},
      {"10,000 parts and more", Many, true, mime::kMaxParts},
      {"nesting 100 deep", Deep, true, mime::kMaxDepth + 1},
      {"broken base64",
       Crlf("Content-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n\n@@@!!!====abc\n"), true, 1},
      {"broken quoted-printable",
       Crlf("Content-Type: text/plain\nContent-Transfer-Encoding: quoted-printable\n\n=ZZ=4=\n"), true, 0},
      {"unknown charset", Crlf("Content-Type: text/plain; charset=x-no-such\n\nabc\xe9\n"), true, 0},
      {"NUL bytes", QByteArray("Subject: a\0b\r\n\r\nx\0y\r\n", 19), true, 0},
      {"raw 8-bit headers", Crlf("Subject: Gr\xfc\xdf" "e\nFrom: J\xc3\xbcrgen <j@x>\n\nbody\n"), true, 0},
      {"a 50 MB header line", HugeHeader, false, 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TMimeMessage Message;
    // Damage alone does not make loading fail. Of these cases the oversized header line is the one
    // that is refused.
    EXPECT_EQ(mime::ParseMessage(Case.Text, Message), Case.Loads);
    EXPECT_LE(Message.Parts.size(), Case.MaxParts);
  }
}

TEST(MimeMessage, MalformedMessagesKeepTheirText) {
  struct TCase {
    const char* Name;
    QByteArray Text;
    QString Subject;
    QString Body;  // the message's own text, or its first text part's
  };
  const TCase Cases[] = {
      {"no header field at all", Crlf("A digest without headers\nline two\n"), QString(),
       QStringLiteral("A digest without headers\r\nline two\r\n")},
      {"header block not ended by an empty line", Crlf("From: a@example.org\nSubject: s\nThe body starts here\n"),
       QStringLiteral("s"), QStringLiteral("The body starts here\r\n")},
      {"boundary that never occurs",
       Crlf("Subject: m\nContent-Type: multipart/mixed; boundary=zz\n\nText and no boundary\n"), QStringLiteral("m"),
       QStringLiteral("Text and no boundary")},
      {"inner boundary that never occurs",
       Crlf("Content-Type: multipart/mixed; boundary=a\n\n--a\nContent-Type: multipart/alternative; boundary=b\n\n"
            "inner text\n--a--\n"),
       QString(), QStringLiteral("inner text")},
      {"a type without subtype", Crlf("Subject: t\nContent-Type: text\n\nplain body\n"), QStringLiteral("t"),
       QStringLiteral("plain body\r\n")},
      {"white space before a colon (the obsolete form)", Crlf("Subject : spaced\nFrom: a@example.org\n\nbody\n"),
       QStringLiteral("spaced"), QStringLiteral("body\r\n")},
      {"an mbox From line first", Crlf("From a@example.org Mon Jan  1 00:00:00 2001\nSubject: f\n\nbody\n"),
       QStringLiteral("f"), QStringLiteral("body\r\n")},
      {"a subject split inside a character",
       Crlf("Subject: =?UTF-8?B?5pel5pys6A==?=\n =?UTF-8?B?qp7jga7ku7blkI3jgafjgZk=?=\n\nx\n"),
       QStringLiteral("日本語の件名です"), QStringLiteral("x\r\n")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TMimeMessage Message;
    ASSERT_TRUE(mime::ParseMessage(Case.Text, Message));
    // In the split subject the first word ends with the byte E8 and the next begins with AA 9E,
    // which together are one character. The bytes have to be joined before they are decoded as
    // UTF-8.
    EXPECT_EQ(Message.Subject, Case.Subject);
    // Depending on the damage the text ends up in the message or in a part, so the message's own
    // body is taken first and then the first part with text that is not a multipart.
    QString Body = Message.Body;
    for (const TMimePart& Part : Message.Parts) {
      EXPECT_FALSE(Part.IsAttachment);
      if (Body.isEmpty() && !Part.ContentType.startsWith(QStringLiteral("multipart/"))) Body = Part.Body;
    }
    // Compares just the beginning, so line ends left after the text do not matter.
    EXPECT_TRUE(Body.startsWith(Case.Body)) << Body.toStdString();
  }
  // A sender's name split the same way.
  TMimeMessage Named;
  // C3 and BC are the two halves of ü. White space between neighbouring encoded words is dropped,
  // but the space before the address is not part of the name.
  ASSERT_TRUE(mime::ParseMessage(Crlf("From: =?utf-8?q?J=C3?= =?utf-8?q?=BCrgen?= <j@example.org>\n\nx\n"), Named));
  EXPECT_EQ(Named.From.Name, QStringLiteral("Jürgen"));
  EXPECT_EQ(Named.From.Address, QStringLiteral("j@example.org"));
}

TEST(MimeMessage, TheWriterKeepsParametersPartHeadersAndEnclosedMessages) {
  // A signed message: a mixed part with flowed text and a forwarded message, then the signature.
  // The type parameters here have no members of their own, so they survive only if the header text
  // is carried along.
  const QByteArray Text = Crlf(
      "From: a@example.org\nSubject: kept\nMIME-Version: 1.0\n"
      "Content-Type: multipart/signed; micalg=pgp-sha256; protocol=\"application/pgp-signature\"; boundary=s\n\n"
      "--s\nContent-Type: multipart/mixed; boundary=m\n\n"
      "--m\nContent-Type: text/plain; charset=us-ascii; format=flowed\nContent-Description: the text\n\nHello\n"
      "--m\nContent-Type: message/rfc822\nContent-Description: forwarded\n\n"
      "From: b@example.org\nSubject: inner\n\nInner body\n"
      "--m--\n"
      "--s\nContent-Type: application/pgp-signature; name=signature.asc\n\nsig\n--s--\n");
  TMimeMessage Read;
  ASSERT_TRUE(mime::ParseMessage(Text, Read));
  const QByteArray Written = mime::WriteMessage(Read, true);
  // The match is exact, so the quotes around the protocol have to be written again as they were
  // read.
  for (const char* Kept : {"multipart/signed", "micalg=pgp-sha256", "protocol=\"application/pgp-signature\"",
                           "format=flowed", "Content-Description: the text", "Content-Description: forwarded",
                           "name=signature.asc"})
    EXPECT_TRUE(Written.contains(Kept)) << Kept << "\n" << Written.constData();
  // The enclosed message goes as it is, never base64 (RFC 2046 5.2.1).
  EXPECT_TRUE(Written.contains("Subject: inner\r\n")) << Written.constData();
  EXPECT_TRUE(Written.contains("Inner body"));

  TMimeMessage Again;
  ASSERT_TRUE(mime::ParseMessage(Written, Again));
  // The loop indexes both lists, so a different number of parts has to end the test here.
  ASSERT_EQ(Again.Parts.size(), Read.Parts.size());
  for (qsizetype I = 0; I < Read.Parts.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Again.Parts[I].IsAttachment, Read.Parts[I].IsAttachment);
    EXPECT_EQ(Again.Parts[I].ParentPart, Read.Parts[I].ParentPart);
    EXPECT_EQ(Again.Parts[I].Headers, Read.Parts[I].Headers);
    // The line break before a boundary belongs to the boundary, so white space at the ends may
    // differ and is trimmed.
    EXPECT_EQ(Again.Parts[I].Body.trimmed(), Read.Parts[I].Body.trimmed());
  }
  // The mixed part is 0 and its text is 1, so 2 is the forwarded message. Its content is kept as
  // bytes in Data.
  EXPECT_TRUE(Again.Parts[2].Data.contains("Inner body"));
}
