#pragma once
// The document: the root node of an engine document, which owns its tree and drives
// its stages on its engine thread.
#include <QtGlobal>

#include "foundation/uFastStringList.h"
#include "html/document/uControlData.h"
#include "html/dom/uDocumentProcessor.h"

class TDownloadManager;
class TURI;

class TDocument : public TDocumentProcessor {
 public:
  // A document of no window with nothing loaded yet.
  TDocument() : TDocumentProcessor(nullptr, QString()) {}

  QString GetnodeName() const override { return QStringLiteral("#document"); }
  quint8 GetnodeType() const override { return DOCUMENT_NODE; }

  // The address relative addresses resolve against: the BASE element's when the page
  // names one, else that of the document's text resource. It comes with the loading
  // of documents.
  const TURI* GetBaseURI() const;

  // The central service object; nullptr for documents that load nothing.
  TDownloadManager* DownloadManager = nullptr;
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
  // Wheel lines and characters per notch.
  quint32 FVertWheelLines = 3;
  quint32 FHorzWheelChars = 3;
};
