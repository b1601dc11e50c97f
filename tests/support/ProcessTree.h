#pragma once
// The processes of a test's children, read from /proc: to show that a program ended
// with every process it started.
#include <QList>
#include <QString>

// The processes below aRoot (children, their children, …).
[[nodiscard]] QList<int> DescendantProcesses(int aRoot);
// The process runs (it exists and is no zombie).
[[nodiscard]] bool ProcessAlive(int aPid);
// Its command name as /proc shows it (at most 15 characters); empty when it is gone.
[[nodiscard]] QString ProcessName(int aPid);
