#pragma once
// The document: the root node of an engine document, which owns its tree and drives
// its stages on its engine thread. It owns the rule search tree of its style sheets
// and the rule paths that share specified values among its elements.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <mutex>

#include "foundation/uBrowserRecords.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastStringList.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uTransferRecords.h"
#include "html/document/uControlData.h"
#include "html/document/uDocumentFrames.h"
#include "html/document/uDocumentNeighbours.h"
#include "html/document/uPendingResources.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/forms/uControlList.h"
#include "html/forms/uSelectPopup.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfoList.h"
#include "platform/gfx/Bitmap.h"
#include "resources/elements/uResourceOwners.h"

class IDocumentCentral;
class IDocumentResourceRequests;
class TDocumentCommands;
class TInspectorNodeDetails;
class TInspectorTreeItem;
class TEngineWorkingThread;
class TEventThread;
class TParentRuleSearchNode;
class TRulePathManager;
class TRuleSearchManager;
class TURI;

// The media set a document is laid out for when nothing else is asked: screen.
constexpr quint32 kDocumentMediaScreen = 0x20;
// The deepest level of a style source that may still load a sheet (the setting
// "MaxCSSImportLevel"): a LINK sheet is level 1, an @import in it level 2.
constexpr quint32 kDefaultMaxCSSImportLevel = 50;

class TDocument : public TDocumentProcessor,
                  public IResourceDocument,
                  public IDocumentStages,
                  public IDocumentInteraction,
                  public IDocumentTimers,
                  public IDocumentPointer,
                  public IDocumentInput {
 public:
  static constexpr TNodeKind kKind = NK_DOCUMENT;

  // A document of no window with nothing loaded yet; its rule search tree holds the
  // empty user-agent sheet.
  TDocument();
  // A document made by a panel or a frame (uDocumentRuntime.cpp). Without a central
  // service it has id 0 and never starts threads; it is used synchronously. The
  // text comes from aURI when it is not empty, else from aDataString (data type 1
  // plain text, any other HTML).
  TDocument(const TDocParameters& aParameters, IDocumentCentral* aCentral, const QString& aURI,
            IDocumentComponent* aComponentObject, qint32 aPageID, qint32 aPrevCodePage, const QString& aDataString,
            qint32 aDataStrType, const QString& aDataCharSet, bool IsDecoded);
  // Puts the document into DESTROYING, stops its engine thread (which stops the
  // timer threads) and leaves the central service's resources.
  ~TDocument() override;

  QString GetnodeName() const override { return QStringLiteral("#document"); }
  quint8 GetnodeType() const override { return DOCUMENT_NODE; }
  // The view port's used overflow, per direction: the HTML element's computed value
  // when it is not visible, else BODY's, else auto; the root whose value was taken
  // no longer owns that bar (uDocumentViewPortOverflow.cpp).
  virtual void CalculateViewPortOverflow();
  // The view port's bars changed: the engine thread resets the layout values and
  // lays the whole document out again, so nothing is laid out here.
  bool RelayoutWithWidth(float Value) override {
    Q_UNUSED(Value);
    return true;
  }

  // The address relative addresses resolve against: the one set here, else that of
  // the document's text resource; nullptr without either. (The BASE element's comes
  // with the loading of documents.)
  const TURI* GetBaseURI() const;
  // Takes a copy of aURI; nullptr forgets it.
  void SetBaseURI(const TURI* aURI);

  // The rule search tree and the rule paths; made with the document, freed with it.
  TRuleSearchManager* RuleSearchManager() const { return FRuleSearchManager.get(); }
  TRulePathManager* RulePathManager() const { return FRulePathManager.get(); }

  // Registers an @import sheet that a sheet parsed off the engine thread found, for
  // the engine thread to load later (LoadPendingStyle of the source): it counts as
  // pending until then. Any thread.
  bool AddURIStyle(const QString& aURI, TParentRuleSearchNode* aNode);
  // Hands over and forgets the registered pairs, in order. Any thread.
  QList<QPair<QString, TParentRuleSearchNode*>> TakeURIStyles();
  // A style sheet with that resource id has been downloaded: it is parsed into each
  // waiting source, unless the document has stopped or no longer takes parsed
  // content. Runs on the thread that processed the resource.
  void StylePostProcessing(qint32 aResourceID);
  // No status step runs: the parser was stopped, the document is being stopped, its
  // engine thread was told to end, or the status is ERROR or DESTROYING.
  bool StopProcessing() const;

  // The central service's requests; nullptr for documents that load nothing.
  IDocumentResourceRequests* DownloadManager = nullptr;
  // The media the document is laid out for: a rule applies when its media set is
  // 4096 or shares a bit with it.
  quint32 FMediaType = kDocumentMediaScreen;
  quint32 FMaxCSSImportLevel = kDefaultMaxCSSImportLevel;
  TControlDataF ScrollBarControlData_refr;
  // The same bar sizes in device pixels.
  TControlDataF ScrollBarControlData_modf;
  // The names of the installed fonts, by font index, sorted once when the document is
  // made and not changed afterwards; and the name of the document's default font.
  // Declarations store a font as 0 (the default font) or 1 + its index here.
  TFastStringList FontNameList;
  QString DefaultFont;
  // The fonts the document's settings name for the generic families, and for the
  // dialog fonts "MS Shell Dlg" and "MS Shell Dlg 2".
  QString SerifFamilyFont;
  QString SansserifFamilyFont;
  QString CursiveFamilyFont;
  QString FantasyFamilyFont;
  QString MonospaceFamilyFont;
  QString ShelldlgFont;
  QString Shelldlg2Font;

  // Matches a CSS font-family list: carriage returns become spaces and the text is
  // cut at commas; each name, trimmed, lower-cased and without one pair of quotes,
  // stands for the configured font when it is a generic family name ("helvetica"
  // counts as sans-serif), and the first name FontNameList holds (letter case
  // ignored) gives its 0-based index there and true. A family font that is not
  // installed stands for its Linux family (gfx::DefaultFamilyOfFace). When no name
  // is found, a well-known face of the list (Courier*, Arial, Times*...) stands for
  // the configured font of its kind. False, RsltFontIdx unchanged, when that fails too.
  [[nodiscard]] bool StrToFontName(const QString& TempString, qint32& RsltFontIdx) const;
  // StrToFontName of a FONT element's face attribute, character references decoded
  // first.
  [[nodiscard]] bool FontOfFace(const QString& aFace, qint32& aIndex) const;
  // FontOfFace, the answer kept by the attribute's text for the elements after: a mail
  // repeats one face on every cell, and the lists of names are read the same way each
  // time. Only texts up to 256 characters, at most 4,096 of them. The engine
  // thread's parse state, without a lock.
  [[nodiscard]] bool FaceFontIndex(const QString& aFace, qint32& aIndex);
  // The header values of the mail or news message the document shows, printed above
  // it; the newsgroup list is made when a message first brings one.
  QString FMsgFrom;
  QString FMsgTo;
  QString FMsgSubject;
  QString FMsgDate;
  std::unique_ptr<QStringList> FMsgNewsgroups;
  // Colours and fonts of the document's settings, read by the style stages: the text
  // colour of unstyled text and the colour of links (blue-green-red order), and the
  // smallest font height in pixels when FUseMinimumFontHeight.
  TColor FDefaultColor = 0x000000;
  TColor FDefaultLinkColor = 0xFF0000;
  bool FUseMinimumFontHeight = false;
  // The document is a signature of the message editors: its signature block is part
  // of its RTF.
  bool FIsSignatureHTML = false;
  qint32 FMinimumFontHeight = 0;
  // Device pixels per reference unit (the zoom); the view port's size in reference
  // units.
  float FPPIRatio = 1.0f;
  float FViewPortWidth_refr = 0.0f;
  float FViewPortHeight_refr = 0.0f;
  // The margins of the drawing canvas on each side, reference units: the printer
  // margins while printing, else 0 for a document drawn on a canvas of its own.
  virtual qint32 GetDCMarginLeft() const { return IsPrinting() ? FPrinterMargins.Left : 0; }
  virtual qint32 GetDCMarginTop() const { return IsPrinting() ? FPrinterMargins.Top : 0; }
  virtual qint32 GetDCMarginRight() const { return IsPrinting() ? FPrinterMargins.Right : 0; }
  virtual qint32 GetDCMarginBottom() const { return IsPrinting() ? FPrinterMargins.Bottom : 0; }
  // The printer margins of the running print job, reference units.
  TRect FPrinterMargins;
  // The document's drawn scroll bars take the themed look.
  bool FUseThemes = false;
  // Wheel lines and characters per notch; lines 0xFFFFFFFF (-1) is one screen.
  quint32 FVertWheelLines = 3;
  quint32 FHorzWheelChars = 3;
  // What the children of the element being prepared told it: whether all of them
  // collapse through, and whether text is among them.
  struct TSetIgnoredSpacesCollapseThroughParams {
    bool CollapseThroughChildren = true;
    bool HasTextChildren = false;
  };
  TSetIgnoredSpacesCollapseThroughParams IgnoredSpacesParams;
  // The fonts measured for the document's nodes, shared by every node of one font.
  TTextInfoList TextInfoList;
  // The surfaces text is measured on, each 10 x 10 with the document's default font
  // and its own record of the font it holds: TempBitmap for font metrics and list
  // markers, TempBitmap2 for the hit tests and text widths of text and controls,
  // TempBitmap3 for the text drawing helpers. Each is made on first use (measuring
  // needs the GUI application) or set by a test.
  std::unique_ptr<TTempBitmap> TempBitmap;
  std::unique_ptr<TTempBitmap> TempBitmap2;
  std::unique_ptr<TTempBitmap> TempBitmap3;
  // TempBitmap (TempBitmap2, TempBitmap3), made when there is none yet.
  TTempBitmap& MeasuringBitmap();
  TTempBitmap& MeasuringBitmap2();
  TTempBitmap& MeasuringBitmap3();

  // --- The runtime: identity, threads, status machine, resources -------------
  // IResourceDocument: what the resource side asks of an own-engine document.
  qint32 DocID() const override { return FDocID; }
  qint32 PageID() const override { return FPageID; }
  win::DWORD EngineThreadID() const override { return FEWThreadID.load(); }
  // The thread the document posts its stage messages to; the engine thread's id
  // once CreateThreads made it, 0 from the start of destruction.
  void SetEWThreadID(win::DWORD aValue) { FEWThreadID.store(aValue); }
  bool IsReloading() const override { return FIsReloading; }
  quint32 LastTickCount() const override;
  void AddText(qint32 aResourceID) override;
  void SetCompletedText(qint32 aResourceID, bool aError) override;
  bool RecursiveParentURI(const QString& aURI) const override;
  qint32 PrevCodePage() const override { return FPrevCodePage; }
  bool Stopping() const override { return IsStopping.load(); }
  bool LoadExternalLinks() const override { return FLoadExternalLinks; }
  bool IsPrinting() const override { return FIsPrinting.load(); }
  bool IsFileDocument() const override;
  // The host of GetBaseURI, or of the address the document was asked to load while
  // its text resource is not kept yet: the fetching threads' cookie rule asks it.
  // Any thread.
  QString BaseURIHost() const override;
  // Set by the panel before the threads start, for an address the user asked for.
  bool UserStartedNavigation() const override { return FUserStartedNavigation.load(); }
  void SetUserStartedNavigation(bool aValue) { FUserStartedNavigation.store(aValue); }
  void AddStyle(qint32 aResourceID) override;
  void AddImage(qint32 aResourceID) override;
  bool GetShowing() const override { return FShowing.load(); }
  // The panel marks the one document of its selected page as showing.
  void SetShowing(bool aValue) { FShowing.store(aValue); }
  bool GetFinishedDownloading() const override { return FinishedDownloading(); }
  // A path one of the document's file fields holds because the user picked it in
  // the field's dialog, or one the form data the document was loaded with carries
  // from such a pick (uDocumentFileFields.cpp). Any thread.
  bool IsUserPickedFile(const QString& aPath) const override;
  // The part of the shown message with that Content-ID, from the panel; only a message
  // body and the frames it shows of its own parts ask (uDocumentPanelRequests.cpp).
  // The engine's fetching threads.
  [[nodiscard]] bool CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) override;
  // The document is a message body (it has no address of its own) or a part of one
  // (a "cid:" address), and so are the documents that frame it.
  [[nodiscard]] virtual bool ShowsMessagePart() const;

  const QString& OriginalURI() const { return FURI; }
  IDocumentCentral* Central() const { return FCentral; }
  IDocumentComponent* ComponentObject() const { return FComponentObject; }
  const QString& DataString() const { return FDataString; }
  qint32 DataStrType() const { return FDataStrType; }
  const QString& DataCharSet() const { return FDataCharSet; }
  // The form data and enctype of the request that loads the document, copied;
  // given by the panel before the threads start.
  void SetRequestData(const TFormDataSetList* aFormDataSetList, const QString& aEncType);
  const TFormDataSetList* FormDataSetList() const override { return FRequestFormData.get(); }
  QString EncType() const override { return FRequestEncType; }

  // Makes and starts the engine thread, once; nothing without a central service.
  void CreateThreads();
  // Called by the engine thread when it starts and when it ends.
  void CreateAllTimerThreads();
  void DestroyAllTimerThreads();
  // A timer thread reported ready: the bit of the first timer with that thread id
  // is set (resource 0x01, refresh 0x02, caret 0x04, held button 0x10).
  // True when that newly completed the set, which lets the document leave INITIALIZING.
  bool CheckTimerThreads(win::DWORD aThreadID);
  bool ThreadsInitialized() const;
  TEngineWorkingThread* EngineThread() const { return FEngineWorkingThread.get(); }
  // The engine thread's mouse status; 0, and writing does nothing, without one.
  qint32 MouseStatus() const;
  void SetMouseStatus(qint32 aValue);
  // Whether aNode is the engine thread's pressed control or scrolling node; false
  // without an engine thread.
  bool CheckScrollingNode(const TNodeExt* aNode) const;
  // The timer intervals as set (the held-button timer ticks at an eighth of the
  // caret blink time); 0 while the timer does not exist.
  quint32 TimerThreadInterval(int aBit) const;

  // Posts to the window of the owning component: wParam the document id, lParam
  // aLParam. False without a component, before its window exists, or when the post
  // failed; the window is never made here.
  bool SendCompMessage(win::UINT aMsg, win::LPARAM aLParam);
  // Posts to the engine thread; false without one or when the post failed.
  bool SendEWThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // The drawing exchange with the panel: draw (aDoDraw) or just move on, and the
  // panel has shown what was drawn. aDocID names the document (or a sub-document).
  void StartDrawing(qint32 aDocID, bool aDoDraw);
  void Refreshed(qint32 aDocID);

  // The READ_HTML stage work: asks the central service for the URI's text, or
  // makes the text resource of the data string. True at once without a central
  // service; false when there is neither URI nor data string.
  virtual bool LoadDocumentText();

  // The status machine (uDocumentStatusMachine.cpp).
  qint32 DocStatus() const;
  // True once the engine thread has built the whole tree and writes it no more:
  // other threads read the tree only then (the status's store publishes it).
  bool TreeBuilt() const;
  void SetDocStatus(qint32 aValue);
  void NextDocStatus();
  virtual void ParseNextDocStatus();
  virtual void ParseWaitNextDocStatus();
  void SetDocStatus_RESIZING();
  void SetDocStatus_ERROR(qint32 aErrorCode);
  void SetDocStatus_ABORTED();
  // A redraw: at once in IDLE, else remembered for the end of the running pass.
  void SetDocStatus_DRAWING();
  void FinishPrinting(bool aSendStatusMsgs);
  bool PendingRedraw() const { return FPendingRedraw.load(); }
  void SetPendingRedraw(bool aValue) { FPendingRedraw.store(aValue); }
  bool PendingProcessing() const { return FPendingProcessing.load(); }
  void SetPendingProcessing(bool aValue) { FPendingProcessing.store(aValue); }
  bool PendingPrinting() const { return FPendingPrinting.load(); }
  void SetPendingPrinting(bool aValue) { FPendingPrinting.store(aValue); }
  bool IsResizing() const { return FIsResizing.load(); }
  void SetIsResizing(bool aValue) { FIsResizing.store(aValue); }
  // Printing starts and ends through the printing side; the status machine only
  // reads the flag.
  void SetIsPrinting(bool aValue) { FIsPrinting.store(aValue); }
  // The print command (uDocumentPrinting.cpp): with nothing pending and the
  // document idle, printing starts with rule selection run again for the
  // printer; otherwise it is marked pending, and the status machine starts it
  // once the document is idle again. Engine thread.
  void StartPrinting();
  // The print job's status record for the panel (1 started, 2 ended, 3 error), set
  // by the printing side and copied by the panel on DOC_PRINTER_STATUS_MSG; the
  // copy answers false when the lock is refused or the record is another
  // document's. Any thread.
  void SetPrinterStatusMsg(qint32 aMsgType, qint32 aDocID, const QString& aURI, const QString& aStatusMsg);
  [[nodiscard]] bool CopyPrinterStatusMsg(TPrinterStatusMsg& aPrinterStatusMsg, qint32 aDocID) const;
  // The printing side the document owns from now on; it becomes Printing.
  void SetPrintJob(std::unique_ptr<IDocumentPrinting> aPrintJob);
  virtual void NotifyDocFinished();
  virtual void NotifyDocError() {}
  virtual void NotifyDocParsed() {}
  virtual void NotifyDocDrawn() {}
  virtual qint32 GetParentDocumentDocID() const { return 0; }
  // A frame's box changed size; a sub-document relays itself out.
  virtual void SubDocChangedSize() {}
  // The resource timer's pulse ends the wait after parsing; its ticks restart the
  // pipeline for what arrived since the previous tick (in IDLE) or raise the
  // pending action for the end of the running pass.
  void OnPulse(quint32 aTickCount);
  void OnTimer(quint32 aTickCount);
  // An image shows a new animation frame: a new favicon frame is told to the panel.
  void RefreshResource(qint32 aRscID);

  // Resources and their completion (uDocumentResources.cpp).
  virtual void AddSubDoc(qint32 aID);
  // Copies the queued @import sheets into aList and empties the queue.
  [[nodiscard]] bool CopyURIStyles(TURIStyleList& aList);
  void RemoveSubDoc(qint32 aID);
  // The first rule selection starts here: no action, and what arrived so far counts
  // as seen.
  void ResetPendingAction();
  void SetCompletedStyle(qint32 aID, bool aError);
  void SetCompletedImage(qint32 aID, bool aIsBackground, bool aError, bool aLoadedFromObject);
  virtual void SetCompletedSubDoc(qint32 aID, bool aError, bool aLoadedFromObject);
  virtual void SetDrawnSubDoc(qint32 aID);
  bool FinishedDownloading() const;
  // Writing true (the panel's stop): IDLE, and every pending resource counts as
  // completed. Writing false does nothing.
  void SetFinishedDownloading(bool aValue);
  bool FinishedDownloadingCSS() const;
  // Whether the finished text can be parsed: the document has a text resource with
  // contents and the finished one is not that resource reporting an error.
  bool CheckResource(qint32 aResourceID, bool aError) const;
  quint8 ResourceStatus() const;
  quint32 ResourceThreadStatus() const;
  QString ResourceOrigContentType() const;
  bool Redirected() const;
  bool ExistsSubDocID(qint32 aDocID) const;
  bool HasSubDocuments() const;
  // The base address's scheme and authority followed by "favicon.ico"; empty
  // without a base address.
  QString DefaultFavIconURI() const;
  quint64 FavIconURIHash() const;
  void GetPendingResourcesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const;
  // Reads the counters under their lock; for status reports and tests.
  template <typename F>
  auto WithPendingResources(F aRead) const {
    const TCSGuard guard(&PendingResourcesCS);
    return aRead(static_cast<const TPendingResources&>(FPendingResources));
  }
  // ... and changes them under their lock (the panel's stop, status reports, tests).
  template <typename F>
  auto ChangePendingResources(F aChange) {
    const TCSGuard guard(&PendingResourcesCS);
    return aChange(FPendingResources);
  }
  // Decodes the text again with the character set it declares and parses it anew.
  [[nodiscard]] bool ReDecodeText();

  // --- The preprocessing stages (uDocumentStages.cpp) --------------------------
  // The document is its own stage work unless its creator plugs in another.
  // PARSE_HTML: the text resource is parsed (or, for a content type the user hands
  // to the media player, handed on: aWait); a META that names another character
  // set stops the parse and queues the re-decoding (aWait too). The page enters the
  // histories and its flags go to the panel.
  bool ParseHTMLText(bool& aWait) override;
  // SELECT_RULES: rule selection, white-space clean-up, table repair, numbering,
  // the styles and the document's box; false as soon as the document stops after a
  // step.
  bool SelectRulesPass() override;
  // SELECT_RULES_RERUN: the same after the sheets or the view port changed; tables
  // are completed only once every sheet has arrived.
  bool RerunSelectRulesPass() override;
  // ESTIMATED_MINWIDTH: the list markers and the minimum widths.
  bool EstimateMinWidthsPass() override;
  // ESTIMATED_MINWIDTH_RERUN: the boxes whose images arrived are reprocessed, or
  // only their backgrounds placed again.
  bool ReprocessPass() override;
  // CALCULATING_BKG_POS: the background positions.
  bool CalculateBkgPos() override;
  // Whether an image that arrived since the last pass makes a box be laid out
  // again (aReprocess), or only repainted (aRefreshOnly); false when the tick lock
  // could not be taken.
  [[nodiscard]] bool GetReprocessFlags(bool& aReprocess, bool& aRefreshOnly);
  // The form controls take their settings anew when they next read their
  // attributes (set after a screen pass, cleared for printing).
  bool FResetControlSettings = false;
  // Bit 0 the page has feed links; bit 1 it came over https with a verified
  // certificate and no certificate error.
  qint32 PageFlags() const;
  // When the text resource was made (UTC day count), for the history.
  double CreationDate = 0;

  // --- View port, layout driver and redraw requests (uDocumentLayout.cpp) -----
  // The view port's size from the owning control, and its content rectangle.
  void UpdateViewPortSize(bool aUpdateScrollBars) override;
  void UpdateViewPortRect();
  // The view port's bars that overflow scroll forces, disabled until the content
  // is known; and their reset before a new layout.
  void CreateFixedScrollBars() override;
  void ResetScrollBars() override;
  // The document's box: the view port less the canvas margins; its children's
  // area less the bars it has (not while printing).
  void CalculateDocumentEnclosure();
  void CalculateChildrenEncl() override;
  // RESIZING: the layout values reset, bars included, before ProcessHTML.
  bool ResetAllValues() override;
  [[nodiscard]] bool ResetLayoutValues(bool aResetCalculatedScrollBars);
  // PROCESSING: lays the page out (again while an auto bar of the view port comes
  // or goes, at most three times), then the clips and the stacking lists.
  bool ProcessHTML() override;
  // The laid-out page's size, device pixels, never below the children's area.
  void SetSize();
  float FDocWidth = 0.0f;
  float FDocHeight = 0.0f;
  // How many passes the last layout took.
  int FLayoutPasses = 0;
  // Redraw requests: a rectangle (or a node's clip) joins the buffered union; the
  // union becomes the clip of the next drawing pass.
  void SetDocStatus_DRAWING(const TRect& aRect);
  void SetDocStatus_DRAWING(TNodeExt* aClipNode);
  void CopyClipRect_buffer() override;
  void InitializeClipRect() override;
  // --- Interaction: link info, link actions, targets, coordinates, timers -------
  // (uDocumentInteraction.cpp)
  // The link under the mouse, shown at the bottom left of the view port; writing
  // another text redraws the strip the old and the new one take.
  QString LinkInfo() const;
  void SetLinkInfo(const QString& aValue);
  void CopyLinkInfo(QString& aLinkInfo, TRect& aRect) const;
  // The one stored link action: a newer one replaces it, and only its id copies.
  void SetLinkAction(qint32 aLinkAction, qint32 aDocID, qint32 aParentDocID, qint32 aAction, const QString& aURI,
                     const QString& aContentType) override;
  bool CopyLinkAction(TLinkActionInfo& aLinkAction, qint32 aLinkActionID) override;
  // aPartialURI resolved against the base address.
  QString GetFullURI(const QString& aPartialURI) const;
  // Scrolls the named anchor to the top; false when there is none.
  [[nodiscard]] bool ScrollToAnchor(const QString& aAnchor);
  void ScrollToURIFragment(const QString& aFragment) override;
  // Brings aNode's border box into the view port (its top to the top with
  // aAlignTop) through the view port's bars, then redraws.
  void ScrollNodeIntoView(TNodeExt* aNode, bool aAlignTop);
  void ResetTextSelection(qint32 aDocID) override;
  // Space, the page keys, End, Home and the arrows scroll the view port when it can
  // scroll that way and always redraw; Ctrl+C copies as the context menu does.
  void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;
  // Find in page with the panel's find-box text (uDocumentSearch.cpp).
  void DoSearchText() override;
  // The frame names links may target: only names starting with an ASCII letter.
  virtual void AddTargetName(const QString& aTargetName);
  virtual void RemoveTargetName(const QString& aTargetName);
  [[nodiscard]] bool ExistsTargetName(const QString& aTargetName) const;
  // Panel points to document points (reference units, scrolled) and back to view
  // port points (device pixels, rounded half away from zero).
  QPointF ClientToDocPt(const TPoint& aClientPt) override;
  TPoint DocToViewportPt(const QPointF& aDocPt) override;
  // The topmost box at a view port point inside the content area; nullptr for none.
  TNodeExt* SearchNode(const TPoint& aViewportPt) override;
  // The pointer side of the engine thread (uDocumentPointer.cpp): the content area
  // without the view port's bars, focus, the text selection between two document
  // points, the link shown for the pointer, and the held-button timer.
  bool InsideContentRect(const TPoint& aViewportPt) override;
  // The focused control is the tab order's current entry: a control that is not in
  // it (a disabled one) leaves none focused (uDocumentTabOrder.cpp).
  void SetFocusedControl(TControlElement* aControl) override;
  void UnFocusAllControls() override;
  void ResetSubDocTextSelection() override;
  void SetTextSelection(const QPointF& aStartPt, const QPointF& aEndPt, qint32 aRootID) override;
  bool HasSelectedNodes() override { return FHasSelectedNodes; }
  QString SendSelectedText() override;
  void UpdateLinkInfo(TNode* aLink) override;
  float ScrollLineHeight() override;
  void StartHeldBtnTimer() override;
  void StopHeldBtnTimer() override;
  bool HeldBtnTimerActive() override { return FHeldBtnTimerActive.load(); }
  // --- Tab order (uDocumentTabOrder.cpp) -------------------------------------
  // The rendered, enabled controls in tab order, registered anew in every style
  // pass; each call does nothing (reads give no control) without the list.
  void AddControl(TControlElement* aControl);
  void NextControl();
  void PrevControl();
  // Empties the list before a style pass; the focused position stays.
  void ClearControls();
  TControlElement* FocusedControl() override;
  // Tab: the next control gets the focus (all its text selected when it asks for
  // that, else the caret), scrolled into view; past the last one the panel moves
  // the keyboard focus on (DOC_FOCUS_NEXT_MSG).
  void NextDocControl() override;
  void PrevDocControl() override;
  void StartCaretTimer() override;
  void RedrawNode(TNodeExt* aNode) override;
  // Not owned entries; the tree owns the controls.
  std::unique_ptr<TControlList> FControls = std::make_unique<TControlList>();
  // The bar sizes the panel gives in device pixels, in reference units (at the
  // screen's pixels per inch) and again in device pixels at the zoom.
  void SetScrollBarSize(const TSize& aDevicePixels);
  // The meta refresh fired: DOC_META_REFRESH_MSG unless the document stopped, is
  // printing or the setting forbids it.
  void OnRefresh() override;
  // The caret shows on even blink ticks; the focused control is redrawn.
  void OnBlink(quint32 aTickCount) override;
  bool FShowCaret = false;

  // The view port's bars and size grip, device pixels (inclusive; empty without).
  TRect GetFinalScrollBarVertRect() const override;
  TRect GetFinalScrollBarHorzRect() const override;
  TRect GetFinalScrollBarSizeGripRect() const override;
  // Parses aHTMLString, then runs rule selection and the minimum-width estimation
  // on the calling thread; for editors that need a tree without threads.
  [[nodiscard]] bool ParseAndSelectRules(const QString& aHTMLString);

  // The surrounding parts; set by the creator (tests: recorders). Not owned. The
  // commands are the document's own (FDocumentCommands) until replaced.
  IDocumentStages* Stages = this;
  IDocumentInteraction* Interaction = this;
  IDocumentPrinting* Printing = nullptr;
  IDocumentTimers* Timers = this;
  IDocumentCommands* Commands = nullptr;
  IDocumentInput* Input = this;
  IDocumentPointer* Pointer = this;
  // The pop-up of a drop-down SELECT that waits for the panel (a top document's).
  TSelectPopupStore SelectPopup;

  // The document is being stopped; makes StopProcessing true.
  std::atomic<bool> IsStopping{false};
  quint32 FTimerInterval = 1000;
  quint32 FTimerInitialDelay = 1000;
  qint32 FDCWidth = 0;
  qint32 FDCHeight = 0;
  qint32 FViewPortWidth_orig = 0;
  qint32 FViewPortHeight_orig = 0;
  qint32 FUsedPPI = 96;
  qint32 FScreenPPI = 96;
  float FScreenPPIRatio = 1.0f;
  QString FReferer;
  QString SimbolFont;
  TRect FDCMargin;
  TColor FDefaultActiveLinkColor = 0xFF0000;
  TColor FDefaultVisitedLinkColor = 0x000080;
  TColor FDefaultInputColor = 0;
  TColor FDefaultComboBoxColor = 0;
  TColor FDefaultMemoColor = 0;
  TColor FDefaultButtonColor = 0;
  bool SetRecalculateFlag = true;
  // The layout splits a text over lines by making new text nodes.
  bool HasCreatedNewNodes = false;
  // Shifts of a line's nodes (uDocumentLineShifts.cpp): from FirstNode in document
  // order up to the node numbered LastInternalID, the in-flow nodes on line aLineID
  // move down by aBaselineDif (top-aligned ones only their baseline), or left by
  // aLeftDif.
  void UpdateLineID(TNodeExt* FirstNode, qint32 LastInternalID, float aBaselineDif, qint32 aLineID);
  void UpdateLeftLineID(TNodeExt* FirstNode, qint32 LastInternalID, float aLeftDif, qint32 aLineID);
  bool FMustCheckMetaRefresh = true;
  bool FFavIconUpdatedInfo = false;

  // --- Final coordinates, clipping and painting (uDocumentDrawing.cpp) --------
  // Final coordinates are being redone because a box or the view port scrolled.
  bool IsScrolling = false;
  // The top of the page being printed, device pixels of the whole page.
  qint32 CurrentPageBreak = 0;
  // Backgrounds are printed too.
  bool FPrintBackgrounds = false;
  // Everything painted is cut to FClipRect (inclusive, device pixels) when set:
  // the page being printed, or the area a partial redraw asked for.
  bool FUseClipRect = false;
  TRect FClipRect;
  // The view port in device pixels, inclusive; what painting may touch.
  TRect FViewPortRect;
  // Some node holds a part of the mouse selection.
  bool FHasSelectedNodes = false;
  // The node the DOM inspector selected; painted highlighted last. Not owned.
  TNodeExt* FSelectedNode = nullptr;
  // The surface the document paints into, with the text state it holds; made by
  // the painter at the view port's size when there is none.
  std::unique_ptr<TTempBitmap> DrawingBitmap;
  gfx::TDeviceContext* GetMemDC() const { return DrawingBitmap ? DrawingBitmap->MemDC() : nullptr; }
  bool GetCanDrawBackground() const { return !IsPrinting() || FPrintBackgrounds; }
  // The canvas of the whole document: its width and height rounded, device pixels.
  TRect GetDocRect() const;
  bool GetHasDCMargin() const;
  // Gives the HTML element the clip its content is cut to: the print clip while
  // printing or with a device-context margin, else the view port.
  void SetClippingRect(TElement* aDest) const;
  using TElement::SetClippingRect;
  // The same clip for the HTML element itself, which finds its clip through its
  // root, the document.
  TRect GetChildrenClipRect() const override;
  // After a layout: final coordinates of every box, the clip rectangles of the
  // coordinate systems and the stacking lists of the page.
  void SetFinalCoordsAndStacking();
  // Paints the page into the drawing surface in stacking order (made or resized to
  // the view port first), then the inspector's highlight; nothing without the HTML
  // element or its stacking lists.
  void DrawElements() override;
  // The topmost box under a view-port point, nullptr for none.
  TNodeExt* SearchNodeInViewPort(const TPoint& aViewportPt) const;
  // The painting of DrawElements into the drawing surface, which then goes to the
  // owning panel's back buffer under its lock.
  void PaintPage();
  // The page's stacking contexts alone into the drawing surface, as a printed page
  // takes them; nothing without the HTML element or its stacking lists.
  void PaintStackedElements();

  // --- RTF, texts, saving and small services ---------------------------------
  // The document as an RTF text for the message editors (uDocumentRTF.cpp): the
  // header, the font and colour tables the tree uses, "\pard ", the elements' own
  // conversions and "}"; empty without the HTML element.
  QString AsRTFString();
  // The selected text (uDocumentText.cpp); empty with nothing selected or no HTML
  // element.
  QString SelectedText();
  // The selected text onto the clipboard; on the main thread (the clipboard is
  // there). Nothing without a clipboard service.
  void CopySelectedText();
  // The whole text (the selected text) to the owning panel, which keeps it for the
  // window that asked; false without a panel (or, for the whole text, a root).
  [[nodiscard]] bool SendAllTextToPanel();
  [[nodiscard]] bool SendSelectedTextToPanel(QString& aText);
  // The server facts to the panel, then DOC_SERVER_INFO_MSG; false without a panel.
  [[nodiscard]] bool SendServerInfoToPanel();
  // Facts of the text resource; empty (false) without one.
  QString URI() const;
  QString DecodedURI() const;
  QString HTMLSource() const;
  QString ResponseText() const;
  QString ResourceText() const;
  QString ResourceContentType() const;
  // The defaults overwritten by the resource's facts.
  TServerInfo ServerInfo() const;
  bool IsCacheableOnRAM() const;
  // The kind of tab the owning panel sits in.
  bool InsideBrowserTab() const;
  bool InsideEmailTab() const;
  bool InsideNNTPTab() const;
  bool InsideFeedTab() const;
  // "Document - Status: " and the quoted status name, then the engine thread's own
  // lines; empty without an engine thread.
  QString ThreadsInfo() const;
  // "HTML Almost", "HTML Strict" or "HTML Loose".
  QString DocModeStr() const;
  // The DOCTYPE's ids; empty without one.
  QString DocPublicIDStr() const;
  QString DocSystemIDStr() const;
  // The TITLE's text with white space turned into single spaces; empty without one.
  QString DocTitleStr() const;
  // Saves the source into the downloads folder, or into one the user picks when
  // the setting asks for it (uDocumentSaving.cpp); false without a central service
  // or a text resource, or when nothing was saved.
  [[nodiscard]] bool SaveSource();
  // Where the user keeps what they save: the downloads folder, or the one picked
  // when the setting asks each time; false without a central service or when the
  // user cancelled.
  [[nodiscard]] bool ChooseSaveFolder(QString& aFolder) const;
  // The text resource writes itself to aFilename, only when the document is IDLE.
  void SaveToFile(const QString& aFilename);
  // The first refresh META of HEAD: its delay in seconds and its address as
  // written (uDocumentMetaRefresh.cpp).
  [[nodiscard]] bool SearchForMetaRefresh(float& aDelay, QString& aURI) const;
  // At the end of a load: a refresh the document may follow is timed by the
  // refresh timer, or posted to the engine thread at once for a delay of 0.
  void CheckMetaRefresh() override;
  // The refresh target aWritten may be followed: not from a mail or news message,
  // and from a page that is not local only to http and https. aTarget gets the
  // address resolved against the base address (empty: the page itself).
  [[nodiscard]] bool RefreshTargetAllowed(const QString& aWritten, QString& aTarget) const;
  // The address the refresh goes to, resolved against the base address; empty when
  // there is none or it may not be followed.
  QString FRefreshURI;
  // The page's icons (uDocumentFavIcon.cpp): the 16 x 16 one (else the first) as
  // favicon, the largest as big icon for a speed-dial cell; the site's
  // "favicon.ico" when the page names none.
  void LoadFavIcons();
  void LoadFavIcon(const QString& aHref);
  void LoadBigFavIcon(const QString& aHref);
  // The large icon came in (image id aID): its picture goes to the speed dial.
  void UpdateSpeedDialFavIcon(qint32 aID);
  // The resource timer's interval: 50 to 2000 ms are taken while the timer exists,
  // anything else is ignored.
  void SetTimerInterval(quint32 aValue);

  // --- Canvas, link strip, scrolling, hover and the panel's requests ----------
  // (uDocumentCanvas.cpp, uDocumentScrolling.cpp, uDocumentPanelRequests.cpp)
  // The font name at aFontIdx of FontNameList; DefaultFont outside the list.
  void GetFontFamily(qint32 aFontIdx, QString& aFamily) const;
  // Selects the drawing surface's text state (colour, spacing, font) into its
  // device context; main thread, before painting or printing.
  void UpdateCanvas();
  // The link strip's rectangle for aText: at the bottom left of the view port,
  // above the horizontal bar when the page scrolls sideways; measured on
  // TempBitmap3 with the dialog font 10 pixels high.
  [[nodiscard]] TRect MeasureLinkInfo(const QString& aText);
  // Draws aText black on white at aRect's top left into the drawing surface.
  void DrawLinkInfo(const QString& aText, const TRect& aRect);
  // The view port's own bars and their corner; the grip only for a document that
  // is no frame's.
  void DrawDocScrollBars();
  // The character metrics of the icon font, 13 pixels high, for lines that have no
  // text of their own; kept only when the whole measurement succeeded.
  void MeasureDefaultCharMetrics();
  qint32 DefaultCharAscent = 0;
  qint32 DefaultCharDescent = 0;
  qint32 DefaultCharWidth = 0;
  qint32 DefaultCharHeight = 0;
  // One step of the tab's busy animation (eight steps), under DocStatusCS: true
  // while the document works; in IDLE, ERROR or DESTROYING whether a last repaint
  // of the tab is still due.
  [[nodiscard]] bool IncWaitStatus();
  quint8 FWaitStatus = 0;
  bool FMustRefreshTab = false;
  // The device-pixel box of what the page paints (left, top, right, bottom; each
  // -2097152 while nothing was found), from the final coordinates.
  void GetBitmapMetrics(TLayoutRectF& aSize) const;
  // A forced scroll position (reference units) that a page without bars in that
  // direction scrolls to; 0 takes the bar's position.
  float ScrollOffsetVert = 0.0f;
  float ScrollOffsetHorz = 0.0f;
  float GetScrollVertPos() const override;
  float GetScrollHorzPos() const override;
  // Thumb drags of the view port's bars, device pixels: the boxes follow and the
  // page is redrawn.
  void SetScrollVertPosition(qint32 y) override;
  void SetScrollHorzPosition(qint32 x) override;
  // The view port's bars step by the root element's text: the document node has no
  // text of its own, and a step of one pixel made the wheel and the arrows crawl.
  float GetTextLineHeight() const override;
  float GetTextAvgCharWidth() const override;
  // The wheel, clicks on the view port's bars and held arrows: the boxes follow as
  // after a thumb drag or a key.
  void ScrollVert(qint32 aDelta) override;
  void ScrollHoriz(qint32 aDelta) override;
  void OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) override;
  bool OnHeldBtn(const TPoint& aViewportPt) override;
  // After a scroll: the final coordinates again, the fixed boxes back in place,
  // the children's area and the clips.
  void SetChildrenFinalCoords();
  // The document box's own hover: it becomes the hover node and the others lose
  // theirs; nothing while printing.
  void SetHot(bool aValue) override;
  // The node under the pointer; not owned.
  TNodeExt* FHoverNode = nullptr;
  // Every node but aID loses its hover (the document too); a negative aID
  // forgets the hover node.
  void UnHotNodesSubtree(qint32 aID) override;
  // The inspector's selection goes, in the frames too; the page is redrawn.
  void UnSelectNodesSubtree() override;
  // The document is the parent block and the coordinate root of its HTML element,
  // which inherits none of the context bits.
  void SetParents(TNodeExt* DestNode) override;
  // The node the DOM inspector shows, drawn highlighted; nothing for nil or the
  // node already selected; a node that is not rendered clears the selection.
  void SelectNode(TNodeExt* TempNode);
  // Stops the resource timer (the panel's stop); false without one.
  [[nodiscard]] bool StopTimer();
  // The panel's requests (only a document panel answers them).
  // Selects aSelectedNode and opens the DOM inspector at it.
  [[nodiscard]] bool ShowDevHelper(TNodeExt* aSelectedNode);
  void ShowSearchInputBox();
  // Lets the user pick a file for a file input; aRsltFile empty otherwise.
  [[nodiscard]] bool SelectFile(QString& aRsltFile);
  // The page source to the panel, then DOC_HTML_SOURCE_MSG.
  void SetCompHTMLSource(const QString& aLines);
  // The owning control's size differs from the view port's (never while printing).
  [[nodiscard]] bool ChangedViewPortSize() const;
  // The native controls' metrics: the bar, check box and radio button sizes from
  // the panel, the paddings and borders by the visual style, in reference units at
  // the screen's resolution; UpdateControlData gives the device-pixel records at
  // the zoom. The wheel steps come from the system.
  void InitializeControlData();
  void UpdateControlData();
  TControlDataF CheckBoxControlData_refr;
  TControlDataF RadioButtonControlData_refr;
  TControlDataF ButtonControlData_refr;
  TControlDataF EditBoxControlData_refr;
  TControlDataF ListBoxControlData_refr;
  TControlDataF ComboBoxControlData_refr;
  TControlDataF CheckBoxControlData_modf;
  TControlDataF RadioButtonControlData_modf;
  // The glyph of file-input buttons, copied from the owner when the controls are
  // measured: the normal picture in its left half, the greyed one in its right;
  // empty when the owner has none.
  TBitmap FFileIcon;
  // A link action with everything a form submission brings: the target frame, the
  // external application and a copy of the form data (nullptr for none).
  void SetLinkAction(qint32 aLinkAction, qint32 aDocID, qint32 aParentDocID, qint32 aAction, const QString& aURI,
                     const QString& aContentType, const QString& aTarget, const QString& aAppPath,
                     const TFormDataSetList* aFormDataSetList);

  // --- Frames (uDocumentFrames.cpp) -------------------------------------------
  // The document shows aURI (a decoded address): a frame must not load it again.
  // A sub-document asks its ancestors too.
  virtual bool RecursiveURI(const QString& aURI) const;
  // 0 for a top-level document, 1 for its frames' documents, and so on.
  virtual qint32 NestingLevel() const { return 0; }
  // The document at the top of the frame chain; this one for a top-level document.
  virtual TDocument* TopDocument() { return this; }
  // The context menu's "Open frame in a new tab": a frame's document asks for
  // itself; a top-level document is already its tab's.
  virtual void OpenFrameNewTab() {}
  // A frame may load aURI into a new sub-document: the address is a web one (while
  // the document loads external content), a part of the message (cid:) or a local
  // file from a local page, the nesting and the number of frames stay under their
  // caps, and the central service does not refuse the address. The top document,
  // on which the place is reserved; nullptr, nothing reserved, otherwise.
  [[nodiscard]] TDocument* ReserveSubDocument(const QString& aURI);
  // A sub-document reserved on the top document went.
  void ReleaseSubDocument() { FLiveSubDocuments.fetch_sub(1); }
  // The sub-documents alive under this top document.
  int LiveSubDocuments() const { return FLiveSubDocuments.load(); }
  // Whether a frame of this document's own tree ever reserved a sub-document: only
  // then has the release at its end anything to find.
  bool FramesReserved() const { return FFramesReserved.load(); }

  // --- DOM inspector (uDocumentInspector.cpp) ---------------------------------
  // Runs inspector request aRequest (1 to 9) and, when it produced an answer,
  // posts the request's reply to the inspector window; another number does
  // nothing. Engine thread.
  void InspectorRequest(qint32 aRequest);
  // The list answers, left in the top document's result lists (a frame's
  // document fills its own under its lock, then stores them into the top's; the
  // resources and images store the names only). False when the lock is refused
  // or nothing was produced.
  [[nodiscard]] bool GetStatistics();
  [[nodiscard]] bool GetResources();
  [[nodiscard]] bool GetImages();
  [[nodiscard]] bool GetRulePathDetails();
  [[nodiscard]] bool GetRuleSearchDetails();
  // The tree answers and the chosen node's details, copied into the inspector
  // window; false without an inspector window that takes them. The document's
  // own objects go at the end of the call.
  [[nodiscard]] bool GetHTMLTree();
  [[nodiscard]] bool GetRuleSearchTree();
  [[nodiscard]] bool GetRulePathTree();
  [[nodiscard]] bool GetHTMLDetails();
  // The items of one tree appended under aRootItem; false without what the tree
  // is made of (the HTML element; the two rule managers).
  [[nodiscard]] bool FillHTMLTree(TInspectorTreeItem& aRootItem) const;
  [[nodiscard]] bool FillRuleSearchTree(TInspectorTreeItem& aRootItem) const;
  [[nodiscard]] bool FillRulePathTree(TInspectorTreeItem& aRootItem) const;
  // The details of the node of that identity, which becomes the selected node;
  // false when no node has it.
  [[nodiscard]] bool FillHTMLDetails(TInspectorNodeDetails& aInfo, qint32 aInternalID, qint32 aLineID, float aLeft);
  // The path of the CSS tree item chosen in the inspector, taken once; false when
  // none waits.
  [[nodiscard]] bool CopyPathArray(QList<qint32>& aPathArray) const;
  // Posts to the inspector window of the owning panel; false without a window
  // handle or when the post failed.
  [[nodiscard]] bool SendDOMInspectorMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const;
  // The document counts as an element and as the document node.
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;
  // The element's lines, then the document's own and its pending-resource counts.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // The window takes the last list answer: the given lists are cleared and get
  // the document's lines, and the document's lists are emptied (the one-list form:
  // the names only). False when the lock is refused. Main thread.
  [[nodiscard]] bool CopyDOMInspectorResultsToSL(QStringList& aNamesSL, QStringList& aValuesSL);
  [[nodiscard]] bool CopyDOMInspectorResultsToSL(QStringList& aNamesSL);
  // The list answer becomes the given lines (the one-list form: the names, the
  // values stay). A frame's document stores its answer into the top document's
  // this way, holding its own lock first. False when the lock is refused.
  [[nodiscard]] bool CopyDOMInspectorResultsFromSL(const QStringList& aNamesSL, const QStringList& aValuesSL);
  [[nodiscard]] bool CopyDOMInspectorResultsFromSL(const QStringList& aNamesSL);

 protected:
  // Under DocStatusCS: move to the status and post the stage message.
  void EnterStatus(qint32 aStatus, win::UINT aEWMsg);
  // A walk that unfocuses every control (a negative id) leaves none focused.
  void UnFocusControlSubtree(qint32 aID) override;

 private:
  void ReleaseRuntime();
  // SetCompletedImage's steps under the document's locks.
  void CompleteImage(qint32 aID, bool aIsBackground, bool aError, bool aLoadedFromObject);
  // The rule selection steps shared by the first selection and its re-runs.
  bool SelectRulesSteps(bool aCompleteTables);
  // Makes the style of every node in the tree that has none yet, in the document's
  // arena beside the nodes, before the selection reads them.
  void MakeStyles();
  // After a parse: icons (aLoadIcons), the histories of an http or https page, and
  // the page flags to the panel; nothing without a base address.
  void AnnounceParsedPage(bool aLoadIcons);
  bool HandleHTMLNode();
  mutable TCriticalSectionWrapper LinkInfoCS;         // FLinkInfo, FLinkInfoRect
  mutable TCriticalSectionWrapper LinkActionInfoCS;   // FLinkActionInfo
  mutable TCriticalSectionWrapper TargetNamesListCS;  // FTargetNamesList
  QString FLinkInfo;
  TRect FLinkInfoRect;
  TLinkActionInfo FLinkActionInfo;
  // The stored action's form data; FLinkActionInfo keeps no pointer of its own.
  std::unique_ptr<TFormDataSetList> FLinkActionFormData;
  TFastStringList FTargetNamesList;
  std::atomic<bool> FHeldBtnTimerActive{false};
  // Under DocStatusCS.
  void SetClipRect_buffer(const TRect& aRect);
  TRect FClipRect_buffer;
  bool FUseClipRect_buffer = false;
  bool NothingPending() const;     // under PendingResourcesCS
  bool NothingAtAllPending() const;
  void WaitForRefreshNextDocStatus(bool& aFirstIdleEnd, bool& aHandOn);
  // Under PendingResourcesCS and LastTickCountCS: what completed since aOldTick
  // raises the action; the two marks start over.
  void RaiseActionSince(quint32 aOldTick);
  // Under DocStatusCS and PendingResourcesCS: starts the re-run the action asks
  // for and clears it; false for none.
  bool StartPendingAction();
  // The shared end of a resource's completion, under the three locks: Handled when
  // something is still outstanding or the status took care of it (the parse waits
  // for it), else Idle or Running by the document's status; the resource timer
  // stops once nothing is outstanding.
  enum class TCompletionEnd { Handled, Idle, Running };
  TCompletionEnd EndCompletion();
  // A resource that an OBJECT loaded is in: in IDLE rule selection runs again
  // (StartObjectRulesRerun), during a pass it is asked for (RaiseObjectRulesAction).
  // False, nothing done, when none is.
  bool StartObjectRulesRerun();
  bool RaiseObjectRulesAction();
  void StopResourceTimer();
  // Under LastTickCountCS: what arrived so far counts as seen; the tick moves on with
  // the resource timer's count.
  void AdvanceTick();
  void EndPrintModeForError();

  IDocumentCentral* FCentral = nullptr;
  IDocumentComponent* FComponentObject = nullptr;
  qint32 FDocID = 0;
  qint32 FPageID = 0;
  qint32 FPrevCodePage = 0xFFFF;
  QString FURI;
  QString FDataString;
  qint32 FDataStrType = 0;
  QString FDataCharSet;
  std::unique_ptr<TFormDataSetList> FRequestFormData;
  QString FRequestEncType;
  bool FRscIsDecoded = false;
  bool FIsReloading = false;
  bool FLoadExternalLinks = true;
  // The text resource made from the data string; the document owns it.
  std::unique_ptr<TTextResourceElement> FDataResource;

  // Locks, taken in this order: DocStatusCS, PendingResourcesCS, LastTickCountCS.
  mutable TCriticalSectionWrapper DocStatusCS;         // FDocStatus and every status decision
  mutable TCriticalSectionWrapper PendingResourcesCS;  // FPendingResources
  mutable TCriticalSectionWrapper LastTickCountCS;     // FLastTickCount
  std::atomic<qint32> FDocStatus{1};                   // written under DocStatusCS
  TPendingResources FPendingResources;
  quint32 FLastTickCount = 0;
  std::atomic<bool> FPendingRedraw{false};
  std::atomic<bool> FPendingProcessing{false};
  std::atomic<bool> FPendingPrinting{false};
  std::atomic<bool> FIsPrinting{false};
  // Guards FPrinterStatusMsg: the printing side writes it, the panel reads it.
  mutable TCriticalSectionWrapper PrinterStatusMsgCS;
  TPrinterStatusMsg FPrinterStatusMsg;
  std::unique_ptr<IDocumentPrinting> FPrintJob;
  std::atomic<bool> FUserStartedNavigation{false};
  std::atomic<bool> FIsResizing{false};
  std::atomic<bool> FShowing{true};
  bool FFirstFinishedIdle = true;  // under DocStatusCS
  bool FMustCheckCache = true;     // under DocStatusCS
  bool FProcessed = false;         // under DocStatusCS
  // Guards the pointer ResourceElement (of the processor base): the engine thread
  // sets it while other threads read it through the document's texts. Taken alone:
  // the element itself is called after the lock is left.
  mutable TCriticalSectionWrapper ResourceElementCS;
  // ResourceElement read (on any thread) or set (by the engine thread) under
  // ResourceElementCS.
  TTextResourceElement* TextResource() const;
  void SetTextResource(TTextResourceElement* aElement);

  // The engine thread and, made and freed by it, the four timer threads.
  std::unique_ptr<TEngineWorkingThread> FEngineWorkingThread;
  std::atomic<win::DWORD> FEWThreadID{0};
  // Set before the engine thread is told to end; StopProcessing reads it.
  std::atomic<bool> FEngineTerminating{false};
  std::unique_ptr<TEventThread> FTimerThread;
  std::unique_ptr<TEventThread> FRefreshTimerThread;
  std::unique_ptr<TEventThread> FCaretTimerThread;
  std::unique_ptr<TEventThread> FHeldBtnTimerThread;
  // Guards the four timer pointers while the engine thread makes or frees them
  // against StopTimer, which the main thread calls while that thread runs; the
  // engine thread reads them without it. Taken before a timer's own lock.
  mutable std::mutex FTimerThreadsLock;
  std::atomic<quint32> FInitializedThreads{0};
  // Counted on the top document only.
  std::atomic<int> FLiveSubDocuments{0};
  std::atomic<bool> FFramesReserved{false};

 private:
  std::unique_ptr<TURI> FBaseURI;
  // FBaseURI's host, for the other threads; under ResourceElementCS.
  QString FBaseURIHost;
  std::unique_ptr<TDocumentCommands> FDocumentCommands;
  std::unique_ptr<TRuleSearchManager> FRuleSearchManager;
  std::unique_ptr<TRulePathManager> FRulePathManager;
  // FaceFontIndex's answers by the attribute's text; -1 where no font was found.
  QHash<QString, qint32> FFaceFonts;
  // The list answers' fills, under DOMInspectorResultsCS: both lists cleared
  // first (the details' lists only once a path was taken).
  bool FillStatisticsStringList();
  bool FillResourcesStringList();
  bool FillImagesStringList();
  bool FillRulePathDetailsStringList();
  bool FillRuleSearchDetailsStringList();
  // Runs aFill under this document's lock and, in a frame's document, stores the
  // answer into the top document's lists (the names only without aWithValues).
  bool ListAnswer(bool (TDocument::*aFill)(), bool aWithValues);
  // Guards FDOMInspectorNames and FDOMInspectorValues: the last list answer of the
  // inspector, line i of the values belonging to line i of the names. Nested in a
  // frame's own lock when a frame stores its answer here, never the other way.
  mutable TCriticalSectionWrapper DOMInspectorResultsCS;
  QStringList FDOMInspectorNames;
  QStringList FDOMInspectorValues;
  // Declared last, so destroyed first: the frames' documents go while this
  // document's locks, which they report to, still exist.
  TSubDocumentsRelease FSubDocumentsRelease{*this};
  friend class TSubDocument;
};
