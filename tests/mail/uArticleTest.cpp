/*
 * Checks how an article is built from a composer record, serialised, stored, read back, copied and
 * exported, and which views it gives of its text and date. Several tests fill a TArticleInfo, turn
 * it into an article with CopyFromInfo and look at the resulting message, some of them after
 * ReRead has taken it through the compressed form. The others set fields through EditMessage or
 * load raw bytes. Two settings reach beyond a single article: the HTML converter, which the text
 * view test installs and must remove again, and the local time zone, which the date test pins for
 * one zone at a time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <random>

#include "editors/uArticleInfo.h"
#include "mail/uArticle.h"
#include "support/ExternalTool.h"
#include "support/PinnedTimeZone.h"

namespace {

// aBytes may be empty, which makes an item without data. The collection holds the item after
// release.
void AddAttachment(TArticleInfo& aInfo, const QString& aName, const QString& aType, const QByteArray& aBytes) {
  auto Item = std::make_unique<TAttachmentItem>();
  Item->SetFileName(aName);
  Item->SetContentType(aType);
  Item->LoadFromBytes(aBytes);
  aInfo.Attachments()->Add(Item.release());
}

// Drops the parameters: "text/plain; charset=utf-8" gives "text/plain", and a type without a
// semicolon comes back whole.
QString MediaType(const QString& aContentType) { return aContentType.section(QLatin1Char(';'), 0, 0).trimmed(); }

// The message read back from its stored text, as a database row gives it.
void ReRead(const TArticle& aArticle, TArticle& aResult) {
  // A failed ASSERT leaves just this helper and not the calling test, which then goes on with
  // whatever aResult holds and fails in its own checks.
  QByteArray Stored;
  ASSERT_TRUE(aArticle.SaveToCompressedStream(Stored));
  ASSERT_TRUE(aResult.LoadFromCompressedStream(Stored));
}

}  // namespace

TEST(Article, PartTreeFromRecord) {
  // ContentType is the type of the message itself; PartTypes lists the parts below it as one flat
  // list. Parents gives for each part the index of its container in that list, or -1 when it lies
  // directly in the message.
  struct TCase {
    const char* Name;
    QString HTML;
    bool Attachment;
    QString ContentType;
    QStringList PartTypes;
    QList<int> Parents;
  };
  // In the last case part 0 is the alternative container, parts 1 and 2 (plain and HTML) name it
  // as their parent, and the PDF, part 3, lies beside it with -1.
  const TCase Cases[] = {
      {"text only", {}, false, QStringLiteral("text/plain"), {}, {}},
      {"text with attachments", {}, true, QStringLiteral("multipart/mixed"),
       {QStringLiteral("text/plain"), QStringLiteral("application/pdf")}, {-1, -1}},
      {"HTML without attachments", QStringLiteral("<p>hi</p>"), false, QStringLiteral("multipart/alternative"),
       {QStringLiteral("text/plain"), QStringLiteral("text/html")}, {-1, -1}},
      {"HTML of spaces counts as HTML", QStringLiteral("   "), false, QStringLiteral("multipart/alternative"),
       {QStringLiteral("text/plain"), QStringLiteral("text/html")}, {-1, -1}},
      {"HTML with attachments", QStringLiteral("<p>hi</p>"), true, QStringLiteral("multipart/mixed"),
       {QStringLiteral("multipart/alternative"), QStringLiteral("text/plain"), QStringLiteral("text/html"),
        QStringLiteral("application/pdf")},
       {-1, 0, 0, -1}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TArticleInfo Info;
    Info.Text = QStringLiteral("plain body");
    Info.HTML = Case.HTML;
    if (Case.Attachment) {
      AddAttachment(Info, QStringLiteral("a.pdf"), QStringLiteral("application/pdf"), "%PDF-1.4");
      // An item without data makes no part.
      AddAttachment(Info, QStringLiteral("empty.bin"), QStringLiteral("application/octet-stream"), {});
    }
    TArticle Built;
    ASSERT_TRUE(Built.CopyFromInfo(Info, false));
    // The checks look at the message as parsed from its stored text, so they cover the writing and
    // the reading of the part tree as well as its building.
    TArticle Article;
    ReRead(Built, Article);
    EXPECT_EQ(MediaType(Article.Message().ContentType), Case.ContentType);
    // Parts is indexed below by the expected count, so a shorter list has to stop the test here.
    ASSERT_EQ(Article.Message().Parts.size(), Case.PartTypes.size());
    for (int I = 0; I < Case.PartTypes.size(); ++I) {
      EXPECT_EQ(MediaType(Article.Message().Parts[I].ContentType), Case.PartTypes[I]);
      EXPECT_EQ(Article.Message().Parts[I].ParentPart, Case.Parents[I]);
    }
    // The plain body is found in every shape, also inside the alternative container.
    EXPECT_EQ(Article.RawText().trimmed(), QStringLiteral("plain body"));
    // Compared without trimming: the HTML made of three spaces must come back as those three
    // spaces, and a missing one as an empty string.
    EXPECT_EQ(Article.RawHTML(), Case.HTML);
    TArticleInfo Back;
    ASSERT_TRUE(Article.CopyToInfo(Back, true));
    EXPECT_EQ(Back.Text.trimmed(), QStringLiteral("plain body"));
    // Two items were added, but the one without data made no part and so does not come back.
    EXPECT_EQ(Back.Attachments()->Count(), Case.Attachment ? 1 : 0);
  }
}

// For a news reply the answered message's id goes to the end of its References, and blanks around
// either value are dropped. The result is what the new article must carry.
TEST(Article, NewsHeadersFromRecord) {
  struct TCase {
    const char* Name;
    qint32 EditorAction;
    QString References;
    QString MessageID;
    QString Expected;
  };
  // In the first case References holds just blanks, so the list begins with the id itself, with no
  // separator before it.
  const TCase Cases[] = {
      {"reply with empty references", kEditorActionReply, QStringLiteral("  "), QStringLiteral(" <m@x> "),
       QStringLiteral("<m@x>")},
      {"reply appends the message id", kEditorActionReply, QStringLiteral(" <a@x> <b@x> "), QStringLiteral("<m@x>"),
       QStringLiteral("<a@x> <b@x> <m@x>")},
      {"a new article has none", kEditorActionNew, QStringLiteral("<a@x>"), QStringLiteral("<m@x>"), QString()},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TArticleInfo Info;
    Info.Newsgroups = QStringLiteral(" comp.lang.c ");
    Info.EditorAction = Case.EditorAction;
    Info.References = Case.References;
    Info.MessageID = Case.MessageID;
    auto Recipient = std::make_unique<TRecipientItem>();
    Recipient->SetAddress(QStringLiteral("mail@example.org"));
    Info.Recipients()->Add(Recipient.release());
    TArticle Article;
    ASSERT_TRUE(Article.CopyFromInfo(Info, true));
    EXPECT_EQ(Article.Message().References, Case.Expected);
    EXPECT_EQ(Article.Message().NewsGroups, QStringList{QStringLiteral("comp.lang.c")});
    // The record has a mail recipient, but an article built for news takes its newsgroups and
    // leaves To empty.
    EXPECT_TRUE(Article.Message().To.isEmpty());
    const QByteArray Text = Article.SaveAllToStream();
    // The line break in front makes this match a whole header line. The mail test below expects
    // the line to be absent.
    EXPECT_TRUE(Text.contains("\r\nX-Newsreader: Quillmere\r\n"));
  }
}

// In a reply the record's MessageID is that of the answered message and must not be reused; in an
// edited draft it is the draft's own and must stay. EditorAction decides which of the two holds.
TEST(Article, EveryMessageGetsAnIdAndARepliesThreadHeaders) {
  struct TCase {
    const char* Name;
    qint32 EditorAction;
    QString MessageID;  // the record's: the answered message's, or an edited draft's own
    QString References;
    QString ExpectedID;  // empty: a new one
    QString ExpectedReferences;
    QString ExpectedInReplyTo;
  };
  // The folded References of the third case come out on one line with single spaces, followed by
  // <m@x>. The draft's References stay as they are, and In-Reply-To is their last id, <m@x>.
  const TCase Cases[] = {
      {"a new message", kEditorActionNew, QString(), QString(), QString(), QString(), QString()},
      {"a reply to a first message", kEditorActionReply, QStringLiteral("<m@x>"), QString(), QString(),
       QStringLiteral("<m@x>"), QStringLiteral("<m@x>")},
      {"a reply further down a thread", kEditorActionReply, QStringLiteral("<m@x>"), QStringLiteral("<a@x>\r\n <b@x>"),
       QString(), QStringLiteral("<a@x> <b@x> <m@x>"), QStringLiteral("<m@x>")},
      {"a forward starts a thread of its own", kEditorActionForward, QStringLiteral("<m@x>"),
       QStringLiteral("<a@x>"), QString(), QString(), QString()},
      {"an edited draft of a reply keeps its id", kEditorActionEdit, QStringLiteral("<d@x>"),
       QStringLiteral("<a@x> <m@x>"), QStringLiteral("<d@x>"), QStringLiteral("<a@x> <m@x>"),
       QStringLiteral("<m@x>")},
  };
  // The ids and thread headers are the same for mail and news, so each case runs with both and has
  // one set of expected values.
  for (const bool News : {false, true}) {
    for (const TCase& Case : Cases) {
      SCOPED_TRACE(testing::Message() << Case.Name << (News ? ", news" : ", mail"));
      TArticleInfo Info;
      Info.EditorAction = Case.EditorAction;
      Info.MessageID = Case.MessageID;
      Info.References = Case.References;
      // Mixed case on purpose: the domain goes into a new id in lower case, as the ending checked
      // below shows.
      Info.FromAddress = QStringLiteral("Anna@Mail.Example.org");
      Info.Newsgroups = QStringLiteral("comp.lang.c");
      TArticle Article;
      ASSERT_TRUE(Article.CopyFromInfo(Info, News));
      const mime::TMimeMessage& Message = Article.Message();
      if (Case.ExpectedID.isEmpty()) {
        EXPECT_TRUE(Message.MsgId.startsWith(QLatin1Char('<')) &&
                    Message.MsgId.endsWith(QStringLiteral("@mail.example.org>")))
            << Message.MsgId.toStdString();
        EXPECT_NE(Message.MsgId, Case.MessageID);
      } else {
        EXPECT_EQ(Message.MsgId, Case.ExpectedID);
      }
      EXPECT_EQ(Message.References, Case.ExpectedReferences);
      TArticle Read;
      // Read back from the serialised text, so the headers are known to be written and not just
      // set in memory.
      ASSERT_TRUE(Read.LoadFromStream(Article.SaveAllToStream()));
      EXPECT_EQ(Read.Message().MsgId, Message.MsgId);
      // Stays empty when the message has no such header, which is what a new message and a forward
      // expect. The name is compared without regard to case, as header names are.
      QString InReplyTo;
      for (const auto& [Name, Value] : Read.Message().ExtraHeaders)
        if (Name.compare(QStringLiteral("In-Reply-To"), Qt::CaseInsensitive) == 0) InReplyTo = Value;
      EXPECT_EQ(InReplyTo, Case.ExpectedInReplyTo);
    }
  }
  // Two messages never share an id, and an address without a domain still gives one.
  EXPECT_NE(NewMessageID(QStringLiteral("a@b.example")), NewMessageID(QStringLiteral("a@b.example")));
  // Without a domain a fixed one under the reserved .invalid is used.
  EXPECT_TRUE(NewMessageID(QStringLiteral("nobody")).endsWith(QStringLiteral("@quillmere.invalid>")));
  // The blank and the closing bracket are taken out of the domain; left in, they would break the
  // id or end it early.
  EXPECT_TRUE(NewMessageID(QStringLiteral("x@bad domain>")).endsWith(QStringLiteral("@baddomain>")));
}

// Takes one record through an article, a copy of that article and back into a second record, and
// checks at each stage what is kept and what is dropped.
TEST(Article, MailRecordRoundTrip) {
  TArticleInfo Info;
  Info.FromName = QStringLiteral("Anna Müller");
  Info.FromAddress = QStringLiteral("anna@example.org");
  Info.Subject = QStringLiteral("Grüße");
  Info.ReplyTo = QStringLiteral("Desk <desk@example.org>, other@example.org");
  // Days with the time as a fraction, so .5 is noon. A half is exact in binary and adds no
  // rounding of its own.
  Info.Date = 46000.5;
  Info.Text = QStringLiteral("a < b");
  // The second recipient has a name and no address. It must not reach the message, which is why
  // Back holds two recipients and not three.
  for (const auto& [Name, Address] : {std::pair{QStringLiteral("B"), QStringLiteral("b@example.org")},
                                      std::pair{QStringLiteral("No address"), QString()}}) {
    auto Item = std::make_unique<TRecipientItem>();
    Item->SetName(Name);
    Item->SetAddress(Address);
    Info.Recipients()->Add(Item.release());
  }
  TArticle Built;
  ASSERT_TRUE(Built.CopyFromInfo(Info, false));
  // The Bcc is set on the message directly. It has to survive the copy and then appear in the
  // record as a recipient of its own kind.
  Built.EditMessage().Bcc = {{QString(), QStringLiteral("blind@example.org")}};
  // The signature id and the IMAP date are set on the article and not through its message, so
  // CopyFromArticle has to carry them as well.
  Built.SetSignatureID(4);
  Built.SetIMAPInternalDate(46001);
  EXPECT_FALSE(Built.SaveAllToStream().contains("X-Newsreader"));

  TArticle Copy;
  ASSERT_TRUE(Copy.CopyFromArticle(&Built));
  EXPECT_EQ(Copy.SignatureID(), 4);
  EXPECT_EQ(Copy.IMAPInternalDate(), 46001);
  ASSERT_EQ(Copy.Message().Bcc.size(), 1);
  EXPECT_EQ(Copy.Message().Bcc[0].Address, QStringLiteral("blind@example.org"));
  // A message without HTML gives the editor its plain text wrapped as HTML, with the less-than
  // sign escaped so that it is not read as the start of a tag.
  EXPECT_EQ(Copy.EditorHTML(), WrapTextAsEditorHTML(Copy.RawText()));
  EXPECT_TRUE(Copy.EditorHTML().contains(QStringLiteral("a &lt; b")));

  TArticleInfo Back;
  ASSERT_TRUE(Copy.CopyToInfo(Back, false));
  EXPECT_EQ(Back.FromName, Info.FromName);
  EXPECT_EQ(Back.Subject, Info.Subject);
  EXPECT_EQ(Back.ReplyTo, QStringLiteral("Desk <desk@example.org>, other@example.org"));
  // The comparison allows for rounding, since the date has passed through the message between the
  // two records.
  EXPECT_DOUBLE_EQ(Back.Date, Info.Date);
  // The To recipient, then the Bcc one under its kind (a reopened draft keeps it).
  ASSERT_EQ(Back.Recipients()->Count(), 2);
  EXPECT_EQ((*Back.Recipients())[0]->Address(), QStringLiteral("b@example.org"));
  EXPECT_EQ((*Back.Recipients())[0]->Kind(), TRecipientKind::rkTo);
  EXPECT_EQ((*Back.Recipients())[1]->Address(), QStringLiteral("blind@example.org"));
  EXPECT_EQ((*Back.Recipients())[1]->Kind(), TRecipientKind::rkBCC);
  EXPECT_EQ(Copy.SenderText(), QStringLiteral("Anna Müller <anna@example.org>"));
  EXPECT_TRUE(Copy.HasBody());
  EXPECT_FALSE(Copy.HasAttachments());
}

TEST(Article, StoredFormAndEmptyStream) {
  TArticle Article;
  Article.EditMessage().Subject = QStringLiteral("stored");
  Article.EditMessage().Body = QStringLiteral(".dot line\r\n.\r\nend");
  // SaveToCompressedStream appends to the array and does not replace it. The six bytes stay in
  // front, which is why later uses skip them with mid(6).
  QByteArray Stored = "prefix";
  ASSERT_TRUE(Article.SaveToCompressedStream(Stored));
  EXPECT_TRUE(Stored.startsWith("prefix"));
  // Python's zlib inflates the stored form to exactly the serialised text.
  const TToolResult Python =
      RunTool(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QStringLiteral("import sys,zlib; sys.stdout.buffer.write("
                                                    "zlib.decompress(sys.stdin.buffer.read(), 15))")},
              Stored.mid(6));
  // The 15 given to decompress makes Python expect a zlib header, so a raw deflate or gzip stream
  // would fail here.
  ASSERT_TRUE(Python.finished);
  EXPECT_EQ(Python.output, Article.SaveAllToStream());
  // The serialised form is dot-stuffed: a line that begins with a full stop gets a second one, so
  // ".dot line" becomes "..dot line" and "." becomes "..", and a lone full stop then marks the
  // end.
  EXPECT_TRUE(Article.SaveAllToStream().endsWith("\r\n.\r\n"));
  EXPECT_TRUE(Article.SaveAllToStream().contains("\r\n..dot line\r\n..\r\n"));

  TArticle Empty;
  Empty.EditMessage().Subject = QStringLiteral("old");
  // No bytes at all count as an empty article and not as an error, and the old fields are cleared.
  // Bytes that cannot be inflated, tried next, are an error and must change nothing.
  ASSERT_TRUE(Empty.LoadFromCompressedStream({}));
  EXPECT_TRUE(Empty.Message().Subject.isEmpty());
  // Bytes that are no zlib stream leave the article as it was.
  Empty.EditMessage().Subject = QStringLiteral("kept");
  EXPECT_FALSE(Empty.LoadFromCompressedStream("not zlib"));
  EXPECT_EQ(Empty.Message().Subject, QStringLiteral("kept"));

  TArticle Back;
  ASSERT_TRUE(Back.LoadFromCompressedStream(Stored.mid(6)));
  // Reading takes the added full stops out again. The body gains a line break after "end", because
  // the closing full stop has to stand on a line of its own.
  EXPECT_EQ(Back.Message().Body, QStringLiteral(".dot line\r\n.\r\nend\r\n"));
}

// An article that was read keeps the received bytes beside the parsed message and writes those
// bytes out. That holds through storing and copying, until the message is edited.
TEST(Article, AMessageReadKeepsItsBytesAndAChangedOneIsWrittenAnew) {
  // Bare LF lines, an unusual header order, a parameter the model has no field
  // for: a re-serialisation would change each of them.
  const QByteArray Received =
      "X-First: 1\nSubject: as sent\nFrom: a@example.org\nContent-Type: text/plain; format=flowed; delsp=yes\n"
      "\n.a dotted line\nend\n";
  TArticle Article;
  ASSERT_TRUE(Article.LoadFromPlainText(Received));
  // The bytes come back with their bare LF lines and no doubled full stop, although the parsed
  // fields can be read as well.
  EXPECT_EQ(Article.SaveToPlainText(), Received);
  TArticle Stored;
  ReRead(Article, Stored);
  EXPECT_EQ(Stored.SaveToPlainText(), Received);
  EXPECT_EQ(Stored.Message().Subject, QStringLiteral("as sent"));
  TArticle Copy;
  ASSERT_TRUE(Copy.CopyFromArticle(&Stored));
  EXPECT_EQ(Copy.SaveToPlainText(), Received);

  // A change makes it the program's own message.
  Copy.EditMessage().Subject = QStringLiteral("changed");
  // After the edit the text is made from the fields, with CR LF lines. Had the received bytes been
  // kept, the old subject would still be written.
  const QByteArray Written = Copy.SaveToPlainText();
  EXPECT_TRUE(Written.contains("Subject: changed\r\n"));
  EXPECT_FALSE(Written.contains("as sent"));

  // No readable message: kept as it came, shown as text under a note.
  const QByteArray Odd = "Subject: " + QByteArray(mime::kMaxHeaderBytes + 10, 'x') + "\r\n\r\nbody\r\n";
  TArticle Unreadable;
  // Loading succeeds even though the header is over the limit. Callers have to ask Unreadable to
  // learn that the fields were not read.
  ASSERT_TRUE(Unreadable.LoadFromPlainText(Odd));
  EXPECT_TRUE(Unreadable.Unreadable());
  EXPECT_FALSE(Unreadable.Message().Defects.isEmpty());
  // The text shown opens with a note in square brackets and ends with the message as it came, its
  // line breaks included.
  EXPECT_TRUE(Unreadable.RawText().startsWith(QLatin1Char('[')));
  EXPECT_TRUE(Unreadable.RawText().endsWith(QStringLiteral("body\r\n")));
  TArticle UnreadableStored;
  ReRead(Unreadable, UnreadableStored);
  // The unreadable message is stored by its bytes too, so nothing of it is lost in the round trip.
  EXPECT_EQ(UnreadableStored.SaveToPlainText(), Odd);
}

// Covers two things: that the exported file holds plain message text, and that the names made from
// subject and sender are usable, unique and short enough.
TEST(Article, ExportToPathNamesAndPlainText) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  TArticle Article;
  Article.EditMessage().Subject = QStringLiteral("Report");
  Article.EditMessage().From = {QStringLiteral("Ann"), QStringLiteral("ann@example.org")};
  Article.EditMessage().Body = QStringLiteral(".starts with a dot\r\n.\r\nafter the lone dot\r\n");
  // The same folder with and without a closing slash. The second export meets the first one's name
  // and must get a number instead of overwriting the file.
  ASSERT_TRUE(Article.ExportToPath(Dir.path() + QLatin1Char('/')));
  ASSERT_TRUE(Article.ExportToPath(Dir.path()));
  QStringList Names = QDir(Dir.path()).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(Names.size(), 2);
  // A blank sorts before a full stop, so the numbered name comes first. The suffix " (1).eml" is 8
  // characters long; without it, and with ".eml" put back, the name must equal the other one.
  EXPECT_TRUE(Names[0].endsWith(QStringLiteral(" (1).eml"))) << Names[0].toStdString();
  EXPECT_EQ(Names[0].left(Names[0].size() - 8) + QStringLiteral(".eml"), Names[1]);
  EXPECT_TRUE(Names[1].startsWith(QStringLiteral("Report Ann ann@example.org")));

  // The file is plain RFC 5322 text: no doubled dots, no final dot line, and it
  // reads back whole.
  QFile File(Dir.filePath(Names[1]));
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const QByteArray Bytes = File.readAll();
  // The lone full stop in the middle must be neither doubled nor taken for the end of the message,
  // so the line after it has to be there.
  EXPECT_TRUE(Bytes.contains("\r\n.starts with a dot\r\n.\r\nafter the lone dot\r\n"));
  EXPECT_FALSE(Bytes.contains(".."));
  TArticle Imported;
  ASSERT_TRUE(Imported.LoadFromFile(Dir.filePath(Names[1])));
  // An imported file is not unstuffed either: the first line still begins with its one full stop.
  EXPECT_EQ(Imported.Message().Body, Article.Message().Body);

  // A name stripped to nothing, and a very long one.
  QTemporaryDir Other;
  TArticle Stripped;
  // None of these characters may stand in a Windows file name, so nothing of the subject is left
  // and the name falls back to message.eml.
  Stripped.EditMessage().Subject = QStringLiteral("<>:\"/\\|?*");
  ASSERT_TRUE(Stripped.ExportToPath(Other.path()));
  TArticle Long;
  // 300 letters of two UTF-8 bytes each make 600 bytes, well over the 255 that common file systems
  // allow for a name. It is exported twice so that the number added to the second name has to fit
  // as well.
  Long.EditMessage().Subject = QString(300, QChar(0x00FC));
  ASSERT_TRUE(Long.ExportToPath(Other.path()));
  ASSERT_TRUE(Long.ExportToPath(Other.path()));
  // A name that begins with a full stop would be a hidden file.
  TArticle Dotted;
  Dotted.EditMessage().Subject = QStringLiteral("..NET news");
  ASSERT_TRUE(Dotted.ExportToPath(Other.path()));
  // Hidden files are listed too; otherwise a name that kept its leading full stop would just be
  // missing. Four files are due: one stripped, two long and one dotted.
  Names = QDir(Other.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  ASSERT_EQ(Names.size(), 4);
  EXPECT_TRUE(Names.contains(QStringLiteral("message.eml")));
  EXPECT_TRUE(Names.contains(QStringLiteral("NET news.eml")));
  for (const QString& Name : Names) EXPECT_LE(Name.toUtf8().size(), 255);
}

namespace {
// Marks what went through it, so a test sees which texts were read as HTML.
class TMarkingConverter final : public IHtmlTextConverter {
 public:
  // Puts square brackets round its input and leaves the tags in, so the output shows exactly which
  // HTML was handed over.
  QString HtmlToText(const QString& aHTML) override { return QStringLiteral("[") + aHTML + QStringLiteral("]"); }
};
}  // namespace

// Goes through the text views for three shapes of message: several parts, a plain body and an HTML
// body. Which view is empty depends on where the text lies.
TEST(Article, TextViews) {
  TArticleInfo Info;
  Info.Text = QStringLiteral("  the plain text  ");
  Info.HTML = QStringLiteral("<p>the html</p>");
  AddAttachment(Info, QStringLiteral("a.bin"), QStringLiteral("application/octet-stream"), "x");
  TArticle Built;
  ASSERT_TRUE(Built.CopyFromInfo(Info, false));
  TArticle Article;
  ReRead(Built, Article);
  EXPECT_EQ(Article.SimpleContentType(), QStringLiteral("multipart/mixed"));
  EXPECT_TRUE(Article.HasAttachments());
  EXPECT_TRUE(Article.HasTextMessageParts());
  // The text lies in the parts here, so the message has no body of its own; the plain message
  // below is the other way round.
  EXPECT_FALSE(Article.HasBody());

  // Without the engine's converter, HTML is read without its tags.
  SetHtmlTextConverter(nullptr);
  EXPECT_EQ(Article.MsgViewerText().trimmed(), QStringLiteral("the html"));
  TMarkingConverter Converter;
  SetHtmlTextConverter(&Converter);
  // With both kinds of text present the viewer takes the HTML part, and the converter's result is
  // passed on unchanged.
  EXPECT_EQ(Article.MsgViewerText(), QStringLiteral("[<p>the html</p>]"));
  // The full text holds both parts, the plain one first. simplified removes the blanks round the
  // plain text and whatever separates the two.
  EXPECT_EQ(Article.FullText().simplified(),
            QStringLiteral("the plain text [<p>the html</p>]"));
  // The converter was installed by address and is a local of this test. It has to be taken out
  // before it goes out of scope, or later tests would call through a dangling pointer.
  SetHtmlTextConverter(nullptr);

  // A plain message: its own body, trimmed for the viewer text.
  TArticle Plain;
  Plain.EditMessage().Body = QStringLiteral("  body  ");
  Plain.EditMessage().ContentType = QStringLiteral("text/plain; charset=utf-8");
  EXPECT_EQ(Plain.MsgViewerText(), QStringLiteral("body"));
  EXPECT_EQ(Plain.SimpleContentType(), QStringLiteral("text/plain"));
  EXPECT_TRUE(Plain.HasBody());
  EXPECT_FALSE(Plain.HasTextMessageParts());
  EXPECT_EQ(Plain.RawHTML(), QString());
  // An HTML message of one part.
  TArticle Html;
  Html.EditMessage().Body = QStringLiteral("<b>bold</b>");
  Html.EditMessage().ContentType = QStringLiteral("text/html");
  // In a message whose single part is HTML the body counts as HTML alone. The plain view stays
  // empty, and the editor gets the markup as it is, without wrapping.
  EXPECT_EQ(Html.RawText(), QString());
  EXPECT_EQ(Html.RawHTML(), QStringLiteral("<b>bold</b>"));
  EXPECT_EQ(Html.EditorHTML(), QStringLiteral("<b>bold</b>"));
}

// A message's date in local time, as Qt's own conversion gives it, in zones with
// summer time and half-hour offsets, around their changes and at random instants.
TEST(Article, TheDateIsTheLocalTimeQtGives) {
  // Lord Howe moves its clocks by half an hour and not a whole one, St John's has a half-hour
  // offset all year, and UTC is the case without any change.
  const char* const kZones[] = {"Europe/Berlin", "America/St_Johns", "Australia/Lord_Howe", "UTC"};
  // The fixed seed gives the same instants in each run of a build, so a failure can be repeated.
  std::mt19937 Random(5322);
  for (const char* Zone : kZones) {
    // Must be in place before toLocalTime and Date are called, as both depend on the process's
    // local zone. It lasts for one round of the loop.
    const TPinnedTimeZone Pinned(Zone);
    // 1711846800 and 1729990800 are the seconds at which Berlin's summer time begins and ends in
    // one year, each tried with its neighbours. 2147483647 and 2147483648 lie on either side of
    // the signed 32-bit limit, and -86400 is before the epoch.
    QList<qint64> Instants = {0, 1, 1711846799, 1711846800, 1711846801, 1729990799, 1729990800, 1729990801,
                              2147483647, 2147483648, -86400, 4102444800};
    for (int I = 0; I < 300; ++I) Instants << std::uniform_int_distribution<qint64>(0, 2147483647)(Random);
    for (const qint64 Instant : Instants) {
      // The offset of minus five hours matches the -0500 written into the header. It differs from
      // the local offset of most zones tried, so the header's clock time cannot simply be taken as
      // local.
      const QDateTime Sent = QDateTime::fromSecsSinceEpoch(Instant, QTimeZone(-3600 * 5));
      TArticle Article;
      ASSERT_TRUE(Article.LoadFromPlainText("Subject: x\r\nDate: " +
                                            QLocale::c().toString(Sent, QStringLiteral("ddd, d MMM yyyy hh:mm:ss")).toLatin1() +
                                            " -0500\r\n\r\n"));
      const QDateTime Local = Sent.toLocalTime();
      // Whole days since 30 December 1899 plus the elapsed part of the day. Instant 0 in UTC gives
      // 25569.0, and six in the evening adds 0.75.
      const double Expected = static_cast<double>(QDate(1899, 12, 30).daysTo(Local.date())) +
                              Local.time().msecsSinceStartOfDay() / 86400000.0;
      // Compared exactly, without a tolerance, so Date has to arrive at the very same double.
      EXPECT_EQ(Article.Date(), Expected) << Zone << " " << Instant;
    }
  }
}
