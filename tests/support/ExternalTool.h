#pragma once
// Runs a Debian command-line tool (iconv, gzip, idn2, /usr/bin/python3, ...) as the
// outside reference a test compares against.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct TToolResult {
  bool finished = false;  // started and ended on its own within the time allowed
  int exitCode = -1;
  QByteArray output;  // standard output
  QByteArray errors;  // standard error
};

// Feeds aInput to the tool's standard input and waits for it to end. The environment
// gets LC_ALL=C.UTF-8 so that tools reading text agree on UTF-8.
TToolResult RunTool(const QString& aProgram, const QStringList& aArguments, const QByteArray& aInput = {});
