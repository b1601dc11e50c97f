#pragma once
// The preview of a visual style: a small window drawn in the style's colours
// and parts, with a caption, a menu bar, tool buttons in their states and a
// selected row, so that the user sees a style before choosing it. An empty
// style name shows the desktop's own look; a name the window layer does not
// know shows the "not available" text.
#include <QString>
#include <array>

#include "ui/controls/uWinControlEx.h"

class TVisualStylePreview : public TWinControlEx {
 public:
  explicit TVisualStylePreview(TComponent* AOwner);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  const QString& StyleName() const { return FStyleName; }
  void SetStyleName(const QString& aValue);
  // White behind the window instead of the dialog's colour.
  bool WhiteBackground() const { return FWhiteBackground; }
  void SetWhiteBackground(bool aValue);

  // The texts the preview writes.
  struct TCaptions {
    QString Unavailable = QStringLiteral("Preview not available");
    QString Selected = QStringLiteral("Selected");
    QString Hot = QStringLiteral("Hot");
    QString Normal = QStringLiteral("Normal");
    QString Disabled = QStringLiteral("Disabled");
    QString Pressed = QStringLiteral("Pressed");
    QString Button = QStringLiteral("ToolButton");
    std::array<QString, 4> Menus{QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("View"),
                                 QStringLiteral("Help")};
  };
  const TCaptions& Captions() const { return FCaptions; }
  void SetCaptions(const TCaptions& aValue);

  // False when the style cannot be shown (the "not available" text instead).
  bool Available() const;

 protected:
  void PaintWindow(gfx::HDC aDC) override;

 private:
  QString FCaption;
  QString FStyleName;
  bool FWhiteBackground = false;
  TCaptions FCaptions;
};
