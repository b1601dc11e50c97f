#pragma once
// The class library's date and time picker, over a Qt date-time edit that
// fills the control: the date kind edits the day of its value, the time kind
// the time of day. The value is a day count since 30 December 1899 with the
// time as the fraction; 0 itself (that day at midnight) is a date it shows,
// unless an empty text is set: then a date picker's day 0 stands for "no
// value" (the whole value 0), shows that text, and no day before it can be picked.
// A change by the user or by code raises OnChange. Main thread only.
#include "platform/vcl/Controls.h"

class QDateTimeEdit;

enum TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TComponent* AOwner);
  ~TDateTimePicker() override;

  TDateTimeKind Kind() const { return FKind; }
  void SetKind(TDateTimeKind aValue);
  // The whole value; the kind decides which part the user edits.
  double DateTime() const { return FDateTime; }
  void SetDateTime(double aValue);
  // The day (whole days) and the time of day (the fraction) of the value.
  double Date() const;
  double Time() const;
  QDateTimeEdit* Editor() const { return FEditor; }
  // The text shown for the value 0; an empty text shows day 0 as a date again.
  QString EmptyText() const;
  void SetEmptyText(const QString& aValue);

  TNotifyEvent OnChange;

 protected:
  void Resize() override;

 private:
  // The day is shown as the empty text.
  [[nodiscard]] bool ShowsEmpty(qint64 aDays) const;
  void ShowValue();
  void EditorChanged();

  // Qt owns it as a child of the control's widget; it is freed with the control.
  QDateTimeEdit* FEditor;
  TDateTimeKind FKind = dtkDate;
  double FDateTime = 0;
  bool FShowing = false;
};
