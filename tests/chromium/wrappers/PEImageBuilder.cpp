#include "chromium/wrappers/PEImageBuilder.h"

#include <cstring>

namespace {

template <class T>
void Put(QByteArray& aImage, int aOffset, T aValue) {
  if (aImage.size() < aOffset + static_cast<int>(sizeof(T))) aImage.resize(aOffset + sizeof(T), '\0');
  std::memcpy(aImage.data() + aOffset, &aValue, sizeof(T));
}

}  // namespace

QByteArray BuildPEImage(std::uint16_t aMachine, std::optional<std::uint64_t> aFileVersion, bool aPE32Plus) {
  constexpr int CNtHeader = 0x80;
  constexpr int CRaw = 0x200;
  constexpr std::uint32_t CRva = 0x1000;
  const std::uint16_t optionalSize = aPE32Plus ? 240 : 224;
  const int optional = CNtHeader + 24;
  const int directories = optional + (aPE32Plus ? 112 : 96);
  QByteArray image(CRaw, '\0');
  Put<std::uint16_t>(image, 0, 0x5A4D);
  Put<std::uint32_t>(image, 60, CNtHeader);
  Put<std::uint32_t>(image, CNtHeader, 0x00004550);
  Put<std::uint16_t>(image, CNtHeader + 4, aMachine);
  Put<std::uint16_t>(image, CNtHeader + 6, 1);
  Put<std::uint16_t>(image, CNtHeader + 20, optionalSize);
  Put<std::uint16_t>(image, optional, aPE32Plus ? 0x20B : 0x10B);
  Put<std::uint32_t>(image, directories - 4, 16);
  const int section = optional + optionalSize;
  std::memcpy(image.data() + section, ".rsrc", 5);
  if (!aFileVersion) return image;

  constexpr int CSize = 0x58 + 92;
  Put<std::uint32_t>(image, directories + 16, CRva);
  Put<std::uint32_t>(image, directories + 20, CSize);
  Put<std::uint32_t>(image, section + 8, CSize);
  Put<std::uint32_t>(image, section + 12, CRva);
  Put<std::uint32_t>(image, section + 16, CSize);
  Put<std::uint32_t>(image, section + 20, CRaw);
  // Type 16 (version) -> name 1 -> language 0x409 -> the data entry.
  const int levels[][3] = {{0x00, 16, 0x18}, {0x18, 1, 0x30}, {0x30, 0x409, 0x48}};
  for (const auto& level : levels) {
    Put<std::uint16_t>(image, CRaw + level[0] + 14, 1);
    Put<std::uint32_t>(image, CRaw + level[0] + 16, static_cast<std::uint32_t>(level[1]));
    const std::uint32_t subdirectory = level[2] == 0x48 ? 0 : 0x80000000u;
    Put<std::uint32_t>(image, CRaw + level[0] + 20, subdirectory | static_cast<std::uint32_t>(level[2]));
  }
  Put<std::uint32_t>(image, CRaw + 0x48, CRva + 0x58);
  Put<std::uint32_t>(image, CRaw + 0x4C, 92);
  const int info = CRaw + 0x58;
  Put<std::uint16_t>(image, info, 92);
  Put<std::uint16_t>(image, info + 2, 52);
  const char16_t key[] = u"VS_VERSION_INFO";
  for (size_t i = 0; i < sizeof(key) / sizeof(char16_t); ++i)
    Put<std::uint16_t>(image, info + 6 + 2 * static_cast<int>(i), key[i]);
  Put<std::uint32_t>(image, info + 40, 0xFEEF04BD);
  Put<std::uint32_t>(image, info + 44, 0x00010000);
  Put<std::uint32_t>(image, info + 48, static_cast<std::uint32_t>(*aFileVersion >> 32));
  Put<std::uint32_t>(image, info + 52, static_cast<std::uint32_t>(*aFileVersion));
  image.resize(CRaw + CSize, '\0');
  return image;
}
