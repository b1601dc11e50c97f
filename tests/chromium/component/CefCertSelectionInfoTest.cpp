// The client-certificate request a tab keeps while it asks the user: the lines
// for the selector dialog, and the answer through the runtime's own callback.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <mutex>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFCertSelectionInfo.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "support/TestCertificates.h"
#include "support/chromium/ChosenCertificate.h"
#include "support/chromium/FakeCertPrincipal.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// Valid from 1 March 2025 to 28 February 2026.
class TFakeCertificate final : public TCefBaseRefCountedOwn, public virtual ICefX509Certificate {
 public:
  // The base class is given the size of the C structure that this object stands for towards the
  // runtime.
  TFakeCertificate(TRefPtr<ICefX509CertPrincipal> aSubject, TRefPtr<ICefX509CertPrincipal> aIssuer)
      : TCefBaseRefCountedOwn(sizeof(cef_x509certificate_t)), FSubject(std::move(aSubject)),
        FIssuer(std::move(aIssuer)) {}
  TRefPtr<ICefX509CertPrincipal> GetSubject() override { return FSubject; }
  TRefPtr<ICefX509CertPrincipal> GetIssuer() override { return FIssuer; }
  // The serial number, the encodings and the issuer chain stay empty, as the dialog lines checked
  // here are built from names and dates.
  TRefPtr<ICefBinaryValue> GetSerialNumber() override { return {}; }
  TCefTime GetValidStart() override { return Day(2025, 3, 1); }
  TCefTime GetValidExpiry() override { return Day(2026, 2, 28); }
  TRefPtr<ICefBinaryValue> GetDEREncoded() override { return {}; }
  TRefPtr<ICefBinaryValue> GetPEMEncoded() override { return {}; }
  std::size_t GetIssuerChainSize() override { return 0; }
  void GetDEREncodedIssuerChain(std::size_t, TCefBinaryValueArray&) override {}
  void GetPEMEncodedIssuerChain(std::size_t, TCefBinaryValueArray&) override {}

 private:
  // The braces set the remaining fields to zero, so the time of day is midnight.
  static TCefTime Day(int aYear, int aMonth, int aDay) {
    TCefTime time{};
    time.year = aYear;
    time.month = aMonth;
    time.day_of_month = aDay;
    return time;
  }
  const TRefPtr<ICefX509CertPrincipal> FSubject, FIssuer;
};

// An empty aDisplay makes a principal that can be named only by its common name.
TRefPtr<ICefX509CertPrincipal> Principal(const QString& aDisplay, const QString& aCommon) {
  return MakeCounted<TFakePrincipal>(aDisplay, aCommon);
}

TRefPtr<ICefX509Certificate> Certificate(TRefPtr<ICefX509CertPrincipal> aSubject,
                                         TRefPtr<ICefX509CertPrincipal> aIssuer) {
  return MakeCounted<TFakeCertificate>(std::move(aSubject), std::move(aIssuer));
}

// Uses the default locale's short format, so the expected text follows the machine's settings and
// no fixed date format is written into the test.
QString ShortDate(int aYear, int aMonth, int aDay) {
  return QLocale().toString(QDate(aYear, aMonth, aDay), QLocale::ShortFormat);
}

TEST(CefCertSelectionInfo, TheLinesNameSubjectAndIssuerAndAMissingSubjectMakesThemUneven) {
  TCEFCertSelectionInfo info;
  const TRefPtr<ICefX509CertPrincipal> root = Principal({}, QStringLiteral("Quillmere Test Root"));
  // The first candidate has both names and the second only a common name, so one call covers both
  // ways of choosing the line. The empty last argument means there is no callback, which copying
  // doesn't need.
  ASSERT_TRUE(info.CopyFromSelectionInfo(
      QStringLiteral("www.example.test"), 443, false,
      {Certificate(Principal(QStringLiteral("Mail signing"), QStringLiteral("mail")), root),
       Certificate(Principal({}, QStringLiteral("quill user")), root)},
      {}));
  QStringList names, issuers, validities;
  ASSERT_TRUE(info.CopyToStringLists(&names, &issuers, &validities));
  EXPECT_EQ(names, QStringList({"Mail signing", "quill user"})) << "the display name, else the common name";
  EXPECT_EQ(issuers, QStringList({"Quillmere Test Root", "Quillmere Test Root"}));
  const QString validity = ShortDate(2025, 3, 1) + " - " + ShortDate(2026, 2, 28);
  EXPECT_EQ(validities, QStringList({validity, validity}));
  // A null list is refused, even with candidates present.
  EXPECT_FALSE(info.CopyToStringLists(nullptr, &issuers, &validities));

  // Copying again replaces the two earlier candidates: the single issuer counted below belongs to
  // this one.
  ASSERT_TRUE(info.CopyFromSelectionInfo({}, 0, false, {Certificate({}, root)}, {}));
  // The lists still hold the lines of the first call; emptied, their sizes of 0, 1 and 1
  // afterwards come from the second call alone.
  names.clear();
  issuers.clear();
  validities.clear();
  EXPECT_FALSE(info.CopyToStringLists(&names, &issuers, &validities)) << "no subject, no name: the lists differ";
  EXPECT_TRUE(names.isEmpty());
  EXPECT_EQ(issuers.size(), 1);
  EXPECT_EQ(validities.size(), 1);

  TCEFCertSelectionInfo empty;
  EXPECT_FALSE(empty.CopyToStringLists(&names, &issuers, &validities)) << "no candidates, no lines";
}

// The browser component of a Chromium tab: it keeps the request it is asked.
class TKeepingEvents final : public TRecordingChromiumEvents {
 public:
  // The runtime may call this on a thread other than the test's. Returning true tells it that the
  // answer will come later through the callback, which Info keeps until then.
  bool DoSelectClientCertificate(const TRefPtr<ICefBrowser>& aBrowser, bool aIsProxy, const QString& aHost,
                                 int aPort, const TCefX509CertificateArray& aCertificates,
                                 const TRefPtr<ICefSelectClientCertificateCallback>& aCallback) override {
    (void)TRecordingChromiumEvents::DoSelectClientCertificate(aBrowser, aIsProxy, aHost, aPort, aCertificates,
                                                             aCallback);
    const std::lock_guard lock(FLock);
    // The copy and the flag are set under one lock, so a reader that sees Asked also sees the
    // complete request.
    Kept = Info.CopyFromSelectionInfo(aHost, aPort, aIsProxy, aCertificates, aCallback);
    Asked = true;
    return true;
  }
  // Runs aRead under the lock and passes on its result. The mutex is not recursive, so aRead must
  // not call Read again.
  template <class TRead>
  auto Read(TRead&& aRead) {
    const std::lock_guard lock(FLock);
    return aRead();
  }

  // The test reaches these three through Read, since the callback above may be writing them at the
  // same time.
  TCEFCertSelectionInfo Info;
  bool Kept = false;
  bool Asked = false;

 private:
  std::mutex FLock;  // guards Info, Kept and Asked, as the tab's own lock does
};

class CefCertSelectionInfoScripted : public TCefComponentFixture {};

// Takes one request through the whole path: the runtime asks, the component keeps the request, the
// test selects, and the record shows what the runtime received.
TEST_F(CefCertSelectionInfoScripted, SelectAnswersTheRuntimeWithTheChosenCandidateAndNothingOutsideTheArray) {
  QTemporaryDir folder;
  TTestCertificateSet certificates;
  ASSERT_TRUE(WriteTestCertificateSet(folder.path(), QStringLiteral("www.example.test"), certificates));
  // The function is looked up by name at run time, and the cast gives it the type of its
  // declaration. A null result means the runtime doesn't export it.
  auto* fixture =
      reinterpret_cast<decltype(&quill_cef_certificate_fixture)>(ScriptedCefExport("quill_cef_certificate_fixture"));
  ASSERT_NE(fixture, nullptr);
  // Both certificates are handed over before the scenario is loaded and the browser opened.
  ASSERT_EQ(fixture("site", certificates.Good.CertFile.toUtf8().constData()), 1);
  ASSERT_EQ(fixture("elsewhere", certificates.WrongHost.CertFile.toUtf8().constData()), 1);
  ASSERT_TRUE(LoadComponentScenario("client-certificate.json"));

  TKeepingEvents component;
  // Certificate requests reach a client through its request handler, so without this answer
  // DoSelectClientCertificate would not be called.
  component.Answer(QStringLiteral("MustCreateRequestHandler"), true);
  // The cell leads the client's handlers to a component that lives on this test's stack, which is
  // why it is cleared at the end.
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  const TRefPtr<ICefBrowser> browser = OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), false);
  ASSERT_TRUE(browser);
  // The request arrives some time after the browser has opened. Asked is polled through Read, so
  // the lock is free between two looks.
  ASSERT_TRUE(WaitUntil([&] { return component.Read([&] { return component.Asked; }); }));

  component.Read([&] {
    TCEFCertSelectionInfo& info = component.Info;
    EXPECT_TRUE(component.Kept);
    EXPECT_EQ(info.Host(), QStringLiteral("www.example.test"));
    EXPECT_EQ(info.Port(), 443);
    EXPECT_FALSE(info.Proxy());
    QStringList names, issuers, validities;
    EXPECT_TRUE(info.CopyToStringLists(&names, &issuers, &validities));
    EXPECT_EQ(names.size(), 2);
    EXPECT_EQ(issuers.size(), 2);
    // With two candidates the valid indexes are 0 and 1, and these two lie just outside. A refused
    // index must leave the callback unused, or the selection of 1 below could no longer be
    // delivered.
    for (const int index : {-1, 2}) EXPECT_FALSE(info.Select(index)) << index;
    EXPECT_TRUE(info.Select(1));
    info.Clear();
    // Without an index Select answers with no certificate, which would be a second answer to the
    // runtime; after Clear there is nothing left to send it through.
    EXPECT_FALSE(info.Select()) << "a cleared request has no callback";
    return true;
  });

  ASSERT_TRUE(WaitScenarioPlayed(2));
  const QJsonArray record = ScriptedScenarioRecord();
  ASSERT_EQ(record.size(), 2);
  // The encoded certificate is taken out before comparing. The array must hold exactly one call,
  // which shows that neither the refused indexes nor the Select after Clear reached the runtime.
  EXPECT_EQ(WithoutChosenDer(record.at(0).toObject().value("later").toArray()),
            QJsonArray({QJsonObject{{"callback", "callback"},
                                    {"call", "select"},
                                    {"certificate", true},
                                    {"subject", "elsewhere.invalid"}}}))
      << "one answer, with the second candidate";
  EXPECT_TRUE(CloseScriptedBrowser(browser));
  // Cuts the connection to the component before it goes out of scope, in case a handler still
  // holds the cell.
  cell->Clear();
}

TEST(CefCertSelectionInfo, AnEmptyArrayKeepsHostAndCallbackAndSelectingNoneAnswersIt) {
  // A callback in the runtime's place that notes what it was answered.
  class TNotingCallback final : public TCefBaseRefCountedOwn, public virtual ICefSelectClientCertificateCallback {
   public:
    TNotingCallback() : TCefBaseRefCountedOwn(sizeof(cef_select_client_certificate_callback_t)) {}
    // Notes whether a certificate came at all: a null pointer is the answer "none".
    void Select(const TRefPtr<ICefX509Certificate>& aCert) override { Answers << (aCert ? "cert" : "none"); }
    QStringList Answers;
  };
  const auto callback = MakeCounted<TNotingCallback>();
  TCEFCertSelectionInfo info;
  // The result is false because there are no candidates, yet the request is kept, so it can still
  // be answered.
  EXPECT_FALSE(info.CopyFromSelectionInfo(QStringLiteral("proxy.example.test"), 3128, true, {}, callback));
  EXPECT_EQ(info.Host(), QStringLiteral("proxy.example.test"));
  EXPECT_EQ(info.Port(), 3128);
  EXPECT_TRUE(info.Proxy());
  EXPECT_TRUE(info.CallBack());
  EXPECT_TRUE(info.CertIntfArray().empty());
  // Index 0 is already out of range in an empty array, and the callback must not hear of it, as
  // the empty Answers below show.
  EXPECT_FALSE(info.Select(0)) << "nothing to choose";
  EXPECT_TRUE(callback->Answers.isEmpty());
  // Select without an index is the way to decline: it calls the callback with a null certificate.
  EXPECT_TRUE(info.Select());
  EXPECT_EQ(callback->Answers, QStringList({"none"}));
  info.Clear();
  // The one reference left is the local variable's, so the one held by info has been released.
  EXPECT_EQ(callback->RefCount(), 1) << "Clear let the callback go";
  EXPECT_TRUE(info.Host().isEmpty());
}

}  // namespace
