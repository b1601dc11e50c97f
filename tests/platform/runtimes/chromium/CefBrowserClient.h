#pragma once
// A small client of the runtime's C interface, as the binding is one: a client with
// life-span, load and display handlers that notes each callback, the thread it came
// on, and gives back every reference it receives (keeping the browser it was given
// in on_after_created until the test lets it go).
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>

#include "CefTestObjects.h"

struct TBrowserClient;

struct TLifeSpan : TOwnStruct<cef_life_span_handler_t> {
  TBrowserClient* Owner = nullptr;
  TLifeSpan();
};
struct TLoad : TOwnStruct<cef_load_handler_t> {
  TBrowserClient* Owner = nullptr;
  TLoad();
};
struct TDisplay : TOwnStruct<cef_display_handler_t> {
  TBrowserClient* Owner = nullptr;
  TDisplay();
};

struct TBrowserClient : TOwnStruct<cef_client_t> {
  TLifeSpan LifeSpan;
  TLoad Load;
  TDisplay Display;
  int DoCloseAnswer = 0;  // 1: the client closes the browser's window itself

  std::mutex Lock;  // guards the members below
  std::condition_variable Changed;
  QStringList Calls;           // "on_title_change Quill", ...
  bool AllOnUi = true;         // every callback on the runtime's UI thread
  bool NoneOnTestThread = true;
  cef_browser_t* Browser = nullptr;  // from on_after_created: one reference of ours
  std::uint64_t TestThread = ThisThreadId();

  TBrowserClient();
  ~TBrowserClient();
  // Notes a callback (and gives back the browser and frame it came with).
  void Note(const QString& aCall, cef_browser_t* aBrowser, cef_frame_t* aFrame = nullptr);
  // Waits until a call starting with aCall was noted; false after 5 s.
  [[nodiscard]] bool WaitFor(const QString& aCall);
  [[nodiscard]] QStringList NotedCalls();
  // Gives back the browser kept from on_after_created.
  void LetBrowserGo();
};
