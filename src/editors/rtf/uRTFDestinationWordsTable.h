#pragma once
// The control words that make their group a destination (\rtf aside).

constexpr int kRTFDestinationWordCount = 294;

// Their tags in the control-word table, ascending.
extern const short RTFDestinationWordTags[kRTFDestinationWordCount];
