/*
 * Checks the functions that turn certificate status bits and codes into the wording a user reads:
 * single trust error bits, verify codes, the self-signed information bit, the assembled warning
 * and the lines for Chromium status values. Expected wording is spelled out, so a changed phrase,
 * line break or table order shows up as a mismatch. At least the trust error texts are read
 * through the global translation table, which one test alters and puts back; the other tests rely
 * on that table holding the English wording.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/uCertTrustStatus.h"
#include "foundation/uCertificateTexts.h"
#include "i18n/uTranslations.h"

namespace {

TEST(CertificateTextsTest, TrustErrorTextsNameOneBitOnly) {
  struct TCase {
    const char* Name;
    quint32 Bits;
    QString Text;
  };
  const TCase Cases[] = {
      {"time", 0x1,
       QStringLiteral("This certificate or one of the certificates in the certificate chain is not time valid.")},
      {"untrusted root", 0x20, QStringLiteral("The certificate or certificate chain is based on an untrusted root.")},
      {"excluded name", 0x8000,
       QStringLiteral("The certificate or one of the certificates in the certificate chain has a name constraints "
                      "extension, and one of the name choices in the end certificate is explicitly excluded.")},
      {"partial chain takes 1090", 0x10000, QStringLiteral("The certificate chain is not complete.")},
      {"CTL usage takes 1093", 0x80000, QStringLiteral("A CTL used to create this chain is not valid for this usage.")},
      {"weak signature takes 1089", 0x100000, QStringLiteral("The certificate has a weak signature.")},
      {"offline revocation takes 1085", 0x1000000,
       QStringLiteral("The revocation status of the certificate or one of the certificates in the certificate chain "
                      "is either offline or stale.")},
      {"critical extension takes 1088", 0x8000000,
       QStringLiteral("The certificate does not support a critical extension.")},
      {"no bits", 0, QString()},
      {"time nesting has no text", 0x2, QString()},
      {"two bits at once", 0x20 | 0x40, QString()},
      {"a bit without a row", 0x200000, QString()},
      {"above the table", 0x10000000, QString()},
  };
  // A text belongs to a status that is exactly one bit: 0x20 and 0x40 together give an empty
  // string instead of two sentences or the first match.
  for (const TCase& Case : Cases) EXPECT_EQ(GetCertTrustErrorText(Case.Bits), Case.Text) << Case.Name;

  // Every bit of the table has a text of its own.
  std::set<QString> Seen;
  // Runs from 0x1 (shift 0) to 0x8000000 (shift 27). The next bit, 0x10000000, is checked above as
  // having no text.
  for (int Shift = 0; Shift < 28; ++Shift) {
    const QString Text = GetCertTrustErrorText(1u << Shift);
    if (!Text.isEmpty()) {
      // insert() reports false in second when the set already holds the text, so two bits sharing
      // a sentence fail here with the later bit named.
      EXPECT_TRUE(Seen.insert(Text).second) << "bit " << Shift;
    }
  }
  // Four of the 28 shifts are without text, among them 0x2 and 0x200000 from the cases above. A
  // row added to or dropped from the table has to change this count.
  EXPECT_EQ(Seen.size(), 24u);
}

TEST(CertificateTextsTest, StatusAndInformationTexts) {
  EXPECT_EQ(GetCertVerifyErrorText(CERT_VERIFY_OK), QString());
  EXPECT_EQ(GetCertVerifyErrorText(CERT_VERIFY_NOT_LOADED),
            QStringLiteral("There was an error loading the certificate."));
  EXPECT_EQ(GetCertVerifyErrorText(CERT_VERIFY_STORE_NOT_CREATED),
            QStringLiteral("There was an error creating the untrusted store."));
  EXPECT_EQ(GetCertVerifyErrorText(CERT_VERIFY_HOST_MISMATCH),
            QStringLiteral("There was an error verifying the hostname."));
  // An unlisted code gives the same empty string as CERT_VERIFY_OK, so an empty text does not by
  // itself mean success.
  EXPECT_EQ(GetCertVerifyErrorText(4), QString());

  EXPECT_EQ(GetCertInfoStatusText(CERT_TRUST_IS_SELF_SIGNED), QStringLiteral("This certificate is self-signed."));
  EXPECT_EQ(GetCertInfoStatusText(0x108), QString());
  EXPECT_EQ(GetCertInfoStatusText(0), QString());
}

TEST(CertificateTextsTest, TheWarningListsTheReasonsBetweenProblemAndQuestion) {
  // The arguments run trust bits, information bits, verify code, but the verify code's reason is
  // printed first, followed by the trust and information reasons.
  EXPECT_EQ(GetCertWarningText(CERT_TRUST_IS_UNTRUSTED_ROOT, CERT_TRUST_IS_SELF_SIGNED, CERT_VERIFY_HOST_MISMATCH),
            QStringLiteral("There is a problem with the certificate.\r\n\r\n"
                           "There was an error verifying the hostname.\r\n"
                           "The certificate or certificate chain is based on an untrusted root.\r\n"
                           "This certificate is self-signed.\r\n\r\n"
                           "Are you sure you want to continue?"));
  // 0x3 is two bits at once and so has no sentence. The warning still appears, and the three line
  // breaks in a row are the two after the problem and the one before the question.
  EXPECT_EQ(GetCertWarningText(0x3, 0, 0),
            QStringLiteral("There is a problem with the certificate.\r\n\r\n\r\nAre you sure you want to continue?"));
}

TEST(CertificateTextsTest, TextsFollowTheTranslation) {
  TTranslationsEx& Translations = GlobalTranslations();
  // The table is shared by the whole process, so the old text is read before the change and
  // written back at the end. The check in between is an EXPECT, which does not leave the test on a
  // mismatch and skip the restore.
  const QString Saved = Translations.GetItem(1074);
  Translations.SetItem(1074, QStringLiteral("Raíz no confiable."));
  EXPECT_EQ(GetCertTrustErrorText(CERT_TRUST_IS_UNTRUSTED_ROOT), QStringLiteral("Raíz no confiable."));
  Translations.SetItem(1074, Saved);
}

TEST(CertificateTextsTest, ChromiumStatusLinesInTableOrder) {
  struct TCase {
    const char* Name;
    int Status;
    QStringList Lines;
  };
  const TCase Cases[] = {
      {"date and authority",
       0x6,
       {QStringLiteral("The Date is invalid: The server responded with a certificate that, by our clock, appears to "
                       "either not yet be valid or to have expired"),
        QStringLiteral("The certificate authority is invalid: The server responded with a certificate that is signed "
                       "by an authority we don't trust")}},
      {"title alone for a missing pinned key", 0x2000, {QStringLiteral("Pinned key missing")}},
      {"information bits add nothing",
       0x10000 | 0x1,
       {QStringLiteral("The common name is invalid: The server responded with a certificate whose common name did not "
                       "match the host name")}},
      {"unlisted bit", 0x8, {QStringLiteral("Unknown certificate error")}},
      {"no bit", 0, {QStringLiteral("Unknown certificate error")}},
  };
  for (const TCase& Case : Cases) {
    // The list starts with an entry to show that lines are appended and earlier content stays.
    // Status 0x6 is 0x2 | 0x4 and adds two lines, while a status without a listed bit adds the
    // single unknown-error line.
    QStringList Lines = {QStringLiteral("kept")};
    GetCEFCertStatusLines(Case.Status, Lines);
    EXPECT_EQ(Lines, QStringList{QStringLiteral("kept")} + Case.Lines) << Case.Name;
  }
  // In the joined form both lines end with a line break, the last one included; the list entries
  // above carry none.
  EXPECT_EQ(GetCEFCertStatusText(0x8000 | 0x4000),
            QStringLiteral("Name constraint violation: The certificate claimed DNS names that are in violation of name "
                           "constraints\r\nValidity too long: The certificate's validity period is too long\r\n"));
}

}  // namespace
