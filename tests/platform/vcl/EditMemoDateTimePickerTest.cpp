// The editable memo (its lines as string lists give them, change and exit
// events) and the date and time picker (day 0 shown, each kind editing its own
// part of the value, the empty text for 0).
#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QPlainTextEdit>

#include "VclTestSupport.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/EditMemo.h"

namespace {

TEST(EditMemo, LinesFollowTheTextAsStringListsDo) {
  EnsureApplication();
  auto Memo = TComponent::Create<TEditMemo>();
  int Changes = 0;
  Memo->OnChange = [&](TObject*) { ++Changes; };
  struct TCase {
    const char* Text;
    QStringList Lines;
  };
  const TCase Cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\nb\rc", {"a", "b", "c"}},
      {"a\n\n", {"a", ""}},
  };
  for (const TCase& Case : Cases) {
    Memo->SetText(QString::fromLatin1(Case.Text));
    EXPECT_EQ(Memo->Lines(), Case.Lines) << Case.Text;
  }
  EXPECT_EQ(Changes, 5);
  Memo->SetLines({QStringLiteral("x"), QStringLiteral("y")});
  EXPECT_EQ(Memo->Text(), QStringLiteral("x\ny"));

  int Exits = 0;
  Memo->OnExit = [&](TObject*) { ++Exits; };
  QFocusEvent Out(QEvent::FocusOut);
  QCoreApplication::sendEvent(Memo->Editor(), &Out);
  EXPECT_EQ(Exits, 1);
}

TEST(DateTimePicker, ShowsDayZeroAndEditsItsOwnPart) {
  EnsureApplication();
  auto Date = TComponent::Create<TDateTimePicker>();
  auto Time = TComponent::Create<TDateTimePicker>();
  Time->SetKind(dtkTime);
  int Changes = 0;
  Date->OnChange = [&](TObject*) { ++Changes; };

  Date->SetDateTime(0);
  EXPECT_EQ(Date->Editor()->date(), QDate(1899, 12, 30));
  EXPECT_EQ(Changes, 0);

  // 12 April 1985, 18:00.
  Date->SetDateTime(31149.75);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Date->Editor()->date(), QDate(1985, 4, 12));
  EXPECT_DOUBLE_EQ(Date->Date(), 31149.0);
  EXPECT_DOUBLE_EQ(Date->Time(), 0.75);

  // The user picks another day: the time of day stays.
  Date->Editor()->setDate(QDate(1985, 4, 13));
  EXPECT_DOUBLE_EQ(Date->DateTime(), 31150.75);
  EXPECT_EQ(Changes, 2);

  Time->SetDateTime(31149.75);
  Time->Editor()->setTime(QTime(6, 0));
  EXPECT_DOUBLE_EQ(Time->DateTime(), 31149.25);

  // Before day 0 the fraction still counts forward from midnight.
  Date->SetDateTime(-1.25);
  EXPECT_EQ(Date->Editor()->date(), QDate(1899, 12, 29));
  EXPECT_DOUBLE_EQ(Date->Time(), 0.25);
}

TEST(DateTimePicker, AnEmptyTextStandsForZero) {
  EnsureApplication();
  auto Date = TComponent::Create<TDateTimePicker>();
  Date->SetEmptyText(QStringLiteral("no date"));
  EXPECT_EQ(Date->Editor()->text(), QStringLiteral("no date"));
  Date->SetDateTime(31149.75);
  EXPECT_EQ(Date->Editor()->text(), QStringLiteral("12/04/1985"));
  // The user steps back to the empty value: it is 0 again, with its text.
  Date->Editor()->setDateTime(Date->Editor()->minimumDateTime());
  EXPECT_DOUBLE_EQ(Date->DateTime(), 0.0);
  EXPECT_EQ(Date->Editor()->text(), QStringLiteral("no date"));
  // No day before the empty value can be picked.
  Date->Editor()->setDate(QDate(1899, 12, 1));
  EXPECT_DOUBLE_EQ(Date->DateTime(), 0.0);
  // Without the text day 0 is a date once more.
  Date->SetEmptyText(QString());
  EXPECT_EQ(Date->Editor()->text(), QStringLiteral("30/12/1899"));
  EXPECT_DOUBLE_EQ(Date->DateTime(), 0.0);
}

}  // namespace
