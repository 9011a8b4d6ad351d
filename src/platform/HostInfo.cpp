/*
 * Asks the system for the machine's name and kernel, giving "unknown" when a call fails, and the
 * environment for the user's languages. The language search takes its lookup as a function, so a
 * caller can supply other variables; the overload without arguments passes std::getenv.
 */
#include "platform/HostInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace platform {

std::string hostName() {
    // Zeroed, with the last byte kept back from the call, so the name ends in a null even if it
    // was cut short.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "unknown";
    return name;
}

std::string kernelDescription() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.release + " " + u.version;
}

namespace {

bool meaningful(const std::string& locale) {
    if (locale.empty()) return false;
    // Encoding and modifier are cut off for the comparison only: "C.UTF-8" counts as "C", while
    // "de_DE.UTF-8" passes and is listed in full.
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    return base != "C" && base != "POSIX";
}

void add(std::vector<std::string>& out, const std::string& locale) {
    // Repeats are judged on the whole text, so "de" and "de_DE.UTF-8" are both kept.
    if (meaningful(locale) && std::find(out.begin(), out.end(), locale) == out.end()) out.push_back(locale);
}

}  // namespace

std::vector<std::string> preferredLanguages(const EnvironmentLookup& lookup) {
    std::vector<std::string> out;
    if (const char* list = lookup("LANGUAGE")) {
        std::istringstream in(list);
        for (std::string item; std::getline(in, item, ':');) add(out, item);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = lookup(name)) add(out, value);
    return out;
}

std::vector<std::string> preferredLanguages() {
    return preferredLanguages([](const char* name) { return std::getenv(name); });
}

}  // namespace platform
