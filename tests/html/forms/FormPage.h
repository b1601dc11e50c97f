#pragma once
// A rendered page of the form tests, with its controls by id, presses and keys fed
// to them as the engine thread feeds them, and the link action the page recorded,
// read back as one line: "5 http://h/s?q=1 target= type=" followed by the pairs of
// its form data ("| q=1/0 f=x/1").
#include <QString>
#include <memory>

#include "RenderedPage.h"
#include "html/document/uDocumentNeighbours.h"
#include "html/forms/uControlElement.h"

// The stored link action of aDocument, as TFormPage::LinkAction says it.
QString StoredLinkAction(TDocument& aDocument);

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

// A document shown in a window of the kind aTab and served by a central service
// whose protocol list holds "news" for aProtocolApp (empty: no list): parsed and
// styled on the test's thread, without engine threads. Its link actions and its
// window's messages are the test's to read.
class TReplyWindow;

class TShownPage {
 public:
  explicit TShownPage(const QString& aBody, TDocumentTab aTab = TDocumentTab::Browser,
                      const QString& aProtocolApp = QString());
  ~TShownPage();
  TDocument& Document() const { return *FDocument; }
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
  std::unique_ptr<TDocument> FDocument;
};
