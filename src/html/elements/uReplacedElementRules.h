#pragma once
// What the replaced elements (IMG, APPLET, EMBED) and MARQUEE share: the rules of
// their spacing and alignment attributes, their display mapping, and the painting
// of their alternative text inside the content box.
#include <QString>

#include "foundation/uFastList.h"

class TElement;
class TSelectedRule;
class TStyle;

// hspace (vspace) as left and right (top and bottom) margins of N px: an integer
// that is not negative.
void SelectSpaceRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aAttribute);
// align of images and objects: left and right float, with aLooseMargin a 3 px margin
// on the side of the text in a loose document; the other words a vertical-align.
void SelectImageAlignRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, bool aLooseMargin);

// The display of a replaced element, which never takes a table role: inline an
// atomic inline box, inline-block and inline-table an inline block, none ignored,
// anything else a block.
void SetReplacedSpecifiedDisplay(TElement& aElement, quint8 aDisplay);
void SetReplacedComputedDisplay(TElement& aElement, quint8 aDisplay);

// border of images and objects: a solid border of that width in px on every side,
// for px or a plain number that is not negative.
void SelectImageBorderRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);

// The used size of a picture's box from the picture's width and height where the
// author left width or height auto, keeping its aspect ratio within the minimum
// and maximum sizes; a picture of no height keeps an auto height as it is.
void ApplyImageAspectRatio(TStyle& aStyle, float aImageWidth, float aImageHeight);

// Whether a replaced element paints at all: its style is drawn and its border box
// reaches into the view port.
bool ReplacedElementShows(const TElement& aElement);
// aText in the element's font inside its content box, always clipped to that box
// (and to the element's own clip when it has one); nothing for an empty text or a
// transparent colour.
void DrawAlternativeText(TElement& aElement, const QString& aText);
