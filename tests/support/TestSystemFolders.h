#pragma once
// The system folders a test gives the program: the provider, with every folder
// as the test sets it, and a temporary tree installed as the system folders for
// the life of a scope, so that nothing a test does lands beside the test program
// or in the real home folder.
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "platform/win/SpecialFolders.h"

// Empty unless set: a copy of the program that cannot tell where it runs.
class TTestSystemFolders : public win::ISystemFolders {
 public:
  // The tree below aRoot: the executable "bin/quillmere", every special folder
  // "data", the downloads "downloads" and the temporary folder "tmp/".
  static std::shared_ptr<TTestSystemFolders> Below(const QString& aRoot);

  QString ExecutablePath;
  std::map<int, QString> Special;  // by CSIDL
  QString OtherSpecial;            // for a CSIDL not in Special
  QString Downloads;
  QString Temp;

  QString ModuleFileName() const override { return ExecutablePath; }
  QString SpecialFolderPath(int aCsidl) const override;
  QString DownloadsFolder() const override { return Downloads; }
  QString TempPath() const override { return Temp; }
};

// A temporary tree laid out as TTestSystemFolders::Below says, installed while
// it lives; the host's folders come back when it goes.
class TTempSystemFolders {
 public:
  TTempSystemFolders();
  ~TTempSystemFolders();
  TTempSystemFolders(const TTempSystemFolders&) = delete;
  TTempSystemFolders& operator=(const TTempSystemFolders&) = delete;

  bool IsValid() const { return FDir.isValid(); }
  QString Root() const { return FDir.path(); }
  TTestSystemFolders& Folders() { return *FFolders; }

 private:
  QTemporaryDir FDir;
  std::shared_ptr<TTestSystemFolders> FFolders;
};
