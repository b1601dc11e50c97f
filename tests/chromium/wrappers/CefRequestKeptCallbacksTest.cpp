// The callbacks of the request handler kept by the component and answered later
// from another thread, as the Chromium tab answers them from its window: over the
// scripted copy, whose record shows each answer, and whose load fails when a
// certificate error is refused.
#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <mutex>
#include <thread>
#include <vector>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLoadHandler.h"
#include "chromium/wrappers/uCEFSelectClientCertificateCallback.h"
#include "chromium/wrappers/uCEFSslInfo.h"
#include "chromium/wrappers/uCEFTime.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "support/TestCertificates.h"
#include "support/chromium/ChosenCertificate.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

const char* const CRequestKept = QUILL_SCENARIO_DIR "/request-kept.json";

// The component of the Chromium tab's kind: it answers a proxy challenge at once
// with the proxy's login, as the component does for its configured proxy, and
// keeps every other challenge's callback for a later answer.
class TKeepingEvents : public TRecordingChromiumEvents {
 public:
  bool DoGetAuthCredentials(const TRefPtr<ICefBrowser>& browser, const QString& originUrl, bool isProxy,
                            const QString& host, int port, const QString& realm, const QString& scheme,
                            const std::shared_ptr<ICefAuthCallback>& callback) override {
    (void)TRecordingChromiumEvents::DoGetAuthCredentials(browser, originUrl, isProxy, host, port, realm, scheme,
                                                         callback);
    if (isProxy) {
      callback->Cont(QStringLiteral("proxyuser"), QStringLiteral("proxypass"));
      return true;
    }
    const std::lock_guard lock(FLock);
    Auth = callback;
    AuthOnTestThread = std::this_thread::get_id() == FTestThread;
    return true;
  }
  bool DoCertificateError(const TRefPtr<ICefBrowser>& browser, int certError, const QString& requestUrl,
                          const TRefPtr<ICefSslInfo>& sslInfo, const TRefPtr<ICefCallback>& callback) override {
    (void)TRecordingChromiumEvents::DoCertificateError(browser, certError, requestUrl, sslInfo, callback);
    const std::lock_guard lock(FLock);
    CertificateErrors.push_back({certError, requestUrl, sslInfo, callback});
    return true;
  }
  bool DoSelectClientCertificate(const TRefPtr<ICefBrowser>& browser, bool isProxy, const QString& host, int port,
                                 const TCefX509CertificateArray& certificates,
                                 const TRefPtr<ICefSelectClientCertificateCallback>& callback) override {
    (void)TRecordingChromiumEvents::DoSelectClientCertificate(browser, isProxy, host, port, certificates, callback);
    const std::lock_guard lock(FLock);
    Offered = certificates;
    Select = callback;
    return true;
  }

  struct TCertificateError {
    int Code;
    QString Url;
    TRefPtr<ICefSslInfo> SslInfo;
    TRefPtr<ICefCallback> Callback;
  };
  // What the runtime threads left; read once the test saw it arrive.
  template <class TRead>
  auto Read(TRead&& aRead) {
    const std::lock_guard lock(FLock);
    return aRead();
  }
  void Forget() {
    const std::lock_guard lock(FLock);
    Auth.reset();
    CertificateErrors.clear();
    Offered.clear();
    Select.reset();
  }

  std::shared_ptr<ICefAuthCallback> Auth;
  bool AuthOnTestThread = true;
  std::vector<TCertificateError> CertificateErrors;
  TCefX509CertificateArray Offered;
  TRefPtr<ICefSelectClientCertificateCallback> Select;

 private:
  // Guards the kept callbacks and what came with them.
  std::mutex FLock;
  const std::thread::id FTestThread = std::this_thread::get_id();
};

// Notes only the failed loads, which is what a refused certificate leads to.
class TFailedLoads : public TCefLoadHandlerOwn {
 public:
  void OnLoadError(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, int aErrorCode, const QString&,
                   const QString&) override {
    const std::lock_guard lock(FLock);
    FCodes.push_back(aErrorCode);
  }
  [[nodiscard]] std::vector<int> Codes() {
    const std::lock_guard lock(FLock);
    return FCodes;
  }

 private:
  // Guards FCodes.
  std::mutex FLock;
  std::vector<int> FCodes;
};

class TClientWithFailedLoads : public TCustomClientHandler {
 public:
  using TCustomClientHandler::TCustomClientHandler;
  TRefPtr<ICefLoadHandler> GetLoadHandler() override { return Loads; }
  const TRefPtr<TFailedLoads> Loads = MakeCounted<TFailedLoads>();
};

// Answers on a thread of its own, as the tab answers from its window's thread.
template <class TAnswer>
void AnswerFromAnotherThread(TAnswer&& aAnswer) {
  std::thread answering(std::forward<TAnswer>(aAnswer));
  answering.join();
}

QJsonArray ScenarioRecord() {
  auto* record = reinterpret_cast<decltype(&quill_cef_scenario_record)>(ScriptedCefExport("quill_cef_scenario_record"));
  auto* free = reinterpret_cast<decltype(&quill_cef_ledger_free_text)>(ScriptedCefExport("quill_cef_ledger_free_text"));
  if (record == nullptr || free == nullptr) return {};
  char* text = record();
  const QJsonArray steps = QJsonDocument::fromJson(QByteArray(text)).array();
  free(text);
  return steps;
}

QByteArray Bytes(const TRefPtr<ICefBinaryValue>& aValue) {
  if (!aValue) return {};
  QByteArray bytes(static_cast<qsizetype>(aValue->GetSize()), '\0');
  bytes.resize(static_cast<qsizetype>(aValue->GetData(bytes.data(), static_cast<std::size_t>(bytes.size()), 0)));
  return bytes;
}

QByteArray RootDer(const TTestCertificateSet& aSet) {
  unsigned char* der = nullptr;
  const int length = i2d_X509(aSet.Root->Cert.get(), &der);
  const QByteArray bytes(reinterpret_cast<const char*>(der), length > 0 ? length : 0);
  OPENSSL_free(der);
  return bytes;
}

class CefRequestKeptCallbacks : public TCefScriptedBindingFixture {};

TEST_F(CefRequestKeptCallbacks, ChallengesKeptByTheComponentAreAnsweredLaterFromAnotherThread) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  // Ends the runtime after everything below let its objects go, also after a failure.
  const struct TRuntimeRun {
    ~TRuntimeRun() { GCefExports.cef_shutdown(); }
  } runtime;
  QTemporaryDir folder;
  TTestCertificateSet certificates;
  ASSERT_TRUE(WriteTestCertificateSet(folder.path(), QStringLiteral("www.example.test"), certificates));
  auto* fixture =
      reinterpret_cast<decltype(&quill_cef_certificate_fixture)>(ScriptedCefExport("quill_cef_certificate_fixture"));
  ASSERT_NE(fixture, nullptr);
  ASSERT_EQ(fixture("site", certificates.Good.CertFile.toUtf8().constData()), 1);
  ASSERT_EQ(fixture("elsewhere", certificates.WrongHost.CertFile.toUtf8().constData()), 1);
  ASSERT_TRUE(LoadScenario(CRequestKept));

  TKeepingEvents component;
  component.Answer(QStringLiteral("MustCreateRequestHandler"), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  auto client = MakeCounted<TClientWithFailedLoads>(cell, false);
  const TRefPtr<ICefBrowser> browser = OpenScriptedBrowser(client, false);
  ASSERT_TRUE(browser);

  // The authentication challenge, held by the component, answered with the login.
  ASSERT_TRUE(WaitUntil([&] { return component.Read([&] { return component.Auth != nullptr; }); }));
  EXPECT_FALSE(component.Read([&] { return component.AuthOnTestThread; }));
  const std::shared_ptr<ICefAuthCallback> auth = component.Read([&] { return component.Auth; });
  AnswerFromAnotherThread([auth] { auth->Cont(QStringLiteral("quill"), QStringLiteral("s3cret")); });

  // The first certificate error, with the site's certificate, is refused: the load fails.
  ASSERT_TRUE(WaitUntil([&] { return component.Read([&] { return component.CertificateErrors.size() == 1; }); }));
  const TKeepingEvents::TCertificateError refused = component.Read([&] { return component.CertificateErrors[0]; });
  EXPECT_EQ(refused.Code, -202);
  EXPECT_EQ(refused.Url, QStringLiteral("https://www.example.test/"));
  ASSERT_TRUE(refused.SslInfo);
  EXPECT_EQ(int(refused.SslInfo->GetCertStatus()), 1);
  const TRefPtr<ICefX509Certificate> site = refused.SslInfo->GetX509Certificate();
  ASSERT_TRUE(site);
  EXPECT_EQ(site->GetSubject()->GetCommonName(), QStringLiteral("www.example.test"));
  EXPECT_EQ(Bytes(site->GetPEMEncoded()).startsWith("-----BEGIN CERTIFICATE-----"), true);
  TCefBinaryValueArray chain;
  site->GetDEREncodedIssuerChain(site->GetIssuerChainSize(), chain);
  ASSERT_EQ(chain.size(), 1u) << "the root above the site";
  EXPECT_EQ(Bytes(chain.front()), RootDer(certificates));
  EXPECT_LT(CefTimeToDateTime(site->GetValidStart()), CefTimeToDateTime(site->GetValidExpiry()));
  ASSERT_TRUE(refused.Callback);
  AnswerFromAnotherThread([callback = refused.Callback] { callback->Cancel(); });
  ASSERT_TRUE(WaitUntil([&] { return client->Loads->Codes() == std::vector<int>{-202}; }));

  // The second one is let through: no load fails for it.
  ASSERT_TRUE(WaitUntil([&] { return component.Read([&] { return component.CertificateErrors.size() == 2; }); }));
  const TRefPtr<ICefCallback> allowed = component.Read([&] { return component.CertificateErrors[1].Callback; });
  AnswerFromAnotherThread([allowed] { allowed->Cont(); });

  // The client certificate: the component chooses the second one offered.
  ASSERT_TRUE(WaitUntil([&] { return component.Read([&] { return bool(component.Select); }); }));
  const TCefX509CertificateArray offered = component.Read([&] { return component.Offered; });
  ASSERT_EQ(offered.size(), 2u);
  const TRefPtr<ICefSelectClientCertificateCallback> select = component.Read([&] { return component.Select; });
  AnswerFromAnotherThread([select, chosen = offered[1]] { select->Select(chosen); });

  ASSERT_TRUE(WaitScenarioPlayed(6));
  EXPECT_EQ(client->Loads->Codes(), std::vector<int>{-202}) << "only the refused certificate failed a load";
  const QJsonArray record = ScenarioRecord();
  ASSERT_EQ(record.size(), 6);
  const auto later = [&](int aStep) { return record.at(aStep).toObject().value("later").toArray(); };
  EXPECT_EQ(later(0), QJsonArray({QJsonObject{{"callback", "callback"},
                                              {"call", "cont"},
                                              {"username", "proxyuser"},
                                              {"password", "proxypass"}}}))
      << "the proxy's challenge, answered at once";
  EXPECT_EQ(later(1), QJsonArray({QJsonObject{
                          {"callback", "callback"}, {"call", "cont"}, {"username", "quill"}, {"password", "s3cret"}}}));
  EXPECT_EQ(later(2), QJsonArray({QJsonObject{{"callback", "callback"}, {"call", "cancel"}}}));
  EXPECT_EQ(later(3), QJsonArray({QJsonObject{{"callback", "callback"}, {"call", "cont"}}}));
  EXPECT_EQ(WithoutChosenDer(later(4)), QJsonArray({QJsonObject{{"callback", "callback"},
                                              {"call", "select"},
                                              {"certificate", true},
                                              {"subject", "elsewhere.invalid"}}}));
  EXPECT_EQ(component.CountOf(QStringLiteral("DoGetAuthCredentials")), 2);
  for (int step = 0; step < 5; ++step)
    EXPECT_FALSE(record.at(step).toObject().value("unanswered").toBool()) << step;

  component.Forget();
  EXPECT_TRUE(CloseScriptedBrowser(browser));
  cell->Clear();
}

}  // namespace
