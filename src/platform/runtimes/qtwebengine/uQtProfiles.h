#pragma once
// Engine profiles on a folder of the runtime's: named after the folder, so that the
// same folder is the same profile in every run and in every runtime of the process.
#include <QString>
#include <memory>

class QWebEngineProfile;

namespace qtengine {

// A profile keeping its storage in aFolder and its cache in aCacheFolder (empty: the
// storage folder).
[[nodiscard]] std::unique_ptr<QWebEngineProfile> ProfileOnFolder(const QString& aFolder,
                                                                 const QString& aCacheFolder = {});
// A profile that writes nothing to disk.
[[nodiscard]] std::unique_ptr<QWebEngineProfile> OffTheRecordProfile();

// A local page of aProfile reads no other local file and reaches no server. Both
// profiles above have it; the engine's default profile gets it with its first page.
void KeepLocalPagesLocal(QWebEngineProfile& aProfile);

}  // namespace qtengine
