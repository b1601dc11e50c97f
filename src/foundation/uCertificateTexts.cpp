/*
 * Turns certificate status numbers into translated texts through constant tables of slot numbers.
 * The trust, verify and information statuses are each compared as a whole number and give at most
 * one text, which GetCertWarningText joins into a question. The Chromium status is instead tested
 * bit by bit and can give several lines. Slot fetches the texts at each call, so none are kept
 * here.
 */
#include "foundation/uCertificateTexts.h"

#include "foundation/uCertTrustStatus.h"
#include "i18n/uTranslations.h"

namespace {

struct TBitSlot {
  quint32 Bit;
  int Slot;
};

// The slots were numbered as the texts were written, not in bit order.
constexpr TBitSlot kTrustErrorSlots[] = {
    {CERT_TRUST_IS_NOT_TIME_VALID, 1070},
    {CERT_TRUST_IS_REVOKED, 1071},
    {CERT_TRUST_IS_NOT_SIGNATURE_VALID, 1072},
    {CERT_TRUST_IS_NOT_VALID_FOR_USAGE, 1073},
    {CERT_TRUST_IS_UNTRUSTED_ROOT, 1074},
    {CERT_TRUST_REVOCATION_STATUS_UNKNOWN, 1075},
    {CERT_TRUST_IS_CYCLIC, 1076},
    {CERT_TRUST_INVALID_EXTENSION, 1077},
    {CERT_TRUST_INVALID_POLICY_CONSTRAINTS, 1078},
    {CERT_TRUST_INVALID_BASIC_CONSTRAINTS, 1079},
    {CERT_TRUST_INVALID_NAME_CONSTRAINTS, 1080},
    {CERT_TRUST_HAS_NOT_SUPPORTED_NAME_CONSTRAINT, 1081},
    {CERT_TRUST_HAS_NOT_DEFINED_NAME_CONSTRAINT, 1082},
    {CERT_TRUST_HAS_NOT_PERMITTED_NAME_CONSTRAINT, 1083},
    {CERT_TRUST_HAS_EXCLUDED_NAME_CONSTRAINT, 1084},
    {CERT_TRUST_IS_PARTIAL_CHAIN, 1090},
    {CERT_TRUST_CTL_IS_NOT_TIME_VALID, 1091},
    {CERT_TRUST_CTL_IS_NOT_SIGNATURE_VALID, 1092},
    {CERT_TRUST_CTL_IS_NOT_VALID_FOR_USAGE, 1093},
    {CERT_TRUST_HAS_WEAK_SIGNATURE, 1089},
    {CERT_TRUST_IS_OFFLINE_REVOCATION, 1085},
    {CERT_TRUST_NO_ISSUANCE_CHAIN_POLICY, 1086},
    {CERT_TRUST_IS_EXPLICIT_DISTRUST, 1087},
    {CERT_TRUST_HAS_NOT_SUPPORTED_CRITICAL_EXT, 1088},
};

constexpr int kSelfSignedSlot = 1094;
constexpr int kNotLoadedSlot = 1095;
constexpr int kStoreNotCreatedSlot = 1096;
constexpr int kHostMismatchSlot = 1097;
constexpr int kCertificateProblemSlot = 6;
constexpr int kContinueQuestionSlot = 7;

// The rows are walked from first to last, so their order is the order of the lines shown.
struct TCEFStatusSlots {
  int Bit;
  int TitleSlot;
  int DescriptionSlot;  // 0: the line is the title alone
};

// Bits 0x8 and 0x200 and the information bits from 0x10000 up say nothing the
// user could act on, so they have no line.
constexpr TCEFStatusSlots kCEFStatusSlots[] = {
    {0x1, 1434, 1527},  {0x2, 1435, 1528},    {0x4, 1436, 1529},    {0x10, 1437, 1531},  {0x20, 1438, 1532},
    {0x40, 1439, 1533}, {0x80, 1440, 1534},   {0x100, 1441, 1535},  {0x400, 1442, 1536}, {0x800, 1443, 1537},
    {0x2000, 1444, 0},  {0x4000, 1445, 1538}, {0x8000, 1446, 1539},
};
constexpr int kCEFUnknownErrorSlot = 1379;

const QString kLineBreak = QStringLiteral("\r\n");

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

QString GetCertTrustErrorText(quint32 aErrorStatus) {
  for (const TBitSlot& Row : kTrustErrorSlots) {
    // Equality, not a bit test: 0x1 finds slot 1070, while 0x5 matches no row and gives an empty
    // text.
    if (Row.Bit == aErrorStatus) return Slot(Row.Slot);
  }
  return {};
}

QString GetCertVerifyErrorText(quint32 aCustomError) {
  switch (aCustomError) {
    case CERT_VERIFY_NOT_LOADED:
      return Slot(kNotLoadedSlot);
    case CERT_VERIFY_STORE_NOT_CREATED:
      return Slot(kStoreNotCreatedSlot);
    case CERT_VERIFY_HOST_MISMATCH:
      return Slot(kHostMismatchSlot);
    default:
      return {};
  }
}

// Information bits need their own lookup because the numbers overlap: 0x8 means self-signed here
// but an invalid signature among the error bits.
QString GetCertInfoStatusText(quint32 aInfoStatus) {
  return aInfoStatus == CERT_TRUST_IS_SELF_SIGNED ? Slot(kSelfSignedSlot) : QString();
}

// The reasons come in a fixed order: verify status, trust error, self-signed. For a host mismatch
// alone (0, 0, 3) the text is slot 6, an empty line, slot 1097, an empty line and slot 7.
QString GetCertWarningText(quint32 aErrorStatus, quint32 aInfoStatus, quint32 aCustomError) {
  QString Text = Slot(kCertificateProblemSlot) + kLineBreak + kLineBreak;
  for (const QString& Reason : {GetCertVerifyErrorText(aCustomError), GetCertTrustErrorText(aErrorStatus),
                                GetCertInfoStatusText(aInfoStatus)}) {
    if (!Reason.isEmpty()) Text += Reason + kLineBreak;
  }
  return Text + kLineBreak + Slot(kContinueQuestionSlot);
}

// A status of 0x6 appends the lines of 0x2 and 0x4. Lines already in aLines stay, which is why
// Known, and not an empty list, tells whether a row matched.
void GetCEFCertStatusLines(int aCertStatus, QStringList& aLines) {
  bool Known = false;
  for (const TCEFStatusSlots& Row : kCEFStatusSlots) {
    if ((aCertStatus & Row.Bit) == 0) continue;
    Known = true;
    aLines.append(Row.DescriptionSlot == 0 ? Slot(Row.TitleSlot)
                                           : Slot(Row.TitleSlot) + QStringLiteral(": ") + Slot(Row.DescriptionSlot));
  }
  // Reached for 0 and for a status made up only of bits without a row, such as 0x8, so at least
  // one line is appended per call.
  if (!Known) aLines.append(Slot(kCEFUnknownErrorSlot));
}

QString GetCEFCertStatusText(int aCertStatus) {
  QStringList Lines;
  GetCEFCertStatusLines(aCertStatus, Lines);
  QString Text;
  for (const QString& Line : Lines) Text += Line + kLineBreak;
  return Text;
}
