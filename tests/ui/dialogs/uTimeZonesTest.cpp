// The time-zone dialog and picker: the zones ICU maps, offsets in and out of
// the masked text, and scripted runs of the dialog.
#include "ui/dialogs/uTimeZonePicker.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>
#include <set>
#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include "DialogTestSupport.h"
#include "ui/dialogs/uTimeZonesDlgViewer.h"

namespace {

// Checks the time-zone picker and its dialog, with scripted zones where the list must be known and
// with ICU's own zones where the mapping itself is tested. A source supplies entries holding a
// binary record, the dialog reads and sorts them, and the picker takes over the chosen offset. The
// signs are opposite: a record's bias is the minutes to add to local time to get UTC, while an
// offset is positive east of it. India thus has bias -330 and offset 330.
TTimeZoneEntry Zone(const char* aDisplay, int aBias) {
  TTZI Record;
  Record.Bias = aBias;
  return TTimeZoneEntry{QString::fromLatin1(aDisplay), WriteTZI(Record), true};
}

// The four zones of the scripted runs, out of order, one of them unreadable.
std::vector<TTimeZoneEntry> ScriptedZones() {
  // Extra bytes after the record make it the wrong size, so the dialog leaves this zone out and
  // lists the other four.
  TTimeZoneEntry Broken = Zone("(UTC+09:00) Broken", -540);
  Broken.TZI.append("too long");
  return {Zone("(UTC-05:00) Eastern", 300), Broken, Zone("(UTC+05:30) India", -330), Zone("(UTC+01:00) Central", -60),
          Zone("(UTC-00:30) Odd", 30)};
}

// Swaps the zone source for one scope. Passing nullptr at the end brings back the system zones,
// which the ICU test relies on.
struct TSourceScope {
  explicit TSourceScope(TTimeZoneSource aSource) { SetTimeZoneSource(std::move(aSource)); }
  ~TSourceScope() { SetTimeZoneSource(nullptr); }
};

class TimeZones : public testing::Test {
 protected:
  void SetUp() override {
    Form->SetBounds(0, 0, 300, 100);
    Picker = TComponent::CreateOwned<TTimeZonePicker>(*Form);
    Picker->SetParent(Form.get());
    Picker->SetBounds(10, 10, 120, 24);
    Picker->AfterCreation();
    Picker->OnChange = [this](TObject*) { ++Changes; };
    Form->Show();
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  // Built after Main, whose constructor creates the application that forms need. The form owns the
  // picker, so Picker is a plain pointer.
  std::unique_ptr<TCustomForm> Form = TComponent::Create<TCustomForm>();
  TTimeZonePicker* Picker = nullptr;
  int Changes = 0;
};

void DoubleClickRow(TListBox& aList, int aRow) {
  // The middle of the row, counted from the top of an unscrolled list: with rows 16 high, row 2
  // gives 2 * 16 + 8 = 40.
  const QPoint At(5, aRow * aList.ItemHeight() + aList.ItemHeight() / 2);
  QWidget* Widget = aList.Widget();
  // Qt reports a double click as press, release, double click, release, so the same four events
  // are sent. On a release the button no longer counts as held.
  for (const QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons Held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent Event(Type, QPointF(At), Widget->mapToGlobal(QPointF(At)), Qt::LeftButton, Held, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget, &Event);
  }
}

}  // namespace

TEST_F(TimeZones, OffsetsAreShownAndReadBackThroughTheMask) {
  struct TRow {
    int Offset;
    const char* Text;
    int ReadBack;
  };
  // -30 shows that the sign survives an hour of zero. 1500 minutes are 25 hours, and the hours
  // wrap at 24, so it is shown as +01:00 and reads back as 60.
  const TRow Rows[] = {
      {330, "+05:30", 330}, {-300, "-05:00", -300}, {-30, "-00:30", -30}, {1500, "+01:00", 60}, {0, "+00:00", 0},
  };
  for (const TRow& Row : Rows) {
    Picker->SetOffset(Row.Offset);
    EXPECT_EQ(Picker->Edit()->Text(), QString::fromLatin1(Row.Text)) << Row.Offset;
    EXPECT_EQ(Picker->Offset(), Row.ReadBack) << Row.Offset;
  }
  EXPECT_EQ(Changes, 0) << "silent while initializing";
  Picker->SetInitializing(false);
  Picker->Edit()->SetText(QStringLiteral("-03:15"));
  // The sign applies to hours and minutes together: -(3 * 60 + 15) = -195.
  EXPECT_EQ(Picker->Offset(), -195);
  EXPECT_EQ(Changes, 1);
  Picker->Edit()->SetText(QStringLiteral("-  :  "));
  EXPECT_EQ(Picker->Offset(), -195) << "blank digits store nothing";
  EXPECT_EQ(Changes, 1) << "and tell nobody";
  EXPECT_GE(Picker->MinHeight(), Picker->Edit()->Height() + 2);
  EXPECT_EQ(Picker->Button()->Hint(), QStringLiteral("Select time zone"));
}

TEST_F(TimeZones, TheDialogListsReadableZonesByOffsetAndADoubleClickAccepts) {
  const TSourceScope Source(ScriptedZones);
  const TRunnerScope Runner([](TCustomForm& aForm) {
    auto& Dialog = dynamic_cast<TTimeZonesDlg&>(aForm);
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("Time zone"));
    // Ascending bias, so east comes first: -330, -60, 30, 300.
    EXPECT_EQ(Dialog.TimeZonesLb->Items(), QStringList({"(UTC+05:30) India", "(UTC+01:00) Central",
                                                        "(UTC-00:30) Odd", "(UTC-05:00) Eastern"}));
    DoubleClickRow(*Dialog.TimeZonesLb, 0);
  });
  Picker->TimeZoneBtnClick(nullptr);
  EXPECT_EQ(Picker->Offset(), 330);
  EXPECT_EQ(Picker->Edit()->Text(), QStringLiteral("+05:30"));
  // The picker is still initializing here, which silences SetOffset, but not a choice made in the
  // dialog.
  EXPECT_GE(Changes, 1) << "a choice is always told";
}

TEST_F(TimeZones, OkWithoutAChoiceGivesZeroAndCancelAndTheCloseBoxChangeNothing) {
  const TSourceScope Source(ScriptedZones);
  Picker->SetOffset(-300);
  TTimeZonesDlgViewer Viewer;
  {
    // No row is selected when OK is pressed. The viewer still reports success, with offset 0 and a
    // positive sign.
    const TRunnerScope Runner([](TCustomForm& aForm) { dynamic_cast<TTimeZonesDlg&>(aForm).OkBtnClick(nullptr); });
    EXPECT_TRUE(Viewer.Execute(nullptr));
    EXPECT_EQ(Viewer.Offset(), 0);
    EXPECT_TRUE(Viewer.PositiveSign());
  }
  for (const bool CloseBox : {false, true}) {
    const TRunnerScope Runner([CloseBox](TCustomForm& aForm) {
      auto& Dialog = dynamic_cast<TTimeZonesDlg&>(aForm);
      Dialog.TimeZonesLb->SetItemIndex(3);
      Dialog.TimeZonesLbClick(nullptr);
      if (CloseBox)
        Dialog.Close();
      else
        Dialog.CancelBtnClick(nullptr);
    });
    Picker->TimeZoneBtnClick(nullptr);
    EXPECT_EQ(Picker->Offset(), -300) << CloseBox;
  }
}

// Builds the expected set straight from ICU. Several canonical zones can share one Windows ID, and
// the set keeps each ID once, so its size is the number of entries SystemTimeZones must give.
TEST_F(TimeZones, IcuGivesOneZonePerMappedWindowsId) {
  std::set<icu::UnicodeString> WindowsIDs;
  UErrorCode Status = U_ZERO_ERROR;
  std::unique_ptr<icu::StringEnumeration> IDs(
      icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL, nullptr, nullptr, Status));
  ASSERT_TRUE(U_SUCCESS(Status));
  while (const icu::UnicodeString* ID = IDs->snext(Status)) {
    icu::UnicodeString WindowsID;
    // A status of its own for each lookup, because a failure left in Status would end the
    // enumeration early.
    UErrorCode Lookup = U_ZERO_ERROR;
    icu::TimeZone::getWindowsID(*ID, WindowsID, Lookup);
    if (U_SUCCESS(Lookup) && !WindowsID.isEmpty()) WindowsIDs.insert(WindowsID);
  }
  const std::vector<TTimeZoneEntry> Zones = SystemTimeZones();
  EXPECT_GT(Zones.size(), 100u);
  EXPECT_EQ(Zones.size(), WindowsIDs.size());
  QStringList Displays;
  for (const TTimeZoneEntry& Entry : Zones) {
    TTZI Record;
    ASSERT_TRUE(ReadTZI(Entry.TZI, Record));
    ASSERT_EQ(Entry.TZI.size(), kTZISize);
    Displays << Entry.Display;
    if (Entry.Display.startsWith(QStringLiteral("(UTC+05:30)"))) {
      EXPECT_EQ(Record.Bias, -330) << Entry.Display.toStdString();
    }
  }
  EXPECT_TRUE(Displays.contains(QStringLiteral("(UTC+05:30) India Time")))
      << Displays.filter(QStringLiteral("05:30")).join(u'|').toStdString();
  // The dialog sorts them, eastern zones first.
  const TRunnerScope Runner([&WindowsIDs](TCustomForm& aForm) {
    const auto& List = dynamic_cast<TTimeZonesDlg&>(aForm).TimeZones();
    // Different zones may share a bias, so neighbours may be equal but never descend.
    for (int Index = 1; Index < List.Count(); ++Index) ASSERT_LE(List[Index - 1]->TZI.Bias, List[Index]->TZI.Bias);
    // An equal count shows that the dialog dropped none of the system records as unreadable.
    EXPECT_EQ(List.Count(), static_cast<int>(WindowsIDs.size()));
    aForm.Close();
  });
  TTimeZonesDlgViewer Viewer;
  EXPECT_FALSE(Viewer.Execute(nullptr));
}

TEST_F(TimeZones, LeavingAnIncompleteOffsetPutsTheCaretBackWithoutAMessage) {
  auto* Other = TComponent::CreateOwned<TEdit>(*Form);
  Other->SetParent(Form.get());
  Other->SetBounds(150, 10, 80, 24);
  Form->Widget()->activateWindow();
  // A widget gets the keyboard focus only in an active window, and activation arrives through the
  // event loop, so the test waits up to two seconds for it.
  ASSERT_TRUE(RunQtUntil([&] { return Form->Widget()->isActiveWindow(); }, 2000));
  Picker->Edit()->SetFocus();
  Picker->Edit()->SetText(QStringLiteral("+0 :00"));
  Other->SetFocus();
  EXPECT_TRUE(Picker->Edit()->Focused());
  // In "+0 :00" the sign is at index 0, the first digit at 1 and the blank at 2, so the caret
  // lands on the digit still to be filled in.
  EXPECT_EQ(Picker->Edit()->SelStart(), 2);
  EXPECT_TRUE(Service->Boxes.empty());
}
