#pragma once
// The script-side data objects of a render host: contexts, exceptions and stack
// traces. No script engine stands behind them: a host reports what the page's
// scripted events carry.
#include <QString>
#include <vector>

#include "platform/runtimes/chromium/capi/cef_v8.h"

namespace cef {

struct TStackFrameData {
  QString Script;
  QString Function;
  int Line = 0;
  int Column = 0;
};

struct TExceptionData {
  QString Message;
  QString SourceLine;
  QString Script;
  int Line = 0;
  int StartPosition = 0, EndPosition = 0, StartColumn = 0, EndColumn = 0;
};

// A new context of the frame (one reference); the frame is not held: the host ends
// the context (InvalidateV8Context) before its frame goes.
[[nodiscard]] cef_v8context_t* NewV8Context(cef_frame_t* aFrame);
void InvalidateV8Context(cef_v8context_t* aContext);

// The context of the page the host shows (null: none), which the current-context
// exports answer on the renderer thread; the host sets it as pages come and go.
void SetPageV8Context(cef_v8context_t* aContext);

[[nodiscard]] cef_v8exception_t* NewV8Exception(const TExceptionData& aData);
[[nodiscard]] cef_v8stack_trace_t* NewV8StackTrace(std::vector<TStackFrameData> aFrames);

}  // namespace cef
