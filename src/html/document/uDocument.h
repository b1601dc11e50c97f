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
  // Wheel lines and characters per notch.
  quint32 FVertWheelLines = 3;
  quint32 FHorzWheelChars = 3;
};
