/*
 * Holds one shared set of themed faces behind a lock; a caller's shared pointer keeps its set
 * alive even after another is installed.
 */
#include "html/forms/uThemedControlFaces.h"

#include <mutex>

namespace {
std::mutex gFacesLock;  // guards gFaces
std::shared_ptr<IThemedControlFaces> gFaces;
}  // namespace

std::shared_ptr<IThemedControlFaces> ThemedControlFaces() {
  const std::lock_guard lock(gFacesLock);
  return gFaces;
}

void SetThemedControlFaces(std::shared_ptr<IThemedControlFaces> aFaces) {
  const std::lock_guard lock(gFacesLock);
  gFaces = std::move(aFaces);
}
