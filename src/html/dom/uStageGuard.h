#pragma once
// The engine's stages go on when their work on one node fails: the failure is
// caught, logged once in the engine's category and the stage continues with the next
// node, so one bad node never stops a page. Tests switch that off so that a fault
// shows as the exception it is instead of hiding behind a neutral result.
#include <exception>
#include <utility>

// Rethrow instead of logging and going on (process-wide; tests set it once).
void SetStageRethrow(bool aValue);
// Logs the exception in flight, naming the stage; rethrows it when StageRethrow.
void HandleStageFault(const char* aStage);

// Runs aWork for one node of a stage.
template <class F>
void RunStageStep(const char* aStage, F&& aWork) {
  try {
    std::forward<F>(aWork)();
  } catch (...) {
    HandleStageFault(aStage);
  }
}
