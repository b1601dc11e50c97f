#pragma once
// The node class of a control word, chosen by its tag.
#include <QStringView>
#include <memory>

#include "editors/rtf/uRTFContolWord.h"

// True for the 294 words that make their group a destination (\rtf aside).
bool IsRTFDestinationTag(qint32 aTag);
// A new word node of the class its tag calls for, with the tag set; a destination or
// unknown word keeps the name as written.
std::unique_ptr<TRTFContolWord> CreateControlWord(TRTFDocument* aOwnerDocument, qint32 aTag, QStringView aName);
