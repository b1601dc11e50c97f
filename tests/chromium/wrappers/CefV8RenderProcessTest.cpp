// The script-engine wrappers in a real render process of the stand-in (this program
// started again as a renderer): when a page's context is created the child makes
// values of every kind through the binding and reads them back, works its context,
// and reads an uncaught exception with its stack; every line comes back to this
// process in a message.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefV8TestSupport.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTaskRunner.h"
#include "chromium/wrappers/uCEFv8Context.h"
#include "chromium/wrappers/uCEFv8Exception.h"
#include "chromium/wrappers/uCEFv8StackTrace.h"
#include "chromium/wrappers/uCEFv8Value.h"
#include "platform/runtimes/chromium/capi/cef_test.h"

namespace {

// The environment variable that makes this program's renderers run the checks.
constexpr const char* CV8RendererVariable = "QUILL_TEST_V8_RENDERER";

// Gives back one reference on a CEF structure. The cast works because a ref-counted CEF structure
// starts with its cef_base_ref_counted_t. A null pointer is ignored.
void ReleaseStructure(void* aStructure) {
  if (auto* base = static_cast<cef_base_ref_counted_t*>(aStructure)) base->release(base);
}

QString Bool(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }

// Sends aLines to the browser process as one message named aName.
void Report(cef_frame_t* aFrame, const QString& aName, const QStringList& aLines) {
  // The frame is only borrowed here: both callers release it themselves after this returns, since
  // the message is sent through it.
  const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(aName);
  const TRefPtr<ICefListValue> arguments = message->GetArgumentList();
  // The index in the argument list is the line's index, so the receiver gets the lines back in
  // order by counting up from 0.
  for (int i = 0; i < aLines.size(); ++i) (void)arguments->SetString(static_cast<std::size_t>(i), aLines[i]);
  aFrame->send_process_message(aFrame, PID_BROWSER, reinterpret_cast<cef_process_message_t*>(message->Wrap()));
}

// Must run while aContext is the current context, as it is inside on_context_created. The lines
// come out in the order the test lists them, so a check added here needs its line at the same
// place there.
QStringList ContextChecks(const TRefPtr<ICefv8Context>& aContext) {
  QStringList lines;
  lines << QStringLiteral("valid: ") + Bool(aContext->IsValid());
  // Expected to read "true true false": the page's context is both the current and the entered
  // one, and comparing with no context at all gives false.
  lines << QStringLiteral("current and entered: ") + Bool(aContext->IsSame(TCefv8ContextRef::Current())) +
               QLatin1Char(' ') + Bool(aContext->IsSame(TCefv8ContextRef::Entered())) + QLatin1Char(' ') +
               Bool(aContext->IsSame(nullptr));
  // Enter and Exit are kept in variables so that they run in this order. The further Exit below
  // has no Enter of its own left to match, and the test expects it to be refused, giving "true
  // true false".
  const bool entered = aContext->Enter();
  const bool left = aContext->Exit();
  lines << QStringLiteral("enter and exit: ") + Bool(entered) + QLatin1Char(' ') + Bool(left) + QLatin1Char(' ') +
               Bool(aContext->Exit());
  const TRefPtr<ICefTaskRunner> runner = aContext->GetTaskRunner();
  lines << QStringLiteral("runner here: ") + Bool(runner && runner->BelongsToCurrentThread());
  lines << QStringLiteral("global: ") + DescribeV8Value(aContext->GetGlobal());
  // The result starts as a real script null, which would be described as "n". The test expects
  // "null", the word for a missing wrapper, so the line also proves that Eval emptied its out
  // parameter.
  TRefPtr<ICefv8Value> result = TCefv8ValueRef::NewNull();
  TRefPtr<ICefV8Exception> exception;
  const bool evaluated =
      aContext->Eval(QStringLiteral("1 + 1"), QStringLiteral("https://page.test/app.js"), 7, result, exception);
  lines << QStringLiteral("eval: ") + Bool(evaluated) + QLatin1Char(' ') + DescribeV8Value(result) +
               QStringLiteral(" \"") + (exception ? exception->GetMessage() : QString()) + QStringLiteral("\" ") +
               (exception ? exception->GetScriptResourceName() + QLatin1Char(':') +
                                QString::number(exception->GetLineNumber())
                          : QString());
  const auto handler = MakeCounted<TTestV8Handler>();
  // The handler adds its arguments, so 20 and 22 come back as 42. The empty object is passed as
  // the receiver, which the handler notes.
  const TRefPtr<ICefv8Value> sum = TCefv8ValueRef::NewFunction(QStringLiteral("sum"), handler);
  // The call is made in a statement of its own because LastHadReceiver tells about the latest
  // call. Inside one expression the order of the two would not be fixed.
  const QString called = DescribeV8Value(sum->ExecuteFunctionWithContext(
      aContext, TCefv8ValueRef::NewObject(nullptr, nullptr), {TCefv8ValueRef::NewInt(20), TCefv8ValueRef::NewInt(22)}));
  lines << QStringLiteral("with context: ") + called + QStringLiteral(", receiver ") + Bool(handler->LastHadReceiver());
  return lines;
}

// Needs an exception and a stack, which are used without a test; only the context may be missing,
// and then its line reads "false".
QStringList ExceptionChecks(const TRefPtr<ICefv8Context>& aContext, const TRefPtr<ICefV8Exception>& aException,
                            const TRefPtr<ICefV8StackTrace>& aStack) {
  QStringList lines;
  lines << QStringLiteral("context: ") + Bool(aContext && aContext->IsValid());
  lines << QStringLiteral("message: ") + aException->GetMessage();
  lines << QStringLiteral("source: ") + aException->GetSourceLine() + QStringLiteral(" in ") +
               aException->GetScriptResourceName();
  lines << QStringLiteral("place: line %1, columns %2-%3, positions %4-%5")
               .arg(aException->GetLineNumber())
               .arg(aException->GetStartColumn())
               .arg(aException->GetEndColumn())
               .arg(aException->GetStartPosition())
               .arg(aException->GetEndPosition());
  lines << QStringLiteral("stack: %1 %2").arg(Bool(aStack->IsValid())).arg(aStack->GetFrameCount());
  // Runs one step past the end on purpose: with two frames it asks for 0, 1 and 2, and the last
  // must give no frame, written as "frame 2: none".
  for (std::int32_t i = 0; i <= aStack->GetFrameCount(); ++i) {
    const TRefPtr<ICefV8StackFrame> frame = aStack->GetFrame(i);
    if (!frame) {
      lines << QStringLiteral("frame %1: none").arg(i);
      continue;
    }
    lines << QStringLiteral("frame %1: %2 %3 %4 %5:%6 %7 %8 %9")
                 .arg(i)
                 .arg(Bool(frame->IsValid()))
                 .arg(frame->GetFunctionName())
                 .arg(frame->GetScriptName())
                 .arg(frame->GetLineNumber())
                 .arg(frame->GetColumn())
                 .arg(frame->GetScriptNameOrSourceUrl())
                 .arg(Bool(frame->IsEval()))
                 .arg(Bool(frame->IsConstructor()));
  }
  return lines;
}

// The child's handler: checks when the page's context comes, and when its script
// throws.
class TV8RenderHandler : public TCefBaseRefCountedOwn {
 public:
  // The size passed to the base is that of the C structure CEF will see, and Data must be asked
  // for that same type. The callbacks capture nothing, which is what lets them turn into plain C
  // function pointers.
  TV8RenderHandler() : TCefBaseRefCountedOwn(sizeof(cef_render_process_handler_t)) {
    auto* data = Data<cef_render_process_handler_t>();
    data->on_context_created = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                  cef_v8context_t* aContext) {
      // CEF hands each structure over with a reference that the callee has to give back. The
      // browser is not needed, so it goes at once, while the frame stays until the report is sent.
      ReleaseStructure(aBrowser);
      QStringList lines;
      {
        // The wrapper lives in an inner scope so that it and everything reached through it is
        // dropped before the outstanding values are counted below. Moving the count inside would
        // let live wrappers disturb it.
        const TRefPtr<ICefv8Context> context = TCefv8ContextRef::UnWrap(aContext);
        lines << ContextChecks(context) << RunV8ValueChecks();
      }
      // Everything the checks made is gone again.
      lines << QStringLiteral("values left: %1").arg(CefLedgerOutstanding("cef_v8value_t"));
      Report(aFrame, QStringLiteral("V8Values"), lines);
      ReleaseStructure(aFrame);
    };
    data->on_uncaught_exception = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                     cef_v8context_t* aContext, cef_v8exception_t* aException,
                                     cef_v8stack_trace_t* aStack) {
      ReleaseStructure(aBrowser);
      // The three wrappers are temporaries that last until the end of this statement, so the
      // checks must turn all they need into text before returning.
      const QStringList lines =
          ExceptionChecks(TCefv8ContextRef::UnWrap(aContext), TCefV8ExceptionRef::UnWrap(aException),
                          TCefV8StackTraceRef::UnWrap(aStack));
      Report(aFrame, QStringLiteral("V8Exception"), lines);
      ReleaseStructure(aFrame);
    };
  }
  [[nodiscard]] cef_render_process_handler_t* Give() { return reinterpret_cast<cef_render_process_handler_t*>(Wrap()); }
};

// The application object given to cef_execute_process. It owns the render handler, so the handler
// lives as long as the application does, and each query gets a pointer to the same one.
class TV8App : public TCefBaseRefCountedOwn {
 public:
  TV8App() : TCefBaseRefCountedOwn(sizeof(cef_app_t)), FHandler(MakeCounted<TV8RenderHandler>()) {
    Data<cef_app_t>()->get_render_process_handler = [](cef_app_t* aSelf) {
      // ObjectAs leads from the C structure back to the C++ object behind it, as the callback
      // receives only the structure.
      return TCefBaseRefCountedOwn::ObjectAs<TV8App>(aSelf)->FHandler->Give();
    };
  }
  [[nodiscard]] cef_app_t* Give() { return reinterpret_cast<cef_app_t*>(Wrap()); }

 private:
  TRefPtr<TV8RenderHandler> FHandler;
};

// The browser side: the lines of each message, by name.
class TLinesClient : public TCefBaseRefCountedOwn {
 public:
  TLinesClient() : TCefBaseRefCountedOwn(sizeof(cef_client_t)) {
    // Reads the message's arguments into a list and stores it under the message's name, then wakes
    // Wait. The callback may come on another thread than the test's, hence the lock around the
    // map.
    Data<cef_client_t>()->on_process_message_received = [](cef_client_t* aSelf, cef_browser_t* aBrowser,
                                                           cef_frame_t* aFrame, cef_process_id_t,
                                                           cef_process_message_t* aMessage) {
      ReleaseStructure(aBrowser);
      ReleaseStructure(aFrame);
      const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
      // In CEF's convention 0 says the message was not handled and 1 that it was.
      if (!message) return 0;
      QStringList lines;
      const TRefPtr<ICefListValue> arguments = message->GetArgumentList();
      for (std::size_t i = 0; i < arguments->GetSize(); ++i) lines << arguments->GetString(i);
      auto* self = TCefBaseRefCountedOwn::ObjectAs<TLinesClient>(aSelf);
      // Taken only after the lines have been read, so the lock covers just the map and the
      // wake-up. A second message of the same name replaces the first.
      const std::lock_guard lock(self->FLock);
      self->FLines[message->GetName()] = lines;
      self->FArrived.notify_all();
      return 1;
    };
  }
  [[nodiscard]] cef_client_t* Give() { return reinterpret_cast<cef_client_t*>(Wrap()); }
  // The lines of the message aName; empty when it did not come in time.
  [[nodiscard]] QStringList Wait(const QString& aName) {
    // The condition looks at the map itself, so a message that came before the call is found at
    // once and a spurious wake-up does not end the wait.
    std::unique_lock lock(FLock);
    (void)FArrived.wait_for(lock, std::chrono::seconds(15), [&] { return FLines.count(aName) != 0; });
    // The copy for the caller is made while the lock is still held.
    return FLines[aName];
  }

 private:
  std::mutex FLock;  // guards FLines
  std::condition_variable FArrived;
  std::map<QString, QStringList> FLines;
};

// Marks the environment for the length of one test. A renderer inherits the environment when it is
// started, so the variable has to be set before the runtime launches one.
class CefV8RenderProcess : public TCefBindingFixture {
 protected:
  void SetUp() override {
    TCefBindingFixture::SetUp();
    qputenv(CV8RendererVariable, "1");
  }
  void TearDown() override {
    // Removed again so that renderers started by later tests do not run these checks.
    qunsetenv(CV8RendererVariable);
    TCefBindingFixture::TearDown();
  }
};

TEST_F(CefV8RenderProcess, ValuesOfEveryKindMadeInTheRenderHostReadBackTheirTypeAndValue) {
  // RTLD_NOLOAD gives a handle only if the library is already loaded, so the functions found here
  // belong to the same copy, with the same state, that the binding uses. Success still adds a
  // reference, which the dlclose at the end gives back.
  void* library = dlopen(QUILL_CEF_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  // Taking the pointer's type from the declaration in cef_test.h keeps the call in step with that
  // header, which dlsym cannot check.
  auto* open = reinterpret_cast<decltype(&quill_cef_render_host_open)>(dlsym(library, "quill_cef_render_host_open"));
  auto* snapshot = reinterpret_cast<decltype(&quill_cef_render_host_send_snapshot)>(
      dlsym(library, "quill_cef_render_host_send_snapshot"));
  auto* script = reinterpret_cast<decltype(&quill_cef_render_host_send_script)>(
      dlsym(library, "quill_cef_render_host_send_script"));
  ASSERT_TRUE(open && snapshot && script);

  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    // The client belongs to an inner scope so that the test's own reference is gone before
    // cef_shutdown runs.
    const auto client = MakeCounted<TLinesClient>();
    const int host = open(client->Give());
    EXPECT_GT(host, 0);
    const QString page = QStringLiteral(
        R"({"url": "https://page.test/", "document": {"type": "document", "children": [
             {"type": "element", "tag": "html", "children": [{"type": "element", "tag": "body"}]}]}})");
    const cef_string_t vpage = TextToCefString(page);
    EXPECT_TRUE(snapshot(host, &vpage));

    QStringList expected{
        QStringLiteral("valid: true"),
        QStringLiteral("current and entered: true true false"),
        QStringLiteral("enter and exit: true true false"),
        QStringLiteral("runner here: true"),
        QStringLiteral("global: null"),
        QStringLiteral("eval: false null \"Uncaught Error: this host runs no scripts\" https://page.test/app.js:7"),
        QStringLiteral("with context: iUd 42, receiver true"),
    };
    // Follows the order in which the child appends: context checks, value checks, then the count,
    // which must be 0 or a wrapper has kept a value alive.
    expected << ExpectedV8ValueChecks() << QStringLiteral("values left: 0");
    EXPECT_EQ(V8Lines(client->Wait(QStringLiteral("V8Values"))), V8Lines(expected));

    const QString thrown = QStringLiteral(
        R"({"event": "uncaught_exception", "message": "Uncaught TypeError: x is undefined",
            "source_line": "x.y = 1;", "script": "https://page.test/app.js", "line": 12, "column": 4,
            "frames": [{"function": "inner", "script": "https://page.test/app.js", "line": 12, "column": 4},
                       {"function": "outer", "script": "https://page.test/lib.js", "line": 30, "column": 9}]})");
    const cef_string_t vthrown = TextToCefString(thrown);
    EXPECT_TRUE(script(host, &vthrown));
    // The end column 5 is one past the given column 4. The positions read 0-0, as the event names
    // none. The two frames keep the order of the event, innermost first.
    EXPECT_EQ(V8Lines(client->Wait(QStringLiteral("V8Exception"))),
              V8Lines({
                  "context: true",
                  "message: Uncaught TypeError: x is undefined",
                  "source: x.y = 1; in https://page.test/app.js",
                  "place: line 12, columns 4-5, positions 0-0",
                  "stack: true 2",
                  "frame 0: true inner https://page.test/app.js 12:4 https://page.test/app.js false false",
                  "frame 1: true outer https://page.test/lib.js 30:9 https://page.test/lib.js false false",
                  "frame 2: none",
              }));
  }
  GCefExports.cef_shutdown();
  dlclose(library);
}

}  // namespace

// Lets the program's main decide what it is: no value means it should go on as usual, a number is
// the exit code of a finished renderer. The variable must hold exactly "1".
std::optional<int> RunV8RendererSubProcess(int argc, char** argv) {
  if (qgetenv(CV8RendererVariable) != "1") return std::nullopt;
  // Without the library the exports cannot be called, so the child ends with code 2 before
  // touching them.
  if (!UseBuiltCefLibrary()) return 2;
  // Static, so the application and its render handler stay alive for as long as CEF may call them
  // in this process.
  static TRefPtr<TV8App> app = MakeCounted<TV8App>();
  const cef_main_args_t args{argc, argv};
  return GCefExports.cef_execute_process(&args, app->Give(), nullptr);
}
