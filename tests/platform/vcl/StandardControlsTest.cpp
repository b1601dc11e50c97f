// The standard controls the dialogs build on: combo box, header, speed button,
// masked edit, memo, scroll box, list view, string grid (with its row ranges), category panels,
// dropped files, file dialogs and the list box's multi-selection and search.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "foundation/TestDialogService.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CategoryPanels.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/HeaderControl.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/ListView.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/MaskEdit.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/ShellApi.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Sends one mouse event straight to the widget, handled before the call returns. A release reports
// no button held. Press and move report aButton as held, so a move counts as part of a drag.
void Mouse(QWidget* aWidget, QEvent::Type aType, QPoint aAt, Qt::MouseButton aButton = Qt::LeftButton,
           Qt::KeyboardModifiers aModifiers = Qt::NoModifier) {
  const Qt::MouseButtons Held = aType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(aButton);
  QMouseEvent Event(aType, QPointF(aAt), aWidget->mapToGlobal(QPointF(aAt)), aButton, Held, aModifiers);
  QCoreApplication::sendEvent(aWidget, &Event);
}

// A full click on one spot. Both halves carry the same modifiers, as selection by Shift or Ctrl
// may look at either.
void Click(QWidget* aWidget, QPoint aAt, Qt::KeyboardModifiers aModifiers = Qt::NoModifier) {
  Mouse(aWidget, QEvent::MouseButtonPress, aAt, Qt::LeftButton, aModifiers);
  Mouse(aWidget, QEvent::MouseButtonRelease, aAt, Qt::LeftButton, aModifiers);
}

// Sends each character as a key press with text and no key code. A widget that passes its focus on
// does so through its focus proxy, and a directly sent event would not follow that by itself, so
// the proxy is chosen here.
void Type(TWinControl& aControl, const QString& aText) {
  for (const QChar C : aText) {
    QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
    QCoreApplication::sendEvent(aControl.Widget()->focusProxy() ? aControl.Widget()->focusProxy() : aControl.Widget(),
                                &Press);
  }
}

// The target is looked up once, so press and release reach the same widget even if the key moves
// the focus.
void Key(TWinControl& aControl, int aQtKey, const QString& aText = QString()) {
  QWidget* Target = aControl.Widget()->focusProxy() ? aControl.Widget()->focusProxy() : aControl.Widget();
  QKeyEvent Press(QEvent::KeyPress, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Target, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Target, &Release);
}

class StandardControls : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Form->SetBounds(20, 20, 400, 300);
    Form->Show();
  }
  // The form is made while the fixture is constructed, before SetUp runs. The comma expression
  // makes sure that the application exists first, as Qt allows no widget without one.
  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), TComponent::Create<TCustomForm>());
};

}  // namespace

TEST_F(StandardControls, ADropDownComboBoxTakesTypedTextBesidesItsItems) {
  auto* Box = TComponent::CreateOwned<TComboBox>(*Form);
  Box->SetStyle(csDropDown);
  Box->SetParent(Form.get());
  Box->SetWidth(200);
  for (const char* Text : {"ann", "bob"}) Box->AddItem(QString::fromLatin1(Text));
  QStringList Told;
  // Records index and text as they stand inside the handler, so the list shows the state the box
  // had when it told of the change.
  Box->OnChange = [&](TObject*) { Told << QStringLiteral("%1 %2").arg(Box->ItemIndex()).arg(Box->Text()); };
  Box->SetItemIndex(1);
  EXPECT_EQ(Box->Text(), QStringLiteral("bob")) << "a chosen item shows in the edit";
  EXPECT_TRUE(Told.isEmpty());
  TEdit* Edit = nullptr;
  // Keeps the first edit found among the children. The box makes it itself, so there is no other
  // pointer to it.
  for (int I = 0; I < Box->ControlCount(); ++I) Edit = Edit ? Edit : dynamic_cast<TEdit*>(Box->Controls(I));
  ASSERT_NE(Edit, nullptr);
  // At least 12 pixels at the right must stay uncovered.
  EXPECT_LE(Edit->Left() + Edit->Width(), Box->Width() - 12) << "the button stays free";
  // Focus given to the box lands in its edit, where keys type.
  Form->Widget()->activateWindow();
  // Activation comes from the window system and may arrive later, so events are run until the
  // window is active, for two seconds at most. The focus checks below depend on it.
  RunQtUntil([&] { return Form->Widget()->isActiveWindow(); }, 2000);
  Box->SetFocus();
  EXPECT_TRUE(Edit->Focused());
  EXPECT_TRUE(Box->Focused());
  // The first key replaces the selected "bob" with "x" and the second adds to it, which gives the
  // two entries checked below.
  Key(*Edit, Qt::Key_X, QStringLiteral("x"));
  Key(*Edit, Qt::Key_Y, QStringLiteral("y"));
  EXPECT_EQ(Box->Text(), QStringLiteral("xy")) << "the chosen text was selected and is typed over";
  EXPECT_EQ(Box->ItemIndex(), -1) << "typed text is no item";
  EXPECT_EQ(Told, QStringList({"-1 x", "-1 xy"}));
  Box->SetText(QStringLiteral("carl"));
  EXPECT_EQ(Box->Text(), QStringLiteral("carl"));
  EXPECT_EQ(Told.size(), 2) << "text set by code raises nothing";
}

TEST_F(StandardControls, ComboBoxMakesItsWindowWithAParentAndTellsOnlyChoicesOfTheUser) {
  // Counts how often the window is made, to show that setting the parent creates it exactly once.
  struct TBox final : TComboBox {
    using TComboBox::TComboBox;
    int Created = 0;
    void CreateWnd() override {
      TComboBox::CreateWnd();
      ++Created;
    }
  };
  auto* Box = TComponent::CreateOwned<TBox>(*Form);
  // Having an owner is not enough for a window. It takes a parent.
  EXPECT_FALSE(Box->WindowCreated());
  Box->SetParent(Form.get());
  EXPECT_TRUE(Box->WindowCreated());
  EXPECT_EQ(Box->Created, 1);
  for (const char* Text : {"Arabic", "Basque", "Czech"}) Box->AddItem(QString::fromLatin1(Text), 7);
  QStringList Told;
  Box->OnChange = [&](TObject*) { Told << QStringLiteral("change %1").arg(Box->ItemIndex()); };
  Box->OnSelect = [&](TObject*) { Told << QStringLiteral("select"); };
  Box->SetItemIndex(0);
  EXPECT_TRUE(Told.isEmpty());
  Box->SetFocus();
  Key(*Box, Qt::Key_Down);
  Key(*Box, Qt::Key_End);
  Key(*Box, Qt::Key_End);  // no change, nothing told
  // Down moves from 0 to 1 and End to 2, and each raises OnChange before OnSelect. The choice of
  // item 0 made in code is not in the list.
  EXPECT_EQ(Told, QStringList({"change 1", "select", "change 2", "select"}));
  EXPECT_EQ(Box->Text(), QStringLiteral("Czech"));
  EXPECT_EQ(Box->ItemObject(2), 7);
  Box->DeleteItem(0);
  // The item in front of the chosen one is gone, so the index drops from 2 to 1 and still means
  // Czech.
  EXPECT_EQ(Box->ItemIndex(), 1);
}

TEST_F(StandardControls, HeaderSectionsLieSideBySideAndResizeByTheirRightEdge) {
  auto* Header = TComponent::CreateOwned<THeaderControl>(*Form);
  Header->SetParent(Form.get());
  Header->SetBounds(0, 0, 300, 24);
  THeaderSection* Index = Header->AddSection(QStringLiteral("Index"), 50);
  THeaderSection* Text = Header->AddSection(QStringLiteral("Text"), 200);
  EXPECT_EQ(Text->Left(), 50);
  // The sections are 50 and 200 wide, so Index covers 0 to 49 and Text 50 to 249. The first point
  // past them, 250, belongs to none.
  EXPECT_EQ(Header->SectionAt(49), Index);
  EXPECT_EQ(Header->SectionAt(250), nullptr);
  int Resized = 0;
  // Adds one only when the dragged section is named, so a report about the neighbour would not
  // count.
  Header->OnSectionResize = [&](THeaderControl*, THeaderSection* Section) { Resized += Section == Index; };
  // Presses on the border at 50 and drags 30 pixels to the right. Index grows from 50 to 80, and
  // Text moves along.
  Mouse(Header->Widget(), QEvent::MouseButtonPress, QPoint(50, 10));
  Mouse(Header->Widget(), QEvent::MouseMove, QPoint(80, 10));
  Mouse(Header->Widget(), QEvent::MouseButtonRelease, QPoint(80, 10));
  EXPECT_EQ(Index->Width(), 80);
  EXPECT_EQ(Text->Left(), 80);
  // The number of reports depends on how the drag is followed, so at least one is enough.
  EXPECT_GE(Resized, 1);
  THeaderSection* Clicked = nullptr;
  Header->OnSectionClick = [&](THeaderControl*, THeaderSection* Section) { Clicked = Section; };
  // After the drag Text covers 80 to 279, so 150 lies inside it and away from any border.
  Click(Header->Widget(), QPoint(150, 10));
  EXPECT_EQ(Clicked, Text);
}

TEST_F(StandardControls, MaskedEditKeepsLiteralsAndTypesIntoTheNextFreePosition) {
  auto* Edit = TComponent::CreateOwned<TMaskEdit>(*Form);
  Edit->SetParent(Form.get());
  // Gives six places: a sign, two digits, the fixed colon and two more digits. Places not filled
  // yet show as spaces, and the colon is part of Text.
  Edit->SetEditMask(QStringLiteral("!$00:00;1; "));
  EXPECT_EQ(Edit->Text(), QStringLiteral("   :  "));
  Edit->SetText(QStringLiteral("+05:30"));
  EXPECT_EQ(Edit->Text(), QStringLiteral("+05:30"));
  Edit->SetText(QStringLiteral("-x1:3"));
  // The x is dropped and its place stays blank, the 1 falls into the second digit and the 3 into
  // the first one after the colon. The last place stays blank too.
  EXPECT_EQ(Edit->Text(), QStringLiteral("- 1:3 ")) << "a digit position takes no letter";
  Edit->SetFocus();
  Edit->SetSelStart(0);
  // Starts at the sign in "- 1:3 ". The 1 and 2 fill the digits before the colon, then 4 steps
  // over the colon and 5 takes the last place.
  Type(*Edit, QStringLiteral("12a45"));  // the sign is skipped, the letter refused
  EXPECT_EQ(Edit->Text(), QStringLiteral("-12:45"));
  Key(*Edit, Qt::Key_Backspace, QStringLiteral("\b"));
  // Backspace blanks the place and does not shorten the text, so the layout of the mask is kept.
  EXPECT_EQ(Edit->Text(), QStringLiteral("-12:4 "));
  // One digit is still missing, so the text is incomplete. The caret stands at 5, the blank place.
  EXPECT_FALSE(Edit->ValidateEdit());
  EXPECT_EQ(Edit->SelStart(), 5);
}

TEST_F(StandardControls, ScrollBoxMovesItsChildrenAndShowsItsBarOnlyWhenNeeded) {
  auto* Box = TComponent::CreateOwned<TScrollBox>(*Form);
  Box->SetParent(Form.get());
  Box->SetBounds(0, 0, 200, 100);
  // A second scroll box serves as a plain child with a size of its own. It is owned by the form,
  // but its parent is the outer box.
  auto* Child = TComponent::CreateOwned<TScrollBox>(*Form);
  Child->SetParent(Box);
  Child->SetBounds(0, 0, 150, 80);
  EXPECT_FALSE(Box->VertScrollBarVisible());
  // At 250 the child is taller than the box's 100, so the bar has to appear with no further call.
  Child->SetHeight(250);
  EXPECT_TRUE(Box->VertScrollBarVisible());
  // The wheel delta sits in the high word, and -120 is one notch towards the user. Going through a
  // 16-bit unsigned type keeps the sign from spreading into the higher bits before the shift.
  Box->Perform(win::WM_MOUSEWHEEL, static_cast<win::WPARAM>(static_cast<std::uint16_t>(-120)) << 16, 0);
  EXPECT_EQ(Box->VertScrollPosition(), 24);
  // Scrolling moves the child itself, so its top is the negated position.
  EXPECT_EQ(Child->Top(), -24);
  Box->SetVertScrollPosition(1000);
  // The range of 250 less the visible 100 leaves 150 as the furthest position.
  EXPECT_EQ(Box->VertScrollPosition(), 150);
  EXPECT_EQ(Box->VertScrollRange(), 250);
  // A zero wParam switches redrawing off.
  Box->Perform(win::WM_SETREDRAW, 0, 0);
  EXPECT_FALSE(Box->RedrawEnabled());
}

TEST_F(StandardControls, ListViewSelectsByClickAndOpensItsMenuOnTheRightButton) {
  auto* View = TComponent::CreateOwned<TListView>(*Form);
  View->SetParent(Form.get());
  View->SetBounds(0, 0, 300, 100);
  // Only its address matters: it shows that the item hands back the same data pointer.
  int Marker = 5;
  TListItem* First = View->AddItem();
  First->SetCaption(QStringLiteral("report.pdf"));
  TListItem* Second = View->AddItem();
  Second->SetCaption(QStringLiteral("photo.jpg"));
  Second->SetData(&Marker);
  const TRect Cell = View->ItemRect(1);
  EXPECT_EQ(Cell.Top, 0) << "both fit the first row";
  EXPECT_GT(Cell.Left, 0);
  Click(View->Widget(), QPoint(Cell.Left + 5, Cell.Top + 5));
  EXPECT_EQ(View->Selected(), Second);
  EXPECT_EQ(View->ItemFocused(), Second);
  EXPECT_EQ(View->Selected()->Data(), &Marker);
  auto* Menu = TComponent::CreateOwned<TPopupMenu>(*Form);
  View->SetPopupMenu(Menu);
  int Shown = 0;
  // Counts the menus opened and returns true every time, as the count is at least 1 after the
  // increment.
  SetPopupMenuTracker([&](TMenu&, win::UINT, int, int) { return ++Shown > 0; });
  // The point (5, 5) lies on the first item while the second is selected, so the right button has
  // to move the selection as well as open the menu.
  Mouse(View->Widget(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
  Mouse(View->Widget(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
  // The tracker refers to the local Shown, and this fixture does not reset it, so the test must do
  // so itself.
  SetPopupMenuTracker(nullptr);
  EXPECT_EQ(Shown, 1);
  EXPECT_EQ(View->Selected(), First);
}

TEST_F(StandardControls, GridExtentLeavesOutTheVerticalBar) {
  auto* Grid = TComponent::CreateOwned<TStringGrid>(*Form);
  Grid->SetParent(Form.get());
  Grid->SetBounds(0, 0, 300, 100);
  Grid->SetColCount(3);
  Grid->SetRowCount(2);
  EXPECT_FALSE(Grid->VertScrollBarVisible());
  // With two rows no bar is needed, and the extent is the full width of 300.
  EXPECT_EQ(Grid->HorzGridExtent(), 300);
  Grid->SetRowCount(20);
  EXPECT_TRUE(Grid->VertScrollBarVisible());
  // Twenty rows no longer fit into 100 pixels, and the bar takes its width from the cells.
  EXPECT_EQ(Grid->HorzGridExtent(), 300 - TStringGrid::ScrollBarWidth());
  EXPECT_EQ(Grid->EffectiveLineWidth(), 1);
  Grid->SetOptions(goFixedVertLine | goHorzLine);
  // The new options leave out the line between normal columns. Neither the fixed columns' line nor
  // the horizontal one counts here, so the width falls from 1 to 0.
  EXPECT_EQ(Grid->EffectiveLineWidth(), 0);
  Grid->SetCells(1, 1, QStringLiteral("value"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("value"));
}

TEST_F(StandardControls, GridShiftClickSelectsARangeOfRowsOnlyWhenAllowed) {
  auto* Grid = TComponent::CreateOwned<TStringGrid>(*Form);
  Grid->SetParent(Form.get());
  Grid->SetBounds(0, 0, 300, 200);
  Grid->SetColCount(3);
  Grid->SetRowCount(6);
  // Without fixed columns a selected row runs from column 0 to 2.
  Grid->SetFixedCols(0);
  Grid->SetOptions(Grid->Options() | goRowSelect | goRangeSelect);
  // Gives a point three pixels inside column 1 of the row, asked for anew each time so that it
  // follows the current layout.
  const auto RowPoint = [&](int aRow) {
    const TRect Cell = Grid->CellRect(1, aRow);
    return QPoint(Cell.Left + 3, Cell.Top + 3);
  };
  Click(Grid->Widget(), RowPoint(4));
  // A grid rectangle is left, top, right and bottom with both ends included, so one row has equal
  // top and bottom.
  EXPECT_EQ(Grid->Selection(), (TGridRect{0, 4, 2, 4}));
  // Upwards from the anchor: the top is the row clicked last.
  Click(Grid->Widget(), RowPoint(2), Qt::ShiftModifier);
  EXPECT_EQ(Grid->Row(), 2);
  // Row 4 from the plain click stays the anchor, and the rectangle is put in order whichever way
  // the range was drawn.
  EXPECT_EQ(Grid->Selection(), (TGridRect{0, 2, 2, 4}));
  // A plain click starts again.
  Click(Grid->Widget(), RowPoint(3));
  EXPECT_EQ(Grid->Selection(), (TGridRect{0, 3, 2, 3}));
  Grid->SetSelection(TGridRect{0, 1, 2, 5});
  EXPECT_EQ(Grid->Selection(), (TGridRect{0, 1, 2, 5}));
  // Fewer rows cut the range back.
  Grid->SetRowCount(3);
  // Three rows end at index 2, so the bottom moves from 5 to 2 while the top stays at 1.
  EXPECT_EQ(Grid->Selection(), (TGridRect{0, 1, 2, 2}));
  // Without the option a shift-click selects one cell.
  Grid->SetOptions(Grid->Options() & ~(goRowSelect | goRangeSelect));
  Click(Grid->Widget(), RowPoint(1));
  Click(Grid->Widget(), RowPoint(2), Qt::ShiftModifier);
  // RowPoint aims at column 1, so that single cell is selected, and the earlier click on row 1 no
  // longer serves as an anchor.
  EXPECT_EQ(Grid->Selection(), (TGridRect{1, 2, 1, 2}));
}

TEST_F(StandardControls, CategoryPanelsStackAndFoldToTheirCollapsedHeight) {
  auto* Group = TComponent::CreateOwned<TCategoryPanelGroup>(*Form);
  Group->SetParent(Form.get());
  Group->SetBounds(0, 0, 200, 300);
  EXPECT_TRUE(Group->WindowExStyle() & win::WS_EX_CLIENTEDGE);
  auto* First = TComponent::CreateOwned<TCategoryPanel>(*Group);
  First->SetPanelGroup(Group);
  First->SetExpandedHeight(100);
  auto* Second = TComponent::CreateOwned<TCategoryPanel>(*Group);
  Second->SetPanelGroup(Group);
  // The second panel begins right where the first ends, without being placed by the test.
  EXPECT_EQ(Second->Top(), First->Top() + 100);
  // Five pixels down is within the panel's header, where a click folds it.
  Click(First->Widget(), QPoint(20, 5));
  EXPECT_TRUE(First->Collapsed());
  EXPECT_EQ(First->Height(), 24 + 6);
  // The first panel shrinks from 100 to 30, and the one below moves up by the same 70.
  EXPECT_EQ(Second->Top(), First->Top() + 30);
  First->Expand();
  // The expanded height survives folding, so opening goes back to 100.
  EXPECT_EQ(First->Height(), 100);
}

TEST_F(StandardControls, DroppedFilesAreReadByLengthAndReleased) {
  const win::HDROP Drop = CreateDropHandle({QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")});
  // The index 0xFFFFFFFF asks for the number of files instead of a name.
  EXPECT_EQ(DragQueryFile(Drop, 0xFFFFFFFFu, nullptr, 0), 2u);
  // Without a buffer the call returns the length needed, 10 for "/tmp/a.txt", not counting the
  // closing null.
  EXPECT_EQ(DragQueryFile(Drop, 0, nullptr, 0), 10u);
  QChar Buffer[6];
  // Six places hold five characters and the closing null, so the name is cut to "/tmp/" and 5 is
  // returned.
  EXPECT_EQ(DragQueryFile(Drop, 1, Buffer, 6), 5u);
  EXPECT_EQ(QString(Buffer, 5), QStringLiteral("/tmp/"));
  DragFinish(Drop);
  // The handle is given up, and asking it again reports no files.
  EXPECT_EQ(DragQueryFile(Drop, 0xFFFFFFFFu, nullptr, 0), 0u);
}

TEST_F(StandardControls, FileDialogsAskTheDialogServiceAndKeepTheChoice) {
  // Holds the service that answers for the file dialog, so no window opens and each request can be
  // read back.
  TInstalledDialogService Service;
  auto* Save = TComponent::CreateOwned<TSaveDialog>(*Form);
  Save->SetFilter(QStringLiteral("Translation files|*.tran"));
  Save->SetFileName(QStringLiteral("Deutsch.tran"));
  // No answer has been provided yet, which counts as cancelling: Execute returns false and the
  // file name stays as it was.
  EXPECT_FALSE(Save->Execute(Form->Handle()));
  EXPECT_EQ(Save->FileName(), QStringLiteral("Deutsch.tran"));
  Service->FileAnswers = {QStringLiteral("/tmp/x/Deutsch.tran")};
  EXPECT_TRUE(Save->Execute(Form->Handle()));
  EXPECT_EQ(Save->FileName(), QStringLiteral("/tmp/x/Deutsch.tran"));
  // The cancelled call was recorded too, so the confirmed one is at index 1.
  ASSERT_EQ(Service->FileDialogs.size(), 2u);
  EXPECT_EQ(Service->FileDialogs[1].Kind, TFileDialogKind::Save);
  EXPECT_EQ(Service->FileDialogs[1].Options.Filter, QStringLiteral("Translation files|*.tran"));
}

TEST_F(StandardControls, MultiSelectListWidensByShiftAndCtrlAndVirtualRowsAskForTheirText) {
  auto* List = TComponent::CreateOwned<TListBox>(*Form);
  List->SetParent(Form.get());
  List->SetBounds(0, 0, 100, 200);
  List->SetItemHeight(20);
  List->SetStyle(lbVirtualOwnerDraw);
  List->SetMultiSelect(true);
  // Virtual rows have a count but no stored text. OnData supplies the text whenever a row is asked
  // for.
  List->SetCount(50);
  List->OnData = [](TWinControl*, int Index, QString& Data) { Data = QStringLiteral("row %1").arg(Index); };
  EXPECT_EQ(List->ItemText(7), QStringLiteral("row 7"));
  // Rows are 20 high, so y 25 is row 1 and y 85 is row 4. Shift widens the selection to rows 1 to
  // 4, four in all.
  Click(List->Widget(), QPoint(5, 25));
  Click(List->Widget(), QPoint(5, 85), Qt::ShiftModifier);
  EXPECT_EQ(List->SelCount(), 4);
  // At y 45 lies row 2, which Ctrl takes out of the selection. It becomes the current row all the
  // same.
  Click(List->Widget(), QPoint(5, 45), Qt::ControlModifier);
  EXPECT_EQ(List->SelCount(), 3);
  EXPECT_FALSE(List->Selected(2));
  EXPECT_EQ(List->ItemIndex(), 2);
  // Finds row 30 for "r" and answers -1, meaning no match, for everything else.
  List->OnDataFind = [](TWinControl*, const QString& Text) { return Text == QStringLiteral("r") ? 30 : -1; };
  List->SetFocus();
  Type(*List, QStringLiteral("r"));
  EXPECT_EQ(List->ItemIndex(), 30);
  // A row found by typing replaces the whole selection, so one row is left of the three.
  EXPECT_EQ(List->SelCount(), 1);
  auto* Single = TComponent::CreateOwned<TListBox>(*Form);
  // A list without multiple selection has no count to give and reports -1.
  EXPECT_EQ(Single->SelCount(), -1);
}

TEST_F(StandardControls, AMouseClickFlipsAToggleOnceAndClicksOnce) {
  struct TCase {
    const char* Name;
    int Group;
    bool AllowAllUp;
    bool CheckBox;
    // Down (or checked) after each of three clicks.
    std::array<bool, 3> After;
  };
  // A button without a group springs back, so it is never down after a click. In a group it goes
  // down and stays down, unless all may be up, in which case each click flips it like a check box.
  const TCase Cases[] = {
      {"plain speed button", 0, false, false, {false, false, false}},
      {"grouped speed button", 1, false, false, {true, true, true}},
      {"grouped speed button that allows all up", 1, true, false, {true, false, true}},
      {"check box", 0, false, true, {true, false, true}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case has its own panel, which owns the case's controls and takes them along at the end
    // of the round. No button is left to join the next case's group.
    auto Panel = TComponent::Create<TPanel>();
    Panel->SetParent(Form.get());
    Panel->SetBounds(0, 0, 200, 100);
    TWinControl* Control = nullptr;
    // Reads the state of either kind of control, so the checks below need not know which one is
    // being clicked.
    std::function<bool()> Down;
    TSpeedButton* Sibling = nullptr;
    if (Case.CheckBox) {
      auto* Box = TComponent::CreateOwned<TCheckBox>(*Panel);
      Box->SetParent(Panel.get());
      Control = Box;
      Down = [Box] { return Box->Checked(); };
    } else {
      auto* Button = TComponent::CreateOwned<TSpeedButton>(*Panel);
      Button->SetParent(Panel.get());
      Button->SetFlat(true);
      Button->SetGroupIndex(Case.Group);
      Button->SetAllowAllUp(Case.AllowAllUp);
      // Another of the group, down before the first click.
      Sibling = TComponent::CreateOwned<TSpeedButton>(*Panel);
      Sibling->SetParent(Panel.get());
      // Placed at x 40 so that the clicks at (5, 5) do not hit it.
      Sibling->SetBounds(40, 0, 23, 22);
      Sibling->SetGroupIndex(Case.Group);
      Sibling->SetDown(true);
      Control = Button;
      Down = [Button] { return Button->Down(); };
    }
    QList<bool> SeenInOnClick;
    // Notes the state as the handler sees it, which shows whether the flip comes before OnClick.
    Control->OnClick = [&](TObject*) { SeenInOnClick << Down(); };
    for (int Index = 0; Index < 3; ++Index) {
      Click(Control->Widget(), QPoint(5, 5));
      EXPECT_EQ(Down(), Case.After[Index]) << "after click " << Index + 1;
      // Stops the test when the count is wrong, as last() below needs at least one entry.
      ASSERT_EQ(SeenInOnClick.size(), Index + 1) << "one OnClick per click";
      EXPECT_EQ(SeenInOnClick.last(), Case.After[Index]) << "OnClick sees the new state";
      if (Sibling != nullptr && Case.Group != 0) {
        EXPECT_FALSE(Sibling->Down()) << "the group's other came up";
      }
    }
    // A press released outside the control is no click.
    Mouse(Control->Widget(), QEvent::MouseButtonPress, QPoint(5, 5));
    // The release at x -20 lies left of the control, so neither the state nor the number of
    // OnClick calls may change.
    Mouse(Control->Widget(), QEvent::MouseButtonRelease, QPoint(-20, 5));
    EXPECT_EQ(Down(), Case.After[2]);
    EXPECT_EQ(SeenInOnClick.size(), 3);
  }
}

TEST_F(StandardControls, AMemoKeepsItsLines) {
  auto* Memo = TComponent::CreateOwned<TMemo>(*Form);
  Memo->SetText(QStringLiteral("one\r\ntwo\nthree"));
  EXPECT_EQ(Memo->Lines().size(), 3);
  // Both kinds of break split lines on the way in, and the text comes back joined by CR LF
  // throughout, also where a bare LF stood.
  EXPECT_EQ(Memo->Text(), QStringLiteral("one\r\ntwo\r\nthree"));
  // A break at the very end opens no empty line.
  Memo->SetText(QStringLiteral("one\r\ntwo\r\n"));
  EXPECT_EQ(Memo->Lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
  Memo->SetText(QStringLiteral("\r\n"));
  // A text that is just one break is one empty line, not two and not none.
  EXPECT_EQ(Memo->Lines(), QStringList{QString()});
}

TEST_F(StandardControls, ASpeedButtonWithAMarginShowsItsCaptionAfterTheGlyph) {
  // A red glyph whose bottom-left pixel, the transparent colour, is fuchsia.
  TBitmap Glyph;
  // Chosen because the loop below writes every pixel as a whole 32-bit value through ScanLine.
  Glyph.SetPixelFormat(pf32bit);
  Glyph.SetSize(16, 16);
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 0; X < 16; ++X) Glyph.ScanLine(Y)[X] = 0xFFFF0000;
  Glyph.ScanLine(15)[0] = 0xFFFF00FF;
  // Makes a new button for each margin and grabs that button's widget alone, so an earlier one in
  // the same place does not show.
  const auto Render = [&](int aMargin) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*Form);
    Button->SetParent(Form.get());
    Button->SetBounds(0, 0, 200, 30);
    Button->SetGlyph(Glyph);
    Button->SetCaption(QStringLiteral("Open a new tab"));
    Button->SetMargin(aMargin);
    return Button->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  // Returns the first and last column holding a matching pixel, or -1 for both when there is none.
  // Going column by column makes the first match the leftmost.
  const auto Columns = [](const QImage& aImage, const std::function<bool(QRgb)>& aTest) {
    int First = -1, Last = -1;
    for (int X = 0; X < aImage.width(); ++X)
      for (int Y = 0; Y < aImage.height(); ++Y)
        if (aTest(aImage.pixel(X, Y))) {
          if (First < 0) First = X;
          Last = X;
        }
    return std::pair{First, Last};
  };
  // The limit on blue keeps fuchsia out, so a corner drawn in the transparent colour would not
  // pass for glyph.
  const auto Red = [](QRgb P) { return qRed(P) > 200 && qGreen(P) < 50 && qBlue(P) < 50; };
  const auto Ink = [](QRgb P) { return qRed(P) < 100 && qGreen(P) < 100 && qBlue(P) < 100; };

  const QImage Margin = Render(4);
  // A margin of 4 puts the 16 columns at 4 to 19. The transparent corner leaves the other 15
  // pixels of the first column red.
  EXPECT_EQ(Columns(Margin, Red), std::pair(4, 19));
  const auto [TextFirst, TextLast] = Columns(Margin, Ink);
  // Margin, glyph and a further gap of 4 make 24, the earliest column where the text may start.
  EXPECT_GE(TextFirst, 4 + 16 + 4);
  EXPECT_LT(TextLast, 150) << "left-aligned after the glyph";

  // Without a margin the glyph stands alone in the middle.
  const QImage Centred = Render(-1);
  // (200 - 16) / 2 = 92, so the glyph covers columns 92 to 107.
  EXPECT_EQ(Columns(Centred, Red), std::pair((200 - 16) / 2, (200 - 16) / 2 + 15));
  // No dark pixel at all means that the caption is not drawn.
  EXPECT_EQ(Columns(Centred, Ink).first, -1);
}
