// Parses a binary object stream, as the standard .NET binary formatter writes it, into a Graph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/NrbfGraph.h"
#include "engine/Outcome.h"

namespace persistence::nrbf {

struct ReadLimits {
    std::size_t maxSlots = 1u << 20;  // members and array elements of the whole stream
    std::size_t maxDepth = 64;        // values nested inside values
    std::size_t maxMembers = 4096;    // members of one class
};

// Member types of a class that the stream lists without them, or nothing when the class is unknown.
using MemberTypeResolver = std::function<std::optional<std::vector<MemberType>>(const ClassLayout&)>;

struct ReadOptions {
    ReadLimits limits;
    MemberTypeResolver resolveMemberTypes;
    // Classes known to be value types: a stream in which one of them would contain itself is refused.
    std::vector<std::string> valueTypeClasses;
};

// The bytes are untrusted: every length, count and reference is checked, and any failure comes back as text.
// The graph of the stream; its root is the header's root object. Bytes after the end record are ignored,
// as the standard reader ignores them.
engine::Outcome<Graph> readNrbf(std::span<const std::uint8_t> bytes, const ReadOptions& options = {});

// What a damaged stream still holds of its root: the whole graph when the stream reads, otherwise a graph of
// the root object alone, with its primitive members as the stream holds them and every other member null, when
// the root's own record was read whole before the damage. Fails when even that record is incomplete.
engine::Outcome<Graph> readNrbfRoot(std::span<const std::uint8_t> bytes, const ReadOptions& options = {});

}  // namespace persistence::nrbf
