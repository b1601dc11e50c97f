#include "foundation/ReadOnlyFolder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <memory>

#include "foundation/TestHost.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "support/TestChild.h"

namespace {

bool WriteProcFile(const char* aPath, const QByteArray& aText) {
  const int Fd = ::open(aPath, O_WRONLY | O_CLOEXEC);
  if (Fd < 0) return false;
  const bool Ok = ::write(Fd, aText.constData(), static_cast<size_t>(aText.size())) == aText.size();
  ::close(Fd);
  return Ok;
}

// As root a mount namespace is enough; otherwise a user namespace gives the
// rights to mount in it.
bool EnterPrivateMountNamespace() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t Uid = ::getuid();
    const gid_t Gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + QByteArray::number(Uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + QByteArray::number(Gid) + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

int ReadOnlyFolderChild(const QStringList& aArgs) {
  const QString Folder = aArgs.value(0);
  const QByteArray Native = QFile::encodeName(Folder);
  if (!EnterPrivateMountNamespace()) {
    std::printf("error: no private mount namespace\n");
    return 2;
  }
  if (::mount(Native.constData(), Native.constData(), nullptr, MS_BIND, nullptr) != 0 ||
      ::mount(nullptr, Native.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    std::printf("error: no read-only bind mount\n");
    return 3;
  }
  auto Folders = std::make_shared<TTestSystemFolders>();
  Folders->ExecutablePath = Folder + QStringLiteral("/quillmere");
  win::SetSystemFolders(Folders);
  std::printf("writable=%d\n", IsFolderWritable(Folder) ? 1 : 0);
  InitStartUpFlags();
  std::printf("portable=%d data-writable=%d\n", PortableMode() ? 1 : 0, DataFolderWritable() ? 1 : 0);
  std::fflush(stdout);
  return 0;
}

const TRegisterTestChild kReadOnlyFolderChild("read-only-folder", ReadOnlyFolderChild);

}  // namespace

QStringList ProbeReadOnlyFolder(const QString& aFolder) {
  TChildProcess Child;
  if (!Child.StartTestChild(QStringLiteral("read-only-folder"), {aFolder}))
    return {QStringLiteral("error: child not started")};
  QStringList Lines;
  for (QByteArray Line = Child.ReadLine(20'000); !Line.isEmpty(); Line = Child.ReadLine(20'000))
    Lines.append(QString::fromUtf8(Line));
  Child.Wait(20'000);
  return Lines;
}
