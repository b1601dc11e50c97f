#pragma once
// What a line typed into a chat input becomes. There is no command syntax, so
// a line beginning with "/" is not sent at all: a habit from other clients
// ("/msg NickServ IDENTIFY secret") would otherwise publish what follows to the
// channel or the correspondent. "//" at the start sends the rest with one "/".
#include <QString>

enum class TChatLineKind { Empty, Text, Command };

struct TChatTypedLine {
  TChatLineKind Kind = TChatLineKind::Empty;
  QString Value;  // what to send (Text) or the command word (Command)
};

TChatTypedLine ParseChatTypedLine(const QString& aLine);
// The notice a refused command line leaves in the view.
QString ChatUnknownCommandNotice(const QString& aCommand);
