#pragma once
// What the message viewer asks of the panel of its body page (the own engine's
// document panel, which comes with the HTML engine's viewer panels): texts of
// the shown message to lay out, a rebuild with remote resources allowed, the
// body's plain text, printing and emptying, and where the inline ("cid:") parts
// come from. The document panel implements it; a body page without one shows
// nothing.
//
// Main thread only.
#include <QString>

#include "platform/win/WinTypes.h"

class IDocPanelCIDSource;
class TArticle;

class IMessageBodyPanel {
 public:
  virtual ~IMessageBodyPanel() = default;
  // An already decoded HTML text of aArticle ("text/html;charset=unicode").
  virtual void LoadFromHTMLMessage(const QString& aText, const TArticle* aArticle) = 0;
  // An already decoded plain text ("text/plain;charset=unicode"); the engine
  // lays it out itself.
  virtual void LoadFromMessage(const QString& aText, const TArticle* aArticle) = 0;
  // The shown document again, with remote resources allowed when asked.
  virtual void ReloadSelectedDoc(bool aMustLoadExternalLinks, const TArticle* aArticle) = 0;
  virtual void ClearPage() = 0;
  // Produces the body's plain text; aPanelHandle hears DOC_TEXT_READY_MSG.
  virtual void SaveText(win::HWND aPanelHandle) = 0;
  // The text SaveText produced; reading it clears it.
  virtual QString TextString() = 0;
  virtual void Print() = 0;
  // The viewer whose message parts the body's documents may show; nullptr
  // clears, and once that returns the old source is never called again.
  virtual void SetCIDSource(IDocPanelCIDSource* aSource) = 0;
};
