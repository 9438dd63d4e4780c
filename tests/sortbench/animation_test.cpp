// The animation page in a real browser: Debian's Chromium, headless and without a network,
// opens a page written by sortbench from disk and must show the engine's lists and counts.
#include "program.h"
#include "tools/sortbench/animation.h"
#include "tools/sortbench/runs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace sortdemo;

namespace {

namespace fs = std::filesystem;

const std::string Program = SORTBENCH_PATH;
const std::string Chromium = CHROMIUM_PATH;

// The text between the opening tag of the element with `id` and the next tag; nothing if
// there is no such element.
std::optional<std::string> ElementText(const std::string& dom, const std::string& id)
{
    const std::size_t at = dom.find(" id=\"" + id + "\"");
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t start = dom.find('>', at) + 1;
    return dom.substr(start, dom.find('<', start) - start);
}

// The requests a page made, from the browser's network log: those with an initiator. The
// browser's own (its update and account checks, which the missing network turns away)
// have none, and Chromium writes them as "not an origin".
std::vector<std::string> PageRequests(const std::string& netLog)
{
    const auto log = nlohmann::json::parse(netLog);
    const auto startJob = log.at("constants").at("logEventTypes").at("URL_REQUEST_START_JOB");
    std::vector<std::string> requests;
    for (const auto& event : log.at("events")) {
        if (event.at("type") != startJob || !event.contains("params") || !event["params"].contains("url"))
            continue;
        if (event["params"].value("initiator", "") != "not an origin")
            requests.push_back(event["params"]["url"]);
    }
    return requests;
}

std::string Joined(std::span<const std::uint16_t> values)
{
    std::string text;
    for (const std::uint16_t value : values)
        text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
}

class AnimationPage : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HasAnimationPage)
            GTEST_SKIP() << "this sortbench was built without the page";
        if (Chromium.empty())
            GTEST_SKIP() << "Chromium was not found when building: install Debian's chromium package to run the "
                            "page in a browser";
        scratch_ = MakeScratchFolder(fs::path(testing::TempDir()) / "animation-");
        ASSERT_FALSE(scratch_.empty());
        fs::create_directory(scratch_ / ".io");
    }
    void TearDown() override
    {
        if (!scratch_.empty())
            fs::remove_all(scratch_);
    }

    TOutcome Run(std::vector<std::string> arguments)
    {
        return RunProgram(Program, TInvocation{std::move(arguments)}, scratch_ / ".io");
    }

    // The page after its script ran, as Chromium shows it when opening `page` from disk with
    // `fragment`, in a new profile and with every host name unknown; the page's requests
    // go to `requests`.
    std::string Open(const fs::path& page, const std::string& fragment, std::vector<std::string>& requests)
    {
        const fs::path profile = MakeScratchFolder(scratch_ / "profile-");
        const fs::path netLog = scratch_ / "net-log.json";
        const TOutcome browser =
            RunProgram(Chromium,
                       TInvocation{{"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                    "--disable-quic", "--host-resolver-rules=MAP * ~NOTFOUND",
                                    "--user-data-dir=" + profile.string(), "--log-net-log=" + netLog.string(),
                                    "--virtual-time-budget=5000", "--dump-dom", "file://" + page.string() + fragment}},
                       scratch_ / ".io");
        EXPECT_EQ(browser.ExitCode, 0) << browser.Err;
        requests = PageRequests(ReadFileText(netLog));
        return browser.Out;
    }

    std::string Path(const std::string& name) const { return (scratch_ / name).string(); }

    fs::path scratch_;
};

} // namespace

TEST_F(AnimationPage, ShowsTheEnginesListAfterKExchangesAndEndsAtSortbenchsCounts)
{
    constexpr std::uint64_t Seed = 20261217;
    constexpr std::size_t Size = 30;
    const TOutcome written =
        Run({"--seed", std::to_string(Seed), "--size", std::to_string(Size), "--animate", Path("page.html")});
    ASSERT_EQ(written.ExitCode, 0) << written.Err;

    // sortbench's figures for the same list: --sizes also reports the comparisons
    const TOutcome figures =
        Run({"--seed", std::to_string(Seed), "--sizes", std::to_string(Size) + ",40", "--format", "json", "--quiet"});
    ASSERT_EQ(figures.ExitCode, 0) << figures.Err;
    const auto document = nlohmann::json::parse(figures.Out);
    std::map<std::string, nlohmann::json> reported;
    for (const auto& row : document.at("results")) {
        if (row.at("size") == Size)
            reported[row.at("algorithm").get<std::string>()] = row;
    }

    // the engine's steps on the list, to follow one by one: a step is a comparison or an
    // exchange, and #step=K shows each procedure after K of them (or at its end)
    std::vector<std::uint16_t> list(Size);
    BuildShapedList(list, TListShape::Random, Seed);
    std::map<std::string, TRecording> recordings;
    std::set<std::size_t> steps = {0, 1, 2, 3};
    std::size_t longest = 0;
    for (const TAlgorithm& algorithm : Algorithms) {
        std::vector<std::uint16_t> sorted = list;
        const TRecording& recording = recordings[std::string(algorithm.Name)] = algorithm.Recording(sorted);
        steps.insert({recording.Steps.size() / 3, recording.Steps.size() / 2 + 1, recording.Steps.size()});
        longest = std::max(longest, recording.Steps.size());
    }
    steps.insert(longest + 7); // past every procedure's end: the address is corrected to the end

    for (const std::size_t step : steps) {
        SCOPED_TRACE("#step=" + std::to_string(step));
        std::vector<std::string> requests;
        const std::string dom = Open(Path("page.html"), "#step=" + std::to_string(step), requests);
        EXPECT_EQ(requests, std::vector<std::string>{});
        for (const auto& [name, recording] : recordings) {
            SCOPED_TRACE(name);
            const std::size_t done = std::min(step, recording.Steps.size());
            std::vector<std::uint16_t> values = list;
            std::size_t exchanges = 0;
            std::size_t comparisons = 0;
            for (std::size_t k = 0; k < done; ++k) {
                const TRecordedStep& made = recording.Steps[k];
                if (made.Kind == TRecordedStep::Exchange) {
                    std::swap(values[made.First - 1], values[made.Second - 1]);
                    ++exchanges;
                } else {
                    ++comparisons;
                }
            }
            EXPECT_EQ(ElementText(dom, "values-" + name), Joined(values));
            EXPECT_EQ(ElementText(dom, "exchanges-" + name), std::to_string(exchanges));
            EXPECT_EQ(ElementText(dom, "comparisons-" + name), std::to_string(comparisons));
            if (done == recording.Steps.size()) {
                EXPECT_EQ(ElementText(dom, "exchanges-" + name), reported[name].at("exchanges").dump());
                EXPECT_EQ(ElementText(dom, "comparisons-" + name), reported[name].at("comparisons").dump());
            }
        }
    }
}

TEST_F(AnimationPage, TheRequestCheckSeesARequestWhereAPageMakesOne)
{
    // the same page without its security policy and with a picture from elsewhere: the
    // browser's log must show that request, or a page's silence would prove nothing
    const TOutcome written = Run({"--seed", "1", "--size", "10", "--animate", Path("page.html")});
    ASSERT_EQ(written.ExitCode, 0) << written.Err;
    std::string page = ReadFileText(Path("page.html"));
    const std::size_t policy = page.find("<meta http-equiv=\"Content-Security-Policy\"");
    ASSERT_NE(policy, std::string::npos);
    page.replace(policy, page.find('>', policy) + 1 - policy, "<img src=\"http://probe.invalid/bar.png\" alt=\"\">");
    WriteFileText(Path("probe.html"), page);

    std::vector<std::string> requests;
    Open(Path("probe.html"), "", requests);
    EXPECT_EQ(requests, std::vector<std::string>{"http://probe.invalid/bar.png"});
}
