#pragma once
// The folder types of email.db (column fld_type), shared by the database and the
// mail code that asks it for an account's folder of a type.

constexpr int EMAIL_FOLDER_USER = 0;
constexpr int EMAIL_FOLDER_INBOX = 1;  // for an IMAP account the root of the server's mailboxes
constexpr int EMAIL_FOLDER_SENT = 2;
constexpr int EMAIL_FOLDER_DRAFT = 3;
constexpr int EMAIL_FOLDER_TEMPLATE = 4;
constexpr int EMAIL_FOLDER_TRASH = 5;
constexpr int EMAIL_FOLDER_NONE = 6;  // never stored: a folder that cannot be read
constexpr int EMAIL_FOLDER_ROOT = 7;
constexpr int EMAIL_FOLDER_ARCHIVE = 8;
