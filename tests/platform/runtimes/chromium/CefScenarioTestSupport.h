#pragma once
// Helpers of the tests that play scenarios on the runtime: running code on the UI
// thread, waiting for steps, and reading what the runtime recorded.
#include <QJsonArray>
#include <QJsonDocument>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "CefStoreTestObjects.h"
#include "platform/runtimes/chromium/capi/cef_test_periphery.h"

// Runs aBody on the UI thread and waits for it.
inline void OnUi(std::function<void()> aBody) { RunOn(TID_UI, std::move(aBody)); }

// Waits until aCount steps were played (each is recorded once its member returned).
inline void WaitPlayed(int aCount) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (quill_cef_scenario_played(0) < aCount && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
}

// A JSON list the runtime hands out as text, which is given back.
inline QJsonArray TakeJsonList(char* aText) {
  const QJsonArray list = QJsonDocument::fromJson(aText).array();
  quill_cef_ledger_free_text(aText);
  return list;
}

inline QJsonArray ScenarioRecord() { return TakeJsonList(quill_cef_scenario_record()); }
inline QJsonArray RecordedCalls() { return TakeJsonList(quill_cef_recorded_calls()); }
