#include "chromium/wrappers/uCEFRequestContext.h"

#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFCompletionCallback.h"
#include "chromium/wrappers/uCEFCookieManager.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFExtension.h"
#include "chromium/wrappers/uCEFExtensionHandler.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFRequestContextHandler.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFValue.h"

bool TCefRequestContextRef::IsSame(const TRefPtr<ICefRequestContext>& aOther) {
  return S()->is_same(S(), CefGetData<cef_request_context_t>(aOther)) != 0;
}

bool TCefRequestContextRef::IsSharingWith(const TRefPtr<ICefRequestContext>& aOther) {
  return S()->is_sharing_with(S(), CefGetData<cef_request_context_t>(aOther)) != 0;
}

bool TCefRequestContextRef::IsGlobal() { return S()->is_global(S()) != 0; }

TRefPtr<ICefRequestContextHandler> TCefRequestContextRef::GetHandler() {
  return TCefRequestContextHandlerRef::UnWrap(S()->get_handler(S()));
}

QString TCefRequestContextRef::GetCachePath() { return CefUserFreeStringToText(S()->get_cache_path(S())); }

TRefPtr<ICefCookieManager> TCefRequestContextRef::GetCookieManager(const TRefPtr<ICefCompletionCallback>& aCallback) {
  return TCefCookieManagerRef::UnWrap(S()->get_cookie_manager(S(), CefGetData<cef_completion_callback_t>(aCallback)));
}

TRefPtr<ICefCookieManager> TCefRequestContextRef::GetCookieManagerProc(std::function<void()> aCallback) {
  return GetCookieManager(MakeCounted<TCefFastCompletionCallback>(std::move(aCallback)));
}

bool TCefRequestContextRef::RegisterSchemeHandlerFactory(const QString& aSchemeName, const QString& aDomainName,
                                                         const TRefPtr<ICefSchemeHandlerFactory>& aFactory) {
  const cef_string_t scheme = TextToCefString(aSchemeName);
  const cef_string_t domain = TextToCefString(aDomainName);
  return S()->register_scheme_handler_factory(S(), &scheme, &domain,
                                              CefGetData<cef_scheme_handler_factory_t>(aFactory)) != 0;
}

bool TCefRequestContextRef::ClearSchemeHandlerFactories() { return S()->clear_scheme_handler_factories(S()) != 0; }

bool TCefRequestContextRef::HasPreference(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  return S()->has_preference(S(), &name) != 0;
}

TRefPtr<ICefValue> TCefRequestContextRef::GetPreference(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  return TCefValueRef::UnWrap(S()->get_preference(S(), &name));
}

TRefPtr<ICefDictionaryValue> TCefRequestContextRef::GetAllPreferences(bool aIncludeDefaults) {
  return TCefDictionaryValueRef::UnWrap(S()->get_all_preferences(S(), aIncludeDefaults ? 1 : 0));
}

bool TCefRequestContextRef::CanSetPreference(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  return S()->can_set_preference(S(), &name) != 0;
}

bool TCefRequestContextRef::SetPreference(const QString& aName, const TRefPtr<ICefValue>& aValue, QString& aError) {
  aError.clear();
  const cef_string_t name = TextToCefString(aName);
  cef_string_t error{};
  const bool done = S()->set_preference(S(), &name, CefGetData<cef_value_t>(aValue), &error) != 0;
  aError = CefStringToTextAndClear(&error);
  return done;
}

void TCefRequestContextRef::ClearCertificateExceptions(const TRefPtr<ICefCompletionCallback>& aCallback) {
  S()->clear_certificate_exceptions(S(), CefGetData<cef_completion_callback_t>(aCallback));
}

void TCefRequestContextRef::ClearHttpAuthCredentials(const TRefPtr<ICefCompletionCallback>& aCallback) {
  S()->clear_http_auth_credentials(S(), CefGetData<cef_completion_callback_t>(aCallback));
}

void TCefRequestContextRef::CloseAllConnections(const TRefPtr<ICefCompletionCallback>& aCallback) {
  S()->close_all_connections(S(), CefGetData<cef_completion_callback_t>(aCallback));
}

void TCefRequestContextRef::ResolveHost(const QString& aOrigin, const TRefPtr<ICefResolveCallback>& aCallback) {
  const cef_string_t origin = TextToCefString(aOrigin);
  S()->resolve_host(S(), &origin, CefGetData<cef_resolve_callback_t>(aCallback));
}

void TCefRequestContextRef::LoadExtension(const QString& aRootDirectory, const TRefPtr<ICefDictionaryValue>& aManifest,
                                          const TRefPtr<ICefExtensionHandler>& aHandler) {
  const cef_string_t root = TextToCefString(aRootDirectory);
  S()->load_extension(S(), &root, CefGetData<cef_dictionary_value_t>(aManifest),
                      CefGetData<cef_extension_handler_t>(aHandler));
}

bool TCefRequestContextRef::DidLoadExtension(const QString& aExtensionId) {
  const cef_string_t id = TextToCefString(aExtensionId);
  return S()->did_load_extension(S(), &id) != 0;
}

bool TCefRequestContextRef::HasExtension(const QString& aExtensionId) {
  const cef_string_t id = TextToCefString(aExtensionId);
  return S()->has_extension(S(), &id) != 0;
}

bool TCefRequestContextRef::GetExtensions(QStringList* aExtensionIds) {
  const TRefPtr<ICefStringList> ids = MakeCounted<TCefStringListOwn>();
  if (S()->get_extensions(S(), ids->GetHandle()) == 0) return false;
  if (aExtensionIds != nullptr) ids->CopyToStrings(aExtensionIds);
  return true;
}

TRefPtr<ICefExtension> TCefRequestContextRef::GetExtension(const QString& aExtensionId) {
  const cef_string_t id = TextToCefString(aExtensionId);
  return TCefExtensionRef::UnWrap(S()->get_extension(S(), &id));
}

TRefPtr<ICefMediaRouter> TCefRequestContextRef::GetMediaRouter(const TRefPtr<ICefCompletionCallback>& aCallback) {
  return TCefMediaRouterRef::UnWrap(S()->get_media_router(S(), CefGetData<cef_completion_callback_t>(aCallback)));
}

TRefPtr<ICefRequestContext> TCefRequestContextRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefRequestContextRef, ICefRequestContext>(aData);
}

TRefPtr<ICefRequestContext> TCefRequestContextRef::Global() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_request_context_get_global_context());
}

TRefPtr<ICefRequestContext> TCefRequestContextRef::New(const TCefRequestContextSettings* aSettings,
                                                       const TRefPtr<ICefRequestContextHandler>& aHandler) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_request_context_create_context(
      aSettings, CefGetData<cef_request_context_handler_t>(aHandler)));
}

TRefPtr<ICefRequestContext> TCefRequestContextRef::New(const QString& aCache, const QString& aAcceptLanguageList,
                                                       const QString& aCookieableSchemesList,
                                                       bool aCookieableSchemesExcludeDefaults,
                                                       bool aPersistSessionCookies, bool aPersistUserPreferences,
                                                       const TRefPtr<ICefRequestContextHandler>& aHandler) {
  // Empty texts go as empty records (no pointer, length 0): the runtime's default.
  const auto viewed = [](const QString& aText) { return aText.isEmpty() ? cef_string_t{} : TextToCefString(aText); };
  TCefRequestContextSettings settings{};
  settings.size = sizeof(TCefRequestContextSettings);
  settings.cache_path = viewed(aCache);
  settings.persist_session_cookies = aPersistSessionCookies ? 1 : 0;
  settings.persist_user_preferences = aPersistUserPreferences ? 1 : 0;
  settings.accept_language_list = viewed(aAcceptLanguageList);
  settings.cookieable_schemes_list = viewed(aCookieableSchemesList);
  settings.cookieable_schemes_exclude_defaults = aCookieableSchemesExcludeDefaults ? 1 : 0;
  return New(&settings, aHandler);
}

TRefPtr<ICefRequestContext> TCefRequestContextRef::Shared(const TRefPtr<ICefRequestContext>& aOther,
                                                          const TRefPtr<ICefRequestContextHandler>& aHandler) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_create_context_shared(CefGetData<cef_request_context_t>(aOther),
                                                      CefGetData<cef_request_context_handler_t>(aHandler)));
}
