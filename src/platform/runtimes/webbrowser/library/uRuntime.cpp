/*
 * Keeps what the host hands over for the whole process: the loops pointer in an atomic, the
 * storage folder under its lock and the window resolver's slot, built at first use.
 */
#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <atomic>
#include <mutex>

namespace webbrowser::runtime {

Q_LOGGING_CATEGORY(lcWebBrowser, "quill.webbrowser.runtime")

namespace {
std::atomic<com::IMessageLoops*> GLoops{nullptr};
std::mutex GStorageLock;  // guards GStorageFolder
QString GStorageFolder;
}  // namespace

void SetMessageLoops(com::IMessageLoops* aLoops) { GLoops.store(aLoops); }

com::IMessageLoops* MessageLoops() { return GLoops.load(); }

void SetStorageFolder(const QString& aFolder) {
  const std::lock_guard lock(GStorageLock);
  GStorageFolder = aFolder;
}

QString StorageFolder() {
  const std::lock_guard lock(GStorageLock);
  // The copy is made before the lock is released.
  return GStorageFolder;
}

engine::TWindowResolverSlot& WindowResolver() {
  static engine::TWindowResolverSlot slot;
  return slot;
}

}  // namespace webbrowser::runtime
