#pragma once
// A document shown inside a FRAME, IFRAME or OBJECT element of another document. It
// runs its own engine and timer threads, draws into a bitmap of its own, takes the
// content box of its host element as its view port, waits after parsing until the
// host gives it a size, and reports its loading and drawing to the parent document.
#include <QString>
#include <atomic>
#include <memory>

#include "foundation/uFormDataSet.h"
#include "html/document/uDocument.h"
#include "html/layout/uTempBitmapMutex.h"

class TSubDocumentHost;

class TSubDocument : public TDocument {
 public:
  // A sub-document of no thread: a host's placeholder that loads and draws nothing.
  explicit TSubDocument(TNodeExt* aSubDocParentNode) : FSubDocParentNode(aSubDocParentNode) {}
  // A sub-document as its host makes it: no data string; aHost answers its size
  // and overflow questions. The form data set is copied; aEncType is the text of
  // the submitting form's enctype.
  TSubDocument(const TDocParameters& aParameters, IDocumentCentral* aCentral, const QString& aURI,
               IDocumentComponent* aComponentObject, qint32 aPageID, const TFormDataSetList* aFormDataSetList,
               const QString& aEncType, qint32 aPrevCodePage, TNodeExt* aSubDocParentNode, TSubDocumentHost* aHost);
  // Withdraws its target names from the parent before the document goes.
  ~TSubDocument() override;

  // The document that holds the host element; nullptr without a host or owner.
  TNode* ParentDocument() const;
  TDocument* ParentDoc() const;

  // Drawing surface (each 0 or nullptr without a bitmap).
  TTempBitmapMutex* DocBitmap() const { return FDocBitmap.get(); }
  // Copies the visible part of the bitmap into the parent's drawing context:
  // SourceRect and DestRect inclusive; with IsClipped each side of DestRect outside
  // aClipRect moves onto the clip and the same side of SourceRect in proportion.
  void DrawDocument(gfx::TDeviceContext* aDestDC, const TRect& aSourceRect, const TRect& aDestRect,
                    const TRect& aClipRect, bool IsClipped);

  // Progress to the parent.
  void AddParentTotalSubDocs(qint32 aID);
  void AddParentCompletedSubDocs();
  void AddParentDrawnSubDocs();
  bool HasNotifiedParent() const { return FHasNotifiedParent.load(); }
  // The host's size is known already: the wait after parsing ends at once.
  void SetSizeGiven() { FSizeGiven.store(true); }

  // --- The document's steps, as a sub-document takes them ---------------------
  bool LoadDocumentText() override;
  void ParseNextDocStatus() override;
  void ParseWaitNextDocStatus() override {}
  void SubDocChangedSize() override;
  void UpdateViewPortSize(bool aForced) override;
  void CalculateChildrenEncl() override;
  void CalculateViewPortOverflow() override;
  void DrawElements() override;
  TPoint GetFinalClientCoords() const override;
  QPointF ClientToDocPt(const TPoint& aClientPt) override;
  void NotifyDocFinished() override;
  void NotifyDocError() override { AddParentCompletedSubDocs(); }
  void NotifyDocParsed() override { AddParentCompletedSubDocs(); }
  void NotifyDocDrawn() override { AddParentDrawnSubDocs(); }
  qint32 GetParentDocumentDocID() const override;
  bool GetShowing() const override;
  // Counted here and in every ancestor.
  void AddSubDoc(qint32 aID) override;
  void SetCompletedSubDoc(qint32 aID, bool aError, bool aLoadedFromObject) override;
  void SetDrawnSubDoc(qint32 aID) override;
  // The own address, or any ancestor's.
  bool RecursiveURI(const QString& aURI) const override;
  bool RecursiveParentURI(const QString& aURI) const override;
  qint32 NestingLevel() const override;
  TDocument* TopDocument() override;
  // A frame of a message reads the message's parts only when it shows one itself.
  bool ShowsMessagePart() const override;
  // The link under the pointer, resolved against this document's own base, is
  // shown by the top document, whose panel shows link texts.
  void UpdateLinkInfo(TNode* aLink) override;
  // Asks the top document's panel to open this frame's page in a new tab in front.
  void OpenFrameNewTab() override;
  // Target names are known to every ancestor as well.
  void AddTargetName(const QString& aTargetName) override;
  void RemoveTargetName(const QString& aTargetName) override;
  // The form data a frame's document was posted with, and the form's enctype.
  const TFormDataSetList* FormDataSetList() const override { return FFormDataSetList.get(); }
  QString EncType() const override { return FEncType; }

  // The element that hosts the document; not owned.
  TNodeExt* FSubDocParentNode;
  // The top document that counts this one among its frames; it outlives them all.
  TDocument* FReservedOn = nullptr;

 private:
  // The bitmap grows to the view port (only grows unless forced).
  void ResizeDocBitmap(bool aForcedBitmapSizeChange);
  void CopyDocBitmap(gfx::TDeviceContext* aDestDC, const TRect& aSource, const TRect& aDest);
  void RemoveParentTargetNames();
  void RemoveFromAncestors();

  TSubDocumentHost* FHost = nullptr;  // not owned; the host outlives the document
  std::unique_ptr<TTempBitmapMutex> FDocBitmap;
  std::unique_ptr<TFormDataSetList> FFormDataSetList;
  QString FEncType;
  std::atomic<bool> FHasNotifiedParent{false};
  // The host gave a size before the document was parsed: the wait after parsing
  // then ends at once instead of waiting for a layout of the parent that may never
  // come again.
  std::atomic<bool> FSizeGiven{false};
};

