// The smaller services of a document: its icons, its meta refresh and where that
// may lead, the resource timer's interval, saving its source and text, the texts
// and server facts it hands the panel, the clipboard, and its title and mode.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "DocumentFixture.h"
#include "foundation/uBrowserRecords.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uImageResourceElement.h"
#include "platform/win/Messages.h"
#include "resources/elements/uTextResourceElement.h"
#include "support/FakeClipboard.h"

using namespace Qt::StringLiterals;

namespace {

// Bits that select one timer thread in TimerThreadInterval.
constexpr int kResourceTimerBit = 0x01;
constexpr int kRefreshTimerBit = 0x02;

// A document of the runtime without threads whose text came from aAddress.
class TServicesFixture : public TDocumentFixture {
 public:
  // The order matters: LoadDocumentText creates the resource element from the data string, the
  // element is then given the address, and only after that is the page parsed. The final Drain
  // discards what this set-up posted, so that a test sees only its own messages. The checks are
  // EXPECT because ASSERT returns from the function, which a constructor does not allow.
  explicit TServicesFixture(const QString& aPage, const QString& aAddress = u"http://site.test/dir/page.html"_s,
                            TDocumentTab aTab = TDocumentTab::Browser)
      : TDocumentFixture(true, aPage) {
    Host.SetTab(aTab);
    EXPECT_TRUE(Document->LoadDocumentText());
    Document->ResourceElement->SetURI(aAddress);
    EXPECT_TRUE(Document->ParseString(aPage));
    (void)Drain();
  }

  // Filters a local copy of the recorded calls, so the central service's own log stays complete
  // for other checks.
  QStringList ImageRequests() const {
    QStringList requests = Central.Calls();
    requests.removeIf([](const QString& aCall) { return !aCall.startsWith(u"LoadImage"_s); });
    return requests;
  }
};

// The content goes between double quotes, so it must not contain one itself; single quotes, as in
// 0;URL='/top.html', are fine.
QString RefreshPage(const QString& aContent) {
  return u"<html><head><meta http-equiv=refresh content=\""_s + aContent + u"\"></head><body>x</body></html>"_s;
}

}  // namespace

// The page offers icons of 32, 16 and 192 pixels. The document always wants the 16 pixel one, and
// the 192 pixel one only when the page's address is among the speed dial addresses. The 32 pixel
// icon comes first in the page but is never requested.
TEST(DocumentIcons, TheSixteenPixelIconAndTheLargestForASpeedDialCell) {
  const QString page =
      u"<html><head><link rel=icon href=i32.png sizes=32x32><link rel=icon href=/i16.png sizes=16x16>"
      u"<link rel=apple-touch-icon href=big.png sizes=192x192></head><body></body></html>"_s;
  {
    TServicesFixture fixture(page);
    fixture.Document->LoadFavIcons();
    // The leading slash resolves against the site root, giving /i16.png, whereas big.png in the
    // next block resolves against the page's folder and gives /dir/big.png.
    EXPECT_EQ(fixture.ImageRequests(),
              QStringList{u"LoadImage http://site.test/i16.png referrer http://site.test/dir/page.html favicon"_s});
  }
  {
    TServicesFixture fixture(page);
    // The address must be known to the central service before LoadFavIcons runs, because the
    // second request depends on it.
    fixture.Central.SpeedDialURIs = {u"http://site.test/dir/page.html"_s};
    fixture.Document->LoadFavIcons();
    EXPECT_EQ(fixture.ImageRequests(),
              (QStringList{u"LoadImage http://site.test/i16.png referrer http://site.test/dir/page.html favicon"_s,
                           u"LoadImage http://site.test/dir/big.png referrer http://site.test/dir/page.html favicon"_s}));
  }
}

TEST(DocumentIcons, TheLargeIconReachesTheSpeedDialOnceItCameIn) {
  TServicesFixture fixture(u"<html><head></head><body></body></html>"_s);
  QImage picture(48, 48, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
  TImageResourceElement icon(41, true);
  ASSERT_TRUE(icon.CopyFromBuffer(png));
  // The icon has to be decoded before its arrival is reported, since the speed dial is handed a
  // bitmap and not the PNG bytes. The size expected below is 14 + 40 + 9216 = 9270 bytes.
  ASSERT_TRUE(icon.ProcessElementFavIcon());
  TImageResourceElement other(42, true);
  // The document holds a plain pointer to a stack object here, so it is cleared at the end of the
  // test, before the icon is destroyed.
  fixture.Document->BigFavIcon = &icon;
  // Collects both the icon update and the refresh of the speed dial, so the comparison below also
  // fixes their order: update first, then refresh.
  const auto speedDialCalls = [&] {
    QStringList calls = fixture.Central.Calls();
    calls.removeIf([](const QString& aCall) { return !aCall.startsWith(u"SpeedDial"_s) && !aCall.startsWith(u"Refresh"_s); });
    return calls;
  };
  // Another image of the page is not the icon.
  fixture.Document->SetCompletedImage(static_cast<qint32>(other.ID()), false, false, false);
  // Id 42 completes with the same flags as the icon will, so only the id can tell the two apart.
  EXPECT_TRUE(speedDialCalls().isEmpty());
  fixture.Document->SetCompletedImage(static_cast<qint32>(icon.ID()), false, false, false);
  // A 32-bit bitmap of 48 x 48: the file and information headers and the pixels.
  EXPECT_EQ(speedDialCalls(),
            (QStringList{u"SpeedDial_UpdateFavIcon http://site.test/dir/page.html http://site.test/dir/page.html %1"_s.arg(
                             14 + 40 + 48 * 48 * 4),
                         u"RefreshSpeedDialInfo"_s}));
  fixture.Document->BigFavIcon = nullptr;
}

// Without links the icon is favicon.ico at the site root, not in the page's folder. Links without
// sizes give the first one. In the last case "any" yields no size, so the second link wins with
// its 16x16 although it comes later.
TEST(DocumentIcons, WithoutIconLinksTheSiteIconIsAskedFor) {
  const struct {
    const char* Name;
    const char16_t* Head;
    const char16_t* Requested;
  } cases[] = {
      {"no links", u"", u"http://site.test/favicon.ico"},
      {"no sizes", u"<link rel=icon href=a.ico><link rel=icon href=b.ico>", u"http://site.test/dir/a.ico"},
      {"sizes that do not parse", u"<link rel=icon href=a.ico sizes=any><link rel=icon href=b.ico sizes=16x16>",
       u"http://site.test/dir/b.ico"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    TServicesFixture fixture(u"<html><head>"_s + QString::fromUtf16(row.Head) + u"</head><body></body></html>"_s);
    fixture.Document->LoadFavIcons();
    // Exactly one request is allowed, so a fallback asked for in addition to a link's icon would
    // fail here.
    EXPECT_EQ(fixture.ImageRequests(),
              QStringList{u"LoadImage "_s + QString::fromUtf16(row.Requested) +
                          u" referrer http://site.test/dir/page.html favicon"_s});
  }
}

// Relative targets resolve against the page's address, and the scheme of that address decides what
// is allowed: a page from the network may go to http or https but not to file or data, while a
// local page may go to another local file. In the mail and news tabs no refresh is followed, not
// even one to the page itself.
TEST(DocumentMetaRefresh, WhereARefreshMayLead) {
  const struct {
    const char* Name;
    const char16_t* Content;
    const char16_t* Address;
    TDocumentTab Tab;
    const char16_t* Target;  // nullptr: not followed
  } cases[] = {
      {"relative", u"0; url=next.html", u"http://site.test/dir/page.html", TDocumentTab::Browser,
       u"http://site.test/dir/next.html"},
      {"quoted", u"0;URL='/top.html'", u"http://site.test/dir/page.html", TDocumentTab::Browser,
       u"http://site.test/top.html"},
      {"to https", u"0; url=https://other.test/", u"http://site.test/dir/page.html", TDocumentTab::Browser,
       u"https://other.test/"},
      {"the page itself", u"0", u"http://site.test/dir/page.html", TDocumentTab::Browser, u""},
      {"local file from the network", u"0; url=file:///etc/passwd", u"http://site.test/dir/page.html",
       TDocumentTab::Browser, nullptr},
      {"data from the network", u"0; url=data:text/html,hi", u"http://site.test/dir/page.html", TDocumentTab::Browser,
       nullptr},
      {"local file from a local page", u"0; url=other.html", u"file:///tmp/page.html", TDocumentTab::Browser,
       u"file:/tmp/other.html"},
      {"inside a mail message", u"0; url=http://site.test/", u"http://site.test/dir/page.html", TDocumentTab::Email,
       nullptr},
      {"inside a news article", u"0", u"http://site.test/dir/page.html", TDocumentTab::NNTP, nullptr},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    // The row's address serves both as the base for a relative target and as the origin that the
    // target is judged against.
    TServicesFixture fixture(RefreshPage(QString::fromUtf16(row.Content)), QString::fromUtf16(row.Address), row.Tab);
    fixture.Document->CheckMetaRefresh();
    // The check is used up whether or not the refresh is followed, so a refused target is not
    // looked at again.
    EXPECT_FALSE(fixture.Document->FMustCheckMetaRefresh);
    const QStringList posted = fixture.Drain().Thread;
    // A null target means not followed, while an empty one means a refresh of the page itself:
    // that one is posted with FRefreshURI left empty. The two must not be merged.
    if (row.Target == nullptr) {
      EXPECT_TRUE(posted.isEmpty()) << posted.join(u' ').toStdString();
      EXPECT_TRUE(fixture.Document->FRefreshURI.isEmpty());
    } else {
      // Without a refresh timer the engine thread refreshes at once.
      EXPECT_EQ(posted, QStringList{u"EVENT_THREAD_REFRESH_MSG"_s});
      EXPECT_EQ(fixture.Document->FRefreshURI, QString::fromUtf16(row.Target));
    }
  }
}

TEST(DocumentMetaRefresh, ThePageWithoutARefreshPostsNothing) {
  TServicesFixture fixture(u"<html><head><meta http-equiv=expires content=0><title>t</title></head></html>"_s);
  // A delay of -1 and an empty address are mere starting values; the test relies on the returned
  // false alone. The expires entry is also a meta http-equiv, so the search has to compare the
  // name and not just find such an element.
  float delay = -1.0f;
  QString address;
  EXPECT_FALSE(fixture.Document->SearchForMetaRefresh(delay, address));
  fixture.Document->CheckMetaRefresh();
  EXPECT_TRUE(fixture.Drain().Thread.isEmpty());
}

// The refresh timer is given the delay in milliseconds, rounded; a delay of 0 goes
// to the engine thread at once. The timers are read, not waited for.
TEST(DocumentMetaRefresh, TheRefreshTimerTakesTheDelay) {
  // The delay is read in seconds: 0.4 gives 400 ms and 2.5 gives 2500 ms. A delay of 0.0004 s is
  // 0.4 ms, which rounds to 0 and therefore takes the immediate path although it was not written
  // as zero.
  const struct {
    const char16_t* Content;
    quint32 Interval;
  } cases[] = {{u"0.4; url=http://site.test/a.html", 400}, {u"2.5", 2500}, {u"0.0004", 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(QString::fromUtf16(row.Content).toStdString());
    TRunningDocument run(RefreshPage(QString::fromUtf16(row.Content)));
    TDocument* const document = run.Document.get();
    const QString page = RefreshPage(QString::fromUtf16(row.Content));
    // The page is captured by value because the stage runs on the engine thread and belongs to an
    // object that outlives the local string.
    run.Stages.OnParse = [document, page] { return document->ParseString(page); };
    run.Document->CreateThreads();
    ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
    // The engine thread reads the check's flag after it tells the page finished.
    ASSERT_TRUE(win::RunUntil([&] { return run.Stages.CountOf(QStringLiteral("CheckMetaRefresh")) == 1; }, 5000));
    // Remembered because an immediate refresh must leave the timer's interval as it was, whatever
    // value that is.
    const quint32 before = document->TimerThreadInterval(kRefreshTimerBit);
    document->CheckMetaRefresh();
    if (row.Interval > 0) {
      EXPECT_EQ(document->TimerThreadInterval(kRefreshTimerBit), row.Interval);
    } else {
      EXPECT_EQ(document->TimerThreadInterval(kRefreshTimerBit), before);
      // The refresh is carried out on the engine thread, so the test waits for its log entry
      // instead of reading it at once.
      ASSERT_TRUE(run.Timers.Log.WaitFor(u"OnRefresh"_s));
    }
  }
}

// Both limits are included: 50 and 2000 are taken, 49 and 2001 refused. A refused value is
// dropped, not clamped, so the interval stays at 1000.
TEST(DocumentTimers, TheResourceTimerTakesOnlyIntervalsFrom50To2000) {
  TRunningDocument run;
  run.Document->CreateThreads();
  ASSERT_TRUE(run.Host.WaitFor(DOC_FINISHED_MSG));
  for (const quint32 refused : {40u, 2500u, 49u, 2001u}) {
    run.Document->SetTimerInterval(refused);
    // The document's field and the thread's own interval are checked separately, because a refusal
    // must leave both alone and an accepted value must reach both.
    EXPECT_EQ(run.Document->FTimerInterval, 1000u);
    EXPECT_EQ(run.Document->TimerThreadInterval(kResourceTimerBit), 1000u);
  }
  run.Document->SetTimerInterval(2000);
  EXPECT_EQ(run.Document->FTimerInterval, 2000u);
  EXPECT_EQ(run.Document->TimerThreadInterval(kResourceTimerBit), 2000u);
  run.Document->SetTimerInterval(50);
  EXPECT_EQ(run.Document->TimerThreadInterval(kResourceTimerBit), 50u);

  // Without the timer thread nothing changes.
  TDocumentFixture fixture;
  // 2000 is within the limits, so it is the missing timer thread alone that keeps the field at
  // 1000.
  fixture.Document->SetTimerInterval(2000);
  EXPECT_EQ(fixture.Document->FTimerInterval, 1000u);
}

TEST(DocumentSaving, SavingToAFileWaitsForTheEndOfTheLoad) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TServicesFixture fixture(u"<p>saved</p>"_s);
  const QString path = folder.filePath(u"page.html"_s);
  // The text is there and parsed, but the status is not yet idle, so the call returns without
  // creating a file.
  fixture.Document->SaveToFile(path);
  EXPECT_FALSE(QFile::exists(path));
  fixture.Document->SetDocStatus(DOC_STATUS_IDLE);
  fixture.Document->SaveToFile(path);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("<p>saved</p>"));
}

TEST(DocumentSaving, TheSourceGoesIntoTheDownloadsFolderUnderTheAddressName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The last part of the path holds encoded slashes; decoded it would read ../../notes.html and
  // lead two folders up from the downloads folder.
  TServicesFixture fixture(u"<p>source</p>"_s, u"http://site.test/dir/..%2F..%2Fnotes.html"_s);
  fixture.Central.DownloadsFolder = folder.path();
  ASSERT_TRUE(fixture.Document->SaveSource());
  // Hidden files are listed too, because a name that begins with a dot would otherwise be missed
  // on Unix and the count would be wrong.
  const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(files.size(), 1);
  // Only the end of the name is fixed; what becomes of the dots and slashes before it is left
  // open.
  EXPECT_TRUE(files.first().endsWith(u"notes.html"_s)) << files.first().toStdString();
  EXPECT_FALSE(QFile::exists(folder.filePath(u"../../notes.html"_s)));
  // A second save keeps the first file.
  ASSERT_TRUE(fixture.Document->SaveSource());
  // The count of 2 shows that the same name was not overwritten.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

  TDocumentFixture withoutService(false, u"<p>x</p>"_s);
  EXPECT_FALSE(withoutService.Document->SaveSource());
}

TEST(DocumentTexts, ThePanelGetsTheTextsAndTheServerFacts) {
  TServicesFixture fixture(u"<p>x</p>"_s);
  fixture.Document->ResourceElement->ServerInfo.ResponseText = u"HTTP/1.1 200 OK"_s;
  // The response text goes to the host directly, and the window message only announces it; hence
  // the two checks that follow.
  ASSERT_TRUE(fixture.Document->SendServerInfoToPanel());
  EXPECT_EQ(fixture.Host.ServerResponses(), QStringList{u"HTTP/1.1 200 OK"_s});
  EXPECT_EQ(fixture.Drain().Window, QStringList{u"DOC_SERVER_INFO_MSG"_s});
  EXPECT_EQ(fixture.Document->ServerInfo().ResponseText, u"HTTP/1.1 200 OK"_s);
  EXPECT_TRUE(fixture.Document->SendAllTextToPanel());
  // The value set beforehand proves that the call clears the variable when nothing is selected,
  // instead of leaving it untouched.
  QString selected = u"stale"_s;
  EXPECT_TRUE(fixture.Document->SendSelectedTextToPanel(selected));
  EXPECT_TRUE(selected.isEmpty());
  // One entry for the whole text and one for the selection: an empty selection is still handed to
  // the panel.
  EXPECT_EQ(fixture.Host.Texts().size(), 2);

  // A document without a root has no whole text to send.
  TDocumentFixture empty;
  EXPECT_FALSE(empty.Document->SendAllTextToPanel());
}

TEST(DocumentTexts, TheResourceFactsAndTheTitle) {
  TServicesFixture fixture(
      u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">"
      u"<html><head><title> Seed\tswap\r\n\r\n  news </title></head><body></body></html>"_s);
  // Each run of white space becomes one blank, so the tab and the two line breaks with their
  // spaces shrink alike. The ends are not trimmed, which is why the leading and trailing blanks
  // remain.
  EXPECT_EQ(fixture.Document->DocTitleStr(), u" Seed swap news "_s);
  EXPECT_EQ(fixture.Document->DocModeStr(), u"HTML Strict"_s);
  EXPECT_EQ(fixture.Document->DocPublicIDStr(), u"-//W3C//DTD HTML 4.01//EN"_s);
  EXPECT_EQ(fixture.Document->DocSystemIDStr(), u"http://www.w3.org/TR/html4/strict.dtd"_s);
  EXPECT_EQ(fixture.Document->URI(), u"http://site.test/dir/page.html"_s);
  // The source still has the tab, so the title is cleaned when it is read and the text itself is
  // not changed.
  EXPECT_TRUE(fixture.Document->HTMLSource().contains(u"Seed\tswap"_s));
  EXPECT_TRUE(fixture.Document->ResourceContentType().startsWith(u"text/html"_s));
  EXPECT_TRUE(fixture.Document->InsideBrowserTab());
  EXPECT_FALSE(fixture.Document->InsideEmailTab());

  // With no text resource, tree or threads, each of these getters must answer with an empty value
  // or false and not fail.
  TDocumentFixture bare;
  EXPECT_TRUE(bare.Document->URI().isEmpty());
  EXPECT_TRUE(bare.Document->HTMLSource().isEmpty());
  EXPECT_TRUE(bare.Document->DocTitleStr().isEmpty());
  EXPECT_TRUE(bare.Document->ThreadsInfo().isEmpty());
  EXPECT_FALSE(bare.Document->IsCacheableOnRAM());
}

TEST(DocumentTexts, CopyingTheSelectionGoesToTheClipboardService) {
  // Declared before the fixture, so the fake is still installed while the document is being
  // destroyed.
  const TInstalledFakeClipboard clipboard;
  TServicesFixture fixture(u"<p>nothing selected</p>"_s);
  fixture.Document->CopySelectedText();
  // Exactly one text, and an empty one: copying without a selection still reaches the clipboard
  // service and is not skipped.
  EXPECT_EQ(clipboard->Texts(), QStringList{QString()});
}
