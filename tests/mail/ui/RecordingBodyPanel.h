#pragma once
// A stand-in for the body page's document panel: it records what the message
// viewer hands it, so the viewer's choices can be checked before the engine's
// panel renders them.
#include <QString>
#include <vector>

#include "ui/pages/uTabContentsPanel.h"
#include "mail/ui/uMessageBodyPanelLink.h"

class TRecordingBodyPanel final : public TTabContentsPanel, public IMessageBodyPanel {
 public:
  struct TCall {
    QString Kind;  // "html", "plain", "reload", "clear", "print", "text"
    QString Text;
  };
  using TTabContentsPanel::TTabContentsPanel;

  void LoadFromHTMLMessage(const QString& aText, const TArticle*) override { Calls.push_back({"html", aText}); }
  void LoadFromMessage(const QString& aText, const TArticle*) override { Calls.push_back({"plain", aText}); }
  void ReloadSelectedDoc(bool aMustLoadExternalLinks, const TArticle*) override {
    Calls.push_back({"reload", aMustLoadExternalLinks ? "external" : "local"});
  }
  void ClearPage() override { Calls.push_back({"clear", {}}); }
  void SaveText(win::HWND) override { Calls.push_back({"text", {}}); }
  QString TextString() override { return {}; }
  void Print() override { Calls.push_back({"print", {}}); }
  void SetCIDSource(IDocPanelCIDSource* aSource) override { CIDSource = aSource; }

  // The last load (html or plain) since the last clear; empty kind for none.
  TCall LastLoad() const {
    for (auto Call = Calls.rbegin(); Call != Calls.rend(); ++Call) {
      if (Call->Kind == "clear") break;
      if (Call->Kind == "html" || Call->Kind == "plain") return *Call;
    }
    return {};
  }

  std::vector<TCall> Calls;
  IDocPanelCIDSource* CIDSource = nullptr;
};
