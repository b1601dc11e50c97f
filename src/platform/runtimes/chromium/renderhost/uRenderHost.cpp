/*
 * Runs the renderer side of one browser: it takes an inherited socket, asks the program's app for
 * its handlers and turns the frames that arrive into calls to them. Frames are decoded where the
 * channel delivers them and then posted to the renderer thread, where the page, its context and
 * the browser change. The frame state, guarded by its lock, is shared with the frame and browser
 * objects that the program may keep. The order counts: threads start before the host, handlers are
 * fetched before the channel starts, and the context ends before the threads stop, which happens
 * before the host is destroyed.
 */
#include "platform/runtimes/chromium/renderhost/uRenderHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefProcessMessage.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/chromium/process/uCefWire.h"
#include "platform/runtimes/chromium/renderhost/uHostBrowser.h"
#include "platform/runtimes/chromium/renderhost/uHostFrame.h"
#include "platform/runtimes/chromium/renderhost/uHostNotes.h"
#include "platform/runtimes/chromium/renderhost/uHostV8.h"
#include "platform/runtimes/engine/uChannel.h"
#include "platform/runtimes/engine/uWaitableEvent.h"
#include "platform/win/ProcessType.h"

namespace cef {
namespace {

// A snapshot is a page the user asked for, served whole.
constexpr cef_transition_type_t CTransitionExplicit = 1;
constexpr int CHttpOk = 200;

template <class TStruct>
void Release(TStruct* aStruct) {
  // Null is accepted, so callers can pass on what an exchange or a swap left them without testing
  // it.
  if (aStruct != nullptr) aStruct->base.release(&aStruct->base);
}

// The host's page, touched only on the renderer thread (but for the channel and the
// frame state, which are safe from any thread).
class THost {
 public:
  // The channel is only made here and starts in Start, so no frame can arrive before the handlers
  // are known. Its callbacks and Send capture this, which is why the host cannot be copied and the
  // destructor takes them down in order.
  THost(cef_app_t* aApp, int aSocket) : FApp(aApp), FState(std::make_shared<THostFrameState>()) {
    FChannel = std::make_unique<engine::TChannel>(
        aSocket, [this](engine::TFrame aFrame) { OnFrame(std::move(aFrame)); }, [this] { FClosed.Signal(); });
    // Send takes over the message's reference: the name and arguments are read first, then the
    // message is released, and what goes out is the encoded copy.
    FState->Send = [this](cef_process_message_t* aMessage) {
      const QString name = ProcessMessageName(aMessage);
      const auto arguments = ProcessMessageArguments(aMessage);
      Release(aMessage);
      return FChannel->Send(static_cast<std::uint8_t>(TWireKind::ProcessMessage), EncodeMessage(name, arguments));
    };
    FFrame = NewHostFrame(FState);
  }
  // Runs after the threads have stopped. The users of the channel are cut off before the channel
  // goes, and the frame and handlers are released last because ReleaseContext may still need them.
  ~THost() {
    SetHostNoteSender(nullptr);
    {
      const std::lock_guard lock(FState->Lock);
      FState->Send = nullptr;  // a frame kept by the program sends nothing any more
      FState->Tree.reset();
    }
    Release(TakeBrowser());
    FChannel.reset();  // no frame arrives any more
    // Does nothing if End has already released the context.
    ReleaseContext();
    Release(FFrame);
    Release(FLoad);
    Release(FHandler);
  }
  THost(const THost&) = delete;
  THost& operator=(const THost&) = delete;

  // The app is asked on the renderer thread, as every callback arrives on a thread
  // of the runtime's.
  [[nodiscard]] bool Start() {
    // Waits for the task, so FHandler and FLoad are set before the channel starts; the tasks
    // posted later rely on that and read them without a lock.
    const bool asked = engine::RunAndWait(*RuntimeThread(TID_RENDERER), [this] {
      (void)AskCustomSchemes(FApp);
      if (FApp != nullptr && FApp->get_render_process_handler != nullptr) {
        NoteHostMember("cef_app_t", "get_render_process_handler");
        FHandler = FApp->get_render_process_handler(FApp);
      }
      if (FHandler != nullptr && FHandler->get_load_handler != nullptr) {
        NoteHostMember("cef_render_process_handler_t", "get_load_handler");
        FLoad = FHandler->get_load_handler(FHandler);
      }
      if (FHandler != nullptr && FHandler->on_web_kit_initialized != nullptr) {
        NoteHostMember("cef_render_process_handler_t", "on_web_kit_initialized");
        FHandler->on_web_kit_initialized(FHandler);
      }
    });
    // Fails if the renderer thread did not run the task or the channel does not start; the caller
    // then ends with result 1.
    if (!asked || !FChannel->Start()) return false;
    // Set only once the channel runs, as the sender writes to it. It captures this, so the
    // destructor removes it first.
    SetHostNoteSender([this](const QByteArray& aName) {
      (void)FChannel->Send(static_cast<std::uint8_t>(TWireKind::CallbackFired), aName);
    });
    return true;
  }
  // Returns once the channel reports that it has closed, be it from the other end, after a bad
  // frame or after the browser has gone.
  void WaitUntilClosed() { FClosed.Wait(); }
  // Ends the page's context before the renderer thread stops.
  void End() {
    (void)engine::RunAndWait(*RuntimeThread(TID_RENDERER), [this] { ReleaseContext(); });
  }

 private:
  // A frame that was understood returns from inside its case; whatever breaks out reaches the end,
  // where the channel is closed. The work itself is posted, because handlers may be called only on
  // the renderer thread.
  void OnFrame(engine::TFrame aFrame) {
    switch (static_cast<TWireKind>(aFrame.Kind)) {
      case TWireKind::ProcessMessage:
        if (auto message = DecodeMessage(aFrame.Payload)) {
          // Shared ownership lets the posted task use the decoded message after this call has
          // returned.
          auto shared = std::make_shared<TWireMessage>(std::move(*message));
          (void)PostToThread(TID_RENDERER, [this, shared] { DeliverMessage(*shared); });
          return;
        }
        break;
      case TWireKind::DomSnapshot: {
        QString error;
        if (auto tree = ReadDomSnapshot(aFrame.Payload, error)) {
          (void)PostToThread(TID_RENDERER, [this, tree] { Load(tree); });
          return;
        }
        qCWarning(lcRuntimeChromium) << "render host: bad DOM snapshot:" << error;
        break;
      }
      case TWireKind::BrowserEvent:
        if (auto event = DecodeMessage(aFrame.Payload)) {
          auto shared = std::make_shared<TWireMessage>(std::move(*event));
          (void)PostToThread(TID_RENDERER, [this, shared] { RunBrowserEvent(*shared); });
          return;
        }
        break;
      case TWireKind::CallbackFired:
        break;  // the host's own kind: never sent to it
      case TWireKind::Script: {
        const QJsonDocument script = QJsonDocument::fromJson(aFrame.Payload);
        // Malformed JSON gives a null document and an array is no object, so both fall through to
        // the closing of the channel.
        if (script.isObject()) {
          (void)PostToThread(TID_RENDERER, [this, event = script.object()] { RunScripted(event); });
          return;
        }
        break;
      }
    }
    qCWarning(lcRuntimeChromium) << "render host: frame of kind" << aFrame.Kind << "not understood: channel closed";
    FChannel->Close();
  }

  void DeliverMessage(const TWireMessage& aMessage) {
    cef_process_message_t* message = NewProcessMessage(aMessage.Name, aMessage.Arguments);
    if (FHandler == nullptr || FHandler->on_process_message_received == nullptr) {
      // Without a handler to take the message's reference, it is given back here.
      Release(message);
      return;
    }
    NoteHostMember("cef_render_process_handler_t", "on_process_message_received");
    (void)FHandler->on_process_message_received(FHandler, Browser(), WithReference(FFrame), PID_BROWSER, message);
  }

  // The state's browser, with one reference for the caller, or null.
  cef_browser_t* Browser() {
    const std::lock_guard lock(FState->Lock);
    // The reference is added under the lock, so the browser cannot be taken out and released
    // between reading the pointer and counting it.
    return WithReference(FState->Browser);
  }
  // The state lets go of its browser: the caller has its reference.
  cef_browser_t* TakeBrowser() {
    const std::lock_guard lock(FState->Lock);
    return std::exchange(FState->Browser, nullptr);
  }

  // The browser process tells of the browser this host serves: made (with its extra
  // information), or gone.
  void RunBrowserEvent(const TWireMessage& aEvent) {
    const auto& entries = aEvent.Arguments->FEntries;
    // The event carries exactly three entries: the id as an int, the popup flag as a bool and the
    // extra information. Each step depends on the one before, so a null popup covers a wrong count
    // as well as a wrong type: 7, false, dictionary passes, while an id sent as text does not.
    const int* id = entries.size() == 3 && entries[0] ? std::get_if<int>(&entries[0]->FNode) : nullptr;
    const bool* popup = id != nullptr && entries[1] ? std::get_if<bool>(&entries[1]->FNode) : nullptr;
    if (popup == nullptr) {
      qCWarning(lcRuntimeChromium) << "render host: a browser event without its browser";
      return;
    }
    if (aEvent.Name == QLatin1String("browser_created")) {
      cef_browser_t* browser = NewHostBrowser(*id, *popup, FFrame, FState);
      {
        const std::lock_guard lock(FState->Lock);
        // After the swap the local pointer holds the former browser, null the first time, and it
        // is released outside the lock.
        std::swap(FState->Browser, browser);
      }
      Release(browser);  // a browser this host served before
      const auto* extra = entries[2] ? std::get_if<std::shared_ptr<TDictData>>(&entries[2]->FNode) : nullptr;
      // Stays null when the third entry is not a dictionary; the handler is called all the same.
      cef_dictionary_value_t* extraInfo = extra != nullptr ? NewDictionary(*extra, true, true) : nullptr;
      if (FHandler != nullptr && FHandler->on_browser_created != nullptr) {
        NoteHostMember("cef_render_process_handler_t", "on_browser_created");
        // The reference to extraInfo passes to the handler; the other branch releases it because
        // nobody takes it.
        FHandler->on_browser_created(FHandler, Browser(), extraInfo);
      } else {
        Release(extraInfo);
      }
    } else if (aEvent.Name == QLatin1String("browser_destroyed")) {
      cef_browser_t* browser = TakeBrowser();
      if (browser == nullptr || browser->get_identifier(browser) != *id) {
        Release(browser);
        return;
      }
      InvalidateHostBrowser(browser);
      if (FHandler != nullptr && FHandler->on_browser_destroyed != nullptr) {
        NoteHostMember("cef_render_process_handler_t", "on_browser_destroyed");
        // The state no longer names this browser, so Browser() would give null here. The handler
        // gets a reference of its own, and ours is released below.
        FHandler->on_browser_destroyed(FHandler, WithReference(browser));
      }
      Release(browser);
      // A host serves one browser: with it gone, the host ends.
      FChannel->Close();
    } else {
      // An unknown name is only logged and the channel stays open, unlike a frame that cannot be
      // decoded.
      qCWarning(lcRuntimeChromium) << "render host: no browser event" << aEvent.Name;
    }
  }

  // A new snapshot is a page loaded into the frame: the old page's context ends and
  // the new one's starts between the load's start and end.
  void Load(const std::shared_ptr<TDomTree>& aTree) {
    // Comes before the new tree is set, so that on_context_released still finds the old page in
    // the state. The handlers then see loading on, load start, context created, load end, loading
    // off.
    ReleaseContext();
    {
      const std::lock_guard lock(FState->Lock);
      FState->Tree = aTree;
    }
    LoadingState(true);
    if (FLoad != nullptr && FLoad->on_load_start != nullptr) {
      NoteHostMember("cef_load_handler_t", "on_load_start");
      FLoad->on_load_start(FLoad, Browser(), WithReference(FFrame), CTransitionExplicit);
    }
    // Comes with one reference, which goes to on_context_created or is released if there is no
    // such member. The state holds a second one, which ReleaseContext gives back.
    cef_v8context_t* context = NewV8Context(FFrame);
    {
      const std::lock_guard lock(FState->Lock);
      FState->Context = WithReference(context);
    }
    // Set before on_context_created, so that the current-context exports already answer inside
    // that callback.
    SetPageV8Context(context);
    if (FHandler != nullptr && FHandler->on_context_created != nullptr) {
      NoteHostMember("cef_render_process_handler_t", "on_context_created");
      FHandler->on_context_created(FHandler, Browser(), WithReference(FFrame), context);
    } else {
      Release(context);
    }
    if (FLoad != nullptr && FLoad->on_load_end != nullptr) {
      NoteHostMember("cef_load_handler_t", "on_load_end");
      FLoad->on_load_end(FLoad, Browser(), WithReference(FFrame), CHttpOk);
    }
    LoadingState(false);
  }

  void LoadingState(bool aLoading) {
    if (FLoad != nullptr && FLoad->on_loading_state_change != nullptr) {
      NoteHostMember("cef_load_handler_t", "on_loading_state_change");
      // The two zeros say that the browser can go neither back nor forward; the host keeps no
      // history.
      FLoad->on_loading_state_change(FLoad, Browser(), aLoading ? 1 : 0, 0, 0);
    }
  }

  void ReleaseContext() {
    cef_v8context_t* context = nullptr;
    {
      const std::lock_guard lock(FState->Lock);
      // Taken out under the lock, so of the calls from Load, End and the destructor only the first
      // after a load finds a context. The callback below runs without the lock, as Browser() takes
      // it.
      context = std::exchange(FState->Context, nullptr);
    }
    if (context == nullptr) return;
    SetPageV8Context(nullptr);
    if (FHandler != nullptr && FHandler->on_context_released != nullptr) {
      NoteHostMember("cef_render_process_handler_t", "on_context_released");
      // The handler is told before the context is invalidated, so it can still use the context
      // during the call.
      FHandler->on_context_released(FHandler, Browser(), WithReference(FFrame), WithReference(context));
    }
    InvalidateV8Context(context);
    Release(context);
  }

  // Events the browser side scripts for the page: an uncaught exception with its
  // stack, a change of the focused node, a failed load.
  void RunScripted(const QJsonObject& aEvent) {
    const QString event = aEvent.value(QLatin1String("event")).toString();
    cef_v8context_t* context = nullptr;
    std::shared_ptr<TDomTree> tree;
    {
      const std::lock_guard lock(FState->Lock);
      // A reference of our own, released at the very end. A branch added below must not return
      // early, or the context would stay referenced.
      context = WithReference(FState->Context);
      tree = FState->Tree;
    }
    if (event == QLatin1String("uncaught_exception")) {
      TExceptionData data;
      // In Qt a missing key reads as an empty string or 0, so an incomplete event still gives an
      // exception with blank fields.
      data.Message = aEvent.value(QLatin1String("message")).toString();
      data.SourceLine = aEvent.value(QLatin1String("source_line")).toString();
      data.Script = aEvent.value(QLatin1String("script")).toString();
      data.Line = aEvent.value(QLatin1String("line")).toInt();
      data.StartColumn = aEvent.value(QLatin1String("column")).toInt();
      // Marks a single column: column 12 gives the range from 12 to 13.
      data.EndColumn = data.StartColumn + 1;
      std::vector<TStackFrameData> frames;
      for (const QJsonValue value : aEvent.value(QLatin1String("frames")).toArray()) {
        const QJsonObject frame = value.toObject();
        frames.push_back({frame.value(QLatin1String("script")).toString(),
                          frame.value(QLatin1String("function")).toString(),
                          frame.value(QLatin1String("line")).toInt(), frame.value(QLatin1String("column")).toInt()});
        // Tested after the frame is added, so at most 256 are kept; the first ones in the list
        // win.
        if (frames.size() >= 256) break;  // more than any stack the program asks for
      }
      if (FHandler != nullptr && FHandler->on_uncaught_exception != nullptr) {
        NoteHostMember("cef_render_process_handler_t", "on_uncaught_exception");
        FHandler->on_uncaught_exception(FHandler, Browser(), WithReference(FFrame), WithReference(context),
                                        NewV8Exception(data), NewV8StackTrace(std::move(frames)));
      }
    } else if (event == QLatin1String("focused_node")) {
      // A page that changed since its load sends its DOM again with the focus: it
      // replaces the page's tree without a load.
      if (aEvent.contains(QLatin1String("document"))) {
        QString error;
        // If the snapshot cannot be read, the old tree stays and the focus is looked up there.
        if (auto changed = ReadDomSnapshot(aEvent, error)) {
          // The address comes from the tree being replaced, since the page is still the same one.
          changed->Url = tree ? tree->Url : QString();
          tree = std::move(changed);
          const std::lock_guard lock(FState->Lock);
          FState->Tree = tree;
        } else {
          qCWarning(lcRuntimeChromium) << "render host: bad DOM with the focus:" << error;
        }
      }
      cef_domnode_t* node = nullptr;
      if (tree) {
        // The tree has a lock of its own, apart from the state's; the focus is changed and the
        // node made under it.
        const std::lock_guard lock(tree->Lock);
        // By its path on a real page, by its id on a scripted one.
        tree->Focused = aEvent.contains(QLatin1String("path"))
                            ? NodeAtPath(tree->Root.get(), aEvent.value(QLatin1String("path")))
                            : FindElementById(tree->Root.get(), aEvent.value(QLatin1String("id")).toString());
        node = NewDomNode(tree, tree->Focused);
      }
      if (FHandler != nullptr && FHandler->on_focused_node_changed != nullptr) {
        NoteHostMember("cef_render_process_handler_t", "on_focused_node_changed");
        // Called without a page tree too, with a null node. The handler takes over the node's
        // reference, which the other branch has to release.
        FHandler->on_focused_node_changed(FHandler, Browser(), WithReference(FFrame), node);
      } else {
        Release(node);
      }
    } else if (event == QLatin1String("load_error")) {
      const QString text = aEvent.value(QLatin1String("text")).toString();
      const QString url = aEvent.value(QLatin1String("url")).toString();
      // The views point into text and url, so both strings have to live until the handler returns.
      const cef_string_t vtext = ViewOf(text), vurl = ViewOf(url);
      if (FLoad != nullptr && FLoad->on_load_error != nullptr) {
        NoteHostMember("cef_load_handler_t", "on_load_error");
        FLoad->on_load_error(FLoad, Browser(), WithReference(FFrame), aEvent.value(QLatin1String("code")).toInt(),
                             &vtext, &vurl);
      }
    } else {
      qCWarning(lcRuntimeChromium) << "render host: no scripted event" << event;
    }
    Release(context);
  }

  cef_app_t* const FApp;  // the caller's
  // Shared with the frame and the browser, which may outlive this host if the program keeps them.
  std::shared_ptr<THostFrameState> FState;
  cef_render_process_handler_t* FHandler = nullptr;  // one reference of ours
  cef_load_handler_t* FLoad = nullptr;               // one reference of ours
  cef_frame_t* FFrame = nullptr;                     // one reference of ours
  // Declared before FChannel, whose close callback signals it, so it outlives the channel.
  engine::TWaitableEvent FClosed{false, false};
  std::unique_ptr<engine::TChannel> FChannel;
};

// The inherited socket the browser process named, or -1.
int ChannelSocket(const QStringList& aArguments) {
  QString value;
  if (!win::GetCommandLineSwitchValue(aArguments, QLatin1String(CChannelSwitch), value)) return -1;
  bool ok = false;
  const int socket = value.toInt(&ok);
  struct stat status {};
  // Descriptors 0 to 2 are the standard streams and cannot be the channel. The rest must be open
  // and really a socket, so that a wrong number, such as that of an ordinary file, is refused
  // before anything is read from it.
  if (!ok || socket < 3 || ::fstat(socket, &status) != 0 || !S_ISSOCK(status.st_mode)) return -1;
  return socket;
}

}  // namespace

// Returns 0 once the channel has closed after a good start, and 1 if the socket, the threads or
// the host could not be had.
int RunRenderHost(const QStringList& aArguments, cef_app_t* aApp) {
  const int socket = ChannelSocket(aArguments);
  if (socket < 0) {
    qCWarning(lcRuntimeChromium) << "render host started without its channel";
    return 1;
  }
  if (!StartRuntimeThreads({TID_RENDERER})) return 1;
  int result = 0;
  {
    // The inner block ends the host's life before the result is returned, but after the threads
    // have stopped.
    THost host(aApp, socket);
    if (host.Start())
      host.WaitUntilClosed();
    else
      result = 1;
    // Also called after a failed start, when there is no context and nothing happens. It needs the
    // renderer thread, so it has to come before the threads stop.
    host.End();
    // Posted tasks capture the host, so the threads must end before the closing brace destroys it.
    StopRuntimeThreads();
  }
  return result;
}

}  // namespace cef
