#pragma once
// One e-mail account as every party that deals with accounts exchanges it: the
// accounts side of email.db fills and stores it, the e-mail coordinator keeps a
// copy per account, each IMAP connection and each check or send task owns a
// private copy, and the e-mail tab, the account dialog and the wizard edit it.
// A record is never shared between threads: every holder takes its own copy with
// CopyFromEmailConfig. It has no lock of its own.
#include <QList>
#include <QString>

#include "foundation/uEnums.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"

// The protocol of a server record.
constexpr int EMAIL_ACCTYPE_POP3 = 0;
constexpr int EMAIL_ACCTYPE_IMAP = 1;
constexpr int EMAIL_ACCTYPE_SMTP = 2;

// How a server is logged in to.
constexpr int EMAIL_SECAUTH_USER_PASSWORD = 0;
constexpr int EMAIL_SECAUTH_APOP = 1;       // POP3 only
constexpr int EMAIL_SECAUTH_CRAM_MD5 = 2;   // SASL
constexpr int EMAIL_SECAUTH_LOGIN = 3;      // SASL
constexpr int EMAIL_SECAUTH_NONE = 4;       // SMTP only

// When TLS is used.
constexpr int EMAIL_USETLS_NONE = 0;
constexpr int EMAIL_USETLS_IMPLICIT = 1;        // from the start of the connection
constexpr int EMAIL_USETLS_STARTTLS = 2;        // STARTTLS, required
constexpr int EMAIL_USETLS_STARTTLS_OFFER = 3;  // STARTTLS when the server offers it

// The new-mail check period of a new account: 30 minutes, in milliseconds.
constexpr int EMAIL_DEFAULT_KEEPALIVE = 1800000;
// IMAP: how far back the first synchronisation of a folder goes. 2 to 13 name a
// period (24, 72, 168 and 336 hours, then 1, 3, 6, 12, 24, 36, 48 and 60 months);
// 0 counts as 6; any other value means every message.
constexpr int EMAIL_DEFAULT_SYNCPERIOD = 6;

// One direction of an account: its incoming (POP3 or IMAP) or outgoing (SMTP)
// server. The password is held in clear only while in memory.
struct TEmailServerConfig {
  QString user;
  QString password;
  QString host;
  int port = 0;
  int acctype = EMAIL_ACCTYPE_POP3;
  int secauth = EMAIL_SECAUTH_USER_PASSWORD;
  int usetls = EMAIL_USETLS_NONE;

  // Empty texts and zero numbers.
  void Initialize();
  friend bool operator==(const TEmailServerConfig&, const TEmailServerConfig&) = default;
};

// The mail filters of an account, in their order of evaluation.
using TFilterItemArray = QList<TFilterItem>;

class TEmailConfig {
 public:
  // Copies go through CopyFromEmailConfig, which leaves the tasks in progress and
  // the spare mark of the target alone.
  TEmailConfig();
  TEmailConfig(const TEmailConfig&) = delete;
  TEmailConfig& operator=(const TEmailConfig&) = delete;
  ~TEmailConfig() = default;

  // Every field of aSrc but the tasks and Checked; nothing for a null source.
  void CopyFromEmailConfig(const TEmailConfig* aSrc);
  // Whether the fields that say what the account is and how it is reached are
  // equal; the state of the moment (dates, marks, tasks, connection, the IMAP
  // choices and the filters' folder names and marks) takes no part.
  [[nodiscard]] bool Compare(const TEmailConfig& aOther) const;

  // The operations in progress, held in 32 bits: an ordinal of 32 or above is
  // ignored (and never held).
  void IncludeTask(TEmailCfgTasks aTask);
  void ExcludeTask(TEmailCfgTasks aTask);
  [[nodiscard]] bool HasTask(TEmailCfgTasks aTask) const;
  // Adds this account's tasks to aTasks.
  void CopyTasks(TEmailCfgTasksSet& aTasks) const;
  [[nodiscard]] bool EmptyTask() const { return FTasks.IsEmpty(); }

  int ID = 0;  // row id in email.db; 0 or less while not stored
  QString Name;
  QString Address;
  QString Replyto;
  int TotalMsgs = 0;  // messages on the server in the running check (memory only)
  int AvlblMsgs = 0;  // messages handled so far in the running check (memory only)
  int KeepAlive = EMAIL_DEFAULT_KEEPALIVE;  // milliseconds; 0 means no scheduled check
  TEmailServerConfig Incoming;
  TEmailServerConfig Outgoing;
  TArticlesFlagsCfgArray FlagsCfg;  // the 16 label rules
  TFilterItemArray Filters;
  int SignatureID = 0;  // 0 none
  int VCardID = 0;      // 0 none
  TColor Color = 0x1FFFFFFF;  // of the new-mail notification; this value is none
  TDateTime LastCheck = 0;    // end of the last scheduled check
  quint8 AnnType = 1;         // 0 a panel in the account's colour, 1 a system notification
  int SyncPeriod = EMAIL_DEFAULT_SYNCPERIOD;
  bool DelMsgs = true;          // POP3: delete each message from the server once stored
  bool DownloadHeaders = true;  // IMAP: headers only, bodies on demand
  bool Deleted = false;         // to be deleted at the next save
  bool Modified = false;        // to be rewritten at the next save
  bool Used = false;            // loaded from email.db or completed by the wizard
  bool Connected = false;       // the IMAP connection is up (memory only)
  bool DefaultCfg = false;      // the default account for new messages
  bool Checked = false;         // spare mark (memory only, not copied)

 private:
  TEmailCfgTasksSet FTasks;
};
