// The component's client: which handlers it hands the runtime for which assigned
// events, how it routes the render processes' messages, and the wrapped client of
// the runtime's that answers nothing.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <cstring>
#include <functional>
#include <mutex>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLifeSpanHandler.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// Drives a client through the C structure the runtime would hold, so that its getters, its message
// member and its reference counts work as they do for the runtime. A test makes a client over an
// events cell, takes the structure with Wrap(), calls its members and compares the result with
// what the recording component was asked or told. The component's answers to the MustCreate
// questions are set before the client is made, because the client asks them during its
// construction. A reference from Wrap() or a getter is released by hand or taken over by a
// wrapper. The last test sends a message through a scripted runtime and its render host instead of
// calling the member directly.
const char* const CRenderHost = QUILL_SCENARIO_DIR "/render-host.json";

// The questions a client may ask the component, in the order it asks them.
const QStringList CMustCreate{
    "MustCreateAudioHandler",    "MustCreateCommandHandler",  "MustCreateLoadHandler",     "MustCreateFocusHandler",
    "MustCreateContextMenuHandler", "MustCreateDialogHandler", "MustCreateKeyboardHandler", "MustCreateDisplayHandler",
    "MustCreateDownloadHandler", "MustCreateJsDialogHandler", "MustCreateLifeSpanHandler", "MustCreateRenderHandler",
    "MustCreateRequestHandler",  "MustCreateDragHandler",     "MustCreateFindHandler",     "MustCreatePrintHandler",
    "MustCreateFrameHandler"};

// The getters as the runtime calls them, by the structure's member name.
using TGetter = void* (*)(cef_client_t*);
// Calls the getters in the alphabetical order of their names, so expected lists must use that
// order too. A null member adds an entry such as "no member audio", which keeps it apart from a
// getter that is there and answers null. The list is empty only when all members exist and hand
// out nothing.
QStringList HandlersHandedOut(cef_client_t* aClient) {
  // The getters differ in their return type, so they are cast to one pointer type to fit a single
  // table. The 17 has to follow the rows: a larger size would add zeroed pairs, which the loop
  // would report as missing members.
  const std::array<std::pair<const char*, TGetter>, 17> getters{{
      {"audio", reinterpret_cast<TGetter>(aClient->get_audio_handler)},
      {"command", reinterpret_cast<TGetter>(aClient->get_command_handler)},
      {"context_menu", reinterpret_cast<TGetter>(aClient->get_context_menu_handler)},
      {"dialog", reinterpret_cast<TGetter>(aClient->get_dialog_handler)},
      {"display", reinterpret_cast<TGetter>(aClient->get_display_handler)},
      {"download", reinterpret_cast<TGetter>(aClient->get_download_handler)},
      {"drag", reinterpret_cast<TGetter>(aClient->get_drag_handler)},
      {"find", reinterpret_cast<TGetter>(aClient->get_find_handler)},
      {"focus", reinterpret_cast<TGetter>(aClient->get_focus_handler)},
      {"frame", reinterpret_cast<TGetter>(aClient->get_frame_handler)},
      {"jsdialog", reinterpret_cast<TGetter>(aClient->get_jsdialog_handler)},
      {"keyboard", reinterpret_cast<TGetter>(aClient->get_keyboard_handler)},
      {"life_span", reinterpret_cast<TGetter>(aClient->get_life_span_handler)},
      {"load", reinterpret_cast<TGetter>(aClient->get_load_handler)},
      {"print", reinterpret_cast<TGetter>(aClient->get_print_handler)},
      {"render", reinterpret_cast<TGetter>(aClient->get_render_handler)},
      {"request", reinterpret_cast<TGetter>(aClient->get_request_handler)},
  }};
  QStringList handedOut;
  for (const auto& [name, getter] : getters) {
    if (getter == nullptr) {
      handedOut << QStringLiteral("no member %1").arg(QLatin1String(name));
    } else if (void* handler = getter(aClient)) {
      handedOut << QLatin1String(name);
      // The handler structures begin with the counted base, so the reference that came with the
      // answer can be given back without knowing the handler's type. Without the release each call
      // would leave its handlers alive.
      auto* base = static_cast<cef_base_ref_counted_t*>(handler);
      base->release(base);
    }
  }
  return handedOut;
}

// A process message as the runtime delivers it: every argument with its reference.
int Deliver(cef_client_t* aClient, cef_process_id_t aSource, const QString& aName) {
  const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(aName);
  // Browser and frame go in as null and the recorder notes them as "null"; only the message is
  // set. The result is the member's own int: 1 for handled, 0 for not handled.
  return aClient->on_process_message_received(aClient, nullptr, nullptr, aSource,
                                              CefGetData<cef_process_message_t>(message));
}

class CefClientHandler : public TCefBindingFixture {
 protected:
  TRecordingChromiumEvents FComponent;
  // Declared after FComponent because it is made from its address; members are destroyed in
  // reverse, so the cell also goes first.
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
};

// Answering true is necessary for a handler but not enough. In the windowless case three questions
// are answered true and only life_span comes out; with all seventeen answered true there are nine
// handlers.
TEST_F(CefClientHandler, TheHandlersHandedOutFollowTheAssignedEvents) {
  // A family still to come hands out no handler for a true answer yet: the runtime
  // then does its own default for that aspect.
  struct TCase {
    const char* Name;
    QStringList Assigned;
    // Passed to the client's constructor. With true the client asks for the keyboard handler
    // alone, whatever else the component would grant.
    bool DevTools;
    // In the order of HandlersHandedOut, not in the order of the questions: the load question
    // comes before the display question, yet the last case expects "display" first.
    QStringList HandedOut;
  };
  const std::vector<TCase> cases{
      {"nothing assigned", {"MustCreateLifeSpanHandler", "MustCreateRequestHandler"}, false, {"life_span"}},
      {"windowless",
       {"MustCreateLifeSpanHandler", "MustCreateRenderHandler", "MustCreateRequestHandler"},
       false,
       {"life_span"}},
      {"everything assigned",
       CMustCreate,
       false,
       {"context_menu", "dialog", "display", "download", "focus", "jsdialog", "keyboard", "life_span", "load"}},
      {"a developer-tools client", CMustCreate, true, {"keyboard"}},
      {"only the load and display events", {"MustCreateLoadHandler", "MustCreateDisplayHandler"}, false,
       {"display", "load"}},
  };
  for (const TCase& c : cases) {
    // A new component for each case, so that neither answers nor recorded questions carry over
    // from the case before.
    TRecordingChromiumEvents component;
    for (const QString& question : c.Assigned) component.Answer(question, true);
    const TCefEventsCellRef cell = MakeCefEventsCell(&component);
    auto client = MakeCounted<TCustomClientHandler>(cell, c.DevTools);
    auto* structure = reinterpret_cast<cef_client_t*>(client->Wrap());
    EXPECT_EQ(HandlersHandedOut(structure), c.HandedOut) << c.Name;
    if (c.DevTools) {
      // The handler list alone would not show a question that was asked and then ignored, so the
      // recorded calls are compared as well. No event has been raised yet, so the log holds
      // questions only.
      QStringList asked;
      for (const TChromiumEventCall& call : component.Calls()) asked << call.Name;
      EXPECT_EQ(asked, QStringList({"MustCreateKeyboardHandler"})) << "a developer-tools client asks one question";
    }
    // Wrap() added this reference for the caller. It goes before the test's own, and the cell is
    // cleared while the component it points to is still in scope.
    structure->base.release(&structure->base);
    client.reset();
    cell->Clear();
  }
}

// The runtime may keep a handler longer than the client wants to be heard. RemoveReferences on the
// client must therefore reach the handlers already handed out: two events give two calls, and the
// same two events afterwards leave the count at 2.
TEST_F(CefClientHandler, RemovingTheClientsReferencesSilencesEveryHandlerItMade) {
  for (const QString& question : CMustCreate) FComponent.Answer(question, true);
  auto client = MakeCounted<TCustomClientHandler>(FCell, false);
  auto* structure = reinterpret_cast<cef_client_t*>(client->Wrap());
  auto* load = structure->get_load_handler(structure);
  auto* display = structure->get_display_handler(structure);
  ASSERT_NE(load, nullptr);
  ASSERT_NE(display, nullptr);
  // Drops the questions asked while the client was made, so that the size checked below counts the
  // two events only.
  FComponent.ClearCalls();
  load->on_load_end(load, nullptr, nullptr, 200);
  display->on_status_message(display, nullptr, nullptr);
  EXPECT_EQ(FComponent.Calls().size(), 2U);
  // The test still holds its references to both handlers, so their members can be called after
  // this; only their way to the component is cut.
  client->RemoveReferences();
  load->on_load_end(load, nullptr, nullptr, 200);
  display->on_status_message(display, nullptr, nullptr);
  EXPECT_EQ(FComponent.Calls().size(), 2U) << "the handlers forgot the component with their client";
  // One release for each getter's answer and one for Wrap().
  load->base.release(&load->base);
  display->base.release(&display->base);
  structure->base.release(&structure->base);
}

// A handler of the life-span family's kind, and a client that hands it out: what
// the client's getter members do with a handler that exists.
class TTestLifeSpanHandler : public TCefLifeSpanHandlerOwn {
 public:
  void RemoveReferences() override { ++Removed; }
  int Removed = 0;
};

class TOneHandlerClient : public TCefClientOwn {
 public:
  TRefPtr<ICefLifeSpanHandler> GetLifeSpanHandler() override { return FHandler; }
  // Made once with the client and never replaced, so each ask hands out the same object, and its
  // count starts at 1 for this member.
  const TRefPtr<TTestLifeSpanHandler> FHandler = MakeCounted<TTestLifeSpanHandler>();
};

// Three asks bring the count from 1 to 4, and three releases bring it back to 1. A getter that
// added no reference would let the runtime's release destroy a handler the client still holds.
TEST_F(CefClientHandler, EveryAskGetsTheSameHandlerWithOneMoreReferenceForTheRuntime) {
  auto client = MakeCounted<TOneHandlerClient>();
  auto* structure = reinterpret_cast<cef_client_t*>(client->Wrap());
  std::vector<void*> answers;
  for (int i = 0; i < 3; ++i) answers.push_back(structure->get_life_span_handler(structure));
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_EQ(answers[1], answers[2]);
  // The raw answer is the handler's own structure, not that of another object made around it.
  EXPECT_TRUE(client->FHandler->SameAs(answers[0]));
  EXPECT_EQ(client->FHandler->RefCount(), 4) << "the client's and one per answer";
  for (void* answer : answers) {
    auto* base = static_cast<cef_base_ref_counted_t*>(answer);
    base->release(base);
  }
  EXPECT_EQ(client->FHandler->RefCount(), 1);
  // Also shows that the other sixteen members are filled in and answer null when a client
  // overrides only one getter.
  EXPECT_EQ(HandlersHandedOut(structure), QStringList({"life_span"}));
  structure->base.release(&structure->base);
}

// Events can be absent in two ways: no cell at all, or a cell that holds no component.
// Construction, getters and message delivery must cope with both.
TEST_F(CefClientHandler, AClientWithoutEventsHasNoHandlersAndHandlesNoMessage) {
  for (const TCefEventsCellRef& cell : {TCefEventsCellRef(), MakeCefEventsCell(nullptr)}) {
    auto client = MakeCounted<TCustomClientHandler>(cell, false);
    auto* structure = reinterpret_cast<cef_client_t*>(client->Wrap());
    EXPECT_TRUE(HandlersHandedOut(structure).isEmpty());
    EXPECT_EQ(Deliver(structure, PID_RENDERER, QStringLiteral("Hello")), 0);
    structure->base.release(&structure->base);
  }
}

// The answer is asked for at each delivery and not remembered: true gives 1, then false gives 0.
// After RemoveReferences the result is 0 even though the component would say true.
TEST_F(CefClientHandler, MessagesReachTheComponentUntilItsReferencesAreRemoved) {
  FComponent.Answer(QStringLiteral("DoProcessMessageReceived"), true);
  auto client = MakeCounted<TCustomClientHandler>(FCell, false);
  auto* structure = reinterpret_cast<cef_client_t*>(client->Wrap());
  EXPECT_EQ(Deliver(structure, PID_RENDERER, QStringLiteral("Hello")), 1) << "the component's answer";
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoProcessMessageReceived")), 1);
  // Browser, frame, source process and message, where "1" is PID_RENDERER.
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "null", "1", "set"}));
  FComponent.Answer(QStringLiteral("DoProcessMessageReceived"), false);
  EXPECT_EQ(Deliver(structure, PID_RENDERER, QStringLiteral("Hello")), 0);

  client->RemoveReferences();
  FComponent.ClearCalls();
  // Set back to true because the last answer was false; otherwise the 0 below could be taken for
  // the component's own.
  FComponent.Answer(QStringLiteral("DoProcessMessageReceived"), true);
  EXPECT_EQ(Deliver(structure, PID_RENDERER, QStringLiteral("Hello")), 0);
  EXPECT_TRUE(FComponent.Calls().empty()) << "nothing is raised after RemoveReferences";
  EXPECT_TRUE(HandlersHandedOut(structure).isEmpty());
  structure->base.release(&structure->base);
}

// Wrapping a client's structure gives a caller's view that forwards nothing. The component is set
// to accept messages, so a false from the wrapper shows that the call never got as far as the
// client.
TEST_F(CefClientHandler, AWrappedRuntimeClientAnswersNothing) {
  FComponent.Answer(QStringLiteral("DoProcessMessageReceived"), true);
  auto own = MakeCounted<TCustomClientHandler>(FCell, false);
  FComponent.ClearCalls();  // the questions the client asked when it was made
  // The wrapper takes over the reference Wrap() added, which is why this test has no release of
  // its own.
  const TRefPtr<ICefClient> wrapped = TCefClientRef::UnWrap(own->Wrap());
  ASSERT_TRUE(wrapped);
  // Two C++ objects, one structure: SameAs looks at the structure behind them.
  EXPECT_TRUE(wrapped->SameAs(own.get()));
  EXPECT_FALSE(wrapped->GetAudioHandler());
  EXPECT_FALSE(wrapped->GetLifeSpanHandler());
  EXPECT_FALSE(wrapped->GetRequestHandler());
  EXPECT_FALSE(wrapped->GetRenderHandler());
  EXPECT_FALSE(wrapped->GetJsdialogHandler());
  EXPECT_FALSE(wrapped->OnProcessMessageReceived(nullptr, nullptr, PID_RENDERER,
                                                 TCefProcessMessageRef::New(QStringLiteral("Hello"))));
  wrapped->RemoveReferences();
  EXPECT_TRUE(FComponent.Calls().empty()) << "the wrapped client's own members were never called";
  EXPECT_FALSE(TCefClientRef::UnWrap(nullptr));
}

// Something of ours whose structure is not a client's.
class TNotAClient : public TCefBaseRefCountedOwn {
 public:
  // Asks for as many bytes as a client's structure has, so the members copied into it below have
  // room.
  TNotAClient() : TCefBaseRefCountedOwn(sizeof(cef_client_t)) {}
};

// The copied members are genuine, but the object behind the structure is not a client. They have
// to notice that before using it as one, and answer null or 0 without reaching the component.
TEST_F(CefClientHandler, AStructureThatIsNotAClientGetsNoHandlerAndNoAnswer) {
  FComponent.Answer(QStringLiteral("DoProcessMessageReceived"), true);
  for (const QString& question : CMustCreate) FComponent.Answer(question, true);
  auto client = MakeCounted<TCustomClientHandler>(FCell, false);
  auto* structure = reinterpret_cast<cef_client_t*>(client->Wrap());
  auto foreign = MakeCounted<TNotAClient>();
  // The copy below starts after the counted base, so size and reference counting stay those of
  // this object and its release at the end still works on it.
  auto* other = reinterpret_cast<cef_client_t*>(foreign->Wrap());
  // The client's members, called through the other structure.
  std::memcpy(reinterpret_cast<char*>(other) + sizeof(cef_base_ref_counted_t),
              reinterpret_cast<const char*>(structure) + sizeof(cef_base_ref_counted_t),
              sizeof(cef_client_t) - sizeof(cef_base_ref_counted_t));
  FComponent.ClearCalls();
  EXPECT_TRUE(HandlersHandedOut(other).isEmpty());
  EXPECT_EQ(Deliver(other, PID_RENDERER, QStringLiteral("Hello")), 0);
  EXPECT_TRUE(FComponent.Calls().empty());
  other->base.release(&other->base);
  structure->base.release(&structure->base);
}

// The recording component, keeping what the last process message carried.
class TMessageComponent : public TRecordingChromiumEvents {
 public:
  // Notes the line first and only then lets the recorder count the call. A test that waits for the
  // count to reach 1 can therefore rely on Line() being complete.
  bool DoProcessMessageReceived(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                TCefProcessId sourceProcess, const TRefPtr<ICefProcessMessage>& message) override {
    {
      // Held for the line only and released before the recorder is called, so the two never run
      // under this lock together.
      const std::lock_guard lock(FLock);
      // Null arguments are allowed for: no browser gives 0, no frame gives "other", and no message
      // gives two empty texts.
      FLine = QStringLiteral("%1 %2 %3 %4")
                  .arg(browser ? browser->GetIdentifier() : 0)
                  .arg(frame && frame->IsMain() ? QStringLiteral("main") : QStringLiteral("other"))
                  .arg(message ? message->GetName() : QString())
                  .arg(message ? message->GetArgumentList()->GetString(0) : QString());
    }
    return TRecordingChromiumEvents::DoProcessMessageReceived(browser, frame, sourceProcess, message);
  }
  [[nodiscard]] QString Line() const {
    const std::lock_guard lock(FLock);
    return FLine;
  }

 private:
  mutable std::mutex FLock;  // guards FLine
  QString FLine;
};

class CefScriptedClient : public TCefScriptedBindingFixture {};

// Sends "Echo" to the render host and expects "EchoReply" back with the same first argument, this
// time with a real browser and its main frame instead of nulls.
TEST_F(CefScriptedClient, AMessageFromARenderHostReachesTheComponentWithItsBrowserAndFrame) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CRenderHost));
  TMessageComponent component;
  component.Answer(QStringLiteral("DoProcessMessageReceived"), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    // The inner block ends the references to browser and messages before cef_shutdown, which the
    // runtime requires.
    const TRefPtr<ICefBrowser> browser =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/true);
    ASSERT_TRUE(browser);
    const TRefPtr<ICefProcessMessage> echo = TCefProcessMessageRef::New(QStringLiteral("Echo"));
    // Letters outside ASCII show that the text survives the conversions on the way out and back.
    ASSERT_TRUE(echo->GetArgumentList()->SetString(0, QStringLiteral("Grüße")));
    browser->GetMainFrame()->SendProcessMessage(PID_RENDERER, echo);
    // The reply arrives some time after the send, so the test waits for it before it reads the
    // log.
    ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoProcessMessageReceived")) == 1; }))
        << "no answer from the render host";
    EXPECT_EQ(component.Calls().back().Arguments, QStringList({"set", "set", "1", "set"}))
        << "browser, frame, the render process and the message";
    EXPECT_EQ(component.Line(), QStringLiteral("%1 main EchoReply Grüße").arg(browser->GetIdentifier()));
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  GCefExports.cef_shutdown();
  cell->Clear();
}

}  // namespace
