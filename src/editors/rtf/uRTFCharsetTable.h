#pragma once
// The RTF \fcharset character sets and the Windows code pages they stand for.

constexpr int kRTFCharsetCount = 30;

struct TRTFCharsetRow {
  int Charset;
  int CodePage;  // 0: the font's or the document's default
};

// Rows in ascending order of the character set.
extern const TRTFCharsetRow RTFCharsetRows[kRTFCharsetCount];
