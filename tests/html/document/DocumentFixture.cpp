/*
 * Sets up documents against recording doubles in two ways. TDocumentFixture names the main thread
 * as the engine thread, so posted messages stay in the queue until Drain turns them into text.
 * TRunningDocument leaves the engine thread to the document; a test posts to it, calls Settle, and
 * then reads the logs. In both, the document holds plain pointers to doubles that are members of
 * the same object, so the destructors free the document first.
 */
#include "DocumentFixture.h"

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uEngineMessages.h"
#include "platform/win/Messages.h"

TDocumentFixture::TDocumentFixture(bool aCentral, const QString& aDataString) {
  TDocParameters parameters;
  InitDocParameters(parameters);
  Document = std::make_unique<TDocument>(parameters, aCentral ? &Central : nullptr, QString(), &Host, 1, 0xFFFF,
                                         aDataString, 0, QString(), false);
  Document->Stages = &Stages;
  Document->Interaction = &Interaction;
  Document->Printing = &Printing;
  // From here on, messages for the engine thread land in the caller's own queue. The drain that
  // follows throws away what is already waiting, so a test starts with an empty queue.
  Document->SetEWThreadID(win::GetCurrentThreadId());
  (void)Drain();
}

TDocumentFixture::~TDocumentFixture() {
  Document->SetEWThreadID(0);
  Document.reset();
  (void)Drain();
}

// Does not wait: it ends as soon as the queue is empty. Messages are removed without being
// dispatched, so no window procedure sees them.
TPostedMessages TDocumentFixture::Drain() {
  TPostedMessages posted;
  win::MSG msg;
  while (win::PeekMessage(msg, 0, 0, 0, win::PM_REMOVE)) {
    // A message without a window was posted to the thread itself. Its wParam is shown, while a
    // window message shows its lParam.
    if (msg.hwnd == 0) {
      QString text = EngineMessageName(msg.message);
      if (msg.wParam != 0) text += QStringLiteral(" %1").arg(static_cast<qint64>(msg.wParam));
      posted.Thread.append(text);
    } else {
      QString text = DocumentMessageName(msg.message);
      if (msg.lParam != 0) text += QStringLiteral(" %1").arg(msg.lParam);
      posted.Window.append(text);
    }
  }
  return posted;
}

QString EngineMessageName(win::UINT aMsg) {
  for (const TEngineMessageRow& row : kEngineMessages)
    if (row.Msg == aMsg) return QString::fromLatin1(row.Name);
  return QStringLiteral("0x%1").arg(aMsg, 0, 16);
}

void MakeLookupTables() {
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  CreateMimeTypeLists();
}

TDocParameters DefaultParameters() {
  TDocParameters parameters;
  InitDocParameters(parameters);
  return parameters;
}

std::unique_ptr<TDocument> MakeDocument(IDocumentCentral* aCentral, IDocumentComponent* aHost, const QString& aURI,
                                        const QString& aData, qint32 aDataType, const QString& aCharset,
                                        const TDocParameters& aParameters) {
  return std::make_unique<TDocument>(aParameters, aCentral, aURI, aHost, 1, 0xFFFF, aData, aDataType, aCharset, false);
}

TRunningDocument::TRunningDocument(const QString& aData) {
  Document = MakeDocument(&Central, &Host, QString(), aData);
  Document->Stages = &Stages;
  Document->Interaction = &Interaction;
  Document->Timers = &Timers;
  Document->Commands = &Commands;
  Document->Input = &Input;
  Document->Pointer = &Pointer;
  Host.SetDocument(Document.get());
}

TRunningDocument::~TRunningDocument() {
  // The host must not answer queued drawing messages for a freed document.
  Host.SetDocument(nullptr);
  // Freed before the last pumping, so that messages still queued for the main thread are used up
  // here and not in the next test.
  Document.reset();
  win::ProcessMessages();
}

// Works because the queue is handled in the order of posting. The number grows with each call
// (1001, 1002 and so on), so the wait cannot be met by an earlier answer still in the log. False
// when the posting fails or the wait times out.
bool TRunningDocument::Settle() {
  const qint32 request = 1000 + ++FSettled;
  return Post(EW_INSPECTOR_REQUEST_MSG, static_cast<win::WPARAM>(Document->DocID()), request) &&
         Commands.Log.WaitFor(QStringLiteral("InspectorRequest %1 engine").arg(request));
}

QStringList TRunningDocument::CommandCalls() const {
  QStringList calls = Commands.Log.Calls();
  // The prefix covers the settling numbers 1001 to 1099. It also hides a test's own request whose
  // number begins with 10.
  calls.removeIf([](const QString& aCall) { return aCall.startsWith(QStringLiteral("InspectorRequest 10")); });
  return calls;
}

// Walks without recursion: down to the first child, else up to the nearest node with a next
// sibling, ending on the return to aRoot. For a root holding p (with b inside) and then i, the
// order is p, b, i. The root itself is not compared.
TElement* FindElement(TNode& aRoot, const QString& aName) {
  for (TNode* node = aRoot.firstChild(); node != nullptr;) {
    if (auto* element = dynamic_cast<TElement*>(node);
        element != nullptr && element->GetnodeName().compare(aName, Qt::CaseInsensitive) == 0)
      return element;
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
  return nullptr;
}
