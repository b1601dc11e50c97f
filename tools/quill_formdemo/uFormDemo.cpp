/*
 * Drives the controls of a parsed page with scripted clicks and key presses and reports the result
 * as text. The constructor builds the document on a central service that supplies nothing and
 * parses the body into it. RunScript then turns each step into calls on the document or its
 * controls, and Dump reads back what they left behind. The steps share that one document, so the
 * control focused by one step is where the next key goes, and a dump reflects all the steps run so
 * far.
 */
#include "uFormDemo.h"

#include <QStringList>

#include "foundation/uBrowserRecords.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uTransferRecords.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/forms/uControlElement.h"

namespace {
// The scheme table's news.
constexpr qint32 kSchemeNews = 86;
// RunScript compares codes, not names, when it looks for Tab, so the step "key 9" moves the focus
// just as "key Tab" does.
constexpr quint16 kKeyTab = 0x09;
constexpr quint16 kKeyEnter = 13;
constexpr quint16 kKeySpace = 32;

// A null node and a node that is no element both give "-", because the cast yields null for
// either. Dump relies on this when it passes the focused control without testing it.
QString ControlName(const TNode* aNode) {
  const auto* const element = dynamic_cast<const TElement*>(aNode);
  if (element == nullptr) return QStringLiteral("-");
  const QString id = element->GetAttrib_ID();
  return id.isEmpty() ? element->nodeName() : id;
}

// Document order without recursion.
TControlElement* FindControl(TNode& aRoot, const QString& aId) {
  // The walk starts below aRoot, so aRoot itself is not a candidate.
  TNode* node = aRoot.firstChild();
  while (node != nullptr) {
    auto* const control = dynamic_cast<TControlElement*>(node);
    // With duplicate ids the first control in document order wins. An element that has the id but
    // is no control is passed over.
    if (control != nullptr && control->GetAttrib_ID() == aId) return control;
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    // The climb above ends at an ancestor with a next sibling or at aRoot. Stopping at aRoot ends
    // the search there, where going on to its siblings would leave the subtree.
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
  return nullptr;
}

// A control's name is added before its children are visited, so the names come out in document
// order.
void CollectPressed(const TNode& aRoot, QStringList& aNames) {
  for (const TNode* node = aRoot.firstChild(); node != nullptr; node = node->nextSibling()) {
    if (const auto* const control = dynamic_cast<const TControlElement*>(node); control != nullptr && control->Clicked())
      aNames << ControlName(control);
    CollectPressed(*node, aNames);
  }
}
}  // namespace

bool TFormDemoCentral::LoadStyle(const TURI*, const TURI*, IResourceDocument*, quint8,
                                 TResourceElement*& aStyleElement) {
  // The out pointer is cleared as well as false returned, so the caller is not left with an old
  // element.
  aStyleElement = nullptr;
  return false;
}

bool TFormDemoCentral::LoadText(const QString&, const QString&, IResourceDocument*, quint8,
                                TResourceElement*& aTextElement, bool) {
  aTextElement = nullptr;
  return false;
}

void TFormDemoCentral::Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) {
  Q_UNUSED(aURI);
  Q_UNUSED(aFavIconHash);
}

bool TFormDemoCentral::SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) {
  // For a refused scheme the out parameters stay as the caller set them.
  if (ProtocolApp.isEmpty() || aScheme != kSchemeNews) return false;
  aPath = ProtocolApp;
  aSchemeStr = QStringLiteral("news");
  aAction = 3;
  return true;
}

QString DumpLinkAction(TDocument& aDocument) {
  TLinkActionInfo info;
  // The central service here numbers every action 0.
  if (!aDocument.CopyLinkAction(info, 0) || info.LinkAction == 0) return QStringLiteral("none");
  // Takes ownership of the copied form data, so the list is deleted when the function returns.
  const std::unique_ptr<TFormDataSetList> data(info.FormDataSetList);
  // The three strings go into one arg call. Chained calls would search text already inserted, and
  // a percent sequence such as %20 in the address could be taken for a placeholder.
  QString line =
      QStringLiteral("%1 %2 target=%3 type=%4").arg(info.LinkAction).arg(info.URI, info.Target, info.ContentType);
  if (!info.AppPath.isEmpty()) line += QStringLiteral(" app=") + info.AppPath;
  if (info.Action != 1) line += QStringLiteral(" action=%1").arg(info.Action);
  // A null list adds nothing, while a list without pairs still adds the bar.
  if (data) {
    QStringList pairs;
    for (int i = 0; i < data->Count(); ++i)
      pairs << QStringLiteral("%1=%2/%3").arg((*data)[i]->Name, (*data)[i]->Value).arg((*data)[i]->ValueType);
    line += QStringLiteral(" | ") + pairs.join(QLatin1Char(' '));
  }
  return line;
}

// Stands in for the component when the caller gives none. It has no state but the tab kind, and
// its zero handle says that there is no window.
class TFormDemo::TComponent : public IDocumentComponent {
 public:
  explicit TComponent(TDocumentTab aTab) : FTab(aTab) {}
  win::HWND ExistingHandle() const override { return 0; }
  TDocumentTab Tab() const override { return FTab; }

 private:
  TDocumentTab FTab;
};

TFormDemo::TFormDemo(const QString& aBody, TDocumentTab aTab, const QString& aProtocolApp,
                     IDocumentComponent* aComponent)
    : FComponent(std::make_unique<TComponent>(aTab)) {
  // Set before the document is made, so a scheme lookup during parsing already sees it.
  FCentral.ProtocolApp = aProtocolApp;
  TDocParameters parameters;
  InitDocParameters(parameters);
  // The document gets plain pointers to the central service and the component. Both members are
  // declared before FDocument and so are destroyed after it; keep that order. A component passed
  // by the caller is not owned here and has to outlive the document's use of it.
  FDocument = std::make_unique<TDocument>(parameters, &FCentral, QString(),
                                          aComponent != nullptr ? aComponent : FComponent.get(), 1, 0xFFFF, QString(),
                                          0, QString(), false);
  TURI base;
  base.SetURI(QStringLiteral("http://127.0.0.1/dir/page.html"));
  FDocument->SetBaseURI(&base);
  (void)FDocument->ParseAndSelectRules(QStringLiteral("<!DOCTYPE html><body>") + aBody);
}

// Defined here because the unique pointers need the complete TComponent and TDocument to delete
// them.
TFormDemo::~TFormDemo() = default;

bool TFormDemo::RunScript(const QString& aScript, QString& aError) {
  TElement* const html = FDocument->HTMLNode();
  if (html == nullptr) {
    aError = QStringLiteral("the page has no root");
    return false;
  }
  // An empty script has no steps and succeeds. "key Tab;" is accepted because the empty last part
  // is skipped, but a last part made of blanks is kept and fails the word count below.
  for (const QString& rawStep : aScript.split(u';', Qt::SkipEmptyParts)) {
    const QStringList words = rawStep.simplified().split(u' ');
    if (words.size() != 2) {
      aError = QStringLiteral("cannot read the step \"%1\"").arg(rawStep.trimmed());
      return false;
    }
    const QString& verb = words[0];
    const QString& what = words[1];
    if (verb == u"click" || verb == u"ctrlclick") {
      // A target without "#" is not looked up and ends in the same error as an unknown id.
      TControlElement* const control = what.startsWith(u'#') ? FindControl(*FDocument, what.mid(1)) : nullptr;
      if (control == nullptr) {
        aError = QStringLiteral("no control %1").arg(what);
        return false;
      }
      const TShiftState shift = verb == u"ctrlclick" ? TShiftState(ssCtrl) : TShiftState();
      // As the engine thread: every control loses the focus, the hit control
      // becomes the focused position and takes the press, then the release.
      FDocument->UnFocusAllControls();
      FDocument->SetFocusedControl(control);
      control->OnLeftMouseButtonDown(shift, TPoint{});
      // The focus is read again because the press may have moved or cleared it; the release goes
      // to whichever control holds it now.
      if (TControlElement* const focused = FDocument->FocusedControl()) focused->OnLeftMouseButtonUp(shift, TPoint{});
      html->UnClick();
    } else if (verb == u"key") {
      bool number = false;
      // Names are tried first, then a decimal number. "key 70000" does not fit 16 bits, so
      // toUShort gives 0 and the step is refused, as are "key 0" and "key abc". For the named keys
      // number stays false, which is why the test below repeats the names.
      const quint16 code = what == u"Tab"     ? kKeyTab
                           : what == u"Enter" ? kKeyEnter
                           : what == u"Space" ? kKeySpace
                                              : static_cast<quint16>(what.toUShort(&number));
      if (code == 0 || (!number && what != u"Tab" && what != u"Enter" && what != u"Space")) {
        aError = QStringLiteral("no key %1").arg(what);
        return false;
      }
      if (code == kKeyTab) {
        // Tab is handled by the document: no control gets a key event, and UnClick is not called
        // for this step.
        FDocument->NextDocControl();
        continue;
      }
      // Without a focused control the key goes nowhere and the step still succeeds. The focus is
      // read separately for the release, since the key press may have changed it.
      if (TControlElement* const control = FDocument->FocusedControl()) control->OnKeyDown(code, 1, {});
      if (TControlElement* const control = FDocument->FocusedControl()) control->OnKeyUp(code, 1, {});
      html->UnClick();
    } else {
      aError = QStringLiteral("cannot read the step \"%1\"").arg(rawStep.trimmed());
      return false;
    }
  }
  return true;
}

QString TFormDemo::Dump() const {
  QStringList order;
  for (int i = 0; i < FDocument->FControls->Count(); ++i) order << ControlName((*FDocument->FControls)[i]);
  QStringList pressed;
  CollectPressed(*FDocument, pressed);
  // Empty lists print as "-", so the dump has its four lines in every case. One arg call for all
  // four strings keeps a percent sign in an id or address from being taken for a placeholder.
  return QStringLiteral("tab order: %1\nfocused: %2\npressed: %3\nlink action: %4\n")
      .arg(order.isEmpty() ? QStringLiteral("-") : order.join(QLatin1Char(' ')),
           ControlName(FDocument->FocusedControl()),
           pressed.isEmpty() ? QStringLiteral("-") : pressed.join(QLatin1Char(' ')), DumpLinkAction(*FDocument));
}
