// The cookies of the own HTTP client through the service object and the real
// cookies thread: Set-Cookie lines captured from nginx, the third-party rule, the
// header over both stores and the lifetime setting; and the accepted certificates.
#include <gtest/gtest.h>

#include <openssl/x509.h>

#include <QFile>

#include "ManagerTestDoubles.h"
#include "support/TestCertificates.h"
#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uURI.h"
#include "platform/win/Registry.h"
#include "resources/cookies/uCookieManager.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uDatabaseThread.h"

namespace {
constexpr win::DWORD kPatience = 10000;
constexpr double kSecond = 1.0 / 86400;

// The Set-Cookie values of a response that `curl -sD -` captured from nginx.
QStringList SetCookieLines(const char* aFixture) {
  QFile file(QStringLiteral(QUILL_TEST_DATA_DIR "/service/manager/data/") + QLatin1String(aFixture));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << aFixture;
  QStringList lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith("Set-Cookie: ")) lines << QString::fromUtf8(line.mid(12).trimmed());
  }
  return lines;
}

class DownloadManagerCookies : public testing::Test {
 protected:
  // The two settings as the registry store holds them, for the next service object.
  static void WriteCookieSettings(bool aAllow3rdParty, qint32 aMaxLifetime) {
    win::TRegistryKey Pointer;
    ASSERT_TRUE(Pointer.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\"), true));
    ASSERT_TRUE(Pointer.WriteInteger(QStringLiteral("ConfigurationInstance"), 0));
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance0\\"), true));
    ASSERT_TRUE(Key.WriteInteger(QStringLiteral("Allow3rdPtyCookies"), aAllow3rdParty ? 1 : 0));
    ASSERT_TRUE(Key.WriteInteger(QStringLiteral("MaxCookieLifetime"), aMaxLifetime));
  }

  // A service object whose only thread is the cookies thread.
  std::unique_ptr<TDownloadManager> StartManager() {
    auto Manager = std::make_unique<TDownloadManager>(&FOwner);
    Manager->StartThread(TManagedThread::CookiesDB);
    EXPECT_TRUE(win::RunUntil([&] { return (Manager->InitializedThreads() & DM_STATUS_COOKIESDB_READY) != 0; },
                              kPatience));
    return Manager;
  }

  static QString Header(TDownloadManager& aManager, const char* aAddress, const QStringList& aDocHosts) {
    TCookieManager Cookies(&aManager);
    QString Result = QStringLiteral("(not built)");
    EXPECT_TRUE(Cookies.GetCookies(QString::fromUtf8(aAddress), aDocHosts, Result));
    return Result;
  }

  static std::unique_ptr<TBrowserCookie> Cookie(const char* aName, const char* aPath, double aCreation,
                                                double aExpires = 0) {
    auto Result = std::make_unique<TBrowserCookie>();
    Result->Name = QString::fromLatin1(aName);
    Result->Value = QStringLiteral("v");
    Result->Domain = QStringLiteral("example.test");
    Result->Path = QString::fromLatin1(aPath);
    Result->Creation = aCreation;
    Result->Expires = aExpires;
    Result->Persistent = aExpires != 0;
    return Result;
  }

  QByteArray StoredCookies() {
    return SQLiteCli(GetAppDataFolder() + QStringLiteral("cookies.db"),
                     QStringLiteral("SELECT group_concat(ck_name, ',') FROM (SELECT ck_name FROM cookies ORDER BY ck_name);"));
  }

  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
};

const QStringList kSite = {QStringLiteral("www.example.co.uk")};
}  // namespace

TEST_F(DownloadManagerCookies, CapturedSetCookieLinesAreKeptSentAndEnded) {
  const QStringList Login = SetCookieLines("set-cookie-login.txt");
  const QStringList Logout = SetCookieLines("set-cookie-logout.txt");
  ASSERT_EQ(Login.size(), 7);
  ASSERT_EQ(Logout.size(), 1);
  {
    std::unique_ptr<TDownloadManager> Manager = StartManager();
    TCookieManager Cookies(Manager.get());
    Cookies.SetCookies(QStringLiteral("http://www.example.co.uk/login"), kSite, &Login);
    // Of the two values for sid the first one stays; the expired and the suffix-wide
    // cookies are not sent; the cookie for /docs comes first.
    const QString Docs = Header(*Manager, "http://www.example.co.uk/docs/page", kSite);
    EXPECT_TRUE(Docs.startsWith(QStringLiteral("lang=en-GB;"))) << Docs.toStdString();
    QStringList Sent = Docs.split(u';');
    Sent.sort();
    EXPECT_EQ(Sent, QStringList({QStringLiteral("lang=en-GB"), QStringLiteral("pref=compact"),
                                 QStringLiteral("sid=31d4d96e407aad42"), QStringLiteral("theme=dark")}));
    // The Domain cookie reaches the other hosts of the site, the host-only ones do not.
    EXPECT_EQ(Header(*Manager, "http://shop.example.co.uk/", {QStringLiteral("shop.example.co.uk")}),
              QStringLiteral("pref=compact"));
    // A document of another site gets nothing (third-party cookies are off).
    EXPECT_EQ(Header(*Manager, "http://www.example.co.uk/", {QStringLiteral("other.test")}), QString());

    Cookies.SetCookies(QStringLiteral("http://www.example.co.uk/logout"), kSite, &Logout);
    EXPECT_FALSE(Header(*Manager, "http://www.example.co.uk/", kSite).contains(QLatin1String("sid=")));
    // The persistent ones went to the file: the expired one too, until the next opening.
    EXPECT_EQ(StoredCookies(), "lang,sid,theme,visit\n");
  }
  // A new run: the session cookies are gone, the unexpired persistent ones are sent
  // and the expired rows (visit, and the sid that Max-Age=0 ended) were deleted when
  // the file opened.
  std::unique_ptr<TDownloadManager> Manager = StartManager();
  EXPECT_EQ(Header(*Manager, "http://www.example.co.uk/docs/page", kSite), QStringLiteral("lang=en-GB;theme=dark"));
  EXPECT_EQ(StoredCookies(), "lang,theme\n");
  EXPECT_EQ(Header(*Manager, "http://www.example.co.uk/", kSite), QStringLiteral("theme=dark"));
}

TEST_F(DownloadManagerCookies, TheLifetimeSettingCapsOrKeepsCookiesInMemory) {
  const QStringList Lines = {QStringLiteral("year=1; Max-Age=31536000")};
  const struct {
    qint32 Lifetime;
    const char* Stored;
    double Expires;  // days from now
  } Rows[] = {{30, "year\n", 30}, {0, "\n", 365}, {2147483647, "year\n", 365}};
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Lifetime);
    WriteCookieSettings(false, Row.Lifetime);
    std::unique_ptr<TDownloadManager> Manager = StartManager();
    ASSERT_EQ(Manager->MaxCookieLifetime(), Row.Lifetime);
    ASSERT_TRUE(Manager->ClearSessionCookies());
    SQLiteCli(GetAppDataFolder() + QStringLiteral("cookies.db"), QStringLiteral("DELETE FROM cookies;"));
    TCookieManager(Manager.get()).SetCookies(QStringLiteral("http://example.test/"), QStringLiteral("example.test"),
                                             &Lines);
    EXPECT_EQ(StoredCookies(), Row.Stored);
    EXPECT_EQ(Header(*Manager, "http://example.test/", {QStringLiteral("example.test")}), QStringLiteral("year=1"));
    if (Row.Lifetime > 0) {
      const QByteArray Expires = SQLiteCli(GetAppDataFolder() + QStringLiteral("cookies.db"),
                                           QStringLiteral("SELECT ck_expires FROM cookies;"));
      EXPECT_NEAR(TDatabaseThread::DBTextToDateTime(QString::fromLatin1(Expires.trimmed())), NowUTC() + Row.Expires,
                  60 * kSecond);
    }
  }
}

TEST_F(DownloadManagerCookies, OneCookieLivesInOneStore) {
  std::unique_ptr<TDownloadManager> Manager = StartManager();
  const double Now = NowUTC();
  const QStringList Host = {QStringLiteral("example.test")};
  // A stored cookie gives way to a session cookie of the same identity, and the other
  // way round.
  Manager->StoreCookie(Cookie("id", "/", Now, Now + 1));
  Manager->StoreCookie(Cookie("id", "/", Now));
  EXPECT_EQ(StoredCookies(), "\n");
  Manager->StoreCookie(Cookie("id", "/", Now, Now + 1));
  EXPECT_EQ(StoredCookies(), "id\n");
  EXPECT_EQ(Header(*Manager, "http://example.test/", Host), QStringLiteral("id=v"));

  // Same name and domain, other paths: both kept; an equal one replaces.
  Manager->StoreCookie(Cookie("s", "/", Now));
  Manager->StoreCookie(Cookie("s", "/a", Now));
  auto Replacement = Cookie("s", "/", Now);
  Replacement->Value = QStringLiteral("new");
  Manager->StoreCookie(std::move(Replacement));
  EXPECT_EQ(Header(*Manager, "http://example.test/a/page", Host), QStringLiteral("s=v;id=v;s=new"));
}

TEST_F(DownloadManagerCookies, TheHeaderOrdersBothStoresByPathThenAge) {
  std::unique_ptr<TDownloadManager> Manager = StartManager();
  // Whole seconds: the store keeps no more.
  const double Base = std::floor(NowUTC() * 86400 - 100) / 86400;
  Manager->StoreCookie(Cookie("sessionnew", "/", Base + 30 * kSecond));
  Manager->StoreCookie(Cookie("storedmid", "/", Base + 20 * kSecond, Base + 1));
  Manager->StoreCookie(Cookie("sessionold", "/", Base + 10 * kSecond));
  Manager->StoreCookie(Cookie("deep", "/a/b", Base + 40 * kSecond, Base + 1));
  EXPECT_EQ(Header(*Manager, "http://example.test/a/b/c", {QStringLiteral("example.test")}),
            QStringLiteral("deep=v;sessionold=v;storedmid=v;sessionnew=v"));
  EXPECT_EQ(Header(*Manager, "http://example.test/", {QStringLiteral("example.test")}),
            QStringLiteral("sessionold=v;storedmid=v;sessionnew=v"));
  EXPECT_EQ(Header(*Manager, "http://example.test/", QStringList()), QString());
  EXPECT_TRUE(Manager->ClearSessionCookies());
  EXPECT_EQ(Header(*Manager, "http://example.test/", {QStringLiteral("example.test")}), QStringLiteral("storedmid=v"));
}

TEST_F(DownloadManagerCookies, TheThirdPartyRule) {
  const struct {
    const char* CookieHost;
    QStringList DocHosts;
    bool Passes;
  } Rows[] = {
      {"a.b", {QStringLiteral("x.a.b"), QStringLiteral("c.d")}, true},
      {"y.a.b", {QStringLiteral("x.a.b"), QStringLiteral("c.d")}, false},
      {"c.d", {QStringLiteral("x.a.b"), QStringLiteral("c.d")}, true},
      {"A.B", {QStringLiteral("x.a.b")}, true},
      {"a.b", {QStringLiteral("X.A.B")}, true},
      {"x.a.b", {QStringLiteral("a.b")}, false},
      {"a.b", {QStringLiteral("xa.b")}, false},
      {"a.b", {}, false},
  };
  {
    std::unique_ptr<TDownloadManager> Manager = StartManager();
    for (const auto& Row : Rows) {
      const QString Host = QString::fromLatin1(Row.CookieHost);
      EXPECT_EQ(Manager->Check3rdPtyDomain(Host, Row.DocHosts), Row.Passes)
          << Row.CookieHost << " " << Row.DocHosts.join(u',').toStdString();
      if (Row.DocHosts.size() == 1) {
        EXPECT_EQ(Manager->Check3rdPtyDomain(Host, Row.DocHosts[0]), Row.Passes);
      }
    }
  }
  WriteCookieSettings(true, 30);
  std::unique_ptr<TDownloadManager> Manager = StartManager();
  for (const auto& Row : Rows) EXPECT_TRUE(Manager->Check3rdPtyDomain(QString::fromLatin1(Row.CookieHost), Row.DocHosts));
  EXPECT_TRUE(Manager->Check3rdPtyDomain(QStringLiteral("a.b"), QString()));
}

TEST_F(DownloadManagerCookies, WithoutTheCookiesThreadOnlySessionCookiesAreSent) {
  TDownloadManager Manager(&FOwner);
  const double Now = NowUTC();
  Manager.StoreCookie(Cookie("stored", "/", Now, Now + 1));
  Manager.StoreCookie(Cookie("session", "/", Now));
  EXPECT_EQ(Header(Manager, "http://example.test/", {QStringLiteral("example.test")}), QStringLiteral("session=v"));
  TFastList<TBrowserCookie> All;
  EXPECT_FALSE(Manager.CopyCookieResults(All));
}

TEST_F(DownloadManagerCookies, TheCookieViewerReadsTheStoreThroughTheService) {
  std::unique_ptr<TDownloadManager> Manager = StartManager();
  const double Now = NowUTC();
  Manager->StoreCookie(Cookie("b", "/", Now, Now + 1));
  Manager->StoreCookie(Cookie("a", "/", Now, Now + 1));
  TReplyWindow Viewer;
  Manager->GetAllCookies(Viewer.Handle());
  EXPECT_EQ(Viewer.Await(COOKIESDB_SELECT_ALL_DONE_MSG), 1);
  TFastList<TBrowserCookie> All;
  ASSERT_TRUE(Manager->CopyCookieResults(All));
  ASSERT_EQ(All.Count(), 2);
  EXPECT_EQ(All[0]->Name, QStringLiteral("a"));
  All.ClearAndFree();
}

// --- Accepted certificates ------------------------------------------------------

namespace {
struct TStoreCtxFree {
  void operator()(X509_STORE_CTX* aCtx) const { X509_STORE_CTX_free(aCtx); }
};
struct TStoreFree {
  void operator()(X509_STORE* aStore) const { X509_STORE_free(aStore); }
};

// A verification context as the TLS layer hands it over: the server's certificate
// and the chain it sent.
class TVerifyContext {
 public:
  TVerifyContext(const TTestCert& aLeaf, const std::vector<const TTestCert*>& aChain)
      : FStore(X509_STORE_new()), FCtx(X509_STORE_CTX_new()), FChain(MakeCertStack(aChain)) {
    EXPECT_EQ(X509_STORE_CTX_init(FCtx.get(), FStore.get(), aLeaf.Cert.get(), FChain.get()), 1);
  }
  X509_STORE_CTX* get() const { return FCtx.get(); }

 private:
  std::unique_ptr<X509_STORE, TStoreFree> FStore;
  std::unique_ptr<X509_STORE_CTX, TStoreCtxFree> FCtx;
  TTestX509Stack FChain;
};
}  // namespace

TEST_F(DownloadManagerCookies, AnAcceptedCertificateHoldsForItsServerOnly) {
  auto Manager = std::make_unique<TDownloadManager>(&FOwner);
  TTestCertRecipe RootRecipe;
  RootRecipe.CommonName = QStringLiteral("Test Root");
  RootRecipe.IsCA = true;
  RootRecipe.ExtendedKeyUsage.clear();
  const TTestCert Root = MakeTestCert(RootRecipe, nullptr);
  TTestCertRecipe Request;
  Request.CommonName = QStringLiteral("www.example.test");
  Request.AltNames = QStringLiteral("DNS:www.example.test");
  const TTestCert Leaf = MakeTestCert(Request, &Root);
  // The same names, another serial number (and key).
  const TTestCert Twin = MakeTestCert(Request, &Root);
  const TVerifyContext Presented(Leaf, {&Root});
  const TVerifyContext Again(Leaf, {});
  const TVerifyContext Other(Twin, {&Root});
  const QString Host = QStringLiteral("www.example.test");

  EXPECT_FALSE(Manager->Cert_CheckVerified(Presented.get(), Host, 443));
  EXPECT_TRUE(Manager->Cert_SetVerified(Presented.get(), Host, 443));
  EXPECT_FALSE(Manager->Cert_SetVerified(Again.get(), QStringLiteral("WWW.Example.Test"), 443));  // one item
  EXPECT_TRUE(Manager->Cert_CheckVerified(Again.get(), Host, 443));
  EXPECT_FALSE(Manager->Cert_CheckVerified(Other.get(), Host, 443));
  EXPECT_TRUE(Manager->Cert_SetVerified(Other.get(), Host, 443));  // a second item
  // Never for another server.
  EXPECT_FALSE(Manager->Cert_CheckVerified(Presented.get(), Host, 8443));
  EXPECT_FALSE(Manager->Cert_CheckVerified(Presented.get(), QStringLiteral("mail.example.test"), 443));
  // No context, or one without a certificate.
  EXPECT_FALSE(Manager->Cert_CheckVerified(static_cast<X509_STORE_CTX*>(nullptr), Host, 443));
  const std::unique_ptr<X509_STORE_CTX, TStoreCtxFree> Empty(X509_STORE_CTX_new());
  EXPECT_FALSE(Manager->Cert_SetVerified(Empty.get(), Host, 443));

  // A new run starts with no acceptance. The program-wide tables go with the old
  // object, so it goes before the new one makes them again.
  Manager.reset();
  Manager = std::make_unique<TDownloadManager>(&FOwner);
  EXPECT_FALSE(Manager->Cert_CheckVerified(Presented.get(), Host, 443));
}
