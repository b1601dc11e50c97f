// The stores under the runtime's browsers: request contexts and their preferences,
// cookies per storage, URL requests with scripted responses, host resolution. Every
// answer reaches the owner once, on the runtime thread it must come on.
#include <gtest/gtest.h>

#include <openssl/x509.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CefRuntimeTestApp.h"
#include "CefStoreTestObjects.h"
#include "CefTestStrings.h"
#include "support/CefLedgerFixture.h"
#include "support/TestCertificates.h"

namespace {

// The scenario with the scripted preferences, hosts and responses. The tests load it after the
// runtime has started and before they make their first context or request.
const char* const CStores = QUILL_SCENARIO_DIR "/stores.json";

class CefStores : public TCefLedgerFixture {
 protected:
  TTestApp FApp;
};

// set_dictionary takes the dictionary's reference over, so a caller can pass the result of a call
// straight in and must not release it. Parsing the text back makes comparisons independent of key
// order and spacing.
QJsonObject JsonOf(cef_dictionary_value_t* aDictionary) {
  cef_value_t* value = cef_value_create();
  value->set_dictionary(value, aDictionary);
  const QString text = TakeText(cef_write_json(value, JSON_WRITER_DEFAULT));  // takes the value over
  return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Gives "(none)" when the context knows no such preference, so a missing one can be told from one
// that holds an empty text.
QString TextPreference(cef_request_context_t* aContext, const QString& aName) {
  const cef_string_t name = View(aName);
  cef_value_t* value = aContext->get_preference(aContext, &name);
  const QString text = value != nullptr ? TakeText(value->get_string(value)) : QStringLiteral("(none)");
  Release(value);
  return text;
}

// The value's reference passes to set_preference, hence no release here. aError is overwritten on
// each call, so after a success it no longer shows an earlier refusal.
int SetTextPreference(cef_request_context_t* aContext, const QString& aName, const QString& aText, QString& aError) {
  const cef_string_t name = View(aName), text = View(aText);
  cef_value_t* value = cef_value_create();
  value->set_string(value, &text);
  cef_string_t error{};
  const int set = aContext->set_preference(aContext, &name, value, &error);
  aError = Text(error);
  // The runtime allocated the error text into this local structure, so it has to be freed here
  // once it has been copied.
  cef_string_utf16_clear(&error);
  return set;
}

TEST_F(CefStores, ContextsAreGlobalNewOrSharedEachWithItsHandler) {
  TStoreEvents events;
  TContextHandler handler(events);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);

  cef_request_context_t* global = cef_request_context_get_global_context();
  ASSERT_NE(global, nullptr);
  EXPECT_TRUE(global->is_global(global));
  EXPECT_EQ(TakeText(global->get_cache_path(global)), "/cache");
  // The same pointer comes back but with a second reference, so both variables appear in the
  // release loop at the end.
  cef_request_context_t* again = cef_request_context_get_global_context();
  EXPECT_EQ(again, global) << "the runtime keeps one structure per context";
  // The argument's reference is taken over by the call. Referenced adds one for it, so the test's
  // own stays valid.
  EXPECT_TRUE(global->is_same(global, Referenced(again)));

  cef_request_context_t* own = NewContext("", handler.Give());
  ASSERT_NE(own, nullptr);
  // The context reports its setup through the handler, so the pointer stored there can be compared
  // only after this line has been noted.
  ASSERT_TRUE(events.WaitFor("initialized"));
  EXPECT_EQ(handler.Initialized.load(), own);
  EXPECT_FALSE(own->is_global(own));
  // The reference returned by the inner call passes straight into is_sharing_with, which leaves
  // nothing to release.
  EXPECT_FALSE(own->is_sharing_with(own, cef_request_context_get_global_context()));
  cef_request_context_handler_t* asked = own->get_handler(own);
  EXPECT_EQ(asked, &handler.Struct);
  Release(asked);

  // Shares the storage of "own" but is a context in its own right: it has no handler, sharing is
  // true and is_same is false.
  cef_request_context_t* shared = cef_create_context_shared(Referenced(own), nullptr);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->get_handler(shared), nullptr);
  EXPECT_TRUE(shared->is_sharing_with(shared, Referenced(own)));
  EXPECT_FALSE(shared->is_same(shared, Referenced(own)));
  // The global context's cache path leads to the global storage.
  cef_request_context_t* onCache = NewContext("/cache");
  EXPECT_TRUE(onCache->is_sharing_with(onCache, Referenced(global)));

  cef_request_context_settings_t tooShort{};
  // A size smaller than the real structure has to be refused, as the runtime could not rely on the
  // fields beyond it.
  tooShort.size = 8;
  EXPECT_EQ(cef_request_context_create_context(&tooShort, nullptr), nullptr);
  EXPECT_EQ(cef_request_context_create_context(nullptr, nullptr), nullptr);
  cef_request_context_t foreign{};
  // The structure is not counted by anyone, but the call takes over a reference and may release
  // it, so the pointer must not be null.
  foreign.base.release = [](cef_base_ref_counted_t*) { return 0; };
  EXPECT_EQ(cef_create_context_shared(&foreign, nullptr), nullptr) << "not one of the runtime's contexts";

  for (cef_request_context_t* context : {global, again, own, shared, onCache}) Release(context);
  runtime.Shutdown();
  EXPECT_EQ(handler.Refs.load(), 1) << "the context gave its handler back at shutdown";
  EXPECT_EQ(events.Misplaced(), 0);
}

// Follows one preference through its default, a successful set, a refusal and a set after the
// refusal is lifted, reading the value back along the way.
TEST_F(CefStores, ARefusedPreferenceReturnsItsErrorTextAndLeavesTheOldValue) {
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_request_context_t* context = NewContext("");
  // A second context with a storage of its own, used to show that a value set in the first does
  // not appear here.
  cef_request_context_t* other = NewContext("");
  QString error;

  // The scenario's own preference, set over its default.
  EXPECT_EQ(TextPreference(context, "quill.start_page"), "about:blank");
  EXPECT_EQ(SetTextPreference(context, "quill.start_page", "https://www.example.test/", error), 1);
  EXPECT_EQ(TextPreference(context, "quill.start_page"), "https://www.example.test/");
  EXPECT_EQ(TextPreference(other, "quill.start_page"), "about:blank") << "preferences are per storage";

  // Refused by the scenario, then by the test's injector: the text comes back, the
  // value stays.
  const QString dictionaries = "spellcheck.dictionaries";
  const cef_string_t dictionariesView = View(dictionaries);
  EXPECT_TRUE(context->has_preference(context, &dictionariesView));
  // The preference exists yet cannot be set, so has and can_set answer differently for the same
  // name.
  EXPECT_FALSE(context->can_set_preference(context, &dictionariesView));
  // The null value would clear the preference. Its reference passes to set_preference, which
  // consumes it in the refused case as well.
  cef_value_t* list = cef_value_create();
  list->set_null(list);
  cef_string_t refusal{};
  EXPECT_EQ(context->set_preference(context, &dictionariesView, list, &refusal), 0);
  EXPECT_EQ(Text(refusal), "Spelling dictionaries are managed by the administrator");
  cef_string_utf16_clear(&refusal);
  quill_cef_preference_refuse("quill.start_page", "The start page is locked");
  EXPECT_EQ(SetTextPreference(context, "quill.start_page", "https://other.example.test/", error), 0);
  EXPECT_EQ(error, "The start page is locked");
  EXPECT_EQ(TextPreference(context, "quill.start_page"), "https://www.example.test/");
  // A null text lifts the refusal, so the very call that failed above now succeeds.
  quill_cef_preference_refuse("quill.start_page", nullptr);
  EXPECT_EQ(SetTextPreference(context, "quill.start_page", "https://other.example.test/", error), 1);

  // Unknown names and values of another type are refused with a reason.
  EXPECT_EQ(SetTextPreference(context, "quill.unknown", "x", error), 0);
  // Checks one word of the reason and not the whole sentence, and prints the text if that fails.
  EXPECT_TRUE(error.contains("unregistered")) << error.toStdString();
  // The preference holds a boolean, so a text is refused, even one that reads like "yes".
  EXPECT_EQ(SetTextPreference(context, "browser.enable_spellchecking", "yes", error), 0);
  EXPECT_FALSE(error.isEmpty());
  const QString unknown = "quill.unknown";
  const cef_string_t unknownView = View(unknown);
  EXPECT_FALSE(context->has_preference(context, &unknownView));
  EXPECT_EQ(context->get_preference(context, &unknownView), nullptr);

  // Without defaults only what was set; with them every registered name, nested.
  const QJsonObject set = JsonOf(context->get_all_preferences(context, 0));
  // The dotted name becomes nested objects: "quill.start_page" is "start_page" inside "quill". The
  // refused sets left no trace, so this one entry is the whole result.
  EXPECT_EQ(set, QJsonObject({{"quill", QJsonObject{{"start_page", "https://other.example.test/"}}}}));
  const QJsonObject all = JsonOf(context->get_all_preferences(context, 1));
  // Not set anywhere in this test, so the true seen here is the registered default.
  EXPECT_EQ(all.value("browser").toObject().value("enable_spellchecking"), QJsonValue(true));
  EXPECT_EQ(all.value("quill").toObject().value("start_page"), QJsonValue("https://other.example.test/"));

  Release(context);
  Release(other);
}

TEST_F(CefStores, SetVisitDeleteAndFlushOfCookiesReportEachStepOnceOnTheUiThread) {
  TStoreEvents events;
  TSetCookieCallback setCallback(events);
  TDeleteCookiesCallback deleteCallback(events);
  TCookieVisitor visitor(events), urlVisitor(events);
  TCompletion ready(events, "ready"), flushed(events, "flushed");
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_request_context_t* context = NewContext("");
  // The manager is returned at once; the completion arrives once its storage is ready for use.
  cef_cookie_manager_t* cookies = context->get_cookie_manager(context, ready.Give());
  ASSERT_NE(cookies, nullptr);
  ASSERT_TRUE(events.WaitFor("complete ready"));

  const QString url = "https://www.example.test/shop/cart";
  const cef_string_t urlView = View(url);
  const QString names[] = {"session", "theme", "token"};
  const QString values[] = {"s1", "dark", "t1"};
  // Just the first cookie carries a callback, so three cookies give a single "set 1" line. Domain
  // and path stay empty and come from the address: the host itself, and /shop as the directory of
  // /shop/cart.
  for (int i = 0; i < 3; ++i) {
    cef_cookie_t cookie{};
    cookie.name = View(names[i]);
    cookie.value = View(values[i]);
    // Marks "token" as HTTP-only, which keeps it out of the first visit below and in the second.
    cookie.httponly = names[i] == "token" ? 1 : 0;
    ASSERT_EQ(cookies->set_cookie(cookies, &urlView, &cookie, i == 0 ? setCallback.Give() : nullptr), 1);
  }
  ASSERT_TRUE(events.WaitFor("set 1"));

  // Sent to the address without HTTP-only cookies; the visitor deletes "theme".
  urlVisitor.DeleteName = "theme";
  // The 0 leaves HTTP-only cookies out, so "session" and "theme" are visited as 0/2 and 1/2. The
  // visitor marks "theme" for deletion on the way.
  ASSERT_EQ(cookies->visit_url_cookies(cookies, &urlView, 0, urlVisitor.Give()), 1);
  ASSERT_TRUE(events.WaitFor("visit theme"));
  ASSERT_EQ(cookies->visit_all_cookies(cookies, visitor.Give()), 1);
  // The first visit could not show this cookie, so the prefix matches nothing before the second
  // visit has reached its last cookie.
  ASSERT_TRUE(events.WaitFor("visit token"));
  const QString session = "session";
  const cef_string_t sessionView = View(session);
  ASSERT_EQ(cookies->delete_cookies(cookies, &urlView, &sessionView, deleteCallback.Give()), 1);
  ASSERT_TRUE(events.WaitFor("deleted"));
  ASSERT_EQ(cookies->flush_store(cookies, flushed.Give()), 1);
  ASSERT_TRUE(events.WaitFor("complete flushed"));

  // The second visit has again two cookies, but other ones: "theme" is gone and the HTTP-only
  // "token" now counts. "deleted 1" is "session", removed by name.
  EXPECT_EQ(events.Lines(), QStringList({"complete ready", "set 1",
                                         "visit session=s1 www.example.test /shop 0/2",
                                         "visit theme=dark www.example.test /shop 1/2",
                                         "visit session=s1 www.example.test /shop 0/2",
                                         "visit token=t1 www.example.test /shop 1/2", "deleted 1",
                                         "complete flushed"}));
  EXPECT_EQ(events.Misplaced(), 0);
  // A cookie that cannot be set for the address is reported, not stored.
  cef_cookie_t foreign{};
  const QString name = "x", domain = "other.test";
  foreign.name = View(name);
  foreign.domain = View(domain);
  // The call accepts the request with 1, since the address itself is valid. The mismatch of the
  // domain is reported later through the callback as "set 0".
  ASSERT_EQ(cookies->set_cookie(cookies, &urlView, &foreign, setCallback.Give()), 1);
  ASSERT_TRUE(events.WaitFor("set 0"));
  const QString bad = "not an address";
  const cef_string_t badView = View(bad);
  // An unusable address is refused at once with 0. The callback's reference must still be given
  // back, which the count at the end of the test covers.
  EXPECT_EQ(cookies->set_cookie(cookies, &badView, &foreign, setCallback.Give()), 0);
  EXPECT_EQ(cookies->visit_all_cookies(cookies, nullptr), 0);
  Release(cookies);
  Release(context);
  runtime.Shutdown();
  // Counted after the shutdown, when the runtime has no more use for the callbacks. Each object
  // keeps the one reference that belongs to the test.
  for (int refs : {setCallback.Refs.load(), deleteCallback.Refs.load(), visitor.Refs.load(), urlVisitor.Refs.load(),
                   ready.Refs.load(), flushed.Refs.load()})
    EXPECT_EQ(refs, 1);
}

// Sets a cookie in one context and looks for it from three others: one sharing the storage, one
// with its own, and the global one.
TEST_F(CefStores, ContextsSharingStorageSeeEachOthersCookiesAnIndependentOneDoesNot) {
  TStoreEvents events;
  TSetCookieCallback setCallback(events);
  TCookieVisitor sharedVisitor(events), independentVisitor(events), globalVisitor(events);
  TCompletion done(events, "independent done");
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_request_context_t* first = NewContext("");
  cef_request_context_t* shared = cef_create_context_shared(Referenced(first), nullptr);
  cef_request_context_t* independent = NewContext("");
  cef_cookie_manager_t* firstCookies = first->get_cookie_manager(first, nullptr);
  cef_cookie_manager_t* sharedCookies = shared->get_cookie_manager(shared, nullptr);
  cef_cookie_manager_t* independentCookies = independent->get_cookie_manager(independent, nullptr);
  cef_cookie_manager_t* globalCookies = cef_cookie_manager_get_global_manager(nullptr);
  ASSERT_NE(globalCookies, nullptr);

  const QString url = "http://news.example.test/", name = "seen", value = "yes", domain = "example.test";
  const cef_string_t urlView = View(url);
  cef_cookie_t cookie{};
  cookie.name = View(name);
  cookie.value = View(value);
  // Naming a domain makes this a domain cookie, which is noted with a leading dot and also goes to
  // other hosts below that domain.
  cookie.domain = View(domain);
  ASSERT_EQ(firstCookies->set_cookie(firstCookies, &urlView, &cookie, setCallback.Give()), 1);
  ASSERT_TRUE(events.WaitFor("set 1"));
  // A domain cookie reaches the domain's other hosts through the sharing context.
  const QString other = "http://www.example.test/index.html";
  const cef_string_t otherView = View(other);
  // The address is another host, so the visit finds the cookie through its domain, and through the
  // shared storage, as it was set by the first context.
  ASSERT_EQ(sharedCookies->visit_url_cookies(sharedCookies, &otherView, 1, sharedVisitor.Give()), 1);
  ASSERT_TRUE(events.WaitFor("visit seen"));
  // The answers come in order on the UI thread: the flush after the visits means the
  // independent and global storages had nothing to show.
  ASSERT_EQ(independentCookies->visit_all_cookies(independentCookies, independentVisitor.Give()), 1);
  ASSERT_EQ(globalCookies->visit_all_cookies(globalCookies, globalVisitor.Give()), 1);
  // Serves as an end mark. An empty storage makes no visit call, so there would be no line to wait
  // for after the two visits.
  ASSERT_EQ(independentCookies->flush_store(independentCookies, done.Give()), 1);
  ASSERT_TRUE(events.WaitFor("complete independent done"));
  // A single visit line proves both points: the sharing context saw the cookie and the other two
  // storages did not.
  EXPECT_EQ(events.Lines(),
            QStringList({"set 1", "visit seen=yes .example.test / 0/1", "complete independent done"}));

  for (cef_cookie_manager_t* manager : {firstCookies, sharedCookies, independentCookies, globalCookies})
    Release(manager);
  for (cef_request_context_t* context : {first, shared, independent}) Release(context);
}

TEST_F(CefStores, HostResolutionAnswersTheScriptedAddressesOrNameNotResolved) {
  TStoreEvents events;
  TResolveCallback known(events), unknown(events);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_request_context_t* global = cef_request_context_get_global_context();
  // The capitals are deliberate input: host names do not depend on case, so the scripted entry
  // must still be found.
  const QString origin = "https://WWW.example.test/", nowhere = "https://nowhere.example.test/";
  const cef_string_t originView = View(origin), nowhereView = View(nowhere);
  global->resolve_host(global, &originView, known.Give());
  global->resolve_host(global, &nowhereView, unknown.Give());
  // The second answer is the one to wait for. Answers come in the order asked, so the first is in
  // the list by then.
  ASSERT_TRUE(events.WaitFor("resolved -105"));
  EXPECT_EQ(events.Lines(), QStringList({"resolved 0 192.0.2.10,2001:db8::10", "resolved -105 "}));
  EXPECT_EQ(events.Misplaced(), 0);
  Release(global);
}

// Follows one request with an upload through its progress, its data in two pieces and its
// completion, then reads the same result back from the request object.
TEST_F(CefStores, AScriptedUrlRequestDeliversDataProgressAndCompletionOnItsOwnThread) {
  // Two lists, so that the handler's line does not get mixed into the client's sequence, which is
  // compared as a whole.
  TStoreEvents events(TID_IO), handlerEvents(TID_IO);
  TUrlRequestClient client(events);
  TContextHandler handler(handlerEvents);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_request_context_t* context = NewContext("", handler.Give());
  cef_urlrequest_t* request = nullptr;
  // A request runs on the thread that creates it and its callbacks come there, so it is made by a
  // task on the IO thread and not on the test's own thread.
  RunOn(TID_IO, [&] {
    request = cef_urlrequest_create(NewRequest("https://www.example.test/data.txt", "name=quill"), client.Give(),
                                    Referenced(context));
  });
  ASSERT_NE(request, nullptr);
  ASSERT_TRUE(events.WaitFor("complete"));
  // The upload "name=quill" has 10 bytes, reported at the start and the end. The response arrives
  // as "Hello, " with 7 bytes and "Quillmere" with 9, so progress goes from 7/16 to 16/16.
  EXPECT_EQ(events.Lines(), QStringList({"upload 0/10", "upload 10/10", "data Hello, ", "download 7/16",
                                         "data Quillmere", "download 16/16", "complete 1 0 http 200"}));
  EXPECT_EQ(events.Misplaced(), 0) << "every call on the IO thread the request was made on";
  EXPECT_EQ(request->get_request_status(request), UR_SUCCESS);
  cef_response_t* response = request->get_response(request);
  ASSERT_NE(response, nullptr);
  const QString header = "X-Quill";
  const cef_string_t headerView = View(header);
  EXPECT_EQ(TakeText(response->get_header_by_name(response, &headerView)), "chunked");
  EXPECT_EQ(TakeText(response->get_mime_type(response)), "text/plain");
  Release(response);
  // Returns the very structure handed in, with one more reference, which is released so that the
  // count can come back to 1.
  cef_urlrequest_client_t* kept = request->get_client(request);
  EXPECT_EQ(kept, &client.Struct);
  Release(kept);
  // The context's handler is asked about this request too. Both flags are 0, because a request
  // made this way belongs to no browser and no frame.
  EXPECT_TRUE(handlerEvents.WaitFor("resource handler https://www.example.test/data.txt browser 0 frame 0"));
  Release(request);
  Release(context);
  runtime.Shutdown();
  EXPECT_EQ(client.Refs.load(), 1);
  EXPECT_EQ(handler.Refs.load(), 1);
}

TEST_F(CefStores, AFailedUrlRequestReportsItsErrorAndAnUnscriptedOneFailsAsAnUnknownHost) {
  // One list for each client, because the lines carry no address and could not be assigned to a
  // request if they were mixed.
  TStoreEvents broken(TID_UI), nowhere(TID_UI), refused(TID_UI);
  TUrlRequestClient brokenClient(broken), nowhereClient(nowhere), refusedClient(refused);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_urlrequest_t* first = nullptr;
  cef_urlrequest_t* second = nullptr;
  RunOn(TID_UI, [&] {
    // A null context means the global one.
    first = cef_urlrequest_create(NewRequest("https://www.example.test/broken"), brokenClient.Give(), nullptr);
    second = cef_urlrequest_create(NewRequest("https://nowhere.example.test/"), nowhereClient.Give(), nullptr);
  });
  ASSERT_TRUE(broken.WaitFor("complete"));
  ASSERT_TRUE(nowhere.WaitFor("complete"));
  // Both requests end with status 4, failed. The scripted failure still has a response object,
  // with status 0; the unknown host has none, which the client notes as -1.
  EXPECT_EQ(broken.Lines(), QStringList({"complete 4 -324 http 0"}));
  EXPECT_EQ(nowhere.Lines(), QStringList({"complete 4 -105 http -1"}));
  EXPECT_EQ(first->get_request_error(first), -324);
  // Off the runtime's threads a request has nowhere to run.
  EXPECT_EQ(cef_urlrequest_create(NewRequest("https://www.example.test/data.txt"), refusedClient.Give(), nullptr),
            nullptr);
  Release(first);
  Release(second);
  runtime.Shutdown();
  EXPECT_EQ(refusedClient.Refs.load(), 1);
}

// Repeats the data request on a thread made by the test, where the runner and not a fixed thread
// id decides whether a call came to the right place.
TEST_F(CefStores, AUrlRequestMadeOnAThreadTheProgramStartedRunsThere) {
  TStoreEvents events;
  TUrlRequestClient client(events);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  const QString name = "quill-requests";
  const cef_string_t nameView = View(name);
  // The 1 makes the thread stoppable, which the stop call at the end of the test depends on.
  cef_thread_t* thread = cef_thread_create(&nameView, 0, 0, 1, 0);
  ASSERT_NE(thread, nullptr);
  // Set before the request is created, so that its first callback is already checked against this
  // runner. The list takes the reference over and RunOn below fetches its own.
  events.UseRunner(thread->get_task_runner(thread));
  cef_urlrequest_t* request = nullptr;
  RunOn(thread->get_task_runner(thread), [&] {
    request = cef_urlrequest_create(NewRequest("https://www.example.test/data.txt"), client.Give(), nullptr);
  });
  ASSERT_NE(request, nullptr);
  ASSERT_TRUE(events.WaitFor("complete"));
  EXPECT_EQ(events.Lines().last(), "complete 1 0 http 200");
  EXPECT_EQ(events.Misplaced(), 0);
  Release(request);
  // Stops and joins the thread, so nothing runs on it any more when the structure is released.
  thread->stop(thread);
  Release(thread);
}

// Sends the same request twice, with one client that keeps the challenge open and one that
// declines it, and compares how they end.
TEST_F(CefStores, AnAuthChallengeWaitsForTheClientsAnswerFromAnotherThread) {
  TStoreEvents answered(TID_IO), unanswered(TID_IO);
  TUrlRequestClient answeredClient(answered), declining(unanswered);
  declining.KeepAuth = false;
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_urlrequest_t* first = nullptr;
  cef_urlrequest_t* second = nullptr;
  RunOn(TID_IO, [&] {
    first = cef_urlrequest_create(NewRequest("https://www.example.test/members/"), answeredClient.Give(), nullptr);
    second = cef_urlrequest_create(NewRequest("https://www.example.test/members/"), declining.Give(), nullptr);
  });
  ASSERT_TRUE(answered.WaitFor("auth"));
  ASSERT_TRUE(unanswered.WaitFor("complete"));
  // Declining does not fail the request: it completes with status 1 and the server's 401. In the
  // auth line the leading 0 means a server and not a proxy, followed by host, port, realm and
  // scheme.
  EXPECT_EQ(unanswered.Lines(), QStringList({"auth 0 www.example.test:443 Members basic", "complete 1 0 http 401"}));
  EXPECT_EQ(answered.Lines().size(), 1) << "the request waits for the answer";
  // Takes the pointer out and leaves null, so the reference that came with it is released in one
  // place.
  cef_auth_callback_t* auth = answeredClient.Auth.exchange(nullptr);
  ASSERT_NE(auth, nullptr);
  const QString user = "reader", password = "quill-pass";
  const cef_string_t userView = View(user), passwordView = View(password);
  auth->cont(auth, &userView, &passwordView);  // on the test's thread
  Release(auth);
  ASSERT_TRUE(answered.WaitFor("complete"));
  EXPECT_EQ(answered.Lines(), QStringList({"auth 0 www.example.test:443 Members basic", "data members only",
                                           "download 12/12", "complete 1 0 http 200"}));
  EXPECT_EQ(answered.Misplaced() + unanswered.Misplaced(), 0);
  Release(first);
  Release(second);
}

// Uses the address that asks for credentials: the request stands still at the challenge, so the
// cancel is sure to meet it unfinished.
TEST_F(CefStores, ACancelledUrlRequestEndsAbortedOnce) {
  TStoreEvents events(TID_IO);
  TUrlRequestClient client(events);
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CStores), 1);
  cef_urlrequest_t* request = nullptr;
  RunOn(TID_IO, [&] {
    request = cef_urlrequest_create(NewRequest("https://www.example.test/members/"), client.Give(), nullptr);
  });
  ASSERT_TRUE(events.WaitFor("auth"));
  request->cancel(request);
  // The second cancel must have no effect, and the single completion line in the list below shows
  // that.
  request->cancel(request);
  ASSERT_TRUE(events.WaitFor("complete"));
  Release(client.Auth.exchange(nullptr));  // an answer after the cancel changes nothing
  // Status 3 means cancelled and -3 is the aborted error. There is no response yet at this point,
  // so the client notes -1.
  EXPECT_EQ(events.Lines(), QStringList({"auth 0 www.example.test:443 Members basic", "complete 3 -3 http -1"}));
  Release(request);
}

// Takes the value's reference over, so the result of a getter can be passed straight in. The
// buffer gets its full size first, because get_data copies into it.
QByteArray BytesOf(cef_binary_value_t* aBinary) {
  QByteArray bytes(qsizetype(aBinary->get_size(aBinary)), '\0');
  aBinary->get_data(aBinary, bytes.data(), size_t(bytes.size()), 0);
  Release(aBinary);
  return bytes;
}

// Fractions of a second are cut off. If the conversion fails the result is an invalid date.
QDateTime DateOf(const cef_time_t& aTime) {
  double seconds = 0;
  return cef_time_to_doublet(&aTime, &seconds) ? QDateTime::fromSecsSinceEpoch(qint64(seconds)) : QDateTime();
}

// Needs no started runtime: the fixture functions work on files that the test has just written,
// and OpenSSL reads the same certificates to provide the expected values.
TEST_F(CefStores, ACertificateFixtureMadeByTheTestAuthorityHandsOutItsPrincipalsEncodingsAndChain) {
  const QTemporaryDir folder;
  TTestCertificateSet set;
  ASSERT_TRUE(WriteTestCertificateSet(folder.path(), "www.example.test", set));
  ASSERT_EQ(quill_cef_certificate_fixture("good", set.Good.CertFile.toUtf8().constData()), 1);
  // The file exists and can be read but holds a key, so registering it answers 0 just like the
  // missing file in the next check.
  EXPECT_EQ(quill_cef_certificate_fixture("key", set.Good.KeyFile.toUtf8().constData()), 0) << "no certificate";
  EXPECT_EQ(quill_cef_certificate_fixture("missing", "/nonexistent/chain.pem"), 0);
  EXPECT_EQ(quill_cef_certificate_fixture_get("missing"), nullptr);

  cef_x509certificate_t* cert = quill_cef_certificate_fixture_get("good");
  ASSERT_NE(cert, nullptr);
  cef_x509cert_principal_t* subject = cert->get_subject(cert);
  cef_x509cert_principal_t* issuer = cert->get_issuer(cert);
  EXPECT_EQ(TakeText(subject->get_common_name(subject)), "www.example.test");
  EXPECT_EQ(TakeText(subject->get_display_name(subject)), "www.example.test");
  char rootName[256] = {};
  // The expected issuer name is read from the root certificate itself and not written out here, so
  // the test holds whatever name the authority uses.
  X509_NAME_get_text_by_NID(X509_get_subject_name(set.Root->Cert.get()), NID_commonName, rootName, sizeof rootName);
  EXPECT_EQ(TakeText(issuer->get_common_name(issuer)), QString::fromUtf8(rootName));
  cef_string_list_t units = cef_string_list_alloc();
  // Fills the list that the caller allocated. The subject has no organization unit, so it must
  // remain empty.
  subject->get_organization_unit_names(subject, units);
  EXPECT_EQ(cef_string_list_size(units), 0u);
  cef_string_list_free(units);
  Release(subject);
  Release(issuer);

  const QByteArray der = BytesOf(cert->get_derencoded(cert));
  X509* leaf = nullptr;
  {
    // d2i_X509 moves the pointer it is given past the bytes it has read, so it gets a copy and not
    // the array's own pointer.
    const unsigned char* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    leaf = d2i_X509(nullptr, &cursor, long(der.size()));
  }
  ASSERT_NE(leaf, nullptr) << "the DER form reads back";
  X509_free(leaf);
  EXPECT_TRUE(BytesOf(cert->get_pemencoded(cert)).startsWith("-----BEGIN CERTIFICATE-----"));
  EXPECT_FALSE(BytesOf(cert->get_serial_number(cert)).isEmpty());
  const QDateTime now = QDateTime::currentDateTimeUtc();
  EXPECT_LT(DateOf(cert->get_valid_start(cert)), now);
  // Compared with a margin of twenty days and not with an exact date, since the certificate is
  // made anew on each run.
  EXPECT_GT(DateOf(cert->get_valid_expiry(cert)), now.addDays(20));

  // The issuer chain: the root, nearest first, in both encodings.
  ASSERT_EQ(cert->get_issuer_chain_size(cert), 1u);
  cef_binary_value_t* chain[2] = {};
  // Offers room for two on purpose: the call must lower the count to the one entry it really
  // wrote.
  size_t count = 2;
  cert->get_derencoded_issuer_chain(cert, &count, chain);
  ASSERT_EQ(count, 1u);
  unsigned char* rootDer = nullptr;
  // With a null pointer i2d_X509 allocates the buffer itself, which is why it is released with
  // OPENSSL_free after the comparison.
  const int rootLength = i2d_X509(set.Root->Cert.get(), &rootDer);
  EXPECT_EQ(BytesOf(chain[0]), QByteArray(reinterpret_cast<const char*>(rootDer), rootLength));
  OPENSSL_free(rootDer);
  // The count is the capacity again for the second call. The first entry can be overwritten,
  // because BytesOf has already released what it held.
  count = 1;
  cert->get_pemencoded_issuer_chain(cert, &count, chain);
  EXPECT_TRUE(BytesOf(chain[0]).startsWith("-----BEGIN CERTIFICATE-----"));
  Release(cert);
}

}  // namespace
