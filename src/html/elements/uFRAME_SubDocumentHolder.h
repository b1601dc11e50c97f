/*
 * Gives an element class a sub-document by combining it with a TSubDocumentHost and answering the
 * element's virtual calls from that host. Getters read the host directly, while the subtree walks
 * post a message to the sub-document and, where they also cover children, go on into TBase. The
 * searches ask the host first and descend only when it does not match. HandledChildren decides for
 * several walks whether the element's own children are visited at all.
 */
#pragma once
// What FRAME, IFRAME and OBJECT share as holders of a sub-document: the answers
// about it and the walks of the owner document that pass requests on to its
// engine thread. Each message is posted; no walk touches the other document's tree.
#include <QString>

#include "html/css/uStyle.h"
#include "html/document/uDocumentFrames.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uSubDocument.h"
#include "html/document/uSubDocumentHost.h"

// The context-menu command that prints a document.
constexpr win::WPARAM kSubDocumentPrintCommand = 20;

// TBase must be an element class that supplies the overridden virtuals as well as Style,
// InternalID and HandledChildren. Its members are reached through "this->" or "TBase::" because
// names from a dependent base are not found otherwise.
template <class TBase>
class TSubDocumentHolder : public TBase, public ISubDocumentOwner {
 public:
  // FHost is given a reference to the holder while the holder is still being constructed; only the
  // TBase and ISubDocumentOwner parts exist at that point.
  TSubDocumentHolder(TNode* aOwnerDocument, bool aIsObject) : TBase(aOwnerDocument), FHost(*this, aIsObject) {
    this->MarkKind(NK_SUB_DOCUMENT_OWNER, true);
  }
  // The destructor body runs before FHost and TBase are destroyed, so the owner mark is gone
  // before the host is.
  ~TSubDocumentHolder() override { this->MarkKind(NK_SUB_DOCUMENT_OWNER, false); }

  TSubDocumentHost& Host() { return FHost; }
  const TSubDocumentHost& Host() const { return FHost; }
  TSubDocument* SubDocument() const { return FHost.SubDocument(); }
  void FreeSubDocument() override { FHost.Free(); }

  bool GetHasSubDocument() const override { return FHost.HasSubDocument(); }
  bool GetHasFinishedSubDocument() const override { return FHost.HasFinishedSubDocument(); }
  qint32 GetSubDocMouseStatus() const override { return FHost.MouseStatus(); }
  void SetSubDocMouseStatus(qint32 aValue) override { FHost.SetMouseStatus(aValue); }
  qint32 GetSubDocID() const override { return FHost.SubDocID(); }
  quint8 GetScrolling() const override { return FHost.FScrolling; }
  QString GetTargetName() const override { return FHost.FTargetName; }
  // The four scroll queries follow one pattern: a present sub-document answers for itself,
  // otherwise the element's own answer stands.
  bool GetCanScrollVert() const override {
    return FHost.HasSubDocument() ? FHost.SubDocument()->GetCanScrollVert() : TBase::GetCanScrollVert();
  }
  bool GetCanScrollHorz() const override {
    return FHost.HasSubDocument() ? FHost.SubDocument()->GetCanScrollHorz() : TBase::GetCanScrollHorz();
  }
  bool GetCanScroll() const override {
    return FHost.HasSubDocument() ? FHost.SubDocument()->GetCanScroll() : TBase::GetCanScroll();
  }
  bool GetCanScrollBoth() const override {
    return FHost.HasSubDocument() ? FHost.SubDocument()->GetCanScrollBoth() : TBase::GetCanScrollBoth();
  }
  void ReloadSubDocument(qint32 aDocID) override { FHost.ReloadSubDocument(aDocID); }
  void PendingLinkAction(qint32 aDocID, qint32 aLinkActionID) override {
    // The host also gets this holder's target name, which the caller does not supply.
    FHost.PendingLinkAction(aDocID, aLinkActionID, FHost.FTargetName);
  }
  void SendEWSubDocMessage(quint32 aMsg, quintptr aWParam, qintptr aLParam) override {
    (void)FHost.Post(aMsg, aWParam, aLParam);
  }
  void ResetScrollBars() override { PostReset(TFrameReset::ResetScrollBars); }
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override {
    TBase::GetAllPropertiesAsText(NamesSL, PropertiesSL);
    FHost.GetPropertiesAsText(NamesSL, PropertiesSL);
  }

 protected:
  // An ignored element stops the print, size and anchor walks. The reset walks and the
  // sub-document searches do not ask, so they reach the sub-document even when the element is not
  // rendered.
  bool Rendered() const { return !this->Style->FSp_Ignore; }
  void PostReset(TFrameReset aKind) const { (void)FHost.Post(EW_FRAME_RESET_MSG, static_cast<win::WPARAM>(aKind), 0); }

  void UnHotNodesSubtree(qint32 aID) override {
    // aID names the node that may stay hot. If it is this element, its sub-document is left alone;
    // the base walk runs in both cases.
    if (aID != this->InternalID) PostReset(TFrameReset::UnHotNodes);
    TBase::UnHotNodesSubtree(aID);
  }
  void UnSelectNodesSubtree() override {
    PostReset(TFrameReset::UnSelectNodes);
    TBase::UnSelectNodesSubtree();
  }

  // The document id travels in the message's first parameter; ResetSubDocSelectionSubtree sends 0
  // in its place.
  void ResetSelectionSubtree(qint32 aDocID) override {
    (void)FHost.Post(EW_RESET_SELECTION_MSG, static_cast<win::WPARAM>(aDocID), 0);
    if (this->HandledChildren()) TBase::ResetSelectionSubtree(aDocID);
  }
  void ResetSubDocSelectionSubtree() override {
    (void)FHost.Post(EW_RESET_SELECTION_MSG, 0, 0);
    if (this->HandledChildren()) TBase::ResetSubDocSelectionSubtree();
  }
  void UnFocusControlSubtree(qint32 aID) override {
    (void)FHost.Post(EW_KILL_FOCUS_MSG, 1, 0);
    // Only the descent into children depends on rendering; the message above has already been
    // posted, so an ignored holder's document loses its focus too.
    if (Rendered() && this->HandledChildren()) TBase::UnFocusControlSubtree(aID);
  }
  void PrintAllSubDocumentsSubtree() override {
    // The message carries the sub-document's id, so the pointer is tested before DocID is read.
    if (Rendered() && FHost.SubDocument() != nullptr)
      (void)FHost.Post(EW_POPUP_COMMAND_MSG, kSubDocumentPrintCommand, FHost.SubDocument()->DocID());
  }
  void ResetPrintAllSubDocumentsSubtree() override {
    if (Rendered()) (void)FHost.Post(EW_PRINT_END_MSG, 0, 0);
  }
  void SendSubDocChangedSizeSubtree() override {
    if (!Rendered() || FHost.SubDocument() == nullptr) return;
    // The new size is stored before the message is posted. The message carries no size itself, so
    // with the order reversed the engine thread could handle it while the old size still stood.
    FHost.SetContentSize();
    (void)FHost.Post(EW_SUBDOC_SIZE_MSG, 0, 0);
  }
  TNode* SearchSubDocumentSubtree(qint32 aDocID) override {
    // This search returns the sub-document, while SearchSubDocumentNodeSubtree makes the same test
    // and returns the element that holds it.
    if (FHost.HasSubDocument() && FHost.KnownDocID(aDocID)) return FHost.SubDocument();
    return this->HandledChildren() ? TBase::SearchSubDocumentSubtree(aDocID) : nullptr;
  }
  TNode* SearchSubDocumentNodeSubtree(qint32 aDocID) override {
    if (FHost.HasSubDocument() && FHost.KnownDocID(aDocID)) return this;
    return this->HandledChildren() ? TBase::SearchSubDocumentNodeSubtree(aDocID) : nullptr;
  }
  TNode* SearchSubDocumentTargetSubtree(const QString& aTarget) override {
    // The holder's own name is compared without regard to case. A name found inside the
    // sub-document also yields this holder, and a named holder without a sub-document is not a
    // match.
    const bool own = !FHost.FTargetName.isEmpty() && aTarget.compare(FHost.FTargetName, Qt::CaseInsensitive) == 0;
    if (FHost.HasSubDocument() && (own || FHost.ExistsTargetName(aTarget))) return this;
    return this->HandledChildren() ? TBase::SearchSubDocumentTargetSubtree(aTarget) : nullptr;
  }
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override {
    if (!Rendered()) return nullptr;
    // Anchors are compared with case, unlike targets, and match whether or not a sub-document is
    // present.
    if (aAnchor == this->GetAttrib_ID() || (!FHost.FTargetName.isEmpty() && aAnchor == FHost.FTargetName)) return this;
    return this->HandledChildren() ? TBase::SearchAnchorNodeSubtree(aAnchor) : nullptr;
  }

  // Held by value, so it is destroyed with the holder, just before the TBase part; FreeSubDocument
  // can release the document earlier.
  TSubDocumentHost FHost;
};
