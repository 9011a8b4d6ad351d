// The folders under src/ depend one way: every quoted #include names a folder the including folder may use
// (the order of docs/ARCHITECTURE.md). A failure names the file, the line and the include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = fs::path(SOLITAIRE_SOURCE_DIR) / "src";

// What each folder may include besides itself, lowest layer first.
const std::map<std::string, std::set<std::string>>& allowedIncludes() {
    // The named sets are shared by folders with equal rights. None lists the folder itself, since
    // the include test accepts that case separately.
    static const std::set<std::string> engine{"engine", "engine/ui"};
    static const std::set<std::string> cards{"engine", "engine/ui", "persistence", "solver"};
    static const std::set<std::string> game{"engine", "engine/ui", "persistence", "solver", "cards"};
    static const std::set<std::string> front{"engine", "engine/ui", "persistence", "solver", "cards", "game"};
    static const std::set<std::string> services{"engine", "engine/ui", "persistence", "solver",       "cards",
                                                "game",   "hints",     "input",       "presentation", "ui"};
    // Starts from what the service folders may use and adds those folders themselves plus
    // platform, so a new entry in `services` reaches app without a second edit.
    static std::set<std::string> app = [] {
        std::set<std::string> all = services;
        all.insert({"platform", "ads", "online", "notifications", "outbound", "startup"});
        return all;
    }();
    // Only direct permission counts: a folder may not include something merely because a folder it
    // uses may. engine/ui may use engine, but engine has an empty row and so may not use
    // engine/ui.
    static const std::map<std::string, std::set<std::string>> table{
        {"solver", {}},
        {"engine", {}},
        {"engine/ui", {"engine"}},
        {"platform", engine},
        {"persistence", {"engine"}},
        {"cards", cards},
        {"game", game},
        {"hints", front},
        {"input", front},
        {"presentation", front},
        {"ui", front},
        {"ads", services},
        {"online", services},
        {"notifications", services},
        {"outbound", services},
        {"startup", services},
        {"app", app},
    };
    // The table is static, so callers can keep a reference to it.
    return table;
}

// The layer a path under src/ belongs to: engine/ui, else its first folder.
std::string layerOf(const fs::path& relative) {
    // The generic form has forward slashes on every platform, which the two searches below rely
    // on.
    const std::string text = relative.generic_string();
    // Must come before the first-folder rule, which would turn "engine/ui/Text.h" into "engine". A
    // file directly under src/ has no slash and yields an empty layer.
    if (text.rfind("engine/ui/", 0) == 0) return "engine/ui";
    const std::size_t slash = text.find('/');
    return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

// One quoted include as found in a source file; `target` is already completed to a path with its
// folder, so layerOf() works on both ends.
struct Include {
    std::string file;  // relative to src/
    int line;
    std::string target;
};

std::vector<Include> quotedIncludes() {
    // Matches only when the directive begins the line, apart from blanks, so an include behind //
    // is ignored, as are those in angle brackets.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), sourceRoot);
        std::ifstream in(entry.path());
        std::string text;
        std::smatch match;
        // Counts from 1 as editors do, and the continue below still advances the count.
        for (int line = 1; std::getline(in, text); ++line) {
            if (!std::regex_search(text, match, include)) continue;
            // A bare name is a header of the same folder.
            const std::string target = match[1].str();
            // For example "Button.h" named in engine/ui/Text.cpp becomes "engine/ui/Button.h" and
            // so falls in the including file's own layer.
            const std::string qualified = target.find('/') == std::string::npos
                                              ? (relative.parent_path() / target).generic_string()
                                              : target;
            found.push_back({relative.generic_string(), line, qualified});
        }
    }
    // Directory iteration has no fixed order; sorting by file and line keeps the failure list the
    // same from run to run.
    std::sort(found.begin(), found.end(),
              [](const Include& a, const Include& b) { return a.file != b.file ? a.file < b.file : a.line < b.line; });
    return found;
}

}  // namespace

TEST(Layers, EveryFolderUnderSrcHasAPlaceInTheOrder) {
    // A set, so a folder with many files is reported once. A file directly under src/ has no
    // folder and is reported by its own name.
    std::set<std::string> missing;
    for (const Include& include : quotedIncludes()) {
        const std::string layer = layerOf(include.file);
        if (!allowedIncludes().count(layer)) missing.insert(layer.empty() ? include.file : layer);
    }
    for (const std::string& folder : missing)
        ADD_FAILURE() << "src/" << folder << " is in no layer: give it its place in docs/ARCHITECTURE.md and in "
                      << "this test's table";
}

TEST(Layers, IncludesPointOnlyDownward) {
    const auto& table = allowedIncludes();
    for (const Include& include : quotedIncludes()) {
        const std::string from = layerOf(include.file);
        const std::string to = layerOf(include.target);
        const auto allowed = table.find(from);
        // Skips a target without a folder, an include within the same layer, and a folder without
        // a row, which the test above reports. The lookup must be checked against end() before its
        // set is read. Any other folder name, even an unknown one, fails.
        if (to.empty() || from == to || allowed == table.end() || allowed->second.count(to)) continue;
        ADD_FAILURE() << "src/" << include.file << ":" << include.line << ": includes \"" << include.target
                      << "\", but " << from << " may not include " << to << " (see docs/ARCHITECTURE.md)";
    }
}

TEST(Layers, TheOrderHasNoCycle) {
    // A folder may not reach itself through the folders it may include.
    const auto& table = allowedIncludes();
    for (const auto& [start, _] : table) {
        std::vector<std::string> open{start};
        // The start is deliberately not entered here, so finding it afterwards means that some
        // path led back to it.
        std::set<std::string> reached;
        while (!open.empty()) {
            const std::string folder = open.back();
            open.pop_back();
            const auto next = table.find(folder);
            if (next == table.end()) continue;
            // Only folders seen for the first time are queued, so the walk ends even if the table
            // does contain a cycle. From persistence, for example, it reaches engine, whose row is
            // empty, and stops.
            for (const std::string& below : next->second)
                if (reached.insert(below).second) open.push_back(below);
        }
        EXPECT_FALSE(reached.count(start)) << start << " can reach itself";
    }
}
