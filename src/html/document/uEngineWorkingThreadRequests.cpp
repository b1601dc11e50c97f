// The engine thread's requests that name a document: the drawing exchange of a
// sub-document, the context-menu commands, the SELECT pop-up's choice, the DOM
// inspector's requests and the link actions and reloads aimed at frames.
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uMessageWords.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/document/uSubDocument.h"
#include "html/dom/uHtmlLog.h"
#include "html/forms/uControlElement.h"
#include "html/forms/uSelectPopup.h"
#include "html/layout/uNodeExt.h"

namespace {

// A frame name: what begins with anything but an ASCII letter ("_blank", "_top")
// names no frame.
bool IsFrameName(const QString& aTarget) {
  if (aTarget.isEmpty()) return false;
  const QChar first = aTarget.at(0);
  return (first >= QLatin1Char('A') && first <= QLatin1Char('Z')) ||
         (first >= QLatin1Char('a') && first <= QLatin1Char('z'));
}

}  // namespace

TDocument* TEngineWorkingThread::SubDocument(qint32 aDocID) const {
  TNode* const root = FDocument->HTMLNode();
  if (root == nullptr) return nullptr;
  return NodeAs<TDocument>(root->SearchSubDocument(aDocID));
}

void TEngineWorkingThread::PopupCommand(qint32 aCommand, qint32 aDocID, const win::MSG& aMsg) {
  if (FDocument->IsPrinting()) return;
  // Printing a frame always prints the document whose thread got the command.
  if (aCommand == POPUP_CMD_PRINT || aDocID == FDocument->DocID()) {
    RunCommand(aCommand);
    return;
  }
  if (TDocument* const sub = SubDocument(aDocID))
    (void)sub->SendEWThreadMessage(aMsg.message, aMsg.wParam, aMsg.lParam);
}

void TEngineWorkingThread::RunCommand(qint32 aCommand) {
  // What touches the clipboard, a dialog or a tab runs on the main thread while
  // this thread waits; a refused call (the document is going) does nothing more.
  // A command whose pressed node or control is missing does nothing.
  IDocumentCommands* const commands = FDocument->Commands;
  TNodeExt* const selected = SelectedNode;
  IControlCommands* const control = dynamic_cast<IControlCommands*>(ControlElement);
  const bool canOpenLink = control != nullptr && control->CanOpenLink();
  const bool opensLinks = canOpenLink && FDocument->Central() != nullptr;
  switch (aCommand) {
    case POPUP_CMD_SAVE_IMAGE:
      if (selected != nullptr) (void)Synchronize([selected] { (void)selected->SaveImage(); });
      return;
    case POPUP_CMD_SAVE_LINK:
      if (opensLinks) (void)Synchronize([control] { control->SaveLinkAs(); });
      return;
    case POPUP_CMD_OPEN_LINK_NEW_TAB:
    case POPUP_CMD_OPEN_LINK_BACKGROUND_TAB:
      if (opensLinks) {
        const bool background = aCommand == POPUP_CMD_OPEN_LINK_BACKGROUND_TAB;
        (void)Synchronize([control, background] { control->OpenLinkNewTab(background); });
      }
      return;
    case POPUP_CMD_COPY_LINK:
      if (canOpenLink && commands != nullptr) {
        const QString uri = commands->GetFullURI(control->href());
        (void)Synchronize([commands, uri] { commands->SetClipboardText(uri); });
      }
      return;
    case POPUP_CMD_SAVE_BACKGROUND_IMAGE:
      if (selected != nullptr) (void)Synchronize([selected] { (void)selected->SaveBackgroundImage(); });
      return;
    case POPUP_CMD_CUT:
      if (control != nullptr) (void)Synchronize([control] { control->CutText(); });
      return;
    case POPUP_CMD_PASTE:
      if (control != nullptr) (void)Synchronize([control] { control->PasteText(); });
      return;
    case POPUP_CMD_UNDO:
      if (control != nullptr) control->UndoText();
      return;
    case POPUP_CMD_REDO:
      if (control != nullptr) control->RedoText();
      return;
    case POPUP_CMD_SELECT_ALL:
      if (control != nullptr) control->SelectAllText();
      return;
    case POPUP_CMD_DELETE:
      if (control != nullptr) control->DeleteText();
      return;
    case POPUP_CMD_ALL_TEXT:
      // The document's own text goes to its panel; nothing else takes part.
      if (!FDocument->SendAllTextToPanel()) qCDebug(lcHtml) << "the document has no text for its panel";
      return;
    case POPUP_CMD_INSPECT:
      if (selected != nullptr && commands != nullptr)
        (void)Synchronize([commands, selected] { commands->ShowDevHelper(selected); });
      return;
    default: break;
  }
  if (commands == nullptr) return;
  switch (aCommand) {
    case POPUP_CMD_SAVE_SOURCE: (void)Synchronize([commands] { commands->SaveSource(); }); break;
    case POPUP_CMD_COPY: (void)Synchronize([commands] { commands->CopySelectedText(); }); break;
    case POPUP_CMD_VIEW_SOURCE: commands->ShowHTMLSource(); break;
    case POPUP_CMD_SERVER_INFO: commands->ShowServerInfo(); break;
    case POPUP_CMD_OPEN_FRAME_NEW_TAB: (void)Synchronize([commands] { commands->OpenFrameNewTab(); }); break;
    case POPUP_CMD_SEARCH_PAGE:
      if (Synchronize([commands] { commands->ShowSearchInputBox(); })) commands->DoSearchText();
      break;
    case POPUP_CMD_PRINT: commands->StartPrinting(); break;
    default: break;
  }
}

void TEngineWorkingThread::SelectOption(const win::MSG& aMsg) {
  qint32 docID = 0;
  qint32 selectID = 0;
  qint32 optionID = 0;
  UnpackSelectOption(aMsg.wParam, aMsg.lParam, docID, selectID, optionID);
  if (docID == FDocument->DocID()) {
    // An id that names no SELECT changes nothing.
    (void)ApplySelectedOption(*FDocument, selectID, optionID);
  } else if (TDocument* const sub = SubDocument(docID)) {
    (void)sub->SendEWThreadMessage(aMsg.message, aMsg.wParam, aMsg.lParam);
  }
}

void TEngineWorkingThread::InspectorRequest(const win::MSG& aMsg) {
  const auto docID = static_cast<qint32>(aMsg.wParam);
  if (docID == FDocument->DocID()) {
    if (FDocument->Commands != nullptr) FDocument->Commands->InspectorRequest(static_cast<qint32>(aMsg.lParam));
  } else if (TDocument* const sub = SubDocument(docID)) {
    (void)sub->SendEWThreadMessage(aMsg.message, aMsg.wParam, aMsg.lParam);
  }
}

void TEngineWorkingThread::LinkAction(qint32 aDocID, qint32 aLinkActionID) {
  // The action is stored with the top document, whose panel received it.
  TDocument* top = FDocument;
  while (!Terminated()) {
    const auto* sub = dynamic_cast<const TSubDocument*>(top);
    if (sub == nullptr) break;
    auto* parent = NodeAs<TDocument>(sub->ParentDocument());
    if (parent == nullptr) break;
    top = parent;
  }
  TLinkActionInfo info;
  const bool copied = top->Interaction != nullptr && top->Interaction->CopyLinkAction(info, aLinkActionID);
  const std::unique_ptr<TFormDataSetList> formData(info.FormDataSetList);
  TNode* const root = FDocument->HTMLNode();
  if (root == nullptr) return;
  TNode* frame = nullptr;
  if (copied && IsFrameName(info.Target)) frame = root->SearchSubDocumentTarget(info.Target);
  else frame = root->SearchSubDocumentNode(aDocID);
  if (auto* const holder = NodeAs<TNodeExt>(frame)) holder->PendingLinkAction(aDocID, aLinkActionID);
}

void TEngineWorkingThread::ReloadSubDocument(qint32 aDocID) {
  TNode* const root = FDocument->HTMLNode();
  if (root == nullptr) return;
  if (auto* const holder = NodeAs<TNodeExt>(root->SearchSubDocumentNode(aDocID)))
    holder->ReloadSubDocument(aDocID);
}

void TEngineWorkingThread::FrameReset(TFrameReset aKind) {
  switch (aKind) {
    case TFrameReset::UnSelectNodes: FDocument->UnSelectNodes(); break;
    case TFrameReset::UnHotNodes: FDocument->UnHotNodes(-1); break;
    case TFrameReset::ResetScrollBars: FDocument->ResetScrollBars(); break;
  }
}
