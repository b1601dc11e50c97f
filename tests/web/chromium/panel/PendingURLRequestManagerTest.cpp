// The tab's own fetches through its queue, against the scripted runtime's responses:
// requests are made and reported on the runtime's UI thread as the tab's URL-request
// component raises them; the consumer plays the tab's worker thread.
#include <gtest/gtest.h>

#include <QStringList>
#include <limits>
#include <mutex>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "web/chromium/uPendingURLRequestManager.h"

namespace {

const char* const CStores = QUILL_SCENARIO_DIR "/stores.json";
const QString CData = QStringLiteral("https://www.example.test/data.txt");  // "Hello, " + "Quillmere"
const QString CBroken = QStringLiteral("https://www.example.test/broken");  // fails without a byte
const QString CPage = QStringLiteral("https://www.example.test/page.html");
const QString CFirst = QStringLiteral("https://www.example.test/");

// The worker thread as the queue sees it: what it was handed.
class TRecordingConsumer final : public IPendingResourceConsumer {
 public:
  bool CopyFromStream(const QByteArray& aStream, const QString& aURL, const QString& aCurrentDocURI,
                      const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType, qint32 aDocID) override {
    // The hand-over comes on the runtime's thread while the test reads from its own, hence the
    // lock here and the copy that Copies() returns.
    const std::lock_guard lock(FLock);
    // All four strings go in through one arg() call, so a marker inside one of them is not filled
    // with another; the numbers then take %5 to %7.
    FCopies << QStringLiteral("%1 %2 %3 %4 id %5 type %6 doc %7")
                   .arg(QString::fromUtf8(aStream), aURL, aCurrentDocURI, aInitialDocURI)
                   .arg(aRequestID)
                   .arg(aRequestType)
                   .arg(aDocID);
    // An empty stream is refused only after it has been recorded, so an unexpected hand-over
    // without bytes would still show up in Copies().
    return !aStream.isEmpty();
  }
  [[nodiscard]] QStringList Copies() const {
    const std::lock_guard lock(FLock);
    return FCopies;
  }

 private:
  mutable std::mutex FLock;  // guards FCopies
  QStringList FCopies;
};

// A queue whose next request id the test chooses.
class TQueueFrom final : public TPendingURLRequestManager {
 public:
  // The first item queued gets the id after aLastID: a start of 2147483646 gives it 2147483647.
  explicit TQueueFrom(qint32 aLastID) { FIDGen = aLastID; }
};

// The tab's side of the component, as the tab wires it: what each event answered,
// and the headers of the requests the runtime saw.
struct TWiredTab {
  // The handlers keep this object and the consumer pointer, so both must stay alive for as long as
  // the component can raise events.
  TWiredTab(TCEFUrlRequestClientComponent& aComponent, TPendingURLRequestManager& aQueue,
            IPendingResourceConsumer* aConsumer)
      : Queue(aQueue) {
    aComponent.OnCreateURLRequest = [this](TCEFUrlRequestClientComponent& aSender) {
      // One event starts everything queued so far, so two AddItem calls need only a single
      // AddURLRequest.
      Queue.CreateAllPendingRequests(aSender.Client(), nullptr);
      // The cancel runs in the same event as the creation, on the thread that also reports data,
      // so no byte can come in between.
      if (CancelAtOnce) Note(QStringLiteral("cancel %1").arg(Queue.CancelAllRequests()));
    };
    aComponent.OnDownloadData = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest,
                                       const void* aData, std::uint64_t aLength) {
      Note(QStringLiteral("data %1").arg(Queue.AddData(aRequest, aData, aLength)));
    };
    aComponent.OnRequestComplete = [this, aConsumer](TCEFUrlRequestClientComponent&,
                                                     const TRefPtr<ICefUrlRequest>& aRequest) {
      const TRefPtr<ICefRequest> request = aRequest->GetRequest();
      Note(QStringLiteral("complete %1").arg(Queue.RequestComplete(aRequest, aConsumer)));
      // One more byte after the completion: the queue must refuse it, which gives "late data 0"
      // after a normal completion and a cancelled one alike.
      Note(QStringLiteral("late data %1").arg(Queue.AddData(aRequest, "x", 1)));
      // Note() locks the same non-recursive mutex, so it is taken here only after the last Note()
      // call; earlier, one thread would lock it twice.
      const std::lock_guard lock(Lock);
      XRequestIDs << request->GetHeaderByName(QStringLiteral("X-Request-ID"));
      UserAgents << request->GetHeaderByName(QStringLiteral("User-Agent"));
      Flags << request->GetFlags();
    };
  }
  void Note(const QString& aLine) {
    const std::lock_guard lock(Lock);
    Lines << aLine;
  }
  [[nodiscard]] int Completed() const {
    const std::lock_guard lock(Lock);
    // Counts completions whatever the queue answered: "complete 0" matches as well as "complete
    // 1", and the cancel test waits for the former.
    return int(Lines.filter(QStringLiteral("complete")).size());
  }

  TPendingURLRequestManager& Queue;
  // Set it before AddURLRequest: the creation event reads it on the runtime's thread without
  // taking the lock.
  bool CancelAtOnce = false;
  mutable std::mutex Lock;  // guards the lists below
  QStringList Lines;
  QStringList XRequestIDs;
  QStringList UserAgents;
  QList<int> Flags;
};

class PendingURLRequestManager : public TCefComponentFixture {
 protected:
  void SetUp() override {
    TCefComponentFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // scripted responses.
    ASSERT_TRUE(LoadScenario(CStores));
  }
};

TEST_F(PendingURLRequestManager, ItemsQueuedTogetherGetConsecutiveIdsAndTheirBytesReachTheConsumer) {
  TCEFUrlRequestClientComponent component;
  TPendingURLRequestManager queue;
  TRecordingConsumer consumer;
  TWiredTab tab(component, queue, &consumer);
  // The two items differ in address, type and user agent but share document 7, so a mix-up between
  // them shows in the consumer's line or in the headers.
  ASSERT_TRUE(queue.AddItem(CData, CPage, CFirst, QStringLiteral("QuillTest/1.0"), 7, PENDING_REQUEST_FAVICON));
  ASSERT_TRUE(queue.AddItem(CBroken, CPage, CFirst, QString(), 7, PENDING_REQUEST_BIG_FAVICON));
  EXPECT_TRUE(queue.HasPendingItems());
  component.AddURLRequest();
  ASSERT_TRUE(WaitUntil([&] { return tab.Completed() == 2; }));

  EXPECT_EQ(consumer.Copies(),
            QStringList({"Hello, Quillmere " + CData + " " + CPage + " " + CFirst + " id 1 type 1 doc 7"}))
      << "the first queued item gets id 1; the failed one brought nothing to hand over";
  // The two requests run side by side: their reports may interleave.
  QStringList lines = tab.Lines;
  lines.sort();
  // Both "data 1" lines belong to CData, whose body comes in two pieces. CBroken adds none, yet
  // its completion is answered with 1 too.
  EXPECT_EQ(lines, QStringList({"complete 1", "complete 1", "data 1", "data 1", "late data 0", "late data 0"}));
  ASSERT_EQ(tab.XRequestIDs.size(), 2);
  EXPECT_NE(tab.XRequestIDs[0], tab.XRequestIDs[1]);
  for (const QString& id : tab.XRequestIDs) EXPECT_EQ(id.size(), 38) << qPrintable(id);
  QStringList agents = tab.UserAgents;
  agents.sort();
  // The item queued without a user agent leaves the header empty; it does not pick up the other
  // item's.
  EXPECT_EQ(agents, QStringList({"", "QuillTest/1.0"}));
  EXPECT_EQ(tab.Flags, QList<int>({UR_FLAG_ALLOW_STORED_CREDENTIALS, UR_FLAG_ALLOW_STORED_CREDENTIALS}));

  // The empty completion was dropped at once; the other waits for the tab's removal.
  EXPECT_EQ(queue.Count(), 1);
  EXPECT_FALSE(queue.HasPendingItems());
  EXPECT_FALSE(queue.HasWorkingItems());
  // The document id comes first and the request id second, and both must match: (8, 1) finds
  // nothing, (7, 1) finds the finished item.
  queue.RemoveItem(8, 1);
  EXPECT_EQ(queue.Count(), 1) << "another document's pair";
  queue.RemoveItem(7, 1);
  EXPECT_EQ(queue.Count(), 0);
}

TEST_F(PendingURLRequestManager, RequestIdsWrapFromTheLargestToOne) {
  TCEFUrlRequestClientComponent component;
  // The generator starts one below the limit: the first item gets 2147483647, and the second gets
  // 1 where a plain increment would overflow. Neither 0 nor a negative id is handed out.
  TQueueFrom queue(std::numeric_limits<qint32>::max() - 1);
  TRecordingConsumer consumer;
  TWiredTab tab(component, queue, &consumer);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(queue.AddItem(CData, CPage, CPage, QString(), 3, PENDING_REQUEST_FAVICON));
  component.AddURLRequest();
  ASSERT_TRUE(WaitUntil([&] { return tab.Completed() == 2; }));
  QStringList copies = consumer.Copies();
  // The completions may come in either order. Sorted as text, "id 1" stands before "id
  // 2147483647", because the lines are equal up to the id.
  copies.sort();
  const QString tail = " " + CData + " " + CPage + " " + CPage;
  EXPECT_EQ(copies, QStringList({"Hello, Quillmere" + tail + " id 1 type 1 doc 3",
                                 "Hello, Quillmere" + tail + " id 2147483647 type 1 doc 3"}));
}

TEST_F(PendingURLRequestManager, ACancelledRequestKeepsNoBytesCompletesNothingAndStaysQueued) {
  TCEFUrlRequestClientComponent component;
  TPendingURLRequestManager queue;
  TRecordingConsumer consumer;
  TWiredTab tab(component, queue, &consumer);
  tab.CancelAtOnce = true;
  ASSERT_TRUE(queue.AddItem(CData, CPage, CPage, QString(), 1, PENDING_REQUEST_FAVICON));
  component.AddURLRequest();
  ASSERT_TRUE(WaitUntil([&] { return tab.Completed() == 1; }));
  // There is no "data" line at all, and the completion is answered with 0, so the consumer is not
  // called.
  EXPECT_EQ(tab.Lines, QStringList({"cancel 1", "complete 0", "late data 0"}))
      << "the runtime reports the cancelled request complete; the queue had stopped waiting for it";
  EXPECT_TRUE(consumer.Copies().isEmpty());
  EXPECT_TRUE(queue.HasWorkingItems()) << "a cancelled item counts as working until it goes with the queue";
  // Document 1 and request 1 do match the item; it stays because cancelling did not make it a
  // finished one.
  queue.RemoveItem(1, 1);
  EXPECT_EQ(queue.Count(), 1) << "only a finished item is removed";
  EXPECT_FALSE(queue.CancelAllRequests()) << "nothing is running any more";
}

TEST_F(PendingURLRequestManager, TheMediaPlayerTakesACopyOfTheBytesAndTheDocumentId) {
  TCEFUrlRequestClientComponent component;
  TPendingURLRequestManager queue;
  std::mutex lock;  // guards the two results below
  QStringList results;
  // Text that is there beforehand tells replacing from appending: the result must be the fetched
  // bytes alone.
  QByteArray stream = "old contents";
  component.OnCreateURLRequest = [&](TCEFUrlRequestClientComponent& aSender) {
    queue.CreateAllPendingRequests(aSender.Client(), nullptr);
  };
  component.OnDownloadData = [&](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest,
                                 const void* aData, std::uint64_t aLength) {
    (void)queue.AddData(aRequest, aData, aLength);
  };
  component.OnRequestComplete = [&](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest) {
    // -1 is no document id used here, so it shows whether the queue wrote one: 5 after the fetch
    // with bytes, still -1 after the one without.
    qint32 docID = -1;
    // Without a stream to fill, the call must answer false and leave the item as it is, or the
    // next call would have nothing to take.
    const bool none = queue.RequestComplete(aRequest, nullptr, docID);
    const bool taken = queue.RequestComplete(aRequest, &stream, docID);
    const std::lock_guard guard(lock);
    results << QStringLiteral("%1 %2 doc %3 %4").arg(none).arg(taken).arg(docID).arg(QString::fromUtf8(stream));
  };
  // A media address may be anything the player plays.
  ASSERT_TRUE(queue.AddItem(CData, CData, CData, QString(), 5, PENDING_REQUEST_MEDIA));
  component.AddURLRequest();
  ASSERT_TRUE(WaitUntil([&] {
    const std::lock_guard guard(lock);
    return results.size() == 1;
  }));
  // Queued only after the first result is in, so the stream already holds "Hello, Quillmere" and
  // any change made by the empty fetch would be seen. The first item is still in the queue and
  // must not be fetched again.
  ASSERT_TRUE(queue.AddItem(CBroken, CBroken, CBroken, QString(), 6, PENDING_REQUEST_MEDIA));
  component.AddURLRequest();
  ASSERT_TRUE(WaitUntil([&] {
    const std::lock_guard guard(lock);
    return results.size() == 2;
  }));
  EXPECT_EQ(results, QStringList({"0 1 doc 5 Hello, Quillmere", "0 0 doc -1 Hello, Quillmere"}))
      << "without bytes the item completes, the stream and the id stay as they were";
  EXPECT_EQ(queue.Count(), 2) << "the player never removes its items";
}

// AddItem alone decides here, so the test needs no runtime. The scheme is compared without regard
// to case, an address without a scheme is refused for an icon, and the media type takes even a
// file address.
TEST(PendingURLRequestManagerIcons, IconsComeOnlyFromWebOrDataAddresses) {
  struct TCase {
    const char* address;
    qint32 type;
    bool queued;
  };
  const TCase cases[] = {
      {"https://www.example.test/favicon.ico", PENDING_REQUEST_FAVICON, true},
      {"HTTP://www.example.test/icon.png", PENDING_REQUEST_BIG_FAVICON, true},
      {"data:image/png;base64,iVBORw0KGgo=", PENDING_REQUEST_FAVICON, true},
      {"file:///etc/passwd", PENDING_REQUEST_FAVICON, false},
      {"javascript:alert(1)", PENDING_REQUEST_FAVICON, false},
      {"ftp://www.example.test/favicon.ico", PENDING_REQUEST_BIG_FAVICON, false},
      {"chrome://settings", PENDING_REQUEST_BIG_FAVICON, false},
      {"/favicon.ico", PENDING_REQUEST_FAVICON, false},
      {"file:///home/user/song.ogg", PENDING_REQUEST_MEDIA, true},
  };
  TPendingURLRequestManager queue;
  int queued = 0;
  for (const TCase& c : cases) {
    EXPECT_EQ(queue.AddItem(QString::fromUtf8(c.address), QString(), QString(), QString(), 1, c.type), c.queued)
        << c.address;
    queued += c.queued ? 1 : 0;
  }
  // Four of the nine cases are accepted, so the count must be 4: a refused address leaves no entry
  // behind.
  EXPECT_EQ(queue.Count(), queued);
  EXPECT_TRUE(queue.HasPendingItems());
}

}  // namespace
