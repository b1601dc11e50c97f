#pragma once
// A measuring surface that remembers what its device context holds for text, so
// that a font is made and selected only when something changed.
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "platform/gfx/GdiObjects.h"
#include "platform/win/UITypes.h"
#include "html/layout/uBitmapEx.h"
#include "html/layout/uSpacedRunWidths.h"

// The text state of a device context; colour none at first, so that the first use
// always selects a font.
struct TCanvasStatus {
  TColor color = 0x1FFFFFFF;
  // Device pixels.
  float LetterSpacing = 0.0f;
  qint32 FontNameIdx = -1;
  // Character height, device pixels.
  qint32 FontSize = -1;
  bool FontWeight = false;
  bool FontStyle = false;
};

class TTempBitmap : public TBitmapEx {
 public:
  using TBitmapEx::TBitmapEx;

  // Whether aWanted differs from CanvasStatus: any field, the letter spacing by 0.5
  // or more.
  bool NeedsFont(const TCanvasStatus& aWanted) const;
  // Sets the text colour (converted to RGB) and the character spacing and selects a
  // font of face aFaceName at the wanted height, weight (700 or 400) and slant;
  // CanvasStatus takes the wanted state only when that succeeds.
  virtual bool SelectFontIntoDC(const TCanvasStatus& aWanted, const QString& aFaceName);
  // The width of aText in device pixels as the device context's selected font
  // gives it. In the font SelectFontIntoDC selected, a run the font allows is
  // summed from its words (TSpacedRunWidths), and another short run measured
  // before comes from what that font measured. False without a device context.
  [[nodiscard]] bool TextWidth(const QString& aText, int& aWidth);

  TCanvasStatus CanvasStatus;

 private:
  // A font the surface made: the same face, height and style come back for every
  // run of text, and making a font anew costs more than measuring with it.
  struct TFontKey {
    QString Face;
    qint32 Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool operator==(const TFontKey&) const = default;
    friend size_t qHash(const TFontKey& aKey, size_t aSeed = 0) {
      return qHashMulti(aSeed, aKey.Face, aKey.Size, aKey.Bold, aKey.Italic);
    }
  };
  // Pages repeat their words: shaping a run again costs far more than finding
  // what it measured.
  struct TMeasuredFont {
    gfx::HFONT Font;
    TSpacedRunWidths Runs;
    QHash<QString, int> Widths;
  };
  QHash<TFontKey, std::shared_ptr<TMeasuredFont>> FFonts;
  TMeasuredFont* FSelected = nullptr;  // the last font SelectFontIntoDC selected
};
