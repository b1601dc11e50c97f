#pragma once
// A host of the test's own for the start-up settings, folders and profile tests:
// a temporary tree with a program folder, a data home, a registry root and a
// temporary folder, installed as the system folders and the registry root, with
// the start-up flags pinned. Everything is put back when the host goes away, so
// no test writes beside the test program or into the real home folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "foundation/uStartUpFlags.h"
#include "platform/win/Registry.h"
#include "platform/win/SpecialFolders.h"
#include "support/TestSystemFolders.h"

class TTestHost {
 public:
  TTestHost() : FFolders(std::make_shared<TTestSystemFolders>()) {
    const QString Root = FDir.path();
    QDir().mkpath(Root + QStringLiteral("/program"));
    QDir().mkpath(Root + QStringLiteral("/tmp"));
    FFolders->ExecutablePath = Root + QStringLiteral("/program/quillmere");
    FFolders->Special[win::CSIDL_LOCAL_APPDATA] = Root + QStringLiteral("/home/.local/share");
    FFolders->Special[win::CSIDL_APPDATA] = Root + QStringLiteral("/home/.config");
    FFolders->Special[win::CSIDL_PERSONAL] = Root + QStringLiteral("/home/Documents");
    FFolders->Downloads = Root + QStringLiteral("/home/Downloads");
    FFolders->Temp = Root + QStringLiteral("/tmp/");
    win::SetSystemFolders(FFolders);
    win::SetRegistryRoot(Root + QStringLiteral("/registry"));
    SetStartUpFlags(false, true);
  }
  ~TTestHost() {
    SetStartUpFlags(false, true);
    win::SetRegistryRoot(QString());
    win::SetSystemFolders(nullptr);
  }
  TTestHost(const TTestHost&) = delete;
  TTestHost& operator=(const TTestHost&) = delete;

  QString Root() const { return FDir.path(); }
  QString ProgramFolder() const { return FDir.path() + QStringLiteral("/program/"); }
  TTestSystemFolders& Folders() { return *FFolders; }

  // Writes "settings.cfg" beside the (pretended) executable.
  bool WriteSettingsFile(const QByteArray& aContent) const {
    QFile File(ProgramFolder() + QStringLiteral("settings.cfg"));
    return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aContent) == aContent.size();
  }

 private:
  QTemporaryDir FDir;
  std::shared_ptr<TTestSystemFolders> FFolders;
};
