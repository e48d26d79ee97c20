// SPDX-License-Identifier: MIT
// Telling UTF-8 from GBK, the code page 936 that older copies of INFO.INI are written in.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(QByteArrayView bytes);
// The text if every byte belongs to a complete GBK character, else nullopt.
std::optional<QString> DecodeGbkStrict(QByteArrayView bytes);
// GBK with each byte that starts no valid character read as U+FFFD.
QString DecodeGbkLossy(QByteArrayView bytes);
