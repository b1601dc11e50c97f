// What a document decides for the frames of its tree: whether an address may be
// framed at all, and the release of the frames' documents when it goes.
#include <QDebug>

#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentFrames.h"
#include "html/dom/uHtmlLog.h"
#include "resources/elements/uDocumentCentral.h"

bool TDocument::RecursiveURI(const QString& aURI) const { return !aURI.isEmpty() && DecodedURI() == aURI; }

TDocument* TDocument::ReserveSubDocument(const QString& aURI) {
  TURI address;
  address.SetURI(aURI);
  const qint32 scheme = address.Scheme();
  const bool web = scheme == kSchemeHttp || scheme == kSchemeHttps;
  // A part of the message itself (cid:) is no remote content; local files go only
  // into a page that is itself local.
  if (!web && scheme != kSchemeCid && !(scheme == kSchemeFile && IsFileDocument())) {
    qCInfo(lcHtml) << "a frame may not show" << aURI;
    return nullptr;
  }
  // A message shown with remote content blocked must not fetch a frame either: a
  // frame is remote content like any image.
  if (web && !LoadExternalLinks()) return nullptr;
  if (NestingLevel() + 1 > kMaxFrameNesting) {
    qCInfo(lcHtml) << "frames nest too deep for" << aURI;
    return nullptr;
  }
  if (FCentral != nullptr && FCentral->HTTP_AllowedURI(aURI)) {
    qCInfo(lcHtml) << "a frame was refused a listed address" << aURI;
    return nullptr;
  }
  TDocument* const top = TopDocument();
  if (top == nullptr) return nullptr;
  if (top->FLiveSubDocuments.fetch_add(1) >= kMaxSubDocuments) {
    top->FLiveSubDocuments.fetch_sub(1);
    qCInfo(lcHtml) << "a page holds too many frames for" << aURI;
    return nullptr;
  }
  FFramesReserved.store(true);
  return top;
}

void TSubDocumentsRelease::Release() {
  // Most pages hold no frame: their last walk over every node is spared.
  if (!FDocument.FramesReserved()) return;
  try {
    TNode* const root = &FDocument;
    for (TNode* node = root->firstChild(); node != nullptr;) {
      // The kind spares the cross-cast at every node of a big page's last walk.
      auto* const owner = node->IsKind(NK_SUB_DOCUMENT_OWNER) ? dynamic_cast<ISubDocumentOwner*>(node) : nullptr;
      if (owner != nullptr) owner->FreeSubDocument();
      if (node->firstChild() != nullptr) {
        node = node->firstChild();
        continue;
      }
      while (node != nullptr && node != root && node->nextSibling() == nullptr) node = node->parentNode();
      node = node == nullptr || node == root ? nullptr : node->nextSibling();
    }
  } catch (...) {
    qCWarning(lcHtml) << "releasing the frames' documents failed";
  }
}
