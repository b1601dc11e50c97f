#include "html/dom/uStageGuard.h"

#include <atomic>

#include "html/dom/uHtmlLog.h"

namespace {
std::atomic<bool> gRethrow{false};
}

void SetStageRethrow(bool aValue) { gRethrow.store(aValue); }

void HandleStageFault(const char* aStage) {
  // Called from inside a catch handler: the current exception is the one to report.
  if (gRethrow.load()) throw;
  try {
    throw;
  } catch (const std::exception& e) {
    qCWarning(lcHtml) << "The" << aStage << "stage failed on a node and goes on:" << e.what();
  } catch (...) {
    qCWarning(lcHtml) << "The" << aStage << "stage failed on a node and goes on.";
  }
}
