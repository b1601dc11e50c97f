/*
 * Turns a process message into bytes and back. The form is a name, an argument count and the
 * values, each led by a one-byte tag; texts and binaries carry a 32-bit length, and numbers go low
 * byte first. TWriter and TReader mirror each other, so a change to one needs the same change in
 * the other. The reader checks lengths and counts against the bytes left before using them, and a
 * false from any step makes DecodeMessage drop the whole message.
 */
#include "platform/runtimes/chromium/process/uCefWire.h"

#include <cstring>

namespace cef {
namespace {

// The numbers go on the wire, so a new tag belongs at the end: inserting one shifts the later
// values, and two ends built apart would misread each other.
enum TTag : std::uint8_t { TagNull, TagBool, TagInt, TagDouble, TagString, TagBinary, TagDict, TagList };

class TWriter {
 public:
  QByteArray FBytes;
  void U8(std::uint8_t aValue) { FBytes.append(static_cast<char>(aValue)); }
  // Lowest byte first on any machine: 0x01020304 goes out as 04 03 02 01.
  void U32(std::uint32_t aValue) {
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>((aValue >> shift) & 0xFF));
  }
  void Bytes(const QByteArray& aBytes) {
    U32(static_cast<std::uint32_t>(aBytes.size()));
    FBytes.append(aBytes);
  }
  void Text(const QString& aText) { Bytes(aText.toUtf8()); }
  void Value(const TValueNode& aNode) {
    if (std::holds_alternative<bool>(aNode)) {
      U8(TagBool);
      U8(std::get<bool>(aNode) ? 1 : 0);
    } else if (std::holds_alternative<int>(aNode)) {
      U8(TagInt);
      U32(static_cast<std::uint32_t>(std::get<int>(aNode)));
    } else if (std::holds_alternative<double>(aNode)) {
      U8(TagDouble);
      std::uint64_t bits = 0;
      const double value = std::get<double>(aNode);
      // The bits are copied as they are, so the value needs no rounding or text form on the way.
      std::memcpy(&bits, &value, sizeof(bits));
      U32(static_cast<std::uint32_t>(bits));
      U32(static_cast<std::uint32_t>(bits >> 32));
    } else if (std::holds_alternative<QString>(aNode)) {
      U8(TagString);
      Text(std::get<QString>(aNode));
    } else if (const auto* binary = std::get_if<std::shared_ptr<TBinaryData>>(&aNode)) {
      U8(TagBinary);
      Bytes((*binary)->FBytes);
    } else if (const auto* dict = std::get_if<std::shared_ptr<TDictData>>(&aNode)) {
      U8(TagDict);
      U32(static_cast<std::uint32_t>((*dict)->FEntries.size()));
      for (const auto& [key, cell] : (*dict)->FEntries) {
        Text(key);
        Value(cell->FNode);
      }
    } else if (const auto* list = std::get_if<std::shared_ptr<TListData>>(&aNode)) {
      U8(TagList);
      List(**list);
    } else {
      U8(TagNull);
    }
  }
  void List(const TListData& aList) {
    U32(static_cast<std::uint32_t>(aList.FEntries.size()));
    // A null cell is written as a null value, since skipping it would leave the count too high and
    // shift the later entries.
    for (const auto& cell : aList.FEntries) Value(cell ? cell->FNode : TValueNode{});
  }
};

class TReader {
 public:
  explicit TReader(const QByteArray& aBytes) : FBytes(aBytes) {}
  bool AtEnd() const { return FPos == FBytes.size(); }
  bool U8(std::uint8_t& aValue) {
    if (FPos >= FBytes.size()) return false;
    aValue = static_cast<std::uint8_t>(FBytes[FPos++]);
    return true;
  }
  bool U32(std::uint32_t& aValue) {
    aValue = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      std::uint8_t byte = 0;
      if (!U8(byte)) return false;
      aValue |= std::uint32_t{byte} << shift;
    }
    return true;
  }
  bool Bytes(QByteArray& aBytes) {
    std::uint32_t size = 0;
    // FPos never passes the end, so the subtraction cannot go negative. With 10 bytes left, a
    // length of 11 is refused before any content is copied.
    if (!U32(size) || size > static_cast<std::uint32_t>(FBytes.size() - FPos)) return false;
    aBytes = FBytes.mid(FPos, size);
    FPos += size;
    return true;
  }
  bool Text(QString& aText) {
    QByteArray bytes;
    if (!Bytes(bytes)) return false;
    aText = QString::fromUtf8(bytes);
    return true;
  }
  // A count of entries, each of which takes a byte at least.
  bool Count(std::uint32_t& aCount) {
    // This bounds the reserve in List by the bytes left: with 5 of them a count of 6 fails,
    // whatever its entries would be.
    return U32(aCount) && aCount <= static_cast<std::uint32_t>(FBytes.size() - FPos);
  }
  bool Value(TValueNode& aNode, int aDepth) {
    std::uint8_t tag = 0;
    if (!U8(tag)) return false;
    switch (tag) {
      case TagNull:
        aNode = std::monostate{};
        return true;
      case TagBool: {
        std::uint8_t value = 0;
        if (!U8(value) || value > 1) return false;
        aNode = value == 1;
        return true;
      }
      case TagInt: {
        std::uint32_t value = 0;
        if (!U32(value)) return false;
        aNode = static_cast<int>(value);
        return true;
      }
      case TagDouble: {
        std::uint32_t low = 0, high = 0;
        if (!U32(low) || !U32(high)) return false;
        const std::uint64_t bits = (std::uint64_t{high} << 32) | low;
        double value = 0;
        std::memcpy(&value, &bits, sizeof(value));
        aNode = value;
        return true;
      }
      case TagString: {
        QString text;
        if (!Text(text)) return false;
        aNode = text;
        return true;
      }
      case TagBinary: {
        auto binary = std::make_shared<TBinaryData>();
        if (!Bytes(binary->FBytes)) return false;
        aNode = binary;
        return true;
      }
      case TagDict: {
        std::uint32_t count = 0;
        // The arguments are level 1 and their entries come in with aDepth 1. A container met at 31
        // is level 32 and still read; one met at 32 is refused, which bounds the recursion.
        if (aDepth >= CMaxWireNesting || !Count(count)) return false;
        auto dict = std::make_shared<TDictData>();
        for (std::uint32_t i = 0; i < count; ++i) {
          QString key;
          auto cell = std::make_shared<TValueCell>();
          if (!Text(key) || !Value(cell->FNode, aDepth + 1)) return false;
          // A repeated key replaces the earlier value.
          dict->FEntries[key] = std::move(cell);
        }
        aNode = dict;
        return true;
      }
      case TagList: {
        auto list = std::make_shared<TListData>();
        if (aDepth >= CMaxWireNesting || !List(*list, aDepth + 1)) return false;
        aNode = list;
        return true;
      }
      default:
        return false;
    }
  }
  bool List(TListData& aList, int aDepth) {
    std::uint32_t count = 0;
    if (!Count(count)) return false;
    aList.FEntries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      auto cell = std::make_shared<TValueCell>();
      if (!Value(cell->FNode, aDepth)) return false;
      aList.FEntries.push_back(std::move(cell));
    }
    return true;
  }

 private:
  // Held by reference: the payload must outlive the reader.
  const QByteArray& FBytes;
  qsizetype FPos = 0;
};

}  // namespace

// The name "ab" with null arguments gives ten bytes: 02 00 00 00, 61 62, then 00 00 00 00 for an
// empty list.
QByteArray EncodeMessage(const QString& aName, const std::shared_ptr<TListData>& aArguments) {
  TWriter writer;
  writer.Text(aName);
  writer.List(aArguments ? *aArguments : TListData{});
  return writer.FBytes;
}

std::optional<TWireMessage> DecodeMessage(const QByteArray& aPayload) {
  TReader reader(aPayload);
  TWireMessage message;
  message.Arguments = std::make_shared<TListData>();
  // Bytes left over after the arguments refuse the message, as does an empty name. In a returned
  // message Arguments is set even when the list is empty.
  if (!reader.Text(message.Name) || message.Name.isEmpty() || !reader.List(*message.Arguments, 1) ||
      !reader.AtEnd()) {
    return std::nullopt;
  }
  return message;
}

}  // namespace cef
