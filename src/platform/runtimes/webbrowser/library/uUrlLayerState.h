#pragma once
// The URL layer of the whole process: feature switches, session options, the URL
// cache and the URL history. Every member takes its own lock; nothing logs the
// proxy's user or password.
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <map>
#include <mutex>

namespace webbrowser::runtime {

// The agent the layer reports while none is set.
inline constexpr char kDefaultUserAgentText[] = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 10.0; Quillmere)";

struct TCacheEntry {
  QString Url;
  std::uint32_t Size = 0;
};

class TUrlLayer {
 public:
  TUrlLayer();

  // A switch reads what the engine does (uFeatureSwitches); one the engine holds is
  // refused (E_NOTIMPL) when told the other way, logged once per switch.
  [[nodiscard]] HRESULT IsFeatureEnabled(std::int32_t aFeature, std::uint32_t aFlags) const;
  [[nodiscard]] HRESULT SetFeatureEnabled(std::int32_t aFeature, std::uint32_t aFlags, bool aEnable);
  // A followed switch's value, for the control's navigations (false for a bad member).
  [[nodiscard]] bool Feature(std::int32_t aFeature) const;

  [[nodiscard]] HRESULT SetSessionOption(std::uint32_t aOption, const void* aBuffer, std::uint32_t aLength);
  [[nodiscard]] HRESULT GetSessionOption(std::uint32_t aOption, void* aBuffer, std::uint32_t aBufferLength,
                                         std::uint32_t* aLength) const;
  // The user agent the layer sends, decoded from code page 1252.
  [[nodiscard]] QString UserAgent() const;

  // A page a control showed: into the cache, and into the history unless told not to.
  void Visited(const QString& aUrl, std::uint32_t aSize, bool aIntoHistory);

  [[nodiscard]] HRESULT FindFirstCacheEntry(INTERNET_CACHE_ENTRY_INFO* aEntry, std::uint32_t* aSize,
                                            HANDLE* aEnumeration);
  [[nodiscard]] HRESULT FindNextCacheEntry(HANDLE aEnumeration, INTERNET_CACHE_ENTRY_INFO* aEntry,
                                           std::uint32_t* aSize);
  [[nodiscard]] HRESULT CloseCacheEnumeration(HANDLE aEnumeration);
  [[nodiscard]] HRESULT DeleteCacheEntry(const QString& aUrl);

  void AddHistory(const QString& aUrl);
  [[nodiscard]] bool InHistory(const QString& aUrl) const;
  void ClearHistory();

  // The agent reported while none is set (empty: none at all).
  void SetDefaultUserAgent(const QByteArray& aAgent);
  void Reset();

 private:
  // Copies the entry (or asks for more room) into the caller's buffer.
  [[nodiscard]] static HRESULT GiveEntry(const TCacheEntry& aEntry, INTERNET_CACHE_ENTRY_INFO* aBuffer,
                                         std::uint32_t* aSize);

  mutable std::mutex fLock;  // guards every member below
  std::array<bool, kFeatureCount> fFeatures{};
  // The held switches a host was refused already: each is logged once.
  std::array<bool, kFeatureCount> fRefusalLogged{};
  QByteArray fUserAgent;
  QByteArray fDefaultUserAgent = kDefaultUserAgentText;
  std::uint32_t fProxyAccess = INTERNET_OPEN_TYPE_PRECONFIG;
  QByteArray fProxy;
  QByteArray fProxyBypass;
  QByteArray fProxyUser;
  // Kept only in memory, to be handed to a proxy that asks; never read back or logged.
  QByteArray fProxyPassword;
  QList<TCacheEntry> fCache;
  QList<QString> fHistory;
  // An enumeration: the addresses it has still to give, fixed when it began.
  std::map<HANDLE, QList<TCacheEntry>> fEnumerations;
  HANDLE fNextEnumeration = 1;
};

[[nodiscard]] TUrlLayer& UrlLayer();

}  // namespace webbrowser::runtime
