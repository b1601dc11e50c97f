#pragma once
// The engine's page as its documents ask for it: scrolling and focus through the page,
// the browser group's document commands through the page's own functions, a loaded
// source shown in place of the page. Each scroll gathers the page's facts again, so
// that the metrics the host reads next are the page's. The control owns it; its
// documents hold it weakly and find nothing once the control has closed.
#include "platform/runtimes/webbrowser/library/uDocument.h"
#include "platform/runtimes/webbrowser/library/uPageEngine.h"

namespace webbrowser::runtime {

class TEngineDocumentPage final : public IDocumentPage {
 public:
  // aEngine is the control's slot, which outlives this object (the engine in it may
  // change, or go); aDocument is the document it updates.
  TEngineDocumentPage(const std::unique_ptr<IPageEngine>& aEngine, com::TComPtr<TDocument> aDocument);

  // Gathers the page's facts (all but an element at a point: the context menu's
  // request gathers those) into the document, the page shown at aZoom.
  void Gather(double aZoom);

  void ScrollTo(std::int32_t aX, std::int32_t aY) override;
  void Focus() override;
  [[nodiscard]] HRESULT RunDocumentCommand(std::uint32_t aCmdId) override;
  void ShowSource(const QByteArray& aSource) override;

 private:
  // Runs aScript, then gathers the facts it left.
  void GatherAfter(const QString& aScript);

  const std::unique_ptr<IPageEngine>& fEngine;
  const com::TComPtr<TDocument> fDocument;
  double fZoom = 1.0;
  // Expires with this object: a late script answer finds nobody.
  const std::shared_ptr<int> fAlive = std::make_shared<int>(0);
};

}  // namespace webbrowser::runtime
