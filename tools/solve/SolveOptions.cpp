/*
 * Reads the solver's command line into a SolveOptions and rejects bad input by throwing
 * std::invalid_argument with a message for the user. parse goes through the arguments once,
 * leaving number, range and sampleCount to check single values. Rules that involve several options
 * wait until the loop is over, so the order of the options on the command line does not matter.
 */
#include "SolveOptions.h"

#include <algorithm>
#include <charconv>

namespace {

// The option's name is passed in only for the error message.
std::uint64_t number(const std::string& option, const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts neither signs nor leading spaces for an unsigned type and reports values
    // beyond 64 bits as an error. It stops at the first character that is not a digit, so
    // comparing end with the end of the text is what rejects "12x".
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument(option + " needs a whole number from 0 up (got \"" + text + "\")");
    return value;
}

// Splits at the first two dots: "5..9" gives "5" and "9". In "1...5" the second part is ".5",
// which number rejects, as it does an empty side.
std::pair<std::uint64_t, std::uint64_t> range(const std::string& text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) throw std::invalid_argument("--batch needs FIRST..LAST (got \"" + text + "\")");
    const std::uint64_t first = number("--batch", text.substr(0, dots));
    const std::uint64_t last = number("--batch", text.substr(dots + 2));
    if (last < first) throw std::invalid_argument("--batch needs FIRST no greater than LAST");
    // The subtraction is unsigned and would wrap if last were smaller, so it has to follow the
    // check above. Both ends count: 0..99999999 differs by 99,999,999 and is just allowed as
    // 100,000,000 deals.
    if (last - first >= 100000000) throw std::invalid_argument("--batch takes at most 100,000,000 deals");
    return {first, last};
}

int sampleCount(const std::string& text) {
    const std::uint64_t n = number("--samples", text);
    // The upper bound also guarantees that the value fits in an int.
    if (n < 1 || n > 1000000) throw std::invalid_argument("--samples needs 1 to 1,000,000 (got \"" + text + "\")");
    return static_cast<int>(n);
}

// The options of the player's view stand only with it, and it answers for one deal at a time.
void checkView(SolveOptions& o, bool limitGiven, bool samplesGiven) {
    if (samplesGiven && !o.playerView) throw std::invalid_argument("--samples and --sample-seed need --view player");
    if (!o.playerView) return;
    if (o.batch) throw std::invalid_argument("--view player answers for one deal: give --deal or --seed");
    // The player's view has its own default: a count of positions and no time limit. It depends on
    // whether a limit was given, not on its value, so an explicit --limit-ms 10000 is kept even
    // though it equals the general default.
    if (!limitGiven) {
        o.limitMs = 0;
        o.limitNodes = 100000;
    }
}

}  // namespace

const char* SolveOptions::usage() {
    // The defaults named here are only text. The 100000 positions of the player's view are set in
    // checkView, and the two have to be changed together.
    return "usage: solitaire-solve (--deal CODE | --seed N | --batch FIRST..LAST) [options]\n"
           "  --deal CODE           a 104-character game code\n"
           "  --seed N              the first deal of the game started with --seed N\n"
           "  --batch FIRST..LAST   the deals of seeds FIRST to LAST on all cores: shares and times\n"
           "  --draw 1|3            cards per draw (default 1)\n"
           "  --scoring standard|vegas   standard: no limit on turn-overs; vegas: none in draw 1, two in draw 3\n"
           "  --view thoughtful|player   every card known (default), or only those the player has seen\n"
           "  --samples N           arrangements of the unseen cards the player's view searches (default 100)\n"
           "  --sample-seed N       the seed those arrangements are drawn from (default 1)\n"
           "  --limit-ms N          time limit per search in milliseconds (default 10000; 0 for none)\n"
           "  --limit-nodes N       limit on the positions per search (default 0: none)\n"
           "                        (the player's view, given neither: 100000 positions and no time limit)\n"
           "  --table-mb N          memory of each search's table of positions seen, in MB (default 256)\n"
           "  --threads N           worker threads of a batch or the player's view (default one per core)\n"
           "  --json                print JSON\n";
}

SolveOptions SolveOptions::parse(const std::vector<std::string>& args) {
    SolveOptions o;
    // These record that an option appeared at all, which its value alone cannot tell once it
    // equals the default.
    bool limitGiven = false, samplesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the current option's value and moves i past it, so the loop does not read the
        // value as an option. It must be called just once per option. The name in a stays valid,
        // since a refers to the element and not to the index.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        // Help only sets a flag and the loop goes on, so a wrong option after it still throws. An
        // option given twice keeps its last value. A thread count above 1024 is lowered to 1024
        // without an error, before the conversion to int.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--json") o.json = true;
        else if (a == "--deal") o.deal = value();
        else if (a == "--seed") o.seed = number(a, value());
        else if (a == "--batch") o.batch = range(value());
        else if (a == "--threads") o.threads = static_cast<int>(std::min<std::uint64_t>(number(a, value()), 1024));
        else if (a == "--draw") {
            const std::string& d = value();
            if (d != "1" && d != "3") throw std::invalid_argument("--draw needs 1 or 3 (got \"" + d + "\")");
            o.draw = d == "1" ? 1 : 3;
        } else if (a == "--scoring") {
            const std::string& s = value();
            if (s != "standard" && s != "vegas")
                throw std::invalid_argument("--scoring needs standard or vegas (got \"" + s + "\")");
            o.vegas = s == "vegas";
        } else if (a == "--limit-ms") {
            // Zero is accepted and means no time limit; it still counts as a limit given.
            o.limitMs = static_cast<double>(number(a, value()));
            limitGiven = true;
        } else if (a == "--limit-nodes") {
            o.limitNodes = number(a, value());
            limitGiven = true;
        } else if (a == "--table-mb") {
            const std::uint64_t mb = number(a, value());
            // The largest table is 2 to the power of 20 MB, which is 1048576, the number in the
            // message.
            if (mb == 0 || mb > (std::uint64_t{1} << 20)) throw std::invalid_argument("--table-mb needs 1 to 1048576");
            o.tableMegabytes = mb;
        } else if (a == "--samples") {
            o.samples = sampleCount(value());
            samplesGiven = true;
        } else if (a == "--sample-seed") {
            o.sampleSeed = number(a, value());
            // The seed shares this flag with --samples, so either one without --view player is
            // refused in checkView.
            samplesGiven = true;
        } else if (a == "--view") {
            const std::string& v = value();
            if (v != "thoughtful" && v != "player")
                throw std::invalid_argument("--view needs thoughtful or player (got \"" + v + "\")");
            o.playerView = v == "player";
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    // Leaves before the checks below, so that --help works without naming a deal.
    if (o.help) return o;
    // Counts the kinds of source given, so both none and a mix such as --deal with --batch are
    // refused.
    const int sources = (o.deal ? 1 : 0) + (o.seed ? 1 : 0) + (o.batch ? 1 : 0);
    if (sources != 1) throw std::invalid_argument("give exactly one of --deal, --seed and --batch");
    // Comes last because it may change the limits, and it needs to know the view, the source and
    // both flags, whatever order they came in.
    checkView(o, limitGiven, samplesGiven);
    return o;
}
