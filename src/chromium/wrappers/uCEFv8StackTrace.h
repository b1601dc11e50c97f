#pragma once
// A script's call stack and its frames, as the runtime hands them to the
// render-process handler with an uncaught exception.
#include <QString>
#include <cstdint>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_v8.h"

class ICefV8StackFrame : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual QString GetScriptName() = 0;
  [[nodiscard]] virtual QString GetScriptNameOrSourceUrl() = 0;
  [[nodiscard]] virtual QString GetFunctionName() = 0;
  [[nodiscard]] virtual std::int32_t GetLineNumber() = 0;
  [[nodiscard]] virtual std::int32_t GetColumn() = 0;
  [[nodiscard]] virtual bool IsEval() = 0;
  [[nodiscard]] virtual bool IsConstructor() = 0;

 protected:
  ~ICefV8StackFrame() = default;
};

class ICefV8StackTrace : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual std::int32_t GetFrameCount() = 0;
  // Null for an index without a frame.
  [[nodiscard]] virtual TRefPtr<ICefV8StackFrame> GetFrame(std::int32_t aIndex) = 0;

 protected:
  ~ICefV8StackTrace() = default;
};

class TCefV8StackFrameRef : public TCefBaseRefCountedRef, public virtual ICefV8StackFrame {
 public:
  explicit TCefV8StackFrameRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  QString GetScriptName() override;
  QString GetScriptNameOrSourceUrl() override;
  QString GetFunctionName() override;
  std::int32_t GetLineNumber() override;
  std::int32_t GetColumn() override;
  bool IsEval() override;
  bool IsConstructor() override;

  [[nodiscard]] static TRefPtr<ICefV8StackFrame> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_v8stack_frame_t* S() const { return Data<cef_v8stack_frame_t>(); }
};

class TCefV8StackTraceRef : public TCefBaseRefCountedRef, public virtual ICefV8StackTrace {
 public:
  explicit TCefV8StackTraceRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  std::int32_t GetFrameCount() override;
  TRefPtr<ICefV8StackFrame> GetFrame(std::int32_t aIndex) override;

  [[nodiscard]] static TRefPtr<ICefV8StackTrace> UnWrap(void* aData);
  // The stack of the running script, at most aFrameLimit frames; null without a runtime.
  [[nodiscard]] static TRefPtr<ICefV8StackTrace> Current(std::int32_t aFrameLimit);

 private:
  [[nodiscard]] cef_v8stack_trace_t* S() const { return Data<cef_v8stack_trace_t>(); }
};
