#pragma once
// The pages of a settings window: a strip of fixed tabs down the window's left
// side, without close, add or menu buttons, and the pages filling the rest.
#include <QString>
#include <functional>

#include "ui/tabs/uGenericTabHeader.h"

class TCustomForm;

struct TSidePageStrip {
  TGenericTabHeader* Header = nullptr;
  TGenericTabBody* Body = nullptr;
};

// The strip, aStripWidth wide, with tabs of aTabWidth by aTabHeight. aMakeBody
// creates the body when the window needs its own kind; otherwise it is a plain one.
TSidePageStrip MakeSidePageStrip(TCustomForm& aForm, int aTabWidth, int aStripWidth, int aTabHeight,
                                 const std::function<TGenericTabBody*(TCustomForm&)>& aMakeBody = {});

// A page added at the strip's end, its tab captioned aCaption when one is given;
// nullptr when the strip takes no more pages.
TGenericTabPage* AddSidePage(const TSidePageStrip& aStrip, const QString& aCaption = QString());
