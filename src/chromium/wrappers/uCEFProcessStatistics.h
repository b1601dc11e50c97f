#pragma once
// Figures about the runtime's child processes and the machine's memory, read from
// /proc. The runtime's children are the direct children of this process, of this
// user, that run this executable or the sub-process executable.
#include <QString>
#include <cstdint>

// aSubprocessPath: the runtime's sub-process executable, empty when this one serves.
[[nodiscard]] std::int32_t ChildProcessesCount(const QString& aSubprocessPath = {});
// Resident bytes of this process and its runtime children.
[[nodiscard]] std::uint64_t UsedMemory(const QString& aSubprocessPath = {});
// Bytes of physical memory; 0 when unknown.
[[nodiscard]] std::uint64_t TotalSystemMemory();
// Bytes of physical memory still available; 0 when unknown.
[[nodiscard]] std::uint64_t AvailableSystemMemory();
// Percentage of physical memory in use; 0 when unknown.
[[nodiscard]] std::uint32_t SystemMemoryLoad();
