// SPDX-License-Identifier: MIT
// Record files on disk: bounded reading, writing through a temporary file renamed over the old one,
// and opening and saving PSQ records in one call each.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "record/psq_record.h"
#include "store/settings_file.h"

// Reads the whole file into bytes (left empty unless Ok), never more than RecordSizeLimit: a
// pipe, a device or a folder, even one swapped in for a record while it is opened, reads as
// Unreadable at once.
EFileRead ReadRecordFile(const QString& path, std::string& bytes);

// Writes the bytes beside the path and renames them over it, so that an old file stays whole
// until the new one is complete; false when the folder is missing or a write fails.
bool WriteRecordFile(const QString& path, std::string_view bytes);

// ReadRecordFile and ReadPsq: a missing or unreadable file gives EPsqFault::Unreadable, an
// oversized one EPsqFault::TooLarge.
PsqReadResult OpenPsqFile(const QString& path);

// WritePsq and WriteRecordFile; false when the moves are refused or the file cannot be written.
bool SavePsqFile(const QString& path, std::span<const PsqMove> moves, std::string_view blackName,
                 std::string_view whiteName, GameRule rule = GameRule::Freestyle);
