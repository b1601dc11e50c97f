#pragma once
// Small PE images made in the test: a DOS header, the PE header of the given
// machine and, when given a version, one resource section holding a version
// resource. No file of any real runtime is used.
#include <QByteArray>

#include <cstdint>
#include <optional>

[[nodiscard]] QByteArray BuildPEImage(std::uint16_t aMachine, std::optional<std::uint64_t> aFileVersion,
                                      bool aPE32Plus = true);
