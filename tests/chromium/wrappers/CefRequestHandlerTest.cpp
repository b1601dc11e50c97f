// The request handler in the runtime's place: what its members hand the component,
// what they answer and write back, and that every reference the runtime passes
// goes back, also when the component raised or is gone. Beside it the certificate
// wrappers' bounded issuer chains and list getters, over stand-ins that count calls.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefTestWrappers.h"
#include "chromium/wrappers/uCEFAuthCallback.h"
#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFCallback.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequestHandler.h"
#include "chromium/wrappers/uCEFSSLStatus.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// The runtime's error code of a certificate out of its validity.
constexpr cef_errorcode_t CDateInvalid = -201;

// A certificate in the runtime's place: its issuer chains write at most Writes
// entries (new runtime blobs, one reference each) and count their calls.
class TStandInCertificate : public TCefBaseRefCountedOwn {
 public:
  TStandInCertificate() : TCefBaseRefCountedOwn(sizeof(cef_x509certificate_t)) {
    Data<cef_x509certificate_t>()->get_derencoded_issuer_chain = Chain;
    Data<cef_x509certificate_t>()->get_pemencoded_issuer_chain = Chain;
  }
  std::size_t Writes = 0;
  std::size_t Offered = 0;
  int ChainCalls = 0;

 private:
  static void CEF_CALLBACK Chain(cef_x509certificate_t* aSelf, size_t* aCount, cef_binary_value_t** aChain) {
    auto* self = ObjectAs<TStandInCertificate>(aSelf);
    ++self->ChainCalls;
    self->Offered = *aCount;
    const std::size_t written = std::min(*aCount, self->Writes);
    for (std::size_t i = 0; i < written; ++i) aChain[i] = GCefExports.cef_binary_value_create("der", 3);
    *aCount = written;
  }
};

// A principal in the runtime's place whose list getters append "entry" and count.
class TStandInPrincipal : public TCefBaseRefCountedOwn {
 public:
  TStandInPrincipal() : TCefBaseRefCountedOwn(sizeof(cef_x509cert_principal_t)) {
    auto* data = Data<cef_x509cert_principal_t>();
    data->get_street_addresses = Fill;
    data->get_organization_names = Fill;
    data->get_organization_unit_names = Fill;
    data->get_domain_components = Fill;
  }
  int Calls = 0;

 private:
  static void CEF_CALLBACK Fill(cef_x509cert_principal_t* aSelf, cef_string_list_t aList) {
    ++ObjectAs<TStandInPrincipal>(aSelf)->Calls;
    const QString entry = QStringLiteral("entry");
    const cef_string_t view = TextToCefString(entry);
    GCefExports.cef_string_list_append(aList, &view);
  }
};

// A navigation entry's SSL status in the runtime's place, over one certificate.
class TStandInSslStatus : public TCefBaseRefCountedOwn {
 public:
  TStandInSslStatus() : TCefBaseRefCountedOwn(sizeof(cef_sslstatus_t)) {
    Data<cef_sslstatus_t>()->get_x509certificate = [](cef_sslstatus_t* aSelf) {
      return reinterpret_cast<cef_x509certificate_t*>(ObjectAs<TStandInSslStatus>(aSelf)->Certificate->Wrap());
    };
  }
  const TRefPtr<TStandInCertificate> Certificate = MakeCounted<TStandInCertificate>();
};

class CefRequestHandler : public TCefBindingFixture {
 protected:
  TRecordingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
  TRefPtr<TCustomRequestHandler> FHandler = MakeCounted<TCustomRequestHandler>(FCell);
  cef_request_handler_t* FStructure = nullptr;

  void SetUp() override {
    TCefBindingFixture::SetUp();
    FStructure = reinterpret_cast<cef_request_handler_t*>(FHandler->Wrap());
  }
  void TearDown() override {
    FStructure->base.release(&FStructure->base);
    FHandler.reset();
    FCell->Clear();
    TCefBindingFixture::TearDown();
  }
  // Three certificates as the runtime hands them over, one reference each.
  int SelectWithThree(std::vector<TRefPtr<TStandInCertificate>>& aCertificates) {
    std::vector<cef_x509certificate_t*> pointers;
    for (int i = 0; i < 3; ++i) {
      aCertificates.push_back(MakeCounted<TStandInCertificate>());
      pointers.push_back(reinterpret_cast<cef_x509certificate_t*>(aCertificates.back()->Wrap()));
    }
    const QString host = QStringLiteral("www.example.test");
    const cef_string_t hostView = TextToCefString(host);
    return FStructure->on_select_client_certificate(FStructure, nullptr, 0, &hostView, 443, pointers.size(),
                                                    pointers.data(), nullptr);
  }
};

TEST_F(CefRequestHandler, AClientCertificateRequestWithoutCertificatesIsNotPutToTheComponent) {
  FComponent.Answer(QStringLiteral("DoSelectClientCertificate"), true);
  cef_x509certificate_t* none = nullptr;
  EXPECT_EQ(FStructure->on_select_client_certificate(FStructure, nullptr, 0, nullptr, 443, 0, &none, nullptr), 0);
  EXPECT_EQ(FStructure->on_select_client_certificate(FStructure, nullptr, 0, nullptr, 443, 3, nullptr, nullptr), 0);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoSelectClientCertificate")), 0);
}

TEST_F(CefRequestHandler, ThreeOfferedCertificatesReachTheComponentAndGoBackOnceAlsoWhenItRaised) {
  FComponent.Answer(QStringLiteral("DoSelectClientCertificate"), true);
  std::vector<TRefPtr<TStandInCertificate>> certificates;
  EXPECT_EQ(SelectWithThree(certificates), 1);
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoSelectClientCertificate")), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "false", "www.example.test", "443", "[3]", "null"}));
  for (const auto& certificate : certificates) EXPECT_TRUE(certificate->HasOneRef()) << "released exactly once";

  // A component that raises: the report names the function once, the answer is 0
  // and the certificates still go back.
  FComponent.SetHook([](const QString& aOperation) {
    if (aOperation == QLatin1String("DoSelectClientCertificate")) throw std::runtime_error("no key store");
  });
  const TLogCapture log;
  certificates.clear();
  EXPECT_EQ(SelectWithThree(certificates), 0);
  EXPECT_EQ(log.WarningsOf("quill.chromium",
                           "uCEFRequestHandler.cef_request_handler_on_select_client_certificate error : no key store")
                .size(),
            1);
  for (const auto& certificate : certificates) EXPECT_TRUE(certificate->HasOneRef());
  FComponent.SetHook({});
}

TEST_F(CefRequestHandler, TheResourceHandlerQuestionWritesTheFlagBackOnlyThroughItsOwnStructure) {
  int flag = 1;
  EXPECT_EQ(FStructure->get_resource_request_handler(FStructure, nullptr, nullptr, nullptr, 1, 0, nullptr, &flag),
            nullptr);
  EXPECT_EQ(flag, 1) << "passed in as true and left so";
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoGetResourceRequestHandler_ReqHdlr")), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "null", "null", "true", "false", "", "true", "null"}));
  flag = 0;
  EXPECT_EQ(FStructure->get_resource_request_handler(FStructure, nullptr, nullptr, nullptr, 0, 0, nullptr, &flag),
            nullptr);
  EXPECT_EQ(flag, 0);

  // A structure of another kind: nothing is asked and the flag stays as it was.
  auto other = MakeCounted<TCefTestStringVisitorOwn>();
  auto* foreign = reinterpret_cast<cef_request_handler_t*>(other->Structure());
  flag = 7;
  FComponent.ClearCalls();
  EXPECT_EQ(FStructure->get_resource_request_handler(foreign, nullptr, nullptr, nullptr, 1, 0, nullptr, &flag),
            nullptr);
  EXPECT_EQ(flag, 7);
  EXPECT_TRUE(FComponent.Calls().empty());
}

TEST_F(CefRequestHandler, EachMemberReachesItsEventWithItsArgumentsAndAnswersOneOrZero) {
  const QString origin = QStringLiteral("https://www.example.test/"), host = QStringLiteral("proxy.example.test"),
                realm = QStringLiteral("Members"), scheme = QStringLiteral("basic");
  const cef_string_t originView = TextToCefString(origin), hostView = TextToCefString(host),
                     realmView = TextToCefString(realm), schemeView = TextToCefString(scheme);
  for (const char* operation : {"DoBeforeBrowse", "DoOpenUrlFromTab", "DoGetAuthCredentials", "DoQuotaRequest",
                                "DoCertificateError"})
    FComponent.Answer(QLatin1String(operation), true);
  EXPECT_EQ(FStructure->on_before_browse(FStructure, nullptr, nullptr, nullptr, 1, 0), 1);
  EXPECT_EQ(FStructure->on_open_urlfrom_tab(FStructure, nullptr, nullptr, &originView,
                                            WOD_NEW_FOREGROUND_TAB, 1),
            1);
  EXPECT_EQ(FStructure->get_auth_credentials(FStructure, nullptr, &originView, 1, &hostView, 3128, &realmView,
                                             &schemeView, nullptr),
            1);
  EXPECT_EQ(FStructure->on_quota_request(FStructure, nullptr, &originView, 5000000000LL, nullptr), 1);
  EXPECT_EQ(FStructure->on_certificate_error(FStructure, nullptr, CDateInvalid, &originView, nullptr,
                                             nullptr),
            1);
  FStructure->on_render_view_ready(FStructure, nullptr);
  FStructure->on_render_process_terminated(FStructure, nullptr, TS_PROCESS_CRASHED);
  FStructure->on_document_available_in_main_frame(FStructure, nullptr);
  std::vector<QString> seen;
  for (const TChromiumEventCall& call : FComponent.Calls())
    seen.push_back(call.Name + QLatin1Char(' ') + call.Arguments.join(QLatin1Char(' ')));
  EXPECT_EQ(seen, (std::vector<QString>{
                      "DoBeforeBrowse null null null true false",
                      QStringLiteral("DoOpenUrlFromTab null null https://www.example.test/ %1 true")
                          .arg(int(WOD_NEW_FOREGROUND_TAB)),
                      "DoGetAuthCredentials null https://www.example.test/ true proxy.example.test 3128 Members basic "
                      "null",
                      "DoQuotaRequest null https://www.example.test/ 5000000000 null",
                      QStringLiteral("DoCertificateError null %1 https://www.example.test/ null null")
                          .arg(int(CDateInvalid)),
                      "DoRenderViewReady null",
                      QStringLiteral("DoRenderProcessTerminated null %1").arg(int(TS_PROCESS_CRASHED)),
                      "DoDocumentAvailableInMainFrame null",
                  }));
}

TEST_F(CefRequestHandler, AfterRemoveReferencesTheMembersAnswerTheDefaultsAndRaiseNothing) {
  FComponent.Answer(QStringLiteral("DoBeforeBrowse"), true);
  EXPECT_EQ(FStructure->on_before_browse(FStructure, nullptr, nullptr, nullptr, 0, 0), 1);
  FHandler->RemoveReferences();
  FComponent.ClearCalls();
  EXPECT_EQ(FStructure->on_before_browse(FStructure, nullptr, nullptr, nullptr, 0, 0), 0);
  FStructure->on_render_view_ready(FStructure, nullptr);
  EXPECT_TRUE(FComponent.Calls().empty());

  // The Own object answers the same defaults.
  auto own = MakeCounted<TCefRequestHandlerOwn>();
  auto* structure = reinterpret_cast<cef_request_handler_t*>(own->Wrap());
  int flag = 1;
  EXPECT_EQ(structure->on_before_browse(structure, nullptr, nullptr, nullptr, 1, 1), 0);
  EXPECT_EQ(structure->get_resource_request_handler(structure, nullptr, nullptr, nullptr, 1, 1, nullptr, &flag),
            nullptr);
  EXPECT_EQ(flag, 1);
  structure->base.release(&structure->base);
}

TEST_F(CefRequestHandler, TheClientMakesOneRequestHandlerForAnOrdinaryClientAndNoneForDevTools) {
  FComponent.Answer(QStringLiteral("MustCreateRequestHandler"), true);
  for (const bool devTools : {false, true}) {
    FComponent.ClearCalls();
    auto client = MakeCounted<TCustomClientHandler>(FCell, devTools);
    EXPECT_EQ(FComponent.CountOf(QStringLiteral("MustCreateRequestHandler")), devTools ? 0 : 1);
    const TRefPtr<ICefRequestHandler> handler = client->GetRequestHandler();
    EXPECT_EQ(bool(handler), !devTools);
    if (!handler) continue;
    EXPECT_TRUE(handler.get() == client->GetRequestHandler().get()) << "the same handler on every ask";
    // The client's RemoveReferences reaches the handler.
    auto* structure = reinterpret_cast<cef_request_handler_t*>(handler->Wrap());
    FComponent.Answer(QStringLiteral("DoBeforeBrowse"), true);
    EXPECT_EQ(structure->on_before_browse(structure, nullptr, nullptr, nullptr, 0, 0), 1);
    client->RemoveReferences();
    EXPECT_EQ(structure->on_before_browse(structure, nullptr, nullptr, nullptr, 0, 0), 0);
    structure->base.release(&structure->base);
  }
  FComponent.Answer(QStringLiteral("MustCreateRequestHandler"), false);
  auto client = MakeCounted<TCustomClientHandler>(FCell, false);
  EXPECT_FALSE(client->GetRequestHandler());
}

TEST_F(CefRequestHandler, IssuerChainsAreBoundedByWhatTheRuntimeWrites) {
  auto standIn = MakeCounted<TStandInCertificate>();
  const TRefPtr<ICefX509Certificate> certificate = TCEFX509CertificateRef::UnWrap(standIn->Wrap());
  const TRefPtr<ICefBinaryValue> kept = TCefBinaryValueRef::New("old", 3);
  TCefBinaryValueArray chain{kept};

  certificate->GetDEREncodedIssuerChain(0, chain);
  EXPECT_EQ(standIn->ChainCalls, 0) << "nothing asked for, nothing called";
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_TRUE(chain.front().get() == kept.get());

  standIn->Writes = 0;
  certificate->GetPEMEncodedIssuerChain(2, chain);
  EXPECT_EQ(standIn->ChainCalls, 1);
  EXPECT_TRUE(chain.size() == 1 && chain.front().get() == kept.get()) << "none written leaves the array";

  standIn->Writes = 1;
  certificate->GetDEREncodedIssuerChain(2, chain);
  EXPECT_EQ(standIn->Offered, 2u);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_FALSE(chain.front().get() == kept.get());
  EXPECT_EQ(chain.front()->GetSize(), 3u);
}

TEST_F(CefRequestHandler, AnSslStatusReadsItsCertificate) {
  auto standIn = MakeCounted<TStandInSslStatus>();
  {
    const TRefPtr<ICefSSLStatus> status = TCefSSLStatusRef::UnWrap(standIn->Wrap());
    const TRefPtr<ICefX509Certificate> certificate = status->GetX509Certificate();
    ASSERT_TRUE(certificate);
    EXPECT_TRUE(certificate->SameAs(standIn->Certificate.get()));
  }
  EXPECT_TRUE(standIn->HasOneRef());
  EXPECT_TRUE(standIn->Certificate->HasOneRef());
}

TEST_F(CefRequestHandler, PrincipalListsAppendToTheCallersListAndNeedOne) {
  auto standIn = MakeCounted<TStandInPrincipal>();
  const TRefPtr<ICefX509CertPrincipal> principal = TCefX509CertPrincipalRef::UnWrap(standIn->Wrap());
  principal->GetStreetAddresses(nullptr);
  principal->GetDomainComponents(nullptr);
  EXPECT_EQ(standIn->Calls, 0);
  QStringList list{"first"};
  principal->GetStreetAddresses(&list);
  principal->GetOrganizationNames(&list);
  principal->GetOrganizationUnitNames(&list);
  principal->GetDomainComponents(&list);
  EXPECT_EQ(standIn->Calls, 4);
  EXPECT_EQ(list, QStringList({"first", "entry", "entry", "entry", "entry"}));
}

TEST_F(CefRequestHandler, AKeptCallbackSharedWithTheLoginQueueGivesItsReferenceBackWithItsLastHolder) {
  auto runtimeCallback = MakeCounted<TCefTestStringVisitorOwn>();  // any counted structure
  std::shared_ptr<ICefAuthCallback> shared =
      CefSharedFromRef<ICefAuthCallback>(TCefAuthCallbackRef::UnWrap(runtimeCallback->Wrap()));
  ASSERT_TRUE(shared);
  EXPECT_FALSE(runtimeCallback->HasOneRef());
  std::shared_ptr<ICefAuthCallback> second = shared;
  shared.reset();
  EXPECT_FALSE(runtimeCallback->HasOneRef());
  second.reset();
  EXPECT_TRUE(runtimeCallback->HasOneRef());
  EXPECT_FALSE(CefSharedFromRef<ICefAuthCallback>(TCefAuthCallbackRef::UnWrap(nullptr)));

  // The certificate-error record keeps the generic callback the same way.
  std::shared_ptr<ICefCallback> generic =
      CefSharedFromRef<ICefCallback>(TCefCallbackRef::UnWrap(runtimeCallback->Wrap()));
  EXPECT_FALSE(runtimeCallback->HasOneRef());
  generic.reset();
  EXPECT_TRUE(runtimeCallback->HasOneRef());
}

}  // namespace
