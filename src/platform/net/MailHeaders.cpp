#include "platform/net/MailHeaders.h"

// GLib names struct members "signals", which Qt's keyword macro would rewrite.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <mutex>

namespace net {

namespace {

// GMime's tables are set up once for the process, before the first call.
void EnsureGMime() {
  static std::once_flag Once;
  std::call_once(Once, [] { g_mime_init(); });
}

// A header value as GMime reads it: one line, no NUL.
QByteArray Unfolded(const QByteArray& aValue) {
  QByteArray Line = aValue;
  Line.replace('\0', ' ');
  Line.replace("\r\n", " ");
  Line.replace('\r', ' ');
  Line.replace('\n', ' ');
  return Line;
}

QString FromGMimeText(const char* aText) {
  if (aText == nullptr) return {};
  const QByteArray Bytes(aText);
  const QString Text = QString::fromUtf8(Bytes);
  // GMime gives UTF-8; raw bytes it could not convert come through as they were.
  return Text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(Bytes) : Text;
}

}  // namespace

QString DecodeMailHeader(const QByteArray& aValue) {
  EnsureGMime();
  const QByteArray Line = Unfolded(aValue);
  char* Decoded = g_mime_utils_header_decode_text(nullptr, Line.constData());
  const QString Text = FromGMimeText(Decoded);
  g_free(Decoded);
  return Text.trimmed();
}

bool ParseMailbox(const QByteArray& aValue, QString& aName, QString& aAddress) {
  aName.clear();
  aAddress.clear();
  EnsureGMime();
  const QByteArray Line = Unfolded(aValue);
  InternetAddressList* List = internet_address_list_parse(nullptr, Line.constData());
  if (List == nullptr) return false;
  bool Found = false;
  // The first mailbox, also inside a group.
  for (int I = 0; !Found && I < internet_address_list_length(List); ++I) {
    InternetAddress* Address = internet_address_list_get_address(List, I);
    InternetAddressList* Members = nullptr;
    if (INTERNET_ADDRESS_IS_GROUP(Address)) {
      Members = internet_address_group_get_members(INTERNET_ADDRESS_GROUP(Address));
      Address = Members != nullptr && internet_address_list_length(Members) > 0
                    ? internet_address_list_get_address(Members, 0)
                    : nullptr;
    }
    if (Address == nullptr || !INTERNET_ADDRESS_IS_MAILBOX(Address)) continue;
    aName = FromGMimeText(internet_address_get_name(Address)).trimmed();
    aAddress = FromGMimeText(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(Address))).trimmed();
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
  const qint64 Seconds = g_date_time_to_unix(Moment);
  g_date_time_unref(Moment);
  return QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC);
}

}  // namespace net
