#pragma once
// An element walk's RTF in the document's own frame, and Debian's unrtf reading
// such a document back as plain text.
#include <QString>
#include <QStringList>

#include "foundation/uTransferRecords.h"

// The document's header for aInfo's tables, "\pard ", the body aInfo.Text and "}".
QString WrapRTFDocument(const TRTFConversionInfo& aInfo);
// The text unrtf --text gives for aRTF, without its comment lines; a failure of the
// program gives "unrtf failed: " and what it said.
QString UnrtfText(const QString& aRTF);
