#pragma once
// What the document runtime calls of the parts of the engine that surround it:
// the panel that shows a document, the stage work its engine thread dispatches,
// the interaction side (links, anchors) and printing. Each is a narrow interface
// with exactly the calls the runtime makes; the panel and the later parts of the
// document implement them, and tests plug in recorders.
#include <QString>
#include <QtGlobal>

#include "platform/win/WinTypes.h"

// The kind of tab the owning panel sits in; it decides whether a document may load
// external resources.
enum class TDocumentTab { None, Browser, Feed, NNTP, Email };

// The window control that owns a document (normally its panel).
class IDocumentComponent {
 public:
  virtual ~IDocumentComponent() = default;
  // The window handle when the window exists; 0 before it was made. Asking never
  // makes it.
  virtual win::HWND ExistingHandle() const = 0;
  virtual TDocumentTab Tab() const = 0;
};

// The stage work of a document: the preprocessing stages, layout, background
// positions and drawing. Each answers whether it succeeded; the engine thread moves
// the status machine on success and reports the stage's error otherwise.
class IDocumentStages {
 public:
  virtual ~IDocumentStages() = default;
  // Parses the text. aStop: the text was handed on as a download, or a re-decode
  // with the character set the text declares was queued; nothing more happens then.
  virtual bool ParseHTMLText(bool& aStop) = 0;
  virtual bool SelectRulesPass() = 0;
  virtual bool RerunSelectRulesPass() = 0;
  virtual bool EstimateMinWidthsPass() = 0;
  virtual bool ReprocessPass() = 0;
  // Resets the calculated values (scroll bars too) before a relayout.
  virtual bool ResetAllValues() = 0;
  virtual bool ProcessHTML() = 0;
  virtual bool CalculateBkgPos() = 0;
  // Paints into the panel's buffer; runs on the main thread.
  virtual void DrawElements() = 0;
  // Takes the viewport size from the owner.
  virtual void UpdateViewPortSize(bool aUpdateScrollBars) = 0;
  // The clip rectangle collected for the next drawing pass becomes the current
  // one; and the reset after a pass.
  virtual void CopyClipRect_buffer() = 0;
  virtual void InitializeClipRect() = 0;
  // Looks for a meta refresh at the end of a load.
  virtual void CheckMetaRefresh() = 0;
};

// Links and anchors, called at the end of a load.
class IDocumentInteraction {
 public:
  virtual ~IDocumentInteraction() = default;
  virtual void ScrollToURIFragment(const QString& aFragment) = 0;
  // Stores a link action for the panel (DOC_LINK_ACTION_MSG): the document is
  // handed on when its text turned out to be something to download.
  virtual void SetLinkAction(qint32 aLinkAction, qint32 aDocID, qint32 aParentDocID, qint32 aAction,
                             const QString& aURI, const QString& aContentType) = 0;
};

// Printing, as far as the status machine and the engine thread reach into it.
class IDocumentPrinting {
 public:
  virtual ~IDocumentPrinting() = default;
  // Restores the screen settings; aSendStatusMsgs also reports the print end.
  virtual void ResetPrinting(bool aSendStatusMsgs) = 0;
  // On the main thread before the pages are printed.
  virtual void UpdateCanvas() = 0;
  virtual bool PrintElements() = 0;
};
