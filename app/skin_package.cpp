// SPDX-License-Identifier: MIT
#include "app/skin_package.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

// Parse walks the package text line by line and gathers each object's images and raw sheet in a
// CObject, the latest object taking the lines that follow it. Once the whole text has passed,
// FillImages puts the image paths into each sheet, and the result is stored under the object's
// name. One bad line rejects the whole package.
struct CObject {
    QString name;
    QList<std::pair<QString, QString>> images;
    QString sheet;
    bool hasSheet = false;
};

// Fills in $KEY, longest keys first so that no key eats the start of a longer one.
QString FillImages(const CObject& object) {
    auto images = object.images;
    // With keys bar and barEnd, replacing bar first would turn $barEnd into bar's path followed by
    // "End".
    std::sort(images.begin(), images.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    QString sheet = object.sheet;
    for (const auto& [key, path] : images) sheet.replace(QLatin1Char('$') + key, path);
    return sheet;
}

}  // namespace

std::optional<CSkinPackage> CSkinPackage::Parse(const QByteArray& text) {
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    CSkinPackage package;
    QList<CObject> objects;
    bool headerSeen = false;
    bool inSheet = false;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Comes before the blank and '#' checks, because a style sheet line may start with '#' as
        // an id selector and must be kept.
        if (inSheet) {
            if (line.trimmed() == QLatin1String("end"))
                inSheet = false;
            else
                objects.back().sheet += line + QLatin1Char('\n');
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!headerSeen) {
            if (words != QStringList{QStringLiteral("pelltar-skin"), QStringLiteral("1")})
                return std::nullopt;
            headerSeen = true;
        } else if (words[0] == QLatin1String("object") && words.size() == 2) {
            objects.append(CObject{words[1], {}, {}, false});
        } else if (objects.isEmpty()) {
            // The branches below use objects.back(), which needs at least one object.
            return std::nullopt;
        } else if (words[0] == QLatin1String("image") && words.size() == 3) {
            // A path with a space in it splits into more than three words, so it never gets here
            // and the package is refused.
            if (!QFileInfo(words[2]).isFile()) return std::nullopt;
            objects.back().images.append({words[1], words[2]});
        } else if (words[0] == QLatin1String("style") && words.size() == 1 &&
                   !objects.back().hasSheet) {
            // A flag of its own, so that a second style is refused even when the first held no
            // lines.
            objects.back().hasSheet = true;
            inSheet = true;
        } else {
            return std::nullopt;
        }
    }
    if (!headerSeen || inSheet) return std::nullopt;
    for (const CObject& object : objects) {
        if (package.m_sheets.contains(object.name)) return std::nullopt;
        package.m_sheets.insert(object.name, FillImages(object));
    }
    return package;
}
