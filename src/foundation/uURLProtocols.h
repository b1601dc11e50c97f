#pragma once
// Whether the system has a handler for an address scheme, and which program it is,
// from the scheme's class key in HKEY_CLASSES_ROOT (read only).
#include <QString>

// The scheme's key has a "URL Protocol" value and a default value that starts,
// once trimmed, with "URL:". False for a text that is not a scheme name.
bool IsURLProtocolRegistered(const QString& aScheme);
// True when the key has a "URL Protocol" value and either the program of its
// "shell\open\command" (the first quoted part, or the whole command) exists or its
// "shell\open\ddeexec" has a non-empty default value. aProgramPath gets the
// command's program whenever one was found, even when the answer is false.
// Without the scheme's key the desktop's association answers (xdg-mime's default
// handler of "x-scheme-handler/<scheme>"): true when there is one, aProgramPath
// the program its desktop entry runs (empty when the entry names none).
bool GetURLProtocolCommand(const QString& aScheme, QString& aProgramPath);
// The desktop has a program for the scheme: its class key in the registry, or the
// desktop's own association.
bool IsURLProtocolHandled(const QString& aScheme);
