// Extensions loaded into a request context: the manifest read from the folder, the
// runtime's identifier, the context's view of what it loaded, and the handler told of
// the load, the unload and every member a scenario step fires.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "CefCallLog.h"
#include "CefHeaderMembers.h"
#include "CefPeripheryTestObjects.h"
#include "CefRuntimeTestApp.h"
#include "CefScenarioTestSupport.h"
#include "CefTestStrings.h"
#include "c/CefBrowserClient.h"
#include "platform/runtimes/chromium/capi/cef_test_periphery.h"
#include "support/CefLedgerFixture.h"

namespace {

// Loads extensions from temporary folders into the global request context and follows one from its
// load to its unload. A load answers later through the handler, so the test waits for a note in
// the log before it reads what the handler holds. Two more contexts show who else sees the
// extension, and a browser lets the scenario's steps play against it. The browser is closed and
// the references are given back before the shutdown, because the last check counts the handler's
// references.
const char* const CExtension = QUILL_SCENARIO_DIR "/extension.json";

// The caller allocates the list, the context fills it, and the caller frees it; a context without
// extensions gives an empty result.
QStringList Ids(cef_request_context_t* aContext) {
  cef_string_list_t list = cef_string_list_alloc();
  EXPECT_EQ(aContext->get_extensions(aContext, list), 1);
  QStringList ids;
  for (size_t i = 0; i < cef_string_list_size(list); ++i) {
    // Starts empty on each turn and is cleared once its text has been read, so no string is
    // carried over or leaked.
    cef_string_t each{};
    (void)cef_string_list_value(list, i, &each);
    ids.append(Text(each));
    cef_string_utf16_clear(&each);
  }
  cef_string_list_free(list);
  return ids;
}

class CefExtensions : public TCefLedgerFixture {
 protected:
  // The handler notes into this log, so it belongs to the fixture and outlives the locals of the
  // test body, the runtime scope among them.
  TCefCallLog FLog;
  TTestApp FApp;
};

TEST_F(CefExtensions, ALoadedExtensionIsSeenByItsContextAndItsHandlerHearsEveryStep) {
  TExtensionHandler handler(FLog);
  const std::unique_ptr<quill_test_client_t, decltype(&quill_test_client_free)> client(quill_test_client_new(0),
                                                                                       &quill_test_client_free);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The identifier is checked below against a hash of the path's text, so symbolic links are
  // resolved first and the folder has one spelling.
  const QString root = QDir(folder.path()).canonicalPath();
  QDir(root).mkdir("quill");
  QDir(root).mkdir("empty");
  QDir(root).mkdir("nameless");
  // The file is closed, and so flushed, when the lambda returns; the manifests are complete on
  // disk before the runtime starts.
  const auto write = [&](const QString& aPath, const QByteArray& aJson) {
    QFile file(root + aPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aJson);
  };
  write("/quill/manifest.json", R"({"manifest_version": 2, "name": "Quill tools", "version": "1.0"})");
  write("/nameless/manifest.json", R"({"manifest_version": 2, "version": "1.0"})");
  TRuntimeScope runtime(FApp);
  ASSERT_TRUE(runtime.Started());
  ASSERT_EQ(quill_cef_scenario_load(CExtension), 1);
  // The global context, one sharing its storage and one of its own.
  cef_request_context_t* context = cef_request_context_get_global_context();
  ASSERT_NE(context, nullptr);
  // An object passed as an argument takes one reference with it. The context is used to the end of
  // the test, so it gets an extra one to give away here.
  context->base.add_ref(&context->base);
  cef_request_context_t* other = cef_create_context_shared(context, nullptr);
  cef_request_context_settings_t ownSettings{};
  ownSettings.size = sizeof ownSettings;
  cef_request_context_t* own = cef_request_context_create_context(&ownSettings, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(own, nullptr);

  // Failures: no such folder, no manifest, a manifest without a name.
  for (const QString& path : {root + "/missing", root + "/empty", root + "/nameless", QString("relative/quill")}) {
    const cef_string_t view = View(path);
    // The call itself returns nothing. The notes are compared in the order of these paths: only
    // the third, whose manifest has no name, answers -2, and the relative path answers -6 like a
    // missing folder.
    context->load_extension(context, &view, nullptr, handler.Give());
  }
  ASSERT_TRUE(FLog.WaitFor("on_extension_load_failed", 4));
  EXPECT_EQ(FLog.Lines("on_extension_load_failed"),
            QStringList({"on_extension_load_failed -6", "on_extension_load_failed -6", "on_extension_load_failed -2",
                         "on_extension_load_failed -6"}));

  const QString path = root + "/quill";
  const cef_string_t pathView = View(path);
  context->load_extension(context, &pathView, nullptr, handler.Give());
  ASSERT_TRUE(FLog.WaitFor("on_extension_loaded"));
  // Read only after the load was noted; before that the handler has no extension to show.
  cef_extension_t* extension = handler.Loaded;
  ASSERT_NE(extension, nullptr);
  const QString id = TakeText(extension->get_identifier(extension));
  QString expected;
  // The identifier is the first 32 hex digits of the path's SHA-256, each moved into the letters a
  // to p: 0 becomes a, 9 becomes j and f becomes p, so "1f" turns into "bp".
  for (const char digit : QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32))
    expected += QChar(u'a' + QByteArray(1, digit).toInt(nullptr, 16));
  EXPECT_EQ(id, expected);
  EXPECT_EQ(TakeText(extension->get_path(extension)), path);
  EXPECT_TRUE(extension->is_loaded(extension));
  cef_dictionary_value_t* manifest = extension->get_manifest(extension);
  ASSERT_NE(manifest, nullptr);
  const QString nameKey = "name";
  const cef_string_t nameView = View(nameKey);
  EXPECT_EQ(TakeText(manifest->get_string(manifest, &nameView)), "Quill tools");
  Release(manifest);
  cef_request_context_t* loader = extension->get_loader_context(extension);
  ASSERT_NE(loader, nullptr);
  // The comparison takes over a reference to its argument, and the context is still needed
  // afterwards.
  context->base.add_ref(&context->base);
  EXPECT_TRUE(loader->is_same(loader, context));
  Release(loader);
  cef_extension_handler_t* ownHandler = extension->get_handler(extension);
  EXPECT_EQ(ownHandler, &handler.Struct);
  Release(ownHandler);

  // The context that loaded it and one sharing its storage see it; one of its own does
  // not.
  const cef_string_t idView = View(id);
  EXPECT_EQ(context->did_load_extension(context, &idView), 1);
  EXPECT_EQ(other->did_load_extension(other, &idView), 0) << "it did not load it";
  EXPECT_EQ(other->has_extension(other, &idView), 1) << "it shares the storage";
  EXPECT_EQ(own->has_extension(own, &idView), 0);
  EXPECT_EQ(Ids(context), QStringList({id}));
  EXPECT_EQ(Ids(own), QStringList());
  cef_extension_t* again = context->get_extension(context, &idView);
  ASSERT_NE(again, nullptr);
  // This call takes over the reference held in again, which is why it is not released separately.
  EXPECT_TRUE(extension->is_same(extension, again));
  cef_media_router_t* router = context->get_media_router(context, nullptr);
  EXPECT_NE(router, nullptr);
  Release(router);

  // The scenario's steps reach the handler with the step's browser.
  cef_window_info_t window{};
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  ASSERT_EQ(cef_browser_host_create_browser(&window, quill_test_client_give(client.get()), nullptr, &settings, nullptr,
                                            nullptr),
            1);
  // Seven steps are waited for, while the count asked for with 1 is six: the step that names an
  // extension nobody loaded is the one left out.
  WaitPlayed(7);
  EXPECT_EQ(quill_cef_scenario_played(1), 6) << "no extension named nobody";
  for (const char* note : {"get_active_browser", "can_access_browser",
                           "on_before_background_browser chrome-extension://quill/background.html",
                           "on_before_browser 2", "get_extension_resource icon.png", "on_extension_load_failed -2"})
    EXPECT_TRUE(FLog.Lines().contains(note)) << note;
  const QJsonArray record = ScenarioRecord();
  ASSERT_EQ(record.size(), 7);
  EXPECT_EQ(record.at(0)["answer"].toInt(), record.at(0)["browser"].toInt()) << "the active browser is the step's";
  EXPECT_FALSE(record.at(2)["out"]["client_replaced"].toBool());
  const QJsonArray calls = RecordedCalls();
  // Keeps the last recorded call on the resource callback; its one argument has to be the number
  // of bytes the handler offers.
  QJsonObject served;
  for (const QJsonValue& each : calls)
    if (each["object"] == "cef_get_extension_resource_callback_t") served = each.toObject();
  EXPECT_EQ(served["member"].toString(), "cont");
  EXPECT_EQ(served["arguments"].toArray(), QJsonArray({handler.Resource.size()}));

  extension->unload(extension);
  // A second unload has to change nothing: the log may hold a single unloaded note with this
  // identifier.
  extension->unload(extension);
  ASSERT_TRUE(FLog.WaitFor("on_extension_unloaded"));
  EXPECT_EQ(FLog.Lines("on_extension_unloaded"), QStringList({"on_extension_unloaded " + id}));
  EXPECT_FALSE(extension->is_loaded(extension));
  EXPECT_EQ(context->did_load_extension(context, &idView), 0);
  EXPECT_EQ(context->get_extension(context, &idView), nullptr);
  // The contexts and whatever the handler still holds are let go before the shutdown, or the final
  // reference count would not come back to one.
  for (cef_request_context_t* each : {context, other, own}) Release(each);
  handler.LetGo();
  cef_browser_t* browser = quill_test_client_browser(client.get());
  cef_browser_host_t* host = browser->get_host(browser);
  host->close_browser(host, 1);
  Release(host);
  // The client's browser may be let go only after the close was reported, and the runtime is shut
  // down after that.
  ASSERT_EQ(quill_test_client_wait(client.get(), "on_before_close", 5000), 1);
  quill_test_client_let_browser_go(client.get());
  EXPECT_TRUE(FLog.AllOnUi());
  ExpectEveryMemberFired({"cef_extension_handler_t"});
  runtime.Shutdown();
  EXPECT_EQ(handler.Refs, 1);
}

}  // namespace
