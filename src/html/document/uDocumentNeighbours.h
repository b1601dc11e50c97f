#pragma once
// What the document runtime calls of the parts of the engine that surround it:
// the panel that shows a document, the stage work its engine thread dispatches,
// the interaction side (links, anchors) and printing. Each is a narrow interface
// with exactly the calls the runtime makes; the panel and the later parts of the
// document implement them, and tests plug in recorders.
#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "platform/win/Types.h"
#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"

class IDocumentInspectorReceiver;
class QImage;
class TControlElement;
class TNode;
struct TServerInfo;
class TNodeExt;
struct TLinkActionInfo;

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
  // The control's whole size in device pixels: the view port of the document.
  virtual TSize ControlSize() const { return TSize{}; }
  // The back buffer the document's picture goes to, locked for the caller for at
  // most 2000 ms (the panel holds the same lock while it copies the buffer to the
  // screen): nullptr when the owner has none or the lock was not obtained, and
  // UnlockBackBuffer is not called then. Main thread.
  virtual QImage* LockBackBuffer() { return nullptr; }
  virtual void UnlockBackBuffer() {}
  // The text of the panel's find box; empty for an owner that has none.
  virtual QString SearchText() const { return {}; }
  // The panel keeps a text of the document for the window that asked for it and
  // announces it there; false for an owner that is no document panel.
  virtual bool SetTextString(const QString& aText) {
    Q_UNUSED(aText);
    return false;
  }
  // A page the panel showed goes into its own history of the tab (local time).
  virtual void AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDate) {
    Q_UNUSED(aURI);
    Q_UNUSED(aTitle);
    Q_UNUSED(aDate);
  }
  // The panel keeps the server facts it shows in its server information dialog;
  // false for an owner that is no document panel.
  virtual bool SetServerInfo(const TServerInfo& aServerInfo) {
    Q_UNUSED(aServerInfo);
    return false;
  }
  // The requests a document makes of a document panel, on the main thread; false
  // (nothing done) for an owner that is none.
  // Opens the DOM inspector at the node (internal id, line id, left).
  virtual bool ShowDevHelper(qint32 aDocID, qint32 aInternalID, qint32 aLineID, float aLeft) {
    Q_UNUSED(aDocID);
    Q_UNUSED(aInternalID);
    Q_UNUSED(aLineID);
    Q_UNUSED(aLeft);
    return false;
  }
  // The DOM inspector's launcher, which takes the document's trees and node
  // details and its replies; nullptr for an owner that is no document panel or has
  // no launcher. The pointer keeps the launcher alive while the caller holds it.
  // Any thread (engine threads ask).
  virtual std::shared_ptr<IDocumentInspectorReceiver> InspectorReceiver() const { return nullptr; }
  // Shows the find box.
  virtual bool ShowSearchInputBox() { return false; }
  // Asks the user for a file to upload; false when none was picked.
  virtual bool SelectFile(QString& aFileName) {
    Q_UNUSED(aFileName);
    return false;
  }
  // Keeps the page source to show it.
  virtual bool SetHTMLSource(const QString& aSource) {
    Q_UNUSED(aSource);
    return false;
  }
  // The native controls' sizes in device pixels at the screen's resolution: the
  // width of a vertical and the height of a horizontal scroll bar, a check box's
  // and a radio button's box.
  virtual bool CopyScrollBarSize(TSize& aSize) const {
    Q_UNUSED(aSize);
    return false;
  }
  virtual bool CopyCheckBoxSize(TSize& aSize) const {
    Q_UNUSED(aSize);
    return false;
  }
  virtual bool CopyRadioButtonSize(TSize& aSize) const {
    Q_UNUSED(aSize);
    return false;
  }
  // The body of the message part with that Content-ID (a "cid:" address of a message
  // body) and the part's content type (empty when the message gives none); false for
  // an owner that shows no message. On the engine's fetching threads.
  [[nodiscard]] virtual bool CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) {
    Q_UNUSED(aCID);
    Q_UNUSED(aStream);
    Q_UNUSED(aContentType);
    return false;
  }
  // The icon drawn on file-input buttons (its normal and greyed picture side by
  // side), a 32-bit copy; false when the owner has none.
  virtual bool CopyFileIcon(QImage& aIcon) const {
    Q_UNUSED(aIcon);
    return false;
  }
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
  // Copies the stored link action when aLinkActionID is its id; the copy owns its
  // form data. False when another action is stored.
  virtual bool CopyLinkAction(TLinkActionInfo& aLinkAction, qint32 aLinkActionID) = 0;
  // Clears every text selection but that of the sub-document aDocID (0: all).
  virtual void ResetTextSelection(qint32 aDocID) = 0;
};

// The document's timer ticks that drive a meta refresh and the caret.
class IDocumentTimers {
 public:
  virtual ~IDocumentTimers() = default;
  virtual void OnRefresh() = 0;
  virtual void OnBlink(quint32 aTickCount) = 0;
};

// The context-menu commands that act on the document as a whole, and the requests
// of the DOM inspector. Each runs on the thread the engine thread chose (the main
// thread where the user interface is touched). The document answers them itself
// (TDocumentCommands) unless its creator plugs in other answers.
class IDocumentCommands {
 public:
  virtual ~IDocumentCommands() = default;
  virtual void SaveSource() = 0;
  // The selected text goes to the clipboard.
  virtual void CopySelectedText() = 0;
  // The source goes to the panel, which shows it.
  virtual void ShowHTMLSource() = 0;
  virtual void ShowServerInfo() = 0;
  virtual void OpenFrameNewTab() = 0;
  virtual void ShowSearchInputBox() = 0;
  virtual void DoSearchText() = 0;
  virtual void StartPrinting() = 0;
  // aURI made absolute against the document's base address.
  virtual QString GetFullURI(const QString& aURI) = 0;
  virtual void SetClipboardText(const QString& aText) = 0;
  // Opens the DOM inspector at aNode.
  virtual void ShowDevHelper(TNodeExt* aNode) = 0;
  // Runs inspector request aRequest and answers the inspector window.
  virtual void InspectorRequest(qint32 aRequest) = 0;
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
  // Takes the printer's page into the document's view port; false when the
  // printer cannot be asked.
  virtual bool GetPrinterInfo() { return true; }
};

// What the engine thread's keyboard and wheel handlers ask of the document: the
// focused control, the caret, the tab order and redraws of one node.
class IDocumentInput {
 public:
  virtual ~IDocumentInput() = default;
  // The control that has the keyboard focus; nullptr for none.
  virtual TControlElement* FocusedControl() = 0;
  // Shows the caret again at once and restarts its blinking.
  virtual void StartCaretTimer() = 0;
  // Tab moves the focus to the next control, Shift+Tab to the previous one; past
  // the end the panel moves the focus on.
  virtual void NextDocControl() = 0;
  virtual void PrevDocControl() = 0;
  // Ctrl+F, F3 and the browser-search key.
  virtual void DoSearchText() = 0;
  // A redraw clipped to aNode.
  virtual void RedrawNode(TNodeExt* aNode) = 0;
};

// What the engine thread's pointer handlers ask of the document: the coordinate
// systems, the hit test, focus, the text selection, the link shown in the status
// bar and the held-button timer. Client points are the panel's, document points
// are unscrolled reference units, viewport points are device pixels of the view.
class IDocumentPointer {
 public:
  virtual ~IDocumentPointer() = default;
  virtual QPointF ClientToDocPt(const TPoint& aClientPt) = 0;
  virtual TPoint DocToViewportPt(const QPointF& aDocPt) = 0;
  // The point lies in the document's content (not on its scroll bars).
  virtual bool InsideContentRect(const TPoint& aViewportPt) = 0;
  // The deepest node at the point; nullptr for none.
  virtual TNodeExt* SearchNode(const TPoint& aViewportPt) = 0;
  virtual void SetFocusedControl(TControlElement* aControl) = 0;
  virtual void UnFocusAllControls() = 0;
  // Clears the selections inside every sub-document.
  virtual void ResetSubDocTextSelection() = 0;
  // Selects from aStartPt to aEndPt (document points) inside the node numbered
  // aRootID (-1: the whole document).
  virtual void SetTextSelection(const QPointF& aStartPt, const QPointF& aEndPt, qint32 aRootID) = 0;
  virtual bool HasSelectedNodes() = 0;
  // The selected text, also handed to the panel.
  virtual QString SendSelectedText() = 0;
  // The link shown for the pointer; nullptr clears it.
  virtual void UpdateLinkInfo(TNode* aLink) = 0;
  // One line of text in device pixels (the default character height times the
  // zoom), for the automatic scroll of a selection dragged past the view.
  virtual float ScrollLineHeight() = 0;
  virtual void StartHeldBtnTimer() = 0;
  virtual void StopHeldBtnTimer() = 0;
  virtual bool HeldBtnTimerActive() = 0;
};

// What the pointer handlers ask of a pressed node beyond the layout node's own
// calls: where its content lies and, for controls, how they select text, items and
// words. The control classes and the scrolling boxes implement it; a node without
// it has no content to select in.
class IPointerNode {
 public:
  virtual ~IPointerNode() = default;
  virtual bool InsideContentRect(const TPoint& aViewportPt) const = 0;
  virtual bool CanSelectText() const = 0;
  virtual bool CanSelectItem() const = 0;
  virtual bool CanSelectWord() const = 0;
  virtual void SetTextSelectionStart(const TPoint& aViewportPt) = 0;
  virtual void SetTextSelectionEnd(const TPoint& aViewportPt) = 0;
  virtual void SetItemSelection(const TPoint& aViewportPt, TShiftState aShift) = 0;
  virtual void SelectWord() = 0;
  // An element showing an image, and one with a background image.
  virtual bool HasImage() const = 0;
  virtual bool HasBackgroundImage() const = 0;
};

// The editing and link side of a control, for the context menu's flags and
// commands. Commands that touch the clipboard, a dialog or a tab run on the main
// thread.
class IControlCommands {
 public:
  virtual ~IControlCommands() = default;
  virtual bool CanCutText() const = 0;
  virtual bool HasSelectedText() const = 0;
  virtual bool CanPasteText() const = 0;
  virtual bool CanUndoText() const = 0;
  virtual bool HasUndoText() const = 0;
  virtual bool CanRedoText() const = 0;
  virtual bool HasRedoText() const = 0;
  // The link's address as written; empty for a control that is no link.
  virtual QString href() const = 0;
  virtual bool CanOpenLink() const = 0;
  virtual void SaveLinkAs() = 0;
  virtual void OpenLinkNewTab(bool aInBackground) = 0;
  virtual void CutText() = 0;
  virtual void PasteText() = 0;
  virtual void UndoText() = 0;
  virtual void RedoText() = 0;
  virtual void SelectAllText() = 0;
  virtual void DeleteText() = 0;
};
