/*
 * Holds the URL settings that the whole process shares: feature switches, user agent, proxy,
 * cached addresses and history. Every control and history object reaches them through the single
 * layer that UrlLayer returns, and fLock guards the fields. Setters check their arguments first,
 * store under the lock, then release it before they write to the call log or tell the page engine.
 * Texts given as bytes are kept as bytes and decoded only for the log and for UserAgent.
 */
#include "platform/runtimes/webbrowser/library/uUrlLayerState.h"

#include "platform/runtimes/webbrowser/library/uFeatureSwitches.h"
#include "platform/runtimes/webbrowser/library/uPageEngine.h"

#include <QJsonObject>
#include <QStringDecoder>
#include <cstring>
#include <utility>

#include "platform/runtimes/webbrowser/library/uRuntime.h"

namespace webbrowser::runtime {

namespace {

// A text of the caller's in code page 1252 (the layer keeps bytes, as given).
QString FromCodePage1252(const QByteArray& aBytes) {
  QStringDecoder decoder("windows-1252");
  // The decoder may be missing from a Qt build; Latin-1 then differs only in bytes 0x80 to 0x9F,
  // where code page 1252 has for example the euro sign at 0x80.
  if (!decoder.isValid()) return QString::fromLatin1(aBytes);
  return decoder.decode(aBytes);
}

void RecordOption(const QString& aMember, const QJsonObject& aArguments) {
  CallLog().Record(QStringLiteral("UrlLayer"), aMember, aArguments);
}

QByteArray ZeroTerminated(const char* aText) {
  // A record's text is the caller's zero-terminated bytes; null is none.
  return aText ? QByteArray(aText) : QByteArray();
}

std::array<bool, kFeatureCount> FeaturesAtStart() {
  std::array<bool, kFeatureCount> features{};
  for (std::int32_t member = 0; member < kFeatureCount; ++member)
    features[static_cast<std::size_t>(member)] = FeatureAtStart(member);
  return features;
}

}  // namespace

TUrlLayer::TUrlLayer() : fFeatures(FeaturesAtStart()) {}

TUrlLayer& UrlLayer() {
  // Made at the first call; the language makes that first call safe between threads.
  static TUrlLayer layer;
  return layer;
}

HRESULT TUrlLayer::IsFeatureEnabled(std::int32_t aFeature, std::uint32_t aFlags) const {
  // Only the process-wide scope is supported; other flags are refused like an unknown feature. A
  // switch that is off answers S_FALSE, which is a success code.
  if (aFeature < 0 || aFeature >= kFeatureCount || aFlags != GET_FEATURE_FROM_PROCESS) return com::E_INVALIDARG;
  const std::lock_guard lock(fLock);
  return fFeatures[static_cast<std::size_t>(aFeature)] ? com::S_OK : com::S_FALSE;
}

HRESULT TUrlLayer::SetFeatureEnabled(std::int32_t aFeature, std::uint32_t aFlags, bool aEnable) {
  if (aFeature < 0 || aFeature >= kFeatureCount || aFlags != SET_FEATURE_ON_PROCESS) return com::E_INVALIDARG;
  const TFeatureRule& rule = FeatureRule(aFeature);
  const auto index = static_cast<std::size_t>(aFeature);
  // A switch that follows takes either value. A held one accepts only a request for the state it
  // is held in: turning an AlwaysOn switch on succeeds, turning it off is refused.
  const bool taken = rule.Hold == TFeatureHold::Follows || aEnable == (rule.Hold == TFeatureHold::AlwaysOn);
  bool logRefusal = false;
  {
    // The lock must end with this block: the code below logs and calls the engine, and Feature
    // takes fLock again itself.
    const std::lock_guard lock(fLock);
    if (rule.Hold == TFeatureHold::Follows) fFeatures[index] = aEnable;
    // The exchange runs only for a refusal, so the warning comes once for each feature until
    // Reset, while the call log below gets every request.
    logRefusal = !taken && !std::exchange(fRefusalLogged[index], true);
  }
  RecordOption(QStringLiteral("SetFeatureEnabled"), {{QStringLiteral("feature"), aFeature},
                                                     {QStringLiteral("enabled"), aEnable},
                                                     {QStringLiteral("taken"), taken}});
  if (logRefusal)
    qCWarning(lcWebBrowser, "feature switch %d stays %s: %s", int(aFeature), aEnable ? "off" : "on", rule.What);
  if (!taken) return com::E_NOTIMPL;
  // What the layer holds now, should another write have come meanwhile.
  if (aFeature == kFeaturePopupManagement) BlockUnaskedWindows(Feature(kFeaturePopupManagement));
  return com::S_OK;
}

bool TUrlLayer::Feature(std::int32_t aFeature) const {
  // An unknown feature reads as off here, where IsFeatureEnabled reports an error.
  if (aFeature < 0 || aFeature >= kFeatureCount) return false;
  const std::lock_guard lock(fLock);
  return fFeatures[static_cast<std::size_t>(aFeature)];
}

// Each refusal returns before anything is stored, so a failed call changes no state and leaves no
// record in the log.
HRESULT TUrlLayer::SetSessionOption(std::uint32_t aOption, const void* aBuffer, std::uint32_t aLength) {
  const auto bytes = [&] {
    // Takes exactly the given length and looks for no ending zero; a null buffer gives empty bytes
    // whatever the length says.
    return aBuffer ? QByteArray(static_cast<const char*>(aBuffer), static_cast<qsizetype>(aLength)) : QByteArray();
  };
  QJsonObject logged{{QStringLiteral("option"), static_cast<qint64>(aOption)}};
  switch (aOption) {
    case URLMON_OPTION_USERAGENT: {
      if (!aBuffer || aLength == 0) return com::E_INVALIDARG;
      const QByteArray agent = bytes();
      {
        const std::lock_guard lock(fLock);
        fUserAgent = agent;
      }
      logged.insert(QStringLiteral("userAgent"), FromCodePage1252(agent));
      break;
    }
    case URLMON_OPTION_USERAGENT_REFRESH:
    case INTERNET_OPTION_SETTINGS_CHANGED:
    case INTERNET_OPTION_REFRESH:
      // These three are plain signals without data; they change nothing here and are only logged.
      if (aBuffer || aLength != 0) return com::E_INVALIDARG;
      break;
    case INTERNET_OPTION_PROXY: {
      if (!aBuffer || aLength != sizeof(INTERNET_PROXY_INFO)) return com::E_INVALIDARG;
      INTERNET_PROXY_INFO info;
      // Copied out because the caller's buffer need not be aligned for the record.
      std::memcpy(&info, aBuffer, sizeof info);
      if (info.dwAccessType != INTERNET_OPEN_TYPE_PRECONFIG && info.dwAccessType != INTERNET_OPEN_TYPE_DIRECT &&
          info.dwAccessType != INTERNET_OPEN_TYPE_PROXY)
        return com::E_INVALIDARG;
      // Both texts are copied into the layer's own bytes, so the caller may free its record after
      // the call.
      const QByteArray proxy = ZeroTerminated(info.lpszProxy);
      const QByteArray bypass = ZeroTerminated(info.lpszProxyBypass);
      {
        const std::lock_guard lock(fLock);
        fProxyAccess = info.dwAccessType;
        fProxy = proxy;
        fProxyBypass = bypass;
      }
      // A proxy counts as set only with the PROXY access type and a text; PRECONFIG, DIRECT or an
      // empty text tells the engine that it is cleared.
      OfferProxy(info.dwAccessType == INTERNET_OPEN_TYPE_PROXY && !proxy.isEmpty());
      logged.insert(QStringLiteral("accessType"), static_cast<qint64>(info.dwAccessType));
      logged.insert(QStringLiteral("proxy"), FromCodePage1252(proxy));
      logged.insert(QStringLiteral("bypass"), FromCodePage1252(bypass));
      break;
    }
    case INTERNET_OPTION_PROXY_USERNAME:
    case INTERNET_OPTION_PROXY_PASSWORD: {
      // Null or a zero length clears the stored credential and is logged as given: false.
      const QByteArray given = bytes();
      {
        const std::lock_guard lock(fLock);
        (aOption == INTERNET_OPTION_PROXY_USERNAME ? fProxyUser : fProxyPassword) = given;
      }
      // The credentials themselves never go into a log; only that they were set.
      logged.insert(QStringLiteral("given"), !given.isEmpty());
      break;
    }
    default:
      return com::E_INVALIDARG;
  }
  RecordOption(QStringLiteral("SetSessionOption"), logged);
  return com::S_OK;
}

HRESULT TUrlLayer::GetSessionOption(std::uint32_t aOption, void* aBuffer, std::uint32_t aBufferLength,
                                    std::uint32_t* aLength) const {
  if (!aLength) return com::E_POINTER;
  QByteArray value;
  // Held to the end, so that the length reported and the bytes copied belong to the same value.
  const std::lock_guard lock(fLock);
  switch (aOption) {
    case URLMON_OPTION_USERAGENT: {
      value = fUserAgent.isEmpty() ? fDefaultUserAgent : fUserAgent;
      *aLength = static_cast<std::uint32_t>(value.size());
      // The length reported leaves out the ending zero, but the buffer needs room for it: an agent
      // of 20 bytes reports 20 and needs 21. The length is set on failure too, so a first call
      // with a null buffer can ask for it.
      if (!aBuffer || aBufferLength < *aLength + 1) return com::E_OUTOFMEMORY;
      std::memcpy(aBuffer, value.constData(), static_cast<std::size_t>(value.size()) + 1);
      return com::S_OK;
    }
    case INTERNET_OPTION_PROXY_USERNAME:
      *aLength = static_cast<std::uint32_t>(fProxyUser.size());
      if (!aBuffer || aBufferLength < *aLength + 1) return com::E_OUTOFMEMORY;
      std::memcpy(aBuffer, fProxyUser.constData(), static_cast<std::size_t>(fProxyUser.size()) + 1);
      return com::S_OK;
    case INTERNET_OPTION_PROXY_PASSWORD:
      *aLength = 0;
      // The password can be set but is not handed back, not even its length.
      return E_ACCESSDENIED;
    case INTERNET_OPTION_PROXY: {
      // The record, then its two texts, each zero-terminated.
      const std::size_t needed = sizeof(INTERNET_PROXY_INFO) + static_cast<std::size_t>(fProxy.size()) + 1 +
                                 static_cast<std::size_t>(fProxyBypass.size()) + 1;
      *aLength = static_cast<std::uint32_t>(needed);
      // Unlike the text options, this length counts the ending zeros: a proxy of 10 bytes and a
      // bypass of 7 need the record plus 11 plus 8.
      if (!aBuffer || aBufferLength < needed) return com::E_OUTOFMEMORY;
      char* texts = static_cast<char*>(aBuffer) + sizeof(INTERNET_PROXY_INFO);
      std::memcpy(texts, fProxy.constData(), static_cast<std::size_t>(fProxy.size()) + 1);
      char* bypass = texts + fProxy.size() + 1;
      std::memcpy(bypass, fProxyBypass.constData(), static_cast<std::size_t>(fProxyBypass.size()) + 1);
      // The pointers lead into the caller's own buffer, so the texts live as long as it does, and
      // a copy of the buffer made elsewhere still points into the first one.
      const INTERNET_PROXY_INFO info{fProxyAccess, texts, bypass};
      std::memcpy(aBuffer, &info, sizeof info);
      return com::S_OK;
    }
    default:
      *aLength = 0;
      return com::E_INVALIDARG;
  }
}

QString TUrlLayer::UserAgent() const {
  const std::lock_guard lock(fLock);
  return FromCodePage1252(fUserAgent.isEmpty() ? fDefaultUserAgent : fUserAgent);
}

void TUrlLayer::Visited(const QString& aUrl, std::uint32_t aSize, bool aIntoHistory) {
  const std::lock_guard lock(fLock);
  const auto cached = std::find_if(fCache.begin(), fCache.end(), [&](const TCacheEntry& e) { return e.Url == aUrl; });
  // A repeated visit keeps the entry's place and its first size. The history is checked
  // separately, so an address cached earlier can still enter it.
  if (cached == fCache.end()) fCache.append(TCacheEntry{aUrl, aSize});
  if (aIntoHistory && !fHistory.contains(aUrl)) fHistory.append(aUrl);
}

HRESULT TUrlLayer::GiveEntry(const TCacheEntry& aEntry, INTERNET_CACHE_ENTRY_INFO* aBuffer, std::uint32_t* aSize) {
  // The caller must hold fLock. aSize brings the buffer's size in and takes the needed size out,
  // on success as well: an address of 10 characters needs the record plus 22 bytes, 2 for each
  // character and for the ending zero.
  const std::size_t needed =
      sizeof(INTERNET_CACHE_ENTRY_INFO) + (static_cast<std::size_t>(aEntry.Url.size()) + 1) * sizeof(char16_t);
  const bool fits = aBuffer && *aSize >= needed;
  *aSize = static_cast<std::uint32_t>(needed);
  if (!fits) return kInsufficientBuffer;
  // The text sits right behind the record in the same buffer. The fields not set below keep what
  // the caller had in them.
  auto* text = reinterpret_cast<char16_t*>(reinterpret_cast<char*>(aBuffer) + sizeof(INTERNET_CACHE_ENTRY_INFO));
  std::memcpy(text, aEntry.Url.utf16(), (static_cast<std::size_t>(aEntry.Url.size()) + 1) * sizeof(char16_t));
  aBuffer->dwStructSize = sizeof(INTERNET_CACHE_ENTRY_INFO);
  aBuffer->lpszSourceUrlName = text;
  aBuffer->dwSizeLow = aEntry.Size;
  aBuffer->dwHitRate = 1;
  return com::S_OK;
}

HRESULT TUrlLayer::FindFirstCacheEntry(INTERNET_CACHE_ENTRY_INFO* aEntry, std::uint32_t* aSize,
                                       HANDLE* aEnumeration) {
  if (!aSize || !aEnumeration) return com::E_POINTER;
  *aEnumeration = 0;
  const std::lock_guard lock(fLock);
  if (fCache.isEmpty()) return kNoMoreItems;
  const HRESULT result = GiveEntry(fCache.first(), aEntry, aSize);
  // If the first entry does not fit, no enumeration is opened: the handle stays 0, there is
  // nothing to close, and the caller starts again with a larger buffer.
  if (com::Failed(result)) return result;
  *aEnumeration = fNextEnumeration++;
  // The enumeration owns a copy of the remaining entries, so later visits and deletions neither
  // disturb it nor show up in it.
  fEnumerations[*aEnumeration] = fCache.mid(1);
  return com::S_OK;
}

HRESULT TUrlLayer::FindNextCacheEntry(HANDLE aEnumeration, INTERNET_CACHE_ENTRY_INFO* aEntry, std::uint32_t* aSize) {
  if (!aSize) return com::E_POINTER;
  const std::lock_guard lock(fLock);
  const auto found = fEnumerations.find(aEnumeration);
  if (found == fEnumerations.end()) return com::E_INVALIDARG;
  // A finished enumeration stays open and keeps giving this answer until it is closed.
  if (found->second.isEmpty()) return kNoMoreItems;
  const HRESULT result = GiveEntry(found->second.first(), aEntry, aSize);
  // The entry is dropped only once it was handed over, so a retry after too small a buffer gets
  // the same one.
  if (com::Succeeded(result)) found->second.removeFirst();
  return result;
}

HRESULT TUrlLayer::CloseCacheEnumeration(HANDLE aEnumeration) {
  const std::lock_guard lock(fLock);
  return fEnumerations.erase(aEnumeration) != 0 ? com::S_OK : com::E_INVALIDARG;
}

HRESULT TUrlLayer::DeleteCacheEntry(const QString& aUrl) {
  {
    const std::lock_guard lock(fLock);
    // An address that is not cached returns here, with nothing logged and the engine's cache left
    // alone.
    if (fCache.removeIf([&](const TCacheEntry& e) { return e.Url == aUrl; }) == 0) return com::kFileNotFound;
  }
  RecordOption(QStringLiteral("DeleteUrlCacheEntry"), {{QStringLiteral("url"), aUrl}});
  ForgetEngineCache();
  return com::S_OK;
}

void TUrlLayer::AddHistory(const QString& aUrl) {
  const std::lock_guard lock(fLock);
  // Each address is held once, in the order of its first visit.
  if (!fHistory.contains(aUrl)) fHistory.append(aUrl);
}

bool TUrlLayer::InHistory(const QString& aUrl) const {
  const std::lock_guard lock(fLock);
  return fHistory.contains(aUrl);
}

void TUrlLayer::ClearHistory() {
  {
    const std::lock_guard lock(fLock);
    // Only the history goes; the cached addresses stay listed.
    fHistory.clear();
  }
  RecordOption(QStringLiteral("ClearHistory"), {});
  ForgetEngineHistory();
}

void TUrlLayer::SetDefaultUserAgent(const QByteArray& aAgent) {
  const std::lock_guard lock(fLock);
  // Takes effect only while no agent was set through SetSessionOption, since that one wins.
  fDefaultUserAgent = aAgent;
}

void TUrlLayer::Reset() {
  {
    // The lock is taken twice so that the engine is told without it. Between the two blocks
    // another thread can see the features already reset and the rest not yet.
    const std::lock_guard lock(fLock);
    fFeatures = FeaturesAtStart();
    fRefusalLogged.fill(false);
  }
  BlockUnaskedWindows(FeatureAtStart(kFeaturePopupManagement));
  const std::lock_guard lock(fLock);
  fUserAgent.clear();
  fDefaultUserAgent = kDefaultUserAgentText;
  fProxyAccess = INTERNET_OPEN_TYPE_PRECONFIG;
  fProxy.clear();
  fProxyBypass.clear();
  fProxyUser.clear();
  fProxyPassword.clear();
  fCache.clear();
  fHistory.clear();
  // Handles still open become unknown and then answer E_INVALIDARG. The handle counter is not set
  // back, so new enumerations do not reuse their numbers.
  fEnumerations.clear();
}

}  // namespace webbrowser::runtime
