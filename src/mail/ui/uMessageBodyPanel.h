#pragma once
// The body page of every message viewer: the own engine's document panel,
// filling the page, with the message's texts to lay out. Its host side (links,
// mail addresses, printing and new tabs of the document) is the document page's;
// a message body has no navigation bar, history or tabs of its own.
//
// Main thread only.
#include <QString>

#include "mail/ui/uDocPanelHostPanel.h"
#include "mail/ui/uMessageBodyPanelLink.h"

class TMessageBodyPanel final : public TDocPanelHostPanel, public IMessageBodyPanel {
 public:
  explicit TMessageBodyPanel(TComponent* AOwner);
  ~TMessageBodyPanel() override;

  // --- IMessageBodyPanel
  void LoadFromHTMLMessage(const QString& aText, const TArticle* aArticle) override;
  void LoadFromMessage(const QString& aText, const TArticle* aArticle) override;
  void ReloadSelectedDoc(bool aMustLoadExternalLinks, const TArticle* aArticle) override;
  void ClearPage() override;
  void SaveText(win::HWND aPanelHandle) override;
  QString TextString() override;
  void Print() override;
  void SetCIDSource(IDocPanelCIDSource* aSource) override;
};
