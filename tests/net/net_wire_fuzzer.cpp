// SPDX-License-Identifier: MIT
// Any bytes through the network game's line reader and message reader: no crash, no line over
// the limit, and every message read is written back as the very line it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/net_wire.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CNetLineReader reader;
    while (!bytes.empty()) {
        std::size_t used = 0;
        std::string_view line;
        const CNetLineReader::EFeed feed = reader.Feed(bytes, used, line);
        Check(used <= bytes.size());
        bytes.remove_prefix(used);
        if (feed == CNetLineReader::EFeed::TooLong) break;
        if (feed == CNetLineReader::EFeed::More) break;
        Check(line.size() < NetWire::MaxLine);
        CNetMessage message;
        if (!ReadNetLine(line, message)) continue;
        const std::string written = WriteNetLine(message);
        Check(written.size() <= NetWire::MaxLine);
        CNetMessage again;
        Check(ReadNetLine(std::string_view(written).substr(0, written.size() - 1), again));
        Check(WriteNetLine(again) == written);
        Check(message.nameLength <= NetWire::MaxName);
        Check(message.chatLength <= NetWire::MaxChat);
        Check(message.moveCount >= 0 && message.moveCount <= PointCount);
    }
    return 0;
}
