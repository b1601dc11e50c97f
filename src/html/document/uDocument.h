#pragma once
// The document: the root node of an engine document, which owns its tree and drives
// its stages on its engine thread. It owns the rule search tree of its style sheets
// and the rule paths that share specified values among its elements.
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastStringList.h"
#include "html/document/uControlData.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfoList.h"

class IDocumentResourceRequests;
class TParentRuleSearchNode;
class TRulePathManager;
class TRuleSearchManager;
class TURI;

// The media set a document is laid out for when nothing else is asked: screen.
constexpr quint32 kDocumentMediaScreen = 0x20;
// The deepest level of a style source that may still load a sheet (the setting
// "MaxCSSImportLevel"): a LINK sheet is level 1, an @import in it level 2.
constexpr quint32 kDefaultMaxCSSImportLevel = 50;

class TDocument : public TDocumentProcessor {
 public:
  // A document of no window with nothing loaded yet; its rule search tree holds the
  // empty user-agent sheet.
  TDocument();
  ~TDocument() override;

  QString GetnodeName() const override { return QStringLiteral("#document"); }
  quint8 GetnodeType() const override { return DOCUMENT_NODE; }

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
  // the engine thread to load later (LoadPendingStyle of the source). Any thread.
  bool AddURIStyle(const QString& aURI, TParentRuleSearchNode* aNode);
  // Hands over and forgets the registered pairs, in order. Any thread.
  QList<QPair<QString, TParentRuleSearchNode*>> TakeURIStyles();
  // A style sheet with that resource id has been downloaded: it is parsed into each
  // waiting source, unless the document has stopped or no longer takes parsed
  // content. Runs on the thread that processed the resource.
  void StylePostProcessing(qint32 aResourceID);
  // Whether the document was told to stop (its resource owner's view says so).
  bool StopProcessing() const;

  // The central service's requests; nullptr for documents that load nothing.
  IDocumentResourceRequests* DownloadManager = nullptr;
  // The media the document is laid out for: a rule applies when its media set is
  // 4096 or shares a bit with it.
  quint32 FMediaType = kDocumentMediaScreen;
  quint32 FMaxCSSImportLevel = kDefaultMaxCSSImportLevel;
  TControlDataF ScrollBarControlData_refr;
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
  // ignored) gives its 0-based index there and true. False, RsltFontIdx unchanged,
  // when no name is found.
  [[nodiscard]] bool StrToFontName(const QString& TempString, qint32& RsltFontIdx) const;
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
  // The layout under way is a recalculation, in which boxes whose size cannot change
  // keep it.
  bool SetRecalculateFlag = false;
  // The margins of the drawing canvas on each side, device pixels; 0 for a document
  // drawn on a canvas of its own.
  virtual qint32 GetDCMarginLeft() const { return 0; }
  virtual qint32 GetDCMarginTop() const { return 0; }
  virtual qint32 GetDCMarginRight() const { return 0; }
  virtual qint32 GetDCMarginBottom() const { return 0; }
  // Wheel lines and characters per notch.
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

 private:
  std::unique_ptr<TURI> FBaseURI;
  std::unique_ptr<TRuleSearchManager> FRuleSearchManager;
  std::unique_ptr<TRulePathManager> FRulePathManager;
  // Guards FURIStyles.
  TCriticalSectionWrapper FURIStylesCS;
  QList<QPair<QString, TParentRuleSearchNode*>> FURIStyles;
};
