// Writes a Graph byte for byte as the standard .NET binary formatter writes the same objects.
#pragma once

#include <cstdint>
#include <vector>

#include "persistence/NrbfGraph.h"
#include "engine/Outcome.h"

namespace persistence::nrbf {

// Breadth first, a class's member names and types on its first instance and a reference to them after, value
// types inline with negative ids, every string once, null runs grouped, ids numbered as the standard writer does.
// Fails only for a graph that no object could have: a primitive member or element holding another kind of value.
engine::Outcome<std::vector<std::uint8_t>> writeNrbf(const Graph& graph);

}  // namespace persistence::nrbf
