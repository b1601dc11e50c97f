// The texts a document hands out: its selection and whole text, the facts of its
// text resource, its document type and title, and its status report.
#include "foundation/uBrowserRecords.h"
#include "foundation/uStateNames.h"
#include "foundation/uTextHelpers.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/dom/uHtmlLog.h"
#include "platform/win/ClipboardService.h"
#include "resources/elements/uTextResourceElement.h"

QString TDocument::SelectedText() {
  TElement* const root = HTMLNode();
  QString text;
  if (root != nullptr && FHasSelectedNodes) root->GetSelection(text);
  return text;
}

void TDocument::CopySelectedText() {
  const std::shared_ptr<IClipboardService> clipboard = ClipboardService();
  if (!clipboard) return;
  if (!clipboard->SetText(SelectedText())) qCWarning(lcHtml) << "the selected text could not be copied";
}

bool TDocument::SendAllTextToPanel() {
  TElement* const root = HTMLNode();
  if (FComponentObject == nullptr || root == nullptr) return false;
  QString text;
  root->GetAllText(text);
  return FComponentObject->SetTextString(text);
}

bool TDocument::SendSelectedTextToPanel(QString& aText) {
  aText = SelectedText();
  return FComponentObject != nullptr && FComponentObject->SetTextString(aText);
}

bool TDocument::SendServerInfoToPanel() {
  if (FComponentObject == nullptr || !FComponentObject->SetServerInfo(ServerInfo())) return false;
  return SendCompMessage(DOC_SERVER_INFO_MSG, 0);
}

TTextResourceElement* TDocument::TextResource() const {
  const TCSGuard guard(&ResourceElementCS);
  return ResourceElement;
}

void TDocument::SetTextResource(TTextResourceElement* aElement) {
  const TCSGuard guard(&ResourceElementCS);
  ResourceElement = aElement;
}

QString TDocument::URI() const {
  const TTextResourceElement* const resource = TextResource();
  return resource != nullptr ? resource->BaseURIStr() : QString();
}

QString TDocument::DecodedURI() const {
  const TTextResourceElement* const resource = TextResource();
  return resource != nullptr ? resource->DecodedBaseURIStr() : QString();
}

QString TDocument::HTMLSource() const {
  const TTextResourceElement* const resource = TextResource();
  return resource != nullptr ? resource->TextString() : QString();
}

QString TDocument::ResponseText() const {
  const TTextResourceElement* const resource = TextResource();
  return resource != nullptr ? resource->ResponseText : QString();
}

QString TDocument::ResourceText() const { return HTMLSource(); }

QString TDocument::ResourceContentType() const {
  const TTextResourceElement* const resource = TextResource();
  return resource != nullptr ? resource->ContentType() : QString();
}

TServerInfo TDocument::ServerInfo() const {
  TServerInfo info;
  InitServerInfo(info);
  if (const TTextResourceElement* const resource = TextResource()) info = resource->ServerInfo;
  return info;
}

bool TDocument::IsCacheableOnRAM() const {
  const TTextResourceElement* const resource = TextResource();
  return resource != nullptr && resource->IsCacheableOnRAM();
}

bool TDocument::InsideBrowserTab() const {
  return FComponentObject != nullptr && FComponentObject->Tab() == TDocumentTab::Browser;
}

bool TDocument::InsideEmailTab() const {
  return FComponentObject != nullptr && FComponentObject->Tab() == TDocumentTab::Email;
}

bool TDocument::InsideNNTPTab() const {
  return FComponentObject != nullptr && FComponentObject->Tab() == TDocumentTab::NNTP;
}

bool TDocument::InsideFeedTab() const {
  return FComponentObject != nullptr && FComponentObject->Tab() == TDocumentTab::Feed;
}

QString TDocument::ThreadsInfo() const {
  if (!FEngineWorkingThread) return {};
  return QStringLiteral("Document - Status: '") + EngineStatusToStr(DocStatus()) + QStringLiteral("'\r\n") +
         FEngineWorkingThread->ThreadInfo() + QStringLiteral("\r\n");
}

QString TDocument::DocModeStr() const {
  switch (DocMode()) {
    case DOC_MODE_ALMOST: return QStringLiteral("HTML Almost");
    case DOC_MODE_STRICT: return QStringLiteral("HTML Strict");
    case DOC_MODE_LOOSE: return QStringLiteral("HTML Loose");
    default: return {};
  }
}

QString TDocument::DocPublicIDStr() const { return doctype() != nullptr ? doctype()->PublicId() : QString(); }

QString TDocument::DocSystemIDStr() const { return doctype() != nullptr ? doctype()->SystemId() : QString(); }

QString TDocument::DocTitleStr() const {
  const TElement* const title = TITLENode();
  if (title == nullptr) return {};
  QString text;
  for (const TNode* child = title->firstChild(); child != nullptr; child = child->nextSibling())
    if (child->nodeType() == TEXT_NODE) text += child->nodeValue();
  WhitespaceToSpaces(text);
  return CollapseSpaces(text);
}
