#pragma once
// The runtime's network request and response and a request's upload body, made of
// elements, as the program sees them. Texts are converted at the boundary, numbers
// and codes pass unchanged. Header maps are the component's string multimaps: the
// runtime fills or reads the caller's map through its handle, so a header-map
// argument is a reference and can never be null.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "platform/runtimes/chromium/capi/cef_request.h"

class ICefStringMultimap;
class ICefCompletionCallback;
class ICefCookieManager;
class ICefDictionaryValue;
class ICefExtension;
class ICefExtensionHandler;
class ICefMediaRouter;
class ICefRequestContextHandler;
class ICefResolveCallback;
class ICefValue;

using TCefPostDataElementType = cef_postdataelement_type_t;
using TCefReferrerPolicy = cef_referrer_policy_t;
// A bit set: the source in the low byte, qualifiers above.
using TCefTransitionType = cef_transition_type_t;
// 0 for none, negative for a network error.
using TCefErrorCode = cef_errorcode_t;

class ICefPostDataElement : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  virtual void SetToEmpty() = 0;
  virtual void SetToFile(const QString& aFileName) = 0;
  // The runtime copies the aSize bytes at aBytes.
  virtual void SetToBytes(std::size_t aSize, const void* aBytes) = 0;
  [[nodiscard]] virtual TCefPostDataElementType GetType() = 0;
  [[nodiscard]] virtual QString GetFile() = 0;
  [[nodiscard]] virtual std::size_t GetBytesCount() = 0;
  // Copies up to aSize bytes into aBytes; the number copied.
  [[nodiscard]] virtual std::size_t GetBytes(std::size_t aSize, void* aBytes) = 0;

 protected:
  ~ICefPostDataElement() = default;
};

using TCefPostDataElementArray = std::vector<TRefPtr<ICefPostDataElement>>;

class ICefPostData : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual bool HasExcludedElements() = 0;
  [[nodiscard]] virtual std::size_t GetElementCount() = 0;
  // Asks for up to aCount elements. When the runtime hands some over, aElements
  // becomes exactly those, in order; with a count of 0, or none handed over, it is
  // left as it was.
  virtual void GetElements(std::size_t aCount, TCefPostDataElementArray& aElements) = 0;
  [[nodiscard]] virtual bool RemoveElement(const TRefPtr<ICefPostDataElement>& aElement) = 0;
  [[nodiscard]] virtual bool AddElement(const TRefPtr<ICefPostDataElement>& aElement) = 0;
  virtual void RemoveElements() = 0;

 protected:
  ~ICefPostData() = default;
};

class ICefRequest : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual QString GetUrl() = 0;
  [[nodiscard]] virtual QString GetMethod() = 0;
  // A new wrapper on every call; null when the request has no body.
  [[nodiscard]] virtual TRefPtr<ICefPostData> GetPostData() = 0;
  // Appends the request's headers to aHeaderMap.
  virtual void GetHeaderMap(ICefStringMultimap& aHeaderMap) = 0;
  virtual void SetUrl(const QString& aValue) = 0;
  virtual void SetMethod(const QString& aValue) = 0;
  virtual void SetReferrer(const QString& aReferrerUrl, TCefReferrerPolicy aPolicy) = 0;
  [[nodiscard]] virtual QString GetReferrerUrl() = 0;
  [[nodiscard]] virtual TCefReferrerPolicy GetReferrerPolicy() = 0;
  // A null body calls nothing: the request keeps its own.
  virtual void SetPostData(const TRefPtr<ICefPostData>& aValue) = 0;
  virtual void SetHeaderMap(ICefStringMultimap& aHeaderMap) = 0;
  [[nodiscard]] virtual QString GetHeaderByName(const QString& aName) = 0;
  virtual void SetHeaderByName(const QString& aName, const QString& aValue, bool aOverwrite) = 0;
  [[nodiscard]] virtual int GetFlags() = 0;
  virtual void SetFlags(int aFlags) = 0;
  [[nodiscard]] virtual QString GetFirstPartyForCookies() = 0;
  virtual void SetFirstPartyForCookies(const QString& aUrl) = 0;
  // aPostData may be null here: the request then has no body.
  virtual void Assign(const QString& aUrl, const QString& aMethod, const TRefPtr<ICefPostData>& aPostData,
                      ICefStringMultimap& aHeaderMap) = 0;
  [[nodiscard]] virtual TCefResourceType GetResourceType() = 0;
  [[nodiscard]] virtual TCefTransitionType GetTransitionType() = 0;
  [[nodiscard]] virtual std::uint64_t GetIdentifier() = 0;

 protected:
  ~ICefRequest() = default;
};

class ICefResponse : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual TCefErrorCode GetError() = 0;
  virtual void SetError(TCefErrorCode aError) = 0;
  [[nodiscard]] virtual int GetStatus() = 0;
  virtual void SetStatus(int aStatus) = 0;
  [[nodiscard]] virtual QString GetStatusText() = 0;
  virtual void SetStatusText(const QString& aStatusText) = 0;
  [[nodiscard]] virtual QString GetMimeType() = 0;
  virtual void SetMimeType(const QString& aMimeType) = 0;
  [[nodiscard]] virtual QString GetCharset() = 0;
  virtual void SetCharset(const QString& aCharset) = 0;
  [[nodiscard]] virtual QString GetHeaderByName(const QString& aName) = 0;
  virtual void SetHeaderByName(const QString& aName, const QString& aValue, bool aOverwrite) = 0;
  // Appends the response's headers to aHeaderMap.
  virtual void GetHeaderMap(ICefStringMultimap& aHeaderMap) = 0;
  virtual void SetHeaderMap(ICefStringMultimap& aHeaderMap) = 0;
  [[nodiscard]] virtual QString GetUrl() = 0;
  virtual void SetUrl(const QString& aUrl) = 0;

 protected:
  ~ICefResponse() = default;
};

// A factory of handlers for a scheme's requests. Nothing in the program registers
// one yet, so it has no operations of its own: a context only hands it on.
class ICefSchemeHandlerFactory : public virtual ICefBaseRefCounted {
 protected:
  ~ICefSchemeHandlerFactory() = default;
};

// A request context: the runtime's unit of browsing storage and network state. URL
// requests take one (null for the global context).
class ICefRequestContext : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefRequestContext>& aOther) = 0;
  [[nodiscard]] virtual bool IsSharingWith(const TRefPtr<ICefRequestContext>& aOther) = 0;
  [[nodiscard]] virtual bool IsGlobal() = 0;
  [[nodiscard]] virtual TRefPtr<ICefRequestContextHandler> GetHandler() = 0;
  [[nodiscard]] virtual QString GetCachePath() = 0;
  // aCallback (null allowed) hears when the manager's store is ready.
  [[nodiscard]] virtual TRefPtr<ICefCookieManager> GetCookieManager(
      const TRefPtr<ICefCompletionCallback>& aCallback) = 0;
  [[nodiscard]] virtual TRefPtr<ICefCookieManager> GetCookieManagerProc(std::function<void()> aCallback) = 0;
  // aDomainName empty: every domain of the scheme. A null factory removes the one
  // registered for the pair.
  [[nodiscard]] virtual bool RegisterSchemeHandlerFactory(const QString& aSchemeName, const QString& aDomainName,
                                                          const TRefPtr<ICefSchemeHandlerFactory>& aFactory) = 0;
  [[nodiscard]] virtual bool ClearSchemeHandlerFactories() = 0;
  [[nodiscard]] virtual bool HasPreference(const QString& aName) = 0;
  [[nodiscard]] virtual TRefPtr<ICefValue> GetPreference(const QString& aName) = 0;
  [[nodiscard]] virtual TRefPtr<ICefDictionaryValue> GetAllPreferences(bool aIncludeDefaults) = 0;
  [[nodiscard]] virtual bool CanSetPreference(const QString& aName) = 0;
  // False with the runtime's reason in aError; aError is empty on success.
  [[nodiscard]] virtual bool SetPreference(const QString& aName, const TRefPtr<ICefValue>& aValue,
                                           QString& aError) = 0;
  // A null callback: no word when it is done.
  virtual void ClearCertificateExceptions(const TRefPtr<ICefCompletionCallback>& aCallback) = 0;
  virtual void ClearHttpAuthCredentials(const TRefPtr<ICefCompletionCallback>& aCallback) = 0;
  virtual void CloseAllConnections(const TRefPtr<ICefCompletionCallback>& aCallback) = 0;
  virtual void ResolveHost(const QString& aOrigin, const TRefPtr<ICefResolveCallback>& aCallback) = 0;
  // aManifest null: the runtime reads the folder's manifest file.
  virtual void LoadExtension(const QString& aRootDirectory, const TRefPtr<ICefDictionaryValue>& aManifest,
                             const TRefPtr<ICefExtensionHandler>& aHandler) = 0;
  [[nodiscard]] virtual bool DidLoadExtension(const QString& aExtensionId) = 0;
  [[nodiscard]] virtual bool HasExtension(const QString& aExtensionId) = 0;
  // Appends the identifiers to aExtensionIds; false (the list as it was) when the
  // runtime has none to give.
  [[nodiscard]] virtual bool GetExtensions(QStringList* aExtensionIds) = 0;
  [[nodiscard]] virtual TRefPtr<ICefExtension> GetExtension(const QString& aExtensionId) = 0;
  // aCallback (null allowed) hears when the router is ready.
  [[nodiscard]] virtual TRefPtr<ICefMediaRouter> GetMediaRouter(const TRefPtr<ICefCompletionCallback>& aCallback) = 0;

 protected:
  ~ICefRequestContext() = default;
};

// A fetch the runtime performs outside any page. Every client callback hands over a
// fresh wrapper of the same runtime object: SameAs tells the request it belongs to.
class ICefUrlRequest : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual TRefPtr<ICefRequest> GetRequest() = 0;
  // UR_SUCCESS (1) once it completed; any other final value is a failure.
  [[nodiscard]] virtual TCefUrlRequestStatus GetRequestStatus() = 0;
  [[nodiscard]] virtual TCefErrorCode GetRequestError() = 0;
  // Null while the runtime has no response.
  [[nodiscard]] virtual TRefPtr<ICefResponse> GetResponse() = 0;
  [[nodiscard]] virtual bool GetResponseWasCached() = 0;
  virtual void Cancel() = 0;

 protected:
  ~ICefUrlRequest() = default;
};
