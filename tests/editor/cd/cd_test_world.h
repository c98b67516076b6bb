#pragma once
// A show with pictures in folders of their own, a CD folder to build into and a program
// folder with the built player and its picture, as the CD wizard's tests use them.

#include <filesystem>
#include <string>

#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "tests/player/player_test_support.h"
#include "tests/support/temp_dir.h"

namespace vistrel::testing {

// AppDir is a folder of the test's own with the built player and its picture, and the
// settings are at their defaults, while it lives.
struct FakeAppDir {
    FakeAppDir() {
        std::filesystem::copy_file(VISTREL_PLAYER_PROGRAM, AppDir + PlayerFiles[0]);
        std::filesystem::copy_file(VISTREL_PLAYER_DIR "/Vistrel.jpg", AppDir + PlayerFiles[1]);
    }

    TempDir dir;
    ProgramFolderSettings settings{dir.path().string()};
};

struct CDTestWorld {
    // An entry whose picture (a few bytes of its own) is written below the sources.
    TPicInfoObject& Add(const std::string& name, bool ticked) {
        TPicInfoObject entry;
        entry.FileName = sources.write(name, "Bild " + name);
        entry.ShowImage = ticked;
        entry.Comment = "Zu " + name;
        show.Add(entry);
        return *show.GetPicture(show.Count() - 1);
    }
    std::string D() const { return target.file("CD"); }
    // A file below D.
    std::string InD(const std::string& name) const { return D() + "/" + name; }

    FakeAppDir app;
    TempDir sources;
    TempDir target;
    TVistrel show;
    std::string showFile = sources.file("Ferien.vsq");
};

} // namespace vistrel::testing
