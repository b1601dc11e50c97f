#pragma once
// The six system-font keywords of the "font" shorthand and the fonts behind them.
// The fonts come from a fixed table handed over at creation (the desktop is not
// asked), read once; afterwards the list is only read, from any thread, without a
// lock. The one global instance (GlobalCSSSystemFontList) exists for the
// foundation's table life cycle and holds the default table.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>

constexpr int kSystemFontCount = 6;

// One system font as a desktop font description gives it.
struct TSystemFontSource {
  QString FaceName;
  qint32 Height = 0;  // negative for the character height, as desktop fonts give it
  qint32 Weight = 0;  // 100 to 900; 0 for the default weight
  bool Italic = false;
};
// In keyword-number order: caption, icon, menu, message-box, small-caption,
// status-bar.
using TSystemFontSources = std::array<TSystemFontSource, kSystemFontCount>;
// DejaVu Sans (the font every installation has), 12 units high, normal weight,
// upright, for all six.
const TSystemFontSources& DefaultSystemFontSources();

struct TCSSSystemFontSearchItem {
  qint32 number;
  QStringView name;
};

struct TSystemFontItem {
  QString FontName;
  float FontHeight = 0;   // the absolute height
  qint32 FontWeight = 0;  // font-weight code: 1 normal, 5 to 13 for 100 to 900
  qint32 FontStyle = 0;   // font-style code: 1 normal, 2 italic
};

class TCSSSystemFontList {
 public:
  explicit TCSSSystemFontList(const TSystemFontSources& aSources = DefaultSystemFontSources());
  TCSSSystemFontList(const TCSSSystemFontList&) = delete;
  TCSSSystemFontList& operator=(const TCSSSystemFontList&) = delete;

  // The number of a name that is not a keyword.
  static constexpr qint32 FUnknown = 7;

  // 1 "caption", 2 "icon", 3 "menu", 4 "message-box", 5 "small-caption",
  // 6 "status-bar"; exact and case-sensitive, else 7.
  static qint32 GetTagByName(QStringView aName);
  // The font of keyword number 1 to 6; false for any other number, leaving the
  // out-parameters untouched.
  [[nodiscard]] bool GetSystemFontInfo(qint32 SelectedFont, QString& FontName, float& FontHeight, qint32& FontWeight,
                                       qint32& FontStyle) const;

 private:
  void ReadSystemFonts(const TSystemFontSources& aSources);

  std::array<TSystemFontItem, kSystemFontCount> SystemFontList;
};
