#pragma once
// Fixture copies of real built runtime files with a few bytes patched, made in
// a temporary folder for the life of the object: another version note, another
// ELF machine, a header that is no ELF header. Each call answers the copy's
// absolute path, or an empty text when the source cannot be read or lacks the
// patched part.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

#include "webview2/uWVFileChecks.h"

class TWVPatchedFiles {
 public:
  [[nodiscard]] bool IsValid() const { return FDir.isValid(); }
  [[nodiscard]] QString Folder() const { return FDir.path(); }

  // aName may hold sub-folders, which are made.
  [[nodiscard]] QString CopyOf(const QString& aSource, const QString& aName) const;
  [[nodiscard]] QString WithVersion(const QString& aSource, const QString& aName, const TWVFileVersion& aVersion) const;
  [[nodiscard]] QString WithMachine(const QString& aSource, const QString& aName, std::uint16_t aMachine) const;
  [[nodiscard]] QString WithBrokenHeader(const QString& aSource, const QString& aName) const;

 private:
  [[nodiscard]] QString Write(const QString& aName, const QByteArray& aBytes) const;

  QTemporaryDir FDir;
};
