#pragma once
// The feed tab's five layout values: what a new tab starts with, what it reads
// from the settings, which changes mark the layout changed and when they are
// written back. Sizes given at 96 pixels per inch are scaled for the screen; the
// stored values are screen pixels and are taken as they are.
class TDMSettings;

struct TFeedPanelLayout {
  int FeedSelectorWidth = 0;
  int EnumeratorWidth = 0;    // the item list beside the view (arrangement 0)
  int EnumeratorHeight = 0;   // the item list above the view (arrangement 1)
  int EnumeratorDateWidth = 0;
  int PanelArrangement = 0;   // 0 list left of the view, 1 list above it
};

// The values of a tab before the settings are read.
TFeedPanelLayout DefaultFeedPanelLayout(int aPixelsPerInch);
TFeedPanelLayout ReadFeedPanelLayout(TDMSettings& aSettings);

class TFeedPanelLayoutValues {
 public:
  // Replaces every value without marking a change (the stored settings).
  void Load(const TFeedPanelLayout& aValues) { FValues = aValues; }
  const TFeedPanelLayout& Values() const { return FValues; }
  // Each answers whether the value changed; a change marks the layout changed.
  bool SetFeedSelectorWidth(int aValue) { return Change(FValues.FeedSelectorWidth, aValue); }
  bool SetEnumeratorWidth(int aValue) { return Change(FValues.EnumeratorWidth, aValue); }
  bool SetEnumeratorHeight(int aValue) { return Change(FValues.EnumeratorHeight, aValue); }
  bool SetEnumeratorDateWidth(int aValue) { return Change(FValues.EnumeratorDateWidth, aValue); }
  bool SetPanelArrangement(int aValue) { return Change(FValues.PanelArrangement, aValue); }
  // Stays set once a value changed, also after a save.
  bool ConfigChanged() const { return FConfigChanged; }

 private:
  bool Change(int& aField, int aValue) {
    if (aField == aValue) return false;
    aField = aValue;
    FConfigChanged = true;
    return true;
  }

  TFeedPanelLayout FValues;
  bool FConfigChanged = false;
};

// Writes all five values when the layout changed since the tab was created, and
// nothing otherwise; answers whether it wrote.
bool SaveFeedPanelLayout(const TFeedPanelLayoutValues& aValues, TDMSettings& aSettings);
