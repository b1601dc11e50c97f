#pragma once
// A page in a document of its own, served by a central service that serves
// nothing and shown by a component without a window, driven by input steps the
// way the engine thread hands them on:
//
//   click #id       the pointer pressed and released over the control
//   ctrlclick #id   the same with Ctrl held
//   key Tab         the next control takes the focus
//   key Enter|Space|N  the key pressed and released in the focused control
//
// and dumped as text:
//
//   tab order: b1 a1 a2
//   focused: a1
//   pressed: -
//   link action: 1 http://127.0.0.1/next.html target= type=
//
// The link action line shows the code, the address, target, content type, the
// application and an action other than 1 when there are, and "| name=value/type"
// for each pair of its form data.
#include <QString>
#include <memory>

#include "html/document/uDocumentNeighbours.h"
#include "resources/elements/uDocumentCentral.h"

class TDocument;

// Serves nothing; its protocol list holds at most news, for ProtocolApp.
class TFormDemoCentral : public IDocumentCentral {
 public:
  bool LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument, quint8 aPriority,
                 TResourceElement*& aStyleElement) override;
  int Status() override { return 0; }
  int GetNextDocID() override { return 7; }
  bool LoadText(const QString& aURI, const QString& aReferer, IResourceDocument* aDocument, quint8 aPriority,
                TResourceElement*& aTextElement, bool aLoadedFromObject) override;
  TRect DocumentMargins() override { return TRect{}; }
  bool DefaultStyle() override { return true; }
  TColor DefaultInputColor() const override { return 0; }
  TColor DefaultComboBoxColor() const override { return 0; }
  TColor DefaultMemoColor() const override { return 0; }
  TColor DefaultButtonColor() const override { return 0; }
  bool Cache_CheckSize() override { return true; }
  void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) override;
  void RemoveDocFromResources(qint32 aDocID) override { Q_UNUSED(aDocID); }
  bool SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) override;

  QString ProtocolApp;
};

// The stored link action of aDocument in the dump's words; "none" when there is none.
QString DumpLinkAction(TDocument& aDocument);

class TFormDemo {
 public:
  // aBody follows a strict document type and "<body>"; the page's base address is
  // http://127.0.0.1/dir/page.html.
  explicit TFormDemo(const QString& aBody, TDocumentTab aTab = TDocumentTab::Browser,
                     const QString& aProtocolApp = QString(), IDocumentComponent* aComponent = nullptr);
  ~TFormDemo();
  TFormDemo(const TFormDemo&) = delete;
  TFormDemo& operator=(const TFormDemo&) = delete;

  TDocument& Document() const { return *FDocument; }
  // Runs the steps, separated by ";"; false with aError for a step it cannot read
  // or a control it cannot find (the steps before it have run).
  [[nodiscard]] bool RunScript(const QString& aScript, QString& aError);
  QString Dump() const;

 private:
  class TComponent;
  std::unique_ptr<TComponent> FComponent;
  TFormDemoCentral FCentral;
  std::unique_ptr<TDocument> FDocument;
};
