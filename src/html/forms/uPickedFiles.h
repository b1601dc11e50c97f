#pragma once
// The files the user picked in the dialogs of file fields, with the document each
// was picked in. A form's multipart body attaches a local file only when the user
// picked it: what a page's markup names is never sent. Any thread (the body is
// built on a fetch thread).
#include <QString>
#include <QtGlobal>

void RememberPickedFile(const QString& aPath, qint32 aDocID);
// The user picked aPath in a file field of document aDocID (aDocID -1: of any
// document).
[[nodiscard]] bool WasPickedFile(const QString& aPath, qint32 aDocID);
