#pragma once
// Public news servers the host box offers before the user typed one: host
// names only (the standard port, no log-in), in the order the box shows them.
#include <QStringView>
#include <array>

inline constexpr int kNNTPBuiltInServerCount = 57;

[[nodiscard]] const std::array<QStringView, kNNTPBuiltInServerCount>& NNTPBuiltInServers();
