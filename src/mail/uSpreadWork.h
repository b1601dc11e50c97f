#pragma once
// Work on many independent items spread over the machine's cores, for the mail
// engine's threads whose parsing would otherwise wait on one core.
#include <QtGlobal>
#include <functional>

// Runs aWork(0) … aWork(aCount - 1), each once, on the calling thread and on as many
// idle workers as pay for aCount items; returns when every call has returned. aWork
// must touch nothing another item touches.
void RunSpread(qsizetype aCount, const std::function<void(qsizetype)>& aWork);
