#pragma once
// The process-wide URL layer behind every control of the process: its feature
// switches, its session options (user agent, proxy), its URL cache and URL history.
// One per process: a change acts on every control at once.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

namespace webbrowser {

// The feature switches, by member (0..27; 18 is a switch that has no control here).
inline constexpr std::int32_t kFeatureCount = 28;
inline constexpr std::uint32_t GET_FEATURE_FROM_PROCESS = 0x2;
inline constexpr std::uint32_t SET_FEATURE_ON_PROCESS = 0x2;
// S_OK when enabled, S_FALSE when not; E_INVALIDARG for a member or flags out of range.
// A switch reads what the engine does: one it always (or never) does is refused with
// E_NOTIMPL when set the other way, and reads as before.
using TCoInternetIsFeatureEnabled = HRESULT (*)(std::int32_t aFeature, std::uint32_t aFlags);
using TCoInternetSetFeatureEnabled = HRESULT (*)(std::int32_t aFeature, std::uint32_t aFlags, BOOL aEnable);

// Session options.
inline constexpr std::uint32_t INTERNET_OPTION_REFRESH = 37;
inline constexpr std::uint32_t INTERNET_OPTION_PROXY = 38;
inline constexpr std::uint32_t INTERNET_OPTION_SETTINGS_CHANGED = 39;
inline constexpr std::uint32_t INTERNET_OPTION_PROXY_USERNAME = 43;
inline constexpr std::uint32_t INTERNET_OPTION_PROXY_PASSWORD = 44;
inline constexpr std::uint32_t URLMON_OPTION_USERAGENT = 0x10000001;
inline constexpr std::uint32_t URLMON_OPTION_USERAGENT_REFRESH = 0x10000002;
inline constexpr std::uint32_t INTERNET_OPEN_TYPE_PRECONFIG = 0;
inline constexpr std::uint32_t INTERNET_OPEN_TYPE_DIRECT = 1;
inline constexpr std::uint32_t INTERNET_OPEN_TYPE_PROXY = 3;

// The proxy record of INTERNET_OPTION_PROXY, 24 bytes: the access type and two
// zero-terminated code-page-1252 texts (null: none), which the layer copies.
struct INTERNET_PROXY_INFO {
  std::uint32_t dwAccessType = 0;
  const char* lpszProxy = nullptr;
  const char* lpszProxyBypass = nullptr;
};
static_assert(sizeof(INTERNET_PROXY_INFO) == 24, "the proxy record is 24 bytes");

// Sets an option: the user agent and the proxy's user and password are bytes in
// code page 1252 (aLength of them, no zero needed); the proxy an INTERNET_PROXY_INFO;
// the refresh, settings-changed and user-agent-refresh options take no buffer.
// E_INVALIDARG for an option it does not know or a buffer that does not fit.
using TUrlMkSetSessionOption = HRESULT (*)(std::uint32_t aOption, const void* aBuffer, std::uint32_t aLength,
                                           std::uint32_t aReserved);
// Reads an option into aBuffer (aBufferLength bytes); *aLength is the option's length
// (for the user agent, without the zero). A buffer too small (or null) gives E_OUTOFMEMORY
// with *aLength set. The user agent, the proxy record (its texts pointing into aBuffer
// after the record) and the proxy user read back; the proxy password never does
// (E_ACCESSDENIED).
using TUrlMkGetSessionOption = HRESULT (*)(std::uint32_t aOption, void* aBuffer, std::uint32_t aBufferLength,
                                           std::uint32_t* aLength, std::uint32_t aReserved);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005u);

// One URL-cache entry, followed in the caller's buffer by its address as
// zero-terminated UTF-16, to which lpszSourceUrlName points.
struct INTERNET_CACHE_ENTRY_INFO {
  std::uint32_t dwStructSize = 0;
  LPWSTR lpszSourceUrlName = nullptr;
  std::uint32_t dwSizeLow = 0;  // the entry's bytes
  std::uint32_t dwHitRate = 0;
};
using HANDLE = std::uintptr_t;
// The cache's enumeration: the first entry into aEntry (*aSize bytes; too small or
// null: ERROR_INSUFFICIENT_BUFFER's result with *aSize the size needed) and the
// enumeration in *aEnumeration; ERROR_NO_MORE_ITEMS's result when the cache is empty.
inline constexpr HRESULT kInsufficientBuffer = com::HResultFromSystemError(122);
inline constexpr HRESULT kNoMoreItems = com::HResultFromSystemError(259);
using TFindFirstUrlCacheEntry = HRESULT (*)(LPCWSTR aPattern, INTERNET_CACHE_ENTRY_INFO* aEntry, std::uint32_t* aSize,
                                            HANDLE* aEnumeration);
using TFindNextUrlCacheEntry = HRESULT (*)(HANDLE aEnumeration, INTERNET_CACHE_ENTRY_INFO* aEntry,
                                           std::uint32_t* aSize);
using TFindCloseUrlCache = HRESULT (*)(HANDLE aEnumeration);
// kFileNotFound when the cache holds no such entry.
using TDeleteUrlCacheEntry = HRESULT (*)(LPCWSTR aUrl);

// The URL history, made from its class id through the class factory.
// {3C374A40-BAE4-11CF-BF7D-00AA006946EE}
inline constexpr GUID kUrlHistoryClsid{0x3C374A40, 0xBAE4, 0x11CF, {0xBF, 0x7D, 0x00, 0xAA, 0x00, 0x69, 0x46, 0xEE}};
class IUrlHistoryStg2 : public IUnknown {
 public:
  // {AFA0DC11-C313-11D0-831A-00C04FD5AE38}
  static constexpr IID kIid{0xAFA0DC11, 0xC313, 0x11D0, {0x83, 0x1A, 0x00, 0xC0, 0x4F, 0xD5, 0xAE, 0x38}};
  virtual HRESULT AddUrl(LPCWSTR aUrl, LPCWSTR aTitle, std::uint32_t aFlags) = 0;
  // S_OK when the history holds the address, S_FALSE when not.
  virtual HRESULT QueryUrl(LPCWSTR aUrl) = 0;
  virtual HRESULT ClearHistory() = 0;

 protected:
  ~IUrlHistoryStg2() = default;
};

// Hands an address to the download dialog of the shell; non-zero when it took it
// (the stand-in's dialog records the request in the call log, "UrlLayer" "DoFileDownload").
using TDoFileDownload = BOOL (*)(LPCWSTR aUrl);

inline constexpr char kDoFileDownloadName[] = "DoFileDownload";
inline constexpr char kCoInternetIsFeatureEnabledName[] = "CoInternetIsFeatureEnabled";
inline constexpr char kCoInternetSetFeatureEnabledName[] = "CoInternetSetFeatureEnabled";
inline constexpr char kUrlMkSetSessionOptionName[] = "UrlMkSetSessionOption";
inline constexpr char kUrlMkGetSessionOptionName[] = "UrlMkGetSessionOption";
inline constexpr char kFindFirstUrlCacheEntryName[] = "FindFirstUrlCacheEntry";
inline constexpr char kFindNextUrlCacheEntryName[] = "FindNextUrlCacheEntry";
inline constexpr char kFindCloseUrlCacheName[] = "FindCloseUrlCache";
inline constexpr char kDeleteUrlCacheEntryName[] = "DeleteUrlCacheEntry";

}  // namespace webbrowser
