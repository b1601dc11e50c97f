// The navigation bar's address box: typed text made into addresses, the
// completion against a real bookmarks.db through its thread (short texts,
// stale and failed answers, empty results, Enter and the arrow keys on the
// list), the global history from a real cache.db, the tab's own history, links
// dropped on the bar, the completion rows' site icons and the click-to-select
// rule with an injected tick count.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <atomic>

#include "bookmarks/uBookmark.h"
#include "foundation/uDateTime.h"
#include "foundation/uURI.h"
#include "html/document/uImageResourceElement.h"
#include "platform/vcl/Buttons.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uDocumentCentralLink.h"
#include "service/manager/uWebNavigationCalls.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uCacheDBThread.h"
#include "ui/controls/uBkgTextEdt.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uURIEditEx.h"
#include "web/common/ButtonBarFixture.h"

namespace {

// The limit AwaitCall hands to RunUntil. The wait ends as soon as the call is recorded, so only a
// failing run uses it up.
constexpr win::DWORD kPatience = 20000;

// The service object's calls, counting the completion searches.
class TCountingNavigationCalls final : public IWebNavigationCalls {
 public:
  // Takes ownership of the real calls object. The searches and the history calls go through to it;
  // the phishing check does not.
  explicit TCountingNavigationCalls(std::unique_ptr<IWebNavigationCalls> aInner) : FInner(std::move(aInner)) {}
  bool Bookmark_SearchAutoComplete(win::HWND aHandle, TBookmarkACData& aQuery) override {
    // Counted before forwarding, so a search that the inner object refuses counts as well.
    ++Searches;
    return FInner->Bookmark_SearchAutoComplete(aHandle, aQuery);
  }
  bool Bookmark_CopyToACData(TBookmarkACData& aResults) override { return FInner->Bookmark_CopyToACData(aResults); }
  bool History_SelectAllHistory(win::HWND aHandle) override { return FInner->History_SelectAllHistory(aHandle); }
  bool History_CopyToData(THistoryData& aHistory) override { return FInner->History_CopyToData(aHistory); }
  // Answered here with true and kept in Checked; the inner object's own check is not run.
  bool SafeBrowsing_YandexManualCheck(const QString& aURI) override {
    Checked << aURI;
    return true;
  }
  std::atomic<int> Searches{0};
  QStringList Checked;

 private:
  std::unique_ptr<IWebNavigationCalls> FInner;
};

class ButtonBarAddressTest : public ButtonBarFixture {
 protected:
  // A bar with the real databases, enabled, every opened address recorded.
  TButtonBar& MakeDatabaseBar() {
    // The manager has to be started before MakeBar, because the callback builds the real calls
    // from Manager().
    StartManager(true);
    TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [this](TButtonBar& aBar) {
      auto Counting = std::make_unique<TCountingNavigationCalls>(CreateWebNavigationCalls(Manager()));
      // The plain pointer is taken before the move; afterwards Counting is empty and the bar holds
      // the object.
      Calls = Counting.get();
      aBar.SetNavigationCalls(std::move(Counting));
      aBar.OnGo = [this](TObject*, const QString& aURI) { Opened << aURI; };
    });
    B.SetEnabledComp(true);
    // Forgets what the host recorded while the bar was made and enabled, so the exact lists
    // compared in the tests hold only their own calls.
    Host->TakeCalls();
    return B;
  }
  // What typing does: the box's text changes.
  void Type(const QString& aText) {
    // The text is set first because the change handler, called by hand on the next line, takes no
    // text of its own. No keyboard events are involved.
    Bar->SetURI(aText);
    Bar->URIEdit()->OnEditChange(Bar->URIEdit());
  }
  // Pumps Qt's events and looks through the host's record until a call starts with aPrefix.
  // Nothing is removed from the record, so a call from an earlier step also matches until
  // TakeCalls empties it. On a timeout it adds a failure that lists the recorded calls and returns
  // false, which lets ASSERT_TRUE end the test.
  bool AwaitCall(const QString& aPrefix) {
    return win::RunUntil(
        [&] {
          QCoreApplication::processEvents();
          for (const QString& Call : Host->Calls)
            if (Call.startsWith(aPrefix)) return true;
          return false;
        },
        kPatience) ||
           (ADD_FAILURE() << Host->Calls.join(u';').toStdString(), false);
  }
  // The handler takes the key by reference and sets it to 0 to swallow it. Here that change lands
  // in the parameter and is lost, so a test that checks swallowing calls the handler with a
  // variable of its own.
  void KeyDown(int aKey) { Bar->URIEdit()->OnEditKeyDown(Bar->URIEdit(), aKey, TShiftState()); }
  void KeyUp(int aKey, TShiftState aShift = TShiftState()) { Bar->URIEdit()->OnEditKeyUp(Bar->URIEdit(), aKey, aShift); }

  // Borrowed from the bar, so it is valid only while that bar lives. It stays null in tests that
  // call MakeBar directly.
  TCountingNavigationCalls* Calls = nullptr;
  QStringList Opened;
};

// Results are parsed again with TURI where parts matter, so a path with a blank compares equal
// however the finished address writes that blank.
TEST_F(ButtonBarAddressTest, TypedTextBecomesAnAddress) {
  TButtonBar& B = MakeBar();
  QTemporaryDir Folder;
  const QString Existing = Folder.path() + QStringLiteral("/saved page.html");
  // An empty file is enough, but it is really on disk when FixURI is asked, and its name contains
  // a blank.
  QFile File(Existing);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.close();
  const auto Parsed = [](const QString& aURI) {
    auto U = std::make_unique<TURI>();
    U->SetURI(aURI);
    return U;
  };

  const QString FromFile = B.FixURI(Existing, kSchemeHttp, false);
  EXPECT_TRUE(FromFile.startsWith(QStringLiteral("file:///"))) << FromFile.toStdString();
  EXPECT_EQ(Parsed(FromFile)->FilePath(), Existing);
  // Here the text already has its scheme, and the blank in it is typed raw.
  const QString FromFileURI = B.FixURI(QStringLiteral("file:///tmp/a b/x.html"), kSchemeHttp, false);
  EXPECT_EQ(Parsed(FromFileURI)->FilePath(), QStringLiteral("/tmp/a b/x.html")) << FromFileURI.toStdString();

  // The com ending goes only to a bare name: "example" becomes example.com with AddCom and stays
  // "example" without it. The numeric address and the dotted name are unchanged although AddCom is
  // true for them.
  const struct {
    const char* Typed;
    bool AddCom;
    const char* Scheme;
    const char* Host;
  } Rows[] = {
      {"example", true, "http", "example.com"},
      {"example", false, "http", "example"},
      {"192.168.1.20", true, "http", "192.168.1.20"},
      {"www.example.org/path", true, "http", "www.example.org"},
  };
  for (const auto& Row : Rows) {
    const auto U = Parsed(B.FixURI(QString::fromLatin1(Row.Typed), kSchemeHttp, Row.AddCom));
    EXPECT_EQ(U->SchemeStr(), QString::fromLatin1(Row.Scheme)) << Row.Typed;
    EXPECT_EQ(U->Host(), QString::fromLatin1(Row.Host)) << Row.Typed << " " << Row.AddCom;
  }
  // Escapes keep their meaning: only the host is shown decoded.
  for (const char* Kept : {"https://x.example/?q=a%26b", "https://x.example/a%2Fb%3F%23c%25"})
    EXPECT_EQ(B.FixURI(QString::fromLatin1(Kept), kSchemeHttp, false), QString::fromLatin1(Kept));
}

TEST_F(ButtonBarAddressTest, EnterOpensTheTypedTextAndCtrlAddsCom) {
  StartManager();
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [this](TButtonBar& aBar) {
    // Bar is read when the event fires, not when the handler is set, so the leading 1 says that
    // the finished bar was the sender.
    aBar.OnGo = [this](TObject* S, const QString& aURI) { Opened << QStringLiteral("%1 %2").arg(S == Bar).arg(aURI); };
  });
  B.SetURI(QStringLiteral("  example  "));
  KeyUp(win::VK_RETURN, TShiftState(ssCtrl));
  B.SetURI(QStringLiteral("example"));
  KeyUp(win::VK_RETURN);
  B.SetURI(QStringLiteral("   "));
  // Drops the calls of the two Enters that opened something, so the list checked below belongs to
  // the blank text alone.
  Host->TakeCalls();
  KeyUp(win::VK_RETURN);
  EXPECT_EQ(Opened, QStringList({"1 http://example.com/", "1 http://example/"}));
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideAllPanels"})) << "blanks open nothing, the lists still close";
  // The blanks stay in the box: an Enter that opens nothing does not rewrite the text.
  EXPECT_EQ(B.URI(), QStringLiteral("   "));
}

TEST_F(ButtonBarAddressTest, TheBoxShowsATypedAddressInItsSafeFormAndOpensItAsTyped) {
  StartManager();
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [this](TButtonBar& aBar) {
    aBar.OnGo = [this](TObject*, const QString& aURI) { Opened << aURI; };
  });
  const struct {
    QString Typed;
    QString Shown;
  } Rows[] = {
      {QStringLiteral("http://www.bank.example.com-login-secure-verify@127.0.0.1/"), QStringLiteral("http://127.0.0.1/")},
      {QStringLiteral("http://xn--80ak6aa92e.com/"), QStringLiteral("http://xn--80ak6aa92e.com/")},
      {QStringLiteral("xn--e1afmkfd.xn--p1ai"), QString::fromUtf8("http://\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.\xD1\x80\xD1\x84/")},
  };
  for (const auto& Row : Rows) {
    // Cleared for each row, so that the size check below counts this row's Enter alone.
    Opened.clear();
    B.SetURI(Row.Typed);
    KeyUp(win::VK_RETURN);
    EXPECT_EQ(B.URI(), Row.Shown) << Row.Typed.toStdString();
    ASSERT_EQ(Opened.size(), 1);
    // Compared with FixURI's result for the typed text and not with the shown text: the shorter
    // form is for display, and the user information stays in the address that is opened.
    EXPECT_EQ(Opened[0], B.FixURI(Row.Typed, kSchemeHttp, false)) << "opened as typed";
  }
}

TEST_F(ButtonBarAddressTest, CompletionSearchesFromThreeCharactersAndShowsTheNewestAnswer) {
  // The three bookmarks added next share the start "Zyxwv", so "zyx" finds all of them, while
  // "zyxwv t" finds just two and three.
  TButtonBar& B = MakeDatabaseBar();
  AddBookmark(QStringLiteral("Zyxwv one"), QStringLiteral("https://one.example/"));
  AddBookmark(QStringLiteral("Zyxwv two"), QStringLiteral("https://two.example/"));
  AddBookmark(QStringLiteral("Zyxwv three"), QStringLiteral("https://three.example/"));

  Type(QStringLiteral(" zy "));
  EXPECT_EQ(Calls->Searches, 0) << "two characters after trimming search nothing";
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideAutoComplete 1"}));

  Type(QStringLiteral("zyx"));
  EXPECT_EQ(Calls->Searches, 1);
  ASSERT_TRUE(AwaitCall(QStringLiteral("ShowAutoComplete")));
  const TRect Box = B.URIEdit()->BoundsRect();
  // The second value appears twice, as top and bottom, so the host gets a flat rectangle: the
  // lower edge of the box, from its left to its last pixel on the right. The list is placed from
  // that line.
  EXPECT_EQ(Host->TakeCalls(), QStringList({QStringLiteral("ShowAutoComplete %1,%2,%3,%2")
                                                .arg(Box.Left)
                                                .arg(Box.Bottom - 1)
                                                .arg(Box.Right - 1)}));
  // Row 0 repeats the typed text, so the list has one row more than there are results, and result
  // N sits in row N + 1.
  EXPECT_EQ(Host->AutoComplete->Count(), 4) << "the typed row and three results";

  // Two quick searches: the thread fails the overtaken one, whose answer closes
  // the list until the newer answer opens it again.
  Type(QStringLiteral("zyxw"));
  Type(QStringLiteral("zyxwv t"));
  ASSERT_TRUE(AwaitCall(QStringLiteral("ShowAutoComplete")));
  // The older answer fails (then closes) or, when the thread ran it before the
  // newer search came, succeeds under an old id (then changes nothing).
  const QStringList Answers = Host->TakeCalls();
  // A single recorded call means that the older answer left no trace. If there are more, the first
  // has to be the closing caused by the failed search.
  EXPECT_TRUE(Answers.size() == 1 || Answers.first() == QStringLiteral("HideAutoComplete 1")) << Answers.join(u';').toStdString();
  EXPECT_EQ(Host->AutoComplete->Count(), 3) << "two and three";
  // A successful answer of an older search changes nothing; a failed one closes.
  B.Perform(BOOKMARKS_AC_DONE_MSG, 1, 1);
  EXPECT_EQ(Host->TakeCalls(), QStringList());
  // The first number tells success (1) or failure (0), the second which search is answered. A
  // failure closes the list even when it belongs to an older search.
  B.Perform(BOOKMARKS_AC_DONE_MSG, 0, 1);
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideAutoComplete 1"}));
  // Three searches ran so far: zyx, zyxw and zyxwv t. Numbered from 0 they are 0, 1 and 2, so 2 is
  // the current one and 1 was the overtaken one used above.
  B.Perform(BOOKMARKS_AC_DONE_MSG, 1, 2);
  EXPECT_TRUE(Host->AutoCompleteShown) << "the newest answer opens the list";

  // Emptied so that the HideAutoComplete awaited below can come only from this step.
  Host->TakeCalls();
  Type(QStringLiteral("nothing like it"));
  ASSERT_TRUE(AwaitCall(QStringLiteral("HideAutoComplete")));
  EXPECT_FALSE(Host->AutoCompleteShown) << "a search that finds nothing shows no list of the typed row alone";
}

TEST_F(ButtonBarAddressTest, KeysOnTheOpenCompletionList) {
  TButtonBar& B = MakeDatabaseBar();
  // The shared start "qjz" gives three results, so the list has rows 0 to 3.
  for (const char* Name : {"qjzalpha", "qjzalpine", "qjzalps"})
    AddBookmark(QString::fromLatin1(Name), QStringLiteral("https://%1.example/").arg(Name));
  Type(QStringLiteral("qjz"));
  ASSERT_TRUE(AwaitCall(QStringLiteral("ShowAutoComplete")));
  TListBoxEx& List = *Host->AutoComplete;
  // Begins on the first row, where Up has nowhere to go: the selection neither wraps to the end
  // nor disappears.
  List.SetItemIndex(0);
  KeyDown(win::VK_UP);
  EXPECT_EQ(List.ItemIndex(), 0);
  // Five steps from row 0 pass 1, 2 and 3; the last two change nothing.
  for (int I = 0; I < 5; ++I) KeyDown(win::VK_DOWN);
  EXPECT_EQ(List.ItemIndex(), 3) << "the last row stops it";
  // A variable of the test's own, since the handler reports a swallowed key by writing 0 into it.
  int Key = win::VK_UP;
  B.URIEdit()->OnEditKeyDown(B.URIEdit(), Key, TShiftState());
  EXPECT_EQ(Key, 0) << "swallowed while the list is open";
  EXPECT_EQ(List.ItemIndex(), 2);

  // Row 3 is result 2; Ctrl counts for nothing while the list is open.
  List.SetItemIndex(3);
  QString Third;
  // Read before Enter is sent, so that the opened address can be compared with what the list
  // offered.
  ASSERT_TRUE(B.GetAutoCompleteArrayItem(2, Third));
  KeyUp(win::VK_RETURN, TShiftState(ssCtrl));
  ASSERT_EQ(Opened.size(), 1);
  EXPECT_EQ(Opened.first(), Third);
  // The search runs the other way, from address to result index, and counts results, not rows. An
  // unknown address gives -1.
  EXPECT_EQ(B.FindAutoCompleteArrayItem(Third), 2);
  EXPECT_EQ(B.FindAutoCompleteArrayItem(QStringLiteral("https://nowhere.example/")), -1);

  Type(QStringLiteral("qjz"));
  ASSERT_TRUE(AwaitCall(QStringLiteral("ShowAutoComplete")));
  List.SetItemIndex(0);
  KeyUp(win::VK_RETURN);
  EXPECT_EQ(Opened.last(), QStringLiteral("http://qjz/")) << "row 0 is the typed text";

  // The host's flag is set by hand, so the list counts as open without another search.
  Host->AutoCompleteShown = true;
  Host->TakeCalls();
  Key = win::VK_ESCAPE;
  B.URIEdit()->OnEditKeyDown(B.URIEdit(), Key, TShiftState());
  EXPECT_EQ(Key, 0);
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideAutoComplete 1"}));
  // The list was just closed by Escape, so the same handler now leaves the key as it is.
  Key = win::VK_DOWN;
  B.URIEdit()->OnEditKeyDown(B.URIEdit(), Key, TShiftState());
  EXPECT_EQ(Key, win::VK_DOWN) << "with the list closed the box takes the key";
}

TEST_F(ButtonBarAddressTest, CompletionRowsCarryTheirSiteIcons) {
  TButtonBar& B = MakeDatabaseBar();
  // A plain red square is encoded as PNG in memory; its bytes go into the database as a
  // hexadecimal literal.
  QImage Red(16, 16, QImage::Format_ARGB32);
  Red.fill(QColor(255, 0, 0));
  QByteArray Png;
  QBuffer Buffer(&Png);
  ASSERT_TRUE(Buffer.open(QIODevice::WriteOnly) && Red.save(&Buffer, "PNG"));
  AddBookmark(QStringLiteral("Iconic"), QStringLiteral("https://vqzicon.example/"));
  AddBookmark(QStringLiteral("Iconless"), QStringLiteral("https://vqzplain.example/"));
  // Site icons live in the file's cache table, found by the bookmark's icon hash.
  SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"),
            QStringLiteral("INSERT INTO cache(rsc_urihash, rsc_datastream) VALUES(987654321, x'%1'); "
                           "UPDATE bookmarks SET bk_icon_hash=987654321 WHERE bk_uri='https://vqzicon.example/';")
                .arg(QString::fromLatin1(Png.toHex())));
  // The search starts after the icon is written to the file, so its answer can carry it.
  Type(QStringLiteral("vqz"));
  ASSERT_TRUE(AwaitCall(QStringLiteral("ShowAutoComplete")));

  // The two results are told apart by name, so the test does not depend on their order.
  for (int I = 0; I < 2; ++I) {
    QString Name, Address;
    // The caller passes a ready element by reference. Afterwards it holds the site's icon, or the
    // pointer is null if there is none, so it has to be tested before use.
    auto Element = std::make_unique<TImageResourceElement>(7, true);
    ASSERT_TRUE(B.GetAutoCompleteArrayItem(I, Name, Address, Element));
    if (Name == QStringLiteral("Iconic")) {
      ASSERT_NE(Element, nullptr);
      ASSERT_EQ(Element->Width(), 16);
      TBitmap Bitmap;
      Bitmap.SetPixelFormat(pf32bit);
      Bitmap.SetSize(16, 16);
      Element->SaveToBitmap(&Bitmap);
      // Red sits in bits 16 to 23 of a 32-bit pixel: opaque red is 0xFFFF0000, and shifting by 16
      // and masking leaves 0xFF. The pixel comes from the middle of the picture.
      EXPECT_EQ((Bitmap.ScanLine(8)[8] >> 16) & 0xFFu, 0xFFu) << "the red of the PNG";
    } else {
      EXPECT_EQ(Address, QStringLiteral("https://vqzplain.example/"));
      EXPECT_EQ(Element, nullptr) << "no favicon: the caller's element goes";
    }
  }
  QString Name, Address;
  auto Element = std::make_unique<TImageResourceElement>(8, true);
  // Two results have the indexes 0 and 1, so 2 is the first one past the end. The call fails and
  // also clears all three outputs.
  EXPECT_FALSE(B.GetAutoCompleteArrayItem(2, Name, Address, Element));
  EXPECT_TRUE(Name.isEmpty() && Address.isEmpty());
  EXPECT_EQ(Element, nullptr) << "no row, no icon";
}

TEST_F(ButtonBarAddressTest, TheGlobalHistoryComesNewestFirst) {
  TButtonBar& B = MakeDatabaseBar();
  // Times count in days. The visits fall at Day, Day + 0.25 and Day + 0.5, that is 24, 18 and 12
  // hours ago, so their order is settled and none lies in the future.
  const double Day = NowUTC() - 1;
  const char* Pages[] = {"https://old.example/", "https://middle.example/", "https://new.example/"};
  // Pages store their visits as the engine's documents do.
  TDocumentCentralLink Documents(*Manager());
  for (int I = 0; I < 3; ++I)
    ASSERT_TRUE(Documents.History_InsertHistoryItem(QString::fromLatin1(Pages[I]), QStringLiteral("Page %1").arg(I),
                                                    Day + I / 4.0, Day + I / 4.0, Day + I / 4.0));
  // The arrow only starts the query; the list opens when the database thread's answer has been
  // delivered, hence the wait.
  B.URIEdit()->OnArrowClick(B.URIEdit());
  ASSERT_TRUE(AwaitCall(QStringLiteral("ShowGlobalHistory")));
  // Unlike the completion list, this one has no extra row: row and index are the same.
  ASSERT_EQ(Host->GlobalHistory->Count(), 3);
  QString Address, Title, Date;
  ASSERT_TRUE(B.GetGlobalHistoryArrayItem(0, Address, Title, Date));
  EXPECT_EQ(Address, QStringLiteral("https://new.example/"));
  EXPECT_EQ(Title, QStringLiteral("Page 2"));
  EXPECT_FALSE(Date.isEmpty());
  // Stored first and oldest, so it comes last.
  EXPECT_EQ(B.FindGlobalHistoryArrayItem(QStringLiteral("https://old.example/")), 2);
  // One past the last index: the call fails and does not leave the previous address behind.
  EXPECT_FALSE(B.GetGlobalHistoryArrayItem(3, Address, Title, Date));
  EXPECT_TRUE(Address.isEmpty());

  Host->TakeCalls();
  // The list is open now, so this click closes it.
  B.URIEdit()->OnArrowClick(B.URIEdit());
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideGlobalHistory 1"})) << "the arrow closes an open list";
  // An answer without rows closes the list.
  B.Perform(DB_HISTORY_SELECTED_MSG, 0, 0);
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideGlobalHistory 1"}));
}

TEST_F(ButtonBarAddressTest, TheTabsOwnHistory) {
  StartManager();
  TButtonBar& B = MakeBar();
  // An entry needs an address; a title and a date alone are refused and nothing is stored.
  EXPECT_FALSE(B.AddLocalHistoryItem(QString(), QStringLiteral("nothing"), 46000));
  EXPECT_EQ(B.LocalHistoryCount(), 0);
  ASSERT_TRUE(B.AddLocalHistoryItem(QStringLiteral("https://a.example/"), QStringLiteral("A"), 0));
  ASSERT_TRUE(B.AddLocalHistoryItem(QStringLiteral("https://b.example/"), QStringLiteral("B"), 46000.5));
  ASSERT_TRUE(B.AddLocalHistoryItem(QStringLiteral("https://a.example/"), QStringLiteral("A again"), 46001));
  QString Address, Title, Date;
  // Index 0 is the entry added last, so index 2 reaches back to the first one, whose date is 0.
  ASSERT_TRUE(B.GetLocalHistoryArrayItem(2, Address, Title, Date));
  EXPECT_EQ(Address, QStringLiteral("https://a.example/"));
  EXPECT_TRUE(Date.isEmpty()) << "a date of 0 has no text";
  ASSERT_TRUE(B.GetLocalHistoryArrayItem(1, Address, Title, Date));
  EXPECT_EQ(Date, DateTimeToLocalStr(46000.5));
  // The address stands at index 0 ("A again") and at index 2 ("A"); the higher index is returned,
  // which is the older visit.
  EXPECT_EQ(B.FindLocalHistoryArrayItem(QStringLiteral("https://a.example/")), 2) << "the last match counts";

  B.Perform(BUTTONBAR_SHOW_LOCAL_HISTORY, 0, 0);
  EXPECT_EQ(Host->LocalHistory->Count(), 3);
  // Again a flat rectangle, at height 24. Its right edge is the last pixel of the box: starting at
  // 3, a box 400 wide would end at 402.
  EXPECT_EQ(Host->TakeCalls().last(), QStringLiteral("ShowLocalHistory 3,24,%1,24").arg(3 + B.URIEdit()->Width() - 1));
  B.ClearLocalHistory();
  EXPECT_EQ(B.LocalHistoryCount(), 0);
}

TEST_F(ButtonBarAddressTest, DroppedLinksOpenAsTyped) {
  StartManager();
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [this](TButtonBar& aBar) {
    aBar.OnGo = [this](TObject*, const QString& aURI) { Opened << aURI; };
  });
  ASSERT_TRUE(B.DragDropInitialized());
  // Gives the text as raw UTF-16, two bytes for each code unit and no closing zero, because
  // QMimeData carries plain bytes.
  const auto Utf16 = [](const QString& aText) {
    return QByteArray(reinterpret_cast<const char*>(aText.utf16()), aText.size() * 2);
  };
  // In the first two rows neither the line break nor the title may reach OnGo. In the third the
  // single byte E9 stands for é in code page 1252, while the expected text is read as UTF-8. The
  // last row offers two addresses and opens one.
  const struct {
    const char* Name;
    const char* Format;
    QByteArray Bytes;
    const char* Opened;
  } Rows[] = {
      {"moz-url: before the last CR", "text/x-moz-url", Utf16(QStringLiteral("https://a.example/x\r\nTitle")),
       "https://a.example/x"},
      {"moz-url: else before the last LF", "text/x-moz-url", Utf16(QStringLiteral("https://b.example/\nTitle")),
       "https://b.example/"},
      {"8-bit locator in code page 1252", "UniformResourceLocator", QByteArray("http://caf\xe9.example/"),
       "http://caf\u00e9.example/"},
      {"URI list: the first", "text/uri-list", QByteArray("https://first.example/\r\nhttps://second.example/\r\n"),
       "https://first.example/"},
  };
  for (const auto& Row : Rows) {
    QMimeData Data;
    Data.setData(QString::fromLatin1(Row.Format), Row.Bytes);
    EXPECT_TRUE(B.DragEnter(&Data)) << Row.Name;
    EXPECT_TRUE(B.Drop(&Data)) << Row.Name;
    // value() gives an empty string for an index outside the list, so a drop that opened nothing
    // fails the comparison instead of stopping the program.
    EXPECT_EQ(Opened.value(Opened.size() - 1), QString::fromUtf8(Row.Opened)) << Row.Name;
  }
  // A known text in the box shows that a refused drop leaves it alone.
  B.SetURI(QStringLiteral("kept"));
  QMimeData Plain;
  Plain.setText(QStringLiteral("https://plain.example/"));
  EXPECT_FALSE(B.DragEnter(&Plain)) << "plain text is no link: no-drop";
  EXPECT_FALSE(B.Drop(&Plain));
  EXPECT_EQ(B.URI(), QStringLiteral("kept"));
  B.FinalizeDragAndDrop();
  EXPECT_FALSE(B.DragDropInitialized());
  QMimeData Late;
  // This format was accepted in the loop above, so the refusal comes from the finalizing and not
  // from the data.
  Late.setData(QStringLiteral("text/uri-list"), "https://late.example/\r\n");
  EXPECT_FALSE(B.DragEnter(&Late));
}

TEST_F(ButtonBarAddressTest, AClickSelectsTheTextOnlyRightAfterTheBoxGotTheFocus) {
  StartManager();
  // The bar's clock: the tick source reads this variable at each call, so assigning to it moves
  // time on.
  quint32 Now = 1000;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96,
                          [&](TButtonBar& aBar) { aBar.SetTickSource([&] { return Now; }); });
  B.SetEnabledComp(true);
  B.SetURI(QStringLiteral("https://example.org/page"));
  TBkgTextEdt* Edit = nullptr;
  std::vector<TWinControl*> Inside;
  B.URIEdit()->GetTabOrderList(Inside);
  // The address box is made of several controls; the first text edit among those in its tab order
  // is the one whose selection is measured.
  for (TWinControl* Control : Inside)
    if (Edit == nullptr) Edit = dynamic_cast<TBkgTextEdt*>(Control);
  ASSERT_NE(Edit, nullptr);
  TURIEditEx& Box = *B.URIEdit();
  // The selection is emptied before the click, so the returned length is what this click selected
  // and nothing older.
  const auto Click = [&](quint32 aAt) {
    Edit->SetSelLength(0);
    Now = aAt;
    Box.OnEditClick(&Box);
    return Edit->SelLength();
  };
  const int Whole = static_cast<int>(B.URI().length());

  Box.OnEditEnter(&Box);
  EXPECT_EQ(Click(1149), Whole) << "149 ms after the focus came";
  EXPECT_EQ(Click(1200), 0) << "after the selecting click, clicks place the caret";
  Box.OnEditExit(&Box);
  // The limit is exclusive: focus at 5000 and a click at 5150 are exactly 150 ms apart and select
  // nothing.
  Now = 5000;
  Box.OnEditEnter(&Box);
  EXPECT_EQ(Click(5150), 0) << "150 ms is too late";
  Box.OnEditExit(&Box);
  // No enter event precedes this click, so the time since the last focus does not matter.
  EXPECT_EQ(Click(9000), Whole) << "a click that brings the focus selects";
}

TEST_F(ButtonBarAddressTest, TheBoxesZonesRaiseTheirEvents) {
  StartManager();
  QStringList Raised;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [&](TButtonBar& aBar) {
    // Each handler writes 1 only for its expected sender: the box for server information, the bar
    // for the bookmark and the hat, the back-history button for its own event.
    aBar.OnServerInfo = [&](TObject* S) { Raised << QStringLiteral("server info %1").arg(S == aBar.URIEdit()); };
    aBar.OnAddBookmark = [&](TObject* S) { Raised << QStringLiteral("add bookmark %1").arg(S == &aBar); };
    aBar.OnHatClick = [&](TObject* S) { Raised << QStringLiteral("hat %1").arg(S == &aBar); };
    aBar.OnBackHist = [&](TObject* S) { Raised << QStringLiteral("back history %1").arg(S == aBar.BackHistBtn()); };
  });
  TURIEditEx& Box = *B.URIEdit();
  Box.OnFavIconClick(&Box);
  Box.OnStarClick(&Box);
  Box.OnHatClick(&Box);
  B.ClickNavHistoryBtn();  // the back-history button is disabled: the global history instead
  B.SetEnabledComp(true);
  B.ClickNavHistoryBtn();
  // The history button was clicked twice but appears once: the click made before the bar was
  // enabled did not raise OnBackHist.
  EXPECT_EQ(Raised, QStringList({"server info 1", "add bookmark 1", "hat 1", "back history 1"}));
  EXPECT_EQ(Host->TakeCalls().last(), QStringLiteral("HideAllPanels"));
}

}  // namespace
