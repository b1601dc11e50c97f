// What a composer makes of the message it answers or the link it opens: the
// subject prefixes, the quoted page, the reply's recipient, the card's file
// name, the mailto: fields and the error boxes' texts.
#include <gtest/gtest.h>

#include "editors/composers/uComposerTexts.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "i18n/uTranslations.h"

namespace {

// A prefix is recognised in any case but only at the start: "rE:x" stays as it is for a reply,
// while "Plans re: later" gets a new one. "FW:" does not count as a forward prefix, so "Fwd:" is
// put before it. An empty subject gives the bare prefix.
TEST(ComposerTexts, SubjectPrefixes) {
  struct TCase {
    QString Subject, Reply, Forward;
  };
  const TCase Cases[] = {
      {QStringLiteral("Plans"), QStringLiteral("Re: Plans"), QStringLiteral("Fwd: Plans")},
      {QStringLiteral("RE: Plans"), QStringLiteral("RE: Plans"), QStringLiteral("Fwd: RE: Plans")},
      {QStringLiteral("rE:x"), QStringLiteral("rE:x"), QStringLiteral("Fwd: rE:x")},
      {QStringLiteral("Plans re: later"), QStringLiteral("Re: Plans re: later"), QStringLiteral("Fwd: Plans re: later")},
      {QString(), QStringLiteral("Re: "), QStringLiteral("Fwd: ")},
      {QStringLiteral("fwd: News"), QStringLiteral("Re: fwd: News"), QStringLiteral("fwd: News")},
      {QStringLiteral("FW: News"), QStringLiteral("Re: FW: News"), QStringLiteral("Fwd: FW: News")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Subject.toStdString());
    EXPECT_EQ(ReplySubject(Case.Subject), Case.Reply);
    EXPECT_EQ(ForwardSubject(Case.Subject), Case.Forward);
  }
}

// The message lines are HTML already, so "&amp;" must pass unchanged, while the author is plain
// text and has its angle brackets escaped. Escaping both would show "&amp;amp;" in the quote.
TEST(ComposerTexts, QuotedPageEscapesTheAuthor) {
  const QStringList Lines =
      QuotedMessageLines({QStringLiteral("Hello &amp; welcome"), QString()}, QStringLiteral("5/6/24 7:08 AM"),
                         QuotedAuthor(QStringLiteral("<b>Eve</b>"), QStringLiteral("eve@x.test")));
  // The opening and the author's line form one entry, then each message line is one entry with ">
  // " before and a break after it. An empty line is quoted too.
  const QStringList Expected = {
      QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
                     "<html><head></head><body><font face=\"Arial\" size=\"2\" color=\"black\">"
                     "5/6/24 7:08 AM, &lt;b&gt;Eve&lt;/b&gt; : <br>"),
      QStringLiteral("> Hello &amp; welcome<br>"), QStringLiteral("> <br>"), QStringLiteral("</font></body></html>")};
  EXPECT_EQ(Lines, Expected);
}

// The two helpers treat a missing name differently: the quote falls back to the address, while the
// recipient's name stays empty. A name that merely repeats the address also counts as none.
TEST(ComposerTexts, ReplyAuthorAndRecipientName) {
  EXPECT_EQ(QuotedAuthor(QString(), QStringLiteral("a@x.test")), QStringLiteral("a@x.test"));
  EXPECT_EQ(QuotedAuthor(QStringLiteral("Ann"), QStringLiteral("a@x.test")), QStringLiteral("Ann"));
  EXPECT_EQ(ReplyRecipientName(QString(), QStringLiteral("a@x.test")), QString());
  EXPECT_EQ(ReplyRecipientName(QStringLiteral("a@x.test"), QStringLiteral("a@x.test")), QString());
  EXPECT_EQ(ReplyRecipientName(QStringLiteral("Ann"), QStringLiteral("a@x.test")), QStringLiteral("Ann"));
}

TEST(ComposerTexts, CardAttachmentNames) {
  struct TCase {
    QString FullName, Expected;
  };
  // Path separators, colons and control characters are dropped, and so are dots and blanks at the
  // ends: "../../etc/passwd" becomes "etcpasswd". When nothing remains, as with " . .\t", the name
  // is "vCard". A name of 100 letters is cut to 64, not counting the extension.
  const TCase Cases[] = {
      {QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee.vcf")},
      {QString(), QStringLiteral("vCard.vcf")},
      {QStringLiteral("../../etc/passwd"), QStringLiteral("etcpasswd.vcf")},
      {QStringLiteral("C:\\Users\\x"), QStringLiteral("CUsersx.vcf")},
      {QStringLiteral(" . .\t"), QStringLiteral("vCard.vcf")},
      {QStringLiteral("Ann\nLee\x01."), QStringLiteral("AnnLee.vcf")},
      {QString(100, QLatin1Char('a')), QString(64, QLatin1Char('a')) + QStringLiteral(".vcf")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.FullName.toStdString());
    EXPECT_EQ(VCardAttachmentName(Case.FullName), Case.Expected);
  }
}

TEST(ComposerTexts, MailToFields) {
  struct TCase {
    const char* Name;
    QString URI;
    QStringList To, CC;
    QString Subject, Body;
  };
  // The path and the "to" pairs both fill To, and the blank decoded from "%20" is trimmed off the
  // second address. The bcc address turns up in none of the four fields. Of two subjects the later
  // one is kept, whatever the case of their names.
  const TCase Cases[] = {
      {"two path addresses with subject and body", QStringLiteral("mailto:a@x.test,%20b@x.test?subject=Hi%20there&body=Line"),
       {"a@x.test", "b@x.test"}, {}, QStringLiteral("Hi there"), QStringLiteral("Line")},
      {"to and cc pairs under an empty path", QStringLiteral("mailto:?to=t@x.test&cc=c@x.test&bcc=h@x.test"),
       {"t@x.test"}, {"c@x.test"}, QString(), QString()},
      {"names in any case, the last one counts", QStringLiteral("mailto:a@x.test?Subject=One&SUBJECT=Two&BODY=b"),
       {"a@x.test"}, {}, QStringLiteral("Two"), QStringLiteral("b")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TMailToFields Fields = ParseMailToURI(Case.URI);
    EXPECT_EQ(Fields.To, Case.To);
    EXPECT_EQ(Fields.CC, Case.CC);
    EXPECT_EQ(Fields.Subject, Case.Subject);
    EXPECT_EQ(Fields.Body, Case.Body);
  }
}

TEST(ComposerTexts, ErrorBoxesByCode) {
  const TTranslationsEx& T = GlobalTranslations();
  // Builds the slot's text, a line break and the code in brackets after the label of slot 200. The
  // code is filled into the last piece only, so a "%1" inside a translation would stay untouched.
  auto Coded = [&](int aSlot, int aCode) {
    return T.GetItem(aSlot) + QStringLiteral("\n(") + T.GetItem(200) + QStringLiteral(" : %1)").arg(aCode);
  };
  struct TCase {
    int Code;
    QString Text, Title;
  };
  // Codes 1 to 5 carry their number in the text, the two named codes do not. Codes 1 and 5 share a
  // title. An unknown code such as 42 gives an empty text and an empty title.
  const TCase Cases[] = {
      {1, Coded(316, 1), T.GetItem(1044)},
      {2, Coded(317, 2), T.GetItem(324)},
      {3, Coded(318, 3), T.GetItem(325)},
      {4, Coded(319, 4), T.GetItem(326)},
      {5, Coded(320, 5), T.GetItem(1044)},
      {kComposerErrorModified, T.GetItem(322) + QStringLiteral("\n\n") + T.GetItem(323), T.GetItem(327)},
      {kComposerErrorAccount, T.GetItem(321), T.GetItem(1045)},
      {42, QString(), QString()},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Code);
    EXPECT_EQ(EmailComposerErrorText(Case.Code), Case.Text);
    EXPECT_EQ(EmailComposerErrorTitle(Case.Code), Case.Title);
  }
  // The cases above compare slots with slots and would also pass with an empty table; these two
  // literal texts show that the slots are filled.
  EXPECT_EQ(T.GetItem(316), QStringLiteral("There was an error sending the message."));
  EXPECT_EQ(T.GetItem(321), QStringLiteral("There was an error getting the email account configuration."));
}

}  // namespace
