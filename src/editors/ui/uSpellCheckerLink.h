#pragma once
// Puts the editors' spell checking into the central service object: its task
// queue makes the editors' task kinds, and its spell-checker row runs the real
// thread, which reaches the queue and the dictionary list through the object.
class TDownloadManager;

void RegisterSpellChecker(TDownloadManager& aManager);
