/*
 * Holds the scenario's script and the storage table for the whole process, and moves answers and
 * values between the runtime's structures and Qt. Setting a script drops the stores, which
 * restarts the storages from that script's preference defaults and refusals. Values cross between
 * the two sides as JSON text.
 */
#include "platform/runtimes/chromium/stores/uCefStores.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <mutex>

#include "platform/runtimes/chromium/data/uCefJson.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

std::mutex GScriptLock;  // guards GScript
engine::TStoreScript GScript;

engine::TStorageTable GStorages;

}  // namespace

void UseStoreScript(engine::TStoreScript aScript) {
  {
    const std::lock_guard lock(GScriptLock);
    GScript = std::move(aScript);
  }
  // Runs once the lock's scope has closed: DropAllStores reads the script through StoreScript,
  // which takes the same non-recursive mutex.
  DropAllStores();
}

// Returns a copy made under the lock, so callers read it without holding the lock.
engine::TStoreScript StoreScript() {
  const std::lock_guard lock(GScriptLock);
  return GScript;
}

engine::TStorageTable& Storages() { return GStorages; }

void DropAllStores() {
  DropDevToolsAgents();
  DropRequestContexts();
  const engine::TStoreScript script = StoreScript();
  GStorages.Reset(script.PreferenceDefaults, script.PreferenceRefusals);
}

void PostCall(std::function<void()> aCall) {
  if (!PostToThread(TID_UI, std::move(aCall)))
    qCInfo(lcRuntimeChromium) << "a store's answer is dropped: the runtime stops";
}

void CompleteLater(cef_completion_callback_t* aCallback) {
  CallLater<cef_completion_callback_t>(aCallback, [](cef_completion_callback_t* aHeld) {
    engine::NoteCallbackFired("cef_completion_callback_t", "on_complete");
    if (aHeld->on_complete != nullptr) aHeld->on_complete(aHeld);
  });
}

// Text Qt cannot parse also ends as Undefined, because at(0) is then out of range of an empty
// array.
QJsonValue JsonOf(cef_value_t* aValue) {
  const auto cell = CellOf(aValue);
  if (!cell) return QJsonValue::Undefined;
  const std::optional<QString> text = WriteJson(cell->FNode, 0);
  if (!text) return QJsonValue::Undefined;
  // Wrapped, so that a bare number or text reads as well.
  return QJsonDocument::fromJson((QLatin1Char('[') + *text + QLatin1Char(']')).toUtf8()).array().at(0);
}

cef_value_t* NewValueOf(const QJsonValue& aJson) {
  if (aJson.isUndefined()) return nullptr;
  const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{aJson}).toJson(QJsonDocument::Compact));
  // Strips the array brackets added for QJsonDocument: 5 became [5], three characters, and mid(1,
  // 1) leaves 5.
  TJsonParse parse = ParseJson(QStringView(text).mid(1, text.size() - 2), 0);
  if (!parse.FValue) return nullptr;
  return NewValue(std::make_shared<TValueCell>(TValueCell{std::move(*parse.FValue)}), false, false);
}

cef_dictionary_value_t* NewDictionaryOf(const QJsonObject& aJson) {
  const QString text = QString::fromUtf8(QJsonDocument(aJson).toJson(QJsonDocument::Compact));
  TJsonParse parse = ParseJson(text, 0);
  // Null unless the text parsed to a dictionary; the caller then gets an empty dictionary, not
  // null.
  auto* dictionary = parse.FValue ? std::get_if<std::shared_ptr<TDictData>>(&*parse.FValue) : nullptr;
  return NewDictionary(dictionary != nullptr ? *dictionary : std::make_shared<TDictData>(), false, false);
}

}  // namespace cef
