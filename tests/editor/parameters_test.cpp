#include "editor/parameters.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vistrel {
namespace {

using Kind = EditorRoad::Kind;

std::vector<std::string> WithProgram(std::vector<std::string> args) {
    args.insert(args.begin(), "/opt/vistrel/Vistrel");
    return args;
}

// A relative expectation is taken from the current folder.
std::string Expected(const std::string& name) {
    if (name.empty() || name.front() == '/') {
        return name;
    }
    return (std::filesystem::current_path() / name).string();
}

TEST(ChooseEditorRoad, FromTheArgumentsAsTheyArrive) {
    const std::string longName = "/" + std::string(3999, 'x') + ".vsq";
    struct Case {
        std::vector<std::string> args;
        Kind kind;
        std::string fileName;
    };
    const Case cases[] = {
        {{}, Kind::MainWindow, ""},
        {{"-S/x/a.vsq"}, Kind::Show, "/x/a.vsq"},
        {{"-s"}, Kind::Show, ""},
        {{"-s''"}, Kind::Show, ""},
        {{"-b"}, Kind::Wallpaper, ""},
        {{"-B./b.vsq"}, Kind::Wallpaper, "b.vsq"},
        // Other letters, a lone hyphen and "--" are neither switches of S or B nor plain.
        {{"-x", "-", "--", "/x/a.vsq"}, Kind::MainWindow, "/x/a.vsq"},
        // S wins wherever it stands; plain arguments do not count on roads S and B.
        {{"/x/c.vsq", "-b/x/b.vsq", "-s/x/a.vsq"}, Kind::Show, "/x/a.vsq"},
        {{"-b/x/b.vsq", "/x/c.vsq"}, Kind::Wallpaper, "/x/b.vsq"},
        {{"-s", "/x/a.vsq"}, Kind::Show, ""},
        // A slash starts a path, never a switch.
        {{"/s"}, Kind::MainWindow, "/s"},
        {{"/b/a.vsq", "/x/b.vsq"}, Kind::MainWindow, "/b/a.vsq"},
        // Quotes around the value, around the whole argument, single or double.
        {{"-s\"/My Shows/a.vsq\""}, Kind::Show, "/My Shows/a.vsq"},
        {{"\"-s/My Shows/a.vsq\""}, Kind::Show, "/My Shows/a.vsq"},
        {{"-S'/My Shows/a.vsq'"}, Kind::Show, "/My Shows/a.vsq"},
        {{"\"-s'/My Shows/a.vsq'\""}, Kind::Show, "/My Shows/a.vsq"},
        {{"'/Shows/Summer's.vsq'"}, Kind::MainWindow, "/Shows/Summer's.vsq"},
        // Every other quote is part of the name.
        {{"/Shows/Summer's.vsq"}, Kind::MainWindow, "/Shows/Summer's.vsq"},
        {{"-s/Shows/Summer's $1 %d.vsq"}, Kind::Show, "/Shows/Summer's $1 %d.vsq"},
        {{"\"/a\"b.vsq\""}, Kind::MainWindow, "/a\"b.vsq"},
        {{"\"/a.vsq'"}, Kind::MainWindow, "\"/a.vsq'"},
        {{"-s'/a.vsq\""}, Kind::Show, "'/a.vsq\""},
        {{"-b\""}, Kind::Wallpaper, "\""},
        // Nothing is cut.
        {{longName}, Kind::MainWindow, longName},
        {{"-s" + longName}, Kind::Show, longName},
        // Relative names become absolute; empty arguments are nothing.
        {{"shows/../a.vsq"}, Kind::MainWindow, "a.vsq"},
        {{"", "''", "\"\"", "b.vsq"}, Kind::MainWindow, "b.vsq"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> argv = WithProgram(c.args);
        const EditorRoad road = ChooseEditorRoad(Parameters(argv));
        const std::string shown = c.args.empty() ? "()" : c.args.back().substr(0, 40);
        EXPECT_EQ(road.kind, c.kind) << shown;
        EXPECT_EQ(road.FileName, Expected(c.fileName)) << shown;
    }
}

TEST(Parameters, TokensSwitchesAndPlainArguments) {
    const Parameters params(WithProgram({"", "-x1", "a.vsq", "'", "-sC:\\a.vsq", "''", "b"}));
    EXPECT_EQ(params.GetParamCount(), 5);
    EXPECT_TRUE(params.HasParams());
    EXPECT_EQ(params.GetParam(0), "/opt/vistrel/Vistrel");
    EXPECT_EQ(params.GetParam(1), "-x1");
    EXPECT_EQ(params.GetParam(3), "'");
    EXPECT_EQ(params.GetParam(5), "b");
    for (int outside : {-1, 6, 1000}) {
        EXPECT_EQ(params.GetParam(outside), "") << outside;
    }
    EXPECT_EQ(params.FindSwitch('S'), "-sC:\\a.vsq");
    EXPECT_EQ(params.GetSwitchValue('s'), "C:\\a.vsq");
    EXPECT_EQ(params.FindSwitch('b'), "");
    EXPECT_FALSE(params.SwitchPresent('B'));
    EXPECT_EQ(params.PlainParamCount(), 3);
    EXPECT_EQ(params.GetPlainParam(1), "a.vsq");
    EXPECT_EQ(params.GetPlainParam(2), "'");
    EXPECT_EQ(params.GetPlainParam(3), "b");
    EXPECT_EQ(params.GetPlainParam(4), "");
    EXPECT_EQ(params.GetPlainParam(0), "");

    const Parameters none(WithProgram({}));
    EXPECT_FALSE(none.HasParams());
    EXPECT_EQ(Parameters().GetParamCount(), 0);
    EXPECT_EQ(Parameters().GetParam(0), "");
}

} // namespace
} // namespace vistrel
