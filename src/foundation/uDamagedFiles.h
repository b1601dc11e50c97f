#pragma once
// What the user is told when a settings store of ours (settings.cfg, a registry
// hive) was found damaged and moved aside: one warning box for each file, naming
// it and the copy it was kept as, so the user can look into it or restore it.
#include <QString>

// The text of that box.
QString DamagedFileNoticeText(const QString& aPath, const QString& aKeptAs);
// Plugs the box into the stores' damaged-file report (DamagedFiles.h), for the
// rest of the run. The start-up does it first thing; tests that look for the box
// do it too and take it out again with RemoveDamagedFileNotice.
void InstallDamagedFileNotice();
void RemoveDamagedFileNotice();
