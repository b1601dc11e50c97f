#pragma once
// A temporary dictionary folder holding copies of Debian's installed Hunspell
// dictionaries (en_US, es_ES, fr_FR) and a tiny ISO8859-1 dictionary of our own
// ("xx_LATIN": "crème", "x?y", "plain"). Nothing is written where Debian keeps
// its files.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TTestDictionaries {
 public:
  // Copies the named Debian dictionaries (all three when empty) into aFolder
  // (made when missing; a temporary folder when empty); the fixture dictionary
  // is always made.
  explicit TTestDictionaries(const QString& aFolder = {}, const QStringList& aDebianLanguages = {});
  // True when every copy was made.
  bool IsValid() const { return FValid; }
  // The folder, ending in a path delimiter.
  QString Path() const;

 private:
  QTemporaryDir FDir;
  QString FPath;
  bool FValid = false;
};
