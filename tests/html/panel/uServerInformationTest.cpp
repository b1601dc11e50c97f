// The server information dialog as the panel opens it on DOC_SERVER_INFO_MSG: the
// fields for the server record it holds, and the security lines per scheme and
// certificate state.
#include "html/panel/uServerInformation.h"

#include <gtest/gtest.h>

#include "DocPanelTestSupport.h"
#include "foundation/uCertTrustStatus.h"
#include "foundation/uCertificateTexts.h"
#include "html/document/uDocumentMessages.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// The tests below expect 44 to be worded as HTTPS and 43 as HTTP.
constexpr int kHttps = 44;
constexpr int kHttp = 43;
constexpr quint32 kNotTimeValid = CERT_TRUST_IS_NOT_TIME_VALID;
constexpr quint32 kUntrustedRoot = CERT_TRUST_IS_UNTRUSTED_ROOT;
constexpr quint32 kSelfSigned = CERT_TRUST_IS_SELF_SIGNED;

// Holds copies of what the dialog's controls held, so a test can compare them after Open has
// returned and the dialog is gone.
struct TShown {
  QString Caption, Software, Response, Protocol;
  QStringList Security;
  bool Modal = false;
};

class ServerInformation : public testing::Test {
 protected:
  // What the dialog showed when the panel got DOC_SERVER_INFO_MSG for aInfo; the
  // user closes it with Ok.
  TShown Open(const TServerInfo& aInfo) {
    // The record has to be in the panel before the message goes out, because the message itself
    // carries only zeros.
    EXPECT_TRUE(Scene.Panel->SetServerInfo(aInfo));
    TShown Shown;
    int Forms = 0;
    // The callback has to be in place before Perform, since it is what closes the dialog through
    // its Ok handler. It captures the locals by reference, and the runner's scope ends with them.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      ++Forms;
      auto* Form = dynamic_cast<TServerInformationFrm*>(&aForm);
      // A fatal assertion here leaves only the callback; Open itself goes on and returns the
      // default TShown.
      ASSERT_NE(Form, nullptr);
      // Everything is read before Ok is clicked, while the form still exists. The last member is
      // true when the panel owns the form.
      Shown = {Form->Caption(), Form->SoftwareNameEdt->Text(), Form->ResponseTextEdt->Text(),
               Form->ProtocolEdt->Text(), Form->SecurityMem->Lines(), Form->Owner() == Scene.Panel};
      Form->OkBtnClick(Form->OkBtn);
    });
    (void)Scene.Panel->Perform(DOC_SERVER_INFO_MSG, 0, 0);
    // Fails both when no dialog opened and when a second one followed the first.
    EXPECT_EQ(Forms, 1);
    return Shown;
  }

  TDocPanelScene Scene;
};

// A plain 200 response over HTTP 1.1. The certificate fields keep their defaults, so each test
// sets just the ones it is about.
TServerInfo Info(int aProtocol, const QString& aSoftware = QStringLiteral("nginx/1.22.1")) {
  TServerInfo Result;
  Result.Protocol = aProtocol;
  Result.SoftwareName = aSoftware;
  Result.ResponseText = QStringLiteral("HTTP/1.1 200 OK");
  Result.ProtocolVersion = pv1_1;
  return Result;
}

TEST_F(ServerInformation, ShowsTheServerFieldsAndFreesItselfWhenClosed) {
  // A dialog owned by the panel counts as one of its components while it exists, so an equal count
  // afterwards shows that it was freed and not only hidden.
  const int Before = Scene.Panel->ComponentCount();
  TServerInfo Plain = Info(kHttp);
  Plain.ProtocolVersion = pv1_0;
  const TShown Shown = Open(Plain);
  EXPECT_EQ(Shown.Caption, QStringLiteral("Server information"));
  EXPECT_EQ(Shown.Software, QStringLiteral("nginx/1.22.1"));
  EXPECT_EQ(Shown.Response, QStringLiteral("HTTP/1.1 200 OK"));
  EXPECT_EQ(Shown.Protocol, QStringLiteral("HTTP v1.0"));
  EXPECT_TRUE(Shown.Modal) << "owned by the panel";
  EXPECT_EQ(Scene.Panel->ComponentCount(), Before);
}

TEST_F(ServerInformation, FieldsFollowTheRecord) {
  TServerInfo Odd = Info(kHttps, QStringLiteral("   "));
  // A version byte the record does not know, as read from outside.
  Odd.ProtocolVersion = static_cast<THTTPProtocolVersion>(7);
  // Scheme and version are worded independently. Version 7 drops the whole " v" part and leaves
  // "HTTPS", while scheme 146 gives an empty name and leaves " v1.1" with its leading space. A
  // name of blanks counts as no name.
  const struct {
    const char* Name;
    TServerInfo Record;
    QString Software, Protocol;
  } Rows[] = {
      {"no name", Info(kHttps, QString()), QStringLiteral("Unknown"), QStringLiteral("HTTPS v1.1")},
      {"spaces, other version", Odd, QStringLiteral("Unknown"), QStringLiteral("HTTPS")},
      {"unknown scheme", Info(146), QStringLiteral("nginx/1.22.1"), QStringLiteral(" v1.1")},
  };
  for (const auto& Row : Rows) {
    EXPECT_EQ(ServerSoftwareText(Row.Record), Row.Software) << Row.Name;
    EXPECT_EQ(ServerProtocolText(Row.Record), Row.Protocol) << Row.Name;
  }
  EXPECT_EQ(Open(Odd).Protocol, QStringLiteral("HTTPS"));
}

TEST_F(ServerInformation, SecurityLinesFollowTheVerificationResult) {
  TServerInfo Verified = Info(kHttps);
  Verified.VerifiedCert = true;
  // The scheme is decided first: over plain HTTP neither the verified flag nor the error bit adds
  // a line.
  TServerInfo PlainWithErrors = Info(kHttp);
  PlainWithErrors.VerifiedCert = true;
  PlainWithErrors.CertErrorStatus = kUntrustedRoot;
  TServerInfo TwoBits = Info(kHttps);
  // A chain that was checked and failed is not verified.
  TwoBits.VerifiedCert = true;
  // Each error bit gets its own line after the heading, the time error before the untrusted root.
  TwoBits.CertErrorStatus = kNotTimeValid | kUntrustedRoot;
  TServerInfo SelfSigned = Info(kHttps);
  // Three sources fill the lines in a fixed order: the custom error, then the trust error bits,
  // then the info bits.
  SelfSigned.CertCustomError = 3;
  SelfSigned.CertErrorStatus = kUntrustedRoot;
  SelfSigned.CertInfoStatus = kSelfSigned;
  const QString Expired = GetCertTrustErrorText(kNotTimeValid);
  const QString Untrusted = GetCertTrustErrorText(kUntrustedRoot);
  // The expected lines come from the same text functions, so an empty text has to be ruled out
  // here first.
  ASSERT_FALSE(Expired.isEmpty());
  ASSERT_FALSE(Untrusted.isEmpty());
  const struct {
    const char* Name;
    TServerInfo Record;
    QStringList Lines;
  } Rows[] = {
      {"verified", Verified, {QStringLiteral("Verified certificate.")}},
      {"http", PlainWithErrors, {QStringLiteral("Unencrypted connection.")}},
      {"two error bits", TwoBits, {QStringLiteral("Unverified certificate."), Expired, Untrusted}},
      {"self-signed for another host",
       SelfSigned,
       {QStringLiteral("Unverified certificate."), GetCertVerifyErrorText(3), Untrusted,
        GetCertInfoStatusText(kSelfSigned)}},
  };
  for (const auto& Row : Rows) {
    // The rows check the function alone and then the memo, so a failure shows whether the wording
    // or the dialog is at fault.
    EXPECT_EQ(ServerSecurityLines(Row.Record), Row.Lines) << Row.Name;
    EXPECT_EQ(Open(Row.Record).Security, Row.Lines) << Row.Name;
  }
}

}  // namespace
