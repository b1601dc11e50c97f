#include "platform/runtimes/chromium/browser/uCefPageLoads.h"

#include <QDateTime>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefBrowserRenderHosts.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"
#include "platform/runtimes/engine/uNavigation.h"

namespace cef {
namespace {

// A load in flight: what it loads, what the backend serves there, and the serial
// number that tells whether it is still the browser's current load.
struct TLoadRun {
  TPageLoad Load;
  std::optional<engine::TScenarioPage> Page;
  std::uint64_t Serial = 0;
  bool Main = false;
};

// The browser's current load, as far as it got.
struct TLoadState {
  std::uint64_t Serial = 0;
  bool Active = false;    // started and not yet ended
  bool Notified = false;  // the owner was told it started
  std::int64_t Frame = 0;
  QString Url;
};

std::mutex GLoadsLock;  // guards GLoads and GSerial
std::unordered_map<int, TLoadState> GLoads;
std::uint64_t GSerial = 0;

enum class TStage { LoadingStarted, LoadStart, Address, Title, Snapshot, LoadEnd, LoadingEnded, Done };

[[nodiscard]] bool IsCurrent(const TLoadRun& aRun) {
  const std::lock_guard lock(GLoadsLock);
  const auto found = GLoads.find(aRun.Load.Browser);
  return found != GLoads.end() && found->second.Serial == aRun.Serial;
}

void MarkNotified(const TLoadRun& aRun) {
  const std::lock_guard lock(GLoadsLock);
  const auto found = GLoads.find(aRun.Load.Browser);
  if (found != GLoads.end() && found->second.Serial == aRun.Serial) found->second.Notified = true;
}

void EndRun(const TLoadRun& aRun) {
  const std::lock_guard lock(GLoadsLock);
  const auto found = GLoads.find(aRun.Load.Browser);
  if (found != GLoads.end() && found->second.Serial == aRun.Serial) found->second.Active = false;
}

// The client's handler of a family, with one reference for the caller, or null.
template <class THandler>
THandler* HandlerOf(int aBrowser, THandler* (CEF_CALLBACK* cef_client_t::*aGetter)(cef_client_t*)) {
  TAdopted client(ClientOf(aBrowser));
  if (client.get() == nullptr || client.get()->*aGetter == nullptr) return nullptr;
  return (client.get()->*aGetter)(client.get());
}

void LoadingStateChange(int aBrowser, bool aLoading) {
  bool back = false, forward = false;
  (void)Backend()->Browsers().Change(aBrowser, [&](engine::TBrowserData& aData) {
    aData.Loading = aLoading;
    back = aData.CanGoBack;
    forward = aData.CanGoForward;
  });
  TAdopted handler(HandlerOf(aBrowser, &cef_client_t::get_load_handler));
  if (handler.get() == nullptr || handler.get()->on_loading_state_change == nullptr) return;
  engine::NoteCallbackFired("cef_load_handler_t", "on_loading_state_change");
  handler.get()->on_loading_state_change(handler.get(), BrowserOf(aBrowser), aLoading, back, forward);
}

void LoadError(int aBrowser, std::int64_t aFrame, cef_errorcode_t aCode, const QString& aUrl) {
  TAdopted handler(HandlerOf(aBrowser, &cef_client_t::get_load_handler));
  if (handler.get() == nullptr || handler.get()->on_load_error == nullptr) return;
  const QString text = aCode == CErrorAborted ? QStringLiteral("net::ERR_ABORTED")
                                              : QStringLiteral("net::ERR_NAME_NOT_RESOLVED");
  const cef_string_t textView = ViewOf(text), urlView = ViewOf(aUrl);
  engine::NoteCallbackFired("cef_load_handler_t", "on_load_error");
  handler.get()->on_load_error(handler.get(), BrowserOf(aBrowser), FrameOf(aBrowser, aFrame), aCode, &textView,
                               &urlView);
}

// The main frame's new address becomes its history's entry (a new one, or the one
// moved to).
void CommitAddress(const TLoadRun& aRun) {
  const TPageLoad& load = aRun.Load;
  (void)Backend()->Browsers().Change(load.Browser, [&](engine::TBrowserData& aData) {
    for (engine::TFrameData& frame : aData.Frames)
      if (frame.Id == load.Frame) frame.Url = load.Url;
    if (!aRun.Main) return;
    if (load.NewEntry || aData.Current < 0) {
      engine::TNavigationEntry entry;
      entry.Url = load.Url;
      entry.Transition = load.Transition;
      entry.HasPostData = load.HasPostData;
      engine::CommitEntry(aData, std::move(entry));
    } else if (aData.Current < aData.History.size()) {
      aData.History[aData.Current].CompletedAt = 0;
    }
  });
}

void FinishEntry(const TLoadRun& aRun) {
  if (!aRun.Main) return;
  (void)Backend()->Browsers().Change(aRun.Load.Browser, [&](engine::TBrowserData& aData) {
    if (aData.Current < 0 || aData.Current >= aData.History.size()) return;
    engine::TNavigationEntry& entry = aData.History[aData.Current];
    entry.Title = aRun.Page->Title;
    entry.HttpStatus = aRun.Page->HttpStatus;
    entry.CompletedAt = QDateTime::currentSecsSinceEpoch();
  });
}

// Runs one stage; the stage after it, or Done.
TStage RunStage(const TLoadRun& aRun, TStage aStage) {
  const TPageLoad& load = aRun.Load;
  switch (aStage) {
    case TStage::LoadingStarted:
      MarkNotified(aRun);
      LoadingStateChange(load.Browser, true);
      return TStage::LoadStart;
    case TStage::LoadStart:
      if (TAdopted handler(HandlerOf(load.Browser, &cef_client_t::get_load_handler));
          handler.get() != nullptr && handler.get()->on_load_start != nullptr) {
        engine::NoteCallbackFired("cef_load_handler_t", "on_load_start");
        handler.get()->on_load_start(handler.get(), BrowserOf(load.Browser), FrameOf(load.Browser, load.Frame),
                                     load.Transition);
      }
      if (aRun.Page) return TStage::Address;
      EndRun(aRun);
      LoadError(load.Browser, load.Frame, CErrorNameNotResolved, load.Url);
      return TStage::LoadingEnded;
    case TStage::Address: {
      CommitAddress(aRun);
      TAdopted handler(HandlerOf(load.Browser, &cef_client_t::get_display_handler));
      if (handler.get() != nullptr && handler.get()->on_address_change != nullptr) {
        const cef_string_t url = ViewOf(load.Url);
        engine::NoteCallbackFired("cef_display_handler_t", "on_address_change");
        handler.get()->on_address_change(handler.get(), BrowserOf(load.Browser), FrameOf(load.Browser, load.Frame),
                                         &url);
      }
      return aRun.Main ? TStage::Title : TStage::LoadEnd;
    }
    case TStage::Title: {
      (void)Backend()->Browsers().Change(load.Browser,
                                         [&](engine::TBrowserData& aData) { aData.Title = aRun.Page->Title; });
      TAdopted handler(HandlerOf(load.Browser, &cef_client_t::get_display_handler));
      if (handler.get() != nullptr && handler.get()->on_title_change != nullptr) {
        const cef_string_t title = ViewOf(aRun.Page->Title);
        engine::NoteCallbackFired("cef_display_handler_t", "on_title_change");
        handler.get()->on_title_change(handler.get(), BrowserOf(load.Browser), &title);
      }
      return TStage::Snapshot;
    }
    case TStage::Snapshot:
      SendBrowserPage(load.Browser, load.Url, aRun.Page->Document);
      return TStage::LoadEnd;
    case TStage::LoadEnd: {
      FinishEntry(aRun);
      EndRun(aRun);
      TAdopted handler(HandlerOf(load.Browser, &cef_client_t::get_load_handler));
      if (handler.get() != nullptr && handler.get()->on_load_end != nullptr) {
        engine::NoteCallbackFired("cef_load_handler_t", "on_load_end");
        handler.get()->on_load_end(handler.get(), BrowserOf(load.Browser), FrameOf(load.Browser, load.Frame),
                                   aRun.Page->HttpStatus);
      }
      return TStage::LoadingEnded;
    }
    case TStage::LoadingEnded:
      LoadingStateChange(load.Browser, false);
      return TStage::Done;
    case TStage::Done:
      break;
  }
  return TStage::Done;
}

// Each stage is a task of its own, so that a stop or a new load asked from inside a
// callback takes effect before the next one.
void PostStage(std::shared_ptr<const TLoadRun> aRun, TStage aStage) {
  (void)PostToThread(TID_UI, [aRun, aStage] {
    // A stopped or replaced load plays nothing more; the browser must still be open.
    if (!IsCurrent(*aRun) || !Backend()->Browsers().Find(aRun->Load.Browser)) return;
    const TStage next = RunStage(*aRun, aStage);
    if (next != TStage::Done) PostStage(aRun, next);
  });
}

// On the UI thread: the load the owner was told of ends with ERR_ABORTED.
void Abort(int aBrowser, std::int64_t aFrame, const QString& aUrl, bool aStopped) {
  LoadError(aBrowser, aFrame, CErrorAborted, aUrl);
  if (aStopped) LoadingStateChange(aBrowser, false);
}

// Replaces the browser's current load (by a new one, or by none); posts the abort of
// the one in progress.
std::uint64_t Supersede(int aBrowser, bool aStopped, const std::optional<TPageLoad>& aNext) {
  std::optional<TLoadState> aborted;
  std::uint64_t serial = 0;
  {
    const std::lock_guard lock(GLoadsLock);
    TLoadState& state = GLoads[aBrowser];
    if (state.Active && state.Notified) aborted = state;
    serial = ++GSerial;
    state.Serial = serial;
    state.Active = aNext.has_value();
    state.Notified = false;
    if (aNext) {
      state.Frame = aNext->Frame;
      state.Url = aNext->Url;
    }
  }
  if (aborted)
    (void)PostToThread(TID_UI, [aBrowser, aStopped, frame = aborted->Frame, url = aborted->Url] {
      if (Backend()->Browsers().Find(aBrowser)) Abort(aBrowser, frame, url, aStopped);
    });
  return serial;
}

}  // namespace

bool StartPageLoad(TPageLoad aLoad) {
  const auto data = Backend()->Browsers().Find(aLoad.Browser);
  if (!data || data->Close == engine::TCloseState::Closed || data->Frame(aLoad.Frame) == nullptr) return false;
  auto run = std::make_shared<TLoadRun>();
  run->Page = Backend()->Page(aLoad.Url);
  run->Main = data->Frames.first().Id == aLoad.Frame;
  run->Serial = Supersede(aLoad.Browser, false, aLoad);
  run->Load = std::move(aLoad);
  PostStage(run, TStage::LoadingStarted);
  return true;
}

void StopPageLoad(int aBrowser) { (void)Supersede(aBrowser, true, std::nullopt); }

void ForgetPageLoads(int aBrowser) {
  const std::lock_guard lock(GLoadsLock);
  GLoads.erase(aBrowser);
}

}  // namespace cef
