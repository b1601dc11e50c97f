/*
 * Exchanges JSON with a Safe Browsing service: it builds the request body and reads the answer.
 * JSONType selects one of three exchanges, in POSTData for the body and in ParseResponse for the
 * answer. ProcessElement checks the content type, decodes the text, parses it and then notifies
 * the owner, whatever the outcome. The parsers fill FThreats or one of two list update records,
 * and the full hash and list update answers end in a finishing step. Their loops poll Stopping()
 * and give up with false, so false can mean a stop as well as an unusable answer.
 */
#include "resources/elements/uJSONResourceElement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <climits>
#include <cmath>
#include <new>

#include "foundation/uAsciiCase.h"
#include "resources/elements/uResourcesLog.h"
#include "storage/core/uMessageNumbers.h"

namespace {
// The program as the service knows it.
constexpr char kClientId[] = "quillmere";
constexpr char kClientVersion[] = "3.3.0";

// A JSON string literal.
QString Str(const QString& aText) {
  // Quotes, backslashes and control characters are escaped because JSON forbids them bare inside a
  // string; everything else, non-ASCII included, is copied as it is.
  QString result = QStringLiteral("\"");
  for (const QChar c : aText) {
    switch (c.unicode()) {
      case u'"': result += QLatin1String("\\\""); break;
      case u'\\': result += QLatin1String("\\\\"); break;
      case u'\n': result += QLatin1String("\\n"); break;
      case u'\r': result += QLatin1String("\\r"); break;
      case u'\t': result += QLatin1String("\\t"); break;
      case u'\b': result += QLatin1String("\\b"); break;
      case u'\f': result += QLatin1String("\\f"); break;
      default:
        if (c.unicode() < 0x20)
          result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          result += c;
    }
  }
  return result + u'"';
}

// Only the name is quoted here. aValue has to be finished JSON, so a text goes through Str first
// while an object or array is passed as built: Member("url", Str("a")) gives "url":"a".
QString Member(const char* aName, const QString& aValue) { return Str(QLatin1String(aName)) + u':' + aValue; }

QString ClientMember() {
  return Member("client", u'{' + Member("clientId", Str(QLatin1String(kClientId))) + u',' +
                              Member("clientVersion", Str(QLatin1String(kClientVersion))) + u'}');
}

// The members of threatInfo before threatEntries.
QString ThreatInfoHead() {
  return Member("threatTypes", QStringLiteral("[\"MALWARE\",\"SOCIAL_ENGINEERING\"]")) + u',' +
         Member("platformTypes", QStringLiteral("[\"WINDOWS\"]")) + u',' +
         Member("threatEntryTypes", QStringLiteral("[\"URL\"]"));
}

// RAW is the only compression offered, which matches ParseThreatEntrySet: it refuses a set in any
// other form.
QString ListUpdateRequest(const char* aThreatType, const QString& aState) {
  return u'{' + Member("threatType", Str(QLatin1String(aThreatType))) + u',' +
         Member("platformType", Str(QStringLiteral("WINDOWS"))) + u',' +
         Member("threatEntryType", Str(QStringLiteral("URL"))) + u',' + Member("state", Str(aState)) + u',' +
         Member("constraints", u'{' + Member("maxUpdateEntries", QStringLiteral("0")) + u',' +
                                   Member("maxDatabaseEntries", QStringLiteral("0")) + u',' +
                                   Member("region", Str(QString())) + u',' +
                                   Member("supportedCompressions", QStringLiteral("[\"RAW\"]")) + u'}') +
         u'}';
}

// Gives -1 for a character that is no hex digit, which keeps it apart from the valid digit 0; 'b'
// and 'B' both give 11.
int HexValue(QChar aChar) {
  const char16_t c = aChar.unicode();
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Bytes of base64 text; false for an empty or undecodable text or an empty result.
bool Base64ToStream(const QString& aText, QByteArray& aBytes) {
  // An empty text would decode without an error, so it is turned away first; callers can then rely
  // on at least one byte when this returns true.
  if (aText.isEmpty()) return false;
  // Decoding stops at the first invalid character instead of skipping it, since skipped characters
  // would shift the bytes that follow and yield wrong hashes.
  const QByteArray::FromBase64Result decoded =
      QByteArray::fromBase64Encoding(aText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.isEmpty()) return false;
  aBytes = decoded.decoded;
  return true;
}

// Hashes, digests and checksums from answers all take this form, two upper-case digits per byte.
QString UpperHex(const QByteArray& aBytes) { return QString::fromLatin1(aBytes.toHex().toUpper()); }
}  // namespace

TJSONResourceElement::TJSONResourceElement(quint32 aID) : TSafeBrowsingResourceElement(aID) {
  RsltCompMsg = JSON_COMPLETED_PANEL_MSG;
}

// --- List states and digests ---------------------------------------------------

QString TJSONResourceElement::MalwareListState() const {
  // The states live in the ListStates object, not in this element. Without one, reading gives an
  // empty text and setting does nothing.
  return ListStates != nullptr ? ListStates->MalwareListState() : QString();
}
void TJSONResourceElement::SetMalwareListState(const QString& aValue) {
  if (ListStates != nullptr) ListStates->SetMalwareListState(aValue);
}
QString TJSONResourceElement::SocEngListState() const {
  return ListStates != nullptr ? ListStates->SocEngListState() : QString();
}
void TJSONResourceElement::SetSocEngListState(const QString& aValue) {
  if (ListStates != nullptr) ListStates->SetSocEngListState(aValue);
}

// Keeps a copy, so the caller's list may change or go away afterwards. A null pointer clears the
// list, and GetFullHashesBody then returns no body at all, whereas an empty list still gives a
// body with no entries.
void TJSONResourceElement::SetHashes(const QStringList* aHashes) {
  FHashes.reset();
  if (aHashes != nullptr) FHashes = std::make_unique<QStringList>(*aHashes);
}

// --- Bodies ----------------------------------------------------------------------

QString TJSONResourceElement::POSTData() const {
  // The body is built anew at each call from the current hashes, address and list states, so these
  // have to be set before it is asked for. An unknown type gives an empty body.
  switch (JSONType) {
    case JSON_TYPE_THREAT_MATCHES: return GetThreatMatchesBody();
    case JSON_TYPE_FULL_HASHES: return GetFullHashesBody();
    case JSON_TYPE_LIST_UPDATES: return GetListUpdatesBody();
    default: return {};
  }
}

// Asks about a single address. ParseThreatMatch later compares the addresses in the answer with
// the same SuspiciousURL.
QString TJSONResourceElement::GetThreatMatchesBody() const {
  return u'{' + ClientMember() + u',' +
         Member("threatInfo", u'{' + ThreatInfoHead() + u',' +
                                  Member("threatEntries", QStringLiteral("[{") + Member("url", Str(SuspiciousURL)) + QStringLiteral("}]")) + u'}') +
         u'}';
}

// Only the first 8 hex digits, 4 bytes, of a hash are sent. "DEADBEEF" followed by more digits
// becomes the bytes DE AD BE EF and then "3q2+7w==".
QString TJSONResourceElement::HexPrefixToBase64(const QString& aHash) {
  const QString prefix = aHash.left(8);
  QByteArray bytes;
  // Works in pairs; a single digit left over at the end of a short hash is ignored.
  for (qsizetype i = 0; i + 1 < prefix.size(); i += 2) {
    const int high = HexValue(prefix[i]);
    const int low = HexValue(prefix[i + 1]);
    // A pair with an invalid digit becomes a zero byte, so the bytes after it keep their places.
    bytes.append(high < 0 || low < 0 ? '\0' : static_cast<char>(high * 16 + low));
  }
  return QString::fromLatin1(bytes.toBase64());
}

QString TJSONResourceElement::GetFullHashesBody() const {
  if (!FHashes) return {};
  QString entries;
  for (const QString& hash : *FHashes) {
    // A body begun for an element that is being stopped is not sent. (Reading the
    // flag takes the element's status lock, which the const interface does not own.)
    if (const_cast<TJSONResourceElement*>(this)->Stopping()) return {};
    // The separator goes in front of every entry but the first, because JSON allows no trailing
    // comma.
    if (!entries.isEmpty()) entries += u',';
    entries += u'{' + Member("hash", Str(HexPrefixToBase64(hash))) + u'}';
  }
  return u'{' + ClientMember() + u',' +
         Member("clientStates", u'[' + Str(MalwareListState()) + u',' + Str(SocEngListState()) + u']') + u',' +
         Member("threatInfo", u'{' + ThreatInfoHead() + u',' + Member("threatEntries", u'[' + entries + u']') + u'}') +
         u'}';
}

QString TJSONResourceElement::GetListUpdatesBody() const {
  return u'{' + ClientMember() + u',' +
         Member("listUpdateRequests", u'[' + ListUpdateRequest("MALWARE", MalwareListState()) + u',' +
                                          ListUpdateRequest("SOCIAL_ENGINEERING", SocEngListState()) + u']') +
         u'}';
}

// --- Processing --------------------------------------------------------------------

bool TJSONResourceElement::GetIsExpectedContentType() const {
  const TContentType* type = ContentTypeObject();
  return type != nullptr && (type->NoneMIMEType() || type->JSONMIMEType());
}

void TJSONResourceElement::ProcessElementNoInc() {
  // The order matters: each step runs only if the one before it succeeded, so the text is parsed
  // only after it has been decoded.
  SetProcessed(GetIsExpectedContentType() && DecodeText() && ParseResponse(TextString()));
}

void TJSONResourceElement::ProcessElement() {
  try {
    ProcessElementNoInc();
  } catch (const std::bad_alloc&) {
    // An answer too large to read is a failed answer; the owner hears of it all the same.
    qCWarning(lcResources).noquote() << "a JSON answer of" << TextString().size() << "characters could not be read";
    SetProcessed(false);
  }
  // Stands after the try block so that the processed state is settled on both paths before the
  // owner is told.
  OwnerSetCompleted();
}

bool TJSONResourceElement::ParseResponse(const QString& aText) {
  switch (JSONType) {
    case JSON_TYPE_THREAT_MATCHES: return ParseThreatMatchesResponse(aText);
    case JSON_TYPE_FULL_HASHES: return ParseFullHashesResponse(aText);
    case JSON_TYPE_LIST_UPDATES: return ParseListUpdatesResponse(aText);
    default: return false;
  }
}

// Leaves the outcome in FParsingRslt: the number of UTF-8 bytes on success, or -1 minus the error
// offset on failure, so an error at offset 12 gives -13 and one at offset 0 still gives a negative
// number. Valid JSON whose top level is an array comes back as an empty object, like a failure,
// but with a positive result.
QJsonObject TJSONResourceElement::ReadObject(const QString& aText) {
  const QByteArray bytes = aText.toUtf8();
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    // The offset is capped one below INT_MAX so that the subtraction stays within 32 bits.
    FParsingRslt = -1 - static_cast<qint32>(qMin<qsizetype>(error.offset, INT_MAX - 1));
    return {};
  }
  FParsingRslt = static_cast<qint32>(qMin<qsizetype>(bytes.size(), INT_MAX));
  return document.object();
}

// --- Member readers ------------------------------------------------------------------

QString TJSONResourceElement::JSONMemberText(const QJsonObject& aObject, const QString& aName) {
  const QJsonValue value = aObject.value(aName);
  switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: {
      const double number = value.toDouble();
      // Below 9.0e15 a double holds each whole number exactly, so 5.0 can be written as "5"
      // without losing digits. Other numbers get 17 significant digits, enough to read the same
      // double back.
      if (std::trunc(number) == number && std::fabs(number) < 9.0e15) return QString::number(value.toInteger());
      return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default: return {};
  }
}

// Stricter than JSONMemberText: a number or any other kind gives an empty text instead of being
// converted.
QString TJSONResourceElement::JSONMemberString(const QJsonObject& aObject, const QString& aName) {
  const QJsonValue value = aObject.value(aName);
  return value.isString() ? value.toString() : QString();
}

qint32 TJSONResourceElement::JSONMemberInteger(const QJsonObject& aObject, const QString& aName) {
  const QJsonValue value = aObject.value(aName);
  if (!value.isDouble()) return 0;
  // A number with a fraction gives the default 0, the same result as a missing member or one
  // outside the 32-bit range.
  const qint64 number = value.toInteger(0);
  return number >= INT_MIN && number <= INT_MAX ? static_cast<qint32>(number) : 0;
}

// An empty result stands for a missing member, one that is no string and undecodable base64 alike.
QString TJSONResourceElement::JSONMemberBase64Hex(const QJsonObject& aObject, const QString& aName) {
  QByteArray bytes;
  if (!Base64ToStream(JSONMemberString(aObject, aName), bytes)) return {};
  return UpperHex(bytes);
}

// "300s" gives 300000 and "1.5s" gives 1500. A text without the final "s", an unreadable number or
// a result beyond 32 bits gives 0, so "2147484s" is 0 because 2147484000 exceeds INT_MAX.
qint32 TJSONResourceElement::DurationToMilliseconds(const QString& aText) {
  if (!aText.endsWith(u's')) return 0;
  const QString number = aText.left(aText.size() - 1);
  // Decimal seconds with "." whatever the user's locale, read as single precision.
  bool ok = false;
  const float seconds = number.toFloat(&ok);
  if (!ok || !std::isfinite(seconds)) return 0;
  // Rounding in double precision removes the small error of the single-precision value, which
  // plain truncation could turn into one millisecond less.
  const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
  if (milliseconds < INT_MIN || milliseconds > INT_MAX) return 0;
  return static_cast<qint32>(milliseconds);
}

// --- Answers -----------------------------------------------------------------------

bool TJSONResourceElement::ParseThreatMatchesResponse(const QString& aText) {
  if (aText.isEmpty()) return false;
  const QJsonObject answer = ReadObject(aText);
  const QJsonValue matches = answer.value(QLatin1String("matches"));
  if (!matches.isArray()) return true;  // no matches, or none of a readable kind
  return ParseThreatMatches(matches.toArray());
}

bool TJSONResourceElement::ParseFullHashesResponse(const QString& aText) {
  if (aText.isEmpty()) return false;
  const QJsonObject answer = ReadObject(aText);
  // Both durations are stored before the matches are looked at, so they are kept even when the
  // matches turn out missing or unreadable and the method returns false.
  FMinimumWait = DurationToMilliseconds(JSONMemberString(answer, QStringLiteral("minimumWaitDuration")));
  FNegCacheDur = DurationToMilliseconds(JSONMemberString(answer, QStringLiteral("negativeCacheDuration")));
  const QJsonValue matches = answer.value(QLatin1String("matches"));
  if (!matches.isArray() || !ParseThreatMatches(matches.toArray())) return false;
  return FinishFullHashes();
}

bool TJSONResourceElement::ParseThreatMatches(const QJsonArray& aMatches) {
  // One slot per match, filled in the order of the answer. A match that cannot be used fails the
  // whole call, and the slots filled up to then stay filled.
  FThreats.resize(aMatches.size());
  for (qsizetype i = 0; i < aMatches.size(); ++i) {
    if (Stopping()) return false;
    const QJsonValue match = aMatches.at(i);
    if (!match.isObject() || !ParseThreatMatch(match.toObject(), FThreats[i])) return false;
  }
  return true;
}

bool TJSONResourceElement::ParseThreatMatch(const QJsonObject& aMatch, TSafeBrowsingThreat& aThreat) {
  // Resizing keeps the slots that were already there, so the slot is reset before members of the
  // new match go in.
  aThreat = TSafeBrowsingThreat();
  aThreat.threatType = JSONMemberText(aMatch, QStringLiteral("threatType"));
  aThreat.platformType = JSONMemberText(aMatch, QStringLiteral("platformType"));
  aThreat.threatEntryType = JSONMemberText(aMatch, QStringLiteral("threatEntryType"));
  aThreat.cacheDuration = DurationToMilliseconds(JSONMemberString(aMatch, QStringLiteral("cacheDuration")));
  const QJsonValue threat = aMatch.value(QLatin1String("threat"));
  if (threat.isObject()) {
    const QJsonObject entry = threat.toObject();
    aThreat.threat_url = JSONMemberString(entry, QStringLiteral("url"));
    aThreat.threat_hash = JSONMemberBase64Hex(entry, QStringLiteral("hash"));
    aThreat.threat_digest = JSONMemberBase64Hex(entry, QStringLiteral("digest"));
  }
  // ThreatFound is only ever raised here, never lowered, so one hit among many matches is enough.
  // The address has to be equal as a whole, apart from the case of ASCII letters.
  if (!aThreat.threat_url.isEmpty() && SameTextAscii(aThreat.threat_url, SuspiciousURL)) ThreatFound = true;
  // The hash is in upper-case hex by now, while the caller's list may use either case. It has to
  // equal a complete entry of the list; a shared prefix does not count.
  if (!aThreat.threat_hash.isEmpty() && FHashes && FHashes->contains(aThreat.threat_hash, Qt::CaseInsensitive))
    ThreatFound = true;
  // A match that names neither an address, a hash nor a digest is of no use and counts as
  // unreadable.
  return !aThreat.threat_url.isEmpty() || !aThreat.threat_hash.isEmpty() || !aThreat.threat_digest.isEmpty();
}

bool TJSONResourceElement::ParseListUpdatesResponse(const QString& aText) {
  if (aText.isEmpty()) return false;
  const QJsonObject answer = ReadObject(aText);
  FMinimumWait = DurationToMilliseconds(JSONMemberString(answer, QStringLiteral("minimumWaitDuration")));
  const QJsonValue responses = answer.value(QLatin1String("listUpdateResponses"));
  if (!responses.isArray()) return false;
  const QJsonArray updates = responses.toArray();
  for (const QJsonValue& update : updates) {
    // Entries that are no objects are passed over, but an object that cannot be read ends the
    // call, so FinishListUpdates never runs after a failed update.
    if (!update.isObject()) continue;
    if (Stopping() || !ParseListUpdate(update.toObject())) return false;
  }
  if (updates.isEmpty()) return false;
  return FinishListUpdates();
}

bool TJSONResourceElement::ParseListUpdate(const QJsonObject& aUpdate) {
  const QString threatType = JSONMemberText(aUpdate, QStringLiteral("threatType"));
  const QString platformType = JSONMemberText(aUpdate, QStringLiteral("platformType"));
  const QString threatEntryType = JSONMemberText(aUpdate, QStringLiteral("threatEntryType"));
  // Only the platform and entry type named in ListUpdateRequest are accepted.
  if (!SameTextAscii(platformType, u"WINDOWS") || !SameTextAscii(threatEntryType, u"URL")) return false;
  // The threat type decides which of the two records the update goes into; any other type fails
  // before a record is touched.
  TSafeBrowsingListUpdate* record = nullptr;
  if (SameTextAscii(threatType, u"MALWARE"))
    record = &FMalwareUpdate;
  else if (SameTextAscii(threatType, u"SOCIAL_ENGINEERING"))
    record = &FSocEngUpdate;
  else
    return false;
  record->threatType = threatType;
  record->platformType = platformType;
  record->threatEntryType = threatEntryType;
  record->responseType = JSONMemberText(aUpdate, QStringLiteral("responseType"));
  record->newClientState = JSONMemberText(aUpdate, QStringLiteral("newClientState"));
  const QJsonValue checksum = aUpdate.value(QLatin1String("checksum"));
  // Converted from base64 to upper-case hex; without a checksum object the field is emptied, so no
  // earlier value lingers.
  record->checksum =
      checksum.isObject() ? JSONMemberBase64Hex(checksum.toObject(), QStringLiteral("sha256")) : QString();
  bool read = false;
  const QJsonValue additions = aUpdate.value(QLatin1String("additions"));
  if (additions.isArray()) read = ParseThreatEntrySets(additions.toArray(), record->additions);
  const QJsonValue removals = aUpdate.value(QLatin1String("removals"));
  // The call stands to the left of the "or" on purpose: the other way round, removals would be
  // skipped whenever additions had been read. One readable part is enough for success.
  if (removals.isArray()) read = ParseThreatEntrySets(removals.toArray(), record->removals) || read;
  return read;
}

// All sets of one kind go into the same record. An empty array counts as nothing read.
bool TJSONResourceElement::ParseThreatEntrySets(const QJsonArray& aSets, TSafeBrowsingThreatEntrySet& aRecord) {
  for (const QJsonValue& set : aSets) {
    if (!set.isObject()) continue;
    if (Stopping() || !ParseThreatEntrySet(set.toObject(), aRecord)) return false;
  }
  return !aSets.isEmpty();
}

bool TJSONResourceElement::ParseThreatEntrySet(const QJsonObject& aSet, TSafeBrowsingThreatEntrySet& aRecord) {
  const QString compression = JSONMemberText(aSet, QStringLiteral("compressionType"));
  if (!SameTextAscii(compression, u"RAW")) return false;
  aRecord.compressionType = compression;
  bool read = false;
  const QJsonValue rawHashes = aSet.value(QLatin1String("rawHashes"));
  if (rawHashes.isObject()) read = ParseRawHashes(rawHashes.toObject(), aRecord);
  const QJsonValue rawIndices = aSet.value(QLatin1String("rawIndices"));
  // As with removals above, the indices are parsed even if the hashes have already succeeded.
  if (rawIndices.isObject()) read = ParseRawIndices(rawIndices.toObject(), aRecord) || read;
  return read;
}

bool TJSONResourceElement::ParseRawHashes(const QJsonObject& aRawHashes, TSafeBrowsingThreatEntrySet& aRecord) {
  const qint32 prefixSize = JSONMemberInteger(aRawHashes, QStringLiteral("prefixSize"));
  QByteArray bytes;
  // The size is checked for being positive before it is used as a divisor and as the loop step; a
  // zero would divide by zero below.
  if (prefixSize <= 0 || !Base64ToStream(JSONMemberString(aRawHashes, QStringLiteral("rawHashes")), bytes))
    return false;
  // The decoded bytes are prefixes laid end to end, so the length has to divide evenly: 12 bytes
  // with a prefix size of 4 give three entries of 8 hex digits each, while 10 bytes are refused.
  if (bytes.size() % prefixSize != 0) return false;
  aRecord.rawHashes.reserve(aRecord.rawHashes.size() + bytes.size() / prefixSize);
  for (qsizetype at = 0; at < bytes.size(); at += prefixSize) {
    if (Stopping()) return false;
    // Appended rather than assigned, so the hashes of several sets add up in one record.
    aRecord.rawHashes.append(UpperHex(bytes.mid(at, prefixSize)));
  }
  return true;
}

bool TJSONResourceElement::ParseRawIndices(const QJsonObject& aRawIndices, TSafeBrowsingThreatEntrySet& aRecord) {
  const QJsonValue indices = aRawIndices.value(QLatin1String("indices"));
  if (!indices.isArray()) return false;
  const QJsonArray values = indices.toArray();
  aRecord.rawIndices.resize(values.size());
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (Stopping()) return false;
    if (values.at(i).isDouble()) {
      const qint64 value = values.at(i).toInteger(0);
      aRecord.rawIndices[i] = value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
    }
  }
  return !values.isEmpty();
}
