/*
 * Exercises TResourceListItem, the queue entry that stands between a fetch thread and a resource
 * element. Most tests build an element, wrap it in an entry, call one hand-over or getter, and
 * then check the element, the entry's own status and the counters of a fake manager. Hand-overs
 * carry results from the fetch into the element and can queue it for processing; getters copy
 * request data out through reference arguments. Tests that work with addresses and content types
 * first create the global MIME and lookup tables. Stopping or removing an entry cuts it off from
 * its element, which several tests check by output values that must stay as they were.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/uBrowserRecords.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uMyHashedString.h"
#include "resources/elements/uJSONResourceElement.h"
#include "resources/elements/uMultipartFormData.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"
#include "resources/elements/uResourceListItem.h"
#include "resources/elements/uResourceManagerLink.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// Guards the order vectors rather than one element, because several recording elements can be
// given the same vector.
std::mutex gOrderLock;

// An element whose processing only records that it ran; as an image it counts
// the starts of its animation.
class RecordingElement : public TResourceElement, public IImageResourceKind {
 public:
  // The vector is borrowed, so it must outlive the element. The priority is set here, before an
  // entry can be built on the element, because an entry takes its priority at creation.
  RecordingElement(quint32 aID, quint8 aPriority, std::vector<qint32>* aOrder) : TResourceElement(aID), order(aOrder) {
    SetDownloadPriority(aPriority);
  }
  void ProcessElement() override {
    std::lock_guard<std::mutex> lock(gOrderLock);
    order->push_back(ID());
    // The status changes after the ID is recorded and while the lock is still held, so another
    // recording element cannot add its ID between the two steps.
    SetStatus(RES_STATUS_OK);
  }
  void OwnerSetCompleted() override { ++completed; }
  void OwnerSendStatus(qint32 aStatus) override { lastStatus = aStatus; }
  // The kept-copy tests set this flag to choose between reusing an old copy as it is and
  // processing it again.
  bool IsStyle() const override { return style; }
  void StartAnimation() override { ++animations; }
  void SetIsBackground(bool) override {}
  std::vector<qint32>* order;
  int animations = 0;
  int completed = 0;
  // Starts at -1 so that a status that arrives can be told from none having been sent.
  qint32 lastStatus = -1;
  bool style = false;
};

// CheckStatus is a test and a change in one: it tries to claim the entry and reports whether it
// did. Statuses 0, 1, 2 and 4 can be claimed and become LIST_STATUS_CLAIMED, while 3 and 5 are
// refused and stay. The old status survives a claim only as a retry flag: 1 leaves RetryCompr set
// and 2 leaves RetryTimeout set.
TEST(ResourceListItem, ClaimRules) {
  struct Row {
    quint8 status;
    bool claimed;
    bool retryCompr, retryTimeout;
  };
  for (const Row& r : {Row{0, true, false, false}, Row{1, true, true, false}, Row{2, true, false, true},
                       Row{3, false, false, false}, Row{4, true, false, false}, Row{5, false, false, false}}) {
    // A new element and entry for each row keep the retry flags of one row from showing up in the
    // next.
    TResourceElement e(1);
    TResourceListItem item(&e, 1);
    item.SetStatus(r.status);
    EXPECT_EQ(item.CheckStatus(), r.claimed) << int(r.status);
    // This has to be read after CheckStatus, which may have changed it. For example, a row with
    // status 1 must now read as claimed, but a row with status 5 must still read 5.
    EXPECT_EQ(item.Status(), r.claimed ? LIST_STATUS_CLAIMED : r.status) << int(r.status);
    EXPECT_EQ(item.RetryCompr(), r.retryCompr);
    EXPECT_EQ(item.RetryTimeout(), r.retryTimeout);
  }
}

// Stands in for the resource manager by counting calls instead of queuing or storing. The tasks
// count tells whether a hand-over asked for the element to be processed, and the stored count
// whether it was offered to the cache database.
class CountingManager : public IResourceManagerLink {
 public:
  void AddResourceTask(TResourceElement*) override { ++tasks; }
  void DMWT_SendPendingResources() override { ++pending; }
  qint64 MaxDatabaseSize() const override { return databaseSize; }
  void StoreResourceElement(TResourceElement*) override { ++stored; }
  // Atomic because the stress test passes this manager to a hand-over that runs on a second
  // thread.
  std::atomic<int> tasks{0}, pending{0}, stored{0};
  // Zero unless a test sets it; the HTTP test raises it to 1000 before it expects an element to be
  // stored.
  qint64 databaseSize = 0;
};

// Runs the same kinds of call before and after SetStopping. Before it, they reach the element;
// after it, the element stays as it was, but the entry still moves to its final list status so
// that it does not remain claimed.
TEST(ResourceListItem, HandOversReachTheElementOnlyWhileNotStopping) {
  std::vector<qint32> order;
  CountingManager manager;
  RecordingElement e(7, 2, &order);
  TResourceListItem item(&e, 1);
  // The overload with a text is the failure path: the text becomes the element's ResponseText and
  // the owner is told of completion at once, without a manager.
  item.SetResourceInfo(QStringLiteral("404 Not Found"), RES_STATUS_DOWNLOAD_ERROR, LIST_STATUS_FINISHED);
  EXPECT_EQ(e.ResponseText, QStringLiteral("404 Not Found"));
  EXPECT_EQ(e.Status(), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(e.completed, 1);
  // The overload with a manager sets a status and queues the element. Here that gives exactly one
  // task.
  item.SetResourceInfo(&manager, RES_STATUS_PROCESSING, LIST_STATUS_FINISHED);
  EXPECT_EQ(manager.tasks.load(), 1);
  item.SendResourceStatus(42);
  EXPECT_EQ(e.lastStatus, 42);
  qint32 type = -1;
  EXPECT_TRUE(item.GetCurrentResourceType(type));
  EXPECT_EQ(type, 0);

  item.SetStopping(true);
  // The entry is already finished from the calls above, so it is put back to claimed. Otherwise
  // the later check for LIST_STATUS_FINISHED would pass even if the late hand-over did nothing.
  item.SetStatus(LIST_STATUS_CLAIMED);
  item.SetResourceInfo(QStringLiteral("late"), RES_STATUS_DOWNLOAD_ERROR, LIST_STATUS_FINISHED);
  EXPECT_EQ(e.ResponseText, QStringLiteral("404 Not Found"));
  EXPECT_EQ(e.completed, 1);
  EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
  item.SetStatus(LIST_STATUS_CLAIMED);
  TPictureToList picture;
  // ProcessResource on a stopping entry must skip ProcessElement, which would have added ID 7 to
  // the order vector, and still finish the entry.
  item.ProcessResource(picture);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
  // The real type of this element is 0, so -1 shows that a refused getter did not write its
  // output.
  qint32 untouched = -1;
  EXPECT_FALSE(item.GetCurrentResourceType(untouched));
  EXPECT_EQ(untouched, -1);
}

// The fetch thread's two paths that meet: the stop of an element (link lock first
// on the element's side, then the queue lock) and the hand-over that sends the
// element back to the dispatcher (queue lock, entry, then the link cleared without
// the link lock).
class QueueFetchThread : public IResourceFetchThread {
 public:
  win::DWORD ThreadID() const override { return 1; }
  // Called from the element's side during StopThreadUsage. The entry is marked as stopping before
  // the element is stopped, both under the queue lock, so a hand-over that gets the lock
  // afterwards no longer changes the element.
  void StopResourceDownload(TResourceElement* aElement, bool aSoftStop) override {
    TCSGuard guard(&queueLock);
    entry->SetStopping(true);
    aElement->StopDownload(aSoftStop);
  }
  void StopDownload(qint32, bool) override {}
  void RemoveResource(qint32) override {}
  // Takes the same queue lock as the stop, so the two run one after the other in either order and
  // cannot mix inside the entry.
  void RedirectHandOver(IResourceManagerLink* aManager) {
    TCSGuard guard(&queueLock);
    entry->SetResourceInfo(aManager, RES_STATUS_IDLE, LIST_STATUS_FINISHED);
  }
  TCriticalSectionWrapper queueLock;
  // Borrowed and used without a null check, so it must be set before either thread starts.
  TResourceListItem* entry = nullptr;
};

// Races the two paths for one second with new objects each round. If the stop wins, the hand-over
// finds the entry stopping and only finishes it. If the hand-over wins, the element is back at
// idle when the stop comes. Both orders must end in the same state, and two locks taken in
// opposite orders would show up as a join that does not return.
TEST(ResourceListItem, StopAgainstRedirectHandOverStress) {
  CountingManager manager;
  const auto start = std::chrono::steady_clock::now();
  int rounds = 0;
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1000)) {
    TResourceElement e(1);
    QueueFetchThread fetch;
    TResourceListItem item(&e, 1);
    fetch.entry = &item;
    e.SetStatus(RES_STATUS_LOADING);
    // The status and the downloader link are set before the threads start, because the stop finds
    // its way to the fetch thread through this link.
    e.SetDownloaderThread(&fetch);
    std::thread stopper([&] { e.StopThreadUsage(false); });
    std::thread redirect([&] { fetch.RedirectHandOver(&manager); });
    // Both threads hold references to objects of this round, so they must have ended before the
    // checks read those objects and before the scope destroys them.
    stopper.join();
    redirect.join();
    EXPECT_EQ(e.DownloaderThread(), nullptr);
    // Whichever came first, the element ends stopped and the entry purgeable.
    EXPECT_EQ(e.Status(), RES_STATUS_ABORTED);
    EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
    ++rounds;
  }
  // Makes sure that the second was enough for a number of races; with only a few rounds the checks
  // above would say little about the order of the two threads.
  EXPECT_GT(rounds, 10);
}

class ParentDocument : public IResourceDocument {
 public:
  qint32 DocID() const override { return 1; }
  qint32 PageID() const override { return 1; }
  win::DWORD EngineThreadID() const override { return 0; }
  bool IsReloading() const override { return false; }
  quint32 LastTickCount() const override { return 0; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString& aURI) const override { return aURI == QStringLiteral("http://h.example/top"); }
};

// IncResourceRedirectCount decides whether a redirect may be followed and counts it only if so.
// The test covers its three grounds for refusal: too many redirects, a loop back to a parent
// document, and a scheme that is not http or https.
TEST(ResourceListItem, RedirectLimitLoopsAndSchemes) {
  CreateMimeTypeLists();
  // The directory is not meant to exist, so the lookup lists are created without depending on data
  // files of the machine that runs the test.
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  TResourceElement e(1);
  e.SetURI(QStringLiteral("http://h.example/start"));
  TResourceListItem item(&e, 1);
  // Each target is a different relative path, so the refusal that follows comes from the count and
  // not from an address seen before. Relative targets need the address set above as their base.
  for (int i = 1; i <= kMaxRedirects; ++i) EXPECT_TRUE(item.IncResourceRedirectCount(QStringLiteral("/r%1").arg(i)));
  EXPECT_FALSE(item.IncResourceRedirectCount(QStringLiteral("/r11")));
  EXPECT_EQ(e.RedirectCount(), kMaxRedirects);

  TResourceElement f(2);
  ParentDocument doc;
  f.SetURI(QStringLiteral("http://h.example/frame"));
  f.AddDocument(&doc);
  TResourceListItem frameItem(&f, 1);
  EXPECT_FALSE(frameItem.IncResourceRedirectCount(QStringLiteral("/top")));
  // A server steers a fetch only to another web address: never to local files,
  // inline data, message parts or the clients of the other protocols.
  for (const char* target : {"file:///etc/passwd", "data:text/html,<b>x</b>", "cid:part1@mail.example",
                             "whois://127.0.0.1:25/x", "dns://127.0.0.1/h.example", "ftp://127.0.0.1/",
                             "sntp://127.0.0.1/", "nntp://127.0.0.1/alt.test", "smtp://127.0.0.1/",
                             "javascript:alert(1)"}) {
    EXPECT_FALSE(frameItem.IncResourceRedirectCount(QString::fromLatin1(target))) << target;
  }
  // The refused loop and the ten refused schemes have left the count at zero, so refusals do not
  // use up the allowance.
  EXPECT_EQ(f.RedirectCount(), 0);
  // The scheme is compared without regard to case, so an upper-case HTTP counts as a web address.
  EXPECT_TRUE(frameItem.IncResourceRedirectCount(QStringLiteral("HTTP://h.example/upper")));
  EXPECT_TRUE(frameItem.IncResourceRedirectCount(QStringLiteral("https://h.example/other")));
  EXPECT_EQ(f.RedirectCount(), 2);
}

// One fixed HTTP answer for several tests. The charset appears only inside ContentType, and the
// quotes are part of the ETag value, so they must come through unchanged.
THTTPResourceInfo Answer() {
  THTTPResourceInfo info;
  info.ContentType = QStringLiteral("text/html; charset=utf-8");
  info.ETag = QStringLiteral("\"v2\"");
  info.LastModified = 45000;
  info.CacheControl = QStringLiteral("max-age=60");
  info.Age = 5;
  info.ThreadStatus = 1;
  info.ServerInfo.SoftwareName = QStringLiteral("nginx");
  return info;
}

// Follows a full answer with a new body into a text element: the metadata is copied, the body is
// loaded, the element is queued for processing and, if caching allows it, offered to the database.
TEST(ResourceListItem, HTTPHandOverAppliesMetadataAndStores) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  CountingManager manager;
  manager.databaseSize = 1000;
  TTextResourceElement old(1);
  TTextResourceElement e(2);
  // The old copy is attached to show that it is let go when the answer brings a new body. After
  // the hand-over, neither the element nor its ETag may be found through the new one.
  e.SetOldResElement(&old);
  TResourceListItem item(&e, 1);
  QByteArray body("<p>hi</p>");
  QBuffer stream(&body);
  stream.open(QIODevice::ReadOnly);
  // The first flag says whether the kept copy is to be used, and the second that the body is
  // already decoded. With false and true, the stream supplies the data and AlreadyDecoded becomes
  // true.
  item.SetResourceInfo(&stream, &manager, LIST_STATUS_FINISHED, false, true, Answer());
  EXPECT_EQ(e.Status(), RES_STATUS_PROCESSING);
  EXPECT_EQ(e.OldResElement(), nullptr);
  EXPECT_TRUE(e.OldResETag().isEmpty());
  EXPECT_EQ(e.ETag, QStringLiteral("\"v2\""));
  EXPECT_EQ(e.OrigContentType, QStringLiteral("text/html; charset=utf-8"));
  // No separate charset: the name empties, the number found in the Content-Type stays.
  EXPECT_TRUE(e.CharSet().isEmpty());
  EXPECT_NE(e.CharSetValue(), kNoCharSet);
  EXPECT_EQ(e.CacheControl()->cc_Max_Age(), 60);
  EXPECT_EQ(e.ServerInfo.SoftwareName, QStringLiteral("nginx"));
  EXPECT_TRUE(e.AlreadyDecoded);
  EXPECT_EQ(e.RawData(), body);
  EXPECT_EQ(manager.tasks.load(), 1);
  EXPECT_EQ(manager.stored.load(), 1);
  EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);

  // https without public: processed but not stored.
  TTextResourceElement secure(3);
  secure.SetURI(QStringLiteral("https://h.example/"));
  TResourceListItem secureItem(&secure, 2);
  secureItem.SetResourceInfo(&stream, &manager, LIST_STATUS_FINISHED, false, false, Answer());
  EXPECT_EQ(manager.tasks.load(), 2);
  // The manager is shared with the first part, so the store count stays at 1 from there while the
  // task count has gone from 1 to 2.
  EXPECT_EQ(manager.stored.load(), 1);
}

// The decoding flag and the server's details belong to the text kinds: an element
// of no kind takes the answer's metadata and body and nothing of theirs.
TEST(ResourceListItem, AnElementOfNoKindTakesTheAnswerButNoTextState) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  CountingManager manager;
  TResourceElement plain(4);
  TResourceListItem item(&plain, 1);
  // Type 0 is what a plain TResourceElement reports; the text element below reports 2.
  EXPECT_EQ(item.ResourceType(), 0);
  QByteArray body("<p>hi</p>");
  QBuffer stream(&body);
  stream.open(QIODevice::ReadOnly);
  item.SetResourceInfo(&stream, &manager, LIST_STATUS_FINISHED, false, true, Answer());
  EXPECT_FALSE(plain.AlreadyDecoded);
  EXPECT_EQ(plain.ETag, QStringLiteral("\"v2\""));
  EXPECT_EQ(plain.OrigContentType, QStringLiteral("text/html; charset=utf-8"));
  EXPECT_EQ(plain.RawData(), body);
  EXPECT_EQ(manager.tasks.load(), 1);
  EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
  // A text element of the same answer keeps both.
  TTextResourceElement text(5);
  TResourceListItem textItem(&text, 2);
  EXPECT_EQ(textItem.ResourceType(), 2);
  // The first hand-over has read the buffer, so it goes back to the start before the second one
  // reads it.
  stream.seek(0);
  textItem.SetResourceInfo(&stream, &manager, LIST_STATUS_FINISHED, false, true, Answer());
  EXPECT_TRUE(text.AlreadyDecoded);
  EXPECT_EQ(text.ServerInfo.SoftwareName, QStringLiteral("nginx"));
}

// Covers an answer that confirms the kept copy. An old element without contents ends in an error,
// and a usable one is normally reused and completed at once without a task. A style sheet or a
// copy from the cache database goes back to processing instead, so it gets one task and is not
// completed yet.
TEST(ResourceListItem, KeptCopyHandOver) {
  struct Row {
    const char* name;
    bool oldHasContents;
    bool oldIsCacheCopy;
    bool style;
    quint8 status;
    int tasks;
    int completed;
  };
  for (const Row& r : {Row{"CopyFailed", false, false, false, RES_STATUS_PROCESSING_ERROR, 0, 1},
                       Row{"ReusedInMemory", true, false, false, RES_STATUS_OK, 0, 1},
                       Row{"StyleSheetProcessedAgain", true, false, true, RES_STATUS_PROCESSING, 1, 0},
                       Row{"FromCacheDatabaseProcessedAgain", true, true, false, RES_STATUS_PROCESSING, 1, 0}}) {
    std::vector<qint32> order;
    CountingManager manager;
    RecordingElement old(1, 2, &order), e(2, 2, &order);
    e.style = r.style;
    old.HasContents = r.oldHasContents;
    old.IsCacheCopy = r.oldIsCacheCopy;
    // The old element gets data in every row, even in CopyFailed. That row therefore shows that
    // HasContents decides whether the copy succeeds, not the presence of bytes.
    old.CopyFromBuffer(QByteArray("kept"));
    e.SetOldResElement(&old);
    TResourceListItem item(&e, 1);
    // No stream is needed here, since the flag for the kept copy is true and the data comes from
    // the old element.
    item.SetResourceInfo(nullptr, &manager, LIST_STATUS_FINISHED, true, false, Answer());
    EXPECT_EQ(e.Status(), r.status) << r.name;
    EXPECT_EQ(manager.tasks.load(), r.tasks) << r.name;
    EXPECT_EQ(e.completed, r.completed) << r.name;
    EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED);
  }
}

// The getters return false when the entry is cut off from its element and otherwise fill their
// reference arguments, so the fetch works on copies.
TEST(ResourceListItem, RequestGettersCopyOutOfTheElement) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  TTextResourceElement old(1), e(2);
  old.LastModified = 44000;
  e.SetURI(QStringLiteral("file:///tmp/some%20file.txt"));
  e.SetOldResElement(&old);
  TResourceListItem item(&e, 1);
  QString text;
  ASSERT_TRUE(item.GetResourceURI(text));
  EXPECT_EQ(text, QStringLiteral("file:///tmp/some%20file.txt"));
  ASSERT_TRUE(item.GetResourceFILEInfo(text));
  // The address getter keeps the escapes, but the file getter gives a path for the file system:
  // the scheme goes and %20 becomes a space.
  EXPECT_EQ(text, QStringLiteral("/tmp/some file.txt"));
  bool hasOld = false;
  TDateTime lastModified = 0;
  ASSERT_TRUE(item.GetResourceFTPInfo(hasOld, lastModified));
  EXPECT_TRUE(hasOld);
  EXPECT_EQ(lastModified, 44000);
  QString contentType = QStringLiteral("Text/HTML; charset=iso-8859-1");
  bool isText = false;
  // The content type is both input and output. "Text/HTML; charset=iso-8859-1" comes back as
  // "text/html", and the charset that was cut off is kept in the element.
  ASSERT_TRUE(item.GetResourceHTTPOnHeadersAvailableInfo(contentType, isText));
  EXPECT_EQ(contentType, QStringLiteral("text/html"));
  EXPECT_TRUE(isText);
  EXPECT_EQ(e.CharSet(), QStringLiteral("iso-8859-1"));

  // A removal mark closes the getters just as stopping does, and the output keeps its former
  // value.
  item.SetRemovalMark(true);
  QString untouched = QStringLiteral("kept");
  EXPECT_FALSE(item.GetResourceHost(untouched));
  EXPECT_EQ(untouched, QStringLiteral("kept"));
}

// The entry takes its text, hash, resource ID and priority from the element when it is created.
// Its own ID, 7, is separate from the element's ID, 12.
TEST(ResourceListItem, CreationFixesAddressTextAndElementData) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  std::vector<qint32> order;
  RecordingElement e(12, 2, &order);
  e.SetURI(QStringLiteral("HTTP://H.example/a b"));
  TResourceListItem item(&e, 7);
  // The expected text is read back from the element's parsed address instead of being written out,
  // so the test does not depend on how upper case and the space are normalised.
  const QString address = e.URI()->URI();
  EXPECT_EQ(item.StringValue(), address);
  EXPECT_EQ(item.Hash(), TMyHashedString(address).Hash());
  EXPECT_EQ(item.ID(), 7);
  EXPECT_EQ(item.ResourceID(), 12);
  // A priority raised after queuing is not followed.
  e.SetDownloadPriority(4);
  EXPECT_EQ(item.DownloadPriority(), 2);

  // An element without an address is still allowed in the list; its entry has an empty text and
  // the hash of an empty string.
  TResourceElement bare(3);
  TResourceListItem bareItem(&bare, 1);
  EXPECT_TRUE(bareItem.StringValue().isEmpty());
  EXPECT_EQ(bareItem.Hash(), TMyHashedString(QString()).Hash());
}

TEST(ResourceListItem, StreamHandOverWithoutHeaders) {
  struct Row {
    const char* name;
    const char* contentType;
    const char* expectedType;
  };
  for (const Row& r : {Row{"TypeGiven", "image/png", "image/png"}, Row{"NoTypeKeepsTheElements", "", "text/plain"}}) {
    std::vector<qint32> order;
    CountingManager manager;
    RecordingElement e(1, 2, &order);
    e.SetContentType(QStringLiteral("text/plain"));
    TResourceListItem item(&e, 1);
    QByteArray body("bytes of a file");
    QBuffer stream(&body);
    stream.open(QIODevice::ReadOnly);
    // This overload takes the element's status first and the list status second. An empty content
    // type means that none is known, so the second row keeps the text/plain set above.
    item.SetResourceInfo(&stream, &manager, RES_STATUS_PROCESSING, LIST_STATUS_FINISHED,
                         QString::fromLatin1(r.contentType));
    EXPECT_EQ(e.Status(), RES_STATUS_PROCESSING) << r.name;
    EXPECT_EQ(e.RawData(), body) << r.name;
    EXPECT_EQ(e.ContentType(), QString::fromLatin1(r.expectedType)) << r.name;
    EXPECT_EQ(manager.tasks.load(), 1) << r.name;
    EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED) << r.name;
  }
}

// FTP: like the HTTP kept copy, but no copy is ever reprocessed for coming from
// the cache database, and a changed file is simply loaded.
TEST(ResourceListItem, KeptCopyHandOverWithoutHeaders) {
  struct Row {
    const char* name;
    bool replace;
    bool oldHasContents;
    bool oldIsCacheCopy;
    bool style;
    quint8 status;
    int tasks;
    int completed;
    const char* data;
  };
  for (const Row& r : {Row{"CopyFailed", true, false, false, false, RES_STATUS_PROCESSING_ERROR, 0, 1, ""},
                       Row{"Reused", true, true, false, false, RES_STATUS_OK, 0, 1, "kept"},
                       Row{"CacheCopyReusedAsIs", true, true, true, false, RES_STATUS_OK, 0, 1, "kept"},
                       Row{"StyleSheetProcessedAgain", true, true, false, true, RES_STATUS_PROCESSING, 1, 0, "kept"},
                       Row{"ChangedFileLoaded", false, true, false, false, RES_STATUS_PROCESSING, 1, 0, "new"}}) {
    std::vector<qint32> order;
    CountingManager manager;
    RecordingElement old(1, 2, &order), e(2, 2, &order);
    e.style = r.style;
    old.HasContents = r.oldHasContents;
    old.IsCacheCopy = r.oldIsCacheCopy;
    old.CopyFromBuffer(QByteArray("kept"));
    e.SetOldResElement(&old);
    TResourceListItem item(&e, 1);
    // The stream holds other bytes than the old copy, so the data check shows which source was
    // used: "kept" when the copy is reused or processed again, "new" when the changed file is
    // loaded, and nothing when the copy fails.
    QByteArray body("new");
    QBuffer stream(&body);
    stream.open(QIODevice::ReadOnly);
    item.SetResourceInfo(&stream, &manager, LIST_STATUS_FINISHED, r.replace);
    EXPECT_EQ(e.Status(), r.status) << r.name;
    EXPECT_EQ(manager.tasks.load(), r.tasks) << r.name;
    EXPECT_EQ(e.completed, r.completed) << r.name;
    EXPECT_EQ(e.RawData(), QByteArray(r.data)) << r.name;
    // Only a copy that is reused as it is starts to animate.
    EXPECT_EQ(e.animations, r.status == RES_STATUS_OK ? 1 : 0) << r.name;
    EXPECT_EQ(item.Status(), LIST_STATUS_FINISHED) << r.name;
  }
}

// A document owner that submits a form, is being reloaded, shows a page of
// form.example and holds one message part.
class FormDocument : public IResourceDocument {
 public:
  FormDocument() {
    auto field = std::make_unique<TFormDataSetItem>();
    field->Name = QStringLiteral("q");
    field->Value = QStringLiteral("needle");
    // The pointer gives up the item as the list takes it, so the item must be filled in before
    // this call.
    form.Add(field.release());
  }
  qint32 DocID() const override { return 4; }
  qint32 PageID() const override { return 4; }
  win::DWORD EngineThreadID() const override { return 0; }
  // Fixed to true, so when the request data says that nothing is being reloaded, that comes from
  // the entry's own rule and not from the document.
  bool IsReloading() const override { return true; }
  quint32 LastTickCount() const override { return 0; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString&) const override { return false; }
  const TFormDataSetList* FormDataSetList() const override { return withForm ? &form : nullptr; }
  QString BaseURIHost() const override { return QStringLiteral("form.example"); }
  // Expects the content ID with its escapes already resolved. The outputs are written only on a
  // match, so an unknown ID leaves them alone.
  bool CopyCIDToStream(const QString& aContentID, QByteArray& aStream, QString& aContentType) override {
    if (aContentID != QStringLiteral("part1@mail.example")) return false;
    aStream = QByteArray("GIF89a");
    aContentType = QStringLiteral("image/gif");
    return true;
  }
  TFormDataSetList form;
  bool withForm = true;
};

// Gathers what an HTTP request needs in one call and tries it three times: a GET without a kept
// copy, a POST with a kept copy and a form, and a POST without any document.
TEST(ResourceListItem, HTTPRequestData) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  TTextResourceElement old(1);
  old.LastModified = 44000;
  old.ETag = QStringLiteral("\"v1\"");
  TTextResourceElement e(2);
  FormDocument doc;
  e.SetURI(QStringLiteral("http://h.example/search/page?x=1"));
  // After a redirect, the request path comes from the new address, so /found/here replaces
  // /search/page?x=1.
  ASSERT_TRUE(e.SetRedirectedURI(QStringLiteral("/found/here")));
  e.Referer = QStringLiteral("http://h.example/");
  e.AddDocument(&doc);
  TResourceListItem item(&e, 1);

  // The outputs start with values that the first call must clear, including a body source that is
  // not null. Starting them empty would hide a getter that forgets to write one.
  QString path, referer, etag = QStringLiteral("stale");
  TDateTime lastModified = 1;
  qint32 type = -1;
  bool reloading = true, hasOld = true;
  auto source = std::make_unique<TMultiPartFormDataStream>();
  ASSERT_TRUE(item.GetResourceHTTPInfo(path, referer, etag, lastModified, type, reloading, hasOld, source));
  EXPECT_EQ(path, QStringLiteral("/found/here"));
  EXPECT_EQ(referer, QStringLiteral("http://h.example/"));
  EXPECT_EQ(type, 2);
  // Without a kept copy there is nothing to revalidate, whatever the document does.
  EXPECT_FALSE(hasOld);
  EXPECT_TRUE(etag.isEmpty());
  EXPECT_EQ(lastModified, 0);
  EXPECT_FALSE(reloading);
  EXPECT_EQ(source, nullptr);  // a GET sends no body even when a form is there

  e.SetOldResElement(&old);
  e.HTTPMethod = kHTTPMethodPost;
  // With a kept copy, its ETag and date go into the request, and the document's reload state now
  // counts. The method is POST and a document supplies a form, so a body is built.
  ASSERT_TRUE(item.GetResourceHTTPInfo(path, referer, etag, lastModified, type, reloading, hasOld, source));
  EXPECT_TRUE(hasOld);
  EXPECT_EQ(etag, QStringLiteral("\"v1\""));
  EXPECT_EQ(lastModified, 44000);
  EXPECT_TRUE(reloading);
  ASSERT_NE(source, nullptr);
  // A form field in a multipart body is a header with the name, a blank line and then the value.
  EXPECT_TRUE(source->Body().contains("name=\"q\"\r\n\r\nneedle\r\n"));

  TTextResourceElement orphan(3);
  orphan.SetURI(QStringLiteral("http://h.example/post"));
  orphan.HTTPMethod = kHTTPMethodPost;
  TResourceListItem orphanItem(&orphan, 2);
  // The source is filled again so that the null after the call is the getter's doing.
  source = std::make_unique<TMultiPartFormDataStream>();
  ASSERT_TRUE(orphanItem.GetResourceHTTPInfo(path, referer, etag, lastModified, type, reloading, hasOld, source));
  EXPECT_EQ(source, nullptr);  // a POST that no form document asked for
}

TEST(ResourceListItem, CookieHostsAndMessagePartsComeFromTheDocuments) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  FormDocument doc;
  TResourceElement e(1);
  e.SetURI(QStringLiteral("cid:part1%40mail.example"));
  TResourceListItem item(&e, 1);
  QStringList hosts{QStringLiteral("stale")};
  QByteArray part;
  QString partType;
  // Having no documents is not a failure for the cookie getter: it succeeds and clears the list.
  // The message part does need a document, since only a document can supply its bytes.
  ASSERT_TRUE(item.GetResourceHTTPOnGetCookiesInfo(hosts));
  EXPECT_TRUE(hosts.isEmpty());
  EXPECT_FALSE(item.GetResourceCIDInfo(part, partType));

  e.AddDocument(&doc);
  ASSERT_TRUE(item.GetResourceHTTPOnGetCookiesInfo(hosts));
  EXPECT_EQ(hosts, QStringList{QStringLiteral("form.example")});
  ASSERT_TRUE(item.GetResourceCIDInfo(part, partType));
  EXPECT_EQ(part, QByteArray("GIF89a"));
  EXPECT_EQ(partType, QStringLiteral("image/gif"));
  bool isText = true;
  ASSERT_TRUE(item.GetResourceSSLIOHandlerCertVerifyInfo(isText));
  EXPECT_FALSE(isText);
}

// ---- kinds of other subsystems, as their views ------------------------------------

class HeadersElement : public TResourceElement, public INNTPHeadersResourceKind {
 public:
  HeadersElement() : TResourceElement(1) {}
  QString GetNewsGroup() const override { return QStringLiteral("comp.lang.c++"); }
  qint32 NewsgroupID() const override { return 17; }
  bool GetLogin(QString&, QString&) const override { return false; }
  bool MustRefresh() const override { return true; }
  void SetMustRefresh(bool) override {}
  void SendHeadersAvailable(qint32 aPosition) override { position = aPosition; }
  qint32 position = -1;
};

class ArticleElement : public TResourceElement, public INNTPArticleResourceKind {
 public:
  ArticleElement() : TResourceElement(2) {}
  QString GetNewsGroup() const override { return QStringLiteral("alt.test"); }
  qint32 NewsgroupID() const override { return 3; }
  bool GetLogin(QString&, QString&) const override { return false; }
  QString GetMessageID() const override { return QStringLiteral("<m1@news.example>"); }
  // Too large for 32 bits, so the number arrives intact only if it stays 64 bits wide all the way
  // through the entry.
  qint64 GetMessageNumber() const override { return 5000000000; }
  void CopyFromArticle(const QByteArray& aArticle) override { copiedFrom = aArticle; }
  QByteArray copiedFrom;
};

class PostElement : public TResourceElement, public INNTPPostResourceKind {
 public:
  PostElement() : TResourceElement(3) {}
  QString GetNewsGroup() const override { return QStringLiteral("alt.test"); }
  qint32 NewsgroupID() const override { return 3; }
  bool GetLogin(QString&, QString&) const override { return false; }
  // Appends instead of assigning, so text left in the caller's buffer would show up in the result
  // if the entry did not empty it first.
  void CopyToArticle(QByteArray& aArticle) override { aArticle += "Subject: posted\r\n\r\nbody\r\n"; }
};

class SendElement : public TResourceElement, public IEmailPostResourceKind {
 public:
  SendElement() : TResourceElement(7) {}
  // The text and the recipients are appended, so this shows whether the entry empties the message
  // before the call.
  void CopyToMessage(TOutgoingMessage& aMessage) override {
    aMessage.Text += "Subject: sent\r\n\r\nbody\r\n";
    aMessage.Sender = "from@test.invalid";
    aMessage.Recipients << "to@test.invalid";
  }
};

// Has two kinds at once, so the entry must find each interface on its own: the e-mail calls go to
// one and the count of new items to the other.
class EmailCheckElement : public TResourceElement, public IEmailResourceKind, public INewItemsResourceKind {
 public:
  EmailCheckElement() : TResourceElement(4) {}
  // Keeps only the address of the argument, so the test can tell that the caller's own object was
  // passed through and not a copy.
  void CopyConfig(TEmailConfig& aConfig) const override { copiedTo = &aConfig; }
  bool ConfigCheck() const override { return true; }
  void SendPanelNewMsgAvailable(qint32 aCounter, qint32 aFolderID) override { notices << aCounter << aFolderID; }
  void SendPanelTotalMsg(qint32 aCounter) override { notices << aCounter; }
  void SendPanelCheckedAccount() override { notices << 0; }
  quint32 AccountID() const override { return 0; }
  void SetNewItems(quint32 aNewItems) override { newItems = aNewItems; }
  mutable TEmailConfig* copiedTo = nullptr;
  // One flat list for three notices: new mail adds its count and folder, a total adds one number,
  // and a checked account adds 0. The order of calls can then be read from it.
  QList<qint32> notices;
  quint32 newItems = 0;
};

class SNTPElement : public TResourceElement, public ISNTPResourceKind {
 public:
  SNTPElement() : TResourceElement(6) {}
  void SetDateTime(TDateTime aDateTime) override { dateTime = aDateTime; }
  TDateTime dateTime = 0;
};

// Each entry has to find the interface that fits the operation, pass the call on and return the
// answer. Wrong kinds are mixed in to show that a similar job, such as news headers against a news
// article, is told apart.
TEST(ResourceListItem, KindOperationsReachTheirOwnKind) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  QString host, group, messageID;
  qint32 groupID = 0;
  qint64 number = 0;
  bool mustRefresh = false;

  HeadersElement headers;
  headers.SetURI(QStringLiteral("nntp://news.example/comp.lang.c%2B%2B"));
  TResourceListItem headersItem(&headers, 1);
  // The host comes from the element's address, while the group comes from the kind's own method.
  ASSERT_TRUE(headersItem.GetResourceNNTPHeadersInfo(host, group, groupID, mustRefresh));
  EXPECT_EQ(host, QStringLiteral("news.example"));
  EXPECT_EQ(group, QStringLiteral("comp.lang.c++"));
  EXPECT_EQ(groupID, 17);
  EXPECT_TRUE(mustRefresh);
  headersItem.SendNNTPHeadersAvailable(356);
  EXPECT_EQ(headers.position, 356);
  // A headers job is no article job.
  EXPECT_FALSE(headersItem.GetResourceNNTPArticleInfo(host, group, messageID, number));
  EXPECT_TRUE(messageID.isEmpty());

  ArticleElement article;
  article.SetURI(QStringLiteral("nntp://news2.example/alt.test"));
  TResourceListItem articleItem(&article, 2);
  // Any news kind gives its group; only a headers job has a refresh flag.
  ASSERT_TRUE(articleItem.GetResourceNNTPHeadersInfo(host, group, groupID, mustRefresh));
  // The headers element above left this flag true, so false here shows that the getter resets it
  // for a kind without a refresh flag.
  EXPECT_FALSE(mustRefresh);
  ASSERT_TRUE(articleItem.GetResourceNNTPArticleInfo(host, group, messageID, number));
  EXPECT_EQ(host, QStringLiteral("news2.example"));
  EXPECT_EQ(messageID, QStringLiteral("<m1@news.example>"));
  EXPECT_EQ(number, 5000000000);
  articleItem.SetResourceArticle("Subject: fetched\r\n\r\nbody\r\n");
  EXPECT_EQ(article.copiedFrom, QByteArray("Subject: fetched\r\n\r\nbody\r\n"));

  PostElement post;
  post.SetURI(QStringLiteral("nntp://news3.example/alt.test"));
  TResourceListItem postItem(&post, 3);
  // The entry hands the kind an empty article to fill.
  QByteArray posted = "left over";
  ASSERT_TRUE(postItem.CopyResourceArticle(posted));
  EXPECT_EQ(posted, QByteArray("Subject: posted\r\n\r\nbody\r\n"));
  ASSERT_TRUE(postItem.GetResourceNNTPPostArticleInfo(host, group));
  EXPECT_EQ(host, QStringLiteral("news3.example"));
  // A news post is no e-mail to send.
  TOutgoingMessage outgoing;
  outgoing.Text = "kept";
  EXPECT_FALSE(postItem.CopyResourceMessage(outgoing));
  EXPECT_EQ(outgoing.Text, QByteArray("kept"));

  SendElement send;
  TResourceListItem sendItem(&send, 7);
  // The message now holds an old text and an old recipient. Both must be gone afterwards, since
  // the element appends to what it is given.
  outgoing.Recipients << "left@over.invalid";
  ASSERT_TRUE(sendItem.CopyResourceMessage(outgoing));
  EXPECT_EQ(outgoing.Text, QByteArray("Subject: sent\r\n\r\nbody\r\n"));
  EXPECT_EQ(outgoing.Sender, QByteArray("from@test.invalid"));
  EXPECT_EQ(outgoing.Recipients, QList<QByteArray>{"to@test.invalid"});

  EmailCheckElement email;
  TResourceListItem emailItem(&email, 4);
  bool configCheck = false;
  TEmailConfig config;
  ASSERT_TRUE(emailItem.GetResourceEmailConfig(config));
  EXPECT_EQ(email.copiedTo, &config);
  ASSERT_TRUE(emailItem.GetResourceEmailConfigCheck(configCheck));
  EXPECT_TRUE(configCheck);
  emailItem.SendPanelNewMsgAvailable(-1, 9);
  emailItem.SendPanelTotalMsg(40);
  emailItem.SendPanelCheckedAccount();
  // -1 and 9 come from the new mail notice, 40 from the total and 0 from the checked account, in
  // the order of the calls.
  EXPECT_EQ(email.notices, (QList<qint32>{-1, 9, 40, 0}));
  emailItem.SetResourceNewItems(6);
  EXPECT_EQ(email.newItems, 6u);

  TJSONResourceElement json(5);
  json.JSONType = JSON_TYPE_THREAT_MATCHES;
  json.SuspiciousURL = QStringLiteral("http://bad.test/");
  TResourceListItem jsonItem(&json, 5);
  QString body;
  qint32 jsonType = 0;
  // The body is not stored in the element beforehand; it is built from the JSON type and the
  // suspicious address, which ends up in the list of threat entries.
  ASSERT_TRUE(jsonItem.GetResourceJSON(body, jsonType));
  EXPECT_TRUE(body.contains(QStringLiteral("\"threatEntries\":[{\"url\":\"http://bad.test/\"}]"))) << body.toStdString();
  EXPECT_EQ(jsonType, JSON_TYPE_THREAT_MATCHES);

  SNTPElement sntp;
  TResourceListItem sntpItem(&sntp, 6);
  sntpItem.SetResourceDateTime(46000.5);
  EXPECT_EQ(sntp.dateTime, 46000.5);

  // Once the element is being stopped, no kind operation reaches it.
  emailItem.SetStopping(true);
  emailItem.SetResourceNewItems(99);
  EXPECT_EQ(email.newItems, 6u);
  configCheck = false;
  EXPECT_FALSE(emailItem.GetResourceEmailConfigCheck(configCheck));
  EXPECT_FALSE(configCheck);
}

// A plain element has none of the special kinds, so each operation must return false and leave its
// arguments alone.
TEST(ResourceListItem, KindOperationsLeaveAnotherKindAlone) {
  TEmailConfig config;
  TResourceElement plain(1);
  TResourceListItem item(&plain, 1);
  QString text = QStringLiteral("kept");
  qint32 number = -1;
  qint64 length = -1;
  TDateTime date = -1;
  bool flag = true;
  QByteArray bytes = "kept";
  TOutgoingMessage outgoing;
  outgoing.Text = "kept";
  // The calls share one set of variables, and each row checks them all, so a stray write is
  // reported under the name of the call that made it. Passing the same text for several outputs is
  // harmless because none of them may be written.
  const std::vector<std::pair<const char*, std::function<bool()>>> rows = {
      {"NewsgroupsList", [&] { return item.GetResourceNNTPNewsgroupsListInfo(date); }},
      {"Headers", [&] { return item.GetResourceNNTPHeadersInfo(text, text, number, flag); }},
      {"Article", [&] { return item.GetResourceNNTPArticleInfo(text, text, text, length); }},
      {"PostArticle", [&] { return item.GetResourceNNTPPostArticleInfo(text, text); }},
      {"EmailConfig", [&] { return item.GetResourceEmailConfig(config); }},
      {"EmailConfigCheck", [&] { return item.GetResourceEmailConfigCheck(flag); }},
      {"JSON", [&] { return item.GetResourceJSON(text, number); }},
      {"CopyArticle", [&] { return item.CopyResourceArticle(bytes); }},
      {"CopyMessage", [&] { return item.CopyResourceMessage(outgoing); }},
  };
  for (const auto& [name, call] : rows) {
    EXPECT_FALSE(call()) << name;
    EXPECT_EQ(text, QStringLiteral("kept")) << name;
    EXPECT_EQ(number, -1) << name;
    EXPECT_EQ(length, -1) << name;
    EXPECT_EQ(date, -1) << name;
    EXPECT_TRUE(flag) << name;
    EXPECT_EQ(bytes, QByteArray("kept")) << name;
    EXPECT_EQ(outgoing.Text, QByteArray("kept")) << name;
  }
  // Any element answers the plain type question of the news fetch.
  ASSERT_TRUE(item.GetResourceNNTPInfo(number));
  EXPECT_EQ(number, 0);
}

}  // namespace
