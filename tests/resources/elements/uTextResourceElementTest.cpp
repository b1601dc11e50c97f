/*
 * Checks how a text element turns received bytes into text and then into a finished page. Decoding
 * is compared with the system's iconv over a table of marks and declared charsets, followed by
 * hand-written edge cases. The processing tests then drive elements directly through
 * ProcessElement and watch what the document, thread and panel owners are told. An image answer
 * takes a longer path: the picture goes into the manager's list, gets the text's documents and is
 * decoded, while the text itself becomes a page showing it. One test runs that path on a real task
 * thread to check its order and locking.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/uGlobalVarInitialization.h"
#include "resources/elements/uTextResourceElement.h"
#include "support/ExternalTool.h"

namespace {

const QString kSample = QStringLiteral("Grüße, café – 中文 ✓ <tag> a+b");

// Feeds aInput to the iconv program and returns what it prints. A failure is recorded without
// ending the test, so the caller still gets the output, possibly empty, and has to check it.
QByteArray Iconv(const char* aFrom, const char* aTo, const QByteArray& aInput) {
  const TToolResult r = RunTool(QStringLiteral("/usr/bin/iconv"),
                                {QStringLiteral("-f"), QString::fromLatin1(aFrom), QStringLiteral("-t"),
                                 QString::fromLatin1(aTo)},
                                aInput);
  EXPECT_TRUE(r.finished && r.exitCode == 0) << aFrom << " -> " << aTo << ": " << r.errors.constData();
  return r.output;
}

// One decoding case: the sample is encoded by iconv, the mark is put in front unchanged, and the
// last two fields are what the element must report.
struct DecodeRow {
  const char* name;
  const char* iconvName;  // encoding of the body after the mark
  QByteArray mark;
  const char* charset;    // declared; empty for none
  const char* sample;     // UTF-8 text to encode
  qint32 bomType;
  qint32 codePage;
};

// The lists are filled before each test, because elements look up content types and charsets in
// them.
class TextDecoding : public testing::TestWithParam<DecodeRow> {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

// Iconv both encodes the body and decodes it back, so the element is measured against an
// independent converter and not against its own tables.
TEST_P(TextDecoding, AgreesWithIconv) {
  const DecodeRow& r = GetParam();
  const QByteArray body = Iconv("UTF-8", r.iconvName, QByteArray(r.sample));
  // An empty body means iconv produced nothing; going on would compare two empty texts.
  ASSERT_FALSE(body.isEmpty());
  TTextResourceElement e(1);
  // Without a declared charset no content type is set at all, which leaves the choice to the mark
  // or to detection.
  if (*r.charset) e.SetContentType(QStringLiteral("text/plain; charset=") + QString::fromLatin1(r.charset));
  ASSERT_TRUE(e.CopyFromBuffer(r.mark + body));
  ASSERT_TRUE(e.DecodeText());
  EXPECT_EQ(e.TextString(), QString::fromUtf8(Iconv(r.iconvName, "UTF-8", body)));
  EXPECT_EQ(e.BOMType(), r.bomType);
  // The mark is measured even when the declared charset decides the code page, since its bytes
  // must be skipped in either case.
  EXPECT_EQ(e.BOMLength(), r.mark.size());
  EXPECT_EQ(e.CodePage(), r.codePage);
  // The raw buffer keeps the mark; only the decoded text leaves it out.
  EXPECT_EQ(e.BufferSize(), r.mark.size() + body.size());
  EXPECT_TRUE(e.GetInfoString().contains(QStringLiteral(", BOM:") + BOMTypeName(r.bomType)));
}

const QByteArray kNoMark;
const QByteArray kUTF8Mark("\xEF\xBB\xBF", 3);
const QByteArray kUTF16BEMark("\xFE\xFF", 2);
const QByteArray kUTF16LEMark("\xFF\xFE", 2);
// The length has to be given: read as a C string this would end at the first zero byte and leave
// FF FE, which is the UTF-16 LE mark.
const QByteArray kUTF32LEMark("\xFF\xFE\x00\x00", 4);
const QByteArray kUTF32BEMark("\x00\x00\xFE\xFF", 4);
// This mark consists of four printable ASCII characters, so it can't be told from ordinary text by
// its byte values alone.
const QByteArray kUTF7Mark("+/v8", 4);
const QByteArray kGB18030Mark("\x84\x31\x95\x33", 4);
constexpr const char* kText = "Grüße, café – 中文 ✓ <tag> a+b";
// Holds only characters that Windows-1252 has. kText would not do for those rows, as iconv can't
// encode its Chinese characters there.
constexpr const char* kLatin = "Grüße, café – “quoted” €5";

// The last row sets mark and declaration against each other: code page 1252 wins, yet the type is
// still UTF-8 and three bytes are skipped. The names become parts of test names, so they may hold
// only letters, digits and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextDecoding,
    testing::Values(DecodeRow{"MarkUTF8", "UTF-8", kUTF8Mark, "", kText, BOM_UTF_8, 65001},
                    DecodeRow{"MarkUTF16BE", "UTF-16BE", kUTF16BEMark, "", kText, BOM_UTF_16_BE, 1201},
                    DecodeRow{"MarkUTF16LE", "UTF-16LE", kUTF16LEMark, "", kText, BOM_UTF_16_LE, 1200},
                    DecodeRow{"MarkUTF32LE", "UTF-32LE", kUTF32LEMark, "", kText, BOM_UTF_32_LE, 12000},
                    DecodeRow{"MarkUTF32BE", "UTF-32BE", kUTF32BEMark, "", kText, BOM_UTF_32_BE, 12001},
                    DecodeRow{"MarkUTF7", "UTF-7", kUTF7Mark, "", kText, BOM_UTF_7, 65000},
                    DecodeRow{"MarkGB18030", "GB18030", kGB18030Mark, "", kText, BOM_GB_18030, 54936},
                    DecodeRow{"DeclaredWindows1252", "WINDOWS-1252", kNoMark, "windows-1252", kLatin, BOM_NONE, 1252},
                    DecodeRow{"DeclaredGB18030", "GB18030", kNoMark, "gb18030", kText, BOM_NONE, 54936},
                    DecodeRow{"DeclaredUTF7", "UTF-7", kNoMark, "utf-7", kText, BOM_NONE, 65000},
                    DecodeRow{"DetectedUTF8", "UTF-8", kNoMark, "", kText, BOM_NONE, 65001},
                    DecodeRow{"DeclaredWinsOverMarkButMarkSkipped", "WINDOWS-1252", kUTF8Mark, "windows-1252", kLatin,
                              BOM_UTF_8, 1252}),
    [](const testing::TestParamInfo<DecodeRow>& i) { return std::string(i.param.name); });

// A plain TEST_F on a parameterised fixture runs once and has no parameter, so GetParam must not
// be called in here.
TEST_F(TextDecoding, EdgeCases) {
  {  // ASCII only: no detection, the platform's default decodes it
    TTextResourceElement e(1);
    e.CopyFromBuffer("plain ascii");
    ASSERT_TRUE(e.DecodeText());
    EXPECT_EQ(e.TextString(), QStringLiteral("plain ascii"));
    // ASCII bytes are valid UTF-8 as well, but the page is not reported as 65001 the way detected
    // UTF-8 is.
    EXPECT_EQ(e.CodePage(), 0xFFFF);
  }
  {  // too short for mark detection; the UTF-8 scan takes it
    TTextResourceElement e(1);
    e.CopyFromBuffer(kUTF8Mark);
    ASSERT_TRUE(e.DecodeText());
    EXPECT_EQ(e.BOMType(), BOM_NONE);
    // As the three bytes were not taken for a mark, they decode to the character U+FEFF and stay
    // in the text.
    EXPECT_EQ(e.TextString(), QString(QChar(0xFEFF)));
  }
  {  // a zero byte cuts a multi-byte conversion
    TTextResourceElement e(1);
    // Ten bytes: five for "café" in UTF-8, the zero, and four for "tail". The explicit length
    // carries the part after the zero into the buffer, so it is the decoder that cuts it.
    e.CopyFromBuffer(QByteArray("caf\xC3\xA9\0tail", 10));
    ASSERT_TRUE(e.DecodeText());
    EXPECT_EQ(e.TextString(), QStringLiteral("café"));
  }
  {  // FF FE 41 00 is UTF-16 LE, not UTF-32
    // Both little-endian marks begin with FF FE; only two zero bytes after them would make it
    // UTF-32, and here 41 00 follows.
    EXPECT_EQ(DetectByteOrderMark(QByteArray("\xFF\xFE\x41\x00", 4)).Type, BOM_UTF_16_LE);
    EXPECT_EQ(BOMTypeName(12), QStringLiteral("UNKNOWN"));
  }
  {  // stopping, empty data and already-decoded text
    TTextResourceElement e(1);
    // Nothing was copied in yet, so there is nothing to decode and the call reports failure.
    EXPECT_FALSE(e.DecodeText());
    e.CopyFromBuffer(QByteArray("x", 1));
    e.SetStopping(true);
    EXPECT_FALSE(e.DecodeText());
    TTextResourceElement d(2);
    const QString text = QStringLiteral("déjà");
    // The size is in bytes, two for each UTF-16 unit, so the four characters take eight bytes.
    // AlreadyDecoded makes the element take them over as they are, under code page 1200.
    d.CopyFromBuffer(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    d.AlreadyDecoded = true;
    ASSERT_TRUE(d.DecodeText());
    EXPECT_EQ(d.TextString(), text);
    EXPECT_EQ(d.CodePage(), 1200);
  }
  {  // an owner changes the code page and decodes again
    TTextResourceElement e(1);
    // The lone E9 is not valid UTF-8, but the pair C3 A9 is enough for detection to settle on
    // 65001. Read as 1252, the same bytes give é for E9 and the two characters Ã© for the pair.
    e.CopyFromBuffer(QByteArray("caf\xE9 \xC3\xA9", 7));
    ASSERT_TRUE(e.DecodeText());
    EXPECT_EQ(e.CodePage(), 65001);
    e.SetCodePage(1252);
    // Decoding again starts from the raw bytes, so the first decoding must have left the buffer
    // intact.
    ASSERT_TRUE(e.ReDecodeText());
    EXPECT_EQ(e.TextString(), QStringLiteral("café Ã©"));
  }
}

}  // namespace

#include "platform/win/Messages.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "resources/elements/uTaskManagerChildThread.h"

namespace {

// A document that records what it is told. Its number 4 and tick count 5 reappear in the
// expectations below.
class TextDocument : public IResourceDocument {
 public:
  qint32 DocID() const override { return 4; }
  qint32 PageID() const override { return 1; }
  win::DWORD EngineThreadID() const override { return 0; }
  bool IsReloading() const override { return false; }
  quint32 LastTickCount() const override { return 5; }
  void AddText(qint32 aResourceID) override { added.push_back(aResourceID); }
  void SetCompletedText(qint32 aResourceID, bool aError) override { completed.push_back({aResourceID, aError}); }
  bool RecursiveParentURI(const QString&) const override { return false; }
  std::vector<qint32> added;
  std::vector<std::pair<qint32, bool>> completed;
};

// Takes over the list setup under a suite name of its own; its tests use no parameter.
class TextProcessing : public TextDecoding {};

TEST_F(TextProcessing, PlainTextBecomesAPageAndOwnersHear) {
  CreateMimeTypeLists();
  TTextResourceElement e(0x1234567);
  TextDocument doc;
  win::MSG msg;
  // Under Win32 rules a thread has no message queue until it first asks for messages, and posting
  // to it fails before that. This peek removes nothing and only makes sure the queue exists.
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  // An idle element takes the document as an owner and announces itself through AddText, which
  // tells the document to expect a completion.
  ASSERT_EQ(e.CheckDownloadStatus(&doc), RES_STATUS_IDLE);
  EXPECT_EQ(doc.added, std::vector<qint32>{0x1234567});
  e.AddThreadID(win::GetCurrentThreadId(), 77, 3);
  e.SetContentType(QStringLiteral("text/plain; charset=utf-8"));
  e.CopyFromBuffer(QByteArray("a < b\r\nnext"));
  // Set by hand, because no task thread is there to move the element on before it is processed.
  e.SetStatus(RES_STATUS_PROCESSING);
  e.ProcessElement();
  EXPECT_EQ(e.Status(), RES_STATUS_OK);
  EXPECT_TRUE(e.HasContents);
  EXPECT_TRUE(e.Modified());
  // The plain text is wrapped in a page, so the type changes with it.
  EXPECT_EQ(e.ContentType(), QStringLiteral("text/html"));
  EXPECT_TRUE(e.TextString().startsWith(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" ")));
  // The text is escaped, and its line break is kept as it is because pre-wrap lets the browser
  // show it.
  EXPECT_TRUE(e.TextString().contains(QStringLiteral("<span style=\"white-space:pre-wrap\">a &lt; b\r\nnext</span>")))
      << e.TextString().toStdString();
  EXPECT_EQ(e.GetTickCount(4), 5u);
  ASSERT_EQ(doc.completed.size(), 1u);
  EXPECT_EQ(doc.completed[0], (std::pair<qint32, bool>{0x1234567, false}));
  ASSERT_TRUE(win::PeekMessage(msg, 0, RESOURCE_FINISHED_JOB_MSG, RESOURCE_FINISHED_JOB_MSG, win::PM_REMOVE));
  // The document heard the full ID, but the message has room for only 24 bits: 0x1234567 becomes
  // 0x234567 under job type 3.
  EXPECT_EQ(msg.wParam, (win::WPARAM{3} << 24) | 0x234567);
  EXPECT_EQ(msg.lParam, 77);
}

// The blocks share one document, so the counts of completions carry over from one block to the
// next.
TEST_F(TextProcessing, FailuresStoppingAndRestart) {
  TextDocument doc;
  {  // a style sheet that decodes to nothing fails
    TTextResourceElement e(1);
    e.AddDocument(&doc);
    e.SetContentType(QStringLiteral("text/css"));
    e.ProcessElement();
    EXPECT_EQ(e.Status(), RES_STATUS_PROCESSING_ERROR);
    EXPECT_FALSE(e.HasContents);
    ASSERT_EQ(doc.completed.size(), 1u);
    EXPECT_TRUE(doc.completed[0].second);
  }
  {  // a stopping element tells nobody
    TTextResourceElement e(2);
    e.AddDocument(&doc);
    e.SetStopping(true);
    e.OwnerSetCompleted();
    // Still the one completion from the style sheet above.
    EXPECT_EQ(doc.completed.size(), 1u);
  }
  {  // finished: nothing; stopped: pending again with the document, no AddText
    TTextResourceElement done(3), stopped(4);
    done.SetStatus(RES_STATUS_OK);
    EXPECT_EQ(done.CheckDownloadStatus(&doc), RES_STATUS_OK);
    EXPECT_EQ(done.OwnerInfoListCount(), 0);
    stopped.SetStatus(RES_STATUS_ABORTED);
    // The call returns the status it found, while the element itself has already gone back to idle
    // for another download.
    EXPECT_EQ(stopped.CheckDownloadStatus(&doc), RES_STATUS_ABORTED);
    EXPECT_EQ(stopped.Status(), RES_STATUS_IDLE);
    EXPECT_TRUE(stopped.ExistsDocID(4));
    EXPECT_TRUE(doc.added.empty());
  }
  {  // body not read because of the content-type action: the empty page
    TTextResourceElement e(5);
    // No bytes arrived here either, but unlike the style sheet this element ends well, with the
    // empty page as its text.
    e.ThreadStatus = kThreadStatusBodyNotRead;
    e.ProcessElement();
    EXPECT_EQ(e.TextString(), TextPageEmpty());
    EXPECT_EQ(e.Status(), RES_STATUS_OK);
  }
}

// The image list of the central service object, holding at most one image.
class FakeImageManager : public ITextResourceManager {
 public:
  std::unique_ptr<TResourceElement> CreateImageResource() override { return std::make_unique<TResourceElement>(900); }
  // Takes ownership in either case. If an image is already listed, the new one is dropped and the
  // listed one returned, and aAdded tells the caller which happened. The returned pointer belongs
  // to the manager.
  TResourceElement* AddImageResource(std::unique_ptr<TResourceElement> aImage, bool& aAdded) override {
    aAdded = !listed;
    if (!listed) listed = std::move(aImage);
    return listed.get();
  }
  void DecodeAndAnimateImage(TResourceElement* aImage) override { decoded.push_back(aImage); }
  std::unique_ptr<TResourceElement> listed;
  std::vector<TResourceElement*> decoded;
};

TEST_F(TextProcessing, ImageAnswerBecomesAPageAndGoesToTheImageList) {
  CreateMimeTypeLists();
  FakeImageManager manager;
  TextDocument doc;
  // A different document number makes this a second owner; with number 4 it would be taken for the
  // first document.
  class OtherDocument : public TextDocument {
    qint32 DocID() const override { return 8; }
  } newcomer;
  // Both texts carry the same address, headers and bytes and differ only in ID and document, so
  // the second stands for a repeated download of one picture.
  const auto makeText = [&](quint32 aID, IResourceDocument* aDocument) {
    auto e = std::make_unique<TTextResourceElement>(aID);
    e->DownloadMgrObj = &manager;
    e->SetURI(QStringLiteral("http://h.example/pics/a.png?x=1&y=\"2\""));
    e->SetContentType(QStringLiteral("image/png"));
    e->CopyFromBuffer(QByteArray("\x89PNG\r\n\x1a\n", 8));
    e->SetDownloadPriority(3);
    e->ETag = QStringLiteral("e1");
    e->Age = 12;
    e->CacheControl()->SetRawValue(QStringLiteral("max-age=60"));
    e->AddDocument(aDocument);
    return e;
  };
  auto first = makeText(1, &doc);
  first->ProcessElement();
  EXPECT_EQ(first->Status(), RES_STATUS_OK);
  EXPECT_EQ(first->ContentType(), QStringLiteral("text/html"));
  // The expected address is read back from the element, so the test doesn't depend on how the URI
  // class writes the quotes.
  const QString address = first->BaseURIStr();
  QString attribute = address;
  // The ampersand has to be replaced first; otherwise the one in &quot; would be escaped again.
  attribute.replace(QStringLiteral("&"), QStringLiteral("&amp;")).replace(QStringLiteral("\""), QStringLiteral("&quot;"));
  EXPECT_EQ(first->TextString(), TextPageImage(address));
  EXPECT_TRUE(first->TextString().endsWith(QStringLiteral("<img src=\"") + attribute + QStringLiteral("\"></body></html>")))
      << first->TextString().toStdString();

  ASSERT_NE(manager.listed, nullptr);
  // Stays valid through the second download, since the manager keeps the first image.
  TResourceElement& image = *manager.listed;
  EXPECT_EQ(image.BaseURIStr(), address);
  EXPECT_EQ(image.RawData(), QByteArray("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(image.ContentType(), QStringLiteral("image/png"));
  EXPECT_EQ(image.DownloadPriority(), 3);
  EXPECT_EQ(image.ETag, QStringLiteral("e1"));
  EXPECT_EQ(image.Age, 12);
  EXPECT_EQ(image.CacheControl()->cc_Max_Age(), 60);
  EXPECT_TRUE(image.ExistsDocID(4));
  // Comparing pointers shows that the listed object was decoded, exactly once, and not some copy.
  EXPECT_EQ(manager.decoded, std::vector<TResourceElement*>{&image});

  // The same image again: the listed one gets the new documents, nothing is decoded twice.
  auto second = makeText(2, &newcomer);
  second->ProcessElement();
  EXPECT_EQ(second->Status(), RES_STATUS_OK);
  EXPECT_TRUE(image.ExistsDocID(8));
  EXPECT_EQ(image.OwnerInfoListCount(), 2);
  EXPECT_EQ(manager.decoded.size(), 1u);
}

// An image list that, while it lists, asks another thread to take the task
// thread's queue lock: the list's own lock comes before that one.
class QueueProbingImageManager : public FakeImageManager {
 public:
  explicit QueueProbingImageManager(TCriticalSectionWrapper& aQueueLock) : queueLock(aQueueLock) {}
  ~QueueProbingImageManager() override {
    // Destroying a std::thread that can still be joined ends the program, so the probe is waited
    // for here.
    if (probe.joinable()) probe.join();
  }
  TResourceElement* AddImageResource(std::unique_ptr<TResourceElement> aImage, bool& aAdded) override {
    // A Windows critical section can be entered again by the thread holding it, so only another
    // thread can find out whether it is free. This runs once per manager: assigning over a thread
    // not yet joined would end the program.
    probe = std::thread([this] {
      TCSGuard guard(&queueLock);
      queueTaken.store(true);
    });
    // If the caller does hold the queue lock, the probe blocks. Giving up after five seconds lets
    // the caller go on and release the lock, so the test fails instead of hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!queueTaken.load() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Kept apart from queueTaken, which may still turn true later, once the caller has let the
    // lock go.
    queueFreeWhileListing.store(queueTaken.load());
    TResourceElement* kept = FakeImageManager::AddImageResource(std::move(aImage), aAdded);
    // Published only after the base class has listed the image, so a non-null value seen elsewhere
    // means the listing is done.
    listedAt.store(kept);
    return kept;
  }
  void DecodeAndAnimateImage(TResourceElement* aImage) override {
    // Read before the base class records the decoding, to catch an image decoded before it got the
    // text's documents.
    ownedWhenDecoded.store(aImage->ExistsDocID(4));
    FakeImageManager::DecodeAndAnimateImage(aImage);
  }
  TCriticalSectionWrapper& queueLock;
  std::thread probe;
  // These values are written on the task thread or the probe and read by the test's thread, hence
  // the atomics.
  std::atomic<bool> queueTaken{false};
  std::atomic<bool> queueFreeWhileListing{false};
  std::atomic<bool> ownedWhenDecoded{false};
  std::atomic<TResourceElement*> listedAt{nullptr};
};

TEST_F(TextProcessing, TheTaskThreadListsAPictureOutsideItsQueueLock) {
  CreateMimeTypeLists();
  TTaskManagerChildThread thread(nullptr, 1);
  // The manager holds a reference to the thread's lock, so it is declared after the thread and
  // destroyed before it.
  QueueProbingImageManager manager(thread.ResourceListCSForTest());
  class TellingDocument : public TextDocument {
   public:
    explicit TellingDocument(QueueProbingImageManager& aManager) : FManager(aManager) {}
    void SetCompletedText(qint32 aResourceID, bool aError) override {
      listedWhenTold.store(FManager.listedAt.load() != nullptr);
      // Stored last: the test waits for this value, and by then listedWhenTold is already set.
      told.store(aResourceID);
      (void)aError;
    }
    std::atomic<bool> listedWhenTold{false};
    std::atomic<qint32> told{0};

   private:
    QueueProbingImageManager& FManager;
  } doc(manager);
  TTextResourceElement text(31);
  text.DownloadMgrObj = &manager;
  text.SetURI(QStringLiteral("http://h.example/a.png"));
  text.SetContentType(QStringLiteral("image/png"));
  text.CopyFromBuffer(QByteArray("\x89PNG\r\n\x1a\n", 8));
  text.AddDocument(&doc);
  text.SetStatus(RES_STATUS_PROCESSING);
  // Runs on each way out, a failed ASSERT included, and before the objects declared above are
  // destroyed. The thread is marked as ending first, then woken by the quit message, and finally
  // waited for.
  const auto stop = qScopeGuard([&] {
    thread.Terminate();
    win::PostThreadMessage(thread.ThreadID(), win::WM_QUIT, 0, 0);
    thread.WaitFor();
  });
  // The text is queued before the thread starts, so it has to be picked up without a later
  // wake-up.
  thread.AddResource(&text);
  thread.Start();
  ASSERT_TRUE(win::RunUntil([&] { return doc.told.load() == 31; }, 10000));
  EXPECT_TRUE(manager.queueFreeWhileListing.load());
  EXPECT_TRUE(doc.listedWhenTold.load()) << "the document hears of the page once its picture is listed";
  EXPECT_TRUE(manager.ownedWhenDecoded.load()) << "the picture has the text's documents before it is decoded";
  EXPECT_EQ(text.Status(), RES_STATUS_OK);
  EXPECT_EQ(text.TextString(), TextPageImage(text.BaseURIStr()));
}

class TextWebPanel : public IResourceWebPanel {
 public:
  win::HWND Handle() override { return 0; }
  qint32 PageID() const override { return 3; }
  win::DWORD WorkerThreadID() const override { return 0; }
  void SetResponseText(const QString&) override {}
  void SetResourceInfo(const QString& aText) override { info = aText; }
  QString info;
};

// Covers results sent to a panel, the server summary, default file names and copying. The element
// built first serves again as the source of the copy.
TEST_F(TextProcessing, ResultsServerInfoNamesAndCopies) {
  TTextResourceElement e(1);
  TextWebPanel panel;
  e.AddHTMLPanel(&panel);
  e.CopyString(QStringLiteral("<p>hi</p>"), false);
  e.SetContentType(QStringLiteral("text/html"));
  e.ProcessElement();
  // The panel is registered, but results go to it only when SaveResults is set; the next two lines
  // set it and repeat the notice.
  EXPECT_TRUE(panel.info.isEmpty());
  e.SaveResults = true;
  e.OwnerSetCompleted();
  EXPECT_EQ(panel.info, QStringLiteral("<p>hi</p>"));

  struct Row {
    THTTPProtocolVersion version;
    bool keepAlive;
    const char* expected;
  };
  // The value 7 lies outside the versions used here and must be shown as "Unknown".
  for (const Row& r : {Row{pv1_0, false, "HTTP v1.0\r\nKeepAlive : False"}, Row{pv1_1, true, "HTTP v1.1\r\nKeepAlive : True"},
                       Row{static_cast<THTTPProtocolVersion>(7), false, "Unknown\r\nKeepAlive : False"}}) {
    TTextResourceElement s(2);
    s.ServerInfo.SoftwareName = QStringLiteral("nginx");
    s.ServerInfo.ResponseText = QStringLiteral("HTTP/1.1 200 OK");
    s.ServerInfo.ProtocolVersion = r.version;
    s.ServerInfo.KeepAlive = r.keepAlive;
    s.SetCharSet(QStringLiteral("utf-8"));
    EXPECT_EQ(s.ServerInfoStr(), QStringLiteral("Server : nginx\r\nResponse : HTTP/1.1 200 OK\r\nProtocol : ") +
                                     QString::fromUtf8(r.expected) + QStringLiteral("\r\nCharset : utf-8"));
  }

  TTextResourceElement named(3), unnamed(4);
  named.SetURI(QStringLiteral("http://www.example.org/"));
  EXPECT_EQ(named.GetDefaultFileName(), QStringLiteral("www.example.org"));
  // Without an address the text kind has no host to offer and must give the same name as the base
  // class.
  EXPECT_EQ(unnamed.GetDefaultFileName(), TResourceElement(5).GetDefaultFileName());

  TTextResourceElement copy(6), failed(7), empty(8);
  ASSERT_TRUE(copy.CopyResource(&e));
  EXPECT_EQ(copy.TextString(), QStringLiteral("<p>hi</p>"));
  EXPECT_EQ(copy.BufferSize(), e.BufferSize());
  // Set to true beforehand, so the check below proves that a failed copy clears the flag.
  failed.HasContents = true;
  EXPECT_FALSE(failed.CopyResource(&empty));  // the source has no contents
  EXPECT_FALSE(failed.HasContents);
  EXPECT_TRUE(failed.TextString().isEmpty());
}

}  // namespace
