#pragma once
// Text forms of the engine's stored codes, as the DOM inspector prints them. A code
// that a form does not list gives the empty text.
#include <QString>
#include <QtGlobal>

// Document mode: 0 "ALMOST", 1 "STRICT", 2 "LOOSE".
QString DocModeToStr(quint8 aMode);
// Root element of a document type: 1 "HTML", 2 "MATH", 3 "SVG".
QString DocTypeRootToStr(quint8 aKind);
// Kind of a document type's identifiers: 1 "PUBLIC", 2 "SYSTEM".
QString DocTypeIdKindToStr(quint8 aKind);
