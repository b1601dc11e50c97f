#include "foundation/uURI.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "foundation/uAsciiCase.h"
#include "foundation/uCodePages.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uIDN.h"
#include "foundation/uSchemeList.h"
#include "foundation/uTextHelpers.h"

namespace {
constexpr TCharClass MakeClass(bool aAlphaNumeric, std::u16string_view aOthers) {
  TCharClass result(aOthers);
  if (aAlphaNumeric) result.IncludeRange(u'a', u'z').IncludeRange(u'A', u'Z').IncludeRange(u'0', u'9');
  return result;
}

constexpr TCharClass kUnreserved = MakeClass(true, u"-._~");
constexpr TCharClass kSubDelims = MakeClass(false, u"!$&'()*+,;=");
constexpr TCharClass kSchemeChars = MakeClass(true, u"+-.");
constexpr TCharClass kSchemeStops = MakeClass(false, u"#/?@[]");
constexpr TCharClass kUserInfoChars = kUnreserved | kSubDelims | MakeClass(false, u"%");
constexpr TCharClass kHostChars = kUnreserved | kSubDelims | MakeClass(false, u"%:[]");
constexpr TCharClass kPortChars = MakeClass(false, u"0123456789");
constexpr TCharClass kAuthorityTerminators = MakeClass(false, u"/?#");
// A path segment keeps "/", "\\" and "%" escaped: decoded, "%2F" would split the segment
// (and "..%2F.." climb out of a folder) and "%25" would make a new escape at the next
// parse, so the address would change each time it is read back.
constexpr TCharClass kSegmentEncodeChars = kUnreserved | kSubDelims | MakeClass(false, u":@");
// A local path as an address: its "/" separate segments, a "%" in a name is a percent.
constexpr TCharClass kFilePathChars = kSegmentEncodeChars | MakeClass(false, u"/");
constexpr TCharClass kPathTerminators = MakeClass(false, u"?#");
constexpr TCharClass kSegmentChars = kUnreserved;
constexpr TCharClass kFormChars = MakeClass(true, u"*-._");
// What an escape in a host label may become: "." would split the label, ":", "[" and
// "]" would end the host, and "%" would make a new escape, each at the next parse.
constexpr TCharClass kLabelDecodeChars = MakeClass(true, u"-_~") | kSubDelims;
// A host label made of these alone parses back to itself: no escape to decode, no dot
// to split at, nothing for the IDN rules to map.
constexpr TCharClass kPlainLabelChars = MakeClass(true, u"-_~:[]") | kSubDelims;
// What a decoded authority keeps escaped: the characters that end or split it.
constexpr TCharClass kDisplayEscapedChars = MakeClass(false, u"/?#@:[]\\%");

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// The steps of the parse, in order; each step names the next before it runs.
enum TParseStatus : qint32 {
  kStatusScheme = 1,
  kStatusAuthority = 2,
  kStatusPath = 3,
  kStatusQuery = 4,
  kStatusFragment = 5,
  kStatusDone = 6,
};

// The cursor of the parse over the trimmed text; idx counts from 0 here.
struct TURIData {
  qsizetype idx = 0;
  qint32 Status = kStatusScheme;
  qsizetype length = 0;
  QString URI;
};

// The text builders write into a QString or, for the hash, a TStringHasher.
template <typename TText>
void AppendHex(TText& aTarget, char16_t aUnit, int aDigits) {
  for (int shift = (aDigits - 1) * 4; shift >= 0; shift -= 4) aTarget += QChar(kHexDigits[(aUnit >> shift) & 0xF]);
}

int HexDigit(char16_t aUnit) {
  if (aUnit >= u'0' && aUnit <= u'9') return aUnit - u'0';
  if (aUnit >= u'a' && aUnit <= u'f') return aUnit - u'a' + 10;
  if (aUnit >= u'A' && aUnit <= u'F') return aUnit - u'A' + 10;
  return -1;
}

// The value of the hexadecimal group, or -1 when it is empty or not hexadecimal.
int GroupValue(QStringView aGroup) {
  if (aGroup.isEmpty()) return -1;
  int value = 0;
  for (const QChar c : aGroup) {
    const int digit = HexDigit(c.unicode());
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// The decoders: an escape whose value aDecodes refuses is kept as written when
// aKeepRefused is set, and dropped otherwise. No decoder drops "%00": that would join
// what stood on both sides ("passwd%00.txt" is not "passwd.txt").
template <typename TDecodes>
QString DecodeEscapes(QStringView aText, TDecodes aDecodes, bool aKeepRefused) {
  QString result;
  result.reserve(aText.size());
  const qsizetype length = aText.size();
  qsizetype i = 0;
  while (i < length) {
    const QChar c = aText[i];
    if (c != u'%') {
      result += c;
      ++i;
      continue;
    }
    if (i == length - 1) break;
    const bool wide = aText[i + 1] == u'u' || aText[i + 1] == u'U';
    const qsizetype groupStart = wide ? i + 2 : i + 1;
    const qsizetype groupLength = qMin<qsizetype>(wide ? 4 : 2, length - groupStart);
    const int value = GroupValue(aText.sliced(groupStart, groupLength));
    if (value >= 0) {
      if (aDecodes(static_cast<char16_t>(value))) {
        result += QChar(static_cast<char16_t>(value));
      } else if (aKeepRefused) {
        result += aText.sliced(i, groupStart + groupLength - i);
      }
    }
    i = groupStart + groupLength;
  }
  return result;
}

// Every escape, "%00" included: for texts that are encoded again at once.
QString DecodeAll(QStringView aText) {
  return DecodeEscapes(aText, [](char16_t) { return true; }, false);
}

// "%XX" gives the one code unit XX: bytes are never assembled into UTF-8 sequences. A
// "%00" stays as written, so no decoded name or value carries a NUL that would cut it
// short wherever it is handed on as a C string.
QString PercentDecode(const QString& aText) {
  return DecodeEscapes(aText, [](char16_t aUnit) { return aUnit != 0; }, true);
}

// As PercentDecode, but only characters of the set are decoded; other escapes stay.
QString PercentDecodeInSet(const QString& aText, const TCharClass& aSet) {
  return DecodeEscapes(aText, [&aSet](char16_t aUnit) { return aSet.Contains(aUnit); }, true);
}

// What a decoded authority shows keeps its delimiters and controls escaped: a decoded
// "%2F" or "%40" in a user name would make the text name another host
// ("good.com%2F@evil.com" shown as "good.com/@evil.com").
QString DisplayDecode(const QString& aText) {
  return DecodeEscapes(
      aText, [](char16_t aUnit) { return aUnit >= 0x20 && aUnit != 0x7F && !kDisplayEscapedChars.Contains(aUnit); },
      true);
}

// A host label's escapes must each be complete and name no control character; a
// broken one would vanish at decoding ("%zzgood" read as "good", "com%00" as "com").
bool LabelEscapesValid(QStringView aLabel) {
  for (qsizetype i = 0; i < aLabel.size(); ++i) {
    const char16_t unit = aLabel[i].unicode();
    if (unit < 0x20 || unit == 0x7F) return false;
    if (unit != u'%') continue;
    const bool wide = i + 1 < aLabel.size() && (aLabel[i + 1] == u'u' || aLabel[i + 1] == u'U');
    const qsizetype groupStart = wide ? i + 2 : i + 1;
    const qsizetype groupLength = wide ? 4 : 2;
    if (groupStart + groupLength > aLabel.size()) return false;
    const int value = GroupValue(aLabel.sliced(groupStart, groupLength));
    if (value < 0x20 || value == 0x7F) return false;
    i = groupStart + groupLength - 1;
  }
  return true;
}

bool AllInSet(QStringView aText, const TCharClass& aSet) {
  for (const QChar c : aText) {
    if (!aSet.Contains(c)) return false;
  }
  return true;
}

QString PercentEncode(QStringView aText, const TCharClass& aSet) {
  // Most texts need no escape: one copy, not one append per character.
  qsizetype plain = 0;
  while (plain < aText.size() && aSet.Contains(aText[plain])) ++plain;
  if (plain == aText.size()) return aText.toString();
  QString result;
  result.reserve(aText.size() + 8);
  result += aText.first(plain);
  for (const QChar c : aText.sliced(plain)) {
    const char16_t unit = c.unicode();
    if (aSet.Contains(unit)) {
      result += c;
    } else if (unit < 256) {
      result += u'%';
      AppendHex(result, unit, 2);
    } else {
      result += QLatin1String("%U");
      AppendHex(result, unit, 4);
    }
  }
  return result;
}

bool HasNonASCII(QStringView aText) {
  for (const QChar c : aText) {
    if (c.unicode() >= 0x80) return true;
  }
  return false;
}

// One name or value of a query: in the document's code page when it converts, else one
// escape per code unit.
QString FormEncode(const QString& aText, int aCodePage) {
  QString result;
  QByteArray bytes;
  if (aCodePage != kNoFormCodePage && WideToBytes(aText, aCodePage, bytes, 0)) {
    if (bytes.endsWith('\0')) bytes.chop(1);
    for (const char byte : bytes) {
      const auto unit = static_cast<char16_t>(static_cast<unsigned char>(byte));
      if (unit == u' ') {
        result += u'+';
      } else if (kFormChars.Contains(unit)) {
        result += QChar(unit);
      } else {
        result += u'%';
        AppendHex(result, unit, 2);
      }
    }
    return result;
  }
  for (const QChar c : aText) {
    const char16_t unit = c.unicode();
    if (unit == u' ') {
      result += u'+';
    } else if (kFormChars.Contains(unit)) {
      result += c;
    } else if (unit < 256) {
      result += u'%';
      AppendHex(result, unit, 2);
    } else {
      result += QLatin1String("%U");
      AppendHex(result, unit, 4);
    }
  }
  return result;
}

// The file-name part of a file field's value. Besides the "\" and ":" of Windows paths
// the "/" of ours ends a folder, so no local folder names reach the server.
QString FileNamePart(const QString& aPath) {
  qsizetype cut = -1;
  for (qsizetype i = aPath.size() - 1; i >= 0; --i) {
    const QChar c = aPath[i];
    if (c == u'\\' || c == u':' || c == u'/') {
      cut = i;
      break;
    }
  }
  return aPath.mid(cut + 1);
}

// The lines of the text: CR, LF or CR LF end a line; an empty line between two breaks
// counts, a final break adds none.
QStringList SplitLines(const QString& aText) {
  QStringList lines;
  qsizetype start = 0;
  qsizetype i = 0;
  const qsizetype length = aText.size();
  while (i < length) {
    const QChar c = aText[i];
    if (c == u'\r' || c == u'\n') {
      lines.append(aText.mid(start, i - start));
      if (c == u'\r' && i + 1 < length && aText[i + 1] == u'\n') ++i;
      start = i + 1;
    }
    ++i;
  }
  if (start < length) lines.append(aText.mid(start));
  return lines;
}

void AppendUnique(QStringList& aList, const QString& aText) {
  if (!aList.contains(aText, Qt::CaseSensitive)) aList.append(aText);
}

// Query, fragment and a data: payload are kept as written, but the address text built
// from them carries no raw control character: a CR LF in it would end a request line
// or header wherever the address is written into one.
template <typename TText>
void AppendEscapedControls(TText& aTarget, const QString& aText) {
  qsizetype i = 0;
  while (i < aText.size() && aText[i].unicode() >= 0x20 && aText[i].unicode() != 0x7F) ++i;
  aTarget += QStringView(aText).first(i);
  for (; i < aText.size(); ++i) {
    const char16_t unit = aText[i].unicode();
    if (unit < 0x20 || unit == 0x7F) {
      aTarget += u'%';
      AppendHex(aTarget, unit, 2);
    } else {
      aTarget += QChar(unit);
    }
  }
}

QString EscapeControls(const QString& aText) {
  qsizetype i = 0;
  while (i < aText.size() && aText[i].unicode() >= 0x20 && aText[i].unicode() != 0x7F) ++i;
  if (i == aText.size()) return aText;
  QString result;
  AppendEscapedControls(result, aText);
  return result;
}

// The decimal digits of a port (1 to 65535), without the temporary text of QString::number.
template <typename TText>
void AppendPort(TText& aTarget, qint32 aPort) {
  char16_t digits[10];
  int count = 0;
  auto value = static_cast<quint32>(aPort);
  do {
    digits[count++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) aTarget += QChar(digits[--count]);
}

// One part of a numeric host as the resolver reads it: "0x" hexadecimal, a leading "0"
// octal, else decimal. Long parts are refused before they can overflow.
bool ReadIPv4Part(const QString& aLabel, quint64& aValue) {
  int base = 10;
  qsizetype start = 0;
  if (aLabel.size() > 1 && aLabel[0] == u'0' && (aLabel[1] == u'x' || aLabel[1] == u'X')) {
    base = 16;
    start = 2;
  } else if (aLabel.size() > 1 && aLabel[0] == u'0') {
    base = 8;
    start = 1;
  }
  if (start >= aLabel.size() || aLabel.size() - start > 12) return false;
  aValue = 0;
  for (qsizetype i = start; i < aLabel.size(); ++i) {
    const int digit = HexDigit(aLabel[i].unicode());
    if (digit < 0 || digit >= base) return false;
    aValue = aValue * static_cast<quint64>(base) + static_cast<quint64>(digit);
  }
  return true;
}

// The labels of a host that the resolver takes for an IPv4 address ("0x7f.1",
// "2130706433", "0177.0.0.1"), as four decimal labels: the address then shows the host
// it connects to. False, and aDotted untouched, for anything else.
bool ReadIPv4Number(const QStringList& aLabels, QStringList& aDotted) {
  const qsizetype count = aLabels.size();
  if (count < 1 || count > 4) return false;
  quint64 parts[4] = {};
  for (qsizetype i = 0; i < count; ++i) {
    if (!ReadIPv4Part(aLabels[i], parts[i])) return false;
    if (i + 1 < count && parts[i] > 255) return false;
  }
  // The last part fills the bytes the others leave.
  const quint64 last = parts[count - 1];
  if (last >= (quint64{1} << (8 * (5 - count)))) return false;
  quint32 address = 0;
  for (qsizetype i = 0; i + 1 < count; ++i) address |= static_cast<quint32>(parts[i]) << (24 - 8 * i);
  address |= static_cast<quint32>(last);
  QStringList dotted;
  for (int shift = 24; shift >= 0; shift -= 8) dotted.append(QString::number((address >> shift) & 0xFF));
  aDotted = std::move(dotted);
  return true;
}

bool LabelsReadBackUnchanged(const QStringList& aLabels) {
  return !aLabels.isEmpty() && std::all_of(aLabels.cbegin(), aLabels.cend(), [](const QString& aLabel) {
           return !aLabel.isEmpty() && AllInSet(aLabel, kPlainLabelChars);
         });
}

// A port of digits only, 1 to 65535, and what follows it from the first "/".
bool SplitTypedPort(const QString& aText, qint32& aPort, QString& aRest) {
  const qsizetype slash = aText.indexOf(u'/');
  const QString digits = slash < 0 ? aText : aText.left(slash);
  if (digits.isEmpty() || digits.size() > 5) return false;
  qint32 port = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return false;
    port = port * 10 + (c.unicode() - u'0');
  }
  if (port < 1 || port > 65535) return false;
  aPort = port;
  aRest = slash < 0 ? QString() : aText.mid(slash);
  return true;
}
}  // namespace

QString TrimURIText(const QString& aText) {
  qsizetype first = 0;
  qsizetype last = aText.size() - 1;
  while (first <= last && aText[first].unicode() <= 0x20) ++first;
  while (last >= first && aText[last].unicode() <= 0x20) --last;
  return aText.mid(first, last - first + 1);
}

QString SHA256Text(const QString& aText) {
  QByteArray bytes(aText.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const char16_t unit = aText[i].unicode();
    bytes[i] = unit > 0x7F ? '?' : static_cast<char>(unit);
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  if (EVP_Digest(bytes.constData(), static_cast<size_t>(bytes.size()), digest, &digestLength, EVP_sha256(), nullptr) !=
      1) {
    return {};
  }
  QString result;
  result.reserve(static_cast<qsizetype>(digestLength) * 2);
  for (unsigned int i = 0; i < digestLength; ++i) AppendHex(result, digest[i], 2);
  return result;
}

void TURI::Reset() {
  FScheme = kSchemeUnknown;
  FSchemeStr.clear();
  FUsername.clear();
  FPassword.clear();
  FPort = 0;
  FQuery.clear();
  FFragment.clear();
  FRawPath.clear();
  FComponents = 0;
  FHash = 0;
  FSHA256Hash.clear();
  FHashedText.clear();
  FPendingSHA256 = TPendingSHA256::None;
  FSegments.reset();
  FLabels.reset();
  FAbsPath = false;
  FInvalid = false;
}

void TURI::MakeInvalid() {
  FUsername.clear();
  FPassword.clear();
  FPort = 0;
  FLabels.reset();
  FComponents &= Bit(TComponent::Scheme);
  FInvalid = true;
}

void TURI::SetURI(const QString& aValue) {
  Reset();
  TURIData data;
  data.URI = TrimURIText(aValue);
  data.length = data.URI.size();
  const QString& text = data.URI;
  while (data.idx < data.length) {
    switch (data.Status) {
      case kStatusScheme:
        data.Status = kStatusAuthority;
        ParseScheme(text, data.idx);
        break;
      case kStatusAuthority:
        data.Status = kStatusPath;
        if (ParseAuthority(text, data.idx) == TAuthorityResult::Invalid) {
          MakeInvalid();
          return;
        }
        break;
      case kStatusPath: {
        data.Status = kStatusQuery;
        qsizetype end = data.idx;
        while (end < data.length && !kPathTerminators.Contains(text[end])) ++end;
        SplitPath(text.mid(data.idx, end - data.idx));
        Include(TComponent::Path);
        data.idx = end;
        break;
      }
      case kStatusQuery:
        data.Status = kStatusFragment;
        if (text[data.idx] == u'?') {
          qsizetype end = text.indexOf(u'#', data.idx + 1);
          if (end < 0) end = data.length;
          FQuery = text.mid(data.idx + 1, end - data.idx - 1);
          Include(TComponent::Query);
          data.idx = end;
        }
        break;
      case kStatusFragment:
        data.Status = kStatusDone;
        if (text[data.idx] == u'#') {
          FFragment = text.mid(data.idx + 1);
          Include(TComponent::Fragment);
          data.idx = data.length;
        }
        break;
      default:
        data.idx = data.length;
        break;
    }
  }
  if (IsComplete() &&
      (FScheme == kSchemeFile || FScheme == kSchemeFtp || FScheme == kSchemeHttp || FScheme == kSchemeHttps)) {
    RemoveDotSegments();
  }
  // After the dot segments, so that 'file:///C:/a/../b' keeps them; with the flag the
  // text form of 'file:///x' keeps its "//" although the host is empty.
  if (FScheme == kSchemeFile) Include(TComponent::Host);
  NormalizeLabels();
  UpdateHashes();
}

bool TURI::ParseScheme(const QString& aText, qsizetype& idx) {
  qsizetype colon = idx;
  bool lowerCase = true;
  while (colon < aText.size() && aText[colon] != u':' && !kSchemeStops.Contains(aText[colon])) {
    if (aText[colon] >= u'A' && aText[colon] <= u'Z') lowerCase = false;
    ++colon;
  }
  if (colon >= aText.size() || aText[colon] != u':') return false;
  const QStringView written = QStringView(aText).sliced(idx, colon - idx);
  if (written.isEmpty() || !AllInSet(written, kSchemeChars) || GlobalSchemeList == nullptr) return false;
  if (lowerCase) {
    // A known scheme written in lower case shares the table's name instead of a copy.
    FScheme = GlobalSchemeList->GetSchemeByName(written);
    FSchemeStr = GlobalSchemeList->GetNameByScheme(FScheme);
    if (FSchemeStr != written) FSchemeStr = written.toString();
  } else {
    FSchemeStr = AsciiLowerCase(written.toString());
    FScheme = GlobalSchemeList->GetSchemeByName(FSchemeStr);
  }
  Include(TComponent::Scheme);
  idx = colon + 1;
  return true;
}

TURI::TAuthorityResult TURI::ParseAuthority(const QString& aText, qsizetype& idx) {
  if (idx + 2 >= aText.size() || aText[idx] != u'/' || aText[idx + 1] != u'/') return TAuthorityResult::Absent;
  const qsizetype start = idx + 2;
  qsizetype end = start;
  while (end < aText.size() && !kAuthorityTerminators.Contains(aText[end])) ++end;
  const QStringView authority = QStringView(aText).sliced(start, end - start);
  // "file:///path" and "http:///x": no authority, the path step takes the slashes. In
  // "file://C:/dir" the drive is the path's first segment, not a host with no port.
  const bool drive = FScheme == kSchemeFile && authority.size() == 2 && authority[0].isLetter() &&
                     authority[0].unicode() < 0x80 && authority[1] == u':';
  if (authority.isEmpty() || drive) return TAuthorityResult::Absent;

  QStringView rest = authority;
  const qsizetype at = authority.indexOf(u'@');
  if (at >= 0) {
    const QStringView userInfo = authority.first(at);
    const qsizetype colon = userInfo.indexOf(u':');
    const QStringView user = colon < 0 ? userInfo : userInfo.first(colon);
    if (user.isEmpty() || !AllInSet(user, kUserInfoChars)) return TAuthorityResult::Invalid;
    FUsername = user.toString();
    Include(TComponent::Username);
    if (colon >= 0) {
      const QStringView password = userInfo.sliced(colon + 1);
      if (password.isEmpty() || !AllInSet(password, kUserInfoChars)) return TAuthorityResult::Invalid;
      FPassword = password.toString();
      Include(TComponent::Password);
    }
    rest = authority.sliced(at + 1);
  }

  QStringView host = rest;
  QStringView port;
  if (rest.startsWith(u'[')) {
    const qsizetype close = rest.indexOf(u']');
    if (close >= 0) {
      host = rest.first(close + 1);
      if (close + 1 < rest.size() && rest[close + 1] == u':') port = rest.sliced(close + 2);
    }
  } else {
    const qsizetype colon = rest.indexOf(u':');
    if (colon >= 0) {
      host = rest.first(colon);
      port = rest.sliced(colon + 1);
    }
  }
  if (!ParseHost(host)) return TAuthorityResult::Invalid;
  // An empty port (RFC 3986 allows "host:") is the scheme's default port.
  if (!port.isEmpty()) {
    if (!AllInSet(port, kPortChars)) return TAuthorityResult::Invalid;
    qint64 value = 0;
    for (const QChar c : port) {
      value = value * 10 + (c.unicode() - u'0');
      if (value > std::numeric_limits<qint32>::max()) return TAuthorityResult::Invalid;
    }
    if (value >= 1 && value <= 65535) {
      FPort = static_cast<qint32>(value);
      Include(TComponent::Port);
    }
  }
  idx = end;
  return TAuthorityResult::Accepted;
}

bool TURI::ParseHost(QStringView aText) {
  if (FLabels) {
    FLabels->clear();
  } else {
    FLabels = std::make_unique<QStringList>();
  }
  FLabels->reserve(aText.count(u'.') + 1);
  bool refused = false;
  qsizetype start = 0;
  while (true) {
    const qsizetype dot = aText.indexOf(u'.', start);
    const qsizetype end = dot < 0 ? aText.size() : dot;
    if (!AddHostLabel(aText.sliced(start, end - start))) {
      refused = true;
      break;
    }
    if (dot < 0) break;
    start = dot + 1;
  }
  // A label the rules refuse spoils the whole host: leaving it out would name another
  // host ("attacker\uFDD0.bank.test" is not "bank.test").
  if (refused) FLabels->clear();
  if (FLabels->isEmpty()) {
    Exclude(TComponent::Host);
    return false;
  }
  Include(TComponent::Host);
  NormalizeIPv4();
  return true;
}

void TURI::NormalizeIPv4() {
  QStringList dotted;
  if (FLabels && ReadIPv4Number(*FLabels, dotted)) *FLabels = std::move(dotted);
}

bool TURI::AddHostLabel(QStringView aPiece) {
  if (aPiece.isEmpty()) return true;
  if (!LabelEscapesValid(aPiece)) return false;
  if (!HasNonASCII(aPiece)) {
    FLabels->append(PercentEncode(aPiece, kHostChars));
    return true;
  }
  QString normalized;
  QString ascii;
  if (!NormalizeNFKC(aPiece.toString(), normalized) || !LabelToASCII(normalized, ascii)) return false;
  if (ascii.isEmpty() || !CharsInSet(ascii, kHostChars)) return false;
  FLabels->append(ascii);
  return true;
}

void TURI::SplitPath(const QString& aText) {
  FSegments = std::make_unique<QStringList>();
  FRawPath = aText;
  if (aText.isEmpty()) return;
  FAbsPath = aText[0] == u'/';
  const QStringView text(aText);
  FSegments->reserve(text.count(u'/') + 1);
  qsizetype start = 0;
  while (true) {
    const qsizetype slash = text.indexOf(u'/', start);
    const QStringView piece = text.sliced(start, (slash < 0 ? text.size() : slash) - start);
    // Empty pieces collapse, except the one after the last "/": it keeps the "/" at the end.
    if (!piece.isEmpty() || slash < 0) {
      FSegments->append(piece.contains(u'%') ? PercentEncode(DecodeAll(piece), kSegmentEncodeChars)
                                             : PercentEncode(piece, kSegmentEncodeChars));
    }
    if (slash < 0) break;
    start = slash + 1;
  }
}

void TURI::RemoveDotSegments() {
  if (!FSegments) return;
  const auto isDot = [](const QString& aSegment) { return aSegment.size() == 1 && aSegment[0] == u'.'; };
  const auto isDotDot = [](const QString& aSegment) {
    return aSegment.size() == 2 && aSegment[0] == u'.' && aSegment[1] == u'.';
  };
  const auto isDots = [&](const QString& aSegment) { return isDot(aSegment) || isDotDot(aSegment); };
  if (std::none_of(FSegments->cbegin(), FSegments->cend(), isDots)) return;
  // In place: the kept segments move to the front of the list.
  QStringList& segments = *FSegments;
  segments.detach();
  qsizetype kept = 0;
  for (qsizetype i = 0; i < segments.size(); ++i) {
    if (isDot(segments[i])) continue;
    if (isDotDot(segments[i])) {
      if (kept > 0) --kept;
      continue;
    }
    if (kept != i) segments[kept] = std::move(segments[i]);
    ++kept;
  }
  segments.resize(kept);
}

void TURI::NormalizeLabels() {
  if (!HasHost() || !FLabels) return;
  // Read before writing: a list shared with the base of a merge is copied only when it changes.
  for (qsizetype i = 0; i < FLabels->size(); ++i) {
    if (FLabels->at(i).contains(u'%')) (*FLabels)[i] = PercentDecodeInSet(FLabels->at(i), kLabelDecodeChars);
  }
  NormalizeIPv4();
}

void TURI::UpdateHashes() {
  // The text is hashed as it is built, never made: most addresses never need it.
  TStringHasher hasher;
  AppendURI(hasher, true, false);
  FHash = hasher.Value();
  FSHA256Hash.clear();
  FHashedText.clear();
  FPendingSHA256 = TPendingSHA256::FromComponents;
}

void TURI::KeepHashedText() {
  if (FPendingSHA256 != TPendingSHA256::FromComponents) return;
  FHashedText = URI();
  FPendingSHA256 = TPendingSHA256::FromText;
}

const QString& TURI::SHA256Hash() const {
  if (FPendingSHA256 == TPendingSHA256::FromComponents) {
    FSHA256Hash = SHA256Text(URI());
  } else if (FPendingSHA256 == TPendingSHA256::FromText) {
    FSHA256Hash = SHA256Text(FHashedText);
    FHashedText.clear();
  }
  FPendingSHA256 = TPendingSHA256::None;
  return FSHA256Hash;
}

QString TURI::BuildURI(bool aWithFragment, bool aDecodedAuthority) const {
  // One buffer, sized once, and no temporary text per component.
  qsizetype size = FSchemeStr.size() + FUsername.size() + FPassword.size() + FQuery.size() + FFragment.size() + 16;
  if (FLabels) {
    for (const QString& label : *FLabels) size += label.size() + 1;
  }
  if (FScheme == kSchemeData) {
    size += FRawPath.size();
  } else if (FSegments) {
    for (const QString& segment : *FSegments) size += segment.size() + 1;
  }
  QString result;
  result.reserve(size);
  AppendURI(result, aWithFragment, aDecodedAuthority);
  return result;
}

template <typename TText>
void TURI::AppendURI(TText& aTarget, bool aWithFragment, bool aDecodedAuthority) const {
  if (HasScheme()) {
    aTarget += FSchemeStr;
    aTarget += u':';
  }
  if (HasHost()) {
    aTarget += QLatin1String("//");
    if (aDecodedAuthority) {
      aTarget += DecodedAuthority();
    } else {
      AppendAuthority(aTarget);
    }
  }
  if (HasPath()) AppendPath(aTarget);
  if (HasQuery()) {
    aTarget += u'?';
    AppendEscapedControls(aTarget, FQuery);
  }
  if (aWithFragment && HasFragment()) {
    aTarget += u'#';
    AppendEscapedControls(aTarget, FFragment);
  }
}

QString TURI::URI() const { return BuildURI(true, false); }

QString TURI::URI_NoFrag() const { return BuildURI(false, false); }

QString TURI::DecodedURI() const { return BuildURI(true, true); }

QString TURI::PartialURI() const {
  QString result;
  if (HasScheme()) result += FSchemeStr + u':';
  if (HasHost()) result += QLatin1String("//") + Authority() + u'/';
  return result;
}

QString TURI::Origin() const {
  QString result;
  if (HasScheme()) result += FSchemeStr + u':';
  if (HasHost()) result += QLatin1String("//") + Authority();
  return result;
}

QString TURI::CanonicalURI() const {
  QString result;
  if (HasScheme()) result += FSchemeStr + u':';
  if (HasHost()) result += QLatin1String("//") + CanonicalAuthority();
  if (HasPath()) result += Path();
  if (HasQuery()) result += u'?' + EscapeControls(FQuery);
  return result;
}

QString TURI::Authority() const {
  QString result;
  AppendAuthority(result);
  return result;
}

template <typename TText>
void TURI::AppendAuthority(TText& aTarget) const {
  if (!HasHost()) return;
  if (HasUsername()) {
    aTarget += FUsername;
    if (HasPassword()) {
      aTarget += u':';
      aTarget += FPassword;
    }
    aTarget += u'@';
  }
  if (FLabels) {
    for (qsizetype i = 0; i < FLabels->size(); ++i) {
      if (i > 0) aTarget += u'.';
      aTarget += FLabels->at(i);
    }
  }
  if (HasPort()) {
    aTarget += u':';
    AppendPort(aTarget, FPort);
  }
}

QString TURI::DecodedAuthority() const {
  if (!HasHost()) return {};
  QString result;
  if (HasUsername()) {
    result += DisplayDecode(FUsername);
    if (HasPassword()) result += u':' + DisplayDecode(FPassword);
    result += u'@';
  }
  result += DecodedHost();
  if (HasPort()) result += u':' + QString::number(FPort);
  return result;
}

QString TURI::CanonicalAuthority() const { return AsciiLowerCase(Host()); }

QString TURI::Host() const {
  if (!HasHost() || !FLabels) return {};
  return FLabels->join(u'.');
}

QString TURI::DecodedHost() const {
  if (!HasHost() || !FLabels) return {};
  QStringList decoded;
  decoded.reserve(FLabels->size());
  for (const QString& label : *FLabels) {
    if (!SameTextAscii(QStringView(label).left(4), u"xn--")) {
      decoded.append(label);
      continue;
    }
    QString unicode;
    decoded.append(LabelToUnicode(label, unicode) ? unicode : DisplayDecode(label));
  }
  return decoded.join(u'.');
}

QString TURI::DecodedUsername() const { return HasUsername() ? PercentDecode(FUsername) : QString(); }

QString TURI::DecodedPassword() const { return HasPassword() ? PercentDecode(FPassword) : QString(); }

void TURI::SetScheme(qint32 aValue) {
  KeepHashedText();
  FScheme = aValue;
  FSchemeStr = GlobalSchemeList != nullptr ? GlobalSchemeList->GetNameByScheme(aValue) : QString();
  Include(TComponent::Scheme);
}

void TURI::SetUsername(const QString& aValue) {
  KeepHashedText();
  FUsername = PercentEncode(DecodeAll(aValue), kUserInfoChars);
  Include(TComponent::Username);
}

void TURI::SetPassword(const QString& aValue) {
  KeepHashedText();
  FPassword = PercentEncode(DecodeAll(aValue), kUserInfoChars);
  Include(TComponent::Password);
}

void TURI::SetHost(const QString& aValue) {
  KeepHashedText();
  ParseHost(aValue);
}

void TURI::SetPort(qint32 aValue) {
  if (aValue < 1 || aValue > 65535) return;
  KeepHashedText();
  FPort = aValue;
  Include(TComponent::Port);
}

void TURI::SetSegments(const QStringList* aValue) {
  KeepHashedText();
  FSegments = std::make_unique<QStringList>(aValue != nullptr ? *aValue : QStringList());
  Include(TComponent::Path);
}

QString TURI::Path() const {
  // A "data:" payload is not a path of segments: it keeps every character as given.
  if (FScheme == kSchemeData) return EscapeControls(FRawPath);
  QString result;
  AppendPath(result);
  return result;
}

template <typename TText>
void TURI::AppendPath(TText& aTarget) const {
  if (FScheme == kSchemeData) {
    AppendEscapedControls(aTarget, FRawPath);
    return;
  }
  if (FAbsPath) aTarget += u'/';
  if (!FSegments) return;
  for (qsizetype i = 0; i < FSegments->size(); ++i) {
    if (i > 0) aTarget += u'/';
    aTarget += FSegments->at(i);
  }
}

void TURI::SetPath(const QString& aValue) {
  KeepHashedText();
  SplitPath(aValue);
  Include(TComponent::Path);
}

QString TURI::DecodedPath() const { return PercentDecode(Path()); }

QString TURI::FolderPath() const {
  QString result = FAbsPath ? QStringLiteral("/") : QString();
  if (FSegments && FSegments->size() > 1) result += FSegments->first(FSegments->size() - 1).join(u'/');
  return result;
}

QString TURI::DecodedFolderPath() const { return PercentDecode(FolderPath()); }

QString TURI::FilePath() const {
  // Our file paths use "/" as the address does, and the root "/" is part of the path.
  if (FScheme != kSchemeFile) return {};
  QString result = FAbsPath ? QStringLiteral("/") : QString();
  for (qsizetype i = 0; FSegments && i < FSegments->size(); ++i) {
    const QString name = DecodeAll(FSegments->at(i));
    // An escaped "/" or NUL is part of a name, which no local file can have: such an
    // address names no file (and must not climb out of its folder or lose its end).
    if (name.contains(u'/') || name.contains(QChar(0))) return {};
    if (i > 0) result += u'/';
    result += name;
  }
  return result;
}

void TURI::SetFilePath(const QString& aValue) {
  const QString encoded = PercentEncode(aValue, kFilePathChars);
  SetURI((encoded.startsWith(u'/') ? QStringLiteral("file://") : QStringLiteral("file:///")) + encoded);
}

QString TURI::FileName() const {
  if (!FSegments || FSegments->isEmpty()) return {};
  return PercentDecode(FSegments->last());
}

bool TURI::IsComplete() const {
  return HasScheme() && (HasHost() || (FScheme == kSchemeData && HasPath()));
}

bool TURI::IsCompleteMailTo() const { return HasScheme() && FScheme == kSchemeMailTo && HasPath(); }

bool TURI::IsIPv4() const {
  // The parse stores every number form as four decimal labels; a host of four labels
  // that the resolver would not read as a number ("09.1.1.1") is a name.
  QStringList dotted;
  return HasHost() && FLabels && FLabels->size() == 4 && ReadIPv4Number(*FLabels, dotted);
}

qint32 TURI::RealPort() const {
  if (HasPort()) return FPort;
  return GlobalSchemeList != nullptr ? GlobalSchemeList->GetDefaultPort(FScheme) : 0;
}

QString TURI::GetDecodedSegment(int idx) const {
  if (!FSegments || idx < 0 || idx >= FSegments->size()) return {};
  return PercentDecode(FSegments->at(idx));
}

bool TURI::GetDecodedQuery(QStringList* aRsltQryNames, QStringList* aRsltQryValues) const {
  if (FQuery.isEmpty() || aRsltQryNames == nullptr || aRsltQryValues == nullptr) return false;
  QString query = FQuery;
  query.replace(u'&', u'\r');
  aRsltQryNames->clear();
  aRsltQryValues->clear();
  for (const QString& line : SplitLines(query)) {
    const qsizetype equals = line.indexOf(u'=');
    aRsltQryNames->append(PercentDecode(equals < 0 ? line : line.left(equals)));
    aRsltQryValues->append(equals < 0 ? QString() : PercentDecode(line.mid(equals + 1)));
  }
  return !aRsltQryNames->isEmpty();
}

void TURI::MergeBaseURI(const TURI* aBaseURI) {
  if (aBaseURI == nullptr || FScheme == kSchemeData || aBaseURI->FScheme == kSchemeData) return;
  // An address whose authority was refused stays refused: with the base's host it
  // would keep nothing of what was written but could take the page's own server.
  if (FInvalid || aBaseURI->FInvalid) return;
  // By name: every scheme the table does not know shares one id, and its text is
  // only in the base ("custom-scheme:" must not become ":").
  if (!HasScheme()) {
    if (aBaseURI->HasScheme()) {
      FScheme = aBaseURI->FScheme;
      FSchemeStr = aBaseURI->FSchemeStr;
      Include(TComponent::Scheme);
    }
  } else if (aBaseURI->HasScheme() && aBaseURI->FSchemeStr != FSchemeStr) {
    return;
  }
  // The merge ends with hashes of its own: the text before it need not be kept.
  FPendingSHA256 = TPendingSHA256::None;
  if (!HasHost()) {
    if (aBaseURI->HasUsername()) SetUsername(aBaseURI->FUsername);
    if (aBaseURI->HasPassword()) SetPassword(aBaseURI->FPassword);
    if (aBaseURI->HasPort()) SetPort(aBaseURI->FPort);
    if (aBaseURI->HasHost() && aBaseURI->FLabels && LabelsReadBackUnchanged(*aBaseURI->FLabels)) {
      // What parsing the base's host text again would give, without the text.
      FLabels = std::make_unique<QStringList>(*aBaseURI->FLabels);
      Include(TComponent::Host);
      NormalizeIPv4();
    } else {
      SetHost(aBaseURI->Host());
    }
    if (aBaseURI->HasPath() && aBaseURI->FSegments) {
      if (!HasPath()) {
        SetSegments(aBaseURI->FSegments.get());
        FAbsPath = aBaseURI->FAbsPath;
        FRawPath = aBaseURI->FRawPath;
      } else if (FAbsPath) {
        FRawPath = aBaseURI->FRawPath;
      } else {
        const QStringList& base = *aBaseURI->FSegments;
        const bool ownSegments = FSegments && !FSegments->isEmpty();
        // A bare fragment stays on the base's own document; anything else replaces
        // its last segment.
        qsizetype taken = base.size();
        if ((ownSegments || !HasFragment()) && taken > 0) --taken;
        QStringList merged;
        merged.reserve(taken + (FSegments ? FSegments->size() : 0));
        for (qsizetype i = 0; i < taken; ++i) merged.append(base.at(i));
        if (FSegments) {
          merged.append(std::move(*FSegments));
          *FSegments = std::move(merged);
        } else {
          FSegments = std::make_unique<QStringList>(std::move(merged));
        }
        Include(TComponent::Path);
        FAbsPath = true;
        FRawPath.clear();
      }
    } else if (HasPath()) {
      FAbsPath = true;
    }
  }
  RemoveDotSegments();
  NormalizeLabels();
  UpdateHashes();
}

void TURI::Fix(qint32 aDefaultScheme, bool aAddComLabel) {
  if (FInvalid) return;
  KeepHashedText();
  // "localhost:8080" parses as an unknown scheme with the port for a path: what was
  // typed is a host and a port.
  qint32 typedPort = 0;
  QString pathAfterPort;
  if (HasScheme() && FScheme == kSchemeUnknown && !HasHost() && HasPath() &&
      SplitTypedPort(FRawPath, typedPort, pathAfterPort) && ParseHost(FSchemeStr)) {
    SetScheme(aDefaultScheme);
    SetPort(typedPort);
    SplitPath(pathAfterPort);
    FAbsPath = true;
  }
  if (!HasScheme()) SetScheme(aDefaultScheme);
  if (FScheme != kSchemeAbout && FScheme != kSchemeChrome && !HasHost() && HasPath() && FSegments &&
      !FSegments->isEmpty()) {
    SetHost(PercentDecode(FSegments->first()));
    FAbsPath = true;
    FSegments->removeFirst();
  }
  // Only a bare word is completed ("intranet" to "intranet.com"): a name with a dot, a
  // port, an IP literal or number, or localhost is taken as typed.
  if (aAddComLabel && HasHost() && !HasPort() && FLabels && FLabels->size() == 1) {
    const QString label = PercentDecode(FLabels->first());
    const bool number = CharsInSet(label, kPortChars);
    if (!number && !label.startsWith(u'[') && !SameTextAscii(label, u"localhost") && !SameTextAscii(label, u"com")) {
      FLabels->append(QStringLiteral("com"));
    }
  }
}

bool TURI::SameConnectionData(const TURI* aURI) const {
  if (aURI == nullptr) return false;
  return FScheme == aURI->FScheme && Host() == aURI->Host() && FUsername == aURI->FUsername &&
         FPassword == aURI->FPassword && RealPort() == aURI->RealPort();
}

bool TURI::SameConnectionData(const QString& aURI) const {
  TURI other;
  other.SetURI(aURI);
  return SameConnectionData(&other);
}

void TURI::AppendToQuery(const QString& aPairs) {
  if (aPairs.isEmpty()) return;
  KeepHashedText();
  if (HasQuery()) {
    FQuery += u'&' + aPairs;
  } else {
    FQuery = aPairs;
    Include(TComponent::Query);
  }
}

void TURI::AddQuery(const TFormDataSetList* aFormDataSetList, int aCodePage) {
  if (aFormDataSetList == nullptr || aFormDataSetList->Count() == 0) return;
  QString joined;
  for (int i = 0; i < aFormDataSetList->Count(); ++i) {
    const TFormDataSetItem* item = (*aFormDataSetList)[i];
    // A hole in the list spoils the whole set.
    if (item == nullptr) return;
    const QString value = item->ValueType == kFormDataFileValue ? FileNamePart(item->Value) : item->Value;
    if (i > 0) joined += u'&';
    joined += FormEncode(item->Name, aCodePage) + u'=' + FormEncode(value, aCodePage);
  }
  AppendToQuery(joined);
}

void TURI::AddQuery(const QString& aName, const QString& aValue, int aCodePage) {
  if (aName.isEmpty() || aValue.isEmpty()) return;
  AppendToQuery(FormEncode(aName, aCodePage) + u'=' + FormEncode(aValue, aCodePage));
}

void TURI::AddSegment(const QString& aSegment) {
  KeepHashedText();
  if (!FSegments) FSegments = std::make_unique<QStringList>();
  if (FSegments->isEmpty() && !aSegment.isEmpty()) FAbsPath = true;
  FRawPath += u'/' + aSegment;
  FSegments->append(PercentEncode(DecodeAll(aSegment), kSegmentChars));
  Include(TComponent::Path);
}

bool TURI::HashedExpressions(QStringList* aURIs, QStringList* aHashes) const {
  const QString host = Host();
  if (aURIs == nullptr || host.isEmpty()) return false;

  QStringList hosts;
  hosts.append(AsciiLowerCase(host));
  if (!IsIPv4() && FLabels) {
    for (qsizetype n = 5; n >= 2; --n) {
      const qsizetype count = qMin(n, FLabels->size());
      const QString suffix = AsciiLowerCase(FLabels->last(count).join(u'.'));
      if (!suffix.isEmpty()) AppendUnique(hosts, suffix);
    }
  }

  QStringList paths;
  if (HasPath()) {
    const QString path = Path();
    if (HasQuery()) paths.append(path + u'?' + FQuery);
    AppendUnique(paths, path);
    const qsizetype segmentCount = FSegments ? FSegments->size() : 0;
    for (qsizetype i = 0; i <= 3; ++i) {
      QString prefix = QStringLiteral("/");
      const qsizetype taken = qMin(i, segmentCount);
      for (qsizetype s = 0; s < taken; ++s) {
        prefix += FSegments->at(s);
        if (s + 1 < segmentCount) prefix += u'/';
      }
      AppendUnique(paths, prefix);
    }
  } else {
    if (HasQuery()) paths.append(QLatin1String("/?") + FQuery);
    paths.append(QStringLiteral("/"));
  }

  for (const QString& hostExpression : hosts) {
    for (const QString& pathExpression : paths) {
      const QString expression = hostExpression + pathExpression;
      if (!expression.isEmpty()) AppendUnique(*aURIs, expression);
    }
  }
  if (aHashes == nullptr) return false;
  for (const QString& expression : *aURIs) aHashes->append(SHA256Text(expression));
  return !aURIs->isEmpty();
}
