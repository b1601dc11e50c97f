/*
 * Turns failure codes and running tasks into user texts by way of two constant tables. A failure
 * code is a row number in the first table, and one bounds-checked lookup of that row serves the
 * message text and the caption alike. The second table is ordered by priority, and the scan for
 * the status text stops at the first row whose task is running. Nothing is stored between calls:
 * the caller passes in the task sets, and texts are fetched from the translations when asked for.
 */
#include "mail/ui/uEmailPanelStatus.h"

#include <array>

#include "i18n/uDefaultTexts.h"
#include "i18n/uTranslations.h"

namespace {

constexpr int kNetworkErrorSlot = 1044;
constexpr int kDatabaseErrorSlot = 1045;
constexpr int kErrorCodeSlot = 200;

using enum TEmailCfgTasks;
// Gives the scoped enum's value as a plain int, so that -1 can stand in the same table column for
// "ends no account task".
constexpr int A(TEmailCfgTasks aTask) { return static_cast<int>(aTask); }

// The position is the code: the first row is code 0, the last code 19. A row put in the middle
// would shift the codes after it, so a new one belongs at the end together with a higher
// kEmailErrorCount. Codes may share a text, as 0 and 17 do with slot 413.
constexpr std::array<TEmailErrorInfo, kEmailErrorCount> kErrors{{
    {413, kDatabaseErrorSlot, A(EMAIL_LOADHEADERS_TASK), -1},
    {412, kDatabaseErrorSlot, A(EMAIL_MESSAGE_TASK), -1},
    {414, kDatabaseErrorSlot, A(EMAIL_MOVE_TASK), -1},
    {415, kDatabaseErrorSlot, A(EMAIL_EMPTY_FOLDER_TASK), -1},
    {416, kDatabaseErrorSlot, A(EMAIL_DELETE_TASK), -1},
    {417, kDatabaseErrorSlot, A(EMAIL_TRASH_TASK), -1},
    {418, kDatabaseErrorSlot, A(EMAIL_DELETE_FOLDER_TASK), -1},
    {419, kDatabaseErrorSlot, A(EMAIL_TRASH_FOLDER_TASK), -1},
    {420, kNetworkErrorSlot, -1, -1},
    {421, kNetworkErrorSlot, A(EMAIL_IMAP_TOGGLE_CONNECTION_TASK), -1},
    {422, kNetworkErrorSlot, A(EMAIL_IMAP_GET_FOLDERS_TASK), -1},
    // A failed rename: the news tab's text for the same failure, so the box
    // says what went wrong instead of showing a bare code.
    {294, kDatabaseErrorSlot, A(EMAIL_RENAME_FOLDER_TASK), -1},
    {423, kNetworkErrorSlot, A(EMAIL_ADD_FOLDER_TASK), -1},
    {424, kNetworkErrorSlot, A(EMAIL_MOVE_FOLDER_TASK), -1},
    {425, kDatabaseErrorSlot, -1, EMAIL_PANEL_LOAD_SIGNATURES},
    {426, kDatabaseErrorSlot, -1, EMAIL_PANEL_SAVE_SIGNATURES},
    {427, kDatabaseErrorSlot, A(EMAIL_TOGGLE_FLAG_TASK), -1},
    {413, kDatabaseErrorSlot, A(EMAIL_REFRESHHEADERS_TASK), -1},
    {1850, kNetworkErrorSlot, A(EMAIL_MESSAGE_TASK), -1},
    {414, kDatabaseErrorSlot, A(EMAIL_ARCHIVE_TASK), -1},
}};

struct TStatusRow {
  bool Panel;  // a tab bit, else an account task
  int Bit;
  int Slot;
};

// The first running task of this list names the status.
constexpr std::array<TStatusRow, 26> kStatusOrder{{
    {false, A(EMAIL_LOADHEADERS_TASK), 1125},  {false, A(EMAIL_REFRESHHEADERS_TASK), 1125},
    {false, A(EMAIL_MESSAGE_TASK), 1126},      {false, A(EMAIL_EMPTY_FOLDER_TASK), 1129},
    {false, A(EMAIL_DELETE_TASK), 1129},       {false, A(EMAIL_TRASH_TASK), 1129},
    {false, A(EMAIL_MOVE_TASK), 1128},         {false, A(EMAIL_ARCHIVE_TASK), 1128},
    {false, A(EMAIL_DELETE_FOLDER_TASK), 1131}, {false, A(EMAIL_TRASH_FOLDER_TASK), 1131},
    {false, A(EMAIL_RENAME_FOLDER_TASK), 1133}, {false, A(EMAIL_ADD_FOLDER_TASK), 1134},
    {false, A(EMAIL_MOVE_FOLDER_TASK), 1135},  {false, A(EMAIL_CHECK_ACCOUNT_TASK), 1127},
    {false, A(EMAIL_IMAP_TOGGLE_CONNECTION_TASK), 1130}, {false, A(EMAIL_IMAP_GET_FOLDERS_TASK), 1132},
    {false, A(EMAIL_TOGGLE_FLAG_TASK), 1124},  {true, EMAIL_PANEL_LOAD_ACCOUNTS, 1122},
    {true, EMAIL_PANEL_SAVE_ACCOUNTS, 1123},   {true, EMAIL_PANEL_LOAD_SIGNATURES, 1049},
    {true, EMAIL_PANEL_SAVE_SIGNATURES, 1050}, {true, EMAIL_PANEL_LOAD_FOLDERS, 1056},
    {true, EMAIL_PANEL_EXPORT_CONTACTS, 1306}, {true, EMAIL_PANEL_IMPORT_CONTACTS, 1307},
    {true, EMAIL_PANEL_EXPORT_MESSAGES, 1228}, {true, EMAIL_PANEL_IMPORT_MESSAGES, 1229},
}};
constexpr int kLoadingMessageSlot = 1126;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

QString EmailOwnText(int aSlot) {
  const QString Text = T(aSlot);
  // An index outside the default table returns the translation's result as it is, before the array
  // below is read.
  if (!Text.isEmpty() || aSlot < 0 || aSlot >= kTranslationSlotCount) return Text;
  return QString::fromUtf8(DefaultEnglishTexts[aSlot]);
}

bool EmailErrorInfo(int aCode, TEmailErrorInfo& aInfo) {
  if (aCode < 0 || aCode >= kEmailErrorCount) return false;
  aInfo = kErrors[static_cast<size_t>(aCode)];
  return true;
}

QString EmailErrorText(int aCode) {
  TEmailErrorInfo Info;
  // An unknown code still yields the part in parentheses. Code 2 gives the text of slot 414, a
  // line break, then "(", the text of slot 200 and " : 2)".
  const QString Text = EmailErrorInfo(aCode, Info) && Info.TextSlot != 0 ? T(Info.TextSlot) : QString();
  return Text + QStringLiteral("\r\n(") + T(kErrorCodeSlot) + QStringLiteral(" : ") + QString::number(aCode) +
         QLatin1Char(')');
}

QString EmailErrorTitle(int aCode) {
  TEmailErrorInfo Info;
  if (!EmailErrorInfo(aCode, Info) || Info.CaptionSlot == 0) return {};
  return T(Info.CaptionSlot);
}

QString EmailStatusText(TEmailCfgTasksSet aAccountTasks, quint32 aPanelTasks, bool aViewerBusy) {
  for (const TStatusRow& Row : kStatusOrder) {
    // Tab bits and account tasks are numbered separately, so the row's Panel flag decides which
    // set its bit is looked up in.
    const bool Running = Row.Panel ? (aPanelTasks & (1u << Row.Bit)) != 0
                                   : aAccountTasks.Contains(static_cast<TEmailCfgTasks>(Row.Bit));
    if (Running) return T(Row.Slot);
    // The viewer's own loading counts as the message task.
    if (!Row.Panel && Row.Bit == A(EMAIL_MESSAGE_TASK) && aViewerBusy) return T(kLoadingMessageSlot);
  }
  return {};
}
