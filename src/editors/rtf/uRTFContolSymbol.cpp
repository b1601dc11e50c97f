/*
 * Writes a control symbol back as its backslash and character.
 */
#include "editors/rtf/uRTFContolSymbol.h"

TRTFContolSymbol::TRTFContolSymbol(TRTFDocument* aOwnerDocument) : TRTFNode(aOwnerDocument) {}

QString TRTFContolSymbol::GetAsRTFString() const { return QString(u'\\') + FName; }
