#pragma once
// The metrics of one font, measured once per document and shared by every node that
// uses the font (the document's font list owns them). Lengths in reference units.
#include <QtGlobal>

class TNodeExt;
class TTempBitmap;
struct TTextInfoRecord;
namespace gfx {
class TDeviceContext;
}

// The width and height, device pixels, of the ink box of aCharacter's glyph in the
// font selected into aDC (list bullets are sized by that of "W"); both 0 when the
// font cannot say.
void GetGlyphBlackBox(const gfx::TDeviceContext& aDC, char32_t aCharacter, qint32& aWidth, qint32& aHeight);

class TTextInfo {
 public:
  TTextInfo() = default;
  TTextInfo(const TTextInfo&) = delete;
  TTextInfo& operator=(const TTextInfo&) = delete;

  // Measures the font of aTextInfoRecord for aNodeObj on the document's measuring
  // surface aBitmap, at the document's zoom, and stores the metrics in reference
  // units. The widths are those of the plain font: letter spacing is the text
  // layout's to add, since nodes of every spacing share this record.
  void FillTextInfo(const TNodeExt& aNodeObj, const TTextInfoRecord& aTextInfoRecord, TTempBitmap& aBitmap);
  // The external leading split around the line: the whole half above, the rest
  // (an odd pixel included) below.
  void SplitExternalLeading();

  float AvgCharWidth = 10.0f;
  qint32 FontNameIdx = -1;
  qint32 FontSize_refr = -1;
  qint32 FontSize_modf = -1;
  float Height = 0.0f;
  float Ascent = 0.0f;
  float Descent = 0.0f;
  float ExternalLeading = 0.0f;
  float UpperExternalLeading = 0.0f;
  float LowerExternalLeading = 0.0f;
  float xWidth = 0.0f;
  float SpaceWidth = 0.0f;
  quint8 FontWeight = 0;
  quint8 FontStyle = 0;
};
