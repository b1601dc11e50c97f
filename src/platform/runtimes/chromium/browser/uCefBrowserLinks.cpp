/*
 * Keeps the table of open browsers and drives each from creation to close over a replaceable
 * backend. OpenBrowser asks the backend for an identifier, stores the structures in a link, starts
 * the browser's sides and posts the page's making, after which the owner is told. Closing goes
 * through the close state in the backend's table: Open, Asked, then OwnerCloses or Closed.
 * GLinksLock guards both the links and the backend pointer, while the steps that call the
 * life-span handler run on the UI thread.
 */
#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"

#include <QHash>
#include <mutex>
#include <unordered_map>

#include "platform/runtimes/chromium/browser/uCefBrowserObjects.h"
#include "platform/runtimes/chromium/browser/uCefBrowserRenderHosts.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/browser/uCefStepReceiver.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"
#include "platform/runtimes/engine/uScriptedBackend.h"

namespace cef {
namespace {

// What the runtime holds of one browser: one reference of each structure.
struct TBrowserLink {
  cef_client_t* Client = nullptr;
  cef_browser_t* Browser = nullptr;
  cef_browser_host_t* Host = nullptr;
  cef_dictionary_value_t* ExtraInfo = nullptr;  // what the owner gave the browser along, or null
  // Filled once in OpenBrowser from the frames the backend lists at that moment, keyed by frame
  // identifier.
  QHash<int64_t, cef_frame_t*> Frames;

  TBrowserLink() = default;
  // A copy would release the same references a second time.
  TBrowserLink(const TBrowserLink&) = delete;
  TBrowserLink& operator=(const TBrowserLink&) = delete;
  // Releasing the client can run the program's code, so a link has to be destroyed outside
  // GLinksLock. The client goes last, after the structures made for it.
  ~TBrowserLink() {
    for (cef_frame_t* frame : std::as_const(Frames)) frame->base.release(&frame->base);
    if (Host != nullptr) Host->base.release(&Host->base);
    if (ExtraInfo != nullptr) ExtraInfo->base.release(&ExtraInfo->base);
    if (Browser != nullptr) Browser->base.release(&Browser->base);
    if (Client != nullptr) Client->base.release(&Client->base);
  }
};

// Lets a backend post steps without knowing the runtime's threads: UI maps to the UI thread, any
// other value to the IO thread.
struct TStepThreads : engine::IStepThreads {
  bool Post(engine::TStepThread aThread, std::function<void()> aTask, std::int64_t aDelayMs) override {
    return PostToThread(aThread == engine::TStepThread::UI ? TID_UI : TID_IO, std::move(aTask), aDelayMs);
  }
};

// These two stand before GBackend because its initializer uses them, and globals of one source
// file are constructed in the order they are written.
TStepThreads GStepThreads;
TCefStepReceiver GReceiver;

// Never held while the program's code runs: links leave the table before their
// references are given back.
std::mutex GLinksLock;  // guards GLinks and GBackend
std::unordered_map<int, std::unique_ptr<TBrowserLink>> GLinks;
std::shared_ptr<engine::IBrowserBackend> GBackend =
    std::make_shared<engine::TScriptedBackend>(engine::TScenario{}, GReceiver, GStepThreads);

// Looks up and adds the reference under one lock, so that a close on another thread cannot release
// the structure between the two. An unknown browser gives null.
template <class TStruct>
TStruct* Referenced(int aBrowser, TStruct* TBrowserLink::*aMember) {
  const std::lock_guard lock(GLinksLock);
  const auto found = GLinks.find(aBrowser);
  return found == GLinks.end() ? nullptr : WithReference(found->second.get()->*aMember);
}

// The handler comes back with a reference which each caller adopts. Null covers a browser already
// gone, a client without the member and a client that returns no handler.
cef_life_span_handler_t* LifeSpanHandler(int aBrowser) {
  cef_client_t* client = ClientOf(aBrowser);
  TAdopted adopted(client);
  if (client == nullptr || client->get_life_span_handler == nullptr) return nullptr;
  engine::NoteCallbackFired("cef_client_t", "get_life_span_handler");
  return client->get_life_span_handler(client);
}

// The owner is told first and the backend second, so whatever the backend does on BrowserStarted
// comes after on_after_created. The backend is told even when there is no handler.
void AfterCreated(int aBrowser) {
  if (cef_life_span_handler_t* handler = LifeSpanHandler(aBrowser)) {
    TAdopted adopted(handler);
    if (handler->on_after_created != nullptr) {
      engine::NoteCallbackFired("cef_life_span_handler_t", "on_after_created");
      handler->on_after_created(handler, BrowserOf(aBrowser));
    }
  }
  Backend()->BrowserStarted(aBrowser);
}

// On the UI thread: the owner learns of the browser once its page exists.
void MakePage(int aBrowser, engine::IBrowserBackend& aBackend) {
  // A backend without pages has nothing to wait for, so the owner is told within this same task.
  if (!aBackend.ShowsPages()) {
    AfterCreated(aBrowser);
    return;
  }
  // The callback posts again instead of calling AfterCreated directly, so the owner hears on the
  // UI thread whichever thread reports the page.
  aBackend.ShowPage(aBrowser, BrowserWindowHandle(aBrowser), [aBrowser] {
    if (!PostToThread(TID_UI, [aBrowser] { AfterCreated(aBrowser); }))
      qCWarning(lcRuntimeChromium) << "a browser's page came while the runtime stops";
  });
}

// A browser missing from the table counts as Closed, which turns late close requests into no-ops.
[[nodiscard]] engine::TCloseState CloseState(int aBrowser) {
  const auto data = Backend()->Browsers().Find(aBrowser);
  return data ? data->Close : engine::TCloseState::Closed;
}

void SetCloseState(int aBrowser, engine::TCloseState aState) {
  (void)Backend()->Browsers().Change(aBrowser, [aState](engine::TBrowserData& aData) { aData.Close = aState; });
}

// The close's last step, on the UI thread: the runtime lets the browser go, then tells
// the owner through on_before_close (by then the browser is no longer valid).
void FinishClose(int aBrowser) {
  // Two try_close_browser calls in a row can each post this step. The second finds Closed and
  // stops here, so on_before_close is not called twice.
  if (CloseState(aBrowser) == engine::TCloseState::Closed) return;
  SetCloseState(aBrowser, engine::TCloseState::Closed);
  // The client goes back once the owner was told; the browser's structures before.
  TAdopted client(ClientOf(aBrowser));
  // Handler and browser must be fetched while the link is still in the table; after the erase
  // below both lookups would give null.
  TAdopted handler(LifeSpanHandler(aBrowser));
  cef_browser_t* browser = BrowserOf(aBrowser);
  std::unique_ptr<TBrowserLink> link;
  {
    const std::lock_guard lock(GLinksLock);
    const auto found = GLinks.find(aBrowser);
    if (found != GLinks.end()) {
      // Only moved out under the lock; its destructor, which releases the references, runs after
      // the lock is gone.
      link = std::move(found->second);
      GLinks.erase(found);
    }
  }
  link.reset();
  EndBrowserSides(aBrowser);
  Backend()->BrowserClosed(aBrowser);
  // The reference in browser passes to on_before_close with the call; without such a member it has
  // to be given back by hand.
  if (handler.get() != nullptr && handler.get()->on_before_close != nullptr) {
    engine::NoteCallbackFired("cef_life_span_handler_t", "on_before_close");
    handler.get()->on_before_close(handler.get(), browser);
  } else
    GiveBack(browser);
}

// On the UI thread: asks the owner whether it closes the browser's window itself
// (do_close true); when it does not, the close is done at once.
void RunClose(int aBrowser, bool aForce) {
  switch (CloseState(aBrowser)) {
    case engine::TCloseState::Closed:
    case engine::TCloseState::Asked:
      return;
    case engine::TCloseState::OwnerCloses:
      // A forced close after the owner took the window over ends the browser.
      if (aForce) FinishClose(aBrowser);
      return;
    case engine::TCloseState::Open:
      break;
  }
  // Set before the owner is asked: a try_close_browser made from inside do_close then finds Asked
  // and returns 0 instead of asking again.
  SetCloseState(aBrowser, engine::TCloseState::Asked);
  // Stays 0 when there is no handler or no do_close, so the runtime finishes the close itself.
  int ownerCloses = 0;
  if (cef_life_span_handler_t* handler = LifeSpanHandler(aBrowser)) {
    TAdopted adopted(handler);
    if (handler->do_close != nullptr) {
      engine::NoteCallbackFired("cef_life_span_handler_t", "do_close");
      ownerCloses = handler->do_close(handler, BrowserOf(aBrowser));
    }
  }
  // With do_close returning 1 the browser stays alive in OwnerCloses until a try_close_browser or
  // a forced close_browser finishes it.
  if (ownerCloses == 0)
    FinishClose(aBrowser);
  else
    SetCloseState(aBrowser, engine::TCloseState::OwnerCloses);
}

}  // namespace

// Returns a shared copy, so a caller can go on using the backend it got even if another one is put
// in place meanwhile.
std::shared_ptr<engine::IBrowserBackend> Backend() {
  const std::lock_guard lock(GLinksLock);
  return GBackend;
}

// The open-browser check comes first, so a refused scenario leaves the answers, the store script
// and the backend as they were.
bool UseScenario(engine::TScenario aScenario) {
  const std::lock_guard lock(GLinksLock);
  if (!GLinks.empty()) return false;
  ForgetAnswers();
  UseStoreScript(aScenario.Stores);
  GBackend = std::make_shared<engine::TScriptedBackend>(std::move(aScenario), GReceiver, GStepThreads);
  return true;
}

// The new backend gets its close handler and render feed before it is put in place, so no browser
// is opened on it without them. True also covers the case where the start brings no backend.
bool StartBackend(const TBackendStart& aStart) {
  std::shared_ptr<engine::IBrowserBackend> started = StartedBackend(aStart, GReceiver, GStepThreads);
  if (!started) return true;
  // A page that agreed to close, or closed itself, closes its browser as the owner's
  // close would.
  started->SetCloseRequestHandler([](int aBrowser) {
    // Goes to RunClose and not to CloseBrowser: the page has already agreed, and CloseBrowser
    // would ask it once more through RequestClose.
    if (!PostToThread(TID_UI, [aBrowser] { RunClose(aBrowser, false); }))
      qCWarning(lcRuntimeChromium) << "a page's close request came while the runtime stops";
  });
  started->SetRenderFeed(BrowserRenderFeed());
  const std::lock_guard lock(GLinksLock);
  if (!GLinks.empty()) return false;
  GBackend = std::move(started);
  return true;
}

QList<engine::TStepRecord> PlayedSteps() {
  const std::lock_guard lock(GLinksLock);
  const auto scripted = std::dynamic_pointer_cast<engine::TScriptedBackend>(GBackend);
  return scripted ? scripted->Record() : QList<engine::TStepRecord>();
}

int OpenBrowser(cef_client_t* aClient, const QString& aUrl, int aOpenerId) {
  return OpenBrowser(aClient, aUrl, aOpenerId, TBrowserStart{});
}

// Creates in an order that matters: backend entry, link in the table, sides, then the posted page.
// Each failure after the entry exists undoes the earlier steps and returns 0.
int OpenBrowser(cef_client_t* aClient, const QString& aUrl, int aOpenerId, const TBrowserStart& aStart) {
  // Adopted before any check, so the early returns give the client back. Once taken into the link,
  // the reference is the link's to release.
  TAdopted client(aClient);
  if (aClient == nullptr) return 0;
  const std::shared_ptr<engine::IBrowserBackend> backend = Backend();
  const int id = backend->CreateBrowser(aUrl, aOpenerId);
  const auto data = backend->Browsers().Find(id);
  if (id == 0 || !data) return 0;
  auto link = std::make_unique<TBrowserLink>();
  link->Client = client.Take();
  link->ExtraInfo = WithReference(aStart.ExtraInfo.get());
  link->Browser = NewBrowser(id);
  link->Host = NewBrowserHost(id);
  for (const engine::TFrameData& frame : data->Frames) link->Frames.insert(frame.Id, NewFrame(id, frame.Id));
  {
    // The link has to be in the table before the sides start and the page is posted, since
    // ClientOf, BrowserOf and LifeSpanHandler find the browser only through it.
    const std::lock_guard lock(GLinksLock);
    GLinks.emplace(id, std::move(link));
  }
  const bool started = StartBrowserSides(id, aStart);
  // The task holds the shared backend, so the reference given to MakePage stays valid even if the
  // backend is replaced before it runs.
  if (!started || !PostToThread(TID_UI, [id, backend] { MakePage(id, *backend); })) {
    if (started) qCWarning(lcRuntimeChromium) << "a browser made while the runtime stops is let go";
    EndBrowserSides(id);
    Backend()->BrowserClosed(id);
    // Declared outside the locked block, so the structures are released only after the lock is.
    std::unique_ptr<TBrowserLink> dropped;
    {
      const std::lock_guard lock(GLinksLock);
      dropped = std::move(GLinks[id]);
      GLinks.erase(id);
    }
    return 0;
  }
  return id;
}

cef_browser_t* BrowserOf(int aBrowser) { return Referenced(aBrowser, &TBrowserLink::Browser); }
cef_browser_host_t* HostOf(int aBrowser) { return Referenced(aBrowser, &TBrowserLink::Host); }
cef_client_t* ClientOf(int aBrowser) { return Referenced(aBrowser, &TBrowserLink::Client); }
cef_dictionary_value_t* ExtraInfoOf(int aBrowser) { return Referenced(aBrowser, &TBrowserLink::ExtraInfo); }

// A frame identifier that was not listed when the browser was opened gives null, like an unknown
// browser.
cef_frame_t* FrameOf(int aBrowser, int64_t aFrame) {
  const std::lock_guard lock(GLinksLock);
  const auto found = GLinks.find(aBrowser);
  return found == GLinks.end() ? nullptr : WithReference(found->second->Frames.value(aFrame));
}

// An unforced close of an open browser is first offered to the backend; when RequestClose takes
// it, the close goes on later through the handler set in StartBackend. Forcing skips the page but
// not the owner: from Open, RunClose still calls do_close.
void CloseBrowser(int aBrowser, bool aForce) {
  // The engine's page runs its unload handlers first; its answer starts the close.
  if (!aForce && CloseState(aBrowser) == engine::TCloseState::Open && Backend()->RequestClose(aBrowser)) return;
  if (!PostToThread(TID_UI, [aBrowser, aForce] { RunClose(aBrowser, aForce); }))
    qCWarning(lcRuntimeChromium) << "close_browser while the runtime is not running";
}

int TryCloseBrowser(int aBrowser) {
  if (!CurrentlyOn(TID_UI)) {
    qCWarning(lcRuntimeChromium) << "try_close_browser called off the UI thread";
    return 0;
  }
  switch (CloseState(aBrowser)) {
    case engine::TCloseState::Closed:
      return 1;
    // Answers 1 before the close is done: FinishClose is posted, so on_before_close comes after
    // this call has returned.
    case engine::TCloseState::OwnerCloses:
      // The owner's window goes now: the browser goes with it.
      if (!PostToThread(TID_UI, [aBrowser] { FinishClose(aBrowser); })) return 0;
      return 1;
    case engine::TCloseState::Asked:
      return 0;
    case engine::TCloseState::Open:
      break;
  }
  // Starts the close and still answers 0, so the owner has to ask again. If do_close then returns
  // 1, the next call finds OwnerCloses and answers 1.
  CloseBrowser(aBrowser, false);
  return 0;
}

// Empties the table first, so lookups made while the sides end find no browser. Neither do_close
// nor on_before_close is called, and the references go back when the local table is destroyed at
// the end.
void DropAllBrowsers() {
  std::unordered_map<int, std::unique_ptr<TBrowserLink>> links;
  {
    const std::lock_guard lock(GLinksLock);
    links.swap(GLinks);
  }
  for (const auto& [id, link] : links) {
    EndBrowserSides(id);
    Backend()->BrowserClosed(id);
  }
}

}  // namespace cef
