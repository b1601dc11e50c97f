#pragma once
// Whole MIME messages (RFC 5322, 2045 to 2049, 2047, 2231) read and written
// through GMime, in a plain form the message model maps its fields onto. A part
// tree is kept flat: every part names its container by index (-1 at the top), and
// a nested multipart container is a text part with an empty body. Nothing here
// throws, and no GLib type leaves this file pair.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace mime {

struct TMimeAddress {
  QString Name;
  QString Address;
};

struct TMimePart {
  // False: a text part (or a multipart container); true: an attachment.
  bool IsAttachment = false;
  // The full Content-Type value. Written: its parameters go with the media type
  // (a container's boundary is the writer's own, a text's character set UTF-8); a
  // value that is no type/subtype token gives the writer's default for the kind of
  // part. A message/rfc822 attachment is written as the message, never encoded.
  QString ContentType;
  QString Body;     // a text part's decoded text
  QByteArray Data;  // an attachment's decoded bytes
  QString FileName;
  QString ContentID;  // without angle brackets
  int ParentPart = -1;
  // The part's other header fields (Content-Description, Content-Language, ...),
  // read and written again as they were.
  QList<QPair<QString, QString>> Headers;
};

struct TMimeMessage {
  TMimeAddress From;
  QString Subject;
  QList<TMimeAddress> ReplyTo;
  QList<TMimeAddress> To;
  QList<TMimeAddress> Cc;
  QList<TMimeAddress> Bcc;
  QStringList NewsGroups;
  QString References;
  QDateTime Date;  // invalid: none
  QString MsgId;   // as the header gives it, angle brackets included
  // The message's own Content-Type: the full value when read, the media type
  // when written ("text/plain" when empty).
  QString ContentType;
  // The message's own text when it is a single text part.
  QString Body;
  QList<QPair<QString, QString>> ExtraHeaders;
  QList<TMimePart> Parts;
  // Read: what was wrong with the text and read around, in words for a log.
  QStringList Defects;
};

// Bounds that keep a hostile message from costing more than its own size.
// The header block of a message or part; a longer one fails the read.
inline constexpr qsizetype kMaxHeaderBytes = 1024 * 1024;
// Parts beyond this count are left out.
inline constexpr int kMaxParts = 10000;
// A multipart container nested deeper than this stays one opaque attachment.
inline constexpr int kMaxDepth = 8;

// Reads a whole message (header, empty line, body) in plain RFC 5322 form, or only
// its header fields. False, with aMessage empty, for bytes that hold no message or
// a header block beyond kMaxHeaderBytes.
// A header block in the plainest forms is read without GMime (PlainHeader.h).
[[nodiscard]] bool ParseMessage(const QByteArray& aText, TMimeMessage& aMessage, bool aHeadersOnly = false);
// ParseMessage always through GMime: what the plain reading is held to.
[[nodiscard]] bool ParseMessageThroughGMime(const QByteArray& aText, TMimeMessage& aMessage, bool aHeadersOnly = false);
// The message as RFC 5322 text with CR LF line ends; the Subject, when it is not
// plain ASCII, as UTF-8 "B" encoded words. Bcc is written only when asked (a
// message saved to a file keeps it, one being sent must not). Empty on failure.
QByteArray WriteMessage(const TMimeMessage& aMessage, bool aWithBcc);

// The mailboxes of an address field's text ("A <a@b>, c@d", groups flattened).
QList<TMimeAddress> ParseAddressList(const QString& aText);

// The transmission form of a text: every line that begins with a full stop gets
// one more, and a line holding a single full stop ends it.
QByteArray AddDotTransparency(const QByteArray& aText);
// Undoes AddDotTransparency: stops at the lone full-stop line (or the end) and
// removes the doubled full stops.
QByteArray RemoveDotTransparency(const QByteArray& aText);

}  // namespace mime
