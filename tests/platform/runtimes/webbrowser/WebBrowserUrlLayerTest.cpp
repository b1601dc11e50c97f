#include "platform/runtimes/webbrowser/WebBrowserFixture.h"
#include "support/LogCapture.h"

#include <QJsonDocument>
#include <QStringEncoder>
#include <cstring>
#include <vector>

namespace webbrowsertest {
namespace {

QByteArray CodePage1252(const QString& aText) {
  QStringEncoder encoder("windows-1252");
  return encoder(aText);
}

// The switches the engine follows read back what was written; the others read what
// the engine always does, and a write the other way is refused, logged once a switch.
TEST_F(WebBrowserTest, EachFeatureSwitchReadsWhatTheEngineDoes) {
  const auto& library = Library();
  const TAllMessages messages;
  // Followed: popup management, address validation, logins in addresses.
  const QList<std::int32_t> followed{5, 11, 15};
  // Always off: local lockdown, information bar, file-download restriction, protocol
  // lockdown, unencoded file paths, feeds. Every other is always on.
  const QList<std::int32_t> neverOn{8, 9, 12, 14, 18, 26};
  const auto held = [&](std::int32_t aMember) { return !neverOn.contains(aMember); };
  for (std::int32_t member = 0; member < kFeatureCount; ++member) {
    const HRESULT atStart = library.isFeatureEnabled(member, GET_FEATURE_FROM_PROCESS);
    EXPECT_EQ(atStart, !followed.contains(member) && held(member) ? com::S_OK : com::S_FALSE) << member;
  }
  for (const bool enable : {true, false, true}) {
    for (std::int32_t member = 0; member < kFeatureCount; ++member) {
      const bool taken = followed.contains(member) || enable == held(member);
      EXPECT_EQ(library.setFeatureEnabled(member, SET_FEATURE_ON_PROCESS, enable ? 1 : 0),
                taken ? com::S_OK : com::E_NOTIMPL)
          << member;
      const bool reads = followed.contains(member) ? enable : held(member);
      EXPECT_EQ(library.isFeatureEnabled(member, GET_FEATURE_FROM_PROCESS), reads ? com::S_OK : com::S_FALSE)
          << member;
    }
  }
  EXPECT_EQ(Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetFeatureEnabled")).size(), kFeatureCount * 3);
  // Each held switch was refused (twice or once) and told why once.
  const QStringList refusals = TAllMessages::Lines().filter(QStringLiteral("feature switch"));
  EXPECT_EQ(refusals.size(), kFeatureCount - followed.size()) << refusals.join('\n').toStdString();
  EXPECT_TRUE(refusals.join('\n').contains("feature switch 12 stays off: the engine cannot tell a download"))
      << refusals.join('\n').toStdString();
  for (const std::int32_t bad : {-1, kFeatureCount}) {
    EXPECT_EQ(library.setFeatureEnabled(bad, SET_FEATURE_ON_PROCESS, 1), com::E_INVALIDARG);
    EXPECT_EQ(library.isFeatureEnabled(bad, GET_FEATURE_FROM_PROCESS), com::E_INVALIDARG);
  }
  EXPECT_EQ(library.setFeatureEnabled(5, 0x1, 1), com::E_INVALIDARG);
}

TEST_F(WebBrowserTest, TheSessionUserAgentReadsBackAsItsCodePage1252Bytes) {
  const QByteArray agent = CodePage1252(QStringLiteral("Quillmère/7.1 (café)"));
  ASSERT_EQ(agent.count('\xE8') + agent.count('\xE9'), 2);
  ASSERT_EQ(Library().setSessionOption(URLMON_OPTION_USERAGENT_REFRESH, nullptr, 0, 0), com::S_OK);
  ASSERT_EQ(Library().setSessionOption(URLMON_OPTION_USERAGENT, agent.constData(),
                                       static_cast<std::uint32_t>(agent.size()), 0),
            com::S_OK);
  // First the length, then the bytes with their zero.
  std::uint32_t length = 0;
  EXPECT_EQ(Library().getSessionOption(URLMON_OPTION_USERAGENT, nullptr, 0, &length, 0), com::E_OUTOFMEMORY);
  ASSERT_EQ(length, static_cast<std::uint32_t>(agent.size()));
  std::vector<char> buffer(length + 1, 'x');
  ASSERT_EQ(Library().getSessionOption(URLMON_OPTION_USERAGENT, buffer.data(), length + 1, &length, 0), com::S_OK);
  EXPECT_EQ(QByteArray(buffer.data(), length), agent);
  EXPECT_EQ(buffer[length], '\0');
  EXPECT_EQ(Library().setSessionOption(URLMON_OPTION_USERAGENT, nullptr, 0, 0), com::E_INVALIDARG);
  EXPECT_EQ(Library().setSessionOption(0x7777, nullptr, 0, 0), com::E_INVALIDARG);
}

TEST_F(WebBrowserTest, TheProxyRecordAndCredentialsRoundTripAndThePasswordIsNeverLogged) {
  const TAllMessages messages;
  const QByteArray user = CodePage1252(QStringLiteral("anne"));
  const QByteArray password = CodePage1252(QStringLiteral("pässwörd-42"));
  const QByteArray proxy = "proxy.test:3128";
  const QByteArray bypass = "<local>";
  ASSERT_EQ(Library().setSessionOption(INTERNET_OPTION_PROXY_USERNAME, user.constData(),
                                       static_cast<std::uint32_t>(user.size()), 0),
            com::S_OK);
  ASSERT_EQ(Library().setSessionOption(INTERNET_OPTION_PROXY_PASSWORD, password.constData(),
                                       static_cast<std::uint32_t>(password.size()), 0),
            com::S_OK);
  const INTERNET_PROXY_INFO info{INTERNET_OPEN_TYPE_PROXY, proxy.constData(), bypass.constData()};
  ASSERT_EQ(Library().setSessionOption(INTERNET_OPTION_PROXY, &info, sizeof info, 0), com::S_OK);
  EXPECT_EQ(Library().setSessionOption(INTERNET_OPTION_PROXY, &info, 16, 0), com::E_INVALIDARG);
  ASSERT_EQ(Library().setSessionOption(INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0, 0), com::S_OK);
  ASSERT_EQ(Library().setSessionOption(INTERNET_OPTION_REFRESH, nullptr, 0, 0), com::S_OK);

  std::uint32_t length = 0;
  EXPECT_EQ(Library().getSessionOption(INTERNET_OPTION_PROXY, nullptr, 0, &length, 0), com::E_OUTOFMEMORY);
  std::vector<char> buffer(length);
  ASSERT_EQ(Library().getSessionOption(INTERNET_OPTION_PROXY, buffer.data(), length, &length, 0), com::S_OK);
  INTERNET_PROXY_INFO back;
  std::memcpy(&back, buffer.data(), sizeof back);
  EXPECT_EQ(back.dwAccessType, INTERNET_OPEN_TYPE_PROXY);
  EXPECT_EQ(QByteArray(back.lpszProxy), proxy);
  EXPECT_EQ(QByteArray(back.lpszProxyBypass), bypass);
  std::vector<char> name(64);
  ASSERT_EQ(Library().getSessionOption(INTERNET_OPTION_PROXY_USERNAME, name.data(), 64, &length, 0), com::S_OK);
  EXPECT_EQ(QByteArray(name.data(), length), user);
  // The password is kept for the proxy, never handed back.
  std::vector<char> secret(64, '\0');
  EXPECT_EQ(Library().getSessionOption(INTERNET_OPTION_PROXY_PASSWORD, secret.data(), 64, &length, 0),
            E_ACCESSDENIED);
  EXPECT_EQ(QByteArray(secret.data()), QByteArray());

  const QString log = QString::fromUtf8(QJsonDocument(CallLog()).toJson());
  EXPECT_TRUE(log.contains(QLatin1String("proxy.test:3128")));
  for (const QString& secretText : {QStringLiteral("pässwörd-42"), QStringLiteral("anne")}) {
    EXPECT_FALSE(log.contains(secretText)) << log.toStdString();
    for (const QString& line : TAllMessages::Lines()) EXPECT_FALSE(line.contains(secretText)) << line.toStdString();
  }
  EXPECT_EQ(Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption")).size(), 5);
}

// Every address the cache holds, in order, through the enumeration.
QStringList CacheEntries(const TLibrary& aLibrary) {
  QStringList urls;
  std::uint32_t size = 0;
  HANDLE enumeration = 0;
  if (aLibrary.findFirstCacheEntry(nullptr, nullptr, &size, &enumeration) != kInsufficientBuffer) return urls;
  std::vector<std::uint8_t> buffer(size);
  auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFO*>(buffer.data());
  EXPECT_EQ(aLibrary.findFirstCacheEntry(nullptr, entry, &size, &enumeration), com::S_OK);
  urls.append(QString::fromUtf16(entry->lpszSourceUrlName));
  for (;;) {
    size = 0;
    const HRESULT asked = aLibrary.findNextCacheEntry(enumeration, nullptr, &size);
    if (asked != kInsufficientBuffer) {
      EXPECT_EQ(asked, kNoMoreItems);
      break;
    }
    buffer.assign(size, 0);
    entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFO*>(buffer.data());
    EXPECT_EQ(aLibrary.findNextCacheEntry(enumeration, entry, &size), com::S_OK);
    urls.append(QString::fromUtf16(entry->lpszSourceUrlName));
  }
  EXPECT_EQ(aLibrary.findCloseCache(enumeration), com::S_OK);
  return urls;
}

TEST_F(WebBrowserTest, ShownPagesEnumerateInTheCacheDeleteAndTheHistoryClears) {
  ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://one.test/")}},
                        QJsonObject{{QStringLiteral("url"), QStringLiteral("http://two.test/")}},
                        QJsonObject{{QStringLiteral("url"), QStringLiteral("http://three.test/")}}});
  MakeControl();
  for (const QString& url : {QStringLiteral("http://one.test/"), QStringLiteral("http://two.test/"),
                             QStringLiteral("http://three.test/")}) {
    ASSERT_EQ(fControl->Navigate(Wide(url), nullptr, nullptr, nullptr, nullptr), com::S_OK);
    Pump();
  }
  EXPECT_EQ(CacheEntries(Library()),
            (QStringList{"http://one.test/", "http://two.test/", "http://three.test/"}));
  ASSERT_EQ(Library().deleteCacheEntry(Wide(QStringLiteral("http://two.test/"))), com::S_OK);
  EXPECT_EQ(Library().deleteCacheEntry(Wide(QStringLiteral("http://two.test/"))), com::kFileNotFound);
  EXPECT_EQ(CacheEntries(Library()), (QStringList{"http://one.test/", "http://three.test/"}));
  // Deleting while enumerating, as emptying the cache does.
  std::uint32_t size = 4096;
  std::vector<std::uint8_t> buffer(size);
  auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFO*>(buffer.data());
  HANDLE enumeration = 0;
  ASSERT_EQ(Library().findFirstCacheEntry(nullptr, entry, &size, &enumeration), com::S_OK);
  do {
    EXPECT_EQ(Library().deleteCacheEntry(entry->lpszSourceUrlName), com::S_OK);
    size = 4096;
  } while (Library().findNextCacheEntry(enumeration, entry, &size) == com::S_OK);
  EXPECT_EQ(Library().findCloseCache(enumeration), com::S_OK);
  EXPECT_TRUE(CacheEntries(Library()).isEmpty());
  EXPECT_EQ(Library().findFirstCacheEntry(nullptr, entry, &size, &enumeration), kNoMoreItems);

  com::TComPtr<IClassFactory> factory;
  ASSERT_EQ(Library().getClassObject(&kUrlHistoryClsid, &IClassFactory::kIid, reinterpret_cast<void**>(factory.Put())),
            com::S_OK);
  com::TComPtr<IUrlHistoryStg2> history;
  ASSERT_EQ(factory->CreateInstance(nullptr, IUrlHistoryStg2::kIid, reinterpret_cast<void**>(history.Put())),
            com::S_OK);
  EXPECT_EQ(history->QueryUrl(Wide(QStringLiteral("http://two.test/"))), com::S_OK);
  ASSERT_EQ(history->ClearHistory(), com::S_OK);
  for (const QString& url : {QStringLiteral("http://one.test/"), QStringLiteral("http://two.test/"),
                             QStringLiteral("http://three.test/")})
    EXPECT_EQ(history->QueryUrl(Wide(url)), com::S_FALSE);
  EXPECT_EQ(Calls(QStringLiteral("UrlLayer"), QStringLiteral("ClearHistory")).size(), 1);
}

TEST_F(WebBrowserTest, TheDownloadDialogTakesAnAddressAndRefusesNone) {
  EXPECT_EQ(Library().doFileDownload(Wide(QStringLiteral("http://one.test/file.zip"))), com::kTrue);
  EXPECT_EQ(Library().doFileDownload(Wide(QString())), com::kFalse);
  EXPECT_EQ(Library().doFileDownload(nullptr), com::kFalse);
  const auto asked = Calls(QStringLiteral("UrlLayer"), QStringLiteral("DoFileDownload"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked.first().value(QLatin1String("url")).toString(), QStringLiteral("http://one.test/file.zip"));
}

}  // namespace
}  // namespace webbrowsertest
