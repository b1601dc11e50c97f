#pragma once
// The texts a composer makes from a message: the subject of a reply or forward,
// the quoted body, the recipient of a reply, the name a contact's card is
// attached under, the fields of a mailto: address, and the error boxes' texts.
#include <QString>
#include <QStringList>

// "Re: " before a subject that does not start with "re:" in any case.
QString ReplySubject(const QString& aSubject);
// "Fwd: " before a subject that does not start with "fwd:" in any case.
QString ForwardSubject(const QString& aSubject);

// The page of a reply or a forward: the XHTML 1.0 Strict doctype, a header line
// with the answered message's date and author, then every line (already
// HTML-escaped by the caller) quoted as "> " + line + "<br>". The author is
// escaped here: a display name is the sender's own choice.
QStringList QuotedMessageLines(const QStringList& aLines, const QString& aDateText, const QString& aAuthor);
// The author of the header line: the display name, else the address.
QString QuotedAuthor(const QString& aFromName, const QString& aFromAddress);
// The reply's recipient name: empty when the sender gave none or gave the address.
QString ReplyRecipientName(const QString& aFromName, const QString& aFromAddress);

// The file name a contact's card is attached under: the full name without "/",
// "\", ":" and control characters, dots and blanks trimmed at both ends, at
// most 64 characters, "vCard" when nothing is left; then ".vcf".
QString VCardAttachmentName(const QString& aFullName);

// What a mailto: address fills in.
struct TMailToFields {
  QStringList To;
  QStringList CC;
  QString Subject;
  QString Body;
  bool HasSubject = false;
  bool HasBody = false;
};
// The path's comma-separated addresses and the "to" pairs become To, the "cc"
// pairs CC; "subject" and "body" (any case; the last one counts) fill in the
// subject and the plain body. Other pairs are dropped, "bcc" too: a link must
// not add hidden recipients.
TMailToFields ParseMailToURI(const QString& aURI);

// The e-mail composer's error boxes, by code (uMsgEditorMessages.h).
QString EmailComposerErrorText(int aCode);
QString EmailComposerErrorTitle(int aCode);
