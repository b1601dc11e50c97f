// Tabs dragged with synthetic mouse input (QTest): onto another window's strip
// the page moves there with its live contents, onto its own strip the order
// changes, released elsewhere it opens a window of its own; tabs that cannot
// leave their window stay.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "AppTestSupport.h"
#include "app/uControlDragObject.h"
#include "platform/vcl/Desktop.h"
#include "platform/vcl/DragDrop.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabPage.h"

namespace {

class TabDrag : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    SetBrowserTabFactory(std::make_shared<TRoutingTabFactory>());
    Module = &MakeModule(TestServices());
    ASSERT_TRUE(StartModule(*Module));
    A = TabbedForms(*Module).front();
    A->SetBounds(0, 0, 600, 300);
    ASSERT_TRUE(Module->CreateTabbedForm(2));
    B = TabbedForms(*Module).back();
    B->SetBounds(650, 0, 600, 300);
    Pump(50);
  }

  // The pages of a window in strip order: page type of each visible tab.
  static std::vector<int> Types(TTabbedForm& aWindow) {
    std::vector<int> Result;
    TTabHeader* Strip = aWindow.TabHeader();
    for (int Index = 0; Index < Strip->VisibleTabCount(); ++Index) {
      int ListIndex = -1;
      TTabPage* Page = aWindow.TabBody()->SearchPageID(Strip->GetPageIndexPageID(Index), ListIndex);
      Result.push_back(Page != nullptr ? Page->PageType() : -1);
    }
    return Result;
  }
  TTabPage* PageAt(TTabbedForm& aWindow, int aPageIndex) {
    int ListIndex = -1;
    return aWindow.TabBody()->SearchPageID(aWindow.TabHeader()->GetPageIndexPageID(aPageIndex), ListIndex);
  }
  void Open(TTabbedForm& aWindow, int aPageType) {
    ASSERT_GE(aWindow.AddClick(aPageType, 0), 0);
    Pump(20);
  }
  // The strip point in the middle of a tab.
  static QPoint TabPoint(TTabbedForm& aWindow, int aPageIndex) {
    TRect Tab;
    aWindow.TabHeader()->GetTabRect(aPageIndex, Tab);
    return QPoint((Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2);
  }
  static QWidget* Strip(TTabbedForm& aWindow) { return aWindow.TabHeader()->Widget(); }
  // The tab's own colour (clNone: the strip's).
  static TColor ColorOf(TTabbedForm& aWindow, int aPageIndex) {
    TTabHeader* Header = aWindow.TabHeader();
    const TTabInfo* Info = Header->TabInfo(Header->GetPageIDIndex(Header->GetPageIndexPageID(aPageIndex)));
    return Info != nullptr ? Info->Color() : clDefault;
  }

  // Presses on a tab, moves along the strip until the drag has started, then
  // goes to aTarget's point (through aPath first) and releases there.
  void Drag(TTabbedForm& aFrom, int aPageIndex, QWidget* aTarget, QPoint aAt,
            const std::vector<std::pair<QWidget*, QPoint>>& aPath = {}) {
    QWidget* Source = Strip(aFrom);
    const QPoint Start = TabPoint(aFrom, aPageIndex);
    QMouseEvent Hover(QEvent::MouseMove, Start, Source->mapToGlobal(Start), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Source, &Hover);
    QTest::mousePress(Source, Qt::LeftButton, Qt::NoModifier, Start);
    for (int Step = 1; Step <= 6; ++Step) QTest::mouseMove(Source, Start + QPoint(0, 0) + QPoint(Step * 5, 0));
    Started = Dragging() && ActiveDragObject() != nullptr;
    for (const auto& [Widget, Point] : aPath) QTest::mouseMove(Widget, Point);
    QTest::mouseMove(aTarget, aAt);
    const QCursor* Shown = QApplication::overrideCursor();
    Refused = Shown != nullptr && Shown->shape() == Qt::ForbiddenCursor;
    QTest::mouseRelease(aTarget, Qt::LeftButton, Qt::NoModifier, aAt);
    Pump(60);
  }

  TMainDataModule* Module = nullptr;
  TTabbedForm* A = nullptr;
  TTabbedForm* B = nullptr;
  bool Started = false;
  // The cursor said "no drop" over the target.
  bool Refused = false;
};

}  // namespace

TEST_F(TabDrag, AChromiumTabDroppedOnAnotherWindowsStripMovesThereWithItsBrowser) {
  Open(*A, 24);
  Open(*A, 22);
  ASSERT_EQ(Types(*A), (std::vector<int>{17, 24, 22}));
  TTabPage* Chromium = PageAt(*A, 1);
  auto Log = dynamic_cast<TRoutingTabBody*>(A->TabBody())->Log;
  Log->Calls.clear();
  const int Made = dynamic_cast<TRoutingTabBody*>(B->TabBody())->PageListCount();

  Drag(*A, 1, Strip(*B), QPoint(20, 10));
  EXPECT_TRUE(Started);
  EXPECT_EQ(Types(*A), (std::vector<int>{17, 22}));
  EXPECT_EQ(Types(*B), (std::vector<int>{2, 24}));
  EXPECT_EQ(PageAt(*B, 1), Chromium) << "the same page, not a new one";
  EXPECT_EQ(B->TabBody()->PageListCount(), Made + 1);
  EXPECT_EQ(Chromium->Owner(), B->TabBody());
  EXPECT_EQ(Chromium->Parent(), B->TabBody());
  EXPECT_EQ(B->TabBody()->SelectedPageType(), 24);
  EXPECT_EQ(Log->Calls, (QStringList{QStringLiteral("browser parent %1").arg(B->TabBody()->Handle()),
                                     QStringLiteral("browser parent restored")}))
      << "the browser lent to the new parent, never made anew";
  EXPECT_EQ(A->DragObject(), nullptr) << "freed when the drag ended";
  EXPECT_EQ(A->TabHeader()->CustomDragStatus(), cdsIdle);
}

TEST_F(TabDrag, TheOnlyTabOfAWindowMovesAndTheEmptiedWindowCloses) {
  const int BID = B->FormID();
  Drag(*B, 0, Strip(*A), QPoint(20, 10));
  ASSERT_TRUE(PumpUntil([&] {
    TTabbedForm* Found = nullptr;
    return !Module->SearchTabbedFormByID(BID, Found);
  }));
  EXPECT_EQ(Types(*A), (std::vector<int>{17, 2}));
  EXPECT_EQ(TabbedForms(*Module).size(), 1u);
}

TEST_F(TabDrag, TabsThatCannotLeaveTheirWindowStay) {
  // An own-engine page (1) and an image viewer (12), which the main window hosts
  // as a plain page (type 0).
  Open(*A, 1);
  Open(*A, 12);
  for (const int Index : {2, 1}) {
    Drag(*A, Index, Strip(*B), QPoint(20, 10));
    EXPECT_TRUE(Refused) << "the other strip refuses tab " << Index;
    // Released below both windows, on no strip: no window either.
    Drag(*A, Index, Strip(*B), QPoint(20, 400));
  }
  EXPECT_EQ(Types(*A), (std::vector<int>{17, 1, 0}));
  EXPECT_EQ(Types(*B), (std::vector<int>{2}));
  EXPECT_EQ(TabbedForms(*Module).size(), 2u);
  // Within its own strip it still moves.
  Drag(*A, 2, Strip(*A), TabPoint(*A, 0));
  EXPECT_EQ(Types(*A), (std::vector<int>{0, 17, 1}));
}

TEST_F(TabDrag, AReleaseOnNoStripOpensAWindowOfItsOwnUnlessCloseToTheStart) {
  Open(*A, 2);
  Open(*A, 16);
  // Down into the page: the drag starts below the strip, and ends close to
  // where it started.
  QWidget* Source = Strip(*A);
  const QPoint Start = TabPoint(*A, 2);
  QMouseEvent Hover(QEvent::MouseMove, Start, Source->mapToGlobal(Start), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Source, &Hover);
  QTest::mousePress(Source, Qt::LeftButton, Qt::NoModifier, Start);
  for (int Step = 1; Step <= 4; ++Step) QTest::mouseMove(Source, Start + QPoint(0, Step * 5));
  ASSERT_NE(ActiveDragObject(), nullptr);
  QTest::mouseMove(Source, Start + QPoint(6, 40));
  QTest::mouseMove(Source, Start + QPoint(3, 22));
  QTest::mouseRelease(Source, Qt::LeftButton, Qt::NoModifier, Start + QPoint(3, 22));
  Pump(60);
  EXPECT_EQ(TabbedForms(*Module).size(), 2u) << "within the threshold of where the drag started";
  EXPECT_EQ(Types(*A), (std::vector<int>{17, 2, 16}));

  // Far away from any strip: the tab opens a window of its own.
  Drag(*A, 2, Strip(*A), QPoint(300, 250));
  ASSERT_EQ(TabbedForms(*Module).size(), 3u);
  EXPECT_EQ(Types(*A), (std::vector<int>{17, 2}));
  EXPECT_EQ(Types(*TabbedForms(*Module).back()), (std::vector<int>{16}));
}

TEST_F(TabDrag, DroppedBehindTheLastTabOfItsOwnStripTheOrderStays) {
  Open(*A, 2);
  Open(*A, 16);
  const std::vector<int> Before = Types(*A);
  TRect Last;
  A->TabHeader()->GetTabRect(2, Last);
  Drag(*A, 0, Strip(*A), QPoint(Last.Right + 30, 10));
  EXPECT_EQ(Types(*A), Before);
  // On another tab of its own strip it changes places.
  Drag(*A, 0, Strip(*A), TabPoint(*A, 2));
  EXPECT_EQ(Types(*A), (std::vector<int>{2, 16, 17}));
}

TEST_F(TabDrag, ATabInAStripsOwnColourArrivesUncolouredAnotherColourStays) {
  Open(*A, 2);
  Open(*A, 16);
  A->TabHeader()->SetTabColor(1, A->TabHeader()->HoverBkg());
  A->TabHeader()->SetTabColor(2, 0x0000FF);
  Drag(*A, 1, Strip(*B), QPoint(20, 10));
  ASSERT_EQ(Types(*B), (std::vector<int>{2, 2}));
  EXPECT_EQ(ColorOf(*B, 1), clNone);
  Drag(*A, 1, Strip(*B), QPoint(20, 10));
  ASSERT_EQ(Types(*B), (std::vector<int>{2, 2, 16}));
  EXPECT_EQ(ColorOf(*B, 2), static_cast<TColor>(0x0000FF));
}

TEST_F(TabDrag, TheDragObjectDescribesTheTabAndItsPicture) {
  EXPECT_TRUE(TControlDragObject::IsMovablePageType(2));
  EXPECT_TRUE(TControlDragObject::IsMovablePageType(18));
  EXPECT_TRUE(TControlDragObject::IsMovablePageType(27));
  for (const int Type : {0, 1, 11, 12, 13, 14, 17, 19, 20, 21, 28, 31, 32, 64, -1})
    EXPECT_FALSE(TControlDragObject::IsMovablePageType(Type)) << Type;
  Open(*A, 2);
  // Held mid-drag: the window's object names the tab, and its picture keeps
  // the grabbed point under the pointer.
  QWidget* Source = Strip(*A);
  const QPoint Start = TabPoint(*A, 1);
  QMouseEvent Hover(QEvent::MouseMove, Start, Source->mapToGlobal(Start), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Source, &Hover);
  QTest::mousePress(Source, Qt::LeftButton, Qt::NoModifier, Start);
  for (int Step = 1; Step <= 6; ++Step) QTest::mouseMove(Source, Start + QPoint(Step * 5, 0));
  TControlDragObject* Object = A->DragObject();
  ASSERT_NE(Object, nullptr);
  EXPECT_EQ(Object->FormID(), A->FormID());
  EXPECT_EQ(Object->PageType(), 2);
  EXPECT_EQ(Object->PageID(), A->TabHeader()->GetPageIndexPageID(1));
  TDragImageList* Picture = Object->GetDragImages();
  ASSERT_NE(Picture, nullptr);
  TRect Tab;
  A->TabHeader()->GetTabRect(1, Tab);
  EXPECT_EQ(Picture->Width(), Tab.Right - Tab.Left + 1);
  EXPECT_GT(Picture->DragHotspot().X, 0);
  EXPECT_EQ(Object->GetDragCursor(false, 0, 0), crDrag) << "a movable tab may go anywhere";
  // Esc ends the drag with nothing moved.
  QTest::keyClick(Source, Qt::Key_Escape);
  Pump(20);
  EXPECT_FALSE(Dragging());
  EXPECT_EQ(A->DragObject(), nullptr);
  QTest::mouseRelease(Source, Qt::LeftButton, Qt::NoModifier, Start);
  EXPECT_EQ(Types(*A), (std::vector<int>{17, 2}));
}
