#include "platform/runtimes/chromium/data/uCefUrl.h"

#include <QMimeDatabase>
#include <QStringDecoder>
#include <QUrl>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

// Schemes whose URLs always have a host and a path ("/" at least).
bool IsStandardScheme(const QString& aScheme) {
  static const QStringList standard = {"http", "https", "ftp", "ws", "wss", "file"};
  return standard.contains(aScheme);
}

std::optional<QUrl> ParsedUrl(const QString& aText) {
  if (aText.isEmpty() || aText.size() > CMaxUrlLength) return std::nullopt;
  QUrl url(aText, QUrl::StrictMode);
  if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
  if (IsStandardScheme(url.scheme()) && url.scheme() != "file" && url.host().isEmpty()) return std::nullopt;
  if (IsStandardScheme(url.scheme()) && url.path().isEmpty()) url.setPath("/");
  return url;
}

QString Origin(const QUrl& aUrl) {
  if (!IsStandardScheme(aUrl.scheme()) || aUrl.host().isEmpty()) return {};
  QString origin = aUrl.scheme() + "://" + aUrl.host(QUrl::FullyEncoded);
  if (aUrl.port() != -1) origin += ':' + QString::number(aUrl.port());
  return origin + '/';
}

void FillParts(const QUrl& aUrl, cef_urlparts_t* aParts) {
  AssignString(&aParts->url, aUrl.toString(QUrl::FullyEncoded));
  AssignString(&aParts->scheme, aUrl.scheme());
  AssignString(&aParts->username, aUrl.userName(QUrl::FullyEncoded));
  AssignString(&aParts->password, aUrl.password(QUrl::FullyEncoded));
  AssignString(&aParts->host, aUrl.host(QUrl::FullyEncoded));
  AssignString(&aParts->port, aUrl.port() != -1 ? QString::number(aUrl.port()) : QString());
  AssignString(&aParts->origin, Origin(aUrl));
  AssignString(&aParts->path, aUrl.path(QUrl::FullyEncoded));
  AssignString(&aParts->query, aUrl.query(QUrl::FullyEncoded));
  AssignString(&aParts->fragment, aUrl.fragment(QUrl::FullyEncoded));
}

int HexDigit(char16_t aChar) {
  if (aChar >= u'0' && aChar <= u'9') return aChar - u'0';
  if (aChar >= u'a' && aChar <= u'f') return aChar - u'a' + 10;
  if (aChar >= u'A' && aChar <= u'F') return aChar - u'A' + 10;
  return -1;
}

// Whether an escaped byte decodes under aRules.
bool Decodes(unsigned char aByte, int aRules) {
  if (aByte < 0x20 || aByte == 0x7f) return false;  // control characters stay escaped
  if (aByte == ' ') return (aRules & UU_SPACES) != 0;
  if (aByte == '/' || aByte == '\\') return (aRules & UU_PATH_SEPARATORS) != 0;
  if (QByteArrayView("#$&+,:;=?@").contains(static_cast<char>(aByte))) {
    return (aRules & UU_URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS) != 0;
  }
  return true;
}

// Extensions and media type names are short printable ASCII: anything else is no
// name, and Qt's database mishandles some of it (a NUL inside a name crashes its
// glob matching).
bool IsPlainName(const QString& aName) {
  constexpr qsizetype CMaxNameLength = 255;
  if (aName.isEmpty() || aName.size() > CMaxNameLength) return false;
  return std::all_of(aName.cbegin(), aName.cend(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

}  // namespace

std::optional<QString> UriDecode(const QString& aText, bool aUtf8, int aRules) {
  if (aRules == UU_NONE) return aText;
  QString text;
  text.reserve(aText.size());
  QByteArray pending;  // decoded bytes of a run of escapes
  bool faulty = false;
  auto flush = [&] {
    if (pending.isEmpty()) return;
    if (aUtf8) {
      QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      text += decoder(pending);
      faulty = faulty || decoder.hasError();
    } else {
      text += QString::fromLatin1(pending);
    }
    pending.clear();
  };
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const char16_t c = aText[i].unicode();
    if (c == u'%' && i + 2 < aText.size()) {
      const int high = HexDigit(aText[i + 1].unicode());
      const int low = HexDigit(aText[i + 2].unicode());
      if (high >= 0 && low >= 0 && Decodes(static_cast<unsigned char>(high * 16 + low), aRules)) {
        pending += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    flush();
    text += c == u'+' && (aRules & UU_REPLACE_PLUS_WITH_SPACE) != 0 ? QChar(u' ') : QChar(c);
  }
  flush();
  if (faulty) return std::nullopt;
  return text;
}

std::optional<QByteArray> Base64Decode(const QString& aText) {
  if (aText.isEmpty()) return std::nullopt;
  for (const QChar c : aText) {
    if (c.unicode() > 0x7f) return std::nullopt;
  }
  const auto result = QByteArray::fromBase64Encoding(aText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return *result;
}

}  // namespace cef

CEF_EXPORT int cef_parse_url(const cef_string_t* url, cef_urlparts_t* parts) {
  if (parts == nullptr) return 0;
  const auto parsed = cef::ParsedUrl(cef::ToQString(url));
  if (!parsed) return 0;
  cef::FillParts(*parsed, parts);
  return 1;
}

CEF_EXPORT int cef_create_url(const cef_urlparts_t* parts, cef_string_t* url) {
  if (parts == nullptr || url == nullptr) return 0;
  const QString whole = cef::ToQString(&parts->url);
  if (!whole.isEmpty()) {
    const auto parsed = cef::ParsedUrl(whole);
    if (!parsed) return 0;
    cef::AssignString(url, parsed->toString(QUrl::FullyEncoded));
    return 1;
  }
  QUrl built;
  built.setScheme(cef::ToQString(&parts->scheme));
  built.setUserName(cef::ToQString(&parts->username));
  built.setPassword(cef::ToQString(&parts->password));
  built.setHost(cef::ToQString(&parts->host));
  const QString port = cef::ToQString(&parts->port);
  if (!port.isEmpty()) {
    bool ok = false;
    const int number = port.toInt(&ok);
    if (!ok || number < 0 || number > 65535) return 0;
    built.setPort(number);
  }
  built.setPath(cef::ToQString(&parts->path));
  const QString query = cef::ToQString(&parts->query);
  if (!query.isEmpty()) built.setQuery(query);
  const QString fragment = cef::ToQString(&parts->fragment);
  if (!fragment.isEmpty()) built.setFragment(fragment);
  const auto parsed = cef::ParsedUrl(built.toString(QUrl::FullyEncoded));
  if (!parsed) return 0;
  cef::AssignString(url, parsed->toString(QUrl::FullyEncoded));
  return 1;
}

CEF_EXPORT cef_string_userfree_t cef_format_url_for_security_display(const cef_string_t* origin_url) {
  const auto parsed = cef::ParsedUrl(cef::ToQString(origin_url));
  if (!parsed) return cef::NewUserFree(QString());
  // What decides trust is the scheme, host and port: the rest is left out.
  if (parsed->host().isEmpty()) return cef::NewUserFree(parsed->toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo));
  QString shown = parsed->scheme() + "://" + parsed->host(QUrl::FullyEncoded);
  if (parsed->port() != -1) shown += ':' + QString::number(parsed->port());
  return cef::NewUserFree(shown);
}

CEF_EXPORT cef_string_userfree_t cef_get_mime_type(const cef_string_t* extension) {
  QString suffix = cef::ToQString(extension);
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  if (!cef::IsPlainName(suffix) || suffix.contains('/')) return nullptr;
  const QMimeType type = QMimeDatabase().mimeTypeForFile("file." + suffix, QMimeDatabase::MatchExtension);
  if (!type.isValid() || type.isDefault()) return nullptr;
  return cef::NewUserFree(type.name());
}

CEF_EXPORT void cef_get_extensions_for_mime_type(const cef_string_t* mime_type, cef_string_list_t extensions) {
  if (extensions == nullptr) return;
  const QString name = cef::ToQString(mime_type);
  if (!cef::IsPlainName(name)) return;
  const QMimeType type = QMimeDatabase().mimeTypeForName(name);
  if (type.isValid()) extensions->FItems += type.suffixes();
}

// Larger inputs are refused rather than tripled in memory.
constexpr size_t CMaxEncodedSize = size_t{256} * 1024 * 1024;

CEF_EXPORT cef_string_userfree_t cef_base64encode(const void* data, size_t data_size) {
  if (data == nullptr || data_size == 0 || data_size > CMaxEncodedSize) return cef::NewUserFree(QString());
  const QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(data), static_cast<qsizetype>(data_size));
  return cef::NewUserFree(QString::fromLatin1(bytes.toBase64()));
}

CEF_EXPORT cef_binary_value_t* cef_base64decode(const cef_string_t* data) {
  const auto bytes = cef::Base64Decode(cef::ToQString(data));
  if (!bytes || bytes->isEmpty()) return nullptr;
  return cef_binary_value_create(bytes->constData(), static_cast<size_t>(bytes->size()));
}

CEF_EXPORT cef_string_userfree_t cef_uriencode(const cef_string_t* text, int use_plus) {
  const QString source = cef::ToQString(text);
  if (source.size() > static_cast<qsizetype>(CMaxEncodedSize)) return cef::NewUserFree(QString());
  QByteArray encoded = QUrl::toPercentEncoding(source, "!*'()");
  if (use_plus) encoded.replace("%20", "+");
  return cef::NewUserFree(QString::fromLatin1(encoded));
}

CEF_EXPORT cef_string_userfree_t cef_uridecode(const cef_string_t* text, int convert_to_utf8,
                                                cef_uri_unescape_rule_t unescape_rule) {
  const QString source = cef::ToQString(text);
  const auto decoded = cef::UriDecode(source, convert_to_utf8 != 0, unescape_rule);
  // Bytes that are no UTF-8 stay as they came, escaped.
  return cef::NewUserFree(decoded ? *decoded : source);
}
