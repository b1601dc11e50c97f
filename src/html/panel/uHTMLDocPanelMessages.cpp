// The documents' window messages and the navigation logic of followed links.
#include <QLoggingCategory>
#include <memory>

#include "foundation/uFormDataSet.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uEngineMessages.h"
#include "html/panel/uHTMLDocPanel.h"
#include "html/panel/uServerInformation.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/win/DialogService.h"
#include "platform/win/Shell.h"

Q_DECLARE_LOGGING_CATEGORY(lcDocPanel)

namespace {

// Link actions of the documents' links, forms and frames.
constexpr int kFollowLink = 1;
constexpr int kOpenNewTab = 2;
constexpr int kOpenNewBkgTab = 3;
constexpr int kSaveLink = 4;
constexpr int kSubmitQuery = 5;
constexpr int kSubmitFormData = 6;
constexpr int kMailTo = 7;
// For this action TLinkActionInfo::Action picks the handler: 0 the system's opener, 1 a form of
// the host, 2 the program at AppPath. Other values do nothing.
constexpr int kExternalHandler = 8;
// The content-type action that hands a document to the media player.
constexpr int kMediaPlayerAction = 3;

// The list names what is allowed, so any scheme missing here, such as mailto, is turned down by
// OpenLinkInNewTab and DownloadLink.
bool SchemeOpensInTab(qint32 aScheme) {
  return aScheme == kSchemeCid || aScheme == kSchemeData || aScheme == kSchemeFile || aScheme == kSchemeFtp ||
         aScheme == kSchemeHttp || aScheme == kSchemeHttps;
}

// A complete address of a scheme that may open in a tab.
bool OpensInTab(const QString& aURI) {
  TURI uri;
  uri.SetURI(aURI);
  return uri.IsComplete() && SchemeOpensInTab(uri.Scheme());
}

// A frame name begins with an ASCII letter or "_".
bool IsFrameName(const QString& aTarget) {
  // front() needs a text that is not empty.
  if (aTarget.isEmpty()) return false;
  const QChar first = aTarget.front();
  return (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z') || first == u'_';
}

}  // namespace

// Restricts only file and cid targets; any other scheme passes at once. A page whose base address
// is http may lead to https but not to a local file, while a page with a file base may do both.
// Without a source document or a base address the restricted targets are refused.
bool THTMLDocPanel::MayNavigate(const TDocument* aFrom, const QString& aURI) const {
  TURI target;
  target.SetURI(aURI);
  const bool local = target.Scheme() == kSchemeFile;
  const bool messagePart = target.Scheme() == kSchemeCid;
  if (!local && !messagePart) return true;
  // Parts of a message may be reached from the message itself, whatever its base address is.
  if (messagePart && InsideMsgViewerTab()) return true;
  const TURI* base = aFrom != nullptr ? aFrom->GetBaseURI() : nullptr;
  return base != nullptr && base->Scheme() == kSchemeFile;
}

void THTMLDocPanel::SetCursorKind(int aKind) {
  // The hourglass arrow, the I-beam, the hand and the diagonal sizing arrow.
  static constexpr int kCursors[] = {crDefault, crAppStart, -4, crHandPoint, -8};
  // A kind outside 0 to 4 leaves the cursor as it is.
  if (aKind >= 0 && aKind < static_cast<int>(std::size(kCursors))) SetScreenCursor(static_cast<TCursor>(kCursors[aKind]));
}

// WParam carries a document ID, which may be that of a frame, and the meaning of LParam depends on
// the message. True means the message is one of the panel's own, even if its document is gone by
// now and nothing was done; false leaves it to the caller.
bool THTMLDocPanel::HandleDocumentMessage(TMessage& aMessage) {
  const auto docID = static_cast<qint32>(aMessage.WParam);
  const auto param = aMessage.LParam;
  qint32 pageID = 0;
  // The lookup runs only in the cases that need it and also fills pageID, so a case must call it
  // before it uses pageID. It gives null for a document the panel no longer knows.
  const auto found = [&] { return GetDocument_KnownDocID(docID, pageID); };
  switch (aMessage.Msg) {
    case DOC_CONTENT_ACTION_MSG: {
      TDocument* document = found();
      if (document == nullptr || !InsideBrowserTab() || param != kMediaPlayerAction) return true;
      IDocPanelHost* host = TabContentsParent();
      (void)host->RequestNewTab_MultiMediaPlayer(document->URI(), document->ResourceContentType(), false,
                                                 document->ResourceText());
      // The page has only led to the media, so it does not stay: it is closed if the panel is set
      // to do so, otherwise PrevURI is called for it.
      if (FClosePageOnNewTab && ParentIsHTTPPanel())
        host->ClosePageID(pageID);
      else
        PrevURI(pageID);
      return true;
    }
    case DOC_FINISHED_MSG: {
      if (docID != SelectedDocID()) return true;
      TPoint point;
      // The pointer may already rest over the new document without moving, so its position is
      // posted instead of waiting for the next mouse move.
      if (CursorClientPoint(point)) (void)PostEWThreadMessage(EW_MOUSE_ENTER_MSG, 0, PackSignedPoint(point));
      if (OnIdle) OnIdle(this);
      return true;
    }
    case DOC_DRAW_MSG: {
      // The ID may belong to a frame, so the shown page also answers for its sub-documents.
      if (TDocument* shown = Document(); shown != nullptr && (shown->DocID() == docID || shown->ExistsSubDocID(docID))) {
        shown->StartDrawing(docID, true);
      } else if (TDocument* other = found()) {
        // Only the shown document writes the surface; the others pass the stage.
        other->StartDrawing(docID, false);
      }
      return true;
    }
    case DOC_DRAWN_MSG:
      if (docID == SelectedDocID()) Repaint();
      // The document is told even when it is not the selected one and nothing was repainted.
      if (TDocument* document = found()) document->Refreshed(docID);
      return true;
    case DOC_ERROR_MSG: {
      TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_DocID(docID) : nullptr;
      if (entry == nullptr) return true;
      if (docID == SelectedDocID()) SetScreenCursor(crDefault);
      if (OnError) OnError(this, static_cast<qint32>(param));
      entry->ButtonBarIsLoading = false;
      entry->ScreenCursor = crDefault;
      return true;
    }
    case DOC_PROGRESS_MSG: {
      // Two 16-bit counts share the parameter, completed in the upper half and total in the lower:
      // 0x00030008 means 3 of 8.
      const auto completed = static_cast<qint32>((param >> 16) & 0xFFFF);
      const auto total = static_cast<qint32>(param & 0xFFFF);
      // The history keeps the progress of documents in the background too, while OnStatus hears
      // only of the shown page and its frames.
      if (FDocHistoryList) FDocHistoryList->SetDocumentStatus(docID, completed, total);
      const TDocument* shown = Document();
      if (OnStatus && shown != nullptr && (shown->DocID() == docID || shown->ExistsSubDocID(docID)))
        OnStatus(this, completed, total);
      return true;
    }
    case DOC_META_REFRESH_MSG: {
      TDocument* document = found();
      if (document == nullptr) return true;
      // An ID that differs from the page's own belongs to a frame, which the document reloads by
      // itself without touching the page around it. For the page, an empty refresh address means
      // the same address again.
      if (document->DocID() != docID) {
        (void)document->SendEWThreadMessage(EW_RELOAD_SUBDOC_MSG, aMessage.WParam, 0);
      } else if (document->FRefreshURI.isEmpty()) {
        ReloadURI(docID, pageID);
      } else {
        LoadFromRefreshURI(docID, pageID, document->FRefreshURI);
      }
      return true;
    }
    case DOC_CONTEXT_MENU_MSG:
      ShowContextMenu(docID, param);
      return true;
    case DOC_CURSOR_MSG:
      if (found() != nullptr) SetCursorKind(static_cast<int>(param));
      return true;
    case DOC_SELECT_POPUP_MSG:
      if (TDocument* document = found()) ShowSelectPopup(*document, param);
      return true;
    case DOC_LINK_ACTION_MSG:
      LinkAction(docID, static_cast<qint32>(param));
      return true;
    case DOC_PRINTER_STATUS_MSG: {
      // The record of the document that printed; an unknown document, or one whose
      // record was replaced meanwhile, gives the events empty texts.
      TPrinterStatusMsg record;
      if (const TDocument* document = found(); document == nullptr || !document->CopyPrinterStatusMsg(record, docID))
        record = TPrinterStatusMsg{};
      if (param == 1 && OnPrintStart) OnPrintStart(this, record.URI, record.StatusMsg);
      if (param == 2 && OnPrintEnd) OnPrintEnd(this, record.URI, record.StatusMsg);
      if (param == 3 && OnPrintError) OnPrintError(this, record.URI, record.StatusMsg);
      return true;
    }
    case DOC_SERVER_INFO_MSG:
      ShowServerInformation(*this, GetParentForm(this), ServerInfo());
      return true;
    case DOC_PAGE_FLAGS_MSG: {
      TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_DocID(docID) : nullptr;
      if (entry == nullptr) return true;
      // Bit 0 is the feed links and bit 1 the secure protocol, so 3 sets both and 0 clears both.
      // The entry is updated for any document in the history, the button bar only for the selected
      // one.
      entry->HasFeedLinks = (param & 1) != 0;
      entry->SecureProtocol = (param & 2) != 0;
      if (docID == SelectedDocID()) UpdateButtonBarInfo(entry);
      return true;
    }
    case DOC_TEXT_LOADED_MSG: {
      if (OnRefreshDocURI) OnRefreshDocURI(this);
      TDocInfo* entry = FDocHistoryList ? FDocHistoryList->GetDocInfo_DocID(docID) : nullptr;
      if (entry == nullptr) return true;
      if (const TDocument* document = entry->Document()) {
        entry->URI = document->URI();
        entry->ButtonBarURI = document->DecodedURI();
      } else {
        // An entry without a document loses its button bar address but keeps its URI.
        entry->ButtonBarURI.clear();
      }
      return true;
    }
    case DOC_PROCESSED_MSG: {
      if (docID != SelectedDocID()) return true;
      if (OnDocProcessed) OnDocProcessed(this);
      if (TDocInfo* entry = FDocHistoryList->GetDocInfo_DocID(docID)) {
        UpdateButtonBarInfo(entry);
        entry->ButtonBarIsLoading = false;
        entry->ScreenCursor = crDefault;
      }
      return true;
    }
    case DOC_HTML_SOURCE_MSG: {
      const TDocument* document = found();
      if (document == nullptr || !InsideBrowserTab()) return true;
      (void)TabContentsParent()->RequestNewTab_Text(HTMLSource().split(u'\n'), document->URI());
      return true;
    }
    case DOC_FOCUS_NEXT_MSG:
      FocusNextComponent();
      return true;
    case DOC_RESOURCE_REFRESHED_MSG:
      if (IDocPanelHost* host = TabContentsParent()) host->RefreshTabs();
      return true;
    case DOC_LOAD_DEFAULT_MSG: {
      if (!InsideBrowserTab() || FDownloadManager == nullptr) return true;
      // A home page setting that gives no address leaves the current page alone.
      const QString address = FixURI(FDownloadManager->EngineSettings().HomePage, kSchemeHttp);
      if (address.isEmpty()) return true;
      LoadDocument(SelectedDocID(), SelectedPageID(), false, false, false, address, nullptr, QString(), 0xFFFF,
                   QString(), 1, QString(), false, false);
      return true;
    }
    default:
      return false;
  }
}

// The message brings only IDs, so the details are copied from the document's Interaction. If the
// document is gone or the copy fails, the action is dropped.
void THTMLDocPanel::LinkAction(qint32 aDocID, qint32 aLinkActionID) {
  qint32 pageID = 0;
  TDocument* document = GetDocument_KnownDocID(aDocID, pageID);
  if (document == nullptr) return;
  TLinkActionInfo info;
  if (document->Interaction == nullptr || !document->Interaction->CopyLinkAction(info, aLinkActionID)) return;
  // The copy owns its form data, which goes when the handler ends.
  const std::unique_ptr<TFormDataSetList> formData(info.FormDataSetList);
  // Only links in a message viewer tab that is not a feed tab can lead to a question, and only if
  // the manager's setting wants one.
  const bool ask = InsideMsgViewerTab() && !InsideFeedTab() && FDownloadManager != nullptr &&
                   FDownloadManager->AskOpenLink();
  switch (info.LinkAction) {
    // A submitted form takes the path of a followed link; its data travels in
    // info.FormDataSetList.
    case kFollowLink:
    case kSubmitQuery:
    case kSubmitFormData:
      FollowLink(info, *document, pageID, aLinkActionID);
      break;
    case kOpenNewTab:
    case kOpenNewBkgTab:
      // The check belongs here because OpenLinkInNewTab tests only the scheme, and file is among
      // the schemes it accepts.
      if (MayNavigate(document, info.URI)) OpenLinkInNewTab(info.URI, info.ContentType, info.LinkAction == kOpenNewBkgTab, ask);
      break;
    case kSaveLink:
      DownloadLink(info.URI, *document);
      break;
    case kMailTo:
      if (IDocPanelHost* host = TabContentsParent()) (void)host->RequestNewTab_EmailMessageEditor(info.URI, ask);
      break;
    case kExternalHandler:
      if (info.Action == 0) {
        OpenWithShell(info.URI);
      } else if (info.Action == 1) {
        if (IDocPanelHost* host = TabContentsParent()) (void)host->RequestNewTabbedForm_URL(info.URI);
      } else if (info.Action == 2) {
        OpenWithApplication(info.AppPath, info.URI);
      }
      break;
    default:
      break;
  }
}

// Picks where the target loads: into the whole page, into a frame by a message to the engine
// thread, or into a new tab. The frame name decides, and MayNavigate comes before any of them.
void THTMLDocPanel::FollowLink(const TLinkActionInfo& aInfo, TDocument& aDocument, qint32 aPageID,
                               qint32 aLinkActionID) {
  if (aInfo.URI.isEmpty() || FDownloadManager == nullptr) return;
  // Neither the page nor one of its frames may lead a page that is not local to a
  // local file.
  if (!MayNavigate(&aDocument, aInfo.URI)) {
    qCWarning(lcDocPanel) << "a page that is not local may not lead to" << aInfo.URI;
    return;
  }
  // What a link declares about its target decides nothing: the server's content
  // type does once the target arrives (the document hands it on then).
  const QString& target = aInfo.Target;
  // Hands over the frame's document ID and the link action's ID but no address, so the receiver
  // has to look up the action by its ID.
  const auto postToFrame = [&](qint32 aFrameDocID) {
    (void)aDocument.SendEWThreadMessage(EW_LINK_ACTION_MSG, static_cast<win::WPARAM>(aFrameDocID),
                                        static_cast<win::LPARAM>(aLinkActionID));
  };
  // Replaces the whole page. The form data still belongs to LinkAction and is freed when that
  // returns, so LoadDocument has it only on loan.
  const auto loadIntoPage = [&] {
    LoadDocument(aDocument.DocID(), aPageID, false, FDownloadManager->SendReferer(), true, aInfo.URI,
                 aInfo.FormDataSetList, aInfo.ContentType, aDocument.PrevCodePage(), QString(), 1, QString(), false,
                 false);
  };
  const auto newTab = [&] { OpenLinkInNewTab(aInfo.URI, aInfo.ContentType, false, false); };
  // No target, one that is not a frame name, and an unknown reserved name such as "_new" are
  // treated alike: the link stays in its own document, which is either the page or one of its
  // frames.
  if (!IsFrameName(target) || (target.front() == u'_' && target != QLatin1String("_top") &&
                               target != QLatin1String("_parent") && target != QLatin1String("_self") &&
                               target != QLatin1String("_blank"))) {
    if (aInfo.DocID == aDocument.DocID())
      loadIntoPage();
    else
      postToFrame(aInfo.DocID);
  } else if (target == QLatin1String("_top")) {
    // The page replaces itself here even if the link was clicked inside a frame.
    loadIntoPage();
  } else if (target == QLatin1String("_parent")) {
    postToFrame(aInfo.ParentDocID);
  } else if (target == QLatin1String("_self")) {
    postToFrame(aInfo.DocID);
  } else if (target == QLatin1String("_blank")) {
    newTab();
  } else if (aDocument.ExistsTargetName(target)) {
    postToFrame(aInfo.DocID);
  } else {
    // A name the page does not know opens a new tab.
    newTab();
  }
}

// Does nothing without a shown document, a manager or a host, or if the address is incomplete or
// its scheme may not open in a tab. It does not call MayNavigate, so a caller with a link from a
// page must do so first.
void THTMLDocPanel::OpenLinkInNewTab(const QString& aURI, const QString& aContentType, bool aBkgTab, bool aAsk) {
  const TDocument* shown = Document();
  IDocPanelHost* host = TabContentsParent();
  if (shown == nullptr || FDownloadManager == nullptr || host == nullptr || !OpensInTab(aURI)) return;
  // The new tab's page decides by the server's content type what becomes of it.
  Q_UNUSED(aContentType);
  const int pageType = InsideMsgViewerTab() || InsideFeedTab() ? DefaultWebBrowserPageType() : 1;
  // The referer is worked out from the shown page, not from the frame that holds the link, and
  // stays empty when the manager does not send one.
  const QString referer = FDownloadManager->SendReferer() ? RefererFor(shown, aURI) : QString();
  (void)host->RequestNewTab_Web(pageType, aURI, referer, QString(), aBkgTab, aAsk, false, -1);
}

void THTMLDocPanel::DownloadLink(const QString& aURI, const TDocument& aDocument) {
  // Both tests are needed: OpensInTab accepts file addresses, and MayNavigate then stops a page
  // that is not local from queuing one.
  if (FDownloadManager == nullptr || !OpensInTab(aURI) || !MayNavigate(&aDocument, aURI)) return;
  FDownloadManager->DownloaderList_AddPendingDownload(aURI, false);
}

// An empty program path stands for the system's opener.
void THTMLDocPanel::OpenWithShell(const QString& aURI) { OpenWithApplication(QString(), aURI); }

void THTMLDocPanel::OpenWithApplication(const QString& aAppPath, const QString& aURI) {
  // A page hands the address: the user sees program and address and decides; the
  // address goes whole as one argument and can never pass for an option.
  TURI uri;
  uri.SetURI(aURI);
  // "notes.txt" has no scheme and is refused, as is anything that starts with "-". An empty
  // address passes, and the program is then started without it.
  if (!aURI.isEmpty() && (!uri.HasScheme() || aURI.startsWith(u'-'))) {
    qCWarning(lcDocPanel) << "refused to hand an incomplete address to another program";
    return;
  }
  const std::shared_ptr<IDialogService> service = DialogService();
  // Without a dialog service the user cannot be asked, so nothing is started.
  if (!service) return;
  // Only for the text of the question; what is run is put together after the user agrees.
  const QString program = aAppPath.isEmpty() ? win::ShellOpener().value(0) : aAppPath;
  // "Open URI", "Application".
  const QString text = QStringLiteral("%1: %2\n%3").arg(GlobalTranslations().GetItem(537), program, aURI);
  // Any answer other than Yes ends here, before anything is started.
  if (service->MessageBox(ExistingHandle(), GlobalTranslations().GetItem(198), text, TMessageBoxIcon::Question,
                          TMessageBoxButtons::YesNo) != TMessageBoxResult::Yes)
    return;
  QStringList arguments;
  QString executable = aAppPath;
  if (aAppPath.isEmpty()) {
    // The opener is a list with the program first and its fixed arguments after it. The program is
    // taken off the front and the address goes on the end, so an opener of "prog" and "open" runs
    // prog with "open" and the address.
    arguments = win::ShellOpener();
    executable = arguments.takeFirst();
  }
  if (!aURI.isEmpty()) arguments << aURI;
  if (!win::SpawnDetached(executable, arguments)) qCWarning(lcDocPanel) << "could not start" << executable;
}
