/*
 * Covers the rules a resource element follows for its status, its links to threads, its owners and
 * its metadata. Most of the status and content type checks are tables run through parameterized
 * tests, where a row gives the starting value and the expected outcome; the rest are short
 * sequences on one element. Fakes for documents and threads record the calls they receive, which
 * shows what the element told them. Tests that look up charsets need the global lists, and
 * ContentTypeParameters builds those in SetUp before each of them.
 */
#include <gtest/gtest.h>

#include "ResourceElementFakes.h"
#include "foundation/uCharSetList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "resources/elements/uResourceElement.h"

namespace {

using namespace resource_element_test;

// ---- status and stop rules -------------------------------------------------

struct StopRow {
  const char* name;
  quint8 before;
  quint8 after;
  int aborts;  // transfer aborted only while LOADING
};

// Each row starts from one status with both thread links set, so the table shows that unlinking
// happens in every status while aborting depends on it.
class StopThreadUsage : public testing::TestWithParam<StopRow> {};

TEST_P(StopThreadUsage, StatusStoppingAndThreadLinks) {
  const StopRow& r = GetParam();
  TResourceElement e(5);
  FakeFetchThread fetch;
  FakeTaskThread task;
  e.SetStatus(r.before);
  e.SetDownloaderThread(&fetch);
  e.SetTaskThread(&task);
  // The argument asks for a soft stop. The fetch fake remembers it with the abort, so it can only
  // be checked in the row where an abort takes place.
  e.StopThreadUsage(true);
  EXPECT_EQ(e.Status(), r.after);
  EXPECT_TRUE(e.Stopping());
  EXPECT_EQ(fetch.aborts.load(), r.aborts);
  EXPECT_TRUE(fetch.lastSoft || r.aborts == 0);
  // The vector must hold exactly one entry, the element's ID 5: each thread is told once to drop
  // it, and the element's own links are null afterwards.
  EXPECT_EQ(fetch.removed, std::vector<qint32>{5});
  EXPECT_EQ(task.removed, std::vector<qint32>{5});
  EXPECT_EQ(e.DownloaderThread(), nullptr);
  EXPECT_EQ(e.TaskThread(), nullptr);
}

// Unfinished states 0, 1 and 2 turn into 7. Finished ones (3, 4 and 7) keep their value, so a
// completed download isn't reported as aborted merely because its threads were released.
INSTANTIATE_TEST_SUITE_P(Rows, StopThreadUsage,
                         testing::Values(StopRow{"Idle", 0, 7, 0}, StopRow{"Loading", 1, 7, 1},
                                         StopRow{"Processing", 2, 7, 0}, StopRow{"Ok", 3, 3, 0},
                                         StopRow{"DownloadError", 4, 4, 0}, StopRow{"Aborted", 7, 7, 0}),
                         [](const testing::TestParamInfo<StopRow>& i) { return std::string(i.param.name); });

// A finished job freed by its list lets its threads drop their entries, so a fetch
// thread still telling its panel cannot reach the freed element; nothing is stopped.
TEST(DetachFromThreads, DropsBothEntriesAndLeavesStatusAndTransferAlone) {
  for (const quint8 before : {quint8(RES_STATUS_LOADING), quint8(RES_STATUS_PROCESSING), quint8(RES_STATUS_OK)}) {
    TResourceElement e(5);
    FakeFetchThread fetch;
    FakeTaskThread task;
    e.SetStatus(before);
    e.SetDownloaderThread(&fetch);
    e.SetTaskThread(&task);
    // Unlike StopThreadUsage, this only cuts the links: a loading element stays loading, isn't
    // marked as stopping, and its transfer runs on.
    e.DetachFromThreads();
    EXPECT_EQ(e.Status(), before);
    EXPECT_FALSE(e.Stopping());
    EXPECT_EQ(fetch.aborts.load(), 0);
    EXPECT_EQ(fetch.removed, std::vector<qint32>{5});
    EXPECT_EQ(task.removed, std::vector<qint32>{5});
    EXPECT_EQ(e.DownloaderThread(), nullptr);
    EXPECT_EQ(e.TaskThread(), nullptr);
  }
}

// One row drives two elements: one through CheckStatus, the other through CheckDownloadStatus,
// which may also add a document.
struct StatusRow {
  const char* name;
  quint8 status;
  bool error;
  // Differs from status in the aborted row only, where asking for the status puts the element back
  // to idle.
  quint8 afterCheckStatus;
  bool documentAdded;  // by CheckDownloadStatus
  const char* text;
};

class StatusRules : public testing::TestWithParam<StatusRow> {};

// Both checks return the status found on entry, not the one they leave behind. For an aborted
// element the caller gets 7 while the element already holds 0.
TEST_P(StatusRules, CheckStatusErrorAndDocumentJoin) {
  const StatusRow& r = GetParam();
  TResourceElement a(1);
  a.SetStatus(r.status);
  EXPECT_EQ(a.ErrorStatus(), r.error);
  EXPECT_EQ(ResourceStatusText(r.status), QString::fromUtf8(r.text));
  EXPECT_EQ(a.CheckStatus(), r.status);
  EXPECT_EQ(a.Status(), r.afterCheckStatus);

  // A second element is needed because CheckStatus may have changed the first one, and this call
  // has to start from the row's status too.
  TResourceElement b(2);
  FakeDocument doc(9, 1);
  b.SetStatus(r.status);
  EXPECT_EQ(b.CheckDownloadStatus(&doc), r.status);
  EXPECT_EQ(b.ExistsDocID(9), r.documentAdded);
  EXPECT_EQ(b.Status(), r.afterCheckStatus);
}

// A document joins while there is still something to wait for (0, 1, 2), when an aborted element
// starts over (7), and for the unknown value 8. It doesn't join for results 3 to 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, StatusRules,
    testing::Values(StatusRow{"Idle", 0, false, 0, true, "IDLE"}, StatusRow{"Loading", 1, false, 1, true, "LOADING"},
                    StatusRow{"Processing", 2, false, 2, true, "PROCESSING"}, StatusRow{"Ok", 3, false, 3, false, "OK"},
                    StatusRow{"DownloadError", 4, true, 4, false, "DOWNLOAD_ERROR"},
                    StatusRow{"Cancelled", 5, true, 5, false, "DOWNLOAD_CANCELLED"},
                    StatusRow{"ProcessingError", 6, true, 6, false, "PROCESSING_ERROR"},
                    StatusRow{"AbortedRestarts", 7, true, 0, true, "ABORTED"},
                    StatusRow{"Unknown", 8, false, 8, true, "UNKNOWN"}),
    [](const testing::TestParamInfo<StatusRow>& i) { return std::string(i.param.name); });

// The check and the change to LOADING are one step: the first caller gets true and has to start
// the load, and a later one gets false and must not start it again.
TEST(ResourceElement, IdleIsClaimedOnce) {
  TResourceElement e(1);
  EXPECT_TRUE(e.CheckIdleStatus());
  EXPECT_EQ(e.Status(), RES_STATUS_LOADING);
  EXPECT_FALSE(e.CheckIdleStatus());
}

TEST(ResourceElement, PriorityOnlyRisesAndObjectFlagSticks) {
  struct Row {
    quint8 set;
    quint8 expect;
    const char* text;
  };
  TResourceElement e(1);
  // The rows run on the same element, so each depends on the one before: 3 is taken, 1 is ignored,
  // 3 changes nothing, and 4 raises it.
  for (const Row& r : {Row{3, 3, "higher"}, Row{1, 3, "higher"}, Row{3, 3, "higher"}, Row{4, 4, "highest"}}) {
    e.SetDownloadPriority(r.set);
    EXPECT_EQ(e.DownloadPriority(), r.expect);
    EXPECT_EQ(DownloadPriorityText(e.DownloadPriority()), QString::fromUtf8(r.text));
  }
  EXPECT_EQ(DownloadPriorityText(5), QStringLiteral("unknown!!!"));
  // Once true, the flag ignores a later false.
  e.SetLoadedFromObject(true);
  e.SetLoadedFromObject(false);
  EXPECT_TRUE(e.LoadedFromObject());
}

// The date and ETag of the older copy are set before the link is made, then read back through the
// new element. The ID check compares with the linked element's ID 3, not with the element's own ID
// 4.
TEST(ResourceElement, OldElementLinkCarriesItsValidators) {
  TResourceElement old(3), e(4);
  old.LastModified = 45000.5;
  old.ETag = QStringLiteral("\"abc\"");
  e.SetOldResElement(&old);
  EXPECT_EQ(e.OldResLastModified(), 45000.5);
  EXPECT_EQ(e.OldResETag(), QStringLiteral("\"abc\""));
  EXPECT_TRUE(e.CheckOldResElementID(3));
  EXPECT_FALSE(e.CheckOldResElementID(4));
  // Removing the link must leave neutral values behind: date 0, an empty ETag, and no match even
  // for ID 3.
  e.SetOldResElement(nullptr);
  EXPECT_EQ(e.OldResLastModified(), 0);
  EXPECT_TRUE(e.OldResETag().isEmpty());
  EXPECT_FALSE(e.CheckOldResElementID(3));
}

// ---- owners ------------------------------------------------------------------

TEST(ResourceElementOwners, DocumentsAreUniqueByDocAndPage) {
  // d1again repeats both IDs of d1 and is refused; d2 shares the document ID but is on page 5, so
  // it counts as another owner.
  TResourceElement e(1);
  FakeDocument d1(2, 1), d1again(2, 1), d2(2, 5, true);
  EXPECT_TRUE(e.AddDocument(&d1));
  EXPECT_FALSE(e.AddDocument(&d1again));
  EXPECT_TRUE(e.AddDocument(&d2));
  EXPECT_TRUE(e.AddThreadID(11, 3, 4));
  EXPECT_TRUE(e.AddThreadID(11, 3, 4));  // thread owners have no duplicate test
  EXPECT_EQ(e.OwnerInfoListCount(), 4);
  EXPECT_TRUE(e.GetDocIsReloading());
  // Newest first: the two thread owners print as 0, followed by the two entries of document 2.
  EXPECT_EQ(e.GetDocIDsText(), QStringLiteral("0, 0, 2, 2"));
  // The two answers differ: a known document without a tick count yet gives the "none" marker,
  // while an unknown document gives 0.
  EXPECT_EQ(e.GetTickCount(2), kOwnerTickCountNone);
  EXPECT_EQ(e.GetTickCount(99), 0u);
  e.SetTickCount();
  EXPECT_EQ(e.GetTickCount(2), 1234u);
}

TEST(ResourceElementOwners, LastOwnerLeavingStopsTheElement) {
  TResourceElement e(1);
  FakeDocument d1(2, 1), d2(3, 1);
  e.AddDocument(&d1);
  e.AddDocument(&d2);
  e.SetStatus(RES_STATUS_LOADING);
  // One document is left, so the result is false and loading goes on. Only the removal that
  // empties the list returns true and aborts.
  EXPECT_FALSE(e.RemoveDocID(2));
  EXPECT_EQ(e.Status(), RES_STATUS_LOADING);
  EXPECT_TRUE(e.RemoveDocID(3));
  EXPECT_EQ(e.Status(), RES_STATUS_ABORTED);
  EXPECT_TRUE(e.Stopping());

  // Removing an unknown ID from an empty list still counts as having no owners, so even an idle
  // element ends up aborted.
  TResourceElement empty(2);
  EXPECT_TRUE(empty.RemoveDocID(42));
  EXPECT_EQ(empty.Status(), RES_STATUS_ABORTED);
}

// ---- content type, information text and copy ---------------------------------

struct ContentTypeRow {
  const char* name;
  const char* value;
  const char* charset;  // as stored
  // False expects kNoCharSet, meaning the text was stored but not found as a charset name.
  bool known;           // charset number found in the table
};

class ContentTypeParameters : public testing::TestWithParam<ContentTypeRow> {
 protected:
  // SetContentType resolves the charset name to a number, so the lists must exist before the first
  // element gets a type.
  void SetUp() override {
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

TEST_P(ContentTypeParameters, FirstCharsetWins) {
  const ContentTypeRow& r = GetParam();
  TResourceElement e(1);
  e.SetContentType(QString::fromUtf8(r.value));
  EXPECT_EQ(e.ContentType(), QStringLiteral("text/html"));
  EXPECT_EQ(e.CharSet(), QString::fromUtf8(r.charset));
  if (r.known) {
    // The lookup uses the name in lower case, while the stored text keeps its spelling: "UTF-8"
    // stays as sent and is found as "utf-8".
    EXPECT_EQ(e.CharSetValue(), GlobalCharSetList->GetCharSetByName(QString::fromUtf8(r.charset).toLower()));
    EXPECT_NE(e.CharSetValue(), kNoCharSet);
  } else {
    EXPECT_EQ(e.CharSetValue(), kNoCharSet);
  }
}

// The name charset matches in either case, spaces around names and values are dropped, and "level"
// is skipped for want of an equals sign. Quotes stay part of the value, so the quoted utf-8 isn't
// found in the table.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContentTypeParameters,
    testing::Values(ContentTypeRow{"FirstOfTwo", "text/html; Charset=UTF-8; charset=latin1", "UTF-8", true},
                    ContentTypeRow{"SkipsParameterWithoutEquals", "text/html ; level ;charset = iso-8859-1",
                                   "iso-8859-1", true},
                    ContentTypeRow{"QuotesKept", "text/html; charset=\"utf-8\"", "\"utf-8\"", false},
                    ContentTypeRow{"NoParameters", "text/html", "", false}),
    [](const testing::TestParamInfo<ContentTypeRow>& i) { return std::string(i.param.name); });

TEST_F(ContentTypeParameters, ValueWithoutParametersKeepsEarlierCharset) {
  TResourceElement e(1);
  e.SetContentType(QStringLiteral("text/plain; charset=utf-8"));
  // The new type replaces text/plain, but without a charset parameter of its own it leaves utf-8
  // in place. The empty value further down changes nothing at all.
  e.SetContentType(QStringLiteral("text/html"));
  EXPECT_EQ(e.CharSet(), QStringLiteral("utf-8"));
  e.SetContentType(QString());
  EXPECT_EQ(e.ContentType(), QStringLiteral("text/html"));
}

TEST_F(ContentTypeParameters, InformationText) {
  TResourceElement e(7), old(3);
  FakeDocument doc(2, 1);
  FakeFetchThread fetch;
  e.AddDocument(&doc);
  e.SetStatus(RES_STATUS_OK);
  e.SetDownloadPriority(2);
  e.SetContentType(QStringLiteral("image/png"));
  e.CopyFromBuffer(QByteArray(1024, 'x'));
  // Comparing the whole text also proves that the parts about the old element and the thread are
  // left out while those links are null; they are appended once the links are set below.
  EXPECT_EQ(e.GetInfoString(), QStringLiteral("ID:7, DocIDs:2, Status:OK, Priority:normal, ContentType:'image/png', Size:1024"));
  e.SetOldResElement(&old);
  e.SetDownloaderThread(&fetch);
  EXPECT_TRUE(e.GetInfoString().endsWith(QStringLiteral(", OldResource.ID:3, DownloaderThread.ThreadID:77")));
}

TEST_F(ContentTypeParameters, CopyResourceCopiesMetadataAndDataOnlyWithContents) {
  TResourceElement src(1);
  src.LastModified = 1.5;
  src.ETag = QStringLiteral("e1");
  src.Age = 30;
  src.CacheControl()->SetRawValue(QStringLiteral("max-age=60"));
  src.SetContentType(QStringLiteral("text/css; charset=utf-8"));
  src.Referer = QStringLiteral("not copied");
  src.CopyFromBuffer(QByteArray("body{}"));

  TResourceElement withoutContents(2);
  // The result tells only whether the data was copied. It is false here because the source isn't
  // marked as having contents, yet the ETag, cache rules and type have already been taken over.
  EXPECT_FALSE(withoutContents.CopyResource(&src));
  EXPECT_EQ(withoutContents.ETag, QStringLiteral("e1"));
  EXPECT_EQ(withoutContents.CacheControl()->cc_Max_Age(), 60);
  EXPECT_EQ(withoutContents.ContentType(), QStringLiteral("text/css"));
  EXPECT_TRUE(withoutContents.CharSet().isEmpty());  // the type text carries no parameters
  EXPECT_EQ(withoutContents.GetRawStreamSize(), 0);

  // With the flag set on the source the same call also copies the bytes and passes the flag on.
  // Referer stays empty in the copy, as it isn't among the copied fields.
  src.HasContents = true;
  TResourceElement copy(3);
  EXPECT_TRUE(copy.CopyResource(&src));
  EXPECT_EQ(copy.RawData(), QByteArray("body{}"));
  EXPECT_TRUE(copy.HasContents);
  EXPECT_EQ(copy.LastModified, 1.5);
  EXPECT_EQ(copy.Age, 30);
  EXPECT_TRUE(copy.Referer.isEmpty());
}

}  // namespace
