// SPDX-License-Identifier: MIT
// A stand-in for the game in tests that need processes of their own: it finds its folders as the
// game does at start, then reads or adds to its INFO.INI and tells what it found.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QFileInfo>

#include "store/app_directory.h"
#include "store/info_file.h"
#include "store/info_value.h"
#include "store/program_places.h"
#include "store/starting_info.h"

namespace {

void Say(const char* name, const QString& value) {
    std::printf("%s=%s\n", name, value.toUtf8().constData());
}

}  // namespace

// start: prepares the settings as the game does and reports what it sees;
// add N: adds 1 to "win" N times, each a change of its own;
// read: prints "win".
int main(int argc, char** argv) {
    const QString executable = AppDirectory();
    const QString data = DataDirectory(executable);
    const QString settings = SettingsDirectory();
    CInfoFile info(settings);
    const char* command = argc > 1 ? argv[1] : "";
    if (std::strcmp(command, "start") == 0) {
        PrepareSettings(settings);
        Say("found", executable.isEmpty() ? "no" : "yes");
        Say("user", info.ReadInfoValue("PLT", "user"));
        Say("dat", QFileInfo(data + "dat/downzi.wav").isFile() ? "yes" : "no");
        Say("help", QFileInfo(data + "help.txt").isFile() ? "yes" : "no");
        info.WriteInfoValue("PLT", "win", "5");
        return 0;
    }
    if (std::strcmp(command, "add") == 0 && argc > 2) {
        for (int i = std::atoi(argv[2]); i > 0; --i) {
            info.UpdateInfoValues("PLT", [](const InfoReader& read) {
                return InfoValueList{{"win", QString::number(InfoToInt(read("win")) + 1)}};
            });
        }
        return 0;
    }
    if (std::strcmp(command, "read") == 0) {
        Say("win", info.ReadInfoValue("PLT", "win"));
        return 0;
    }
    return 2;
}
