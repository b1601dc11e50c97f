#pragma once
// The runtime tests' app: it records the command-line rewrite and the context
// start, and starts and stops the runtime around a test.
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "CefTestObjects.h"

struct TTestBrowserHandler : TOwnStruct<cef_browser_process_handler_t> {
  std::mutex Lock;  // guards Initialized
  std::condition_variable Changed;
  int Initialized = 0;

  TTestBrowserHandler();
  // Waits until on_context_initialized came; false after aMs.
  [[nodiscard]] bool WaitInitialized(int aMs);
};

struct TTestApp : TOwnStruct<cef_app_t> {
  TTestBrowserHandler Handler;
  // What on_before_command_line_processing saw.
  std::atomic<bool> RewriteOnUi{false};
  std::atomic<std::uint64_t> RewriteThread{0};
  QString RewriteType{"(not called)"};
  // The switches the rewrite sets after resetting the line (name, value).
  QList<QPair<QString, QString>> Switches{{"enable-quill", ""}, {"lang", "fr"}};

  TTestApp();
};

// A settings record for cef_initialize whose strings are views of Texts.
struct TTestSettings {
  QStringList Texts;
  cef_settings_t Settings{};
  TTestSettings();
};

// Starts the runtime with the app for one test and shuts it down at the end.
class TRuntimeScope {
 public:
  explicit TRuntimeScope(TTestApp& aApp);
  ~TRuntimeScope();
  TRuntimeScope(const TRuntimeScope&) = delete;
  TRuntimeScope& operator=(const TRuntimeScope&) = delete;
  [[nodiscard]] bool Started() const { return FStarted; }
  void Shutdown();

 private:
  bool FStarted = false;
};
