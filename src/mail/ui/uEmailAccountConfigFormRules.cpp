/*
 * Translates between what the port boxes and authentication lists show and what is stored. The
 * functions keep no state and can be called in any order. PortToStore is the stricter reader of a
 * box: it takes digits only, while PortTextValue, and PortTextValid through it, also accept a
 * sign.
 */
#include "mail/ui/uEmailAccountConfigFormRules.h"

#include "foundation/uEmailConfig.h"

namespace emailcfg {

namespace {
constexpr int kPortMax = 65535;
// A longer run of digits could overflow before it is compared.
constexpr int kPortTextLimit = 10;
}  // namespace

int IncomingDefaultPort(int aTypeIndex, int aTlsIndex) {
  const bool Ssl = aTlsIndex == kTlsSSL;
  if (aTypeIndex == kTypeIMAP) return Ssl ? 993 : 143;
  if (aTypeIndex == kTypePOP3) return Ssl ? 995 : 110;
  return 110;
}

int OutgoingDefaultPort(int aTlsIndex) { return aTlsIndex == kTlsSSL ? 465 : 25; }

int PortToStore(const QString& aText, int aDefault) {
  if (aText.isEmpty() || aText.size() >= kPortTextLimit) return aDefault;
  for (const QChar C : aText)
    if (C < u'0' || C > u'9') return aDefault;
  // At most nine digits get here, so the number fits an int; 0 and 70000 still end as aDefault.
  const int Port = aText.toInt();
  return Port >= 1 && Port <= kPortMax ? Port : aDefault;
}

int PortTextValue(const QString& aText) {
  bool IsNumber = false;
  const qlonglong Value = aText.toLongLong(&IsNumber);
  // toLongLong skips blanks around a number, so the comparison with the trimmed text is what turns
  // away " 25".
  if (!IsNumber || aText.trimmed() != aText) return 0;
  // The bounds lie one step outside the port range: 65536 comes back as it is, 65537 as 0.
  return Value >= -kPortMax - 1 && Value <= kPortMax + 1 ? static_cast<int>(Value) : 0;
}

bool PortTextValid(const QString& aText) {
  const int Port = PortTextValue(aText);
  return Port >= 1 && Port <= kPortMax;
}

int ImapIndexOfSecAuth(int aCode) {
  if (aCode == EMAIL_SECAUTH_CRAM_MD5) return 1;
  if (aCode == EMAIL_SECAUTH_LOGIN) return 2;
  return 0;
}

// Index 1 gives 2 and index 2 gives 3; index 0 and -1 for no selection both give 0.
int SecAuthOfImapIndex(int aIndex) { return aIndex > 0 ? aIndex + 1 : 0; }

int OutgoingIndexOfSecAuth(int aCode) {
  switch (aCode) {
    case EMAIL_SECAUTH_NONE: return 0;
    case EMAIL_SECAUTH_USER_PASSWORD: return 1;
    case EMAIL_SECAUTH_CRAM_MD5: return 2;
    case EMAIL_SECAUTH_LOGIN: return 3;
    default: return -1;
  }
}

int SecAuthOfOutgoingIndex(int aIndex, int aFallback) {
  switch (aIndex) {
    case 0: return EMAIL_SECAUTH_NONE;
    case 1: return EMAIL_SECAUTH_USER_PASSWORD;
    case 2: return EMAIL_SECAUTH_CRAM_MD5;
    case 3: return EMAIL_SECAUTH_LOGIN;
    default: return aFallback;
  }
}

}  // namespace emailcfg
