// What the service object's constructor could not make is told to its owner and
// logged, instead of a half-made object that nobody knows of.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "ManagerTestDoubles.h"
#include "service/manager/uDownloadManager.h"
#include "support/LogCapture.h"
#include "support/TestChild.h"

namespace {

// Runs out of file descriptors before the service object is made, so that its
// first part, the named status mutexes, cannot be opened. Prints what the object
// reported, then the warnings that were logged, each on one line.
int ConstructWithoutDescriptors(const QStringList&) {
  win::InitMainThread();
  TLogCapture Log;
  // Descriptors are handed out lowest first: the next one is the first refused.
  const int Next = dup(STDIN_FILENO);
  if (Next < 0) return 2;
  close(Next);
  const rlimit Limit{static_cast<rlim_t>(Next), static_cast<rlim_t>(Next)};
  if (setrlimit(RLIMIT_NOFILE, &Limit) != 0) return 2;
  {
    TDownloadManager Manager(nullptr);
    std::printf("%s\n", Manager.ConstructionFailure().simplified().toUtf8().constData());
  }
  for (const QString& Line : Log.Warnings()) std::printf("%s\n", Line.simplified().toUtf8().constData());
  std::fflush(stdout);
  return 0;
}

const TRegisterTestChild kConstruct("dm-construct-without-descriptors", ConstructWithoutDescriptors);

}  // namespace

TEST(DownloadManagerConstruction, AWholeObjectReportsNoFailure) {
  TPrivateDataFolders Folders;
  TDownloadManager Manager(nullptr);
  EXPECT_EQ(Manager.ConstructionFailure(), QString());
}

TEST(DownloadManagerConstruction, APartThatCannotBeMadeIsToldToTheOwnerAndLogged) {
  TChildProcess Child;
  ASSERT_TRUE(Child.StartTestChild(QStringLiteral("dm-construct-without-descriptors"), {}));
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
