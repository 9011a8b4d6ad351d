// ContactSheet.h — one overview picture of every face, back and background, for people to
// look at; built from the files just written, so it shows exactly what the game loads.
#pragma once

#include <filesystem>

void writeContactSheet(const std::filesystem::path& assets);
