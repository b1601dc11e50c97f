#pragma once
// The state of the one Qt WebEngine of a process, shared by every runtime library of
// ours that browses through it. Each runtime library is opened with RTLD_LOCAL and
// carries static copies of our code, so this state lives in a shared library of its own
// that they all link: the switches each runtime wants the engine started with,
// whether the engine has been prepared, and how many new windows' pages are held.
#include <QString>
#include <QStringList>

#include <sys/types.h>

#define QUILL_QTENGINE_SHARED __attribute__((visibility("default")))

namespace qtengine {

enum class TFlagOutcome {
  Taken,     // a new switch: the engine starts with it
  Same,      // another runtime asked for the same switch with the same value
  Conflict,  // another runtime asked for it with another value: the first one stays
  Late,      // the engine is already prepared: nothing changes any more
};

// A runtime asks for a switch (without its leading dashes) before the engine starts.
// A conflicting or late switch is logged once per switch name and ignored.
QUILL_QTENGINE_SHARED TFlagOutcome OfferFlag(const QString& aRuntime, const QString& aName,
                                             const QString& aValue);
// The switches taken so far, in the order taken, as "--name" or "--name=value".
[[nodiscard]] QUILL_QTENGINE_SHARED QStringList CollectedFlags();
// The runtimes that offered switches, in the order they first did.
[[nodiscard]] QUILL_QTENGINE_SHARED QStringList OfferingRuntimes();

// A runtime starts, before the application object exists: views will share their
// OpenGL contexts (Qt::AA_ShareOpenGLContexts only takes effect then; a later call
// is logged). Switches are still collected until the engine is prepared.
QUILL_QTENGINE_SHARED void NoteRuntimeStart(const QString& aRuntime);

// Prepares the engine once per process, right before its first view: the collected
// switches go into QTWEBENGINE_CHROMIUM_FLAGS (after what the user's environment
// already holds), and the engine's sandbox is switched off only when the process runs
// as root (aUser 0), where Debian's engine cannot start with it; aNoSandboxAsked (the
// runtime's settings) never switches it off for a user. True the first time.
QUILL_QTENGINE_SHARED bool PrepareEngine(uid_t aUser, bool aNoSandboxAsked);
[[nodiscard]] QUILL_QTENGINE_SHARED bool EnginePrepared();
// The engine's switches as it starts with them: the user's environment's, then the
// collected ones (a later switch of one name is the one the engine follows).
[[nodiscard]] QUILL_QTENGINE_SHARED QStringList EngineStartFlags();

// Why the engine's pages may not reach the network: the proxy asked for is not the
// one the engine runs with. Empty: they may. Every runtime's pages follow it.
QUILL_QTENGINE_SHARED void SetProxyRefusal(const QString& aReason);
[[nodiscard]] QUILL_QTENGINE_SHARED QString ProxyRefusal();

// Pages the engine opened for new windows that no view has taken yet and that have not
// gone: each runtime notes its own, so the count is the process's. Main thread only.
QUILL_QTENGINE_SHARED void NoteHeldPage(int aChange);
[[nodiscard]] QUILL_QTENGINE_SHARED int HeldPages();

}  // namespace qtengine
