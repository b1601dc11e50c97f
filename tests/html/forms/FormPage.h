#pragma once
// A rendered page of the form tests, with its controls by id, presses and keys fed
// to them as the engine thread feeds them, and the link action the page recorded,
// read back as the form demo dumps it (uFormDemo.h).
#include <QString>
#include <memory>

#include "RenderedPage.h"
#include "html/document/uDocumentNeighbours.h"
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

// The form demo's page (uFormDemo.h) shown in a window of the kind aTab, its
// central service's protocol list holding "news" for aProtocolApp (empty: no
// list): parsed and styled on the test's thread, without engine threads. Its link
// actions and its window's messages are the test's to read.
class TReplyWindow;

class TShownPage {
 public:
  explicit TShownPage(const QString& aBody, TDocumentTab aTab = TDocumentTab::Browser,
                      const QString& aProtocolApp = QString());
  ~TShownPage();
  TDocument& Document() const;
  TControlElement* Control(const QString& aId) const;
  // The window the document posts to.
  TReplyWindow& Window() const;
  // As TFormPage's.
  void Click(const QString& aId, TShiftState aShift = {}) const;
  void Key(const QString& aId, quint16 aKey) const;
  QString LinkAction() const;
  // The ids of the focused control and of the controls in tab order ("-" for none).
  QString Focused() const;

 private:
  struct TParts;
  std::unique_ptr<TParts> FParts;
};
