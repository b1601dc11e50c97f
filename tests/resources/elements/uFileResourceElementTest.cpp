// File elements processed on a real task child thread: archives and streams from
// the real producers unpack into a folder, escaping entries are refused, owners
// hear of every outcome, and the thread's priority follows each element's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ArchiveFixtures.h"
#include "TaskThreadSupport.h"
#include "resources/elements/uFileResourceElement.h"
#include "resources/elements/uOwnerNotices.h"
#include "resources/elements/uTaskManagerChildThread.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "storage/core/uJobRegistry.h"

namespace {

const QByteArray kPayload = QByteArray("example.com\n*.example.org\n").repeated(100);

std::unique_ptr<TFileResourceElement> FileElement(quint32 aID, const QString& aFolder, const QString& aName,
                                                  qint32 aCompression, const QByteArray& aData) {
  auto element = std::make_unique<TFileResourceElement>(aID);
  element->SetURI(QStringLiteral("http://downloads.example/") + aName);
  element->SetFilePath(aFolder + QLatin1Char('/'));
  element->SetFileName(aName);
  element->SetCompressionType(aCompression);
  if (!aData.isEmpty()) {
    EXPECT_TRUE(element->CopyFromBuffer(aData));
  }
  return element;
}

TEST(FileResourceElement, WhatItIsBeforeProcessing) {
  TFileResourceElement element(1);
  EXPECT_TRUE(element.IsFile());
  EXPECT_EQ(element.ResourceType(), 14);
  EXPECT_EQ(element.CompressionType(), FILE_COMPRESSION_ZIP);
  EXPECT_EQ(element.DownloadManager(), nullptr);
  element.SetFileName(QStringLiteral("effective_tld_names.dat"));
  EXPECT_EQ(element.DefaultExtension(), QStringLiteral(".dat"));
  EXPECT_EQ(element.GetDefaultFileName(), QStringLiteral("effective_tld_names.dat"));
  element.SetFileName(QStringLiteral("README"));
  EXPECT_EQ(element.DefaultExtension(), QString());
  EXPECT_EQ(element.GetDefaultFileName(), QStringLiteral("README"));
}

TEST(FileResourceElement, UnpacksOrStoresOnATaskThreadAndTellsItsThreadOwner) {
  QTemporaryDir work, target;
  QDir(work.path()).mkpath(QStringLiteral("stage/en-GB"));
  {
    QFile f(work.path() + QStringLiteral("/stage/en-GB/en-GB.dic"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kPayload);
  }
  const QByteArray zip = ZipOf(work.path(), {QStringLiteral("en-GB/en-GB.dic")});
  const QByteArray gzip = GzipOf(kPayload);
  QByteArray brokenGzip = gzip;
  brokenGzip.chop(gzip.size() / 2);

  struct {
    const char* name;
    qint32 compression;
    QByteArray data;
    const char* fileName;
    const char* written;  // relative to the target folder; nullptr: nothing, status 6
  } const rows[] = {
      {"gzip written without .gz", FILE_COMPRESSION_ZLIB, gzip, "list.txt.gz", "list.txt"},
      {"gzip again: a number before the extension", FILE_COMPRESSION_ZLIB, gzip, "list.txt.gz", "list(1).txt"},
      {"ZIP made by zip", FILE_COMPRESSION_ZIP, zip, "en-GB.zip", "en-GB/en-GB.dic"},
      {"stored as it came", FILE_COMPRESSION_NONE, kPayload, "effective_tld_names.dat", "effective_tld_names.dat"},
      {"an unknown type stores as it came", 7, kPayload, "other.dat", "other.dat"},
      {"a stream that does not inflate", FILE_COMPRESSION_ZLIB, brokenGzip, "broken.txt.gz", nullptr},
      {"bytes that are no archive", FILE_COMPRESSION_ZIP, kPayload, "not.zip", nullptr},
      {"no data", FILE_COMPRESSION_NONE, QByteArray(), "empty.dat", nullptr},
  };
  TMessageSink scheduler;
  std::vector<std::unique_ptr<TFileResourceElement>> elements;
  TTaskManagerChildThread thread(nullptr, 1);
  quint32 id = 0;
  for (const auto& row : rows) {
    elements.push_back(FileElement(++id, target.path(), QString::fromLatin1(row.fileName), row.compression, row.data));
    ASSERT_TRUE(elements.back()->AddThreadID(scheduler.ThreadID(), static_cast<qint32>(id) * 10, JOB_TYPE_TLD));
  }
  for (const auto& element : elements) thread.AddResource(element.get());
  thread.Start();
  ASSERT_TRUE(scheduler.AwaitCount(std::size(rows)));

  const std::vector<TPostedMessage> received = scheduler.Received();
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto& row = rows[i];
    TFileResourceElement& element = *elements[i];
    EXPECT_EQ(element.Status(), row.written ? RES_STATUS_OK : RES_STATUS_PROCESSING_ERROR) << row.name;
    EXPECT_EQ(element.HasContents, row.written != nullptr) << row.name;
    if (row.written) {
      EXPECT_EQ(ReadFile(target.path() + QLatin1Char('/') + QLatin1String(row.written)), kPayload) << row.name;
    }
    EXPECT_EQ(received[i], (TPostedMessage{RESOURCE_FINISHED_JOB_MSG, JobNoticeWParam(JOB_TYPE_TLD, element.ID()),
                                           static_cast<win::LPARAM>(element.ID() * 10)}))
        << row.name << ": every outcome is told, in processing order";
  }
  EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 4) << "failures leave no partial file";
}

TEST(FileResourceElement, ArchivesThatEscapeTheFolderOrHoldLinksAreRefusedWhole) {
  QTemporaryDir work, target;
  QDir(work.path()).mkpath(QStringLiteral("stage"));
  QDir(work.path()).mkpath(QStringLiteral("x"));
  for (const QString& name : {QStringLiteral("/stage/good.dic"), QStringLiteral("/x/outside.dic")}) {
    QFile f(work.path() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kPayload);
  }
  const QByteArray escaping = ZipOf(work.path(), {QStringLiteral("good.dic"), QStringLiteral("../x/outside.dic")});
  ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), work.path() + QStringLiteral("/stage/link")));
  const QByteArray linked = ZipOf(work.path(), {QStringLiteral("good.dic"), QStringLiteral("link")},
                                  {QStringLiteral("--symlinks")});

  auto dotdot = FileElement(1, target.path(), QStringLiteral("a.zip"), FILE_COMPRESSION_ZIP, escaping);
  auto link = FileElement(2, target.path(), QStringLiteral("b.zip"), FILE_COMPRESSION_ZIP, linked);
  TTaskManagerChildThread thread(nullptr, 1);
  thread.AddResource(dotdot.get());
  thread.AddResource(link.get());
  thread.Start();
  ASSERT_TRUE(AwaitProcessed({dotdot.get(), link.get()}));
  EXPECT_EQ(dotdot->Status(), RES_STATUS_PROCESSING_ERROR);
  EXPECT_EQ(link->Status(), RES_STATUS_PROCESSING_ERROR);
  EXPECT_TRUE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_FALSE(QFile::exists(target.path() + QStringLiteral("/../x/outside.dic")));
}

TEST(FileResourceElement, ADictionaryOwnerHearsOnItsThreadAndOnItsFormWhenItHasOne) {
  QTemporaryDir target;
  TMessageSink scheduler;
  TWindowRecorder form;
  auto withForm = FileElement(7, target.path(), QStringLiteral("a.dat"), FILE_COMPRESSION_NONE, kPayload);
  auto withoutForm = FileElement(8, target.path(), QStringLiteral("b.dat"), FILE_COMPRESSION_NONE, kPayload);
  ASSERT_TRUE(withForm->AddDict(&form, scheduler.ThreadID(), 70, JOB_TYPE_DICTIONARY));
  ASSERT_TRUE(withoutForm->AddDict(nullptr, scheduler.ThreadID(), 80, JOB_TYPE_DICTIONARY));
  TTaskManagerChildThread thread(nullptr, 1);
  thread.AddResource(withForm.get());
  thread.AddResource(withoutForm.get());
  thread.Start();
  ASSERT_TRUE(scheduler.AwaitCount(2));
  ASSERT_TRUE(form.AwaitCount(1));
  const TPostedMessage first{RESOURCE_FINISHED_JOB_MSG, JobNoticeWParam(JOB_TYPE_DICTIONARY, 7), 70};
  const TPostedMessage second{RESOURCE_FINISHED_JOB_MSG, JobNoticeWParam(JOB_TYPE_DICTIONARY, 8), 80};
  EXPECT_EQ(scheduler.Received(), (std::vector<TPostedMessage>{first, second}));
  win::RunUntil([] { return false; }, 50);
  EXPECT_EQ(form.Received(), std::vector<TPostedMessage>{first});
}

// Records the priority its thread runs it at.
class TPriorityProbe final : public TFileResourceElement {
 public:
  TPriorityProbe(quint32 aID, quint8 aPriority, const win::TThread& aThread) : TFileResourceElement(aID), FThread(aThread) {
    SetURI(QStringLiteral("http://downloads.example/probe"));
    SetDownloadPriority(aPriority);
  }
  void ProcessElement() override {
    SeenPriority.store(FThread.Priority());
    TFileResourceElement::ProcessElement();
  }
  std::atomic<win::TThreadPriority> SeenPriority{win::TThreadPriority::tpIdle};

 private:
  const win::TThread& FThread;
};

TEST(TaskManagerChildThread, RunsEachEntryAtThePriorityItAsksForThenReturnsToNormal) {
  TTaskManagerChildThread thread(nullptr, 3);
  EXPECT_TRUE(thread.IsTask());
  EXPECT_FALSE(thread.IsDownloader());
  EXPECT_NE(thread.Token(), 0u);
  EXPECT_TRUE(win::GdiplusActive());
  EXPECT_TRUE(thread.ThreadInfo().startsWith(QStringLiteral("Task (%1) - Status: ").arg(thread.ThreadID())));

  // Queued highest first, so each runs in the order given.
  TPriorityProbe high(1, 4, thread), middle(2, 2, thread), low(3, 0, thread);
  thread.AddResource(&high);
  thread.AddResource(&middle);
  thread.AddResource(&low);
  thread.Start();
  ASSERT_TRUE(AwaitProcessed({&high, &middle, &low}));
  EXPECT_EQ(high.SeenPriority.load(), win::TThreadPriority::tpHigher);
  EXPECT_EQ(middle.SeenPriority.load(), win::TThreadPriority::tpNormal);
  EXPECT_EQ(low.SeenPriority.load(), win::TThreadPriority::tpLower);
  ASSERT_TRUE(win::RunUntil([&] { return thread.ResourceCount() == 0; }, 5000));
  EXPECT_EQ(thread.Priority(), win::TThreadPriority::tpNormal);
}

}  // namespace
