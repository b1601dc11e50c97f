/*
 * Keeps engine profiles by key, making each on first request and owning it from then on, so
 * callers get plain references and pointers that they must not delete.
 */
#include "platform/runtimes/qtwebengine/uQtKeptProfiles.h"

#include <QCoreApplication>
#include <QWebEngineProfile>

namespace qtengine {

TQtKeptProfiles::~TQtKeptProfiles() {
  // No profile may go once the application object has gone (the process is ending).
  if (QCoreApplication::instance() == nullptr)
    for (auto& [key, profile] : fProfiles) (void)profile.release();
}

QWebEngineProfile& TQtKeptProfiles::Of(const QString& aKey, const TMake& aMake) {
  auto& profile = fProfiles[aKey];
  if (!profile) profile = aMake();
  return *profile;
}

QWebEngineProfile* TQtKeptProfiles::IfMade(const QString& aKey) const {
  // Looked up with find, as indexing the map would leave an empty entry behind for a key that was
  // merely asked about.
  const auto kept = fProfiles.find(aKey);
  return kept != fProfiles.end() ? kept->second.get() : nullptr;
}

void TQtKeptProfiles::ForEach(const std::function<void(QWebEngineProfile&)>& aEach) const {
  for (const auto& [key, profile] : fProfiles)
    if (profile) aEach(*profile);
}

}  // namespace qtengine
