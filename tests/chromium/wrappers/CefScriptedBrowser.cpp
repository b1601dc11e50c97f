/*
 * Drives browsers of the scripted runtime from a test thread: creation is posted to the UI thread
 * and waited for, while closing is requested and then polled. The readers look up the scripted
 * exports by name at each call, parse the JSON text the library returns and give that text back to
 * the same library. Without the export a reader yields an empty result, the wait yields false and
 * forgetting does nothing.
 */
#include "chromium/wrappers/CefScriptedBrowser.h"

#include <QJsonDocument>
#include <QStringList>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/runtimes/chromium/capi/cef_test_periphery.h"
#include "support/chromium/TestCefTask.h"

bool RunOnCefUi(std::function<void()> aWork) {
  auto task = MakeCounted<TTestCefTask>(std::move(aWork));
  // A task that could not be posted would never run, so the short circuit skips the wait.
  return CefPostTask(TID_UI, task) && task->WaitForRun();
}

TRefPtr<ICefBrowser> OpenScriptedBrowser(const TRefPtr<ICefClient>& aClient, bool aWindowless) {
  TRefPtr<ICefBrowser> browser;
  const bool ran = RunOnCefUi([&] {
    cef_window_info_t window{};
    window.windowless_rendering_enabled = aWindowless ? 1 : 0;
    cef_browser_settings_t settings{};
    settings.size = sizeof settings;
    // The synchronous create call belongs on the browser process's UI thread, hence the posted
    // work around it.
    browser = TCefBrowserRef::UnWrap(GCefExports.cef_browser_host_create_browser_sync(
        &window, CefGetData<cef_client_t>(aClient), nullptr, &settings, nullptr, nullptr));
  });
  return ran ? browser : TRefPtr<ICefBrowser>();
}

bool CloseScriptedBrowser(const TRefPtr<ICefBrowser>& aBrowser) {
  if (!aBrowser) return false;
  // True forces the close, so no unload prompt can hold it up. Without a host nothing is
  // requested, yet the wait below still decides the result.
  if (const TRefPtr<ICefBrowserHost> host = aBrowser->GetHost()) host->CloseBrowser(true);
  return WaitUntil([&] { return !aBrowser->IsValid(); });
}

QJsonArray ScriptedRecordedCalls() {
  auto* calls = reinterpret_cast<decltype(&quill_cef_recorded_calls)>(ScriptedCefExport("quill_cef_recorded_calls"));
  auto* free = reinterpret_cast<decltype(&quill_cef_ledger_free_text)>(ScriptedCefExport("quill_cef_ledger_free_text"));
  if (calls == nullptr || free == nullptr) return {};
  char* text = calls();
  const QJsonArray list = QJsonDocument::fromJson(QByteArray(text)).array();
  // The QByteArray copied the bytes and the parse is done, so the library's text can go.
  free(text);
  return list;
}

void ForgetScriptedRecordedCalls() {
  if (auto* forget = reinterpret_cast<decltype(&quill_cef_forget_recorded_calls)>(
          ScriptedCefExport("quill_cef_forget_recorded_calls")))
    forget();
}

QStringList ScriptedRecordedMembers(const QString& aObject) {
  QStringList members;
  for (const QJsonValue& call : ScriptedRecordedCalls())
    if (call.toObject().value(QStringLiteral("object")).toString() == aObject)
      members << call.toObject().value(QStringLiteral("member")).toString();
  return members;
}

QJsonObject ScriptedRecordedCall(const QString& aMember) {
  QJsonObject found;
  // There is no early exit: each match overwrites the one before, so of two recorded calls of a
  // member the second is returned.
  for (const QJsonValue& call : ScriptedRecordedCalls())
    if (call.toObject().value(QStringLiteral("member")).toString() == aMember) found = call.toObject();
  return found;
}

QJsonArray ScriptedScenarioRecord() {
  auto* record =
      reinterpret_cast<decltype(&quill_cef_scenario_record)>(ScriptedCefExport("quill_cef_scenario_record"));
  auto* free = reinterpret_cast<decltype(&quill_cef_ledger_free_text)>(ScriptedCefExport("quill_cef_ledger_free_text"));
  if (record == nullptr || free == nullptr) return {};
  char* text = record();
  const QJsonArray list = QJsonDocument::fromJson(QByteArray(text)).array();
  free(text);
  return list;
}

bool WaitScenarioPlayed(int aCount) {
  auto* played =
      reinterpret_cast<decltype(&quill_cef_scenario_played)>(ScriptedCefExport("quill_cef_scenario_played"));
  // At least aCount is enough, so steps that were played in the meantime do not fail the wait.
  return played != nullptr && WaitUntil([&] { return played(0) >= aCount; });
}
