#pragma once
// Named side streams of a file (the "file:stream" of the design), kept as the
// file's extended attribute "user.<stream name>". Where the file system keeps no
// user attributes the calls fail, as streams fail on file systems without them.
#include <QByteArray>
#include <QString>

namespace win {

// Creates or replaces the stream of an existing file. False, with the last error
// set, for an empty stream name, a missing file or a file system without streams.
[[nodiscard]] bool WriteFileStream(const QString& aFileName, const QString& aStreamName, const QByteArray& aData);
// False, with the last error set, when the file or the stream does not exist.
[[nodiscard]] bool ReadFileStream(const QString& aFileName, const QString& aStreamName, QByteArray& aData);

}  // namespace win
