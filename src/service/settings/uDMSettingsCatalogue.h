#pragma once
// The rows of the stored settings, made from the settings table
// (uDMSettingsTable.inc): for each its stored name (registry value name and
// settings.cfg key), kind, default, load rule and how to reach it in memory.
// Both stores walk them in the table's order, which is the store order.
#include <QString>
#include <QtGlobal>
#include <optional>
#include <variant>
#include <vector>

class TDMSettings;

enum class TSettingKind : quint8 { String, Integer, Boolean, DateTime };

// What a load does with a value read before it is stored.
enum class TLoadRule : quint8 {
  None,
  RoundedCorners,   // 1, 2, 3 as they are, anything else 0
  Clamp,            // into Lo..Hi
  Reject,           // outside Lo..Hi the value in force stays
  ListFloor,        // below 51 becomes 50
  MaxDatabaseSize,  // through the property setter
  WindowWidth,      // at least the minimum form width
  WindowHeight,     // at least the minimum form height
  CEFUserAgentIdx,  // sets the engine's user-agent text from the choice
  CEFUserAgent,     // read only with the custom choice
  WV2UserAgentIdx,
  WV2UserAgent,
  DefaultWebBrowserEngine,  // the settings file turns 1 into 2
};

// Steps a load takes right after a row.
enum class TAfterRow : quint8 { None, StyleNames, StartUpChoices };

using TSettingValue = std::variant<QString, qint32, bool, double>;

// What the defaults are computed from, gathered once per reset.
struct TSettingDefaults {
  int PixelsPerInch = 96;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  int Processors = 1;
  QString DownloadsDir;
  QString AcceptLanguage;
  QString DicLanguage;
  QString VisualStyle;
  QString IconSet;
  QString HomePage;
  QString OwnUserAgent;
  QString ChromeUserAgent;
  QString EdgeUserAgent;
  QString IEUserAgent;
  QString AwayMessage;
  QString SpellCheckerDicts;

  // aValue at 96 pixels per inch, scaled to the screen with rounding.
  int Scale(int aValue) const;
};

struct TSettingRow {
  QString Name;
  TSettingKind Kind = TSettingKind::Integer;
  TLoadRule Rule = TLoadRule::None;
  qint32 Lo = 0;
  qint32 Hi = 0;
  bool Secret = false;  // stored protected, never in clear
  TAfterRow After = TAfterRow::None;
  TSettingValue (*Get)(const TDMSettings&) = nullptr;  // the written form
  void (*Put)(TDMSettings&, const TSettingValue&) = nullptr;
  // Empty where the field's record gives the default.
  std::optional<TSettingValue> (*Default)(const TSettingDefaults&) = nullptr;
};

const std::vector<TSettingRow>& SettingsCatalogue();
