/*
 * Keeps one list of path and document pairs for the whole process, filled by RememberPickedFile
 * and searched by WasPickedFile under one lock.
 */
#include "html/forms/uPickedFiles.h"

#include <QList>
#include <QPair>
#include <mutex>

namespace {
struct TPickedFiles {
  std::mutex Lock;  // guards Picks
  QList<QPair<QString, qint32>> Picks;
};

// The static is built at the first call, which C++ makes thread-safe.
TPickedFiles& Picked() {
  static TPickedFiles S;
  return S;
}
}  // namespace

void RememberPickedFile(const QString& aPath, qint32 aDocID) {
  TPickedFiles& picked = Picked();
  const std::lock_guard<std::mutex> guard(picked.Lock);
  if (!picked.Picks.contains(qMakePair(aPath, aDocID))) picked.Picks.append(qMakePair(aPath, aDocID));
}

bool WasPickedFile(const QString& aPath, qint32 aDocID) {
  TPickedFiles& picked = Picked();
  const std::lock_guard<std::mutex> guard(picked.Lock);
  for (const auto& [path, docID] : picked.Picks)
    if (path == aPath && (aDocID < 0 || docID == aDocID)) return true;
  return false;
}
