/*
 * Turns mail texts into TMimeMessage records and back through GMime, and adds or removes the dot
 * transparency of mail transfer. On reading, the header block is located here first, GMime parses
 * a text adjusted to it, and ReadHeaders and TPartReader fill the record. Parts form a flat list
 * in which ParentPart holds the index of the container, or -1 at the top; a container stands
 * before its children, and the writer relies on that order when it rebuilds the tree. WriteMessage
 * sets the header fields, has BuildBody build the object tree, and serialises the result with CRLF
 * line ends.
 */
#include "platform/mime/MimeMessage.h"

#include "platform/mime/EncodedWords.h"
#include "platform/mime/PlainHeader.h"

// GLib names struct members "signals", which Qt's keyword macro would rewrite.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <mutex>

namespace mime {

namespace {

// GMime's tables are set up once for the process, before the first call.
void EnsureGMime() {
  // ParseMessageThroughGMime, WriteMessage and ParseAddressList call this before they touch GMime.
  // Threads that arrive together wait in call_once until the set-up has ended.
  static std::once_flag Once;
  std::call_once(Once, [] { g_mime_init(); });
}

// Owns one GObject reference.
template <class T>
class TGObject {
 public:
  // Takes over the caller's reference without adding one. Pointers that GMime merely lends, such
  // as the results of its get functions here, must not be wrapped, or they would be released once
  // too often.
  explicit TGObject(T* aObject = nullptr) : FObject(aObject) {}
  TGObject(const TGObject&) = delete;
  TGObject& operator=(const TGObject&) = delete;
  ~TGObject() {
    if (FObject != nullptr) g_object_unref(FObject);
  }
  T* get() const { return FObject; }
  explicit operator bool() const { return FObject != nullptr; }

 private:
  T* FObject;
};

// Owns one g_malloc'd string.
class TGString {
 public:
  explicit TGString(char* aText) : FText(aText) {}
  TGString(const TGString&) = delete;
  TGString& operator=(const TGString&) = delete;
  ~TGString() { g_free(FText); }
  // Copies the text, so the result outlives a temporary TGString; a null pointer gives an empty
  // array.
  QByteArray Bytes() const { return FText != nullptr ? QByteArray(FText) : QByteArray(); }

 private:
  char* FText;
};

// Null gives an empty string, so callers can pass on what GMime returns for an absent header or
// parameter without a test of their own.
QString FromGMimeText(const char* aText) {
  if (aText == nullptr) return {};
  const QByteArray Bytes(aText);
  QStringDecoder Decoder(QStringDecoder::Utf8);
  // The decoder converts lazily, at the moment its result becomes a QString. Storing it here makes
  // the later hasError call speak about these bytes; with auto the question would come too early.
  const QString Text = Decoder(Bytes);
  // GMime gives UTF-8; raw bytes it could not convert come through as they were.
  return Decoder.hasError() ? QString::fromLatin1(Bytes) : Text;
}

// Text bytes in their declared character set; unknown sets and bytes that do not
// fit it are read as UTF-8 when they are, else as Latin-1.
QString DecodeText(const QByteArray& aBytes, const QByteArray& aCharset) {
  // Three attempts in order: the declared set, UTF-8, Latin-1. A lone byte E4 labelled "utf-8"
  // fails the first two and comes out as "ä"; Latin-1 maps any byte, so the last attempt cannot
  // fail.
  if (!aCharset.isEmpty()) {
    QStringDecoder Decoder(aCharset.constData());
    if (Decoder.isValid()) {
      const QString Text = Decoder(aBytes);
      if (!Decoder.hasError()) return Text;
    }
  }
  QStringDecoder Utf8(QStringDecoder::Utf8);
  const QString Text = Utf8(aBytes);
  return Utf8.hasError() ? QString::fromLatin1(aBytes) : Text;
}

// A header value from user text: one line, no NUL.
QByteArray OneLine(const QString& aValue) {
  // Line breaks must go, or a value from the user could begin a header field of its own; a NUL
  // would cut the text short where GMime takes a C string. The CRLF pair is replaced before single
  // CR and LF, so "a\r\nb" becomes "a b" with one space rather than two.
  QByteArray Line = aValue.toUtf8();
  Line.replace('\0', ' ');
  Line.replace("\r\n", " ");
  Line.replace('\r', ' ');
  Line.replace('\n', ' ');
  return Line.trimmed();
}

// Groups are flattened: their members take the group's place in the order, and the group's own
// name is dropped. The addresses are borrowed from the list, hence no TGObject around them.
QList<TMimeAddress> ReadAddresses(InternetAddressList* aList) {
  QList<TMimeAddress> Result;
  if (aList == nullptr) return Result;
  for (int I = 0; I < internet_address_list_length(aList); ++I) {
    InternetAddress* Address = internet_address_list_get_address(aList, I);
    if (INTERNET_ADDRESS_IS_GROUP(Address)) {
      const QList<TMimeAddress> Members =
          ReadAddresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(Address)));
      Result.append(Members);
    } else if (INTERNET_ADDRESS_IS_MAILBOX(Address)) {
      Result.append({FromGMimeText(internet_address_get_name(Address)),
                     FromGMimeText(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(Address)))});
    }
  }
  return Result;
}

// An entry whose address is empty after cleaning is skipped, even if it has a name. The list takes
// its own reference to the mailbox, so the wrapper can release the local one at the end of the
// pass.
void WriteAddresses(InternetAddressList* aList, const QList<TMimeAddress>& aAddresses) {
  for (const TMimeAddress& Item : aAddresses) {
    const QByteArray Address = OneLine(Item.Address);
    if (Address.isEmpty()) continue;
    const QByteArray Name = OneLine(Item.Name);
    TGObject<InternetAddress> Mailbox(
        internet_address_mailbox_new(Name.isEmpty() ? nullptr : Name.constData(), Address.constData()));
    internet_address_list_add(aList, Mailbox.get());
  }
}

// The byte array belongs to the stream, so its content is copied out before the caller's wrapper
// releases the stream.
QByteArray StreamBytes(GMimeStream* aStream) {
  GByteArray* Bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(aStream));
  if (Bytes == nullptr || Bytes->len == 0) return {};
  return QByteArray(reinterpret_cast<const char*>(Bytes->data), static_cast<qsizetype>(Bytes->len));
}

// Writing the data wrapper to a stream undoes the transfer encoding, so the result holds the plain
// bytes of, say, a base64 attachment. A part without content and a failed write both give an empty
// array.
QByteArray DecodedContent(GMimePart* aPart) {
  GMimeDataWrapper* Content = g_mime_part_get_content(aPart);
  if (Content == nullptr) return {};
  TGObject<GMimeStream> Stream(g_mime_stream_mem_new());
  if (g_mime_data_wrapper_write_to_stream(Content, Stream.get()) < 0) return {};
  return StreamBytes(Stream.get());
}

// Unlike DecodedContent this writes the object with its header fields and with its transfer
// encodings left in place, which is what an embedded message or an unread container needs.
QByteArray ObjectText(GMimeObject* aObject) {
  TGObject<GMimeStream> Stream(g_mime_stream_mem_new());
  if (g_mime_object_write_to_stream(aObject, nullptr, Stream.get()) < 0) return {};
  return StreamBytes(Stream.get());
}

// A Content-Type whose type has no subtype ("text") is no valid type; mail readers
// take the default, plain text (RFC 2045 5.2), where GMime would make it binary.
bool HasBareType(GMimeObject* aObject) {
  const char* Raw = g_mime_object_get_header(aObject, "Content-Type");
  if (Raw == nullptr) return false;
  // "text; charset=x" is cut at the semicolon to "text", which has no slash and so counts as bare.
  // An absent or empty value does not count.
  const QByteArray Type = QByteArray(Raw).split(';').value(0).trimmed();
  return !Type.isEmpty() && !Type.contains('/');
}

// The result is in lower case, so that callers can compare prefixes such as "text/" directly.
QString MediaType(GMimeObject* aObject) {
  GMimeContentType* Type = g_mime_object_get_content_type(aObject);
  if (Type == nullptr || HasBareType(aObject)) return QStringLiteral("text/plain");
  return QString::fromLatin1(TGString(g_mime_content_type_get_mime_type(Type)).Bytes()).toLower();
}

QString FullContentType(GMimeObject* aObject) {
  GMimeContentType* Type = g_mime_object_get_content_type(aObject);
  if (Type == nullptr) return QStringLiteral("text/plain");
  if (HasBareType(aObject)) {
    // A bare type keeps its charset parameter, because the text is still decoded by it; its other
    // parameters are dropped.
    const char* Charset = g_mime_content_type_get_parameter(Type, "charset");
    return Charset != nullptr ? QStringLiteral("text/plain; charset=") + FromGMimeText(Charset)
                              : QStringLiteral("text/plain");
  }
  // The value with its parameters; simplified turns line breaks and runs of white space into
  // single spaces, so the stored type is one line.
  QString Text = FromGMimeText(TGString(g_mime_content_type_encode(Type, nullptr)).Bytes().constData());
  return Text.simplified();
}

// A multipart whose boundary never occurs has no parts: all its text is the
// prologue, and that is what a reader must still see.
bool IsUnsplitMultipart(GMimeObject* aObject) {
  // A multipart with neither parts nor a prologue is not meant here: it has no text to rescue and
  // is handled as an ordinary, empty container.
  return GMIME_IS_MULTIPART(aObject) && g_mime_multipart_get_count(GMIME_MULTIPART(aObject)) == 0 &&
         g_mime_multipart_get_prologue(GMIME_MULTIPART(aObject)) != nullptr;
}

// Call it only once IsUnsplitMultipart has said yes, since the object is cast to a multipart
// without a test. No declared character set is consulted: the text is UTF-8 if it fits, else
// Latin-1.
QString UnsplitText(GMimeObject* aObject) {
  const QByteArray Prologue(g_mime_multipart_get_prologue(GMIME_MULTIPART(aObject)));
  QStringDecoder Utf8(QStringDecoder::Utf8);
  const QString Text = Utf8(Prologue);
  return Utf8.hasError() ? QString::fromLatin1(Prologue) : Text;
}

const QString kUnsplitDefect = QStringLiteral("a multipart's boundary never occurs");

// The header fields of a part that its own fields hold; the others are kept as
// they are.
bool IsPartFieldHeader(const QByteArray& aName) {
  // The same test serves both directions: reading leaves these fields out of Part.Headers, and
  // AppendPartHeaders refuses them, so a part that is read and written again does not carry them
  // twice.
  const QByteArray Lower = aName.toLower();
  return Lower == "content-type" || Lower == "content-transfer-encoding" || Lower == "content-disposition" ||
         Lower == "content-id" || Lower == "mime-version";
}

// The object's header fields but those aOwn says its own fields hold.
QList<QPair<QString, QString>> OtherHeaders(GMimeObject* aObject, bool (*aOwn)(const QByteArray&)) {
  // A list of pairs rather than a map, so repeated fields such as "Received" survive, in the order
  // in which they stand.
  QList<QPair<QString, QString>> Result;
  GMimeHeaderList* Headers = g_mime_object_get_header_list(aObject);
  const int Count = Headers != nullptr ? g_mime_header_list_get_count(Headers) : 0;
  for (int I = 0; I < Count; ++I) {
    GMimeHeader* Header = g_mime_header_list_get_header_at(Headers, I);
    const QByteArray Name(g_mime_header_get_name(Header));
    if (Name.isEmpty() || aOwn(Name)) continue;
    Result.append({QString::fromLatin1(Name), FromGMimeText(g_mime_header_get_value(Header)).trimmed()});
  }
  return Result;
}

QList<QPair<QString, QString>> ReadPartHeaders(GMimeObject* aObject) {
  return OtherHeaders(aObject, IsPartFieldHeader);
}

// Walks the object tree depth first and fills ContentType, Body, Parts and Defects of the message.
// kMaxParts bounds the list and kMaxDepth the recursion, so a deeply nested or very numerous
// message costs a limited amount of work here.
class TPartReader {
 public:
  explicit TPartReader(TMimeMessage& aMessage) : FMessage(aMessage) {}

  // The part at the top of the message: its own text when it is a single text part,
  // else its parts.
  void ReadTop(GMimeObject* aObject) {
    // Set before the cases part ways, so the message's type is known whichever of them applies.
    FMessage.ContentType = FullContentType(aObject);
    if (GMIME_IS_PART(aObject) && !IsAttachment(GMIME_PART(aObject))) {
      FMessage.Body = PartText(GMIME_PART(aObject));
      return;
    }
    if (IsUnsplitMultipart(aObject)) {
      FMessage.Body = UnsplitText(aObject);
      FMessage.Defects << kUnsplitDefect;
      return;
    }
    if (GMIME_IS_MULTIPART(aObject)) {
      // Children of the top container get -1 as parent, since that container is the message itself
      // and has no entry in Parts. Depth starts at 1, as it does in BuildBody.
      ReadChildren(GMIME_MULTIPART(aObject), -1, 1);
      return;
    }
    // Reached by a message that is a single attachment or a single embedded message: it becomes
    // part 0 and Body stays empty.
    Add(aObject, -1);
  }

 private:
  // A file name makes even a text an attachment, and any type outside "text/" counts as one too,
  // so an inline image ends up with its bytes in Data rather than in Body.
  static bool IsAttachment(GMimePart* aPart) {
    if (g_mime_part_is_attachment(aPart) || g_mime_part_get_filename(aPart) != nullptr) return true;
    return !MediaType(GMIME_OBJECT(aPart)).startsWith(QLatin1String("text/"));
  }

  static QString PartText(GMimePart* aPart) {
    // Without a charset parameter the array is empty, and DecodeText goes straight to UTF-8.
    const QByteArray Charset(g_mime_object_get_content_type_parameter(GMIME_OBJECT(aPart), "charset"));
    return DecodeText(DecodedContent(aPart), Charset);
  }

  void ReadChildren(GMimeMultipart* aMultipart, int aParent, int aDepth) {
    const int Count = g_mime_multipart_get_count(aMultipart);
    // The size is tested on each pass because the recursion below appends to the same list;
    // counting this container's children alone would not hold the limit.
    for (int I = 0; I < Count && FMessage.Parts.size() < kMaxParts; ++I) {
      GMimeObject* Child = g_mime_multipart_get_part(aMultipart, I);
      // Must come before the multipart test, which an unsplit multipart would pass as well; it
      // would then become a container without children and its text would be lost.
      if (IsUnsplitMultipart(Child)) {
        TMimePart Text;
        Text.ContentType = QStringLiteral("text/plain");
        Text.Body = UnsplitText(Child);
        Text.ParentPart = aParent;
        FMessage.Parts.append(Text);
        FMessage.Defects << kUnsplitDefect;
      } else if (GMIME_IS_MULTIPART(Child) && aDepth < kMaxDepth) {
        TMimePart Container;
        Container.ContentType = FullContentType(Child);
        Container.ParentPart = aParent;
        Container.Headers = ReadPartHeaders(Child);
        FMessage.Parts.append(Container);
        // The container has just been appended, so size() - 1 is its index. With a container at 0
        // that holds two texts, these become parts 1 and 2 with ParentPart 0, and the container's
        // next sibling becomes part 3.
        ReadChildren(GMIME_MULTIPART(Child), static_cast<int>(FMessage.Parts.size() - 1), aDepth + 1);
      } else {
        // A multipart at the depth limit comes here too, and Add stores it unread.
        Add(Child, aParent);
      }
    }
  }

  // Appends one leaf. A text part fills Body; the rest is marked as an attachment and fills Data
  // from one of three sources: the decoded content of a part, the whole text of an embedded
  // message, or the whole text of a container.
  void Add(GMimeObject* aObject, int aParent) {
    if (FMessage.Parts.size() >= kMaxParts) return;
    TMimePart Part;
    Part.ParentPart = aParent;
    Part.ContentType = FullContentType(aObject);
    Part.ContentID = FromGMimeText(g_mime_object_get_content_id(aObject));
    Part.Headers = ReadPartHeaders(aObject);
    if (GMIME_IS_PART(aObject) && !IsAttachment(GMIME_PART(aObject))) {
      Part.Body = PartText(GMIME_PART(aObject));
    } else {
      Part.IsAttachment = true;
      if (GMIME_IS_PART(aObject)) {
        Part.FileName = FromGMimeText(g_mime_part_get_filename(GMIME_PART(aObject)));
        Part.Data = DecodedContent(GMIME_PART(aObject));
      } else if (GMIME_IS_MESSAGE_PART(aObject)) {
        // The inner message is borrowed and can be absent; Data then stays empty, but the part is
        // still listed.
        GMimeMessage* Inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(aObject));
        if (Inner != nullptr) Part.Data = ObjectText(GMIME_OBJECT(Inner));
        const char* Name = g_mime_object_get_content_disposition_parameter(aObject, "filename");
        Part.FileName = FromGMimeText(Name);
      } else {
        // A container nested too deep: kept whole, unread.
        Part.Data = ObjectText(aObject);
      }
    }
    FMessage.Parts.append(std::move(Part));
  }

  TMimeMessage& FMessage;
};

// The headers the message fields hold; every other one is an extra header.
bool IsFieldHeader(const QByteArray& aName) {
  static const char* const kNames[] = {"from",        "subject",      "reply-to", "to",
                                       "cc",          "bcc",          "newsgroups", "references",
                                       "date",        "message-id",   "content-type", "mime-version",
                                       "content-transfer-encoding", "content-disposition", "content-id"};
  // Field names are compared without regard to case. ReadHeaders uses the test to choose the extra
  // headers and WriteMessage to refuse them, so both must agree on this list.
  const QByteArray Lower = aName.toLower();
  for (const char* Name : kNames) {
    if (Lower == Name) return true;
  }
  return false;
}

// The raw value of a top-level header, its encoded words joined; null when absent.
QByteArray JoinedHeader(GMimeObject* aObject, const char* aName) {
  // The raw value is needed because GMime decodes each encoded word by itself; a character split
  // between two words is already lost in the decoded value.
  GMimeHeader* Header = g_mime_header_list_get_header(g_mime_object_get_header_list(aObject), aName);
  if (Header == nullptr || g_mime_header_get_raw_value(Header) == nullptr) return {};
  return JoinEncodedWords(QByteArray(g_mime_header_get_raw_value(Header)).trimmed());
}

// An address field: where the raw value holds encoded words, it is read again
// with them joined.
QList<TMimeAddress> ReadAddressField(GMimeObject* aObject, const char* aName, InternetAddressList* aParsed) {
  const QByteArray Joined = JoinedHeader(aObject, aName);
  // Without encoded words GMime's own parse is good as it stands. If the joined value does not
  // parse, that first parse is used after all.
  if (!Joined.contains("=?")) return ReadAddresses(aParsed);
  TGObject<InternetAddressList> List(internet_address_list_parse(nullptr, Joined.constData()));
  return List ? ReadAddresses(List.get()) : ReadAddresses(aParsed);
}

void ReadHeaders(GMimeMessage* aMessage, TMimeMessage& aResult) {
  GMimeObject* Object = GMIME_OBJECT(aMessage);
  // The record has room for one sender; further mailboxes in the field are dropped.
  const QList<TMimeAddress> Senders = ReadAddressField(Object, "From", g_mime_message_get_from(aMessage));
  if (!Senders.isEmpty()) {
    aResult.From = Senders.first();
  } else if (const QByteArray Raw = JoinedHeader(Object, "From"); !Raw.trimmed().isEmpty()) {
    // No mailbox parses ("MAILER DAEMON <>", the null sender of a bounce): the
    // reader still shows who sent it, by the field's text.
    const QByteArray Decoded = TGString(g_mime_utils_header_decode_text(nullptr, Raw.constData())).Bytes();
    // "MAILER DAEMON <>" loses its last two characters and the space before them, which leaves
    // "MAILER DAEMON" as the name. From.Address stays empty.
    QString Name = FromGMimeText(Decoded.constData()).simplified();
    if (Name.endsWith(QLatin1String("<>"))) Name.chop(2);
    aResult.From.Name = Name.trimmed().remove(QLatin1Char('"'));
  }
  // As with addresses, the joined raw value is decoded if it holds encoded words; otherwise
  // GMime's own subject is taken.
  const QByteArray Subject = JoinedHeader(Object, "Subject");
  if (Subject.contains("=?")) {
    const QByteArray Decoded = TGString(g_mime_utils_header_decode_text(nullptr, Subject.constData())).Bytes();
    aResult.Subject = FromGMimeText(Decoded.constData());
  } else {
    aResult.Subject = FromGMimeText(g_mime_message_get_subject(aMessage));
  }
  aResult.ReplyTo = ReadAddressField(Object, "Reply-To", g_mime_message_get_reply_to(aMessage));
  aResult.To = ReadAddressField(Object, "To", g_mime_message_get_to(aMessage));
  aResult.Cc = ReadAddressField(Object, "Cc", g_mime_message_get_cc(aMessage));
  aResult.Bcc = ReadAddressField(Object, "Bcc", g_mime_message_get_bcc(aMessage));
  const QString Groups = FromGMimeText(g_mime_object_get_header(Object, "Newsgroups"));
  // Empty entries and white space are dropped: "a.b, c.d,," gives the two groups "a.b" and "c.d".
  for (const QString& Group : Groups.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString Name = Group.trimmed();
    if (!Name.isEmpty()) aResult.NewsGroups.append(Name);
  }
  aResult.References = FromGMimeText(g_mime_object_get_header(Object, "References")).simplified();
  // The angle brackets stay in MsgId; WriteMessage takes them off again before it hands the value
  // to GMime.
  aResult.MsgId = FromGMimeText(g_mime_object_get_header(Object, "Message-ID")).trimmed();
  if (GDateTime* Date = g_mime_message_get_date(aMessage)) {
    // GLib gives the offset in microseconds: for +0200 that is 7200000000, which divided by
    // 1000000 makes 7200 seconds. The time keeps the sender's offset; without a date the field
    // stays invalid, and WriteMessage then sets none.
    const int Offset = static_cast<int>(g_date_time_get_utc_offset(Date) / G_USEC_PER_SEC);
    aResult.Date = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(Date), QTimeZone(Offset));
  }
  aResult.ExtraHeaders = OtherHeaders(Object, IsFieldHeader);
}

// A header field line: a name of printable characters other than the colon, then
// a colon (white space before it is the obsolete form some mailers still send).
bool IsFieldLine(QByteArrayView aLine) {
  // "Subject : x" passes, as the scan stops at the space and finds the colon after it. "Hello
  // there: x" fails, because a letter follows the space, and ": x" fails for want of a name.
  qsizetype At = 0;
  while (At < aLine.size()) {
    const auto C = static_cast<unsigned char>(aLine.at(At));
    if (C == ':' || C == ' ' || C == '\t') break;
    if (C < 33 || C > 126) return false;
    ++At;
  }
  if (At == 0) return false;
  while (At < aLine.size() && (aLine.at(At) == ' ' || aLine.at(At) == '\t')) ++At;
  return At < aLine.size() && aLine.at(At) == ':';
}

// The header block as mail readers find it: it ends at the first empty line or,
// in a message that lacks one, before the first line that is neither a field nor
// a continuation, so that line and all after it stay the body. A leading mbox
// "From " line belongs to no field and is passed over.
struct THeaderBlock {
  qsizetype Start = 0;  // after the mbox "From " line
  qsizetype End = 0;    // where the empty line or the first body line begins
  bool Separated = true;  // the body follows an empty line (or there is no body)
};

// Offsets count in aText. For "A: 1\n\nhi" the first line is a field, the line at 5 is empty, so
// End is 5 and Separated stays true. If the text runs out first, End is its size.
THeaderBlock FindHeaderBlock(const QByteArray& aText) {
  THeaderBlock Block;
  qsizetype At = 0;
  if (aText.startsWith("From ")) {
    const qsizetype LineEnd = aText.indexOf('\n');
    At = LineEnd < 0 ? aText.size() : LineEnd + 1;
    Block.Start = At;
  }
  // A line that begins with white space continues a field only if one came before it; as the first
  // line it is taken for body text.
  bool First = true;
  while (At < aText.size()) {
    qsizetype LineEnd = aText.indexOf('\n', At);
    const qsizetype Next = LineEnd < 0 ? aText.size() : LineEnd + 1;
    if (LineEnd < 0) LineEnd = aText.size();
    QByteArrayView Line(aText.constData() + At, LineEnd - At);
    // The CR goes before the test for an empty line, so "\r\n" and "\n" both end the block.
    if (Line.endsWith('\r')) Line.chop(1);
    if (Line.isEmpty()) break;
    const bool Continuation = !First && (Line.at(0) == ' ' || Line.at(0) == '\t');
    if (!Continuation && !IsFieldLine(Line)) {
      Block.Separated = false;
      break;
    }
    First = false;
    At = Next;
  }
  Block.End = At;
  return Block;
}

// The subject as UTF-8 "B" encoded words of at most 75 characters each, folded.
QByteArray EncodeSubject(const QString& aSubject) {
  // The value is made one line of UTF-8 first, so the line breaks in the result are those of the
  // folding below.
  const QByteArray Line = OneLine(aSubject);
  bool Plain = true;
  for (const char C : Line) {
    if (static_cast<unsigned char>(C) >= 0x80) Plain = false;
  }
  // A plain subject that contains "=?" is encoded as well, or a reader could take that piece for
  // an encoded word and show something else.
  if (Plain && !Line.contains("=?")) return Line;
  // 45 bytes give 60 base64 characters, which with "=?UTF-8?B?" and "?=" fit 75.
  constexpr qsizetype kChunk = 45;
  QByteArray Result;
  qsizetype At = 0;
  while (At < Line.size()) {
    // If a two-byte character occupies bytes 44 and 45, the first End of 45 falls inside it and
    // moves back to 44, so the whole character opens the next word. The bound At + 1 guarantees
    // that the loop advances.
    qsizetype End = std::min(At + kChunk, Line.size());
    // Never split a UTF-8 sequence between two words.
    while (End < Line.size() && End > At + 1 && (static_cast<unsigned char>(Line.at(End)) & 0xC0) == 0x80) --End;
    // The line break and space fold the header; readers drop white space between encoded words, so
    // it does not appear in the subject.
    if (!Result.isEmpty()) Result += "\r\n ";
    Result += "=?UTF-8?B?" + Line.mid(At, End - At).toBase64() + "?=";
    At = End;
  }
  return Result;
}

// Requires exactly one slash with a name on both sides: "text/html" passes, "text", "text/" and
// "a/b/c" do not. The callers split or cut the type at the slash and depend on this.
bool IsMediaTypeToken(const QString& aType) {
  static const QRegularExpression kToken(QStringLiteral("^[A-Za-z0-9!#$&^_.+-]+/[A-Za-z0-9!#$&^_.+-]+$"));
  return kToken.match(aType).hasMatch();
}

// The parameters of a Content-Type value onto the object, but those the writer
// sets itself.
void ApplyParameters(GMimeObject* aObject, const QString& aContentType, std::initializer_list<const char*> aOwn) {
  // GMime parses the value again, so quoted parameters need no handling here. The type itself is
  // ignored; the caller has already built the object with it.
  const QByteArray Value = OneLine(aContentType);
  if (!Value.contains(';')) return;
  TGObject<GMimeContentType> Parsed(g_mime_content_type_parse(nullptr, Value.constData()));
  GMimeParamList* Parameters = Parsed ? g_mime_content_type_get_parameters(Parsed.get()) : nullptr;
  const int Count = Parameters != nullptr ? g_mime_param_list_length(Parameters) : 0;
  for (int I = 0; I < Count; ++I) {
    GMimeParam* Parameter = g_mime_param_list_get_parameter_at(Parameters, I);
    const char* Name = g_mime_param_get_name(Parameter);
    const char* Text = g_mime_param_get_value(Parameter);
    if (Name == nullptr || Text == nullptr) continue;
    bool Own = false;
    // Names are compared without regard to case, so "Boundary" is held back like "boundary". An
    // old boundary must not overrule the one GMime chooses for the new body.
    for (const char* Skipped : aOwn) Own = Own || g_ascii_strcasecmp(Name, Skipped) == 0;
    if (!Own) g_mime_object_set_content_type_parameter(aObject, Name, Text);
  }
}

void AppendPartHeaders(GMimeObject* aObject, const QList<QPair<QString, QString>>& aHeaders) {
  for (const auto& [Name, Value] : aHeaders) {
    // Colons and spaces are removed from the name, since either would end it early in the written
    // header; a name of which nothing remains is skipped.
    const QByteArray HeaderName = OneLine(Name).replace(':', "").replace(' ', "");
    if (HeaderName.isEmpty() || IsPartFieldHeader(HeaderName)) continue;
    g_mime_object_append_header(aObject, HeaderName.constData(), OneLine(Value).constData(), "utf-8");
  }
}

// A message/rfc822 attachment: the message itself (RFC 2046 5.2.1 allows no
// encoding but 7bit and 8bit), or null when its bytes hold no message.
GMimeObject* NewMessagePart(const TMimePart& aPart) {
  TGObject<GMimeStream> Stream(g_mime_stream_mem_new_with_buffer(aPart.Data.constData(), aPart.Data.size()));
  TGObject<GMimeParser> Parser(g_mime_parser_new_with_stream(Stream.get()));
  g_mime_parser_set_format(Parser.get(), GMIME_FORMAT_MESSAGE);
  TGObject<GMimeMessage> Inner(g_mime_parser_construct_message(Parser.get(), nullptr));
  // On null, NewAttachment carries the bytes as an ordinary attachment instead.
  if (!Inner) return nullptr;
  // The part takes its own reference to the inner message, so Inner may release its one on return.
  GMimeMessagePart* Part = g_mime_message_part_new_with_message("rfc822", Inner.get());
  const QByteArray Name = OneLine(aPart.FileName);
  if (!Name.isEmpty()) {
    g_mime_object_set_disposition(GMIME_OBJECT(Part), "attachment");
    g_mime_object_set_content_disposition_parameter(GMIME_OBJECT(Part), "filename", Name.constData());
  }
  // The caller receives a new reference and must release it, as with the other functions here that
  // return a GMimeObject they have built.
  return GMIME_OBJECT(Part);
}

// A type that is malformed or lies outside "text/" becomes text/plain. Past that check mid(5) is
// the subtype: "text/html" gives "html".
GMimeObject* NewTextPart(const QString& aMediaType, const QString& aText) {
  const QString Type = IsMediaTypeToken(aMediaType) && aMediaType.startsWith(QLatin1String("text/"), Qt::CaseInsensitive)
                           ? aMediaType.toLower()
                           : QStringLiteral("text/plain");
  GMimeTextPart* Part = g_mime_text_part_new_with_subtype(Type.mid(5).toLatin1().constData());
  QByteArray Text = aText.toUtf8();
  // Also sets the charset parameter, which is why ApplyParameters is told to leave "charset" alone
  // for texts.
  g_mime_text_part_set_text(Part, Text.constData());
  // Comes after the text is set, because GMime picks the encoding by looking at the content. The
  // constraint keeps the written body within 7 bits.
  g_mime_part_set_content_encoding(GMIME_PART(Part),
                                   g_mime_part_get_best_content_encoding(GMIME_PART(Part), GMIME_ENCODING_CONSTRAINT_7BIT));
  return GMIME_OBJECT(Part);
}

GMimeObject* NewAttachment(const TMimePart& aPart) {
  QString Type = aPart.ContentType.section(QLatin1Char(';'), 0, 0).trimmed();
  if (Type.compare(QLatin1String("message/rfc822"), Qt::CaseInsensitive) == 0) {
    if (GMimeObject* Message = NewMessagePart(aPart)) return Message;
  }
  // The type is split at its slash below, so one that does not parse is replaced by the general
  // type for bytes.
  if (!IsMediaTypeToken(Type)) Type = QStringLiteral("application/octet-stream");
  const QByteArray Major = Type.section(QLatin1Char('/'), 0, 0).toLatin1();
  const QByteArray Minor = Type.section(QLatin1Char('/'), 1).toLatin1();
  GMimePart* Part = g_mime_part_new_with_type(Major.constData(), Minor.constData());
  TGObject<GMimeStream> Stream(g_mime_stream_mem_new_with_buffer(aPart.Data.constData(), aPart.Data.size()));
  // The default encoding declares the stream's bytes to be unencoded. The base64 set further down
  // is applied when the message is written; naming it here would make GMime treat the raw data as
  // base64 already.
  TGObject<GMimeDataWrapper> Content(g_mime_data_wrapper_new_with_stream(Stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(Part, Content.get());
  const QByteArray Name = OneLine(aPart.FileName);
  // Sets the name in the disposition and as the "name" parameter of the type, so BuildPart holds
  // back the "name" of the stored type.
  if (!Name.isEmpty()) g_mime_part_set_filename(Part, Name.constData());
  const QByteArray ContentID = OneLine(aPart.ContentID);
  if (!ContentID.isEmpty()) g_mime_part_set_content_id(Part, ContentID.constData());
  g_mime_part_set_content_encoding(Part, GMIME_CONTENT_ENCODING_BASE64);
  return GMIME_OBJECT(Part);
}

// A part as it was read: its parameters and its other header fields kept.
GMimeObject* PartObject(const TMimeMessage& aMessage, int aIndex, int aDepth);

// The object of part aIndex, its children built from the parts that name it.
GMimeObject* BuildPart(const TMimeMessage& aMessage, int aIndex, int aDepth) {
  const TMimePart& Part = aMessage.Parts.at(aIndex);
  GMimeObject* Object = PartObject(aMessage, aIndex, aDepth);
  // An attachment's bytes are written as they are, so its character set still
  // holds; a text is written as UTF-8.
  if (Part.IsAttachment && !GMIME_IS_MESSAGE_PART(Object)) {
    // An embedded message gets no parameters from the stored type; the test above leaves it out.
    ApplyParameters(Object, Part.ContentType, {"boundary", "name"});
  } else if (!Part.IsAttachment) {
    // Texts and containers both pass here: "charset" belongs to the text as newly written,
    // "boundary" to the container as newly built.
    ApplyParameters(Object, Part.ContentType, {"boundary", "charset"});
  }
  AppendPartHeaders(Object, Part.Headers);
  return Object;
}

GMimeObject* PartObject(const TMimeMessage& aMessage, int aIndex, int aDepth) {
  const TMimePart& Part = aMessage.Parts.at(aIndex);
  if (Part.IsAttachment) return NewAttachment(Part);
  const QString Type = Part.ContentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
  // The depth limit matches the one in ReadChildren, so containers that were read as such are
  // rebuilt as such. One beyond it is written as a text part from its Body, without its children.
  if (!Type.startsWith(QLatin1String("multipart/")) || aDepth >= kMaxDepth) return NewTextPart(Type, Part.Body);
  GMimeMultipart* Multipart = g_mime_multipart_new_with_subtype(Type.mid(10).toLatin1().constData());
  // The search starts after the container, because children follow their parent in the list. It
  // also keeps the recursion finite: each step goes to a higher index, so a part that names itself
  // or forms a loop with others is not entered again.
  for (int I = aIndex + 1; I < aMessage.Parts.size(); ++I) {
    if (aMessage.Parts.at(I).ParentPart != aIndex) continue;
    TGObject<GMimeObject> Child(BuildPart(aMessage, I, aDepth + 1));
    // The multipart adds a reference of its own; Child releases the one BuildPart returned.
    g_mime_multipart_add(Multipart, Child.get());
  }
  return GMIME_OBJECT(Multipart);
}

GMimeObject* BuildBody(const TMimeMessage& aMessage) {
  QString Type = aMessage.ContentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
  if (aMessage.Parts.isEmpty()) {
    // Body is written in this branch alone; as soon as there are parts, the text has to be one of
    // them.
    GMimeObject* Text = NewTextPart(Type.isEmpty() ? QStringLiteral("text/plain") : Type, aMessage.Body);
    ApplyParameters(Text, aMessage.ContentType, {"boundary", "charset"});
    return Text;
  }
  // Several parts need a container, so a missing, malformed or single-part type is replaced by
  // multipart/mixed.
  if (!Type.startsWith(QLatin1String("multipart/")) || !IsMediaTypeToken(Type)) Type = QStringLiteral("multipart/mixed");
  GMimeMultipart* Multipart = g_mime_multipart_new_with_subtype(Type.mid(10).toLatin1().constData());
  // The other parameters are kept, for instance the "type" of a multipart/related; GMime makes a
  // fresh boundary.
  ApplyParameters(GMIME_OBJECT(Multipart), aMessage.ContentType, {"boundary"});
  for (int I = 0; I < aMessage.Parts.size(); ++I) {
    // Nested parts are skipped here, since BuildPart reaches them through their containers; adding
    // them too would write them twice.
    if (aMessage.Parts.at(I).ParentPart != -1) continue;
    TGObject<GMimeObject> Child(BuildPart(aMessage, I, 1));
    g_mime_multipart_add(Multipart, Child.get());
  }
  return GMIME_OBJECT(Multipart);
}

}  // namespace

bool ParseMessage(const QByteArray& aText, TMimeMessage& aMessage, bool aHeadersOnly) {
  // A true result from ParsePlainHeader ends the work with aMessage as it was filled there. After
  // a false one the GMime path runs and clears aMessage first, so no remains of the first attempt
  // stay in it.
  return ParsePlainHeader(aText, aMessage) || ParseMessageThroughGMime(aText, aMessage, aHeadersOnly);
}

bool ParseMessageThroughGMime(const QByteArray& aText, TMimeMessage& aMessage, bool aHeadersOnly) {
  aMessage = TMimeMessage();
  const THeaderBlock Block = FindHeaderBlock(aText);
  // Checked before GMime sees the text, so an oversized header costs no more than the scan for its
  // end. The caller gets false and an empty record.
  if (Block.End - Block.Start > kMaxHeaderBytes) return false;
  EnsureGMime();
  // GMime is given the header block closed by an empty line: a body that follows
  // the fields directly, or a text with no field at all, is then read as the body.
  const QByteArray LineEnd = aText.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
  QByteArray Text;
  if (aHeadersOnly) {
    // The block ends before the empty line, so one is added; the body is left out and does not
    // have to be parsed.
    Text = aText.mid(Block.Start, Block.End - Block.Start) + LineEnd;
  } else if (!Block.Separated) {
    // For "A: 1\nhi" the block is the first five bytes; GMime receives "A: 1\n\nhi" and reads "hi"
    // as the body instead of as a broken field.
    Text = aText.mid(Block.Start, Block.End - Block.Start) + LineEnd + aText.mid(Block.End);
  } else {
    // The text already has its empty line, or no body; at most the mbox line is cut off.
    Text = Block.Start > 0 ? aText.mid(Block.Start) : aText;
  }
  TGObject<GMimeStream> Stream(g_mime_stream_mem_new_with_buffer(Text.constData(), Text.size()));
  TGObject<GMimeParser> Parser(g_mime_parser_new_with_stream(Stream.get()));
  g_mime_parser_set_format(Parser.get(), GMIME_FORMAT_MESSAGE);
  TGObject<GMimeMessage> Message(g_mime_parser_construct_message(Parser.get(), nullptr));
  if (!Message) return false;
  ReadHeaders(Message.get(), aMessage);
  // Holds if the text opens with an empty line or with a line that is no field. It is tested
  // first, so such a text gets this one defect and not the missing empty line as well.
  if (Block.End == Block.Start && Block.End < aText.size())
    aMessage.Defects << QStringLiteral("it has no header fields");
  else if (!Block.Separated)
    aMessage.Defects << QStringLiteral("its header block is not ended by an empty line");
  if (aHeadersOnly) {
    // The body object exists even here, built from the header fields, and gives the type. Body and
    // Parts stay empty.
    GMimeObject* Body = g_mime_message_get_mime_part(Message.get());
    aMessage.ContentType = Body != nullptr ? FullContentType(Body) : QStringLiteral("text/plain");
    return true;
  }
  if (GMimeObject* Body = g_mime_message_get_mime_part(Message.get())) {
    TPartReader(aMessage).ReadTop(Body);
  } else {
    aMessage.ContentType = QStringLiteral("text/plain");
  }
  return true;
}

QByteArray WriteMessage(const TMimeMessage& aMessage, bool aWithBcc) {
  EnsureGMime();
  // TRUE asks GMime to write the standard fields in a customary order, whatever the order of the
  // calls below.
  TGObject<GMimeMessage> Message(g_mime_message_new(TRUE));
  GMimeObject* Object = GMIME_OBJECT(Message.get());
  // A sender with a name but no address is written too, unlike in WriteAddresses, so that the null
  // sender of a bounce, which ReadHeaders stores as a bare name, is not lost.
  if (!aMessage.From.Address.isEmpty() || !aMessage.From.Name.isEmpty()) {
    const QByteArray Name = OneLine(aMessage.From.Name);
    const QByteArray Address = OneLine(aMessage.From.Address);
    TGObject<InternetAddress> Mailbox(
        internet_address_mailbox_new(Name.isEmpty() ? nullptr : Name.constData(), Address.constData()));
    internet_address_list_add(g_mime_message_get_from(Message.get()), Mailbox.get());
  }
  WriteAddresses(g_mime_message_get_reply_to(Message.get()), aMessage.ReplyTo);
  WriteAddresses(g_mime_message_get_to(Message.get()), aMessage.To);
  WriteAddresses(g_mime_message_get_cc(Message.get()), aMessage.Cc);
  // Left out unless asked for, since a copy that goes to the recipients would otherwise show them
  // the blind ones.
  if (aWithBcc) WriteAddresses(g_mime_message_get_bcc(Message.get()), aMessage.Bcc);
  if (!aMessage.Subject.isEmpty()) {
    // The placeholder creates the field; its raw value is then replaced by the words from
    // EncodeSubject, which GMime writes as they stand. A raw value is what follows the colon,
    // hence the leading space and the closing line break.
    g_mime_message_set_subject(Message.get(), "-", "utf-8");
    GMimeHeader* Header = g_mime_header_list_get_header(g_mime_object_get_header_list(Object), "Subject");
    if (Header != nullptr) g_mime_header_set_raw_value(Header, (" " + EncodeSubject(aMessage.Subject) + "\n").constData());
  }
  if (aMessage.Date.isValid()) {
    GTimeZone* Zone = g_time_zone_new_offset(aMessage.Date.offsetFromUtc());
    GDateTime* Utc = g_date_time_new_from_unix_utc(aMessage.Date.toSecsSinceEpoch());
    // The same instant seen at the sender's offset: 12:00 UTC with an offset of 7200 seconds is
    // written as 14:00 +0200. If GLib cannot represent the date, one of the pointers is null and
    // no date is set; those that exist are still released.
    GDateTime* Local = Utc != nullptr && Zone != nullptr ? g_date_time_to_timezone(Utc, Zone) : nullptr;
    if (Local != nullptr) g_mime_message_set_date(Message.get(), Local);
    if (Local != nullptr) g_date_time_unref(Local);
    if (Utc != nullptr) g_date_time_unref(Utc);
    if (Zone != nullptr) g_time_zone_unref(Zone);
  }
  QByteArray MsgId = OneLine(aMessage.MsgId);
  // GMime adds the angle brackets itself, so "<a@b>" is passed as "a@b"; otherwise they would be
  // doubled.
  if (MsgId.startsWith('<') && MsgId.endsWith('>')) MsgId = MsgId.mid(1, MsgId.size() - 2);
  if (!MsgId.isEmpty()) g_mime_message_set_message_id(Message.get(), MsgId.constData());
  if (!aMessage.NewsGroups.isEmpty()) {
    g_mime_object_set_header(Object, "Newsgroups", OneLine(aMessage.NewsGroups.join(QLatin1Char(','))).constData(),
                             nullptr);
  }
  const QByteArray References = OneLine(aMessage.References);
  if (!References.isEmpty()) g_mime_object_set_header(Object, "References", References.constData(), nullptr);
  for (const auto& [Name, Value] : aMessage.ExtraHeaders) {
    const QByteArray HeaderName = OneLine(Name).replace(':', "").replace(' ', "");
    // Fields the record holds elsewhere are refused. That includes "Bcc", so an extra header
    // cannot bring back blind recipients when aWithBcc is false.
    if (HeaderName.isEmpty() || IsFieldHeader(HeaderName)) continue;
    g_mime_object_append_header(Object, HeaderName.constData(), OneLine(Value).constData(), "utf-8");
  }
  TGObject<GMimeObject> Body(BuildBody(aMessage));
  // The message takes its own reference, and the body's content fields become part of the
  // message's header.
  g_mime_message_set_mime_part(Message.get(), Body.get());

  GMimeFormatOptions* Options = g_mime_format_options_new();
  // Mail transfer needs CRLF line ends, whatever line ends the platform uses.
  g_mime_format_options_set_newline_format(Options, GMIME_NEWLINE_FORMAT_DOS);
  TGObject<GMimeStream> Stream(g_mime_stream_mem_new());
  const ssize_t Written = g_mime_object_write_to_stream(Object, Options, Stream.get());
  // Freed before the result is looked at, so that a failed write does not leak the options.
  g_mime_format_options_free(Options);
  if (Written < 0) return {};
  return StreamBytes(Stream.get());
}

QList<TMimeAddress> ParseAddressList(const QString& aText) {
  EnsureGMime();
  const QByteArray Line = OneLine(aText);
  if (Line.isEmpty()) return {};
  TGObject<InternetAddressList> List(internet_address_list_parse(nullptr, Line.constData()));
  // A text that does not parse gives a null list, which ReadAddresses turns into an empty result.
  return ReadAddresses(List.get());
}

// Prepares a text for SMTP or NNTP, where a line with a single dot ends the data: lines that begin
// with a dot get a second one, and the closing dot line is added. "a\r\n.b" becomes
// "a\r\n..b\r\n.\r\n"; an empty text gives the closing line alone.
QByteArray AddDotTransparency(const QByteArray& aText) {
  QByteArray Result;
  // Room for one doubled dot in 64 bytes, plus five for a missing line end and the closing line;
  // more dots than that merely make the array grow.
  Result.reserve(aText.size() + aText.size() / 64 + 5);
  bool LineStart = true;
  for (const char C : aText) {
    if (LineStart && C == '.') Result += '.';
    Result += C;
    LineStart = C == '\n';
  }
  if (!Result.isEmpty() && !Result.endsWith("\r\n")) Result += Result.endsWith('\n') ? "" : "\r\n";
  Result += ".\r\n";
  return Result;
}

// Undoes AddDotTransparency: the text is read up to the line with a single dot, which is dropped
// with whatever follows it, and one leading dot is taken off the lines before it. Without such a
// line the text is read to its end.
QByteArray RemoveDotTransparency(const QByteArray& aText) {
  QByteArray Result;
  Result.reserve(aText.size());
  qsizetype At = 0;
  while (At < aText.size()) {
    qsizetype End = aText.indexOf('\n', At);
    // The line keeps its line end, so the text is copied through with the line ends it came with.
    End = End < 0 ? aText.size() : End + 1;
    const QByteArrayView Line(aText.constData() + At, End - At);
    // Tested before a dot is removed: a line ".." is content and becomes ".", and must not be
    // taken for the end.
    if (Line == "." || Line == ".\n" || Line == ".\r\n") break;
    Result += Line.startsWith('.') ? Line.sliced(1) : Line;
    At = End;
  }
  return Result;
}

}  // namespace mime
