#pragma once
// The RTF document around the body an element walk wrote, until the document writes
// its own: "{\rtf1\ansi", the font table, the colour table (entry n is ColorList's
// entry n), "\pard ", the body and "}"; and Debian's unrtf reading such a document
// back as plain text.
#include <QString>
#include <QStringList>

#include "foundation/uTransferRecords.h"

QString WrapRTFDocument(const TRTFConversionInfo& aInfo);
// The text unrtf --text gives for aRTF, without its comment lines; a failure of the
// program gives "unrtf failed: " and what it said.
QString UnrtfText(const QString& aRTF);
