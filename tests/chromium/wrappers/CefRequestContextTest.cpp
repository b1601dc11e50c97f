// Request contexts: what the creators pass the runtime, the preference and clearing
// operations against the stand-in's contexts, and the request-context handler as
// the runtime calls it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <cstddef>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefComponentFixture.h"
#include "chromium/wrappers/CefHandlerStructures.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/CefTestLibrary.h"
#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFCompletionCallback.h"
#include "chromium/wrappers/uCEFCookieManager.h"
#include "chromium/wrappers/uCEFExtensionResourceCallback.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFRequestContextHandler.h"
#include "chromium/wrappers/uCEFResourceRequestHandlerInterfaces.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFValue.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// The structure goes to the runtime as its C settings record, so the layout has to agree byte for
// byte. A string record takes 24 bytes (pointer, length, destructor): cache_path at 8 ends at 32,
// the two ints fill 32 to 40, and two more strings end at 88. The last int ends at 92, and
// alignment to 8 rounds the size up to 96.
static_assert(sizeof(TCefRequestContextSettings) == 96);
static_assert(offsetof(TCefRequestContextSettings, cache_path) == 8);
static_assert(offsetof(TCefRequestContextSettings, persist_session_cookies) == 32);
static_assert(offsetof(TCefRequestContextSettings, persist_user_preferences) == 36);
static_assert(offsetof(TCefRequestContextSettings, accept_language_list) == 40);
static_assert(offsetof(TCefRequestContextSettings, cookieable_schemes_list) == 64);
static_assert(offsetof(TCefRequestContextSettings, cookieable_schemes_exclude_defaults) == 88);

// What the runtime's creators were handed; they answer no context.
struct TCreateCall {
  // The members are static because the exports are plain function pointers with no place for an
  // object.
  static inline TCefRequestContextSettings Settings{};
  static inline QStringList Texts;
  // Starts as a non-null marker that is never dereferenced, so a null handed over by the wrapper
  // can be told from no call at all.
  static inline cef_request_context_t* Other = reinterpret_cast<cef_request_context_t*>(1);
  static inline cef_request_context_handler_t* Handler = nullptr;
  static cef_request_context_t* Create(const cef_request_context_settings_t* aSettings,
                                       cef_request_context_handler_t* aHandler) {
    Settings = *aSettings;
    // The copy of the settings is shallow and its text pointers are only good during the call, so
    // the texts are converted here.
    Texts = {CefStringToText(&aSettings->cache_path), CefStringToText(&aSettings->accept_language_list),
             CefStringToText(&aSettings->cookieable_schemes_list)};
    Handler = aHandler;
    // The handler arrives with a reference for the runtime. Giving it back here, as a runtime
    // without use for the handler would, keeps the test's own count exact.
    if (aHandler != nullptr) aHandler->base.release(&aHandler->base);
    return nullptr;
  }
  static cef_request_context_t* Shared(cef_request_context_t* aOther, cef_request_context_handler_t* aHandler) {
    Other = aOther;
    Handler = aHandler;
    if (aHandler != nullptr) aHandler->base.release(&aHandler->base);
    return nullptr;
  }
};

class CefRequestContextCreators : public TCefBindingFixture {};

TEST_F(CefRequestContextCreators, TheFieldFormPassesEmptyTextsAsEmptyRecordsAndBooleansAsWholeInts) {
  // Kept so that the real creator can be put back at the end of the test.
  const auto create = GCefExports.cef_request_context_create_context;
  GCefExports.cef_request_context_create_context = &TCreateCall::Create;
  struct TCase {
    const char* Name;
    QString Cache;
    bool Exclude, Session, Preferences;
  };
  // The first row has nothing but empty values, the second a real path with each Boolean set, so
  // both forms of every field under test are seen.
  for (const TCase& row : {TCase{"empty texts, all false", QString(), false, false, false},
                           TCase{"a cache folder, all true", QStringLiteral("/tmp/quill-private"), true, true, true}}) {
    SCOPED_TRACE(row.Name);
    // Stale bytes where the Booleans go: a whole 32-bit field is written.
    std::memset(&TCreateCall::Settings, 0xAB, sizeof(TCreateCall::Settings));
    EXPECT_FALSE(TCefRequestContextRef::New(row.Cache, QString(), QString(), row.Exclude, row.Session,
                                            row.Preferences, nullptr));
    const TCefRequestContextSettings& got = TCreateCall::Settings;
    EXPECT_EQ(got.size, 96U);
    // These two texts are empty in both rows, and an empty text has to be a record of nulls with
    // length zero, leaving the runtime nothing to read or free.
    for (const cef_string_t* empty : {&got.accept_language_list, &got.cookieable_schemes_list}) {
      EXPECT_EQ(empty->str, nullptr);
      EXPECT_EQ(empty->length, 0U);
      EXPECT_EQ(empty->dtor, nullptr);
    }
    // The pointer is null exactly when the path is empty.
    EXPECT_EQ(got.cache_path.str == nullptr, row.Cache.isEmpty());
    EXPECT_EQ(TCreateCall::Texts.value(0), row.Cache);
    EXPECT_EQ(got.cache_path.dtor, nullptr) << "a view, not a copy";
    // The C side uses ints, so a true has to arrive as exactly 1 and not just as something
    // nonzero.
    EXPECT_EQ(got.persist_session_cookies, row.Session ? 1 : 0);
    EXPECT_EQ(got.persist_user_preferences, row.Preferences ? 1 : 0);
    EXPECT_EQ(got.cookieable_schemes_exclude_defaults, row.Exclude ? 1 : 0);
  }
  GCefExports.cef_request_context_create_context = create;
}

TEST_F(CefRequestContextCreators, SharedWithANullOtherPassesNullAndGivesTheRuntimesAnswer) {
  const auto shared = GCefExports.cef_create_context_shared;
  GCefExports.cef_create_context_shared = &TCreateCall::Shared;
  const auto handler = MakeCounted<TCefRequestContextHandlerOwn>();
  EXPECT_FALSE(TCefRequestContextRef::Shared(nullptr, handler));
  EXPECT_EQ(TCreateCall::Other, nullptr);
  EXPECT_TRUE(handler->SameAs(TCreateCall::Handler));
  GCefExports.cef_create_context_shared = shared;
  EXPECT_EQ(handler->RefCount(), 1);
}

// A runtime context of ours whose extension list the test sets; no list: 0.
class TExtensionsContext : public TCefBaseRefCountedOwn {
 public:
  // Static because the lambda below cannot capture. The values outlast a test, so each test has to
  // set what it relies on.
  static inline QStringList Ids;
  static inline bool Answer = true;
  TExtensionsContext() : TCefBaseRefCountedOwn(sizeof(cef_request_context_t)) {
    Data<cef_request_context_t>()->get_extensions = [](cef_request_context_t*, cef_string_list_t aIds) {
      if (!Answer) return 0;
      for (const QString& id : Ids) {
        // A view of the id's own buffer; the list copies the text when it is appended.
        const cef_string_t view = TextToCefString(id);
        GCefExports.cef_string_list_append(aIds, &view);
      }
      return 1;
    };
  }
};

TEST_F(CefRequestContextCreators, GetExtensionsAppendsToTheCallersListOrLeavesItAsItWas) {
  const auto own = MakeCounted<TExtensionsContext>();
  const TRefPtr<ICefRequestContext> context = TCefRequestContextRef::UnWrap(own->Wrap());
  TExtensionsContext::Ids = {QStringLiteral("abc"), QStringLiteral("def")};
  // An entry that is already there shows whether the names are appended or replace the list.
  QStringList ids{QStringLiteral("kept")};
  EXPECT_TRUE(context->GetExtensions(&ids));
  EXPECT_EQ(ids, QStringList({"kept", "abc", "def"}));
  TExtensionsContext::Answer = false;
  EXPECT_FALSE(context->GetExtensions(&ids));
  // Still three entries: had the refused call touched the list, the names would be doubled or
  // gone.
  EXPECT_EQ(ids, QStringList({"kept", "abc", "def"}));
  // Put back because the member is shared by later users of the class.
  TExtensionsContext::Answer = true;
}

class CefScriptedRequestContext : public TCefScriptedBindingFixture {};

TEST_F(CefScriptedRequestContext, EachClearingRaisesItsEventOnceWithACallbackAndNoneWithout) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    TRecordingChromiumEvents component;
    const TCefEventsCellRef cell = MakeCefEventsCell(&component);
    const TRefPtr<ICefRequestContext> context = TCefRequestContextRef::Global();
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->IsGlobal());
    // Pairs a clearing method with the event its callback type must raise. Callback is a factory
    // and not a finished object, so every callback is made only when its row runs and the table
    // keeps no reference to it.
    struct TCase {
      const char* Event;
      void (ICefRequestContext::*Clear)(const TRefPtr<ICefCompletionCallback>&);
      std::function<TRefPtr<ICefCompletionCallback>()> Callback;
    };
    const std::vector<TCase> cases{
        {"DoCertificateExceptionsCleared", &ICefRequestContext::ClearCertificateExceptions,
         [&] { return MakeCounted<TCefClearCertificateExceptionsCompletionCallback>(cell); }},
        {"DoHttpAuthCredentialsCleared", &ICefRequestContext::ClearHttpAuthCredentials,
         [&] { return MakeCounted<TCefClearHttpAuthCredentialsCompletionCallback>(cell); }},
        {"DoAllConnectionsClosed", &ICefRequestContext::CloseAllConnections,
         [&] { return MakeCounted<TCefCloseAllConnectionsCompletionCallback>(cell); }},
    };
    for (const TCase& row : cases) {
      SCOPED_TRACE(row.Event);
      ((*context).*row.Clear)(nullptr);  // cleared at once: no word follows
      ((*context).*row.Clear)(row.Callback());
      // Waits for at least one and not for exactly one, so a surplus event fails the exact check
      // below instead of running into the timeout.
      ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QLatin1String(row.Event)) >= 1; }));
      std::atomic<bool> flushed{false};
      // A round on the runtime's UI thread: a late second event would be there by now.
      ASSERT_TRUE(RunOnCefUi([&] { flushed = true; }));
      // The row cleared twice, first without a callback and then with one, so a single event also
      // shows that the null form raised none.
      EXPECT_EQ(component.CountOf(QLatin1String(row.Event)), 1);
    }
    // The cell is emptied while the component still exists, so a late callback finds no component
    // to call.
    cell->Clear();
  }
  GCefExports.cef_shutdown();
}

TEST_F(CefScriptedRequestContext, SchemeHandlerFactoriesPassTheRuntimesAnswerThrough) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    const TRefPtr<ICefRequestContext> context = TCefRequestContextRef::Global();
    ASSERT_TRUE(context);
    // This runtime keeps no scheme handlers: it refuses both, and a null factory
    // (the removal form) reaches it as null without a reference to give back.
    EXPECT_FALSE(context->RegisterSchemeHandlerFactory(QStringLiteral("quill"), QString(), nullptr));
    EXPECT_FALSE(context->ClearSchemeHandlerFactories());
  }
  GCefExports.cef_shutdown();
}

TEST_F(CefScriptedRequestContext, SetPreferenceGivesTheRuntimesReasonOnFailureAndAnEmptyTextOnSuccess) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    // Declared before the context, so the folder is removed only after the context's reference is
    // gone.
    const QTemporaryDir cache;
    const TRefPtr<ICefRequestContext> context =
        TCefRequestContextRef::New(cache.path(), QString(), QString(), false, false, false, nullptr);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->GetCachePath(), cache.path());
    const TRefPtr<ICefValue> number = TCefValueRef::New();
    ASSERT_TRUE(number->SetInt(20));
    const QString fontSize = QStringLiteral("webkit.webprefs.default_font_size");
    // Starts with a stale text to show that success empties it and does not merely leave it alone.
    QString error = QStringLiteral("left");
    EXPECT_TRUE(context->CanSetPreference(fontSize));
    EXPECT_TRUE(context->SetPreference(fontSize, number, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(context->GetPreference(fontSize)->GetInt(), 20);
    TRefPtr<ICefValue> all = TCefValueRef::New();
    // The false leaves out the defaults, so the dictionary holds only what was set on this
    // context.
    ASSERT_TRUE(all->SetDictionary(context->GetAllPreferences(false)));
    // The dotted name becomes nested dictionaries: webkit holds webprefs, which holds
    // default_font_size. Its size is therefore 1, for webprefs.
    EXPECT_EQ(all->GetDictionary()->GetDictionary(QStringLiteral("webkit"))->GetSize(), 1U);

    // The value is the one accepted above, so only the unknown name can be the cause of the
    // refusal.
    EXPECT_FALSE(context->SetPreference(QStringLiteral("quill.unknown"), number, error));
    EXPECT_EQ(error, QStringLiteral("Trying to modify an unregistered preference: quill.unknown"));

    const TRefPtr<ICefValue> binary = TCefValueRef::New();
    // The length is given explicitly, so the array holds these two bytes and not the literal's
    // terminating zero.
    const QByteArray bytes("\x01\x02", 2);
    ASSERT_TRUE(binary->SetBinary(TCefBinaryValueRef::New(bytes.constData(), std::size_t(bytes.size()))));
    // The name is a registered one this time, so the refusal comes from the type of the value.
    EXPECT_FALSE(context->SetPreference(fontSize, binary, error));
    EXPECT_EQ(error, QStringLiteral("A preference cannot hold a binary value"));
  }
  GCefExports.cef_shutdown();
}

TEST_F(CefScriptedRequestContext, ACookieManagerOfASharedContextSeesTheOthersCookies) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    const QTemporaryDir cache;
    const TRefPtr<ICefRequestContext> first =
        TCefRequestContextRef::New(cache.path(), QString(), QString(), false, true, false, nullptr);
    ASSERT_TRUE(first);
    // Made from the first context and not from a cache path of its own, which is why a cookie
    // written through one can be read through the other.
    const TRefPtr<ICefRequestContext> second = TCefRequestContextRef::Shared(first, nullptr);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->IsSharingWith(first));
    // Sharing storage is not identity: the second context is an object of its own.
    EXPECT_FALSE(second->IsSame(first));
    std::atomic<bool> set{false};
    const TRefPtr<ICefCookieManager> writer = first->GetCookieManager(nullptr);
    ASSERT_TRUE(writer);
    // Setting a cookie is asynchronous. The test waits for the completion call before it reads, or
    // the visit could start before the cookie is stored.
    ASSERT_TRUE(writer->SetCookieProc(QStringLiteral("https://shop.example.test/"), QStringLiteral("basket"),
                                      QStringLiteral("b7"), QString(), QStringLiteral("/"), false, false, false, 0, 0,
                                      0, TCefCookieSameSite::Unspecified, 0, [&](bool) { set = true; }));
    ASSERT_TRUE(WaitUntil([&] { return set.load(); }));
    std::mutex lock;  // guards seen
    QStringList seen;
    std::atomic<bool> done{false};
    const TRefPtr<ICefCookieManager> reader = second->GetCookieManager(nullptr);
    ASSERT_TRUE(reader);
    // Called once for each cookie. Returning true asks for the next one, and the last parameter,
    // left untouched here, would delete the cookie.
    ASSERT_TRUE(reader->VisitAllCookiesProc([&](const TCookie& aCookie, int aCount, int aTotal, bool&) {
      const std::lock_guard guard(lock);
      seen << aCookie.name + QLatin1Char('=') + aCookie.value;
      // The index counts from zero, so a single cookie arrives as 0 of 1 and 0 + 1 == 1 ends the
      // wait. With no cookies the visitor is not called, and the wait below fails.
      if (aCount + 1 == aTotal) done = true;
      return true;
    }));
    ASSERT_TRUE(WaitUntil([&] { return done.load(); }));
    // The list was filled on the runtime's side, so it is read under the same lock.
    const std::lock_guard guard(lock);
    EXPECT_EQ(seen, QStringList{"basket=b7"});
  }
  GCefExports.cef_shutdown();
}

class CefRequestContextHandler : public TCefComponentFixture {};

TEST_F(CefRequestContextHandler, AClearedHandlerAnswersNoHandlerAndWritesBackTheFlagAsOneOrZero) {
  const TRefPtr<ICefRequestContextHandler> handler = MakeCounted<TCustomRequestContextHandler>(FCell);
  // The structure comes with a reference of its own, given back by the Release at the end.
  auto* s = StructureOf<cef_request_context_handler_t>(handler);
  FComponent.Answer(QStringLiteral("DoGetResourceRequestHandler_ReqCtxHdlr"), true);
  int flag = 0;
  // The component is called and answers, but supplies no handler object, so the runtime gets null.
  EXPECT_EQ(s->get_resource_request_handler(s, nullptr, nullptr, nullptr, 1, 0, nullptr, &flag), nullptr);
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoGetResourceRequestHandler_ReqCtxHdlr")), 1);
  const TChromiumEventCall call = FComponent.Calls().back();
  EXPECT_EQ(call.Arguments.value(3), QStringLiteral("true")) << "is navigation";
  EXPECT_EQ(call.Arguments.value(4), QStringLiteral("false")) << "is download";
  EXPECT_EQ(call.Arguments.value(5), QString()) << "a null initiator reads as empty";

  handler->RemoveReferences();
  // The flag is an int on the runtime's side and a Boolean in ours. Going through the Boolean
  // turns any nonzero value into 1, so 7 and -1 both come back as 1, while 0 stays 0.
  for (const auto& [given, back] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{7, 1}, std::pair{-1, 1}}) {
    flag = given;
    EXPECT_EQ(s->get_resource_request_handler(s, nullptr, nullptr, nullptr, 0, 0, nullptr, &flag), nullptr);
    EXPECT_EQ(flag, back) << given;
  }
  s->on_request_context_initialized(s, nullptr);
  // The one call left is the question from before RemoveReferences; neither the four flag rows nor
  // the initialised notice added to it.
  EXPECT_EQ(FComponent.Calls().size(), 1U) << "a cleared handler tells the component nothing";
  Release(s);
}

TEST_F(CefRequestContextHandler, ARuntimesHandlerGetsTheFlagAsAnIntAndTheInitiatorAsAView) {
  const auto own = MakeCounted<TCustomRequestContextHandler>(FCell);
  // The reference that comes with the structure passes to the wrapper, so no Release follows here,
  // unlike in the test above. Calls now go from the wrapper through the C structure to our handler
  // and on to the component.
  const TRefPtr<ICefRequestContextHandler> wrapped =
      TCefRequestContextHandlerRef::UnWrap(StructureOf<cef_request_context_handler_t>(own));
  ASSERT_TRUE(wrapped);
  // Starts as true so that the trip out as an int and back as a Boolean is visible: the component
  // sees true as argument 6, and the caller still has true afterwards.
  bool disable = true;
  TRefPtr<ICefResourceRequestHandler> got;
  wrapped->GetResourceRequestHandler(nullptr, nullptr, nullptr, false, true, QStringLiteral("https://a.test"),
                                     disable, got);
  EXPECT_FALSE(got);
  EXPECT_TRUE(disable);
  const TChromiumEventCall call = FComponent.Calls().back();
  EXPECT_EQ(call.Name, QStringLiteral("DoGetResourceRequestHandler_ReqCtxHdlr"));
  EXPECT_EQ(call.Arguments.value(5), QStringLiteral("https://a.test"));
  EXPECT_EQ(call.Arguments.value(6), QStringLiteral("true"));
}

// The runtime's resource callback as a fake of ours: what cont was handed.
class TRuntimeResourceCallback : public TCefBaseRefCountedOwn {
 public:
  // A non-null marker that is never dereferenced; only a call to cont can turn it into null.
  static inline cef_stream_reader_t* Stream = reinterpret_cast<cef_stream_reader_t*>(1);
  static inline int Cancelled = 0;
  TRuntimeResourceCallback() : TCefBaseRefCountedOwn(sizeof(cef_get_extension_resource_callback_t)) {
    auto* s = Data<cef_get_extension_resource_callback_t>();
    // Stores the pointer without releasing it, so a test that passes a real stream would have to
    // give back its reference itself.
    s->cont = [](cef_get_extension_resource_callback_t*, cef_stream_reader_t* aStream) { Stream = aStream; };
    s->cancel = [](cef_get_extension_resource_callback_t*) { ++Cancelled; };
  }
};

TEST_F(CefRequestContextHandler, TheExtensionResourceCallbackPassesANullStreamAsNull) {
  const auto own = MakeCounted<TRuntimeResourceCallback>();
  const TRefPtr<ICefGetExtensionResourceCallback> callback = TCefGetExtensionResourceCallbackRef::UnWrap(own->Wrap());
  ASSERT_TRUE(callback);
  // A null stream is a valid answer, meaning no resource, so it has to arrive as null and not as
  // the structure of an empty wrapper.
  callback->Cont(nullptr);
  EXPECT_EQ(TRuntimeResourceCallback::Stream, nullptr);
  callback->Cancel();
  EXPECT_EQ(TRuntimeResourceCallback::Cancelled, 1);
}

}  // namespace
