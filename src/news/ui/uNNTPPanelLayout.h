#pragma once
// The news tab's five layout values: what a new tab starts with, what it reads
// from the settings and when it writes them back. Sizes given at 96 pixels per
// inch are scaled when they are used; the stored values are screen pixels.
#include "news/ui/uNNTPPanelModel.h"

class TDMSettings;

// The values of a tab before the settings are read.
TNNTPPanelLayout DefaultNNTPPanelLayout(int aPixelsPerInch);
// A length given at 96 pixels per inch on a screen of aPixelsPerInch.
int ScaleNNTPPixels(int aPixels, int aPixelsPerInch);
TNNTPPanelLayout ReadNNTPPanelLayout(TDMSettings& aSettings);
// Writes all five values when the layout changed since the tab was created, and
// nothing otherwise; answers whether it wrote.
bool SaveNNTPPanelLayout(const TNNTPPanelModel& aModel, TDMSettings& aSettings);
