// What the service object's constructor could not make is told to its owner and
// logged, instead of a half-made object that nobody knows of.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "ManagerTestDoubles.h"
#include "platform/win/NamedMutex.h"
#include "service/manager/uDownloadManager.h"
#include "support/LogCapture.h"
#include "support/TestChild.h"

namespace {

// Puts an object that is not this user's alone under the name of the service
// object's first part, the named status mutexes, so that it cannot be opened (the
// mutexes take only private objects). Prints what the object reported, then the
// warnings that were logged, each on one line. The child takes a scope of its own,
// so no other process meets the object. (Running out of descriptors instead would
// also take the pipe the undefined-behaviour sanitizer checks object types through.)
int ConstructWithAForeignMutex(const QStringList&) {
  win::InitMainThread();
  TLogCapture Log;
  if (setenv("QUILLMERE_OBJECT_SCOPE", ("c" + std::to_string(getpid())).c_str(), 1) != 0) return 2;
  const QByteArray Name = win::TNamedMutex::ObjectName(QString::fromLatin1(kDownloaderMutexName));
  const int Fd = shm_open(Name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (Fd < 0) return 2;
  const bool Shared = fchmod(Fd, 0644) == 0;
  close(Fd);
  if (Shared) {
    TDownloadManager Manager(nullptr);
    std::printf("%s\n", Manager.ConstructionFailure().simplified().toUtf8().constData());
  }
  shm_unlink(Name.constData());
  if (!Shared) return 2;
  for (const QString& Line : Log.Warnings()) std::printf("%s\n", Line.simplified().toUtf8().constData());
  std::fflush(stdout);
  return 0;
}

const TRegisterTestChild kConstruct("dm-construct-with-a-foreign-mutex", ConstructWithAForeignMutex);

}  // namespace

TEST(DownloadManagerConstruction, AWholeObjectReportsNoFailure) {
  TPrivateDataFolders Folders;
  TDownloadManager Manager(nullptr);
  EXPECT_EQ(Manager.ConstructionFailure(), QString());
}

TEST(DownloadManagerConstruction, APartThatCannotBeMadeIsToldToTheOwnerAndLogged) {
  TChildProcess Child;
  ASSERT_TRUE(Child.StartTestChild(QStringLiteral("dm-construct-with-a-foreign-mutex"), {}));
  QByteArray Output;
  QByteArray Errors;
  ASSERT_TRUE(Child.ReadToEnd(Output, Errors, 30000));
  ASSERT_EQ(Child.Wait(10000), 0);
  const QStringList Lines = QString::fromUtf8(Output).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(Lines.isEmpty());
  EXPECT_TRUE(Lines.first().startsWith(QStringLiteral("the status mutexes could not be made: ")))
      << Lines.first().toStdString();
  EXPECT_TRUE(Lines.contains(QStringLiteral("quill.service: the service object is incomplete: ") + Lines.first()))
      << Output.toStdString();
}
