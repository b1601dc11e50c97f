#include "platform/vcl/DateTimePicker.h"

#include <QDateTimeEdit>
#include <cmath>

namespace {

constexpr qint64 kMsPerDay = 86400000;

QDate DayZero() { return QDate(1899, 12, 30); }

// The value's day and its milliseconds into the day; the fraction counts
// forward from midnight also before day 0, as the class library's values do.
void Split(double aValue, qint64& aDays, qint64& aMs) {
  aDays = static_cast<qint64>(std::trunc(aValue));
  aMs = std::llround(std::fabs(aValue - static_cast<double>(aDays)) * kMsPerDay);
  if (aMs >= kMsPerDay) aMs = kMsPerDay - 1;
}

double Join(qint64 aDays, qint64 aMs) {
  const double Fraction = static_cast<double>(aMs) / kMsPerDay;
  return aDays >= 0 ? static_cast<double>(aDays) + Fraction : static_cast<double>(aDays) - Fraction;
}

QDate EarliestDay() { return QDate(100, 1, 1); }

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner), FEditor(new QDateTimeEdit(Widget())) {
  FEditor->setMinimumDate(EarliestDay());
  FEditor->setMaximumDate(QDate(9999, 12, 31));
  QObject::connect(FEditor, &QDateTimeEdit::dateTimeChanged, FEditor, [this] { EditorChanged(); });
  SetKind(dtkDate);
  FEditor->show();
}

TDateTimePicker::~TDateTimePicker() = default;

void TDateTimePicker::SetKind(TDateTimeKind aValue) {
  FKind = aValue;
  FEditor->setDisplayFormat(aValue == dtkDate ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("HH:mm:ss"));
  ShowValue();
}

double TDateTimePicker::Date() const {
  qint64 Days = 0, Ms = 0;
  Split(FDateTime, Days, Ms);
  return static_cast<double>(Days);
}

double TDateTimePicker::Time() const {
  qint64 Days = 0, Ms = 0;
  Split(FDateTime, Days, Ms);
  return static_cast<double>(Ms) / kMsPerDay;
}

void TDateTimePicker::SetDateTime(double aValue) {
  if (!std::isfinite(aValue)) return;
  const bool Changed = aValue != FDateTime;
  FDateTime = aValue;
  ShowValue();
  if (Changed && OnChange) OnChange(this);
}

QString TDateTimePicker::EmptyText() const { return FEditor->specialValueText(); }

void TDateTimePicker::SetEmptyText(const QString& aValue) {
  // The editor shows its special text only at its minimum, so day 0 at
  // midnight becomes the minimum while the text is set.
  FShowing = true;
  FEditor->setSpecialValueText(aValue);
  if (aValue.isEmpty())
    FEditor->setMinimumDate(EarliestDay());
  else
    FEditor->setMinimumDateTime(QDateTime(DayZero(), QTime(0, 0)));
  FShowing = false;
  ShowValue();
}

bool TDateTimePicker::ShowsEmpty(qint64 aDays) const {
  return FKind == dtkDate && aDays <= 0 && !FEditor->specialValueText().isEmpty();
}

void TDateTimePicker::ShowValue() {
  qint64 Days = 0, Ms = 0;
  Split(FDateTime, Days, Ms);
  FShowing = true;
  if (ShowsEmpty(Days))
    FEditor->setDateTime(FEditor->minimumDateTime());
  else
    FEditor->setDateTime(QDateTime(DayZero().addDays(Days), QTime(0, 0).addMSecs(static_cast<int>(Ms))));
  FShowing = false;
}

void TDateTimePicker::EditorChanged() {
  if (FShowing) return;
  const QDateTime Shown = FEditor->dateTime();
  qint64 Days = 0, Ms = 0;
  Split(FDateTime, Days, Ms);
  if (FKind == dtkDate)
    Days = DayZero().daysTo(Shown.date());
  else
    Ms = Shown.time().msecsSinceStartOfDay();
  // Back on the empty day the whole value is empty, its time included.
  const double Value = ShowsEmpty(Days) ? 0.0 : Join(Days, Ms);
  if (Value == FDateTime) return;
  FDateTime = Value;
  if (OnChange) OnChange(this);
}

void TDateTimePicker::Resize() {
  FEditor->setGeometry(0, 0, Width(), Height());
  TWinControl::Resize();
}
