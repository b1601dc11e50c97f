/*
 * Draws themed control parts with Qt's Fusion style and answers queries about their colours, sizes
 * and margins from one palette and the style's pixel metrics. A drawing request goes from
 * DrawElement to Paint, which prepares a clipped off-screen image and calls back into
 * PaintElement, where the element's kind and the words in its name choose the Qt primitive. Names
 * steer measuring as well as drawing, so renaming an element changes both. The bool queries write
 * their output argument only when they return true; on false the caller must supply its own value.
 * The palette is settled during construction and every colour answer reads it.
 */
#include "platform/vcl/QtStyleServices.h"

#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/vcl/Controls.h"

namespace {

// The alpha channel is dropped, so a translucent palette colour comes back as its plain red, green
// and blue.
TColor ToColor(const QColor& aColor) { return gfx::RGB(aColor.red(), aColor.green(), aColor.blue()); }

// TRect holds exclusive right and bottom edges while QRect takes a width and a height. The
// rectangle 10, 20, 50, 45 becomes QRect(10, 20, 40, 25); passing the edges straight through would
// draw far too large.
QRect ToQRect(const TRect& aRect) {
  return QRect(aRect.Left, aRect.Top, aRect.Right - aRect.Left, aRect.Bottom - aRect.Top);
}

// The palette role that shows each system colour, by index.
QPalette::ColorRole SystemRole(int aIndex) {
  // Several indexes share a role because a palette has fewer roles than there are system colours.
  // Only the role is chosen here; the colour group comes from GetSystemColor, which is why
  // disabled text has no case.
  switch (aIndex) {
    case gfx::COLOR_BACKGROUND: return QPalette::Dark;
    case gfx::COLOR_ACTIVECAPTION:
    case gfx::COLOR_HIGHLIGHT:
    case gfx::COLOR_MENUHILIGHT:
    case gfx::COLOR_GRADIENTACTIVECAPTION: return QPalette::Highlight;
    case gfx::COLOR_INACTIVECAPTION:
    case gfx::COLOR_APPWORKSPACE: return QPalette::Mid;
    case gfx::COLOR_MENU:
    case gfx::COLOR_MENUBAR: return QPalette::Window;
    case gfx::COLOR_WINDOW: return QPalette::Base;
    case gfx::COLOR_WINDOWFRAME:
    case gfx::COLOR_3DDKSHADOW: return QPalette::Shadow;
    case gfx::COLOR_MENUTEXT:
    case gfx::COLOR_INACTIVECAPTIONTEXT: return QPalette::WindowText;
    case gfx::COLOR_WINDOWTEXT: return QPalette::Text;
    case gfx::COLOR_CAPTIONTEXT:
    case gfx::COLOR_HIGHLIGHTTEXT: return QPalette::HighlightedText;
    case gfx::COLOR_BTNSHADOW: return QPalette::Dark;
    case gfx::COLOR_BTNTEXT: return QPalette::ButtonText;
    case gfx::COLOR_BTNHIGHLIGHT: return QPalette::Light;
    case gfx::COLOR_3DLIGHT:
    case gfx::COLOR_GRADIENTINACTIVECAPTION: return QPalette::Midlight;
    case gfx::COLOR_INFOTEXT: return QPalette::ToolTipText;
    case gfx::COLOR_INFOBK: return QPalette::ToolTipBase;
    case gfx::COLOR_HOTLIGHT: return QPalette::Link;
    // Button faces and every index without a case, including values that name no system colour,
    // end here, so a lookup cannot fail.
    default: return QPalette::Button;
  }
}

// State_None is zero, so a disabled part starts with no flags at all and the callers can add
// others to either result.
QStyle::State EnabledState(bool aEnabled) { return aEnabled ? QStyle::State_Enabled : QStyle::State_None; }

}  // namespace

// Delegating builds FStyle first, because the palette wanted here can be asked for only from a
// finished style. The default palette passed along is replaced at once in the body.
TQtStyleServices::TQtStyleServices()
    : TQtStyleServices(QStringLiteral("Windows"), QPalette()) {
  FPalette = FStyle->standardPalette();
}

// The name is only reported through Name(); the Qt style is Fusion whatever the name says. The
// factory hands over ownership of the new object, which the unique_ptr takes.
TQtStyleServices::TQtStyleServices(const QString& aName, const QPalette& aPalette)
    : FName(aName), FPalette(aPalette), FStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Defined here, where QStyle is a complete type. The header only forward-declares it, and a
// unique_ptr cannot delete an incomplete type.
TQtStyleServices::~TQtStyleServices() = default;

// The callback receives the full element rectangle in the context's own coordinates, not the
// visible part, so shapes keep their proportions when partly hidden. False means that nothing
// could be drawn; an element that is merely clipped away counts as success, so the caller does not
// start a fallback for it.
bool TQtStyleServices::Paint(gfx::HDC aDC, const TRect& aRect, const TRect* aClipRect,
                             const std::function<void(QPainter&, const QRect&)>& aPaint) const {
  const QRect Area = ToQRect(aRect);
  // The surface is checked before any clip query. A rectangle with zero or negative width or
  // height is also refused.
  if (aDC == nullptr || aDC->Surface() == nullptr || Area.isEmpty()) return false;
  // Qt's styles draw some parts beyond the rectangle they are given (tab
  // shapes, focus frames): the element is drawn on an image of its own, cut to
  // the part that can show, and that image is laid through the context's clip.
  TRect Box;
  // An empty clip region hides everything, so the work is already done.
  if (aDC->GetClipBox(Box) == gfx::NULLREGION) return true;
  // For an element from 0 to 100 across and a clip box from 60 to 200, the image is only 40 pixels
  // wide. Painting cost thus follows what shows, not the size of the element.
  QRect Visible = Area.intersected(ToQRect(Box));
  if (aClipRect) Visible = Visible.intersected(ToQRect(*aClipRect));
  if (Visible.isEmpty()) return true;
  // Premultiplied alpha is kept so that smooth edges and rounded corners blend with what already
  // lies on the surface.
  QImage Element(Visible.size(), QImage::Format_ARGB32_Premultiplied);
  // QImage reports a failed allocation as a null image rather than by throwing.
  if (Element.isNull()) return false;
  // A new QImage has undefined contents. Without the fill, pixels the style leaves untouched would
  // reach the surface as noise.
  Element.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the image is read; an image should not be used as a
    // source while a painter is still active on it.
    QPainter Painter(&Element);
    // Moves the origin so that the visible corner falls on pixel 0, 0 of the image. With the
    // corner at 60, 5, a point at 70, 8 lands on 10, 3, and the callback can go on using context
    // coordinates.
    Painter.translate(-Visible.topLeft());
    aPaint(Painter, Area);
  }
  return aDC->PaintWithQPainter([&](QPainter& aPainter) { aPainter.drawImage(Visible.topLeft(), Element); });
}

// Returns false before touching the context when the details have no name, which lets a caller
// draw the part in the classic way instead, as TRadioButton::PaintWindow does.
bool TQtStyleServices::DrawElement(gfx::HDC aDC, const TThemedElementDetails& aDetails, const TRect& aRect,
                                   const TRect* aClipRect) {
  if (ElementName(aDetails).isEmpty()) return false;
  return Paint(aDC, aRect, aClipRect,
               [&](QPainter& aPainter, const QRect& aArea) { PaintElement(aPainter, aArea, aDetails); });
}

// State is taken from the element's name: suffixes give disabled, hot, pressed and focused. Each
// case builds the option type that its Qt call expects, since a style casts the option and may
// draw nothing for the wrong type.
void TQtStyleServices::PaintElement(QPainter& aPainter, const QRect& aRect,
                                    const TThemedElementDetails& aDetails) const {
  QStyle& S = *FStyle;
  const QString Name = ElementName(aDetails);
  const bool Disabled = Name.endsWith(QLatin1String("Disabled"));
  const bool Hot = Name.endsWith(QLatin1String("Hot"));
  const bool Pressed = Name.endsWith(QLatin1String("Pressed"));
  const bool Focused = Name.endsWith(QLatin1String("Focused"));
  // Searched anywhere in the name, not only at its end, because another word can follow it, as in
  // tlListItemSelectedNotFocus.
  const bool Selected = Name.contains(QLatin1String("Selected"));
  QStyle::State State = EnabledState(!Disabled);
  if (Hot) State |= QStyle::State_MouseOver;
  // Every option starts from the same rectangle, palette and state, and the cases add to it
  // afterwards. The palette is a copy, so switching its group to Disabled leaves FPalette as it
  // was.
  const auto Prepare = [&](QStyleOption& aOption) {
    aOption.rect = aRect;
    aOption.palette = FPalette;
    aOption.state = State;
    if (Disabled) aOption.palette.setCurrentColorGroup(QPalette::Disabled);
  };
  // Draws a button face without a label. Exactly one of sunken and raised is set.
  const auto Bevel = [&](bool aSunken) {
    QStyleOptionButton Option;
    Prepare(Option);
    Option.state |= aSunken ? QStyle::State_Sunken : QStyle::State_Raised;
    S.drawPrimitive(QStyle::PE_PanelButtonCommand, &Option, &aPainter);
  };
  // The arrow takes half of the shorter side and is centred: on a button 17 wide and 21 high it
  // gets a square of 8 pixels. It is drawn after Bevel, which would otherwise cover it.
  const auto Arrow = [&](QStyle::PrimitiveElement aArrow) {
    QStyleOption Option;
    Prepare(Option);
    const int Side = std::min(aRect.width(), aRect.height()) / 2;
    Option.rect = QRect(0, 0, Side, Side);
    Option.rect.moveCenter(aRect.center());
    S.drawPrimitive(aArrow, &Option, &aPainter);
  };

  switch (aDetails.Element) {
    case TThemedElementKind::teButton: {
      QStyleOptionButton Option;
      Prepare(Option);
      // Push buttons use the whole rectangle; the remaining button names are treated as check
      // boxes or radio buttons below.
      if (Name.startsWith(QLatin1String("tbPushButton"))) {
        if (Pressed) Option.state |= QStyle::State_Sunken;
        if (Name.endsWith(QLatin1String("Defaulted"))) {
          // A defaulted button is shown with focus as well as with the default mark.
          Option.state |= QStyle::State_HasFocus;
          Option.features |= QStyleOptionButton::DefaultButton;
        }
        // The bevel control paints no caption; text goes through DrawText separately.
        S.drawControl(QStyle::CE_PushButtonBevel, &Option, &aPainter);
        return;
      }
      // "Unchecked" is the word to look for, and any other indicator name counts as on.
      Option.state |= Name.contains(QLatin1String("Unchecked")) ? QStyle::State_Off : QStyle::State_On;
      const bool Radio = Name.startsWith(QLatin1String("tbRadio"));
      // The mark keeps the style's own size and is centred, so a larger rectangle adds space
      // around it instead of stretching it.
      const int Side = S.pixelMetric(Radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
      Option.rect = QRect(0, 0, Side, Side);
      Option.rect.moveCenter(aRect.center());
      S.drawPrimitive(Radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &Option, &aPainter);
      return;
    }
    case TThemedElementKind::teComboBox: {
      // A read-only combo box is drawn as one complete face, whereas the other names here stand
      // for the drop-down button alone.
      if (Name.startsWith(QLatin1String("tcReadOnly"))) {
        QStyleOptionComboBox Option;
        Prepare(Option);
        if (Pressed) Option.state |= QStyle::State_On | QStyle::State_Sunken;
        Option.editable = false;
        // The arrow sub-control is left out of the set, so the face is asked for without it.
        Option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField;
        S.drawComplexControl(QStyle::CC_ComboBox, &Option, &aPainter);
        return;
      }
      Bevel(Pressed);
      Arrow(QStyle::PE_IndicatorArrowDown);
      return;
    }
    case TThemedElementKind::teEdit: {
      QStyleOptionFrame Option;
      Prepare(Option);
      Option.lineWidth = 1;
      if (Focused) Option.state |= QStyle::State_HasFocus;
      // The background part is a flat fill with no frame, and it returns before the line edit
      // panel is reached.
      if (aDetails.Is(TThemedEdit::teBackgroundNormal)) {
        aPainter.fillRect(aRect, FPalette.color(QPalette::Base));
        return;
      }
      S.drawPrimitive(QStyle::PE_PanelLineEdit, &Option, &aPainter);
      return;
    }
    case TThemedElementKind::teHeader: {
      QStyleOptionHeader Option;
      Prepare(Option);
      if (Pressed) Option.state |= QStyle::State_Sunken;
      // The position tells the style which end of the row the section sits at. A name with neither
      // word is treated as a middle section.
      Option.position = Name.contains(QLatin1String("Left"))    ? QStyleOptionHeader::Beginning
                        : Name.contains(QLatin1String("Right")) ? QStyleOptionHeader::End
                                                                : QStyleOptionHeader::Middle;
      S.drawControl(QStyle::CE_HeaderSection, &Option, &aPainter);
      return;
    }
    case TThemedElementKind::teListView:
    case TThemedElementKind::teTreeview: {
      QStyleOptionViewItem Option;
      Prepare(Option);
      if (Selected) Option.state |= QStyle::State_Selected;
      // Activity is decided by exclusion: only the list item selected without focus is inactive,
      // and every other list or tree item counts as active.
      const bool Active = !aDetails.Is(TThemedListview::tlListItemSelectedNotFocus);
      if (Active) Option.state |= QStyle::State_Active;
      // Replaces the group set by Prepare. Disabled is tested first, so it wins over both active
      // and inactive.
      Option.palette.setCurrentColorGroup(Disabled ? QPalette::Disabled : Active ? QPalette::Active
                                                                                : QPalette::Inactive);
      // Lets the selection fill the item's whole rectangle instead of only the part behind its
      // text.
      Option.showDecorationSelected = true;
      S.drawPrimitive(QStyle::PE_PanelItemViewItem, &Option, &aPainter);
      return;
    }
    case TThemedElementKind::teMenu: {
      if (aDetails.Is(TThemedMenu::tmPopupBorders)) {
        QStyleOptionFrame Option;
        Prepare(Option);
        Option.lineWidth = 1;
        S.drawPrimitive(QStyle::PE_FrameMenu, &Option, &aPainter);
        return;
      }
      // Every menu part except the border gets the window colour first, and the hot item's
      // highlight is then laid over it.
      aPainter.fillRect(aRect, FPalette.color(QPalette::Window));
      if (aDetails.Is(TThemedMenu::tmPopupItemHot)) {
        QStyleOptionMenuItem Option;
        Prepare(Option);
        // Qt marks the menu item under the pointer as selected, so the hover flag alone would not
        // give the highlight.
        Option.state |= QStyle::State_Selected;
        Option.menuItemType = QStyleOptionMenuItem::Normal;
        S.drawControl(QStyle::CE_MenuItem, &Option, &aPainter);
      }
      return;
    }
    case TThemedElementKind::tePanel:
      aPainter.fillRect(aRect, FPalette.color(QPalette::Window));
      return;
    case TThemedElementKind::teProgress: {
      QStyleOptionProgressBar Option;
      Prepare(Option);
      // With a range of 0 to 1 and progress at 1 the bar is completely full, so the contents span
      // the rectangle given and the amount shown depends on that rectangle's width. A range of 0
      // to 0 would mean a busy indicator to Qt.
      Option.minimum = 0;
      Option.maximum = 1;
      Option.progress = 1;
      Option.state |= QStyle::State_Horizontal;
      S.drawControl(aDetails.Is(TThemedProgress::tpBar) ? QStyle::CE_ProgressBarGroove
                                                        : QStyle::CE_ProgressBarContents,
                    &Option, &aPainter);
      return;
    }
    case TThemedElementKind::teScrollBar: {
      if (Name.startsWith(QLatin1String("tsUpperTrack"))) {
        // QColor::darker divides the brightness by the factor over 100: a window brightness of 240
        // becomes about 222 with 108 and about 235 with 102, so a disabled track stands out less.
        aPainter.fillRect(aRect, FPalette.color(QPalette::Window).darker(Disabled ? 102 : 108));
        return;
      }
      if (Name.startsWith(QLatin1String("tsThumbBtn"))) {
        Bevel(false);
        return;
      }
      // Must come before the arrow code below, which takes every scroll bar part that is left.
      if (aDetails.Is(TThemedScrollBar::tsSizeBoxHalfBottomRightAlign)) {
        QStyleOptionSizeGrip Option;
        Prepare(Option);
        Option.corner = Qt::BottomRightCorner;
        S.drawControl(QStyle::CE_SizeGrip, &Option, &aPainter);
        return;
      }
      Bevel(false);
      // The direction is read from the start of the name, and anything not recognised as up, down
      // or left gets the right arrow.
      Arrow(Name.startsWith(QLatin1String("tsArrowBtnUp"))     ? QStyle::PE_IndicatorArrowUp
            : Name.startsWith(QLatin1String("tsArrowBtnDown")) ? QStyle::PE_IndicatorArrowDown
            : Name.startsWith(QLatin1String("tsArrowBtnLeft")) ? QStyle::PE_IndicatorArrowLeft
                                                               : QStyle::PE_IndicatorArrowRight);
      return;
    }
    case TThemedElementKind::teStatus: {
      aPainter.fillRect(aRect, FPalette.color(QPalette::Window));
      // The grip goes on top of the fill; the other status parts are finished with the fill alone.
      if (aDetails.Is(TThemedStatus::tsGripper)) {
        QStyleOptionSizeGrip Option;
        Prepare(Option);
        Option.corner = Qt::BottomRightCorner;
        S.drawControl(QStyle::CE_SizeGrip, &Option, &aPainter);
      }
      return;
    }
    case TThemedElementKind::teTab: {
      // The pane is the frame around a page, not a tab, and needs a different option type.
      if (aDetails.Is(TThemedTab::ttPane)) {
        QStyleOptionTabWidgetFrame Option;
        Prepare(Option);
        Option.lineWidth = 1;
        S.drawPrimitive(QStyle::PE_FrameTabWidget, &Option, &aPainter);
        return;
      }
      // The edge variants are top tabs at the ends of their row: the first
      // (left edge), the last (right edge) or the only one (both edges).
      QStyleOptionTab Option;
      Prepare(Option);
      if (Selected) Option.state |= QStyle::State_Selected;
      Option.shape = QTabBar::RoundedNorth;
      // The position decides which corners the style shapes as row ends. A name without an edge
      // word is a tab between two others.
      Option.position = Name.contains(QLatin1String("LeftEdge"))    ? QStyleOptionTab::Beginning
                        : Name.contains(QLatin1String("RightEdge")) ? QStyleOptionTab::End
                        : Name.contains(QLatin1String("BothEdge"))  ? QStyleOptionTab::OnlyOneTab
                                                                    : QStyleOptionTab::Middle;
      S.drawControl(QStyle::CE_TabBarTabShape, &Option, &aPainter);
      return;
    }
    case TThemedElementKind::teTrackBar: {
      QStyleOptionSlider Option;
      Prepare(Option);
      Option.orientation = Qt::Horizontal;
      // Only the handle is requested, so no groove or tick marks are painted with it.
      Option.subControls = QStyle::SC_SliderHandle;
      S.drawComplexControl(QStyle::CC_Slider, &Option, &aPainter);
      return;
    }
  }
}

// The details serve only to refuse unnamed elements: the colour comes from the caller and the font
// is whichever one the context has selected. The text colour and background mode are put back
// afterwards, so later drawing on the same context is unaffected.
bool TQtStyleServices::DrawText(gfx::HDC aDC, const TThemedElementDetails& aDetails, const QString& aText,
                                const TRect& aRect, gfx::UINT aFormat, TColor aColor) {
  if (aDC == nullptr || ElementName(aDetails).isEmpty()) return false;
  const gfx::COLORREF OldColor = aDC->SetTextColor(ColorToRGB(aColor));
  const int OldMode = aDC->SetBkMode(gfx::TRANSPARENT);
  // DrawTextW takes a rectangle it may change, hence the copy of the constant argument.
  TRect Area = aRect;
  const bool Done = aDC->DrawTextW(aText, Area, aFormat) != 0;
  aDC->SetBkMode(OldMode);
  aDC->SetTextColor(OldColor);
  return Done;
}

// Answers fill and text colours for the listed parts and false for any other kind or part.
// Specific parts are tested before whole element kinds.
bool TQtStyleServices::GetElementColor(const TThemedElementDetails& aDetails, TElementColor aKind,
                                       TColor& aColor) {
  // Assigns the output and returns true in one step, so no branch can report success without
  // having written a colour.
  const auto Answer = [&](QPalette::ColorGroup aGroup, QPalette::ColorRole aRole) {
    aColor = ToColor(FPalette.color(aGroup, aRole));
    return true;
  };
  if (aKind == TElementColor::ecFillColor) {
    if (aDetails.Is(TThemedPanel::tpPanelBackground) || aDetails.Is(TThemedMenu::tmMenuItemNormal) ||
        aDetails.Is(TThemedMenu::tmPopupBackground))
      return Answer(QPalette::Active, QPalette::Window);
    if (aDetails.Is(TThemedEdit::teBackgroundNormal)) return Answer(QPalette::Active, QPalette::Base);
    return false;
  }
  if (aKind != TElementColor::ecTextColor) return false;
  if (aDetails.Is(TThemedMenu::tmPopupItemHot) || aDetails.Is(TThemedTreeview::ttItemSelected))
    return Answer(QPalette::Active, QPalette::HighlightedText);
  if (aDetails.Is(TThemedMenu::tmPopupItemNormal) || aDetails.Is(TThemedPanel::tpPanelBackground) ||
      aDetails.Element == TThemedElementKind::teTab)
    return Answer(QPalette::Active, QPalette::WindowText);
  // Has to precede the general tree test on the next line, which would give a disabled item the
  // active text colour.
  if (aDetails.Is(TThemedTreeview::ttItemDisabled)) return Answer(QPalette::Disabled, QPalette::Text);
  if (aDetails.Element == TThemedElementKind::teTreeview) return Answer(QPalette::Active, QPalette::Text);
  return false;
}

// The context and the size kind are ignored, so minimum, true or any other kind gives the same
// answer for an element.
bool TQtStyleServices::GetElementSize(gfx::HDC, const TThemedElementDetails& aDetails, TElementSize,
                                      TSize& aSize) {
  QStyle& S = *FStyle;
  const QString Name = ElementName(aDetails);
  if (Name.startsWith(QLatin1String("tsThumbBtn"))) {
    const int Extent = S.pixelMetric(QStyle::PM_ScrollBarExtent);
    // The thumb is answered as a square with the scroll bar's thickness on both sides.
    aSize = TSize{Extent, Extent};
    return true;
  }
  if (Name.startsWith(QLatin1String("tbCheckBox"))) {
    aSize = TSize{S.pixelMetric(QStyle::PM_IndicatorWidth), S.pixelMetric(QStyle::PM_IndicatorHeight)};
    return true;
  }
  if (Name.startsWith(QLatin1String("tbRadioButton"))) {
    aSize = TSize{S.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth), S.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight)};
    return true;
  }
  if (aDetails.Is(TThemedTrackBar::ttbThumbNormal)) {
    aSize = TSize{S.pixelMetric(QStyle::PM_SliderLength), S.pixelMetric(QStyle::PM_SliderThickness)};
    return true;
  }
  // Menu parts at 96 pixels per inch, the proportions of the desktop's own
  // menus: room for a 16-pixel check or image, a thin gutter line, a sub-menu
  // arrow and a separator line with air above and below.
  if (aDetails.Element == TThemedElementKind::teMenu) {
    // Matching by the start of the name gives all states of the check and bullet marks one size,
    // so a mark does not move when its state changes.
    if (Name.startsWith(QLatin1String("tmPopupCheck")) || Name.startsWith(QLatin1String("tmPopupBullet")))
      aSize = TSize{16, 16};
    else if (aDetails.Is(TThemedMenu::tmPopupGutter))
      aSize = TSize{3, 3};
    else if (aDetails.Is(TThemedMenu::tmPopupSubMenuNormal))
      aSize = TSize{16, 16};
    else if (aDetails.Is(TThemedMenu::tmPopupSeparator))
      aSize = TSize{5, 3};
    else if (aDetails.Is(TThemedMenu::tmMenuBarItemNormal))
      aSize = TSize{19, 19};
    else
      return false;
    return true;
  }
  return false;
}

// Content margins exist only for the menu's check and bullet marks, and sizing margins only for a
// few popup parts. Every other combination returns false.
bool TQtStyleServices::GetElementMargins(gfx::HDC, const TThemedElementDetails& aDetails, TElementMargin aKind,
                                         TElementMargins& aMargins) {
  const QString Name = ElementName(aDetails);
  if (aKind == TElementMargin::emContent &&
      (Name.startsWith(QLatin1String("tmPopupCheck")) || Name.startsWith(QLatin1String("tmPopupBullet")))) {
    // If a caller adds these to the mark's 16 pixels from GetElementSize, the cell measures 3 + 16
    // + 3 = 22 pixels each way.
    aMargins = TElementMargins{3, 3, 3, 3};
    return true;
  }
  if (aKind != TElementMargin::emSizing) return false;
  if (aDetails.Is(TThemedMenu::tmPopupGutter)) {
    aMargins = TElementMargins{3, 3, 0, 0};
    return true;
  }
  if (aDetails.Is(TThemedMenu::tmPopupItemNormal) || aDetails.Is(TThemedMenu::tmPopupItemDisabled)) {
    aMargins = TElementMargins{2, 2, 0, 0};
    return true;
  }
  if (aDetails.Is(TThemedMenu::tmPopupSeparator)) {
    aMargins = TElementMargins{0, 0, 3, 3};
    return true;
  }
  return false;
}

// Colours without a case fall back to the palette's Base, the background of input fields.
TColor TQtStyleServices::GetStyleColor(TStyleColor aColor) {
  switch (aColor) {
    case TStyleColor::scButtonNormal: return ToColor(FPalette.color(QPalette::Button));
    case TStyleColor::scPanel: return ToColor(FPalette.color(QPalette::Window));
    default: return ToColor(FPalette.color(QPalette::Base));
  }
}

// Text on a highlight uses HighlightedText so that it stays legible there. The disabled entries
// name their group explicitly, while the others read the palette's current group.
TColor TQtStyleServices::GetStyleFontColor(TStyleFont aFont) {
  switch (aFont) {
    case TStyleFont::sfButtonTextNormal: return ToColor(FPalette.color(QPalette::ButtonText));
    case TStyleFont::sfPopupMenuItemTextNormal: return ToColor(FPalette.color(QPalette::WindowText));
    case TStyleFont::sfPopupMenuItemTextHot:
    case TStyleFont::sfTreeItemTextSelected:
    case TStyleFont::sfListItemTextSelected: return ToColor(FPalette.color(QPalette::HighlightedText));
    case TStyleFont::sfTreeItemTextDisabled:
    case TStyleFont::sfListItemTextDisabled: return ToColor(FPalette.color(QPalette::Disabled, QPalette::Text));
    default: return ToColor(FPalette.color(QPalette::Text));
  }
}

// A plain colour passes through unchanged, so callers need not find out first which sort they
// hold.
TColor TQtStyleServices::GetSystemColor(TColor aColor) {
  // The comparison asks for every bit of the flag, not just one of them, before the value is read
  // as a system colour.
  if ((aColor & kSystemColorFlag) != kSystemColorFlag) return aColor;
  // The low byte is the index: the flag combined with COLOR_WINDOW gives SystemRole's Base.
  const int Index = static_cast<int>(aColor & 0xFF);
  // Grey text differs from normal text by colour group, not by role, so it is settled before
  // SystemRole, whose default would make it a button colour.
  if (Index == gfx::COLOR_GRAYTEXT) return ToColor(FPalette.color(QPalette::Disabled, QPalette::Text));
  return ToColor(FPalette.color(QPalette::Active, SystemRole(Index)));
}

bool TQtStyleServices::HasTransparentParts(const TThemedElementDetails& aDetails) {
  // The Qt style rounds the progress groove's corners.
  return aDetails.Element == TThemedElementKind::teProgress;
}

// Stands in for transparency by filling the child's area with the parent's plain colour; nothing
// else the parent paints is reproduced. A window without a control, or a control without a parent,
// is left untouched.
void TQtStyleServices::DrawParentBackground(win::HWND aWindow, gfx::HDC aDC, const TRect* aBounds) {
  TWinControl* Control = TWinControl::FindControl(aWindow);
  if (Control == nullptr || Control->Parent() == nullptr || aDC == nullptr) return;
  // Null bounds mean the whole client area, in the child's own coordinates.
  const TRect Area = aBounds ? *aBounds : Control->ClientRect();
  aDC->FillRect(Area, gfx::CreateSolidBrush(ColorToRGB(GetSystemColor(Control->Parent()->Color()))));
}
