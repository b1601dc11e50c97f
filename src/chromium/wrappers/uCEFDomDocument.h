#pragma once
// A frame's document in a render process, as the runtime gives it to a DOM visitor.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFDomInterfaces.h"

class TCefDomDocumentRef : public TCefBaseRefCountedRef, public virtual ICefDomDocument {
 public:
  explicit TCefDomDocumentRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  cef_dom_document_type_t GetType() override;
  TRefPtr<ICefDomNode> GetDocument() override;
  TRefPtr<ICefDomNode> GetBody() override;
  TRefPtr<ICefDomNode> GetHead() override;
  QString GetTitle() override;
  TRefPtr<ICefDomNode> GetElementById(const QString& aId) override;
  TRefPtr<ICefDomNode> GetFocusedNode() override;
  bool HasSelection() override;
  std::int32_t GetSelectionStartOffset() override;
  std::int32_t GetSelectionEndOffset() override;
  QString GetSelectionAsMarkup() override;
  QString GetSelectionAsText() override;
  QString GetBaseUrl() override;
  QString GetCompleteUrl(const QString& aPartialUrl) override;

  [[nodiscard]] static TRefPtr<ICefDomDocument> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_domdocument_t* S() const { return Data<cef_domdocument_t>(); }
};
