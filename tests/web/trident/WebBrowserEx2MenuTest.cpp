// The wrapper's context menu: its items and captions, what each opening shows
// from the page under the point and the owner's answers, clicks, the speed-dial
// cells and a change of language.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "i18n/uTranslations.h"
#include "platform/vcl/Menus.h"
#include "ui/controls/uPopupMenuEx.h"
#include "web/trident/WebBrowserEx2PageFixture.h"

namespace tridenttest {

namespace {

// SetUp replaces the tracking of the popup with a callback, so OpenAt comes back at once and a
// test can read Visible, Enabled, Checked and the captions as the opening left them.
class WebBrowserEx2MenuTest : public WebBrowserEx2PageTest {
 protected:
  void SetUp() override {
    WebBrowserEx2PageTest::SetUp();
    // The callback captures this and counts each showing with its place. TearDown has to take it
    // out before the fixture is destroyed, or a later menu would call into a dead object.
    SetPopupMenuTracker([this](TMenu&, win::UINT, int aX, int aY) {
      ++fShown;
      fShownAt = TPoint{aX, aY};
      return true;
    });
    // The clipboard is shared by the whole process, so text left by another test would enable the
    // paste item that one test expects disabled.
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    SetPopupMenuTracker(nullptr);
    // The translation tables are global too. The caption test switches them to Spanish, and the
    // tests after it compare with English literals.
    GlobalTranslations().DefaultEnglishValues();
    WebBrowserEx2PageTest::TearDown();
  }

  // The item at this 1-based place of the menu (31 to 33 after the interface item).
  TMenuItem& Item(int aPlace) const { return *fWrapper->PopupMenu()->Items().Items(aPlace - 1); }
  TMenuItem& InterfaceItem(int aPlace) const { return *Item(30).Items(aPlace - 1); }
  // Opens the menu at the client point.
  void OpenAt(const TPoint& aClient, bool aSecureSite = false) {
    // ShowCustomPopUpMenu takes screen coordinates while the tests think in client ones, so the
    // point is shifted by the place of the wrapper's client origin on the screen.
    const TPoint origin = fWrapper->ClientToScreen(TPoint{0, 0});
    fWrapper->ShowCustomPopUpMenu(TPoint{origin.X + aClient.X, origin.Y + aClient.Y}, aSecureSite);
  }
  // The served document has a selection but no elements, so no point of it lies on a link or an
  // image. An empty text still leaves the selection's type as "Text".
  void ShowSelection(const QString& aText) {
    ShowPage(QStringLiteral("http://menu.test/page"), SelectionDocument(QStringLiteral("Text"), aText));
  }

  int fShown = 0;
  TPoint fShownAt;
};

// Slots of items 1 to 33 in order (0: a separator), then of 30.1 to 30.4.
constexpr int kSlots[] = {650,  651,  1623, 652, 653,  1341, 1472, 656, 1342, 657,  1309, 0, 659,  660,  661,  662, 663,
                          0,    664,  0,    1311, 1310, 0,   666,  667, 669,  671,  1312, 0, 1361, 1313, 0,    1632};
constexpr int kInterfaceSlots[] = {1362, 1363, 1364, 1365};

}  // namespace

TEST_F(WebBrowserEx2MenuTest, TheMenuHoldsItsItemsInOrderAndReCaptionsThem) {
  TMenuItem& root = fWrapper->PopupMenu()->Items();
  ASSERT_EQ(root.Count(), 33);
  ASSERT_EQ(Item(30).Count(), 4);
  // Shared by both languages: it compares with Tr at the time of the call, so the same check
  // serves again after the tables have changed.
  const auto expectCaptions = [&] {
    for (int i = 0; i < 33; ++i)
      EXPECT_EQ(Item(i + 1).Caption(), kSlots[i] ? Tr(kSlots[i]) : QStringLiteral("-")) << "item " << i + 1;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(InterfaceItem(i + 1).Caption(), Tr(kInterfaceSlots[i])) << "30." << i + 1;
  };
  expectCaptions();
  // Comparing with Tr alone would also pass if both sides were wrong in the same way; two literal
  // captions tie the slots to real text.
  EXPECT_EQ(Item(1).Caption(), QLatin1String("Open link in a new tab"));
  EXPECT_EQ(Item(33).Caption(), QLatin1String("Add this page to the Speed Dial"));

  GlobalTranslations().DefaultSpanishValues();
  // Without a real difference between the languages the second round of captions would prove
  // nothing about UpdateTranslation.
  ASSERT_NE(Tr(650), QLatin1String("Open link in a new tab"));
  fWrapper->UpdateTranslation();
  expectCaptions();
  EXPECT_EQ(Item(12).Caption(), QLatin1String("-"));
}

TEST_F(WebBrowserEx2MenuTest, AClickRaisesTheItemsEventWithTheItemAsSender) {
  std::vector<TObject*> senders;
  const auto record = [&](TObject* aSender) { senders.push_back(aSender); };
  fWrapper->OnOpenLinkTabMIClick = record;
  fWrapper->OnSelectAllTextMIClick = record;
  fWrapper->OnShowTabsMIClick = record;
  Item(1).Click();
  Item(19).Click();
  InterfaceItem(4).Click();
  // The second item has no event assigned: the click must neither fail nor reach a neighbour's
  // handler, so the vector stays at three entries.
  Item(2).Click();  // no handler: nothing
  ASSERT_EQ(senders.size(), 3u);
  EXPECT_EQ(senders[0], &Item(1));
  EXPECT_EQ(senders[1], &Item(19));
  EXPECT_EQ(senders[2], &InterfaceItem(4));
}

TEST_F(WebBrowserEx2MenuTest, PlainTextHidesTheLinkItemsAndKeepsThePrivateOne) {
  ShowSelection(QString());
  // The private item needs both conditions: private mode allowed and not already on. Of the three
  // rows only allowed = true with isPrivate = false shows it.
  for (const auto& [allowed, isPrivate, shown] : {std::tuple{true, false, true}, std::tuple{true, true, false},
                                                 std::tuple{false, false, false}}) {
    fWrapper->SetAllowPrivateMode(allowed);
    fWrapper->SetPrivateMode(isPrivate);
    OpenAt({50, 50});
    for (int place : {1, 2, 4, 5, 26, 27}) EXPECT_FALSE(Item(place).Visible()) << place;
    EXPECT_EQ(Item(3).Visible(), shown) << allowed << isPrivate;
  }
  EXPECT_EQ(fShown, 3);
  // The tracker receives screen coordinates, so the client point 50,50 is converted before it is
  // compared.
  EXPECT_EQ(fShownAt, fWrapper->ClientToScreen(TPoint{50, 50}));
}

TEST_F(WebBrowserEx2MenuTest, ALinkWithAnImageShowsTheLinkAndImageItems) {
  ShowPage(QStringLiteral("http://menu.test/links"),
           QJsonObject{{QStringLiteral("elements"),
                        QJsonArray{Element(QStringLiteral("a"), {0, 0, 100, 100}, -1,
                                           {{QStringLiteral("href"), QStringLiteral("/next")}}),
                                   Element(QStringLiteral("img"), {10, 10, 20, 20}, 0,
                                           {{QStringLiteral("src"), QStringLiteral("/p.png")}})}}});
  // The point 15,15 lies in the link (0 to 100) and also in the image (10 to 30), so both groups
  // of items appear. At 50,50 only the link is left and item 26 goes away again.
  OpenAt({15, 15});
  for (int place : {1, 2, 4, 5, 26}) EXPECT_TRUE(Item(place).Visible()) << place;
  EXPECT_FALSE(Item(27).Visible());
  OpenAt({50, 50});
  for (int place : {1, 2, 4, 5}) EXPECT_TRUE(Item(place).Visible()) << place;
  EXPECT_FALSE(Item(26).Visible());
}

TEST_F(WebBrowserEx2MenuTest, TheSelectedTextDecidesBetweenGoToAndSendEmail) {
  struct TRow {
    const char* Text;
    bool GoTo;
    bool Mail;
  };
  // The dot must stand inside the text: ".foo", "foo." and "x@y." have it at an end and get
  // neither item. "@host.example" has no name before the @, so it counts as an address to go to
  // and not as mail.
  const TRow rows[] = {
      {"name@host.example", false, true}, {"host.example", true, false}, {"x@y.", false, false},
      {".foo", false, false},             {"foo.", false, false},        {"a b", false, false},
      {"@host.example", true, false},     {"mailto:me@host.example", false, true},
  };
  for (const TRow& row : rows) {
    ShowSelection(QLatin1String(row.Text));
    OpenAt({5, 5});
    EXPECT_EQ(Item(6).Visible(), row.GoTo) << row.Text;
    EXPECT_EQ(Item(7).Visible(), row.Mail) << row.Text;
    EXPECT_TRUE(Item(9).Visible()) << row.Text;
    EXPECT_TRUE(Item(13).Enabled()) << row.Text;
    EXPECT_TRUE(Item(14).Enabled()) << row.Text;
  }
  // With nothing selected items 6, 7 and 9 are hidden, whereas 13 and 14 stay in the menu and are
  // only disabled.
  ShowPage(QStringLiteral("http://menu.test/none"), SelectionDocument(QStringLiteral("None"), QString()));
  OpenAt({5, 5});
  for (int place : {6, 7, 9}) EXPECT_FALSE(Item(place).Visible()) << place;
  EXPECT_FALSE(Item(13).Enabled());
  EXPECT_FALSE(Item(14).Enabled());
}

TEST_F(WebBrowserEx2MenuTest, PasteCertificateAndTheInterfaceItemsFollowTheirSources) {
  ShowSelection(QString());
  OpenAt({5, 5});
  EXPECT_FALSE(Item(15).Enabled()) << "an empty clipboard";
  EXPECT_FALSE(Item(31).Visible());

  auto data = std::make_unique<QMimeData>();
  // A private format, neither text nor picture, shows that the paste item asks only whether the
  // clipboard holds anything.
  data->setData(QStringLiteral("application/x-quill-cells"), QByteArray("1"));
  // The clipboard takes ownership of the data, hence release().
  QGuiApplication::clipboard()->setMimeData(data.release());
  bool popup = false;
  // The handler reads popup through a reference, so setting it to true further down changes the
  // answer of the next opening without a new handler. aStatus is left alone, which is why the
  // third interface item must come out unchecked.
  fWrapper->OnPopupMenuShow = [&](TObject* aSender, bool& aFull, bool& aAddress, bool& aStatus, bool& aTabs,
                                  bool& aPopup) {
    EXPECT_EQ(aSender, fWrapper);
    EXPECT_FALSE(aFull || aAddress || aStatus || aTabs || aPopup) << "every answer starts false";
    aFull = true;
    aAddress = true;
    aTabs = true;
    aPopup = popup;
  };
  OpenAt({5, 5}, true);
  EXPECT_TRUE(Item(15).Enabled()) << "any clipboard format";
  EXPECT_TRUE(Item(31).Visible());
  EXPECT_TRUE(InterfaceItem(1).Checked());
  for (int place : {2, 3, 4}) EXPECT_TRUE(InterfaceItem(place).Visible()) << place;
  EXPECT_TRUE(InterfaceItem(2).Checked());
  EXPECT_FALSE(InterfaceItem(3).Checked());
  EXPECT_TRUE(InterfaceItem(4).Checked());

  // For a popup window only the first interface item is offered; the other three are hidden even
  // though the handler still answers true for two of them.
  popup = true;
  OpenAt({5, 5});
  EXPECT_TRUE(InterfaceItem(1).Visible());
  for (int place : {2, 3, 4}) EXPECT_FALSE(InterfaceItem(place).Visible()) << place;
}

TEST_F(WebBrowserEx2MenuTest, TheSpeedDialCellsAreRebuiltAtEachOpening) {
  ShowSelection(QString());
  TMenuItem& speedDial = Item(33);
  int count = 0;
  // count is captured by reference, so each opening asks for the number of cells anew.
  fWrapper->OnSpeedDialCount = [&](TObject*, int& aCount) { aCount = count; };
  fWrapper->OnSpeedDialCaption = [](TObject*, int aIndex, QString& aCaption) {
    aCaption = QStringLiteral("#%1 cell").arg(aIndex + 1);
  };
  OpenAt({5, 5});
  EXPECT_EQ(speedDial.Count(), 0);

  count = 3;
  OpenAt({5, 5});
  OpenAt({5, 5});
  // Two openings with three cells each would give six if the old cells were not removed first.
  ASSERT_EQ(speedDial.Count(), 3) << "the cells of the last opening only";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(speedDial.Items(i)->Caption(), QStringLiteral("#%1 cell").arg(i + 1));
  std::vector<std::pair<TObject*, int>> clicks;
  fWrapper->OnSpeedDialMIClick = [&](TObject* aSender, int aIndex) { clicks.emplace_back(aSender, aIndex); };
  speedDial.Items(2)->Click();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].first, speedDial.Items(2));
  // The event carries the 0-based index of the cell: the one captioned "#3 cell" reports 2.
  EXPECT_EQ(clicks[0].second, 2);

  // Without captions no cells are offered.
  fWrapper->OnSpeedDialCaption = nullptr;
  // The count handler still answers 3 here, so the missing caption handler alone keeps the cells
  // away.
  OpenAt({5, 5});
  EXPECT_EQ(speedDial.Count(), 0);
}

}  // namespace tridenttest
