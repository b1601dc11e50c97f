/*
 * Turns a style name into a palette and into style services, and makes the pair active.
 * StylePalette is the one place that decides whether a name is known: it checks the system name,
 * then searches kOwnStyles. CreateNamedStyle and TrySetStyle build on its answer, with nullopt
 * standing for an unknown name. The system hooks are a separate mask that activating a style does
 * not touch.
 */
#include "platform/vcl/StyleManager.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <array>

#include "platform/vcl/QtStyleServices.h"
#include "platform/vcl/StyleServices.h"

namespace {

// A palette of our own from its leading colours; Qt derives the shades.
struct TStyleColors {
  // Both the name listed by StyleNames and the key that lookups compare exactly.
  const char* Name;
  // QRgb is laid out as 0xAARRGGBB, so the leading FF in the table makes each colour opaque.
  QRgb Window;
  QRgb WindowText;
  QRgb Base;
  QRgb Text;
  QRgb Button;
  QRgb ButtonText;
  QRgb Highlight;
  QRgb HighlightedText;
};

// StyleNames lists the styles in this order. The array size is fixed at 5 and must grow with a new
// row.
constexpr std::array<TStyleColors, 5> kOwnStyles{{
    {"Onyx Blue", 0xFF2B3340, 0xFFE6ECF2, 0xFF1F252E, 0xFFE6ECF2, 0xFF36414F, 0xFFE6ECF2, 0xFF3D7FC1, 0xFFFFFFFF},
    {"Glacier", 0xFFE8F0F7, 0xFF1C2A38, 0xFFFFFFFF, 0xFF1C2A38, 0xFFD6E4F0, 0xFF1C2A38, 0xFF4A90C8, 0xFFFFFFFF},
    {"Graphite", 0xFF3A3A3A, 0xFFEAEAEA, 0xFF2C2C2C, 0xFFEAEAEA, 0xFF474747, 0xFFEAEAEA, 0xFFB07B2C, 0xFFFFFFFF},
    {"Sandstone", 0xFFF1E9DA, 0xFF3B2F22, 0xFFFFFBF3, 0xFF3B2F22, 0xFFE3D6BF, 0xFF3B2F22, 0xFFB5652B, 0xFFFFFFFF},
    {"Emerald Light", 0xFFEDF5EF, 0xFF1E3326, 0xFFFFFFFF, 0xFF1E3326, 0xFFD5E8DA, 0xFF1E3326, 0xFF2E8B57, 0xFFFFFFFF},
}};

QPalette PaletteOf(const TStyleColors& aColors) {
  // QPalette takes the window text first; the button text passed there is replaced in the
  // WindowText role just below.
  QPalette Palette(QColor(aColors.ButtonText), QColor(aColors.Button), QColor(aColors.Button).lighter(130),
                   QColor(aColors.Button).darker(160), QColor(aColors.Button).darker(120), QColor(aColors.Text),
                   QColor(aColors.HighlightedText), QColor(aColors.Base), QColor(aColors.Window));
  Palette.setColor(QPalette::WindowText, QColor(aColors.WindowText));
  Palette.setColor(QPalette::Highlight, QColor(aColors.Highlight));
  Palette.setColor(QPalette::HighlightedText, QColor(aColors.HighlightedText));
  Palette.setColor(QPalette::AlternateBase, QColor(aColors.Base).darker(105));
  Palette.setColor(QPalette::ToolTipBase, QColor(aColors.Base));
  Palette.setColor(QPalette::ToolTipText, QColor(aColors.Text));
  Palette.setColor(QPalette::Disabled, QPalette::Text, QColor(aColors.Text).darker(160));
  Palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(aColors.ButtonText).darker(160));
  // Must follow the plain WindowText call above, which sets the role for all colour groups, the
  // disabled one included.
  Palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(aColors.WindowText).darker(160));
  return Palette;
}

QPalette SystemPalette() {
  // Asks a temporary Fusion style rather than the application, whose palette TrySetStyle
  // overwrites.
  const std::unique_ptr<QStyle> Style(QStyleFactory::create(QStringLiteral("Fusion")));
  return Style ? Style->standardPalette() : QPalette();
}

unsigned GStyleSystemHooks = shMenus | shDialogs | shToolTips;  // read and written on the main thread only

}  // namespace

unsigned StyleSystemHooks() { return GStyleSystemHooks; }

// Replaces the whole mask: shMenus | shToolTips, which is 5, leaves dialogs out.
void SetStyleSystemHooks(unsigned aHooks) { GStyleSystemHooks = aHooks; }

QStringList StyleNames() {
  QStringList Names{QString::fromLatin1(kSystemStyleName)};
  for (const TStyleColors& Style : kOwnStyles) Names << QString::fromLatin1(Style.Name);
  return Names;
}

std::optional<QPalette> StylePalette(const QString& aName) {
  if (aName == QLatin1String(kSystemStyleName)) return SystemPalette();
  for (const TStyleColors& Style : kOwnStyles)
    if (aName == QLatin1String(Style.Name)) return PaletteOf(Style);
  return std::nullopt;
}

std::shared_ptr<IStyleServices> CreateNamedStyle(const QString& aName) {
  if (aName == QLatin1String(kSystemStyleName)) return std::make_shared<TQtStyleServices>();
  const std::optional<QPalette> Palette = StylePalette(aName);
  return Palette ? std::make_shared<TQtStyleServices>(aName, *Palette) : nullptr;
}

bool TrySetStyle(const QString& aName) {
  const std::optional<QPalette> Palette = StylePalette(aName);
  if (!Palette) return false;
  // The Qt widgets inside the program's controls (edits, lists) take the
  // palette too.
  if (qApp != nullptr) QApplication::setPalette(*Palette);
  // The system style is installed as nullptr, not as the object CreateNamedStyle would make.
  // Without an application object the palette step is skipped, but the services are still set.
  SetStyleServices(aName == QLatin1String(kSystemStyleName) ? nullptr : CreateNamedStyle(aName));
  return true;
}
