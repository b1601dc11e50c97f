#pragma once
// A client for the runtime tests of navigation, windows and render hosts: it notes
// the life-span, load and display callbacks and the process messages it receives (one
// line each, "on_load_error -105 https://…"), keeps the browser of on_after_created,
// and gives back every other reference it receives.
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "CefTestObjects.h"

struct TRecordingClient;

// A handler of the client's, which it reaches through Client.
template <class TStruct>
struct TRecordingHandler : TOwnStruct<TStruct> {
  TRecordingClient* Client = nullptr;
};

struct TRecordingClient : TOwnStruct<cef_client_t> {
  TRecordingHandler<cef_life_span_handler_t> LifeSpan;
  TRecordingHandler<cef_load_handler_t> Load;
  TRecordingHandler<cef_display_handler_t> Display;

  TRecordingClient();
  ~TRecordingClient();

  void Note(const QString& aCall);
  // aHook runs after each note, on the thread of the call; empty: none.
  void SetOnNote(std::function<void(const QString&)> aHook);
  // True once a call starting with aPrefix was noted (counting from aFrom); false
  // after aMs. aPump runs while it waits (the Qt loop, when widgets are involved).
  [[nodiscard]] bool Wait(const QString& aPrefix, int aMs, qsizetype aFrom = 0, void (*aPump)() = nullptr);
  [[nodiscard]] QStringList Calls();
  // The browser of on_after_created, with one reference for the caller, or null.
  [[nodiscard]] cef_browser_t* Browser();
  void LetBrowserGo();

 private:
  std::mutex FLock;  // guards FCalls, FBrowser and FOnNote
  std::condition_variable FChanged;
  std::function<void(const QString&)> FOnNote;
  QStringList FCalls;
  cef_browser_t* FBrowser = nullptr;
};

// Makes a browser for the client through cef_browser_host_create_browser (the extra
// information's reference taken over) and waits for on_after_created, running aPump
// meanwhile; the browser with one reference for the caller, or null.
[[nodiscard]] cef_browser_t* CreateRecordedBrowser(TRecordingClient& aClient, const QString& aUrl,
                                                   const cef_window_info_t* aWindow = nullptr,
                                                   cef_dictionary_value_t* aExtra = nullptr,
                                                   void (*aPump)() = nullptr);

// What a navigation entry holds, one line (the entry's reference given back).
[[nodiscard]] QString EntryLine(cef_navigation_entry_t* aEntry);

// Notes "index/total[*] entry" for each entry it visits; answers 0 (stop) after
// StopAfter lines.
struct TEntryVisitor : TOwnStruct<cef_navigation_entry_visitor_t> {
  QStringList Lines;
  int StopAfter = 100;
  TEntryVisitor();
};
