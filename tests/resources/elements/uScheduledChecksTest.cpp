// The element kinds of the scheduled checks: the version check against version
// texts served by nginx on loopback, the time query's and the newsgroup check's
// processing, and the completion notice every one of them posts to the scheduler.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "FetchThreadSupport.h"
#include "TaskThreadSupport.h"
#include "foundation/uDateTime.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uNewsgroupCheckerResourceElement.h"
#include "resources/elements/uOwnerNotices.h"
#include "resources/elements/uSNTPResourceElement.h"
#include "resources/elements/uVersionCheckResourceElement.h"
#include "storage/core/uJobRegistry.h"
#include "support/NginxServer.h"

namespace {

// The number is major * 1000000 + minor * 1000 + build, so 3.10.0 gives 3010000 and sorts above
// 3.3.1 at 3003001.
TEST(VersionCheck, VersionTextsReadAsOneNumber) {
  struct TCase {
    const char* Text;
    bool Valid;
    qint64 Number;
  };
  const TCase Cases[] = {
      {"3.3.0", true, 3003000},   {"3.3.1", true, 3003001},  {"3.10.0", true, 3010000},
      {" 3.4.0\n", true, 3004000}, {"3.3.x", true, 3003000}, {"3.3.1.5", true, 3003000},
      {"-1.2.3", true, -997997},  {"4.0", false, 0},          {"3.3.", false, 0},
      {"", false, 0},             {"x.y.z", true, 0},
  };
  for (const TCase& Case : Cases) {
    // Starting from -1 shows that a rejected text has its number set to 0 instead of being left as
    // it was.
    qint64 Number = -1;
    EXPECT_EQ(VersionTextToNumber(QString::fromLatin1(Case.Text), Number), Case.Valid) << Case.Text;
    EXPECT_EQ(Number, Case.Number) << Case.Text;
  }
}

// One nginx serves the whole suite, while each test gets its own owner doubles, elements and fetch
// thread.
class ScheduledChecksTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureGlobalLists();
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    // The files are written before the server starts; each QFile closes at the end of its round,
    // which flushes the text to disk.
    for (const auto& [Name, Text] : kServed) {
      QFile File(sServer->DocumentRoot() + QLatin1Char('/') + QLatin1String(Name));
      ASSERT_TRUE(File.open(QIODevice::WriteOnly));
      File.write(Text);
    }
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    // The server goes before the folder it was given as its home, since deleting a QTemporaryDir
    // removes its files.
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }
  // The thread works with raw pointers into FElements, so it has to be gone before the elements
  // are destroyed.
  void TearDown() override {
    FThread.reset();
    FElements.clear();
  }

  static constexpr std::pair<const char*, const char*> kServed[] = {
      {"same.txt", "3.3.0"},     {"build.txt", "3.3.1"},       {"minor.txt", "3.10.0"}, {"onedot.txt", "4.0"},
      {"spaced.txt", " 3.4.0\n"}, {"letters.txt", "3.3.x"},    {"page.html", "<p>3.9.9</p>"},
      {"image.png", "\x89PNG\r\n"},
  };

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TFetchOwnerDouble FOwner;
  TFetchLinkDouble FLink;
  std::vector<std::unique_ptr<TResourceElement>> FElements;
  std::unique_ptr<TDownloadManagerChildThread> FThread;
};

QTemporaryDir* ScheduledChecksTest::sFolder = nullptr;
TNginxServer* ScheduledChecksTest::sServer = nullptr;

TEST_F(ScheduledChecksTest, TheVersionCheckComparesTheServedVersionWithOurs) {
  struct TCase {
    const char* Path;
    quint8 Status;
    bool Newer;
  };
  // Together the rows pin our own version to 3003000: 3.3.0 is not newer, 3.3.1 at 3003001 is.
  // "4.0" has only two parts, so it is unreadable and not newer, yet the check itself still ends
  // with OK.
  const TCase Cases[] = {
      {"/same.txt", RES_STATUS_OK, false},   {"/build.txt", RES_STATUS_OK, true},
      {"/minor.txt", RES_STATUS_OK, true},   {"/onedot.txt", RES_STATUS_OK, false},
      {"/spaced.txt", RES_STATUS_OK, true},  {"/letters.txt", RES_STATUS_OK, false},
      // An HTML answer is a text too; it names no version.
      {"/page.html", RES_STATUS_OK, false},
      // Neither text nor HTML: no version to read.
      {"/image.png", RES_STATUS_PROCESSING_ERROR, false},
  };
  TMessageSink Scheduler;
  FThread = std::make_unique<TDownloadManagerChildThread>(&FOwner, &FLink, 1);
  FThread->Start();
  quint32 ID = 0x1000000;  // above 24 bits: the notice keeps the low 24
  for (const TCase& Case : Cases) {
    auto Element = std::make_unique<TVersionCheckResourceElement>(++ID);
    Element->SetURI(sServer->Url(QString::fromLatin1(Case.Path)));
    Element->HTTPMethod = kHTTPMethodPost;
    // The job number is derived from the low byte of the ID, so the eight cases get jobs 41 to 48
    // and a notice mixed up between two checks would show.
    ASSERT_TRUE(Element->AddThreadID(Scheduler.ThreadID(), 40 + static_cast<qint32>(ID & 0xFF), JOB_TYPE_VERSION));
    // The reference is taken before the move, because Element is null afterwards; the heap object
    // itself stays where it is.
    TResourceElement& Check = *Element;
    FElements.push_back(std::move(Element));
    ASSERT_TRUE(Check.CheckIdleStatus());
    Check.SetDownloaderThread(FThread.get());
    FThread->AddResource(&Check);
    // Waiting for each fetch before queueing the next keeps the notices in the order of Cases,
    // which the comparison by index below relies on.
    ASSERT_TRUE(AwaitFetched(Check, *FThread)) << Case.Path;
  }
  ASSERT_TRUE(Scheduler.AwaitCount(std::size(Cases)));
  const std::vector<TPostedMessage> Received = Scheduler.Received();
  for (size_t I = 0; I < std::size(Cases); ++I) {
    auto& Check = static_cast<TVersionCheckResourceElement&>(*FElements[I]);
    EXPECT_EQ(Check.Status(), Cases[I].Status) << Cases[I].Path;
    EXPECT_EQ(Check.NewVerAvlbl(), Cases[I].Newer) << Cases[I].Path;
    const qint32 JobID = 40 + (Check.ID() & 0xFF);
    // The job type sits above bit 24 and the low 24 bits of the ID below it. The first ID,
    // 0x1000001, therefore arrives as 1, with job 41 beside it.
    EXPECT_EQ(Received[I], (TPostedMessage{RESOURCE_FINISHED_JOB_MSG,
                                           (win::WPARAM{JOB_TYPE_VERSION} << 24) | (Check.ID() & 0xFFFFFF), JobID}))
        << Cases[I].Path;
  }
}

// Each element has both a document and a thread owner here. The thread must receive a notice from
// all three, the document none, and the query without a time must report its failure the same way.
TEST(ScheduledChecks, TheTimeQueryAndTheNewsgroupCheckTellOnlyTheirThreadOwner) {
  EnsureGlobalLists();
  TMessageSink Scheduler;
  TTestDocument Document;
  TSNTPResourceElement Timed(0x2000001);
  TSNTPResourceElement Silent(0x2000002);
  TNewsgroupCheckerResourceElement Check(0x2000003, nullptr);
  for (TResourceElement* Element : std::initializer_list<TResourceElement*>{&Timed, &Silent, &Check}) {
    ASSERT_TRUE(Element->AddDocument(&Document));
    ASSERT_TRUE(Element->AddThreadID(Scheduler.ThreadID(), 9, Element == &Check ? JOB_TYPE_NNTP : JOB_TYPE_SNTP));
  }
  // Only Timed receives a time. Silent is processed without one and has to end in a processing
  // error.
  Timed.SetDateTime(NowUTC());
  Check.SetNewItems(12);
  Timed.ProcessElement();
  Silent.ProcessElement();
  Check.ProcessElement();
  ASSERT_TRUE(Scheduler.AwaitCount(3));
  EXPECT_EQ(Timed.Status(), RES_STATUS_OK);
  EXPECT_TRUE(Timed.HasContents);
  EXPECT_EQ(Silent.Status(), RES_STATUS_PROCESSING_ERROR);
  EXPECT_EQ(Check.Status(), RES_STATUS_OK);
  EXPECT_EQ(Check.NewItems(), 12u);
  EXPECT_EQ(Check.Color(), clNone);
  EXPECT_EQ(Check.AnnType(), 1);
  const std::vector<TPostedMessage> Received = Scheduler.Received();
  // The top byte is the job type, 7 for the time query and 3 for the newsgroup check; the rest is
  // the ID without its leading 2, so 0x2000001 becomes 0x07000001.
  EXPECT_EQ(Received[0], (TPostedMessage{RESOURCE_FINISHED_JOB_MSG, 0x07000001, 9}));
  EXPECT_EQ(Received[1], (TPostedMessage{RESOURCE_FINISHED_JOB_MSG, 0x07000002, 9}));
  EXPECT_EQ(Received[2], (TPostedMessage{RESOURCE_FINISHED_JOB_MSG, 0x03000003, 9}));
  EXPECT_TRUE(Document.Completed().empty());

  // A check stopped before it completes tells nobody.
  TNewsgroupCheckerResourceElement Stopped(0x2000004, nullptr);
  ASSERT_TRUE(Stopped.AddThreadID(Scheduler.ThreadID(), 10, JOB_TYPE_NNTP));
  // Stopping comes before processing, so ProcessElement runs to its end with the owner still
  // registered but no longer to be told.
  Stopped.StopThreadUsage(true);
  Stopped.ProcessElement();
  TSNTPResourceElement StoppedTime(0x2000005);
  ASSERT_TRUE(StoppedTime.AddThreadID(Scheduler.ThreadID(), 10, JOB_TYPE_SNTP));
  StoppedTime.StopThreadUsage(true);
  // With a time set, the silence can only come from the stop and not from a missing answer.
  StoppedTime.SetDateTime(NowUTC());
  StoppedTime.ProcessElement();
  // The next notice that arrives is that of a check completed afterwards.
  TNewsgroupCheckerResourceElement Later(0x2000006, nullptr);
  ASSERT_TRUE(Later.AddThreadID(Scheduler.ThreadID(), 11, JOB_TYPE_NNTP));
  Later.ProcessElement();
  // A notice from either stopped element would have been posted before this one and would take
  // index 3, so finding job 11 there proves their silence without waiting for a timeout.
  ASSERT_TRUE(Scheduler.AwaitCount(4));
  EXPECT_EQ(Scheduler.Received().size(), 4u);
  EXPECT_EQ(Scheduler.Received()[3], (TPostedMessage{RESOURCE_FINISHED_JOB_MSG, 0x03000006, 11}));
}

TEST(ScheduledChecks, TheNewsKindsReadTheirGroupAndArticleFromTheAddress) {
  EnsureGlobalLists();
  struct TCase {
    const char* Address;
    bool UseMsgID;
    const char* Group;
    const char* MessageID;
    qint64 Number;
  };
  // With UseMsgID the last path part is the message ID, percent-decoded; an address without an
  // article then yields the group name itself. Without it the part is read as a number: -7 is
  // kept, while 12x and a missing article give 0. User, password and port do not reach the group
  // name.
  const TCase Cases[] = {
      {"nntp://news.test.invalid/comp.lang.misc", true, "comp.lang.misc", "comp.lang.misc", 0},
      {"nntp://news.test.invalid/comp.lang.misc/%3Cabc@host%3E", true, "comp.lang.misc", "<abc@host>", 0},
      {"nntp://news.test.invalid/comp.lang.misc/4123", false, "comp.lang.misc", "", 4123},
      {"nntp://news.test.invalid/comp.lang.misc/-7", false, "comp.lang.misc", "", -7},
      {"nntp://news.test.invalid/comp.lang.misc/12x", false, "comp.lang.misc", "", 0},
      {"nntp://news.test.invalid/comp.lang.misc", false, "comp.lang.misc", "", 0},
      {"nntp://user:pw@news.test.invalid:1119/a%20b", true, "a b", "a b", 0},
  };
  for (const TCase& Case : Cases) {
    TNewsgroupCheckerResourceElement Element(1, nullptr);
    Element.SetURI(QString::fromLatin1(Case.Address));
    Element.SetUseMsgID(Case.UseMsgID);
    EXPECT_EQ(Element.GetNewsGroup(), QString::fromLatin1(Case.Group)) << Case.Address;
    EXPECT_EQ(Element.MessageID(), QString::fromLatin1(Case.MessageID)) << Case.Address;
    EXPECT_EQ(Element.MessageNumber(), Case.Number) << Case.Address;
    EXPECT_EQ(Element.ResourceType(), 8);
  }
}

}  // namespace
