/*
 * Lets tests act on a page by element id: a lookup finds the control, mouse or key events go
 * straight to its handlers, and the resulting link action is read back from the document as text.
 * TFormPage and TShownPage share the same event helpers, but TShownPage also gives its document a
 * component with a window and a tab kind.
 */
#include "FormPage.h"

#include "CSSFixtures.h"

#include <QStringList>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "foundation/uFormDataSet.h"
#include "BoxFont.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uTransferRecords.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "uFormDemo.h"
#include "support/ReplyWindow.h"

// Null when the element is not a control; Click and Key use the result unchecked, so they need the
// id of a real control.
TControlElement* TFormPage::Control(const QString& aId) const { return dynamic_cast<TControlElement*>(ById(aId)); }


QString TFormPage::LinkAction() const { return DumpLinkAction(Document()); }

namespace {

void ClickControl(TDocument& aDocument, TControlElement* aControl, TShiftState aShift) {
  aControl->OnLeftMouseButtonDown(aShift, TPoint{});
  aControl->OnLeftMouseButtonUp(aShift, TPoint{});
  // Ends the click on the root node after the release, so pressed state does not carry over into
  // the next event.
  aDocument.HTMLNode()->UnClick();
}

void KeyControl(TDocument& aDocument, TControlElement* aControl, quint16 aKey) {
  aControl->OnKeyDown(aKey, 1, {});
  aControl->OnKeyUp(aKey, 1, {});
  aDocument.HTMLNode()->UnClick();
}

// Hands the document the reply window's handle and a tab kind fixed at construction.
class TWindowComponent : public IDocumentComponent {
 public:
  explicit TWindowComponent(TDocumentTab aTab) : FTab(aTab) {}
  win::HWND ExistingHandle() const override { return Window.Handle(); }
  TDocumentTab Tab() const override { return FTab; }
  TReplyWindow Window;

 private:
  TDocumentTab FTab;
};

}  // namespace

struct TShownPage::TParts {
  TParts(const QString& aBody, TDocumentTab aTab, const QString& aProtocolApp)
      : Component(aTab), Demo(aBody, aTab, aProtocolApp, &Component) {}
  // Must stay declared before Demo, which receives its address: members are built in this order
  // and destroyed in reverse, so the component outlives the demo.
  TWindowComponent Component;
  TFormDemo Demo;
};

TShownPage::TShownPage(const QString& aBody, TDocumentTab aTab, const QString& aProtocolApp) {
  EnsureBoxFont();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  // Built in the body, not in an initializer, so the font and the global lookup lists are set up
  // before the document exists.
  FParts = std::make_unique<TParts>(aBody, aTab, aProtocolApp);
}

// Defaulted here because the unique_ptr needs the complete TParts to delete it.
TShownPage::~TShownPage() = default;

TControlElement* TShownPage::Control(const QString& aId) const {
  return dynamic_cast<TControlElement*>(FindElementById(FParts->Demo.Document(), aId));
}

TReplyWindow& TShownPage::Window() const { return FParts->Component.Window; }

void TShownPage::Click(const QString& aId, TShiftState aShift) const { ClickControl(FParts->Demo.Document(), Control(aId), aShift); }

void TShownPage::Key(const QString& aId, quint16 aKey) const { KeyControl(FParts->Demo.Document(), Control(aId), aKey); }

QString TShownPage::LinkAction() const { return DumpLinkAction(FParts->Demo.Document()); }

// Gives the focused control's id, or "-" when nothing has focus.
QString TShownPage::Focused() const {
  const TControlElement* const control = FParts->Demo.Document().FocusedControl();
  return control != nullptr ? control->GetAttrib_ID() : QStringLiteral("-");
}

void TFormPage::Click(const QString& aId, TShiftState aShift) const { ClickControl(Document(), Control(aId), aShift); }

void TFormPage::Key(const QString& aId, quint16 aKey) const { KeyControl(Document(), Control(aId), aKey); }

TDocument& TShownPage::Document() const { return FParts->Demo.Document(); }
