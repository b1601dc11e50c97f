#pragma once
// A rendered page of the form tests, with its controls by id, presses and keys fed
// to them as the engine thread feeds them, and the link action the page recorded,
// read back as one line: "5 http://h/s?q=1 target= type=" followed by the pairs of
// its form data ("| q=1/0 f=x/1").
#include <QString>

#include "RenderedPage.h"
#include "html/forms/uControlElement.h"

class TFormPage : public TRenderedPage {
 public:
  using TRenderedPage::TRenderedPage;

  TControlElement* Control(const QString& aId) const;
  // A left click: button down, then up, then the document's release of every
  // pressed control.
  void Click(const QString& aId, TShiftState aShift = {}) const;
  // Key down and up with the engine thread's release after it.
  void Key(const QString& aId, quint16 aKey) const;
  // The stored link action; "none" when nothing was recorded.
  QString LinkAction() const;
};
