// The usage made from a command line's options: which options it names, how, and where its lines break.
#include "tools/sortbench/usage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A command line with one option of each kind the usage tells apart.
class Usage : public ::testing::Test {
protected:
    Usage()
    {
        app.set_version_flag("--version", "tool 1");
        CLI::Option* from = app.add_option("--from", number, "a number")->type_name("N");
        CLI::Option* file = app.add_option("--file", text, "a file")->type_name("FILE")->excludes(from);
        // excludes its neighbour but not the one before: no alternative to both
        app.add_option("--mode", text, "a mode")
            ->type_name("MODE")
            ->transform(CLI::IsMember({"fast", "slow"}))
            ->excludes(file);
        app.add_option("--hidden", text, "not for the help")->group("");
        app.add_option("--sizes", list, "sizes")->type_name("N")->allow_extra_args(false);
        app.add_flag("--quiet", flag, "a switch");
    }

    CLI::App app{"A tool.", "tool"};
    unsigned number = 0;
    std::string text;
    std::vector<std::string> list;
    bool flag = false;
};

TEST_F(Usage, NamesEachShownOptionInOrderWithAlternativesWhereNeighboursExcludeEachOther)
{
    EXPECT_EQ(UsageLines(app, 200), "Usage: tool [--from N | --file FILE] [--mode MODE] [--sizes N,N,...] [--quiet]\n");

    // an option added later takes its place by itself
    app.add_option("--later", text, "added")->type_name("WHAT");
    EXPECT_EQ(UsageLines(app, 200),
              "Usage: tool [--from N | --file FILE] [--mode MODE] [--sizes N,N,...] [--quiet] [--later WHAT]\n");
}

TEST_F(Usage, BreaksBeforeAnItemThatWouldPassTheWidthAndIndentsUnderTheFirst)
{
    // the first line fills the 50 columns exactly
    EXPECT_EQ(UsageLines(app, 50), "Usage: tool [--from N | --file FILE] [--mode MODE]\n"
                                   "            [--sizes N,N,...] [--quiet]\n");
    // "Usage: tool [--from N | --file FILE]" takes 36: an item longer than a line keeps one of its own
    EXPECT_EQ(UsageLines(app, 20), "Usage: tool [--from N | --file FILE]\n"
                                   "            [--mode MODE]\n"
                                   "            [--sizes N,N,...]\n"
                                   "            [--quiet]\n");
}

} // namespace
