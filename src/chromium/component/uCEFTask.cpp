#include "chromium/component/uCEFTask.h"

#include "chromium/wrappers/uCEFExceptions.h"

namespace {

void CEF_CALLBACK cef_task_execute(cef_task_t* aSelf) {
  CefCallbackBoundary("cef_task_execute", [&] {
    if (auto* task = TCefBaseRefCountedOwn::ObjectAs<TCefTaskOwn>(aSelf)) task->Execute();
  });
}

}  // namespace

TCefTaskOwn::TCefTaskOwn() : TCefBaseRefCountedOwn(sizeof(cef_task_t)) {
  Data<cef_task_t>()->execute = cef_task_execute;
}
