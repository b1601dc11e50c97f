#pragma once
// Calls handed from any thread to the thread of a Qt object through Qt's posted events,
// so that the thread sanitizer sees the hand-over. A queued invokeMethod carries its
// functor inside Qt, under Qt's own locks (bare futexes the sanitizer cannot follow):
// everything the functor holds then looks unsynchronised on the receiving side. Here the
// call waits in a queue of ours under a standard mutex, and the event Qt carries only
// wakes the receiver's thread; it holds nothing of ours.
#include <functional>

class QObject;

namespace engine {

// Any thread: runs aCall on aReceiver's thread as a queued invokeMethod would: once,
// after the events posted to that thread before it and before those posted after it.
// A call still waiting when aReceiver is destroyed is destroyed there unrun; so is one
// still waiting when the thread ends, and one for an object of an ended thread (at
// once). aReceiver stays on its thread while calls wait for it.
void QueueCall(QObject& aReceiver, std::function<void()> aCall);

}  // namespace engine
