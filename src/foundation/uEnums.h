#pragma once
// Enumerations shared by several subsystems. Their values are stored in settings
// and databases and compared as numbers, so each member's number is its position
// and the order below must never change; new members go at the end.
#include <QtGlobal>
#include <type_traits>

// Video renderer of the media player.
enum class TUseRenderer : quint8 {
  UseAvailableRenderer,
  UseVMR7Renderer,
  UseVMR9Renderer,
  UseEVRRenderer,
  UseOverlayRenderer,
};

// Sort order shown in a list column header.
enum class THeaderOrder : quint8 { hoNone, hoUp, hoDown };

// What the main module's Chromium cookie visitor is doing.
enum class TCookieVisitorStatus : quint8 { cvIdle, cvVisiting, cvDeleting, cvFiltering };

// Reaction of a web tab to a failed render or browser process or an uncaught
// script exception.
enum class TBrowserErrorAction : quint8 { beIgnore, beShowWarning, beRefresh };

// Life stages of the main module and its hidden background browsers, in the
// order the module passes them.
enum class TBkgBrowserStatus : quint8 {
  bsUninitialized,
  bsInitialized,
  bsLoaded,
  bsClosingTabs,
  bsWV2PostProcessing,
  bsWV2PostProcessingEnded,
  bsWV2PMPostProcessing,
  bsWV2PMPostProcessingEnded,
  bsCEFPostProcessing,
  bsClosing,
  bsDestroyed,
};

// Off; only images and media from listed hosts; every request to listed hosts.
enum class TAdBlockerType : quint8 { Disabled, Media, All };

// Kinds of work a mail account can have in progress.
enum class TEmailCfgTasks : quint8 {
  EMAIL_LOADHEADERS_TASK,
  EMAIL_REFRESHHEADERS_TASK,
  EMAIL_MESSAGE_TASK,
  EMAIL_EMPTY_FOLDER_TASK,
  EMAIL_MOVE_TASK,
  EMAIL_DELETE_TASK,
  EMAIL_TRASH_TASK,
  EMAIL_DELETE_FOLDER_TASK,
  EMAIL_TRASH_FOLDER_TASK,
  EMAIL_RENAME_FOLDER_TASK,
  EMAIL_ADD_FOLDER_TASK,
  EMAIL_MOVE_FOLDER_TASK,
  EMAIL_CHECK_ACCOUNT_TASK,
  EMAIL_IMAP_TOGGLE_CONNECTION_TASK,
  EMAIL_IMAP_GET_FOLDERS_TASK,
  EMAIL_TOGGLE_FLAG_TASK,
  EMAIL_ARCHIVE_TASK,
};

// What an IMAP account downloads when a folder is opened.
enum class TIMAP4SearchType : quint8 { imap4DownloadNew, imap4NoDownload, imap4DownloadRecent };

// The IRC thread's current job.
enum class TIRCTasks : quint8 { IRC_DISCONNECTING_TASK, IRC_CONNECTING_TASK, IRC_COMMAND_TASK };

// The mail services whose server settings the account set-up fills in.
enum class TEmailProvider : quint8 { Yahoo, MailRu, Yandex, GMX, Inbox, AOL, GMail, Outlook, Unknown };

// A set of members of a small enumeration whose integer form has bit n for the
// member numbered n, which is how such sets are stored.
template <class E>
class TEnumSet {
  static_assert(std::is_enum_v<E>);

 public:
  constexpr TEnumSet() = default;
  static constexpr TEnumSet FromInt(quint32 aBits) {
    TEnumSet Result;
    Result.FBits = aBits;
    return Result;
  }

  constexpr TEnumSet& Include(E aMember) {
    FBits |= Bit(aMember);
    return *this;
  }
  constexpr TEnumSet& Exclude(E aMember) {
    FBits &= ~Bit(aMember);
    return *this;
  }
  constexpr bool Contains(E aMember) const { return (FBits & Bit(aMember)) != 0; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr quint32 ToInt() const { return FBits; }

  friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

 private:
  static constexpr quint32 Bit(E aMember) { return quint32{1} << static_cast<unsigned>(aMember); }

  quint32 FBits = 0;
};

// A mail account's tasks in progress.
using TEmailCfgTasksSet = TEnumSet<TEmailCfgTasks>;
