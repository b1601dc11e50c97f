/*
 * Reads header fields, and the main facts of whole messages, through GMime and hands them on as Qt
 * values. The single-field functions first flatten the raw value to one line, while ReadMailFacts
 * lets GMime parse the message and then looks at its headers and parts. Each public function sets
 * GMime up before its first call to it. GMime's results are copied into Qt types before the object
 * or string that holds them is released, an order to keep in any change.
 */
#include "platform/net/MailHeaders.h"

// GLib names struct members "signals", which Qt's keyword macro would rewrite.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <algorithm>
#include <mutex>

#include "platform/mime/EncodedWords.h"

namespace net {

namespace {

// GMime's tables are set up once for the process, before the first call.
void EnsureGMime() {
  static std::once_flag Once;
  std::call_once(Once, [] { g_mime_init(); });
}

// A header value as GMime reads it: one line, no NUL.
QByteArray Unfolded(const QByteArray& aValue) {
  // Most values are one line already: shared, not copied.
  if (std::none_of(aValue.cbegin(), aValue.cend(), [](char aChar) { return aChar == '\0' || aChar == '\r' || aChar == '\n'; }))
    return aValue;
  QByteArray Line = aValue;
  // A NUL would end the text early for GMime, which gets it as a C string.
  Line.replace('\0', ' ');
  // Pairs go first, so that a CR LF becomes one blank and not two: "a\r\n b" turns into "a", two
  // blanks and "b".
  Line.replace("\r\n", " ");
  Line.replace('\r', ' ');
  Line.replace('\n', ' ');
  return Line;
}

// Copies the text and does not free it; a caller that owns the string must still do so. Null gives
// an empty text, so GMime's optional values can be passed in directly.
QString FromGMimeText(const char* aText) {
  if (aText == nullptr) return {};
  const QByteArrayView Bytes(aText);
  const QString Text = QString::fromUtf8(Bytes);
  // GMime gives UTF-8; raw bytes it could not convert come through as they were.
  return Text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(Bytes) : Text;
}

}  // namespace

QString DecodeMailHeader(const QByteArray& aValue) {
  EnsureGMime();
  // Unfolding comes first, so encoded words on folded lines are already on one line when they are
  // joined.
  const QByteArray Line = mime::JoinEncodedWords(Unfolded(aValue));
  char* Decoded = g_mime_utils_header_decode_text(nullptr, Line.constData());
  const QString Text = FromGMimeText(Decoded);
  // The decoder returns a newly allocated string, which Text has copied by now.
  g_free(Decoded);
  return Text.trimmed();
}

bool ParseMailbox(const QByteArray& aValue, QString& aName, QString& aAddress) {
  aName.clear();
  aAddress.clear();
  EnsureGMime();
  const QByteArray Line = Unfolded(aValue);
  // The list is ours to release, while the addresses and group members taken from it are borrowed.
  // They must not be used after the unref at the end.
  InternetAddressList* List = internet_address_list_parse(nullptr, Line.constData());
  if (List == nullptr) return false;
  bool Found = false;
  // The first mailbox, also inside a group.
  for (int I = 0; !Found && I < internet_address_list_length(List); ++I) {
    InternetAddress* Address = internet_address_list_get_address(List, I);
    InternetAddressList* Members = nullptr;
    if (INTERNET_ADDRESS_IS_GROUP(Address)) {
      Members = internet_address_group_get_members(INTERNET_ADDRESS_GROUP(Address));
      // Only a group's first member is looked at. An empty group gives null and the search moves
      // on to the next entry.
      Address = Members != nullptr && internet_address_list_length(Members) > 0
                    ? internet_address_list_get_address(Members, 0)
                    : nullptr;
    }
    if (Address == nullptr || !INTERNET_ADDRESS_IS_MAILBOX(Address)) continue;
    aName = FromGMimeText(internet_address_get_name(Address)).trimmed();
    aAddress = FromGMimeText(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(Address))).trimmed();
    // An entry with neither name nor address does not count, so the loop goes on.
    Found = !aAddress.isEmpty() || !aName.isEmpty();
  }
  g_object_unref(List);
  return Found;
}

QDateTime ParseMailDate(const QByteArray& aValue) {
  EnsureGMime();
  const QByteArray Line = Unfolded(aValue).trimmed();
  if (Line.isEmpty()) return {};
  GDateTime* Moment = g_mime_utils_header_decode_date(Line.constData());
  if (Moment == nullptr) return {};
  // Unix seconds already include the zone offset, so "10:00 +0200" comes back as 08:00 UTC; the
  // sender's own zone is not kept.
  const qint64 Seconds = g_date_time_to_unix(Moment);
  g_date_time_unref(Moment);
  return QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC);
}

}  // namespace net

namespace net {

namespace {

struct TPartWalk {
  bool HasTextParts = false;
  bool HasAttachments = false;
};

bool IsTextPart(GMimeObject* aPart) {
  GMimeContentType* Type = g_mime_object_get_content_type(aPart);
  return Type != nullptr && g_mime_content_type_is_type(Type, "text", "*");
}

// A file name is enough: a text part that carries one counts as an attachment even if it is marked
// inline.
bool IsAttachment(GMimePart* aPart) {
  return g_mime_part_is_attachment(aPart) || g_mime_part_get_filename(aPart) != nullptr;
}

// Called by GMime for the parts of a message, with the TPartWalk as aWalk. Containers such as
// multiparts are no GMimePart and are passed over. The flags are only ever set, so the order of
// the parts does not matter.
void NotePart(GMimeObject*, GMimeObject* aPart, gpointer aWalk) {
  auto* Walk = static_cast<TPartWalk*>(aWalk);
  if (!GMIME_IS_PART(aPart)) return;
  if (IsAttachment(GMIME_PART(aPart))) {
    Walk->HasAttachments = true;
  } else if (IsTextPart(aPart)) {
    Walk->HasTextParts = true;
  }
}

// The decoded content of a part.
QByteArray PartContent(GMimePart* aPart) {
  // The content belongs to the part and is not released here. Writing it to the stream undoes the
  // transfer encoding, such as base64.
  GMimeDataWrapper* Content = g_mime_part_get_content(aPart);
  if (Content == nullptr) return {};
  GMimeStream* Sink = g_mime_stream_mem_new();
  (void)g_mime_data_wrapper_write_to_stream(Content, Sink);
  GByteArray* Bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(Sink));
  // A deep copy is needed, because the byte array goes away with Sink.
  QByteArray Result = Bytes != nullptr ? QByteArray(reinterpret_cast<const char*>(Bytes->data),
                                                    static_cast<qsizetype>(Bytes->len))
                                       : QByteArray();
  g_object_unref(Sink);
  return Result;
}

QString ListText(InternetAddressList* aList) {
  if (aList == nullptr || internet_address_list_length(aList) == 0) return {};
  char* Text = internet_address_list_to_string(aList, nullptr, FALSE);
  const QString Result = FromGMimeText(Text);
  g_free(Text);
  return Result;
}

}  // namespace

bool ReadMailFacts(const QByteArray& aMessage, TMailFacts& aFacts) {
  // Reset before parsing, so a failure leaves no facts of an earlier message behind.
  aFacts = TMailFacts();
  EnsureGMime();
  GMimeStream* Source = g_mime_stream_mem_new_with_buffer(aMessage.constData(), static_cast<size_t>(aMessage.size()));
  GMimeParser* Parser = g_mime_parser_new_with_stream(Source);
  // The parser holds its own reference to the stream, so ours can go at once.
  g_object_unref(Source);
  GMimeMessage* Message = g_mime_parser_construct_message(Parser, nullptr);
  g_object_unref(Parser);
  if (Message == nullptr) return false;
  // The address lists, subject, id and body read from here on belong to Message, which is
  // therefore released last.
  InternetAddressList* From = g_mime_message_get_from(Message);
  if (From != nullptr && internet_address_list_length(From) > 0) {
    char* Text = internet_address_to_string(internet_address_list_get_address(From, 0), nullptr, FALSE);
    aFacts.SenderText = FromGMimeText(Text);
    g_free(Text);
  }
  aFacts.ToAddresses = ListText(g_mime_message_get_to(Message));
  aFacts.Subject = FromGMimeText(g_mime_message_get_subject(Message));
  if (const char* ID = g_mime_message_get_message_id(Message)) aFacts.MessageID = QByteArray(ID);
  GMimeObject* Body = g_mime_message_get_mime_part(Message);
  // A message of one part can set HasBody but leaves HasTextParts false; with several parts it is
  // the other way round. To learn whether there is text at all, a caller has to look at both.
  if (Body != nullptr && GMIME_IS_PART(Body)) {
    GMimePart* Part = GMIME_PART(Body);
    if (IsAttachment(Part)) {
      aFacts.HasAttachments = true;
    } else {
      // Judged on the decoded content, so a body of nothing but line ends and blanks does not
      // count.
      aFacts.HasBody = !PartContent(Part).trimmed().isEmpty();
    }
  } else {
    TPartWalk Walk;
    // The walk finishes before the call returns, so a local Walk is enough.
    g_mime_message_foreach(Message, NotePart, &Walk);
    aFacts.HasTextParts = Walk.HasTextParts;
    aFacts.HasAttachments = Walk.HasAttachments;
  }
  g_object_unref(Message);
  return true;
}

}  // namespace net
