#include "platform/runtimes/chromium/renderhost/uHostV8.h"

#include <memory>
#include <mutex>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"

namespace cef {
namespace {

struct TV8ContextObject : TRefCounted<TV8ContextObject, TLedgerType::V8Context> {
  cef_v8context_t FStruct{};
  std::atomic<int> FRefs{1};
  cef_frame_t* const FFrame;  // not held; valid while FValid
  std::atomic<bool> FValid{true};
  std::atomic<int> FEntered{0};

  explicit TV8ContextObject(cef_frame_t* aFrame) : FFrame(aFrame) {}

  void InstallMembers() {
    using T = TV8ContextObject;
    FStruct.get_task_runner = &TThunk<&T::GetTaskRunner>::Callback;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.get_browser = &TThunk<&T::GetBrowser>::Callback;
    FStruct.get_frame = &TThunk<&T::GetFrame>::Callback;
    FStruct.get_global = &TThunk<&T::GetGlobal>::Callback;
    FStruct.enter = &TThunk<&T::Enter>::Callback;
    FStruct.exit = &TThunk<&T::Exit>::Callback;
    FStruct.is_same = &TThunk<&T::IsSame>::Callback;
    FStruct.eval = &TThunk<&T::Eval>::Callback;
  }
  cef_task_runner_t* GetTaskRunner() { return cef_task_runner_get_for_thread(TID_RENDERER); }
  int IsValid() { return FValid.load() ? 1 : 0; }
  // Hosts are opened without a browser until browsers come to the render side.
  cef_browser_t* GetBrowser() { return nullptr; }
  cef_frame_t* GetFrame() { return FValid.load() ? WithReference(FFrame) : nullptr; }
  // No script engine: no global object.
  cef_v8value_t* GetGlobal() { return nullptr; }
  int Enter() {
    if (!FValid.load()) return 0;
    FEntered.fetch_add(1);
    return 1;
  }
  int Exit() {
    int entered = FEntered.load();
    while (entered > 0 && !FEntered.compare_exchange_weak(entered, entered - 1)) {
    }
    return entered > 0 ? 1 : 0;
  }
  int IsSame(cef_v8context_t* aThat) {
    TAdopted that(aThat);
    return aThat == &FStruct ? 1 : 0;
  }
  int Eval(const cef_string_t*, const cef_string_t* aScriptUrl, int aStartLine, cef_v8value_t** aResult,
           cef_v8exception_t** aException) {
    if (aResult != nullptr) *aResult = nullptr;
    if (aException != nullptr) {
      TExceptionData data;
      data.Message = QStringLiteral("Uncaught Error: this host runs no scripts");
      data.Script = ToQString(aScriptUrl);
      data.Line = aStartLine;
      *aException = NewV8Exception(data);
    }
    return 0;
  }
};

struct TV8ExceptionObject : TRefCounted<TV8ExceptionObject, TLedgerType::V8Exception> {
  cef_v8exception_t FStruct{};
  std::atomic<int> FRefs{1};
  const TExceptionData FData;

  explicit TV8ExceptionObject(TExceptionData aData) : FData(std::move(aData)) {}

  void InstallMembers() {
    using T = TV8ExceptionObject;
    FStruct.get_message = &TThunk<&T::GetMessage>::Callback;
    FStruct.get_source_line = &TThunk<&T::GetSourceLine>::Callback;
    FStruct.get_script_resource_name = &TThunk<&T::GetScriptResourceName>::Callback;
    FStruct.get_line_number = &TThunk<&T::GetLineNumber>::Callback;
    FStruct.get_start_position = &TThunk<&T::GetStartPosition>::Callback;
    FStruct.get_end_position = &TThunk<&T::GetEndPosition>::Callback;
    FStruct.get_start_column = &TThunk<&T::GetStartColumn>::Callback;
    FStruct.get_end_column = &TThunk<&T::GetEndColumn>::Callback;
  }
  cef_string_userfree_t GetMessage() { return NewUserFree(FData.Message); }
  cef_string_userfree_t GetSourceLine() { return NewUserFree(FData.SourceLine); }
  cef_string_userfree_t GetScriptResourceName() { return NewUserFree(FData.Script); }
  int GetLineNumber() { return FData.Line; }
  int GetStartPosition() { return FData.StartPosition; }
  int GetEndPosition() { return FData.EndPosition; }
  int GetStartColumn() { return FData.StartColumn; }
  int GetEndColumn() { return FData.EndColumn; }
};

struct TV8StackFrameObject : TRefCounted<TV8StackFrameObject, TLedgerType::V8StackFrame> {
  cef_v8stack_frame_t FStruct{};
  std::atomic<int> FRefs{1};
  const TStackFrameData FData;

  explicit TV8StackFrameObject(TStackFrameData aData) : FData(std::move(aData)) {}

  void InstallMembers() {
    using T = TV8StackFrameObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.get_script_name = &TThunk<&T::GetScriptName>::Callback;
    FStruct.get_script_name_or_source_url = &TThunk<&T::GetScriptName>::Callback;
    FStruct.get_function_name = &TThunk<&T::GetFunctionName>::Callback;
    FStruct.get_line_number = &TThunk<&T::GetLineNumber>::Callback;
    FStruct.get_column = &TThunk<&T::GetColumn>::Callback;
    FStruct.is_eval = &TThunk<&T::IsEval>::Callback;
    FStruct.is_constructor = &TThunk<&T::IsConstructor>::Callback;
  }
  int IsValid() { return 1; }
  cef_string_userfree_t GetScriptName() { return NewUserFree(FData.Script); }
  cef_string_userfree_t GetFunctionName() { return NewUserFree(FData.Function); }
  int GetLineNumber() { return FData.Line; }
  int GetColumn() { return FData.Column; }
  int IsEval() { return 0; }
  int IsConstructor() { return 0; }
};

struct TV8StackTraceObject : TRefCounted<TV8StackTraceObject, TLedgerType::V8StackTrace> {
  cef_v8stack_trace_t FStruct{};
  std::atomic<int> FRefs{1};
  const std::vector<TStackFrameData> FFrames;

  explicit TV8StackTraceObject(std::vector<TStackFrameData> aFrames) : FFrames(std::move(aFrames)) {}

  void InstallMembers() {
    using T = TV8StackTraceObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.get_frame_count = &TThunk<&T::GetFrameCount>::Callback;
    FStruct.get_frame = &TThunk<&T::GetFrame>::Callback;
  }
  int IsValid() { return 1; }
  int GetFrameCount() { return static_cast<int>(FFrames.size()); }
  cef_v8stack_frame_t* GetFrame(int aIndex) {
    if (aIndex < 0 || aIndex >= GetFrameCount()) return nullptr;
    return TV8StackFrameObject::Create(FFrames[static_cast<size_t>(aIndex)]);
  }
};

std::mutex GPageContextLock;  // guards GPageContext
cef_v8context_t* GPageContext = nullptr;  // one reference of ours

cef_v8context_t* PageContextHere() {
  if (!CurrentlyOn(TID_RENDERER)) return nullptr;
  const std::lock_guard lock(GPageContextLock);
  return WithReference(GPageContext);
}

}  // namespace

void SetPageV8Context(cef_v8context_t* aContext) {
  cef_v8context_t* old = nullptr;
  {
    const std::lock_guard lock(GPageContextLock);
    old = std::exchange(GPageContext, WithReference(aContext));
  }
  if (old != nullptr) old->base.release(&old->base);
}

cef_v8context_t* NewV8Context(cef_frame_t* aFrame) { return TV8ContextObject::Create(aFrame); }

void InvalidateV8Context(cef_v8context_t* aContext) {
  if (aContext != nullptr) reinterpret_cast<TV8ContextObject*>(aContext)->FValid = false;
}

cef_v8exception_t* NewV8Exception(const TExceptionData& aData) { return TV8ExceptionObject::Create(aData); }

cef_v8stack_trace_t* NewV8StackTrace(std::vector<TStackFrameData> aFrames) {
  return TV8StackTraceObject::Create(std::move(aFrames));
}

}  // namespace cef

using namespace cef;

// Scripts run in the page's one context: the current and the entered context are it.
CEF_EXPORT cef_v8context_t* cef_v8context_get_current_context(void) { return PageContextHere(); }
CEF_EXPORT cef_v8context_t* cef_v8context_get_entered_context(void) { return PageContextHere(); }
CEF_EXPORT int cef_v8context_in_context(void) {
  cef_v8context_t* context = PageContextHere();
  if (context == nullptr) return 0;
  context->base.release(&context->base);
  return 1;
}
// No script runs in the host: its stack is empty.
CEF_EXPORT cef_v8stack_trace_t* cef_v8stack_trace_get_current(int) { return NewV8StackTrace({}); }
