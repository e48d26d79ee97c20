// SPDX-License-Identifier: MIT
// Any bytes through the PSQ and the kept-game readers: no crash, and whatever they accept is a
// sound game that their writers give back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "record/psq_record.h"
#include "record/resume_record.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const PsqReadResult record = ReadPsq(text);
    if (record.Ok()) {
        Check(CheckPsqMoves(record.moves) == EPsqFault::None);
        for (const PsqMove& move : record.moves) Check(move.timeMs >= 0);
        const PsqReadResult again = ReadPsq(WritePsq(record.moves, "Black", "White"));
        Check(again.Ok() && again.moves == record.moves);
    } else {
        Check(record.moves.empty() && record.tail.empty());
        Check(!PsqFaultMessage(record).empty());
        Check(record.line >= 0);
    }

    const ResumeReadResult resume = ReadResume(text);
    if (resume.Ok()) {
        Check(ResumeGameValid(resume.game));
        const ResumeReadResult again = ReadResume(WriteResume(resume.game));
        Check(again.Ok() && again.game == resume.game);
    } else {
        Check(resume.game == ResumeGame());
    }
    return 0;
}
