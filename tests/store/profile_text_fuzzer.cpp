// SPDX-License-Identifier: MIT
// Any file contents: reads never crash, and a write changes the one value and no other.
#include <cstddef>
#include <cstdint>

#include "store/info_value.h"
#include "store/profile_text.h"
#include "store/text_encoding.h"

namespace {

const char* const Sections[] = {"PLT", "plt", "A"};
const char* const Keys[] = {"user", "WIN", "fail", "recordtime", "a b", "x"};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // First byte: which name to write; second: the length of the value taken from the end.
    const int pick = data[0];
    const size_t valueLength = qMin<size_t>(data[1] % 64, size - 2);
    const QByteArray file(reinterpret_cast<const char*>(data) + 2,
                          qsizetype(size - 2 - valueLength));
    QString value;
    for (size_t i = size - valueLength; i < size; ++i) value += QChar(u'a' + data[i] % 26);

    CProfileText text(file);
    std::optional<QString> before[3][6];
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 6; ++k) {
            before[s][k] = text.Read(Sections[s], Keys[k]);
            if (before[s][k]) {
                Check(before[s][k]->toUtf8().size() <= CProfileText::ValueLimit);
                InfoToInt(*before[s][k]);
            }
        }
    }

    const int section = pick % 3;
    const int key = (pick / 3) % 6;
    Check(text.Write(Sections[section], Keys[key], value));
    Check(IsValidUtf8(text.Bytes()));
    const CProfileText after(text.Bytes());
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 6; ++k) {
            // "PLT" and "plt" name one section, and "WIN" is one key whatever its case.
            const bool written = (s == section || (s < 2 && section < 2)) && k == key;
            if (written)
                Check(after.Read(Sections[s], Keys[k]) == value.left(254));
            else
                Check(after.Read(Sections[s], Keys[k]) == before[s][k]);
        }
    }
    return 0;
}
