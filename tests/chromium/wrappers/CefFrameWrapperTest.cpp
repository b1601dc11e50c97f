// The frame wrapper: what each operation hands the runtime, checked against a frame
// the test plays in the runtime's place, and the editing commands reaching a frame
// of the scripted copy in order.
#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDomDocument.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFUrlRequest.h"
#include "chromium/wrappers/uCEFv8Context.h"
#include "support/chromium/RecordingChromiumEvents.h"
#include "support/chromium/TestUrlRequestClient.h"

namespace {

// Runs the frame wrapper in two settings. In the first, TRuntimeFrame fills a cef_frame_t with
// functions that store what they receive; FFrame wraps that structure, so a call on FFrame ends in
// FRuntime's fields, where the test reads it. References are followed by hand there: whatever the
// wrapper passes belongs to the test's frame until the test calls Release, and counts before and
// after show who still holds an object. In the second, a scripted browser plays a scenario, and
// the calls that reach its frames are read back from a record by name and order. That part needs
// the runtime started, the scenario loaded and the browser opened, in that order, and closed
// before shutdown.
const char* const CHostCalls = QUILL_SCENARIO_DIR "/host-calls.json";

// Takes any counted structure as void*, because each one begins with its cef_base_ref_counted_t.
// Null is ignored, so an argument that was passed as null can be released too.
void Release(void* aStructure) {
  if (auto* base = static_cast<cef_base_ref_counted_t*>(aStructure)) base->release(base);
}

// A frame in the runtime's place: it keeps what each member received, and the
// visitors and messages handed to it (their references are the runtime's now).
class TRuntimeFrame : public TCefBaseRefCountedOwn {
 public:
  // The members are C function pointers, so the lambdas capture nothing and find their object
  // through the structure pointer they receive.
  TRuntimeFrame() : TCefBaseRefCountedOwn(sizeof(cef_frame_t)) {
    auto* frame = Data<cef_frame_t>();
    frame->load_url = [](cef_frame_t* aSelf, const cef_string_t* aUrl) {
      auto* self = Self(aSelf);
      // Only the pointer is kept, not the text. It serves for the comparison with null after the
      // call; whatever needs the characters themselves has to be read here, while the caller's
      // record is still valid.
      self->UrlPointer = aUrl->str;
      self->UrlLength = aUrl->length;
      // Looks one unit past the length, since a cef_string_t carries its length apart from any
      // terminator. For an empty text this reads str[0], which therefore needs real storage behind
      // it.
      self->UrlTerminated = aUrl->str != nullptr && aUrl->str[aUrl->length] == 0;
    };
    frame->execute_java_script = [](cef_frame_t* aSelf, const cef_string_t* aCode, const cef_string_t* aScriptUrl,
                                    int aStartLine) {
      auto* self = Self(aSelf);
      self->Code = CefStringToText(aCode);
      self->ScriptUrlLength = aScriptUrl->length;
      self->StartLine = aStartLine;
    };
    frame->get_source = [](cef_frame_t* aSelf, cef_string_visitor_t* aVisitor) {
      // The visitor arrives with a reference that now belongs to this frame. Nothing here gives it
      // back: a test that asks for a source must call Release on each entry, or the visitor stays
      // alive.
      Self(aSelf)->Visitors.push_back(aVisitor);
    };
    frame->send_process_message = [](cef_frame_t* aSelf, cef_process_id_t aTarget, cef_process_message_t* aMessage) {
      Self(aSelf)->Targets.push_back(aTarget);
      Self(aSelf)->Messages.push_back(aMessage);
    };
    frame->get_identifier = [](cef_frame_t* aSelf) { return Self(aSelf)->Identifier; };
    // These getters answer null, the case in which the wrapper must produce an empty text or an
    // empty interface instead of reading through the pointer.
    frame->get_name = [](cef_frame_t*) -> cef_string_userfree_t { return nullptr; };
    frame->get_url = [](cef_frame_t*) -> cef_string_userfree_t { return nullptr; };
    frame->get_parent = [](cef_frame_t*) -> cef_frame_t* { return nullptr; };
    frame->get_browser = [](cef_frame_t*) -> cef_browser_t* { return nullptr; };
    frame->get_v8context = [](cef_frame_t*) -> struct _cef_v8context_t* { return nullptr; };
    frame->visit_dom = [](cef_frame_t* aSelf, struct _cef_domvisitor_t* aVisitor) {
      Self(aSelf)->DomVisitors.push_back(aVisitor);
    };
    frame->create_urlrequest = [](cef_frame_t*, cef_request_t* aRequest,
                                  struct _cef_urlrequest_client_t* aClient) -> struct _cef_urlrequest_t* {
      // Refused: the references handed over go back.
      Release(aRequest);
      // The callee owns the references of its arguments even when it returns null. Without these
      // releases the client's count would stay above 1 after a refused request.
      Release(aClient);
      return nullptr;
    };
  }
  // Each call adds a reference for the receiver, so the object's count grows by one until the
  // receiver releases it.
  [[nodiscard]] cef_frame_t* Give() { return reinterpret_cast<cef_frame_t*>(Wrap()); }

  const cef_char16_t* UrlPointer = nullptr;
  // The starting values 99 and -1 are ones no test passes, so a later 0 proves that the member ran
  // and wrote it.
  std::size_t UrlLength = 99;
  bool UrlTerminated = false;
  QString Code;
  std::size_t ScriptUrlLength = 99;
  int StartLine = -1;
  std::vector<cef_string_visitor_t*> Visitors;
  std::vector<struct _cef_domvisitor_t*> DomVisitors;
  std::vector<cef_process_id_t> Targets;
  // Entry i belongs to the same call as Targets[i], because both lists grow together in
  // send_process_message.
  std::vector<cef_process_message_t*> Messages;
  std::int64_t Identifier = 0;

 private:
  static TRuntimeFrame* Self(cef_frame_t* aFrame) { return ObjectAs<TRuntimeFrame>(aFrame); }
};

class CefFrameWrapper : public TCefBindingFixture {
 protected:
  // Declared before FFrame because FFrame's initializer uses it. Members are destroyed in reverse
  // order, so the wrapper gives its reference back while this one still keeps the frame alive.
  // After set-up the count is 2: one here, one in the wrapper.
  TRefPtr<TRuntimeFrame> FRuntime = MakeCounted<TRuntimeFrame>();
  TRefPtr<ICefFrame> FFrame = TCefFrameRef::UnWrap(FRuntime->Give());
};

TEST_F(CefFrameWrapper, NullPointersOfTheRuntimeGiveNullInterfaces) {
  EXPECT_FALSE(TCefFrameRef::UnWrap(nullptr));
  EXPECT_FALSE(FFrame->GetParent());
  EXPECT_FALSE(FFrame->GetBrowser());
  EXPECT_FALSE(FFrame->GetV8Context());
  // Starts with the test's single reference. The call adds one for the runtime, and
  // create_urlrequest releases it before returning null, so the count is 1 again.
  auto client = MakeCounted<TTestUrlRequestClient>();
  EXPECT_FALSE(FFrame->CreateUrlRequest(TCefRequestRef::New(), client));
  EXPECT_EQ(client->RefCount(), 1) << "the client handed over came back";
  // Names and addresses the runtime does not have read as empty texts.
  EXPECT_TRUE(FFrame->GetName().isEmpty());
  EXPECT_TRUE(FFrame->GetUrl().isEmpty());
  // Drops the wrapper, the only other holder, so the count falls from 2 to 1. A getter that leaked
  // a reference to the frame would leave it higher.
  FFrame.reset();
  EXPECT_EQ(FRuntime->RefCount(), 1) << "the wrapper gave its reference back";
}

TEST_F(CefFrameWrapper, AnEmptyAddressAndScriptAddressPassEmptyTerminatedTexts) {
  // A null QString and an empty one are both tried, because they differ in Qt while the runtime
  // must receive the same thing for both: a non-null pointer with length 0.
  FFrame->LoadUrl(QString());
  EXPECT_NE(FRuntime->UrlPointer, nullptr);
  EXPECT_EQ(FRuntime->UrlLength, 0U);
  EXPECT_TRUE(FRuntime->UrlTerminated);
  FFrame->LoadUrl(QStringLiteral(""));
  EXPECT_NE(FRuntime->UrlPointer, nullptr);
  EXPECT_EQ(FRuntime->UrlLength, 0U);

  // The non-ASCII letters show that the code survives the conversion to the runtime's string and
  // back unchanged.
  FFrame->ExecuteJavaScript(QStringLiteral("document.title = 'Grüße'"), QString(), 0);
  EXPECT_EQ(FRuntime->Code, QStringLiteral("document.title = 'Grüße'"));
  EXPECT_EQ(FRuntime->ScriptUrlLength, 0U);
  EXPECT_EQ(FRuntime->StartLine, 0);
  FFrame->ExecuteJavaScript(QStringLiteral("x"), QStringLiteral("https://a.test/s.js"), 42);
  EXPECT_EQ(FRuntime->ScriptUrlLength, 19U);
  EXPECT_EQ(FRuntime->StartLine, 42);
}

TEST_F(CefFrameWrapper, EachSourceProcedureGetsAVisitorOfItsOwnThatLivesUntilTheRuntimeLetsItGo) {
  int calls = 0;
  QStringList texts;
  // Each procedure holds a token: its visitor is gone once the token is free again.
  const auto token = std::make_shared<int>(0);
  // The lambda copies the token, and its temporaries are gone after each statement. What remains
  // is the local token plus one copy in each of the two visitors, hence a use count of 3.
  for (int i = 0; i < 2; ++i)
    FFrame->GetSourceProc([&, token](const QString& aText) {
      ++calls;
      texts << aText;
    });
  ASSERT_EQ(FRuntime->Visitors.size(), 2U);
  EXPECT_NE(FRuntime->Visitors[0], FRuntime->Visitors[1]) << "two visitor objects";
  EXPECT_EQ(token.use_count(), 3) << "both visitors are alive on the runtime's reference alone";
  const QString first = QStringLiteral("<p>one</p>"), second = QStringLiteral("<p>two</p>");
  const cef_string_t firstRecord = TextToCefString(first), secondRecord = TextToCefString(second);
  // Visiting comes before releasing, because the release destroys the visitor together with its
  // procedure. The counts then go 3, 2, 1, one step per visitor, which shows that neither visitor
  // keeps the other alive.
  FRuntime->Visitors[0]->visit(FRuntime->Visitors[0], &firstRecord);
  Release(FRuntime->Visitors[0]);
  EXPECT_EQ(token.use_count(), 2) << "the first visitor went with the runtime's last release";
  FRuntime->Visitors[1]->visit(FRuntime->Visitors[1], &secondRecord);
  Release(FRuntime->Visitors[1]);
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(texts, QStringList({first, second}));
}

TEST_F(CefFrameWrapper, TheDomProcedureGetsAVisitorThatTheRuntimesReferenceKeeps) {
  int visits = 0;
  const auto token = std::make_shared<int>(0);
  // The token is captured by value so that its count follows the visitor's life; everything else
  // is captured by reference and must outlive the visitor.
  FFrame->VisitDomProc([&, token](const TRefPtr<ICefDomDocument>& aDocument) {
    ++visits;
    EXPECT_FALSE(aDocument) << "the runtime handed no document";
  });
  ASSERT_EQ(FRuntime->DomVisitors.size(), 1U);
  EXPECT_EQ(token.use_count(), 2);
  auto* visitor = reinterpret_cast<cef_domvisitor_t*>(FRuntime->DomVisitors.front());
  // A null document must still reach the procedure, as an empty interface. The visit is counted,
  // so a visitor that skipped the call would fail here.
  visitor->visit(visitor, nullptr);
  EXPECT_EQ(visits, 1);
  Release(visitor);
  EXPECT_EQ(token.use_count(), 1) << "gone with the runtime's release";
  // The call itself is not dropped: the list grows to 2 and its last entry is null, so there is
  // nothing to release for it.
  FFrame->VisitDom(nullptr);
  ASSERT_EQ(FRuntime->DomVisitors.size(), 2U);
  EXPECT_EQ(FRuntime->DomVisitors.back(), nullptr) << "a null visitor passes as null";
}

// A script context in the runtime's place: its frame is the test's frame.
class TRuntimeV8Context : public TCefBaseRefCountedOwn {
 public:
  // Takes a counted reference to the frame, so get_frame can hand it out for as long as the
  // context lives.
  explicit TRuntimeV8Context(TRefPtr<TRuntimeFrame> aFrame)
      : TCefBaseRefCountedOwn(sizeof(cef_v8context_t)), FFrame(std::move(aFrame)) {
    auto* context = Data<cef_v8context_t>();
    // Give adds a reference on each call, which the caller takes over, as for any structure a
    // runtime getter returns.
    context->get_frame = [](cef_v8context_t* aSelf) { return ObjectAs<TRuntimeV8Context>(aSelf)->FFrame->Give(); };
    context->get_browser = [](cef_v8context_t*) -> cef_browser_t* { return nullptr; };
  }

 private:
  TRefPtr<TRuntimeFrame> FFrame;
};

TEST_F(CefFrameWrapper, AScriptContextReachesItsFrameThroughTheFrameWrapper) {
  auto runtime = MakeCounted<TRuntimeV8Context>(FRuntime);
  {
    // Wrap adds the reference that UnWrap takes over. The inner scope ends the life of both
    // wrappers, so the count read after it can only be the test's own 1.
    const TRefPtr<ICefv8Context> context = TCefv8ContextRef::UnWrap(runtime->Wrap());
    const TRefPtr<ICefFrame> frame = context->GetFrame();
    ASSERT_TRUE(frame);
    // The frame came by way of the context, while FFrame was made directly from FRuntime; they
    // match because both stand for the one structure.
    EXPECT_TRUE(frame->SameAs(FFrame.get()));
    EXPECT_FALSE(context->GetBrowser());
  }
  EXPECT_EQ(runtime->RefCount(), 1);
}

TEST_F(CefFrameWrapper, EverySentMessageHandsTheRuntimeOneReferenceAndTheTargetUnchanged) {
  const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(QStringLiteral("Ping"));
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->HasOneRef());
  // Each send must add a reference of its own, since the runtime takes one over per call. After
  // two sends there are 3; the releases below bring that to 2 and then 1, so HasOneRef is true
  // only after the second.
  FFrame->SendProcessMessage(PID_RENDERER, message);
  FFrame->SendProcessMessage(PID_BROWSER, message);
  EXPECT_EQ(FRuntime->Targets, std::vector<cef_process_id_t>({PID_RENDERER, PID_BROWSER}));
  ASSERT_EQ(FRuntime->Messages.size(), 2U);
  EXPECT_TRUE(message->SameAs(FRuntime->Messages[0]));
  EXPECT_FALSE(message->HasOneRef()) << "the runtime holds what it was handed";
  Release(FRuntime->Messages[0]);
  EXPECT_FALSE(message->HasOneRef()) << "one reference per call";
  Release(FRuntime->Messages[1]);
  EXPECT_TRUE(message->HasOneRef());
}

TEST_F(CefFrameWrapper, IdentifiersKeepAllSixtyFourBits) {
  // Values that a narrower type would spoil: cut to 32 bits, 0x100000001 becomes 1, the minimum
  // becomes 0 and 0x7ffffffffffffff0 becomes -16. The -2 checks that the sign is kept.
  for (const std::int64_t identifier : {std::int64_t(-2), std::numeric_limits<std::int64_t>::min(),
                                        std::int64_t(0x7ffffffffffffff0), std::int64_t(0x100000001)}) {
    FRuntime->Identifier = identifier;
    EXPECT_EQ(FFrame->GetIdentifier(), identifier);
  }
}

// Kept apart from CefFrameWrapper because these tests need a started runtime and a browser instead
// of a structure filled in by hand.
class CefScriptedFrame : public TCefScriptedBindingFixture {};

TEST_F(CefScriptedFrame, TheEditingCommandsReachTheFrameInOrder) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CHostCalls));
  // Declared ahead of the cell, which is made from its address, so it is destroyed after it.
  TRecordingChromiumEvents component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    const TRefPtr<ICefBrowser> browser =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/true);
    ASSERT_TRUE(browser);
    // The frame lookups below depend on the scenario's answers, so the wait has to come first.
    ASSERT_TRUE(WaitScenarioPlayed(7)) << "the scenario's answers are in place";
    const TRefPtr<ICefFrame> frame = browser->GetMainFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsValid());
    EXPECT_TRUE(frame->IsMain());
    const TRefPtr<ICefFrame> side = browser->GetFrame(QStringLiteral("side"));
    ASSERT_TRUE(side);
    EXPECT_FALSE(side->IsMain());
    EXPECT_EQ(side->GetName(), QStringLiteral("side"));
    EXPECT_EQ(side->GetUrl(), QStringLiteral("https://www.example.test/side.html"));
    const TRefPtr<ICefFrame> parent = side->GetParent();
    ASSERT_TRUE(parent);
    // Compared by identifier, as the parent and the main frame were obtained through different
    // calls.
    EXPECT_EQ(parent->GetIdentifier(), frame->GetIdentifier());
    EXPECT_TRUE(side->GetBrowser()->IsSame(browser));

    // Clears what the lookups above recorded, so the list compared below starts with "undo".
    ForgetScriptedRecordedCalls();
    frame->Undo();
    frame->Redo();
    frame->Cut();
    frame->Copy();
    frame->Paste();
    frame->Del();
    frame->SelectAll();
    frame->ViewSource();
    frame->ExecuteJavaScript(QStringLiteral("document.title"), QString(), 0);
    // The whole list is compared, so a missing, extra or swapped command fails, not just an
    // unknown one.
    EXPECT_EQ(ScriptedRecordedMembers(QStringLiteral("cef_frame_t")),
              QStringList({"undo", "redo", "cut", "copy", "paste", "del", "select_all", "view_source",
                           "execute_java_script"}));
    const QJsonObject script = ScriptedRecordedCall(QStringLiteral("execute_java_script"));
    // The record holds the identifier as decimal text, so the frame's number is converted to text
    // before comparing.
    EXPECT_EQ(script.value("frame").toString(), QString::number(frame->GetIdentifier()));
    EXPECT_EQ(script.value("arguments").toArray(), QJsonArray({"document.title", "", 0}));

    QStringList texts;
    std::atomic<int> visits{0};
    frame->GetTextProc([&](const QString& aText) {
      texts << aText;
      // Counted after the text is appended, so once the wait sees 2, both texts are in the list.
      // The counter is atomic because the wait polls it while the procedures may still be running.
      ++visits;
    });
    side->GetTextProc([&](const QString& aText) {
      texts << aText;
      ++visits;
    });
    EXPECT_TRUE(WaitUntil([&] { return visits.load() == 2; }));
    // Sorted so the check does not depend on which frame answers first.
    texts.sort();
    EXPECT_EQ(texts, QStringList({"The page’s text", "The side frame’s text"}));

    // The browser process has no document: the visitor is given back unvisited.
    const auto token = std::make_shared<int>(0);
    frame->VisitDomProc([token](const TRefPtr<ICefDomDocument>&) { ADD_FAILURE() << "no document here"; });
    // Only the local token is left, so the visitor and its procedure were already destroyed when
    // the call returned.
    EXPECT_EQ(token.use_count(), 1) << "the runtime let the visitor go";
    // Read before GetV8Context is called, so that a later call on the frame cannot take the last
    // place in the record.
    EXPECT_EQ(ScriptedRecordedMembers(QStringLiteral("cef_frame_t")).last(), QStringLiteral("visit_dom"));
    EXPECT_FALSE(frame->GetV8Context()) << "nor a script context";
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  // Comes after the inner scope, so the browser is closed and the frame wrappers have released
  // their references before the runtime shuts down.
  GCefExports.cef_shutdown();
}

}  // namespace
